/*
 * Checks the pixel collision helper with two triangles whose boxes can overlap while their filled
 * halves stay apart. The tests move, turn or scale the sprites, ask the helper, and read frames
 * back to see what was drawn or left unchanged.
 */
#include "services/collision/PixelCollision.h"

#include "engine/render/TextureCache.h"
#include "kit/effects/SpriteEffects.h"
#include "support/EngineTest.h"

namespace orb {
namespace {

/// Two blue right triangles of 40 x 40, their right angle at the bottom left.
class Collision : public EngineTest {
protected:
    Collision() {
        needGl();
        Image triangle = solidImage(40, 40, {0, 0, 255, 255});
        // Row 0 is the top. Row r keeps pixels 0 to r and clears the 39 - r to their right, four
        // bytes each; row 39 stays full.
        for (int row = 0; row < 39; ++row) std::fill_n(triangle.at(row + 1, row), 4 * (39 - row), 0);
        textures().add("triangle", std::move(triangle));
        m_root = show(Node::create());
        m_a = m_root->add(Sprite::create("triangle"), {100, 100});
        m_b = m_root->add(Sprite::create("triangle"));
    }
    ~Collision() override { PixelCollision::destroyInstance(); }

    static PixelCollision& helper() { return *PixelCollision::getInstance(); }

    Node* m_root = nullptr;
    Sprite* m_a = nullptr;
    Sprite* m_b = nullptr;
};

TEST_F(Collision, BoxesMayMeetWherePixelsDoNot) {
    struct Case {
        Vec2 offset;
        float rotation;
        bool boxes;
        bool pixels;
    };
    // The first triangle fills x + y up to 200. Moved by 25, the second has its corner at (105,
    // 105), a sum of 210, so no pixels meet. Turned by 180 degrees, it fills sums from 206 when
    // moved by 3, and from 194 when moved by -3. Boxes that just touch, at 40, count as meeting.
    for (const auto& [offset, rotation, boxes, pixels] : {Case{{10, 10}, 0, true, true},
                                                          {{25, 25}, 0, true, false},
                                                          {{3, 3}, 180, true, false},
                                                          {{-3, -3}, 180, true, true},
                                                          {{40, 0}, 0, true, false},
                                                          {{50, 0}, 0, false, false}}) {
        m_b->setPosition(m_a->getPosition() + offset);
        m_b->setRotation(rotation);
        EXPECT_EQ(helper().collidesWithSprite(*m_a, *m_b, false), boxes) << offset;
        EXPECT_EQ(helper().collidesWithSprite(*m_a, *m_b), pixels) << offset;
    }
}

TEST_F(Collision, FollowsTheParentIgnoresChildrenAndLeavesTheLookAlone) {
    m_root->setPosition({200, 300});
    m_root->setScale(2);
    m_b->setPosition({125, 125});
    // The child covers about 105 to 125 on both axes, where it would meet the second sprite and
    // the point (110, 110) if it counted.
    Sprite* child = m_a->add(Sprite::create(), {35, 35});
    child->setTextureRect({0, 0, 20, 20});
    vtutils::graySprite(m_a);
    const Bytes before = capture().pixels;

    EXPECT_FALSE(helper().collidesWithSprite(*m_a, *m_b));
    EXPECT_TRUE(helper().collidesWithPoint(*m_a, {90, 90}));
    EXPECT_FALSE(helper().collidesWithPoint(*m_a, {110, 110}));
    EXPECT_TRUE(capture().pixels == before);
}

TEST_F(Collision, MarksTheOverlappingPixels) {
    // The overlap is x and y from 90 with a sum up to 200: (105, 91) lies inside, (91, 115) beyond
    // the slope.
    m_b->setPosition({110, 110});
    const RefPtr<Sprite> far = Sprite::create("triangle");
    const RefPtr<DrawNode> marks = DrawNode::create();
    EXPECT_FALSE(helper().collidesWithSpriteDraw({m_a, far}, *marks));
    EXPECT_TRUE(helper().collidesWithSpriteDraw({m_a, far, m_b}, *marks));

    show(marks);
    const Image frame = capture();
    for (const auto& [place, marked] :
         {std::pair{Vec2(90, 90), true}, {{105, 91}, true}, {{89, 90}, false}, {{91, 115}, false}}) {
        EXPECT_EQ(pixelAt(frame, place).b != 0, marked) << place;
    }
}

}  // namespace
}  // namespace orb
