/*
 * Keeps the settings as one JSON object in memory, loaded on first use from the writable folder.
 * Every getter and setter goes through values(), which loads again when that folder changes.
 * Setters only mark a change; flush() writes the file.
 */
#include "engine/files/Preferences.h"

#include "engine/base/Immortal.h"
#include "engine/base/Json.h"
#include "engine/base/Report.h"
#include "engine/files/Files.h"

namespace orb {
namespace {

Json::Value load() {
    const auto path = files().writablePath(Preferences::kFileName);
    const auto bytes = path ? readFile(*path) : std::nullopt;
    // No writable folder and no file yet both count as empty settings, without a report.
    if (!bytes) return Json::objectValue;
    if (auto values = parseJson(asText(*bytes)); values && values->isObject()) return *values;
    report(path->string() + " is damaged; starting from the default settings");
    return Json::objectValue;
}

}  // namespace

Preferences::Preferences() = default;
Preferences::~Preferences() = default;

Json::Value& Preferences::values() {
    // Changes not flushed before the folder switches are dropped, since they belong to the old
    // folder.
    if (!m_values || m_folder != files().getWritableFolder()) {
        m_folder = files().getWritableFolder();
        m_values = std::make_unique<Json::Value>(load());
        m_changed = false;
    }
    return *m_values;
}

bool Preferences::getBool(std::string_view key, bool fallback) {
    return JsonView(values())[key].asBool(fallback);
}

int Preferences::getInt(std::string_view key, int fallback) {
    return JsonView(values())[key].asInt(fallback);
}

std::int64_t Preferences::getInt64(std::string_view key, std::int64_t fallback) {
    return JsonView(values())[key].asInt64(fallback);
}

double Preferences::getDouble(std::string_view key, double fallback) {
    return JsonView(values())[key].asDouble(fallback);
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) {
    return JsonView(values())[key].asString(fallback);
}

void Preferences::set(std::string_view key, const Json::Value& value) {
    // A new key is inserted as null, so any other value counts as a change, while storing an equal
    // value causes no write.
    Json::Value& stored = values()[std::string(key)];
    m_changed |= stored != value;
    stored = value;
}

void Preferences::setBool(std::string_view key, bool value) {
    set(key, value);
}

void Preferences::setInt(std::string_view key, std::int64_t value) {
    set(key, value);
}

void Preferences::setDouble(std::string_view key, double value) {
    set(key, value);
}

void Preferences::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void Preferences::remove(std::string_view key) {
    const bool removed = values().removeMember(std::string(key), nullptr);
    m_changed |= removed;
}

bool Preferences::flush() {
    // This must come before the test of m_changed, because a reload clears the flag.
    const Json::Value& current = values();
    if (!m_changed) return true;
    const auto path = files().writablePath(kFileName);
    if (!path || !writeFileAtomically(*path, asBytes(toStyledJson(current)))) {
        report("the settings could not be saved");
        return false;
    }
    // Cleared only after a successful write, so a failed flush is tried again by the next one.
    m_changed = false;
    return true;
}

void Preferences::unload() {
    // Unflushed changes are lost; the next access reads the file again.
    m_values.reset();
}

Preferences& preferences() {
    return immortal<Preferences>();
}

}  // namespace orb
