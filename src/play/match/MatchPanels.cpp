/*
 * Builds the players' cards, the match's top bar and the introduction with its countdown. Both
 * kinds of card come from makeCard, which differs only in the layout it is given. Names and
 * countries may come from the other player's game, so their length and form are limited before
 * use. The hud keeps pointers to the numbers that others update during play.
 */
#include "play/match/MatchPanels.h"

#include <algorithm>

#include "app/AppManager.h"
#include "kit/util/Text.h"

namespace orb {
namespace {

struct CardLayout {
    std::string_view frame;
    Vec2 flag;
    Vec2 name;
    float nameWidth;
};

// The frame, the flag's place, the name's place and its width; the name stands above the flag on
// one card and below it on the other.
constexpr CardLayout kScoreCard{"gameui/multi_score_panel.webp", {95, 71}, {95, 124}, 166};
constexpr CardLayout kIntroCard{"gameui/multi_panel.webp", {112, 121}, {112, 45}, 176};

// The code becomes part of a file name, so only lower-case letters pass: "kr" does, while a digit,
// dot or slash fails.
bool isCountryCode(std::string_view code) {
    constexpr std::size_t kMaxLength = 31;
    return code.size() <= kMaxLength && std::ranges::all_of(code, [](char c) { return c >= 'a' && c <= 'z'; });
}

RefPtr<Sprite> makeCard(const CardLayout& layout, std::string_view name, std::string_view country) {
    // Far more than fits; it only spares the layout of a name that a peer has made enormous.
    constexpr std::size_t kMaxNameBytes = 256;
    RefPtr<Sprite> card = makeSprite(layout.frame);
    card->add(makeFlag(country), layout.flag);
    Label* label = card->add(Label::create("", 20, {layout.nameWidth, 0}), layout.name);
    label->setSingleLine(true);
    label->setString(name.substr(0, kMaxNameBytes));
    return card;
}

}  // namespace

RefPtr<Sprite> makeFlag(std::string_view country) {
    // Lower case comes first, so "KR" is accepted as "kr".
    const std::string code = vtutils::xstrlor(country);
    const RefPtr<Sprite> flag = isCountryCode(code) ? Sprite::tryCreate("country/" + code + ".webp") : nullptr;
    // A code that is malformed or has no picture gets the neutral flag, so callers receive a flag
    // either way.
    return scaled(flag ? flag : Sprite::create("country/none.webp"), 0.9f);
}

void MatchHud::build(Node& topBar, const PlayerDataInfo& me, const PlayerDataInfo& opponent) {
    // Returns the score number inside the card, as only that changes later; the card itself stays
    // in the top bar.
    const auto addScoreCard = [&topBar](std::string_view name, std::string_view country, float x) {
        Sprite* card = topBar.add(makeCard(kScoreCard, name, country), {x, 93});
        return card->add(makeNumber(kScoreDigits, 0.4f), {95, 24});
    };
    topBar.add(makeSprite("gameui/multi_vs.webp"), {354, 136});
    timeLeft = topBar.add(makeNumber(kScoreDigits, 0.898551f), {354, 66});
    myScore = addScoreCard(localText("playerme"), me.m_country, 148);
    opponentScore = addScoreCard(opponent.m_name, opponent.m_country, 560);
    // All five pictures belong to one sprite, so a new tile index is enough to show another ping
    // level.
    ping = topBar.add(
        GxTiledSprite::createWithSpriteFrameName(
            {"gameui/ping0.webp", "gameui/ping1.webp", "gameui/ping2.webp", "gameui/ping3.webp", "gameui/ping4.webp"}),
        {354, 210});
}

void MatchIntro::build(VtLayer& screen, const PlayerDataInfo& me, const PlayerDataInfo& opponent) {
    layer = addOverlay(screen);
    Sprite* panel = layer->add(makeSprite("common/treasurebox_panel.webp"), {360, 606});
    panel->add(makeText("multi_start_info", {562, 130}), {326, 466});
    // The start sign and the countdown share one place, and showCountdown makes just one of them
    // visible.
    start = panel->add(makeSprite("gameui/multi_text_start.webp"), {326, 99});
    countdown = panel->add(makeNumber(kPlainDigits, 1), {326, 99});
    panel->add(makeCard(kIntroCard, localText("playerme"), me.m_country), {174, 282});
    panel->add(makeCard(kIntroCard, opponent.m_name, opponent.m_country), {482, 282});
    panel->add(makeSprite("gameui/multi_vs.webp"), {326, 280});
}

void MatchIntro::showCountdown(float secondsShown) {
    constexpr int kCountFrom = 3;
    // The cast drops fractions: 0.5 seconds gives 3, 1.2 gives 2, 2.9 gives 1, and at 3 the start
    // sign takes over.
    const int count = kCountFrom - static_cast<int>(secondsShown);
    // Later calls make the count negative, so the hidden number is held at 0.
    setNumber(countdown, std::max(count, 0));
    countdown->setVisible(count > 0);
    start->setVisible(count <= 0);
}

}  // namespace orb
