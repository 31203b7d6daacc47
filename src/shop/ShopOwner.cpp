/*
 * Opens one kept shop layer over the owner's screen and starts a payment poll whose ticks update
 * both the screen's gold and the shop's.
 */
#include "shop/ShopOwner.h"

#include "kit/layers/NodeTree.h"
#include "shop/ShopScene.h"

namespace orb {

ShopOwner::ShopOwner(VtLayer& screen, std::string_view category)
    : m_screen(screen), m_poll(category, [this] {
          refreshGold();
          // The poll is only started once openShop has made the shop, so m_shop is set here.
          m_shop->onChangeData();
      }) {}

ShopOwner::~ShopOwner() = default;

bool ShopOwner::isShopShown() const {
    return m_shop && m_shop->m_entered;
}

void ShopOwner::openShop() {
    if (isShopShown()) return;
    if (!m_shop) m_shop = createLayer<ShopScene>(*this);
    childAllPauseActionScheduler(&m_screen);
    m_screen.addLayer(m_shop);
    m_screen.m_keyInput = true;
    m_poll.start();
}

bool ShopOwner::passBackKeyToShop() {
    if (!isShopShown()) return false;
    m_shop->onKeyReleased(KeyCode::Back);
    return true;
}

}  // namespace orb
