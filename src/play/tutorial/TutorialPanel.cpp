/*
 * Shows the tutorial text and loops a demo inside a masked window. The nodes are built once; after
 * that, choosing a stage clears the window, binds the effects to that stage and starts a run. A
 * run places the pieces, gives each its script as a sequence of actions, and leaves it to the
 * cover to fade in and start the next run. The effects object has to exist before any script is
 * turned into actions, since those keep a pointer to it.
 */
#include "play/tutorial/TutorialPanel.h"

#include "app/AppManager.h"
#include "board/view/JewelSprites.h"
#include "engine/nodes/ClippingNode.h"
#include "kit/effects/Motions.h"
#include "play/items/ItemButtons.h"
#include "play/tutorial/TutorialDemo.h"

namespace orb {
namespace {

/// A jewel is tagged with its cell, and a prop with its cell plus this.
constexpr int kPropTag = 1000;
constexpr float kCoverFade = 0.55f;

// Turns a step into an action through std::visit, so a new kind of step does not compile until it
// has an overload here.
struct ActionOfStep {
    // The waits in the demo table are timed against this half second; change them together.
    ActionPtr operator()(DemoStep::Move move) const { return act::moveBy(0.5f, move.offset); }
    ActionPtr operator()(DemoStep::Wait wait) const { return act::delay(wait.seconds); }
    ActionPtr operator()(DemoStep::Vanish) const { return act::fadeOut(0.05f); }
    ActionPtr operator()(DemoStep::Drop) const { return act::removeSelf(); }
    ActionPtr operator()(DemoStep::Effect effect) const {
        // Copies the pointer rather than capturing `this`, because the visitor is a temporary that
        // is gone when the action runs.
        return act::call([effects = effects, effect](Node* sprite) { (effects->*effect)(sprite); });
    }

    DemoEffects* effects;
};

}  // namespace

void TutorialPanel::build(VtLayer& screen, const ClickHandler& onStart) {
    layer = addOverlay(screen);
    Sprite* panel = layer->add(makeSprite("gameui/tutorial0.webp"), {360, 524});
    const Vec2 center = panel->getContentSize().center();

    ClippingNode* window = panel->add(ClippingNode::create(makeSprite("gameui/tutorial_mask.webp")));
    window->getStencil()->setPosition(center);
    window->setAlphaThreshold(0.5f);
    // Neither the window nor this holder is given a position, so that cellCenter can count in the
    // panel's space.
    demoHolder = window->add(Node::create());
    // Added after the holder and inside the same clip, so it darkens the demo but not the panel
    // around it.
    demoCover = window->add(makeBackdrop(0));

    panel->add(makeSprite("gameui/tutorial1.webp"), center);
    description = panel->add(Label::create("", 26, {420, 200}), {314, 350});
    panel->add(screen.makeButton("common/btn_start.webp", onStart), {center.x, 102})->runAction(act::pulse());
    itemHolder = panel->add(Node::create());
}

void TutorialPanel::makeTutorialContents(int stageNumber, const StageHeader& stage) {
    const TutorialDemo* demo = TutorialDemo::forStage(stageNumber);
    initTutorialStage();
    // Comes after the clearing, so the old sprites are removed before the effects their scripts
    // point to are replaced.
    m_effects.emplace(*demoHolder, stage);
    description->setString(demo ? app().getstringDataStr(demo->textKey) : "");
    if (demo) play(*demo);
}

void TutorialPanel::initTutorialStage() {
    demoHolder->removeAllChildren();
    itemHolder->removeAllChildren();
    // A pending run would otherwise call play again after the window was emptied.
    demoCover->stopAllActions();
    demoCover->setOpacity(0);
}

void TutorialPanel::play(const TutorialDemo& demo) {
    initTutorialStage();
    // Props go in before the jewels, so that they lie beneath them.
    for (const DemoProp& prop : demo.props) {
        for (const int cell : prop.script.cells) {
            Sprite* sprite = addPiece(prop.frame, cell, kPropTag + cell);
            sprite->setVisible(!prop.hidden);
            runScript(*sprite, prop.script);
        }
    }
    for (int cell = 0; cell < std::ssize(demo.grid); ++cell) {
        if (demo.grid[cell] != TutorialDemo::kEmpty) addPiece(g_jewelSpriteNames[demo.grid[cell]], cell, cell);
    }
    for (const DemoScript& script : demo.scripts) {
        for (const int cell : script.cells) {
            // A script may name a cell without a jewel; the lookup then gives null and the cell is
            // skipped.
            if (Node* jewel = demoHolder->getChildByTag(cell)) runScript(*jewel, script);
        }
    }
    if (!demo.itemIcon.empty()) {
        itemHolder->add(makeSprite("gameui/item_btn.webp"), {313, 938})
            ->add(makeSprite(demo.itemIcon), kItemIconPosition);
    }
    // The demo is captured by reference, which holds because forStage hands out entries of a
    // static table. A delay of 1.86 s makes a run of 2.41 s.
    demoCover->runAction(
        act::sequence(act::delay(demo.coverDelay), act::fadeIn(kCoverFade), act::call([this, &demo] { play(demo); })));
}

Sprite* TutorialPanel::addPiece(std::string_view frame, int cell, int tag) {
    Sprite* piece = demoHolder->add(makeSprite(frame), TutorialDemo::cellCenter(cell));
    piece->setTag(tag);
    // The effects tell special jewels apart by this name.
    piece->setName(frame);
    return piece;
}

void TutorialPanel::runScript(Node& sprite, const DemoScript& script) {
    ActionList actions;
    for (const DemoStep& step : script.steps) actions.push_back(std::visit(ActionOfStep{&*m_effects}, step.what));
    sprite.runAction(act::sequence(std::move(actions)));
}

}  // namespace orb
