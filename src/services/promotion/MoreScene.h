#pragma once

#include "kit/layers/VtLayer.h"
#include "services/promotion/MoreManager.h"

namespace orb {

class MenuItem;

/// The more-games screen: twelve promoted apps, and the ways on to the menu. Open it only when
/// MoreManager::isMoreViewOk() says so.
class MoreScene final : public VtLayer {
public:
    static RefPtr<Scene> scene() { return Scene::create(createLayer<MoreScene>()); }
    bool init() override;
    void onEnter() override;
    void onKeyReleased(KeyCode key) override;

private:
    struct Layout;

    void addBackground(const std::string& image);
    void addIcon(const _IconInfo& icon, const _MoreEtcImgInfo& decorations, Vec2 corner);
    void addButtons(const _MoreEtcImgInfo& decorations, const Layout& layout);
    RefPtr<MenuItem> makeItem(const RefPtr<Sprite>& image, std::function<void()> action);
    static void menuItemsCallback(const std::string& package);
    static void menuMoreCallback();
    /// Start, close and the back key.
    void menuStartCallback();

    /// Of everything but the background, which is stretched.
    float m_pictureScale = 1;
};

}  // namespace orb
