/*
 * Handles what the online service reports while the menu is up: the opponent's data, room events
 * and errors. The opponent's message either starts a match through startMatch or, on a version
 * conflict, ends in refuseMatch. Room events and errors only raise a notice.
 */
#include <fmt/format.h>

#include "app/AppManager.h"
#include "app/online/Commands.h"
#include "board/Kinds.h"
#include "engine/base/Json.h"
#include "kit/layers/GxPopLayer.h"
#include "kit/util/Random.h"
#include "kit/util/Text.h"
#include "menu/MenuScene.h"
#include "menu/lobby/HostElection.h"

namespace orb {

void MenuScene::onMessage(const std::string& message) {
    const auto parsed = parseJson(message);
    if (!app().m_menuActive || !parsed) return;
    const JsonView opponent(*parsed);
    if (!vtutils::iequals(opponent["cmd"].asString(), "sendsavedata")) return;

    const int version = opponent["ver"].asInt();
    // Equal versions play. The side that sees a higher number than its own leaves with a notice,
    // and a lower number changes nothing here.
    if (version == kMatchProtocolVersion) startMatch(opponent);
    if (version > kMatchProtocolVersion) refuseMatch("gameprotocolversionerror");
}

void MenuScene::startMatch(JsonView opponent) {
    AppManager& manager = app();
    // Also guards the remainder below, which must not divide by zero.
    if (manager.m_onlineStageCount <= 0) return refuseMatch("stage_load_error");

    manager.m_oppInfo.m_win = opponent["win"].asInt();
    manager.m_oppInfo.m_lose = opponent["lose"].asInt();
    manager.m_oppInfo.m_country = opponent["country"].asString();
    // Needs the opponent's wins and losses, so it follows the lines that store them. The
    // participant id that settles a tie is not read from this message.
    manager.isMatchHost = hostsMatch(manager.m_myInfo, manager.m_oppInfo);

    // Both sides pick a stage; the guest later adopts the host's.
    startPlay(GAMEMODE_MULTI, static_cast<int>(vtutils::rand() % static_cast<unsigned>(manager.m_onlineStageCount)));
    sendGameCommand("gamestart");
}

void MenuScene::refuseMatch(std::string_view reasonKey) {
    // The room is left at once, without waiting for the dialog to be closed.
    sendGameCommand("leavematch");
    showDialog(GxPopLayer::createOk(localText(reasonKey)));
}

void MenuScene::onSetData(const std::string& event) {
    const auto parsed = parseJson(event);
    // Text that is not valid JSON is dropped, as is an event that comes while the menu is not
    // active.
    if (!app().m_menuActive || !parsed) return;
    const std::string name = JsonView(*parsed)["setdatacom"].asString();
    if (vtutils::iequals(name, "disconroom")) showRoomNotice(localText("roomdisconnected"));
    if (vtutils::iequals(name, "oppout")) showRoomNotice(localText("oppout"));
}

void MenuScene::onError(const std::string& error) {
    showRoomNotice(fmt::format("|[{}]", error));
}

void MenuScene::showRoomNotice(std::string_view message) {
    const auto popup = GxPopLayer::createOk(message);
    popup->getPanel()->setPositionY(350);
    showWarning(popup);
}

}  // namespace orb
