/*
 * Holds the generators and the id maker to exact stored output, so any change in the algorithm or
 * in how the clock seeds it shows up.
 */
#include "kit/util/Random.h"

#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "kit/util/Uuid.h"

namespace orb {
namespace {

using Draws = std::array<std::uint32_t, 4>;

Draws drawFour() {
    return {vtutils::rand(), vtutils::rand(), vtutils::rand(), vtutils::rand()};
}

TEST(Random, GivesTheKnownSequences) {
    RandomGenerator unseeded;
    EXPECT_EQ(unseeded.next(), 1231121991U);
    EXPECT_EQ(unseeded.next(), 3399545143U);
    vtutils::srand(0);
    EXPECT_EQ(drawFour(), (Draws{1231121986, 3399545116, 3129986647, 819382504}));

    // One second on the clock gives the same draws as an unseeded generator, beginning 1231121991,
    // 3399545143.
    fixWallClock(WallTime(std::chrono::seconds(1)));
    vtutils::srand();
    EXPECT_EQ(drawFour(), (Draws{1231121991, 3399545143, 3129986794, 819383309}));
}

TEST(Uuid, IsAVersionOneIdOfTheClock) {
    g_nSeed = 0;
    EXPECT_EQ(_rand(), 38);
    fixWallClock(WallTime(std::chrono::microseconds(1'709'164'800'123'456)));
    // Without the version digit 1, the first three groups hold the time in 100 ns ticks since
    // 1582, low part first: 0x1EED6957B3E9680 is 139284576001234560.
    EXPECT_EQ(M_Create_UUID(), "7B3E9680-D695-11EE-9AEB-EB1AAD78E812");
}

}  // namespace
}  // namespace orb
