#include "app/resources/LoadingLayer.h"

#include <optional>

#include "app/AppManager.h"
#include "app/resources/SceneFactories.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/BitmapLabel.h"

namespace orb {
namespace {

constexpr std::uint8_t kVeilOpacity = 196;
constexpr float kPollInterval = 0.1f;
constexpr float kTimeLimit = 60;
constexpr float kFadeTime = 0.5f;
constexpr const char* kReleaseTimer = "release";

/// The sheets that a target's scene can do without. The play scene shows frames of the menu's sheets too (its
/// background, its results, the shop), so only the menu gives any back.
std::optional<SheetGroup> unusedBy(LoadTarget target) {
    if (target == LoadTarget::Menu) return SheetGroup::Play;
    return {};
}

}  // namespace

bool LoadingLayer::init() {
    if (!VtLayer::init()) return false;
    setColor(kBlack);
    setOpacity(kVeilOpacity);
    setScale(1 / app().m_layoutRatioX, 1 / app().m_layoutRatioY);
    return true;
}

/// Not in init(), which runs before the common sheets are loaded.
void LoadingLayer::build() {
    add(BitmapLabel::create("fonts/vtarial.fnt", "Loading..."), {360, 690});
    m_spinner = add(Sprite::createWithSpriteFrameName("common/loading.webp"), {360, 640});
    m_spinner->setOpacity(kVeilOpacity);
}

void LoadingLayer::loadScene(VtLayer* caller, LoadTarget target) {
    if (m_target != LoadTarget::None || target == LoadTarget::None) return;
    if (!m_spinner) build();
    leaveCaller();
    m_spinner->stopAllActions();
    m_spinner->runAction(act::forever(act::rotateBy(1, -360)));
    caller->addLayer(this, true, 0);
    m_target = target;
    startLoadingThread();
}

void LoadingLayer::startLoadingThread() {
    m_elapsed = 0;
    app().loadResource(m_target == LoadTarget::Play ? SheetGroup::Play : SheetGroup::Menu);
    m_poll.schedule(this, &LoadingLayer::readLoadingThread, kPollInterval);
}

void LoadingLayer::readLoadingThread(float dt) {
    if (app().checkLoadResourceEnd()) return loadEnd();
    // A sheet that did not load will not by waiting: the menu goes on without it, a play is refused.
    if (app().checkLoadResourceFailed()) return m_target == LoadTarget::Menu ? loadEnd() : leaveCaller();
    m_elapsed += dt;
    if (m_elapsed > kTimeLimit) leaveCaller();
}

void LoadingLayer::loadEnd() {
    const LoadTarget target = m_target;
    const SceneFactory& factory = target == LoadTarget::Play ? sceneFactories().play : sceneFactories().menu;
    leaveCaller();
    const RefPtr<Scene> scene = factory ? factory() : nullptr;
    if (!scene) return;
    director().replaceScene(scene, kFadeTime);
    if (const auto unused = unusedBy(target)) releaseAfterTheSwitch(scene, *unused);
}

/// Not before the fade is over, since until then the scene that goes is still drawn and still running; and not at all
/// if another scene has come meanwhile.
void LoadingLayer::releaseAfterTheSwitch(RefPtr<Scene> scene, SheetGroup group) {
    m_poll.schedule(kReleaseTimer, kPollInterval, [scene = std::move(scene), group, this](float) {
        if (director().isSwitching()) return;
        // Unscheduling ends this callback's captures.
        const auto unused = director().getRunningScene() == scene ? std::optional(group) : std::nullopt;
        m_poll.unschedule(kReleaseTimer);
        if (unused) app().unLoadResource(*unused);
    });
}

void LoadingLayer::leaveCaller() {
    becomeIdle();
    if (auto* caller = dynamic_cast<VtLayer*>(getParent())) caller->removeLayer(this);
}

void LoadingLayer::becomeIdle() {
    m_poll.unscheduleAll();
    m_target = LoadTarget::None;
}

/// A caller whose scene goes takes its request with it.
void LoadingLayer::onExit() {
    becomeIdle();
    VtLayer::onExit();
}

void loadScene(VtLayer* caller, LoadTarget target) {
    app().m_loadingLayer->loadScene(caller, target);
}

}  // namespace orb
