/*
 * Makes questions and notices with the same message area, by passing each new box through one
 * layout step. A notice is placed low, while a question takes its place from the caller.
 */
#include "play/panels/Prompts.h"

#include "app/AppManager.h"

namespace orb {
namespace {

RefPtr<GxPopLayer> arranged(RefPtr<GxPopLayer> prompt, PromptPlace place) {
    // Center needs no branch: the panel stays where its creation put it.
    if (place == PromptPlace::Low) prompt->getPanel()->setPosition({360, 320});
    prompt->setMessageDimension({540, 250});
    prompt->setMessagePositionY(0.65f);
    return prompt;
}

}  // namespace

RefPtr<GxPopLayer> makeQuestion(std::string_view textKey, PromptPlace place, PopupButtonHandler yes,
                                PopupButtonHandler no) {
    return arranged(GxPopLayer::createYesNo(localText(textKey), std::move(yes), std::move(no)), place);
}

RefPtr<GxPopLayer> makeNotice(std::string_view text, PopupButtonHandler ok) {
    return arranged(GxPopLayer::createOk(text, std::move(ok)), PromptPlace::Low);
}

}  // namespace orb
