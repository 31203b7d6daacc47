#pragma once

#include <array>

#include "app/config/GoldPacks.h"
#include "kit/layers/VtLayer.h"
#include "shop/PaymentPoll.h"

namespace orb {

class BitmapLabel;
class Label;
class ShopOwner;

/// The gold shop: a modal layer that its owner pushes over itself, any number of times.
class ShopScene final : public VtLayer {
public:
    explicit ShopScene(ShopOwner& owner);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onKeyReleased(KeyCode key) override;

    /// Shows the current gold.
    void onChangeData();
    void refreshItemPrice();

private:
    void addShopLayer(Node& board);
    void onClick_buy(int pack);
    void onClick_Menu();
    void onKeyBackTimer();

    ShopOwner& m_owner;
    PaymentPoll m_poll;
    BitmapLabel* m_goldLabel = nullptr;
    std::array<Label*, kGoldPacks.size()> m_priceLabels{};
};

}  // namespace orb
