/*
 * Handlers that leave the game for a web page or the share sheet.
 */
#include "menu/panels/MakerPages.h"

#include "app/config/Settings.h"
#include "app/config/VarList.h"
#include "app/host/HostCalls.h"
#include "kit/util/Text.h"

namespace orb {

void onClick_GoFaceUrl() {
    openUrl(settings().socialPage);
}

void onClick_GoZendesk() {
    // Two letters are enough: "ko-KR" is cut to "ko" before the comparison.
    const bool korean = vtutils::iequals(vars().getSVR_VAR_Language().substr(0, 2), "ko");
    openUrl(korean ? settings().koreanHelpPage : settings().helpPage);
}

void onClick_GoShare() {
    constexpr int kShareSheet = 4;
    goshare(kShareSheet);
}

}  // namespace orb
