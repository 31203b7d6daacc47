/*
 * Stores an image as a short header, holding a magic word, width and height, followed by its
 * zlib-compressed pixels under a mask made from the key. Packing compresses and then masks;
 * unpacking runs the same mask again and then inflates. Pixels go in and come out premultiplied,
 * as Image holds them.
 */
#include "engine/image/TextureArchive.h"

#include <zlib.h>

#include <random>

#include "engine/base/ByteIo.h"

namespace orb {
namespace {

constexpr std::string_view kMagic = "ORBZ";
constexpr int kCompressionLevel = 3;

// XOR with a sequence fixed by the key undoes itself, so one function serves both ways. Each
// 64-bit word covers eight bytes, lowest first. The sequence starts with the stream, not with the
// file.
void mask(Bytes& stream, const TextureArchiveKey& key) {
    std::seed_seq seed(key.begin(), key.end());
    std::mt19937_64 sequence(seed);
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < stream.size(); ++i, word >>= 8) {
        if (i % sizeof word == 0) word = sequence();
        stream[i] ^= static_cast<std::uint8_t>(word);
    }
}

}  // namespace

bool isTextureArchive(ByteView file) {
    return asText(file).starts_with(kMagic);
}

Bytes packTextureArchive(const Image& image, const TextureArchiveKey& key) {
    // compressBound gives the worst case; compress2 then sets size to what it used.
    uLongf size = compressBound(image.pixels.size());
    Bytes stream(size);
    compress2(stream.data(), &size, image.pixels.data(), image.pixels.size(), kCompressionLevel);
    stream.resize(size);
    mask(stream, key);

    ByteWriter writer;
    writer.append(asBytes(kMagic));
    writer.u32(image.width);
    writer.u32(image.height);
    writer.append(stream);
    return writer.take();
}

// Looks only at the first two bytes, so it costs little but proves little: roughly one random pair
// in five hundred would pass.
bool opensWithKey(ByteView file, const TextureArchiveKey& key) {
    constexpr std::size_t kHeader = 4 + 4 + 4;
    constexpr std::uint8_t kDeflate = 8;
    constexpr unsigned kCheckDivisor = 31;
    if (!isTextureArchive(file) || file.size() < kHeader + 2) return false;
    Bytes start(file.begin() + kHeader, file.begin() + kHeader + 2);
    // Unmasking a prefix gives the same bytes as unmasking the whole stream. A typical start is 78
    // 5E: the low four bits are 8, and 0x785E is 30814, or 31 times 994.
    mask(start, key);
    // A zlib stream begins with its method and a check on its first two bytes.
    return (start[0] & 0x0f) == kDeflate && (start[0] * 256U + start[1]) % kCheckDivisor == 0;
}

std::optional<Image> unpackTextureArchive(ByteView file, const TextureArchiveKey& key) {
    ByteReader reader(file);
    const bool isArchive = asText(reader.take(kMagic.size())) == kMagic;
    const std::int32_t width = reader.i32();
    const std::int32_t height = reader.i32();
    // The size is checked before any pixels are allocated, and ok covers a file that ends inside
    // the header.
    if (!isArchive || !reader.ok() || !Image::isSoundSize(width, height)) return {};

    Bytes stream(file.begin() + reader.position(), file.end());
    mask(stream, key);
    Image image(width, height);
    uLongf size = image.pixels.size();
    const int status = uncompress(image.pixels.data(), &size, stream.data(), stream.size());
    // A wrong key nearly always fails inside zlib, by its format or its checksum. Comparing the
    // size also rejects a stream that is intact but too short for the stated dimensions.
    if (status != Z_OK || size != image.pixels.size()) return {};
    return image;
}

}  // namespace orb
