#pragma once

#include "kit/layers/GxPopLayer.h"

// The message boxes of the play screen, ready to be pushed.
namespace orb {

enum class PromptPlace {
    Center,
    /// Leaves the middle of the screen to an advertisement.
    Low,
};

RefPtr<GxPopLayer> makeQuestion(std::string_view textKey, PromptPlace place, PopupButtonHandler yes,
                                PopupButtonHandler no = nullptr);
RefPtr<GxPopLayer> makeNotice(std::string_view text, PopupButtonHandler ok);

}  // namespace orb
