/*
 * Checks the built-in values, the empty answers for an index past a table, and the clean-up of
 * texts that are set.
 */
#include <gtest/gtest.h>

#include "app/config/VarList.h"

namespace orb {
namespace {

struct VarListTest : testing::Test {
    // The list is shared, so values set by one test must not reach the next.
    ~VarListTest() override { VarList::purgeSharedVarLIst(); }
};

TEST_F(VarListTest, BuiltInValuesWithDefaultsForTheDeviceFactsAndNothingBeyondTheTables) {
    EXPECT_EQ(vars().getSVR_VAR_Country(), "none");
    EXPECT_EQ(vars().getSVR_VAR_Language(), "en");
    EXPECT_EQ(vars().getBuy_ContinuePrice(7), 500);
    EXPECT_EQ(vars().getBuy_ContinuePrice(10), 0);
    EXPECT_EQ(vars().getShop_ItemPriceString(5), "BUY");
    EXPECT_EQ(vars().getShop_ItemPriceString(6), "");
    EXPECT_EQ(vars().getTreasure_Gift_HammerCnt(1), 2);

    // Both O and A are turned into zeros.
    vars().setCross_Link("OAxOA-OA", 0);
    vars().setSVR_VAR_AID("LOAN");
    EXPECT_EQ(vars().getCross_Link(0), "00x00-00");
    EXPECT_EQ(vars().getSVR_VAR_AID(), "L00N");
}

}  // namespace
}  // namespace orb
