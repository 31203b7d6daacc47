/*
 * Keeps the push-topic subscriptions in step with the current language and the player's choice.
 * checkPushTopic handles the first run and a change of language, setPushTopic applies a choice,
 * and both subscribe through switchTopics, which adds the common topic for languages other than
 * Korean.
 */
#include <fmt/chrono.h>

#include "app/device/Language.h"
#include "engine/base/Clock.h"
#include "kit/util/Text.h"
#include "services/promotion/CrossHost.h"
#include "services/promotion/CrossManager.h"

namespace orb {
namespace {

constexpr std::string_view kKoreanTopic = "notion_ko";
/// Every player takes it beside the language's topic; but Korean players are told of each change by a toast instead.
constexpr std::string_view kCommonTopic = "notion_other";
constexpr std::string_view pushonmsg = "푸시 수신동의가 처리되었습니다.";
constexpr std::string_view pushoffmsg = "푸시 수신거부가 처리되었습니다.";

std::string topicOf(std::string_view language) {
    return fmt::format("notion_{}", classifyLanguage(language).code);
}

void switchTopics(std::string_view topic, bool on) {
    const auto change = on ? cross_setSubscribeTopic : cross_setUnsubscribeTopic;
    change(topic);
    if (topic != kKoreanTopic) change(kCommonTopic);
}

}  // namespace

void CrossManager::checkPushTopic() {
    const std::string topic = topicOf(getLanguage());
    if (!getNotiRegEnd()) {
        setNotiRegEnd(true);
        setNotiOnLang(topic);
        // The first run turns pushes on, which for a Korean player also shows the toast.
        return setPushTopic(true);
    }

    const std::string previous = getNotiOnLang();
    if (vtutils::iequals(previous, topic)) return;
    if (!previous.empty()) {
        // Both topics are dropped whether or not pushes are on. A change to Korean must leave the
        // common topic; for another language switchTopics takes it up again below.
        cross_setUnsubscribeTopic(previous);
        cross_setUnsubscribeTopic(kCommonTopic);
    }
    setNotiOnLang(topic);
    if (getNotiOn()) switchTopics(topic, true);
}

void CrossManager::setPushTopic(bool on) {
    const std::string topic = topicOf(getLanguage());
    setNotiOn(on);
    switchTopics(topic, on);
    if (topic != kKoreanTopic) return;
    cross_toast(fmt::format("[{}] {} ({:%Y-%m-%d})", getNotiOnKoreanAppname(), on ? pushonmsg : pushoffmsg,
                            fmt::localtime(static_cast<std::time_t>(wallClockSeconds()))));
}

}  // namespace orb
