#pragma once

#include <string>
#include <string_view>

#include "engine/base/Lifetime.h"
#include "engine/scene/Scheduler.h"

namespace orb {

inline constexpr const char* kGdprClass = "com/vantorp/util/GdprManager";

std::string gdpr_getDeviceCountry();
std::string gdpr_getDeviceLanguage();
void gdpr_openUrl(std::string_view url);

/// The privacy consent of a player in the European Economic Area.
class GdprManager {
public:
    /// Making it asks the host for the country and stores that.
    static GdprManager* getInstance();
    static void purgeGdprManager();

    /// The launch's decision: true if the player must be asked. Outside the area it turns the check off for good.
    bool checkGdprOn();
    void setAgree();
    /// The next launch checks again.
    void setDisAgree();
    void setNoEu();
    /// By the first two letters of the stored country.
    bool isEuCountry() const;
    /// Opens the page that explains the consent.
    void goDetailView() const;
    /// Asks a server whether the device's address lies in the area. Anything but a "Y" within 3 s means no.
    void checkIp(std::string url);

    /// The stored values alone.
    std::string getCountry() const;
    void setCountry(std::string_view country);
    bool getGdprAgree() const;
    void setGdprAgree(bool agreed);
    bool getGdprCheckOn() const;
    void setGdprCheckOn(bool on);

    bool m_isEuCountry = false;
    bool m_countryUnknown = false;
    /// Consent applies to this player, so the menu offers to withdraw it.
    bool m_consentOn = false;
    bool m_popupDue = false;
    bool m_ipCheckPending = false;

private:
    void init();
    void askForConsent() { m_consentOn = m_popupDue = true; }
    void decide(bool agreed, bool checkAgain);
    void finishIpCheck(bool insideArea);
    void onGdprCheckIpTimer() { finishIpCheck(false); }

    Timers m_timers;
    Lifetime m_ipCheck;
};

}  // namespace orb
