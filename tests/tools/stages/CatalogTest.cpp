/*
 * Checks that tuning survives being written and read, and that a list of drafts is put in order
 * and refused when its numbers have a gap or a repeat.
 */
#include <gmock/gmock.h>

#include "stages/Catalog.h"
#include "stages/Mistake.h"

namespace orb::stages {
namespace {

TEST(Catalog, ReadsBackTheTuningItWrites) {
    const std::map<int, Tuning> tuning{{3, {.moves = 22, .stars = {4100, 8200}}}, {12, {.moves = 30, .stars = {1, 2}}}};
    EXPECT_EQ(readTuning(writeTuning(tuning)), tuning);
    // This line has a stage, its moves and one star score, but the second score is missing.
    EXPECT_THROW(readTuning("3 22 4100\n"), Mistake);
}

TEST(Catalog, WantsEachNumberOnce) {
    const auto numbered = [](std::vector<int> numbers) {
        std::vector<Draft> drafts;
        for (const int number : numbers) drafts.push_back({.number = number});
        return drafts;
    };
    // Sorted, the drafts are 1, 2, 3, so index 1 holds stage 2.
    EXPECT_EQ(orderDrafts(numbered({2, 3, 1})).at(1).number, 2);
    const struct {
        std::vector<int> numbers;
        std::string_view mistake;
    } cases[] = {{{1, 3}, "stage 2 is missing"}, {{1, 2, 2}, "stage 2 is there twice"}, {{2}, "stage 1 is missing"}};
    for (const auto& test : cases) {
        try {
            orderDrafts(numbered(test.numbers));
            // Reached only if nothing was thrown. The catch is written out because the message is
            // compared too.
            ADD_FAILURE() << test.mistake;
        } catch (const Mistake& mistake) {
            EXPECT_EQ(mistake.what(), test.mistake);
        }
    }
}

}  // namespace
}  // namespace orb::stages
