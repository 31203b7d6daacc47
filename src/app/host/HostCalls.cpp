#include "app/host/HostCalls.h"

#include <json/value.h>

#include "engine/base/Json.h"
#include "engine/host/HostBridge.h"
#include "kit/util/Text.h"

namespace orb {
namespace {

constexpr int kStoreKind = 4;

HostValue toHostValue(std::string_view text) {
    return std::string(text);
}

template <class T>
HostValue toHostValue(const T& value) {
    return value;
}

/// Calls a method of the host's utility class, which has most of them.
template <class Result = void>
Result call(std::string_view name, std::string_view signature, const auto&... arguments) {
    return callHost<Result>({kJniMethodsClass, name, signature}, toHostValue(arguments)...);
}

/// The host's "id|text|product|state|number"; an empty text is no purchase.
PaymentRecord toPaymentRecord(std::string_view answer) {
    enum Field { Id, Text, ProductId, State, Number, FieldCount };
    auto fields = vtutils::str_split(answer, '|');
    fields.resize(FieldCount);
    return {.id = vtutils::leadingInteger(fields[Id]),
            .state = vtutils::leadingInteger(fields[State]),
            .number = vtutils::leadingInteger(fields[Number]),
            .text = fields[Text],
            .productId = fields[ProductId]};
}

}  // namespace

void purchase(std::string_view text, std::string_view productId, int price) {
    call("purchase", "(Ljava/lang/String;Ljava/lang/String;I)V", text, productId, price);
}

PaymentRecord getPayment() {
    return toPaymentRecord(call<std::string>("getPayment", "()Ljava/lang/String;"));
}

PaymentRecord getPaymentAt(int index) {
    if (index == 0) return getPayment();
    return toPaymentRecord(call<std::string>("getPaymentAt", "(I)Ljava/lang/String;", index));
}

void confirmPayment(int id) {
    call("confirmPayment", "(I)V", id);
}

void showAd(int kind) {
    call("showAd", "(I)V", kind);
}

void hideAd() {
    call("hideAd", "()V");
}

void createMidAd() {
    call("createMidAd", "()V");
}

int showMidAd(int kind) {
    return call<int>("showMidAd", "(I)I", kind);
}

void hideMidAd() {
    call("hideMidAd", "()V");
}

void createFullAD() {
    call("createFullAD", "()V");
}

void showFullAd() {
    call("showFullAd", "()V");
}

void showRewardVideo() {
    callHost({kRewardVideoClass, "showVideoAd", "()V"});
}

bool getRewardVideoState() {
    return callHost<bool>({kRewardVideoClass, "getAdmobRewardState", "()Z"});
}

int checkTapjoy() {
    return callHost<int>({kAppActivityClass, "checkTapjoy", "()I"});
}

void engageTapjoy() {
    callHost({kAppActivityClass, "engagementTapjoy", "()V"});
}

void openTapjoy() {
    callHost({kAppActivityClass, "openTapjoy", "()V"});
}

void sendTrackerInfo(std::string_view category, std::string_view action, std::string_view label, std::string_view name,
                     std::int64_t value) {
    call("sendTrackerInfo", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V", category,
         action, label, name, value);
}

void sendTrackerScreenInfo(std::string_view screen) {
    call("sendTrackerScreenInfo", "(Ljava/lang/String;)V", screen);
}

void sendScreenname(std::string_view screen) {
    call("sendScreenname", "(Ljava/lang/String;)V", screen);
}

void reportScreen(std::string_view screen) {
    sendTrackerScreenInfo(screen);
    sendScreenname(screen);
}

void sendAnalytics(std::string_view event, std::string_view params) {
    call("sendAnalytics", "(Ljava/lang/String;Ljava/lang/String;)V", event, params);
}

void reportSelectContent(std::string_view contentType, std::string_view itemId) {
    Json::Value event;
    for (const auto& [key, value] : {std::pair{"content_type", contentType}, std::pair{"item_id", itemId}}) {
        Json::Value& parameter = event["params"].append(Json::objectValue);
        parameter["key"] = key;
        parameter["value"] = std::string(value);
    }
    sendAnalytics("select_content", toStyledJson(event));
}

void sendUserProperty(std::string_view name, std::string_view value) {
    call("sendUserProperty", "(Ljava/lang/String;Ljava/lang/String;)V", name, value);
}

void sendPaymentInfo(std::string_view first, std::string_view second, std::string_view third, float amount,
                     std::string_view last) {
    call("sendPaymentInfo", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;FLjava/lang/String;)V", first,
         second, third, amount, last);
}

void igaworksendsession() {
    callHost({kAppActivityClass, "igaworksendsession", "()V"});
}

void setSubscribeTopic(std::string_view topic) {
    call("setSubscribeTopic", "(Ljava/lang/String;)V", topic);
}

void setUnsubscribeTopic(std::string_view topic) {
    call("setUnsubscribeTopic", "(Ljava/lang/String;)V", topic);
}

void toast(std::string_view text) {
    call("makeToast", "(Ljava/lang/String;)V", text);
}

void toastLong(std::string_view text) {
    call("makeToastLong", "(Ljava/lang/String;)V", text);
}

void openUrl(std::string_view url) {
    call("openUrl", "(Ljava/lang/String;)V", url);
}

void goUpdate(int kind, std::string_view text) {
    call("goUpdate", "(ILjava/lang/String;)V", kind, text);
}

void goMarketApp(int storeKind, std::string_view package) {
    call("goMarketApp", "(ILjava/lang/String;)V", storeKind, package);
}

void gomyapp() {
    goMarketApp(kStoreKind, kApplicationPackage);
}

void goVantorp(int page) {
    call("goVantorp", "(I)V", page);
}

void goGoogleVantorp() {
    call("goGoogleVantorp", "()V");
}

void goVantorpYouTube() {
    call("goVantorpYouTube", "()V");
}

void goWithVan() {
    call("goWithVan", "()V");
}

void goshare(int kind) {
    call("goshare", "(I)V", kind);
}

void kkoCSMailTo(std::string_view text) {
    call("kkoCSMailTo", "(Ljava/lang/String;)V", text);
}

void plusBtn_pos(float a, float b, float c, float d, float e, float f) {
    call("plusBtn_pos", "(FFFFFF)V", a, b, c, d, e, f);
}

void checkAgree() {
    call("checkAgree", "()V");
}

void showHeap() {
    call("showHeap", "()V");
}

std::string getDeviceCountry() {
    return call<std::string>("getCountry", "()Ljava/lang/String;");
}

std::string getDeviceLanguage() {
    return call<std::string>("getLanguage", "()Ljava/lang/String;");
}

std::string getDeviceId() {
    return call<std::string>("getDeviceId", "()Ljava/lang/String;");
}

std::string getDeviceUuid() {
    return call<std::string>("getDeviceUuid", "()Ljava/lang/String;");
}

std::string getPhoneNumber() {
    return call<std::string>("getPhoneNumber", "()Ljava/lang/String;");
}

bool checkNet() {
    return call<bool>("checkNet", "()Z");
}

void checkSoundMode() {
    call("checkSoundMode", "()Z");
}

void vibrateJNI(std::int64_t milliseconds) {
    call("vibrate", "(J)V", milliseconds);
}

void vibrateWithPatternJNI(const std::array<std::int64_t, 8>& pattern, int repeat) {
    call("vibrateWithPattern", "([JI)V", std::vector(pattern.begin(), pattern.end()), repeat);
}

void cancelVibrateJNI() {
    call("cancelVibrate", "()V");
}

}  // namespace orb
