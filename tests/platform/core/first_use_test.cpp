/*
 * Checks the tally of time spent on things made for the first time. Spans and direct notes add to
 * one shared tally, and taking it hands over the sums and empties it.
 */
#include "platform/core/first_use.h"

#include <thread>

#include "support/game_test.h"

namespace {

using FirstUseTest = GameTest;
using FirstUse::Kind;

// Spins for at least 2 ms, so that the span, which ends with the function, has a measurable
// length.
void Spend(Kind kind, const std::string& what, bool isNew = true) {
    const FirstUse::Span span(
        kind, [&] { return what; }, isNew);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(2);
    while (std::chrono::steady_clock::now() < until) {
    }
}

TEST_F(FirstUseTest, TalliesEachKindAndTheLongestSpanUntilTaken) {
    FirstUse::Enable();
    // Throws away what was tallied before the test.
    FirstUse::Take();
    Spend(Kind::Texture, "sea 64x64");
    Spend(Kind::Texture, "sky 64x64");
    // Far longer than the spins, which a busy machine can stretch well past their 2 ms.
    FirstUse::Note(Kind::Program, "water#0", 60000);
    FirstUse::Note(Kind::Glyph, "20 of a font", 0.1f);

    const FirstUse::Tally tally = FirstUse::Take();
    EXPECT_EQ(tally.counts[int(Kind::Texture)], 2);
    // Two spans of at least 2 ms each.
    EXPECT_GE(tally.milliseconds[int(Kind::Texture)], 4);
    EXPECT_EQ(tally.counts[int(Kind::Program)], 1);
    EXPECT_EQ(tally.counts[int(Kind::Mesh)], 0);
    EXPECT_EQ(tally.longest, "programs water#0");
    EXPECT_FLOAT_EQ(tally.longestMilliseconds, 60000);
    EXPECT_TRUE(FirstUse::Take().IsEmpty());
}

TEST_F(FirstUseTest, LeavesOutWorkersAndWhatWasNotNew) {
    FirstUse::Enable();
    FirstUse::Take();
    bool isDescribed = false;
    // Off the main thread the span records nothing and does not even build its description.
    std::thread([&] {
        const FirstUse::Span span(Kind::Picture, [&] {
            isDescribed = true;
            return std::string("decoded ahead");
        });
    }).join();
    Spend(Kind::Mesh, "trail changed again", false);
    EXPECT_FALSE(isDescribed);
    EXPECT_TRUE(FirstUse::Take().IsEmpty());
}

}  // namespace
