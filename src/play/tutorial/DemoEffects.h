#pragma once

#include <string_view>

#include "engine/nodes/Sprite.h"

namespace orb {

struct StageHeader;

/// What the board would show, imitated in the demo window. Each effect is given the sprite whose script calls it, and
/// adds sprites of its own to the holder.
class DemoEffects {
public:
    /// The stage decides whether a collected box or key flies to the goals.
    DemoEffects(Node& holder, const StageHeader& stage) : m_holder(holder), m_stage(stage) {}

    /// A special jewel, known by the sprite's name, goes without a burst.
    void addRemoveBlockAni(Node* sprite);
    void addRemoveTotemAni(Node* sprite);
    void addRemoveWoodAni(Node* sprite);
    void addRemoveSwampAni(Node* sprite);
    void addRemoveIceAni(Node* sprite) { addRemoveCrystalAni(sprite); }
    void addRemoveCrystalAni(Node* sprite);

    void addStripeBlockAni(Node* sprite);
    void addBombBlockAni(Node* sprite);
    void addCopyBlockAni(Node* sprite);
    void addAddGrassAni(Node* sprite);

    void addRemoveMiniAni(Node* sprite);
    void addRemoveMirrorAni(Node* sprite);

    void addHammerAni(Node* sprite);
    void addDynamiteAni(Node* sprite);
    void addColorItemAni(Node* sprite);
    void addSpecialBlockSwap(Node* sprite);

private:
    struct LineBlast;

    void burst(Vec2 at, std::string_view pattern, int frames, float frameTime, float delay = 0);
    void growIn(Vec2 at, std::string_view frame, float delay);
    void collect(Node& sprite, std::string_view frame, bool isGoal);
    void blastLine(const LineBlast& line);
    void swell(Vec2 at, std::string_view frame, float delay);
    void spark(Vec2 at);
    void beam(Vec2 from, Vec2 to);

    Node& m_holder;
    const StageHeader& m_stage;
};

}  // namespace orb
