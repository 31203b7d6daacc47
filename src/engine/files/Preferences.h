#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <json/forwards.h>

namespace orb {

/// The key-value store, kept in the writable folder. A damaged file, or a value of another type, reads as the default.
class Preferences {
public:
    static constexpr std::string_view kFileName = "preferences.json";

    Preferences();
    ~Preferences();

    bool getBool(std::string_view key, bool fallback = false);
    int getInt(std::string_view key, int fallback = 0);
    std::int64_t getInt64(std::string_view key, std::int64_t fallback = 0);
    double getDouble(std::string_view key, double fallback = 0);
    std::string getString(std::string_view key, std::string_view fallback = {});

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, std::int64_t value);
    void setDouble(std::string_view key, double value);
    void setString(std::string_view key, std::string_view value);
    void remove(std::string_view key);

    /// Replaces the file atomically if anything has changed. A failure is reported.
    bool flush();
    /// Forgets what is in memory; the next use reads the file again.
    void unload();

private:
    Json::Value& values();
    void set(std::string_view key, const Json::Value& value);

    std::unique_ptr<Json::Value> m_values;
    std::filesystem::path m_folder;
    bool m_changed = false;
};

Preferences& preferences();

}  // namespace orb
