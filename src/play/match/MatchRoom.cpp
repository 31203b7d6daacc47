/*
 * Turns room events and reported errors into the closing steps of a match. A lost room, an
 * opponent who left and this player's own exit each set a flag, and the rematch button is enabled
 * only while none of the three is set. That is why the button is refreshed last, after the event
 * has been handled.
 */
#include "app/AppManager.h"
#include "app/host/HostCalls.h"
#include "engine/base/Json.h"
#include "engine/base/Utf8.h"
#include "kit/util/Text.h"
#include "play/PlayScene.h"
#include "play/PlayScreen.h"
#include "play/panels/Prompts.h"

namespace orb {

void PlayScene::onSetData(const std::string& event) {
    const std::optional<Json::Value> parsed = parseJson(event);
    if (!isMatch() || !app().m_playActive || !parsed) return;
    const std::string name = vtutils::xstrlor(JsonView(*parsed)["setdatacom"].asString());
    if (name == "disconroom") {
        onRoomDisconnected();
    } else if (name == "oppout") {
        onOpponentOut();
    } else if (name == "myoutend") {
        m_myOut = true;
    } else {
        // An unrecognised name leaves the pings running and the button as it was.
        return;
    }
    // Nobody is left to answer, and a question about a silent opponent would only puzzle the player.
    unschedule(&PlayScene::pingTick);
    refreshRematchButton();
}

void PlayScene::onRoomDisconnected() {
    stopGame();
    // Otherwise this timer could still decide the match by scores after the room is gone.
    unschedule(&PlayScene::giveUpOnOpponentEnd);
    m_linkLost = true;
    // Before the start and at the end too, since nothing more will come to move the play on.
    if (m_game.isMatchDecided() || m_myOut || m_oppOut) return toast(localText("roomdisconnected"));
    warn(makeNotice(localText("roomdisconnected"), [this] { OnClick_Quit_End(); }));
}

void PlayScene::onOpponentOut() {
    m_oppOut = true;
    stopGame();
    // gameEnd clears m_running, so the second branch covers a player who finished first and was
    // waiting.
    if (m_game.m_running) {
        decideEarly(true);
        showMatchResult();
    } else if (m_game.m_playState == PlayState::AwaitingOpponent) {
        // The win is counted whatever the scores say, so the timer must not come later and decide
        // by them.
        unschedule(&PlayScene::giveUpOnOpponentEnd);
        countMatch(MultiResultKind::Win);
    }
    warn(makeNotice(localText("oppout"), [this] { OnClick_Quit_End(); }));
}

void PlayScene::refreshRematchButton() {
    m_ui->result.online.rematchButton->setEnabled(!m_myOut && !m_oppOut && !m_linkLost);
}

void PlayScene::onError(const std::string& error) {
    constexpr std::size_t kMaxCharacters = 1023;
    const std::u32string text = decodeUtf8(localText("playgameerror") + "\n[" + error + "]");
    // Cutting the decoded text counts whole code points, so a long error is never split inside a
    // UTF-8 sequence.
    warn(makeNotice(encodeUtf8(text.substr(0, kMaxCharacters)), [this] {
        if (!isMatch() || !m_game.isMatchDecided()) loadMenu();
    }));
}

}  // namespace orb
