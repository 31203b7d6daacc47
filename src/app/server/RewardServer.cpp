#include <fmt/core.h>
#include <algorithm>
#include <utility>

#include "app/AppManager.h"
#include "app/config/Settings.h"
#include "app/host/HostCalls.h"
#include "engine/base/Json.h"
#include "engine/net/Http.h"
#include "kit/codec/Base64.h"
#include "kit/codec/Seed.h"
#include "kit/util/Text.h"

namespace orb {
namespace {

constexpr std::string_view kGameId = "1282";
/// By gift letter, from A.
constexpr std::array kCouponGold{200, 400, 50, 50, 100};
/// Where the gift letter and the error code stand in a reply.
constexpr std::size_t kCouponDetail = 3;

std::string formEncoded(std::string_view text) {
    constexpr std::string_view kPlain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789*-._";
    std::string encoded;
    for (const char c : text) {
        if (kPlain.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            encoded += c == ' ' ? "+" : fmt::format("%{:02X}", static_cast<std::uint8_t>(c));
        }
    }
    return encoded;
}

int couponError(std::string_view code) {
    for (const int known : {2, 3, 4, 98, 99}) {
        if (code == fmt::format("{:02}", known)) return known;
    }
    return 1;
}

/// Cleared first, so that the callback may start the next request.
void runOnce(std::function<void()>& callback) {
    if (const auto done = std::exchange(callback, nullptr)) done();
}

}  // namespace

void AppManager::conSvr(std::string_view page, std::string body, void (AppManager::*onReply)(std::string_view)) {
    const ServerAddress& server = settings().rewardServer;
    if (!server.isSet()) return toast(localText("host_no_page"));
    checkNet();
    http().post(server.url(page), std::move(body), m_lifetime.guard([this, onReply](const HttpResponse& response) {
        if (response.succeeded) (this->*onReply)(asText(response.body));
    }));
}

void AppManager::connectDoor(std::function<void()> done) {
    m_doorEndCallback = std::move(done);
    conSvr("/VantorpGameData/GameReward.aspx", fmt::format("idx={}&gameid={}", formEncoded(getUUID()), kGameId),
           &AppManager::connectDoorEnd);
}

void AppManager::connectDoorEnd(std::string_view reply) {
    m_doorGold = static_cast<int>(std::clamp<std::int64_t>(vtutils::leadingInteger(reply), -kMaxAmount, kMaxAmount));
    m_saveData->addGold(m_doorGold);
    saveAndSync();
    runOnce(m_doorEndCallback);
}

void AppManager::connectCoupon(std::function<void()> done) {
    m_couponEndCallback = std::move(done);
    conSvr("/VantorpGameData/CouponCheck.aspx", "coupon=" + formEncoded(m_couponCode), &AppManager::connectCouponEnd);
}

void AppManager::connectCouponEnd(std::string_view reply) {
    const std::string text = vtutils::xstrupr(reply);
    if (text.starts_with("OK")) {
        const int kind = text.size() > kCouponDetail ? text[kCouponDetail] - 'A' : -1;
        m_couponResult = 0;
        m_couponType = kind >= 0 && kind < std::ssize(kCouponGold) ? kind : -1;
        if (m_couponType >= 0) {
            m_saveData->addGold(kCouponGold[m_couponType]);
            saveAndSync();
        }
    } else if (text.starts_with("ERR")) {
        m_couponResult = couponError(text.substr(kCouponDetail, 2));
    }
    runOnce(m_couponEndCallback);
}

std::string AppManager::makeJsonData(const Json::Value& value) {
    const Settings& keys = settings();
    return base64_encode(
        vtutils::SEED_CBC_PKCS5_ENCRYPT(keys.envelopeKey, keys.envelopeIv, asBytes(toStyledJson(value))));
}

std::string AppManager::decriptJsonData(std::string_view envelope) {
    const Settings& keys = settings();
    const Bytes text =
        vtutils::SEED_CBC_PKCS5_DECRYPT(keys.envelopeKey, keys.envelopeIv, asBytes(base64_decode(envelope)))
            .value_or(Bytes{});
    return {text.begin(), std::ranges::find(text, 0)};
}

}  // namespace orb
