/*
 * Decides whether the player has to be asked for consent, and stores the answer. The first
 * getInstance reads the country from the device and fills the flags that checkGdprOn goes by.
 * Every outcome passes through one method, which saves the answer together with whether to check
 * again. A separate check by IP address can settle the question too, within a time limit.
 */
#include "services/consent/GdprManager.h"

#include <algorithm>
#include <array>

#include "app/config/Settings.h"
#include "engine/host/HostBridge.h"
#include "engine/net/Http.h"
#include "kit/util/Text.h"
#include "services/StoredValue.h"

namespace orb {
namespace {

// These keys name values already saved on devices; under a new name an old answer would no longer
// be found.
constexpr std::string_view kCountryKey = "GDPR_COUNTRY";
constexpr std::string_view kAgreeKey = "GDPR_AGREE";
constexpr std::string_view kCheckOnKey = "GDPR_CHECK_ON";
constexpr std::chrono::seconds kIpCheckLimit{3};

// Upper-case codes of two letters, as isEuCountry compares them. The size must match the entries:
// a larger one would add empty strings, which an empty country code matches.
constexpr std::array<std::string_view, 31> g_gdprCountryList{
    "AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GB", "GR", "HR", "HU", "IE",
    "IT", "LT", "LU", "LV", "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK", "IS", "LI", "NO"};

std::unique_ptr<GdprManager> g_instance;

}  // namespace

std::string gdpr_getDeviceCountry() {
    return callHost<std::string>({kGdprClass, "gdpr_getCountry", "()Ljava/lang/String;"});
}

std::string gdpr_getDeviceLanguage() {
    return callHost<std::string>({kGdprClass, "gdpr_getLanguage", "()Ljava/lang/String;"});
}

void gdpr_openUrl(std::string_view url) {
    callHost({kGdprClass, "gdpr_openUrl", "(Ljava/lang/String;)V"}, std::string(url));
}

GdprManager* GdprManager::getInstance() {
    if (!g_instance) {
        g_instance = std::make_unique<GdprManager>();
        g_instance->init();
    }
    return g_instance.get();
}

void GdprManager::purgeGdprManager() {
    g_instance.reset();
}

void GdprManager::init() {
    const std::string country = gdpr_getDeviceCountry();
    // Stored first, because isEuCountry reads the country back from the preferences.
    setCountry(country);
    m_consentOn = getGdprAgree();
    m_isEuCountry = isEuCountry();
    // The host may also send the word "null" in place of a country.
    m_countryUnknown = country.empty() || vtutils::iequals(country, "null");
}

bool GdprManager::isEuCountry() const {
    // Cuts and raises the code, so "de" is found as "DE". An empty country stays empty.
    const std::string code = vtutils::xstrupr(getCountry().substr(0, 2));
    return std::ranges::find(g_gdprCountryList, code) != g_gdprCountryList.end();
}

bool GdprManager::checkGdprOn() {
    // Once setAgree or setNoEu has turned the check off, later launches stop here.
    if (!getGdprCheckOn()) return false;
    if (m_countryUnknown || !m_isEuCountry) {
        setNoEu();
        return false;
    }
    askForConsent();
    return true;
}

void GdprManager::decide(bool agreed, bool checkAgain) {
    // One flush for both, so that a withdrawal is never stored without the check that must follow it.
    preferences().setBool(kAgreeKey, agreed);
    // Has to follow the line above, as its flush writes both values.
    setGdprCheckOn(checkAgain);
    m_consentOn = agreed;
}

void GdprManager::setAgree() {
    decide(true, false);
}

void GdprManager::setDisAgree() {
    // Leaves the check on, so the next checkGdprOn does not stop at its first test.
    decide(false, true);
}

void GdprManager::setNoEu() {
    decide(false, false);
}

void GdprManager::goDetailView() const {
    gdpr_openUrl(settings().consentServer.url("/GdprServer/aosdesc.html"));
}

void GdprManager::checkIp(std::string url) {
    m_ipCheck.renew();
    m_ipCheckPending = true;
    m_timers.scheduleOnce(this, &GdprManager::onGdprCheckIpTimer, static_cast<float>(kIpCheckLimit.count()));
    http().send({.url = std::move(url), .body = "", .timeout = kIpCheckLimit},
                m_ipCheck.guard([this](const HttpResponse& reply) {
                    // Only the first letter counts, in either case. A failed request or an empty
                    // reply means outside the area.
                    finishIpCheck(reply.succeeded && vtutils::iequals(asText(reply.body).substr(0, 1), "Y"));
                }));
}

void GdprManager::finishIpCheck(bool insideArea) {
    // Renewing the guard and clearing the timers lets only the first of reply and time limit take
    // effect.
    m_ipCheck.renew();
    m_timers.unscheduleAll();
    m_ipCheckPending = false;
    if (insideArea) {
        askForConsent();
    } else {
        setNoEu();
    }
}

std::string GdprManager::getCountry() const {
    return preferences().getString(kCountryKey);
}

void GdprManager::setCountry(std::string_view country) {
    storeString(kCountryKey, country);
}

bool GdprManager::getGdprAgree() const {
    return preferences().getBool(kAgreeKey);
}

void GdprManager::setGdprAgree(bool agreed) {
    // Changes the stored answer only; m_consentOn follows in decide or at the next init.
    storeBool(kAgreeKey, agreed);
}

bool GdprManager::getGdprCheckOn() const {
    // Defaults to true, so a first launch makes the check.
    return preferences().getBool(kCheckOnKey, true);
}

void GdprManager::setGdprCheckOn(bool on) {
    storeBool(kCheckOnKey, on);
}

}  // namespace orb
