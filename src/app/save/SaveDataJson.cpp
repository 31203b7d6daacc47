#include <cmath>

#include "app/save/Coding.h"
#include "app/save/CountedList.h"
#include "app/save/SaveData.h"
#include "app/save/SaveInfoData.h"
#include "app/save/SaveKeys.h"
#include "engine/base/ByteIo.h"
#include "kit/codec/UVarEncrypt.h"

namespace orb {
namespace {

enum class Type { Flag, Int32, Int64 };

struct SingleValue {
    const char* member;
    std::string key;
    Type type;
    int fallback = 0;
};

const std::vector<SingleValue>& singleValues() {
    using namespace save_key;
    static const std::vector<SingleValue> values{
        {"m_savenameon", kNameBound, Type::Flag},
        {"m_saveIdx", kSaveCounter, Type::Int64},
        {"file_version", kFileVersion, Type::Int32},
        {"breviewclicked", kReviewClicked, Type::Flag},
        {"m_win", kWins, Type::Int32},
        {"m_draw", kDraws, Type::Int32},
        {"m_lose", kLosses, Type::Int32},
        {"zerotime", kItemZeroTime, Type::Int64},
        {"daychtm", kDayChangeTime, Type::Int64},
        {"logtime", kLoginTime, Type::Int64},
        {"attcnt", kAttendance, Type::Int32},
        {"notigold", notiGift(1), Type::Int32},
        {"dygetend", kDayGiftTaken, Type::Flag},
        {"evtendtime", kEventEndTime, Type::Int64},
        {"evton", kEventOn, Type::Flag},
        {"evtstartstg", kEventStartStage, Type::Int32},
        {"evtstartrate", kEventStartRate, Type::Int32, SaveData::kDefaultEventStartRate},
        {"evtcleared0", chestCleared(0), Type::Int32},
        {"evtcleared1", chestCleared(1), Type::Int32},
        {"evtcleared2", chestCleared(2), Type::Int32},
    };
    return values;
}

std::int64_t readSingle(JsonView member, const SingleValue& value) {
    if (value.type == Type::Flag) return member.asBool();
    return value.type == Type::Int32 ? member.asInt(value.fallback) : member.asInt64(value.fallback);
}

constexpr CountedList kProgressList{"questidxcnt", "questidxlist"};
constexpr CountedList kResultList{"levelStageDataListCnt", "levelStageDataList"};
constexpr CountedList kCreditedList{"creditedcnt", "creditedlist"};
constexpr std::array kSlotsPerGroup{9, kTutorialFlagCount, 14, 15};

constexpr std::int64_t kPackedHeaderSize = 8;
constexpr std::int64_t kPackedStageSize = 9;

}  // namespace

std::string SaveData::toJsonStr() const {
    Json::Value record;
    record["m_savename"] = getSaveName();
    for (const SingleValue& value : singleValues()) {
        const Json::Int64 stored = m_store->GetVarInt64(value.key, value.fallback);
        record[value.member] = value.type == Type::Flag ? Json::Value(stored == 1) : Json::Value(stored);
    }
    writeLists(record);
    record["levelStageDataString"] = packStages();
    return toStyledJson(record);
}

bool SaveData::setfromJsonString(std::string_view text) {
    const std::optional<Json::Value> parsed = parseJson(text);
    if (!parsed) return false;
    const JsonView record(*parsed);
    if (record["m_saveIdx"].asInt64() <= getSaveIdx()) return false;

    setSaveName(record["m_savename"].asString(kLocalUserName));
    for (const SingleValue& value : singleValues()) {
        m_store->SetVarInt64(value.key, readSingle(record[value.member], value));
    }
    readLists(*parsed);
    unpackStages(record["levelStageDataString"].asString());
    return true;
}

void SaveData::writeLists(Json::Value& record) const {
    for (int mode = 0; mode < kModeCount; ++mode) {
        Json::Value& entry = kProgressList.append(record);
        entry["mode"] = mode;
        entry["level"] = 0;
        entry["value"] = getQuestIndex(mode, 0);
    }
    // The stage mode's results are packed instead.
    for (int mode = 1; mode < kModeCount; ++mode) {
        for (int stage = 0; stage < stageCount(mode, 0); ++stage) {
            const StageResult stored = result(mode, 0, stage);
            Json::Value& entry = kResultList.append(record);
            entry["m"] = mode;
            entry["l"] = 0;
            entry["s"] = stage;
            entry["t"] = stored.stars;
            entry["c"] = Json::Int64{stored.score};
            entry["k"] = stored.open;
            entry["p"] = stored.playCount;
            entry["d"] = stored.cleared;
        }
    }
    for (int group = 0; group < std::ssize(kSlotsPerGroup); ++group) {
        for (int slot = 0; slot < kSlotsPerGroup[group]; ++slot) {
            Json::Value& entry = kAppDataList.append(record);
            entry["m"] = group;
            entry["s"] = slot;
            entry["v"] = getAppData(static_cast<AppDataGroup>(group), slot);
        }
    }
    for (const std::int64_t purchase : m_creditedPurchases) kCreditedList.append(record)["id"] = Json::Int64{purchase};
}

void SaveData::readLists(const Json::Value& record) {
    for (const JsonView entry : kProgressList.read(record)) {
        const int progress = std::clamp(entry["value"].asInt(), 0, kMaxStageCount);
        setQuestIndex(entry["mode"].asInt(), entry["level"].asInt(), progress);
    }
    for (const JsonView entry : kResultList.read(record)) {
        setResult(entry["m"].asInt(), entry["l"].asInt(), entry["s"].asInt(),
                  {.score = entry["c"].asInt64(),
                   .stars = entry["t"].asInt(),
                   .open = entry["k"].asInt(),
                   .playCount = entry["p"].asInt(),
                   .cleared = entry["d"].asInt()});
    }
    for (const JsonView entry : kAppDataList.read(record)) {
        const auto group = static_cast<AppDataGroup>(entry["m"].asInt());
        setAppData(group, entry["s"].asInt(), std::trunc(entry["v"].asDouble()));
    }
    // A record from before the list keeps the purchases that this one remembers.
    if (!JsonView(record)[kCreditedList.listMember].exists()) return;
    std::vector<std::int64_t> credited;
    for (const JsonView entry : kCreditedList.read(record)) credited.push_back(entry["id"].asInt64());
    setCreditedPurchases(std::move(credited));
}

std::string SaveData::packStages() const {
    const int count = stageCount(0, 0);
    ByteWriter writer;
    writer.u32(count);
    writer.u32(kPackedHeaderSize + kPackedStageSize * count);
    for (int stage = 0; stage < count; ++stage) {
        const StageResult stored = result(0, 0, stage);
        writer.u8(stored.stars);
        writer.u32(stored.score);
        writer.u8(stored.open);
        writer.u16(stored.playCount);
        writer.u8(stored.cleared);
    }
    return hexStr2(writer.take());
}

void SaveData::unpackStages(std::string_view hex) {
    const Bytes block = decodeHexString(hex);
    ByteReader reader(block);
    const int count = reader.i32();
    const int length = reader.i32();
    if (!reader.ok()) return;

    // The map always reaches one stage file's worth beyond the player.
    const int progress = getQuestIndex(0, 0);
    const int ahead = progress > 0 ? m_counts.m_stageFileCount + progress : 0;
    m_counts.m_openStageCount = std::min(std::max({m_counts.m_openStageCount, count, ahead}), kMaxStageCount);

    if (length != kPackedHeaderSize + kPackedStageSize * count) return;
    for (int stage = 0; stage < count && reader.remaining() >= kPackedStageSize; ++stage) {
        StageResult stored;
        stored.stars = reader.u8();
        stored.score = reader.i32();
        stored.open = reader.u8();
        stored.playCount = reader.u16();
        stored.cleared = reader.u8();
        setResult(0, 0, stage, stored);
    }
}

}  // namespace orb
