/*
 * Shows the result of a stage, won or lost, on one panel. showClear and showFail both go through
 * show, which fills in the numbers and switches the parts that differ; showClear then sends each
 * earned star on its flight. A star that lands plays its sound and calls showStarAni for the shine
 * and burst. build has to run before the rest.
 */
#include "play/results/StageResultPanel.h"

#include "app/AppManager.h"
#include "kit/effects/Motions.h"

namespace orb {
namespace {

// One star's flight: the wait before it starts, where it starts and where it lands. The empty star
// behind it also stands at the landing point.
struct StarPath {
    float delay;
    Vec2 from;
    Vec2 to;
};

constexpr std::array<StarPath, 3> kStarPaths{{
    {0.05f, {12, 485}, {162, 565}},
    {0.28f, {320, 485}, {320, 565}},
    {0.56f, {628, 485}, {478, 565}},
}};

/// Centres a word and the left-anchored number after it on the panel. The word's width differs by language, and its
/// picture has transparent margins.
void centerPair(Sprite& word, Node& number) {
    constexpr float kGap = 12;
    const SpriteFrame* frame = word.getSpriteFrame();
    if (!frame) return;
    // With a visible word 100 wide and a number 48 wide, the pair takes 160 and starts at 325 - 80
    // = 245.
    const float left = kResultTitlePosition.x - (frame->rect.width + kGap + number.getBoundingBox().width) / 2;
    // Moves from the visible left edge to the picture's centre. With a margin of 10 and a full
    // width of 120, the word goes to 245 - 10 + 60 = 295, and the number to 357.
    word.setPositionX(left - frame->offset.x + frame->size.width / 2);
    number.setPositionX(left + frame->rect.width + kGap);
}

}  // namespace

void StageResultPanel::build(VtLayer& screen, Node& parent, const Handlers& on) {
    layer = parent.add(Layer::create());
    Sprite* panel = addResultFrame(*layer);
    // The empty stars hang on the panel itself, so they stay visible when clearSection is hidden
    // after a loss.
    for (const StarPath& path : kStarPaths) panel->add(makeSprite("menu/star0.webp"), path.to);
    clearSection = panel->add(Layer::create());
    reward.build(*clearSection, 250, 0.521739f);
    // Created without a position; stampStar sets it at the start of each flight.
    for (Sprite*& star : stars) star = clearSection->add(makeSprite("menu/star1.webp"));

    stageCaption = panel->add(makeSprite("common/result_txt_stage.webp"), {270, 688});
    stageNumber = panel->add(anchored(makeNumber(kPlainDigits, 0.666667f), kAnchorLeft), {360, 688});
    score = panel->add(makeNumber(kScoreDigits, 1), {325, 398});
    bestCaption = panel->add(makeSprite("common/result_txt_bestscore.webp"), {242, 314});
    best = panel->add(anchored(makeNumber(kPlainDigits, 0.434783f), kAnchorLeft), {340, 313});

    menuButton = panel->add(screen.makeButton("common/btn_close.webp", on.menu), kResultClosePosition);
    nextButton = panel->add(screen.makeButton("gameui/result_btn_next.webp", on.next), kResultActionPosition);
    shareButton = panel->add(screen.makeButton("gameui/result_share.webp", on.share), kResultSharePosition);
    retryButton = panel->add(screen.makeButton("gameui/result_btn_retry.webp", on.retry), kResultActionPosition);
    nextButton->runAction(act::pulse());
    retryButton->runAction(act::pulse());
}

void StageResultPanel::show(const Scores& scores, bool cleared) {
    layer->setVisible(true);
    setNumber(stageNumber, scores.stageNumber);
    setScore(score, scores.score);
    setScore(best, scores.best);
    // Centring needs the final width of the number, so the numbers are set first.
    centerPair(*stageCaption, *stageNumber);
    centerPair(*bestCaption, *best);
    clearSection->setVisible(cleared);
    shareButton->setVisible(cleared);
    nextButton->setVisible(cleared);
    // Next and retry share one position, so exactly one of them may be visible.
    retryButton->setVisible(!cleared);
    // Undoes disableButtons, which a tap on the previous result has called.
    for (GxTouchSprite* button : {menuButton, nextButton, retryButton}) button->setEnabled(true);
}

void StageResultPanel::showFail(const Scores& scores) {
    show(scores, false);
}

void StageResultPanel::showClear(const Scores& scores, int starCount, int goldReward, float speed) {
    show(scores, true);
    reward.show(goldReward);
    for (int i = 0; i < std::ssize(stars); ++i) {
        // Ends a flight left over from an earlier result, which would otherwise still move the
        // star and play its sound.
        stars[i]->stopAllActions();
        stars[i]->setVisible(i < starCount);
        // The last earned star has its own sound: with two stars, index 0 gets the plain one and
        // index 1 the ending one.
        if (i < starCount)
            stampStar(i, i + 1 == starCount ? "SND_GAME_RESULT_STAR_END" : "SND_GAME_RESULT_STAR", speed);
    }
}

void StageResultPanel::stampStar(std::size_t index, std::string_view sound, float speed) {
    const StarPath& path = kStarPaths[index];
    // Durations here are divided by speed, which must be above 0. At speed 2 the flight takes
    // 0.055 seconds.
    const float flight = 0.11f / speed;
    // Runs after this method has returned, so it captures copies. The sound is only a view, which
    // stays valid because showClear passes string literals.
    const auto land = [this, sound, speed, at = path.to] {
        app().playSoundEffect(sound);
        showStarAni(at, speed);
    };
    Sprite* star = stars[index];
    star->setOpacity(0);
    star->setPosition(path.from);
    star->setScale(2.5f);
    // The star starts large and unseen, then shrinks into its place. At speed 1 the third star
    // waits 0.56 seconds, fades in for 0.01, flies for 0.11 and lands at 0.68.
    star->runAction(act::sequence(act::delay(path.delay / speed), act::fadeIn(0.01f / speed),
                                  act::together(act::scaleTo(flight, 1.0f), act::moveTo(flight, path.to)),
                                  act::call(land)));
}

// The shine removes itself after its fade. Both effects belong to clearSection, so they disappear
// with it when a loss is shown.
void StageResultPanel::showStarAni(Vec2 position, float speed) {
    Sprite* shine = clearSection->add(makeSprite("gameui/star_shine.webp"), position);
    shine->runAction(act::sequence(act::fadeOut(0.35f), act::removeSelf()));
    clearSection->add(makeCelebration(0.05f / speed), position);
}

void StageResultPanel::disableButtons() {
    for (GxTouchSprite* button : {menuButton, nextButton, retryButton}) button->setEnabled(false);
}

}  // namespace orb
