#pragma once

#include <string>
#include <string_view>

#include "app/host/RewardListener.h"
#include "app/online/VtPlayGameListener.h"
#include "kit/layers/VtLayer.h"
#include "shop/ShopOwner.h"

namespace orb {

class BitmapLabel;
class DayGiftPopup;
class GxPopLayer;
class JsonView;
class OptionPanel;
class SidePanel;
class StageMap;
class StartPopup;
class TreasurePopup;
enum class GameMode;

/// What runs once the sign-in that a button started has succeeded.
enum class PendingGoogleAction { None = -1, StartMatch, ShowAchievements, ShowLeaderboards };

/// The hub of the game: the stage map with its bars, panels and popups, and the lobby of the online match.
class MenuScene final : public VtLayer, public ShopOwner, public VtPlayGameListener, public RewardListener {
public:
    /// The two popups that share the popup layer.
    enum class Popup { Treasure, DayGift };

    // scene/Lifecycle.cpp
    static RefPtr<Scene> scene();
    MenuScene();
    ~MenuScene() override;
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onPause() override;
    void onResume() override;

    // scene/Counters.cpp
    void refresh_ui();
    void closeShop() override { refresh_ui(); }
    void refreshGold() override { refresh_ui(); }
    void onChangeState(bool available) override;
    void onReward(int amount) override;

    // scene/Navigation.cpp
    void onKeyReleased(KeyCode key) override;
    void showStartPop(int stage);
    /// For the player's current stage.
    void OnClick_stageCursor();
    void hideStartPop();
    void showPop(Popup kind);
    /// Loads the play scene with a stage, or an arcade slot, counted from 0.
    void startPlay(GameMode mode, int stage);

    // popups/Dialogs.cpp and popups/Rewards.cpp. No button leads to these two.
    void showRewardPop();
    void onClick_Coupon();

    // lobby/SignIn.cpp
    void onLoginSuccess() override;
    void onLoginFail() override;
    void onLogoutSuccess() override { checkGoogleLogin(); }
    void onLogoutFail() override { checkGoogleLogin(); }
    void onLoginInvited() override { checkGoogleInvite(); }
    void onInvited() override { checkGoogleInvite(); }

    // lobby/Lobby.cpp
    void onError(const std::string& error) override;
    void onMessage(const std::string& message) override;
    void onSetData(const std::string& event) override;

private:
    friend class OptionPanel;
    friend class SidePanel;

    // scene/Lifecycle.cpp
    void countLoginDay();
    void takePendingReward();
    void stopListening();

    // scene/Layout.cpp
    void buildMap();
    void buildTopBar();
    void buildModePanel();
    void buildCounters();
    void buildDayGiftButton();
    void buildPopups();
    void buildPanels();

    // scene/Counters.cpp
    void refresh_timeui();
    void refreshDayGift();

    // scene/Navigation.cpp
    /// Nothing keeps the main screen's buttons from acting, touch input aside.
    bool isMainScreenFree() const;
    /// The same for the buttons that the main screen and the side panel have in common.
    bool isSharedButtonFree() const;
    bool isMapFree() const;
    ClickOptions mainButton(std::string_view sound = kClickSound) const;
    ClickOptions sharedButton(std::string_view sound = kClickSound) const;
    void OnClick_dayGift();
    void closeDaygiftPop();
    void OnClick_daygift_get_fullad_timer();
    void onClick_PopClose();
    void hidePop();
    void onClick_rubyback() { openShop(); }
    void onClick_More();
    void onClick_RewardPop();
    void onClick_Gplus();
    void onClick_Option();
    void onClick_GplusBlackBack();

    // popups/Dialogs.cpp
    /// Pushes a popup with the warning sound.
    void showWarning(const RefPtr<GxPopLayer>& popup);
    /// The same, with its message raised.
    void showDialog(const RefPtr<GxPopLayer>& popup);
    void onClick_Arcade();
    void OnClick_Arcade_Continue();
    void OnClick_Arcade_new();
    void onClick_Back();
    void OnClick_Quit_End();
    void onClick_MoreQuit();

    // popups/EntryPopups.cpp
    /// Shows the first of the entry popups that is due; false if there is none. Closing one runs this again.
    bool checkPopUpProcess();
    bool showCrossPromotion();
    void cross_ok(const std::string& package);
    void receivedNotiGift();
    void askAboutSavedGame();
    void popClose();
    void popCloseAndGoSignIn();
    /// Pushes a popup that has only an ok button and lets the entry popups go on afterwards.
    GxPopLayer* showNotice(std::string_view message, float messageHeight);

    // popups/Rewards.cpp
    void onClick_uuid();
    void receivedGift();
    void showCouponInput();
    void couponSend();
    void receivedCoupon();

    // popups/Consent.cpp
    void onClick_Gdpr();
    void onClick_DisAgree();
    void onClick_Gdpr_Notice_Yes();
    void onDisAgreeStart();

    // lobby/SignIn.cpp
    void checkGoogleLogin();
    bool checkGoogleInvite();
    void OnClick_GooLogin_End();
    void onClick_GooLogout() { openServiceScreen("googlelogout"); }
    void onClick_MultiPlayer() { runSignedIn(PendingGoogleAction::StartMatch); }
    void onClick_GameAchiv() { runSignedIn(PendingGoogleAction::ShowAchievements); }
    void onClick_GameLeader() { runSignedIn(PendingGoogleAction::ShowLeaderboards); }
    void onClick_Invite() { sendSignedIn("googleinvite"); }
    void onClick_InviteView() { sendSignedIn("googleinviteview"); }
    void runSignedIn(PendingGoogleAction action);
    void sendSignedIn(std::string_view command);
    void showGoogleLoginPopup(PendingGoogleAction then);
    /// Sends a command after which the service takes a moment to cover the screen; taps are refused meanwhile.
    void openServiceScreen(std::string_view command);
    void changeTouchEnable();

    // lobby/Lobby.cpp
    void startMatch(JsonView opponent);
    void refuseMatch(std::string_view reasonKey);
    void showRoomNotice(std::string_view message);

    StageMap* m_mapView = nullptr;
    Node* m_uiLayer = nullptr;
    GxTouchSprite* m_rewardButton = nullptr;
    BitmapLabel* m_coinLabel = nullptr;
    BitmapLabel* m_starLabel = nullptr;
    Node* m_dayGiftFree = nullptr;
    BitmapLabel* m_dayGiftTime = nullptr;

    Node* m_popupLayer = nullptr;
    /// These two are built when they are first shown.
    TreasurePopup* m_treasureLayer = nullptr;
    DayGiftPopup* m_dayGiftLayer = nullptr;
    StartPopup* m_startPopup = nullptr;

    SidePanel* m_sidePanel = nullptr;
    OptionPanel* m_optionPanel = nullptr;

    PendingGoogleAction m_pendingAction = PendingGoogleAction::None;
    bool m_popupOpen = false;
    bool m_treasurePopDue = false;
};

}  // namespace orb
