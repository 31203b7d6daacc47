#pragma once

#include <string>
#include <string_view>

// The host's side of cross-promotion. Where it lacks a method, nothing happens and a text is empty.
namespace orb {

inline constexpr const char* kCrossClass = "com/vantorp/util/CrossManager";
/// The store in which promoted apps are opened.
inline constexpr int kPromotionStore = 4;

void cross_goMarketApp(int storeKind, std::string_view appId);
void cross_toast(std::string_view text);
void cross_setSubscribeTopic(std::string_view topic);
void cross_setUnsubscribeTopic(std::string_view topic);
std::string cross_getDeviceCountry();
std::string cross_getDeviceLanguage();
void cross_sendAnalytics(std::string_view event, std::string_view params);

}  // namespace orb
