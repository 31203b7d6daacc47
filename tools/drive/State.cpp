/*
 * Gathers the save record, the counters of the driver and the play under way into the JSON object
 * behind the state command, without running a step.
 */
#include "app/AppManager.h"
#include "drive/Driver.h"
#include "services/consent/AgreeScene.h"
#include "services/consent/GdprScene.h"
#include "services/promotion/MoreScene.h"
#include "services/splash/Logo.h"

namespace orb {
namespace {

const char* sceneName() {
    if (Driver::screen<AgreeScene>()) return "agree";
    if (Driver::screen<GdprScene>()) return "consent";
    if (Driver::screen<Logo>()) return "splash";
    if (Driver::screen<MoreScene>()) return "more";
    // The fallback: "menu" also stands for a time when no play is active and none of the screens
    // above is found.
    return app().m_playActive ? "play" : "menu";
}

}  // namespace

Json::Value Driver::state() const {
    const SaveData& record = saveData();
    Json::Value state;
    state["scene"] = sceneName();
    state["gold"] = record.gold();
    state["progress"] = record.getQuestIndex(0, 0);
    state["win"] = record.getWin();
    state["draw"] = record.getDraw();
    state["lose"] = record.getLose();
    // Counted at the last Driver::capture, so 0 before the first shot.
    state["drawCalls"] = m_drawCalls;
    if (m_options.checkRedraws) {
        state["redraws"]["frames"] = Json::Int64{m_redraws.frames};
        state["redraws"]["still"] = Json::Int64{m_redraws.still};
        state["redraws"]["pixels"] = Json::Int64{m_redraws.pixels};
    }
    describePlay(state);
    return state;
}

}  // namespace orb
