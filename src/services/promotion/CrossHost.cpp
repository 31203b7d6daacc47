/*
 * Forwards each call to a method of kCrossClass on the host, found by its name and JNI signature.
 * Views are copied into std::string before they are passed on.
 */
#include "services/promotion/CrossHost.h"

#include "engine/host/HostBridge.h"

namespace orb {
namespace {

void tell(std::string_view method, std::string_view text) {
    // The signature stands for one String argument and no result; it has to match the host's
    // method exactly.
    callHost({kCrossClass, method, "(Ljava/lang/String;)V"}, std::string(text));
}

std::string ask(std::string_view method) {
    return callHost<std::string>({kCrossClass, method, "()Ljava/lang/String;"});
}

}  // namespace

void cross_goMarketApp(int storeKind, std::string_view appId) {
    callHost({kCrossClass, "cross_goMarketApp", "(ILjava/lang/String;)V"}, storeKind, std::string(appId));
}

void cross_toast(std::string_view text) {
    // The host's name differs from this function's, as it does for the country and language
    // getters, so search the host by the quoted name.
    tell("cross_makeToast", text);
}

void cross_setSubscribeTopic(std::string_view topic) {
    tell("cross_setSubscribeTopic", topic);
}

void cross_setUnsubscribeTopic(std::string_view topic) {
    tell("cross_setUnsubscribeTopic", topic);
}

std::string cross_getDeviceCountry() {
    return ask("cross_getCountry");
}

std::string cross_getDeviceLanguage() {
    return ask("cross_getLanguage");
}

void cross_sendAnalytics(std::string_view event, std::string_view params) {
    callHost({kCrossClass, "cross_sendAnalytics", "(Ljava/lang/String;Ljava/lang/String;)V"}, std::string(event),
             std::string(params));
}

}  // namespace orb
