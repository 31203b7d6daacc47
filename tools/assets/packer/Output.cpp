/*
 * Turns pictures into asset files and rebuilds only what has changed. Pictures are grouped by the
 * file they go into, and the digest of each group is compared with the one in the manifest. Stale
 * groups are painted, packed and written, and stale files that are not SVG are copied. The
 * manifest is saved once before painting, with the stale entries spoiled, and once at the end with
 * the new digests.
 */
#include "packer/Output.h"

#include <fstream>
#include <iomanip>
#include <sstream>

#include "app/config/Keys.h"
#include "packer/Sheet.h"

namespace orb::pack {
namespace {

/// Path of each file made, to the digest of what it was made from.
using Manifest = std::map<fs::path, std::string>;

/// A loose image, or a frame list or font with its texture.
struct Asset {
    bool isLoose() const { return file.extension() == ".webp" || file.extension() == ".png"; }
    // small/ui.plist gives small/ui.pvr.ccz; a file that is neither a plist nor a loose image
    // gives a .png beside it.
    fs::path texture() const {
        if (isLoose()) return file;
        return fs::path(file).replace_extension(file.extension() == ".plist" ? ".pvr.ccz" : ".png");
    }

    fs::path file;
    // These point into the vector given to writeAssets, which must stay unchanged while assets
    // exist.
    std::vector<const Picture*> pictures;
};

std::vector<Asset> groupByFile(const std::vector<Picture>& pictures) {
    std::map<fs::path, std::vector<const Picture*>> groups;
    for (const Picture& picture : pictures) groups[picture.file].push_back(&picture);
    std::vector<Asset> assets;
    assets.reserve(groups.size());
    for (auto& [file, members] : groups) assets.push_back({file, std::move(members)});
    return assets;
}

std::string digestOf(const Asset& asset, const Painter& painter) {
    std::string inputs;
    for (const Picture* picture : asset.pictures) {
        // The painter's digest covers the drawing alone. Name, trim and base are added because
        // they can change the sheet or its description while the drawn image stays the same.
        inputs += fmt::format("{} {} {} {}\n", picture->name, picture->trim, picture->glyph ? picture->glyph->base : 0,
                              painter.digestOf(*picture));
    }
    return digest(inputs);
}

void writeImage(const fs::path& path, const Image& image) {
    const auto extension = path.extension();
    const Bytes file = extension == ".ccz"   ? packTextureArchive(image, kDefaultTextureArchiveKey)
                       : extension == ".png" ? encodePng(image)
                                             : encodeWebp(image);
    writeFile(path, asText(file));
}

void writeAsset(const Asset& asset, Painter& painter, const fs::path& folder) {
    std::vector<Frame> frames;
    for (const Picture* picture : asset.pictures) frames.push_back({picture, painter.paint(*picture)});
    if (asset.isLoose()) return writeImage(folder / asset.file, frames.front().image);

    writeImage(folder / asset.texture(), within(asset.file.string(), [&] { return packSheet(frames); }));
    const auto describe = asset.pictures.front()->glyph ? describeFont : describeFrames;
    writeFile(folder / asset.file, describe(frames, asset.texture().filename().string()));
}

Manifest readManifest(const fs::path& path) {
    Manifest manifest;
    std::ifstream lines(path);
    fs::path file;
    // Paths are written and read in quotes by the stream operators, so spaces in them survive. A
    // missing manifest yields no entries, which makes every file stale.
    for (std::string inputs; lines >> file >> inputs;) manifest[file] = inputs;
    return manifest;
}

void writeManifest(const fs::path& path, const Manifest& manifest) {
    std::ostringstream lines;
    for (const auto& [file, inputs] : manifest) lines << file << ' ' << inputs << '\n';
    writeFile(path, lines.str());
}

}  // namespace

void writeAssets(const std::vector<Picture>& pictures, Painter& painter, const fs::path& artFolder,
                 const fs::path& manifest, const fs::path& assetFolder) {
    Manifest before = readManifest(manifest);
    Manifest after;
    // Also notes the file in after, even when it is up to date, since the clean-up at the end
    // removes what is not listed there. A file missing from the asset folder is stale whatever its
    // digest.
    const auto isStale = [&](const fs::path& file, const std::string& inputs) {
        after[file] = inputs;
        if (before[file] == inputs && fs::exists(assetFolder / file)) return false;
        before[file] = "unfinished";
        return true;
    };

    std::vector<Asset> stale;
    std::vector<const Picture*> needed;
    for (const Asset& asset : groupByFile(pictures)) {
        const std::string inputs = digestOf(asset, painter);
        const bool isTextureStale = isStale(asset.texture(), inputs);
        // Both calls have to run, because each records its own file; hence the texture's result is
        // fetched beforehand. For a loose image both paths are the same, and the second call still
        // reports stale because the first one spoiled the entry.
        if (!isStale(asset.file, inputs) && !isTextureStale) continue;
        stale.push_back(asset);
        needed.insert(needed.end(), asset.pictures.begin(), asset.pictures.end());
    }
    for (const fs::path& file : listFiles(artFolder)) {
        if (file.extension() == ".svg") continue;
        const fs::path name = file.lexically_relative(artFolder);
        const std::string content = readFile(file);
        if (isStale(name, digest(content))) writeFile(assetFolder / name, content);
    }
    // Should this run fail half-way, the next must not trust what it has touched.
    writeManifest(manifest, before);

    // Painting first spreads the pictures of one large sheet over all cores.
    forEachInParallel(needed.size(), [&](std::size_t i) { painter.paint(*needed[i]); });
    // writeAsset paints again, but by now the painter has kept these images and reads them back.
    forEachInParallel(stale.size(), [&](std::size_t i) { writeAsset(stale[i], painter, assetFolder); });

    // Only files that the manifest lists are removed, so anything else in the asset folder is left
    // alone.
    for (const auto& [file, inputs] : before) {
        if (!after.contains(file)) fs::remove(assetFolder / file);
    }
    writeManifest(manifest, after);
}

}  // namespace orb::pack
