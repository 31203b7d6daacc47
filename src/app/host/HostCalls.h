#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The host's platform services. Each function calls one static method of the host, on the main thread; where the host
// lacks the method it does nothing and answers 0, false or an empty text.

namespace orb {

inline constexpr const char* kJniMethodsClass = "com/vantorp/util/JniMethods";
inline constexpr const char* kAppActivityClass = "com/vantorp/orbisle/AppActivity";
inline constexpr const char* kRewardVideoClass = "com/vantorp/util/AdmobReward";
inline constexpr const char* kApplicationPackage = "com.vantorp.orbisle";

/// The oldest finished purchase that has not been confirmed.
struct PaymentRecord {
    /// 0 when no purchase is waiting.
    std::int64_t id = 0;
    /// 0 when it was paid.
    std::int64_t state = 0;
    std::int64_t number = 0;
    std::string text;
    std::string productId;
};

void purchase(std::string_view text, std::string_view productId, int price);
PaymentRecord getPayment();
/// The finished purchase that is `index` places after the oldest one, which is getPayment's. A host that keeps only
/// the oldest one answers none past it.
PaymentRecord getPaymentAt(int index);
void confirmPayment(int id);

void showAd(int kind);
void hideAd();
void createMidAd();
int showMidAd(int kind);
void hideMidAd();
void createFullAD();
void showFullAd();
/// The outcome reaches the RewardListener.
void showRewardVideo();
bool getRewardVideoState();
int checkTapjoy();
void engageTapjoy();
void openTapjoy();

void sendTrackerInfo(std::string_view category, std::string_view action, std::string_view label, std::string_view name,
                     std::int64_t value = 1);
void sendTrackerScreenInfo(std::string_view screen);
void sendScreenname(std::string_view screen);
/// Both of the above, as every screen reports itself.
void reportScreen(std::string_view screen);
void sendAnalytics(std::string_view event, std::string_view params);
/// The event "select_content" with its parameters "content_type" and "item_id".
void reportSelectContent(std::string_view contentType, std::string_view itemId);
void sendUserProperty(std::string_view name, std::string_view value);
void sendPaymentInfo(std::string_view first, std::string_view second, std::string_view third, float amount,
                     std::string_view last);
void igaworksendsession();
void setSubscribeTopic(std::string_view topic);
void setUnsubscribeTopic(std::string_view topic);

void toast(std::string_view text);
void toastLong(std::string_view text);
void openUrl(std::string_view url);
void goUpdate(int kind, std::string_view text);
void goMarketApp(int storeKind, std::string_view package);
/// Opens this game's store page.
void gomyapp();
void goVantorp(int page);
void goGoogleVantorp();
void goVantorpYouTube();
void goWithVan();
void goshare(int kind);
void kkoCSMailTo(std::string_view text);
void plusBtn_pos(float a, float b, float c, float d, float e, float f);
void checkAgree();
void showHeap();

std::string getDeviceCountry();
std::string getDeviceLanguage();
std::string getDeviceId();
std::string getDeviceUuid();
std::string getPhoneNumber();
bool checkNet();
void checkSoundMode();
void vibrateJNI(std::int64_t milliseconds);
void vibrateWithPatternJNI(const std::array<std::int64_t, 8>& pattern, int repeat);
void cancelVibrateJNI();

}  // namespace orb
