#pragma once

#include <string_view>

#include "engine/base/Ref.h"
#include "shop/PaymentPoll.h"

namespace orb {

class ShopScene;
class VtLayer;

/// A base of the screens that open the gold shop over themselves. It keeps the shop between openings, and a payment
/// poll that goes on after the shop has closed.
class ShopOwner {
public:
    /// The shop has left the screen, and the owner's descendants run again.
    virtual void closeShop() = 0;
    /// Shows the current gold; called after every tick of the owner's poll.
    virtual void refreshGold() = 0;

    bool isShopShown() const;

protected:
    /// `screen` is the owner itself; `category` names it in analytics.
    ShopOwner(VtLayer& screen, std::string_view category);
    ~ShopOwner();

    /// Pauses the owner's descendants, pushes the shop as a modal layer and starts the poll. The owner keeps its key
    /// input, and hands the back key on with passBackKeyToShop.
    void openShop();
    /// False if the shop is not shown.
    bool passBackKeyToShop();

private:
    friend class ShopScene;

    VtLayer& m_screen;
    RefPtr<ShopScene> m_shop;
    PaymentPoll m_poll;
};

}  // namespace orb
