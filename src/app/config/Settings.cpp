/*
 * Fills the one Settings object from JSON text in layers: built-in defaults, then the file among
 * the assets, then the one in the writable folder. Each reader takes the current value as its
 * fallback, so a layer changes just the members it names. Keys and masks pass a stricter reader
 * that takes a whole key or nothing.
 */
#include "app/config/Settings.h"

#include <fmt/core.h>
#include <algorithm>

#include "app/save/Coding.h"
#include "engine/base/ByteIo.h"
#include "engine/base/Json.h"
#include "engine/base/Report.h"
#include "engine/files/Files.h"
#include "kit/util/Text.h"

namespace orb {
namespace {

constexpr std::string_view kSettingsFile = "settings.json";

void read(JsonView member, std::string& text) {
    text = member.asString(text);
}

void read(JsonView member, ServerAddress& server) {
    read(member["host"], server.host);
    server.port = member["port"].asInt(server.port);
}

/// A key is hexadecimal text of exactly its length.
void read(JsonView member, std::span<std::uint8_t> key) {
    const std::string text = member.asString();
    const Bytes bytes = decodeHexString(text);
    // Encoding the bytes again and comparing with the text, letter case aside, rejects text that
    // did not decode cleanly. The 3-byte saveKey thus needs exactly 6 hexadecimal digits;
    // otherwise the old key stays.
    if (bytes.size() == key.size() && vtutils::iequals(hexStr2(bytes), text)) std::ranges::copy(bytes, key.begin());
}

// The words go through bytes to share the hexadecimal reader: four words take 32 digits. A
// rejected text leaves the bytes untouched, so the same words are read back.
void read(JsonView member, TextureArchiveKey& key) {
    ByteWriter writer;
    for (const std::uint32_t word : key) writer.u32(word);
    Bytes bytes = writer.take();
    read(member, bytes);
    ByteReader reader(bytes);
    for (std::uint32_t& word : key) word = reader.u32();
}

}  // namespace

std::string ServerAddress::url(std::string_view path) const {
    return isSet() ? fmt::format("http://{}:{}{}", host, port, path) : std::string();
}

bool Settings::apply(std::string_view json) {
    const std::optional<Json::Value> parsed = parseJson(json);
    // Returning before the first read leaves the settings untouched by a malformed file.
    if (!parsed || !parsed->isObject()) return false;
    const JsonView file(*parsed);
    read(file["rewardServer"], rewardServer);
    read(file["consentServer"], consentServer);
    read(file["purchaseLogServer"], purchaseLogServer);
    purchaseLogTestPort = file["purchaseLogTestPort"].asInt(purchaseLogTestPort);
    read(file["socialPage"], socialPage);
    read(file["helpPage"], helpPage);
    read(file["koreanHelpPage"], koreanHelpPage);
    read(file["storePage"], storePage);
    read(file["developerPage"], developerPage);
    read(file["videoChannel"], videoChannel);
    read(file["moreGamesCatalogue"], moreGamesCatalogue);
    read(file["textureArchiveKey"], textureArchiveKey);
    read(file["saveKey"], saveKey);
    read(file["downloadListMask"], downloadListMask);
    read(file["purchaseLogMask"], purchaseLogMask);
    read(file["envelopeKey"], envelopeKey);
    read(file["envelopeIv"], envelopeIv);
    return true;
}

Settings& settings() {
    static Settings current;
    return current;
}

void loadSettings() {
    // A second launch in the same process must not keep values from the first.
    settings() = {};
    for (const auto& path : {files().find(kSettingsFile), files().writablePath(kSettingsFile)}) {
        const std::optional<Bytes> text = path ? readFile(*path) : std::nullopt;
        if (text && !settings().apply(asText(*text))) report(path->string() + " is not a JSON object and is ignored");
    }
}

}  // namespace orb
