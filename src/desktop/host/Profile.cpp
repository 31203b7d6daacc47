/*
 * Keeps the player's profile as JSON and the cloud copy of the save as a second, scrambled file.
 * Loading puts a default in place of whatever is absent, and saving rewrites the whole profile
 * from memory. A failed write is reported but not returned, so callers carry on with what they
 * have in memory.
 */
#include "desktop/host/Profile.h"

#include <algorithm>
#include <limits>

#include "app/config/Settings.h"
#include "app/save/Coding.h"
#include "desktop/host/Toasts.h"
#include "engine/base/Json.h"
#include "engine/base/Report.h"
#include "kit/util/Files.h"
#include "kit/util/Uuid.h"

namespace orb {
namespace {

constexpr std::string_view kProfileFile = "profile.json";
constexpr std::string_view kCloudFile = "cloud.sav";
constexpr std::size_t kNameSuffixLength = 4;

Bytes read(std::string_view file) {
    return vtutils::loadFile(file).value_or(Bytes{});
}

// The last four characters: "ab12cd34" gives "cd34". A shorter id is returned whole, as the
// subtraction cannot fall below zero.
std::string idSuffix(const std::string& id) {
    return id.substr(id.size() - std::min(id.size(), kNameSuffixLength));
}

void write(std::string_view file, ByteView bytes) {
    if (!vtutils::saveFile(file, bytes)) report("could not save " + vtutils::writableFilePath(file));
}

}  // namespace

// A missing or unreadable file parses to an empty value, so it takes the same path as a file
// without members. The fresh id is used only if none is stored.
Profile Profile::load() {
    const Json::Value parsed = parseJson(asText(read(kProfileFile))).value_or(Json::Value());
    const JsonView stored(parsed);
    const std::string newId = M_Create_UUID();

    Profile profile;
    profile.id = stored["id"].asString(newId);
    profile.name = stored["name"].asString();
    // Earlier profiles stored the default name, in English.
    if (profile.name == "Player " + idSuffix(profile.id)) profile.name.clear();
    profile.signedIn = stored["signedIn"].asBool();
    if (const JsonView records = stored["records"]; records.value().isObject()) {
        for (const std::string& key : records.value().getMemberNames()) profile.records[key] = records[key].asInt64();
    }
    for (std::size_t i = 0; i < stored["purchases"].size(); ++i) {
        const JsonView purchase = stored["purchases"][i];
        profile.purchases.push_back({purchase["id"].asInt(1), purchase["product"].asString()});
    }
    // A profile from before the count knew only the ids that it still held.
    std::int64_t next = stored["nextPurchase"].asInt(1);
    // Held ids 3 and 7 without a stored count give 8. The sum is done in 64 bits, so the largest
    // int does not overflow before the next line limits it.
    for (const Purchase& purchase : profile.purchases) next = std::max(next, std::int64_t{purchase.id} + 1);
    profile.nextPurchaseId = static_cast<int>(std::min<std::int64_t>(next, std::numeric_limits<int>::max()));
    // A new id is written straight away, or the next start would make up another.
    if (!stored["id"].exists()) profile.save();
    return profile;
}

std::string Profile::shownName() const {
    return name.empty() ? hostText("host_player", idSuffix(id)) : name;
}

// An empty name is left out of the file, so the shown one keeps following the game's language.
void Profile::save() const {
    Json::Value stored;
    stored["id"] = id;
    if (!name.empty()) stored["name"] = name;
    stored["signedIn"] = signedIn;
    for (const auto& [key, value] : records) stored["records"][key] = Json::Int64{value};
    for (const Purchase& purchase : purchases) {
        Json::Value& entry = stored["purchases"].append(Json::objectValue);
        entry["id"] = purchase.id;
        entry["product"] = purchase.productId;
    }
    stored["nextPurchase"] = nextPurchaseId;
    write(kProfileFile, asBytes(toStyledJson(stored)));
}

// Advances the count in memory only; the caller has to save() afterwards, as the "purchase" method
// does. A stored count of zero or below is raised to 1.
int Profile::takePurchaseId() {
    // Past the largest id that the game can confirm, it starts again at 1.
    const int id = std::max(nextPurchaseId, 1);
    nextPurchaseId = id < std::numeric_limits<int>::max() ? id + 1 : 1;
    return id;
}

// Reading and writing use the same scrambled() call with the same key, so the two functions must
// change together.
std::string loadCloudCopy() {
    return std::string(asText(scrambled(read(kCloudFile), settings().saveKey)));
}

void saveCloudCopy(std::string_view record) {
    write(kCloudFile, scrambled(asBytes(record), settings().saveKey));
}

}  // namespace orb
