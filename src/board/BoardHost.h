#pragma once

#include <string_view>

#include "board/Kinds.h"

namespace orb {

class Node;

enum class EffectLayerKind {
    EFFECT_START,
    EFFECT_MISSION,
    /// With the stage's number.
    EFFECT_TUTORIAL,
    /// With a StageEndReason; StageEndReason::None stands for a cleared stage.
    EFFECT_ENDINFO,
    EFFECT_RESULT,
    EFFECT_TREASURE,
    EFFECT_FAILRESULT,
    /// With a level from 0 to 3.
    EFFECT_COMBO,
    EFFECT_MULTIRESULT,
};
using enum EffectLayerKind;

/// What the board needs of the screen it is played on. The calls come from within the board's own steps, so none of
/// them may restart or destroy the play before it returns; ending, pausing or stopping it is fine.
class BoardHost {
public:
    virtual ~BoardHost() = default;

    /// The clipping node at kBoardOrigin that holds the maps.
    virtual Node* getBoardContainer() = 0;
    /// A plain layer at the scene's origin, above the container: flow arrows and sprites in flight.
    virtual Node* getOverlayLayer() = 0;
    /// Whether the screen's own input is on.
    virtual bool acceptsBoardTouch() const = 0;

    virtual void showEffectLayer(EffectLayerKind kind, int value) = 0;
    virtual void hideEffectLayer() = 0;
    /// The goal panel follows after `delay` seconds of board time, if at all.
    virtual void refresh_game_info(bool withMissions, float delay) = 0;
    virtual void sendSingleAchievement() = 0;

    /// The play has ended.
    virtual void checkStageEvent() = 0;
    /// A turn of a stage has ended.
    virtual void checkStageMoveCnt() = 0;
    /// A turn of a match has ended.
    virtual void checkMultiEvent(bool finished, int score, std::string_view text) = 0;
    /// A match has no move left: the board runs the player's clock out, then calls setTimeOver.
    virtual void expirePlayClock() = 0;
    virtual void setTimeOver() = 0;

    virtual void setAiOff() = 0;
    /// On: the two auto-play toggles show and the item button hides. Off: the other way round.
    virtual void showAutoToggles(bool on) = 0;
    /// The button that covers the next colours.
    virtual void showNextViewButton(bool visible) = 0;
    /// The bar with the item's icon, description and cancel button; ItemState::None hides it.
    virtual void showItemBar(ItemState item) = 0;

    /// The play to come or under way, set by the menu.
    static inline GameMode m_gamemode = GAMEMODE_STAGE;
    /// From 0; in arcade mode, the slot.
    static inline int m_stageIdx = 0;
    static inline int m_levelIdx = 0;
};

}  // namespace orb
