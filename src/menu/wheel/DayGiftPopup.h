#pragma once

#include <functional>

#include "kit/layers/VtLayer.h"
#include "menu/wheel/Wheel.h"

namespace orb {

class BitmapLabel;
class GxTiledSprite;

/// The daily gift wheel. Stop uses up the day's gift; Get pays it.
class DayGiftPopup final : public Node {
public:
    /// Its buttons obey `screen`. `onDone` follows the close button and Get.
    DayGiftPopup(VtLayer& screen, std::function<void()> onDone);

    void dayGiftStartSpin();
    /// False from Stop until Get.
    bool canClose() const { return m_giftCloseButton->isEnabled(); }

private:
    void dayGiftRunSpin(float dt);
    void dayGiftStopSpin();
    void dayGiftShowItem();
    void dayGiftShowItem_item();
    void dayGiftShowItem_cnt();
    void dayGiftShowItem_end();
    void dayGiftGetItem();

    std::function<void()> m_onDone;
    Wheel m_motion;
    float m_spinSoundTimer = 0;

    GxTouchSprite* m_giftCloseButton = nullptr;
    Node* m_wheel = nullptr;
    Node* m_needle = nullptr;
    GxTouchSprite* m_stopButton = nullptr;
    GxTouchSprite* m_getButton = nullptr;
    GxTiledSprite* m_prizeImage = nullptr;
    Node* m_prizeTimes = nullptr;
    BitmapLabel* m_prizeCount = nullptr;
};

}  // namespace orb
