#pragma once

#include <gmock/gmock.h>
#include <functional>
#include <string>
#include <vector>

#include "menu/MenuScene.h"
#include "support/AppTest.h"
#include "support/OnScreen.h"

namespace orb {

/// The real menu on the built assets and 200 stages of its own, worked by taps. The play scene it leads to is an empty
/// one.
class MenuTest : public AppTest {
protected:
    /// 15 June 2027, 12:00; the tests run in UTC.
    static constexpr std::int64_t kNoon = 1'813'060'800;
    static constexpr std::int64_t kHour = 3600;

    MenuTest();
    ~MenuTest() override;

    /// Launches the game, or launches it again, at that time; `prepare` runs before the menu is built.
    void launchMenu(
        const std::function<void()>& prepare = [] {}, std::int64_t now = kNoon);
    /// A further menu of the same launch, as after a play.
    void openMenu();
    static void reachStage(int stage);
    bool playLoads() const;

    /// Taps a picture or a label, and waits for what slides or drops in.
    static void tapOn(std::string_view pictureOrText);
    static void back();

    /// Delivers a reply of the online-play service.
    static void reply(std::string_view command, std::string_view message = {}, std::string_view code = "0");
    /// The names of the online-play commands sent since the last call, without those that only keep the cloud copy.
    std::vector<std::string> takeCommands();
    int countCalls(std::string_view method) const;

    MenuScene* m_menu = nullptr;

private:
    int m_plays = 0;
};

}  // namespace orb
