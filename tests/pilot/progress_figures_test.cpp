/*
 * Checks how two snapshots of a player's progress are compared, and how a snapshot is read from
 * the saves and turned into text and back. Player builds a plausible snapshot with a few figures
 * changed, FindFaultBetween takes the one before and the one after, and its answer is empty when
 * the step between them is acceptable. The last test fills the preferences first, since
 * ReadProgressFigures takes its figures from there.
 */
#include "pilot/progress_figures.h"

#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "progression/upgrades/upgrade_kind.h"
#include "support/game_test.h"

namespace {

using testing::HasSubstr;

/// A player with the hull at level 3, two of item 4 and no timer running.
ProgressFigures Player(std::initializer_list<std::pair<const std::string, long long>> changes = {}) {
    ProgressFigures figures{{"stars", 1000},   {"spent", 500}, {"earned", 1500}, {"playCount", 4},  {"phase", 0},
                            {"energy", 10},    {"stock0", 0},  {"U0.level", 3},  {"U0.running", 0}, {"U1.level", 0},
                            {"U1.running", 0}, {"card1", 31},  {"stage1", 2},    {"item4", 2}};
    for (int kind = 2; kind < upgradeKindCount; ++kind)
        figures["U" + std::to_string(kind) + ".level"] = upgradeNotOwned;
    // Changes come after the defaults so that they win.
    for (const auto& [name, value] : changes) figures[name] = value;
    // Worked out last, so a change to earned itself would be overwritten. A purchase for 200 keeps
    // 800 + 700 = 1500 as before, while stars cut to 900 with nothing spent give 1400.
    figures["earned"] = figures["stars"] + figures["spent"];
    return figures;
}

TEST(ProgressFiguresTest, TellAWholeStepFromOneThatLostOrHalvedSomething) {
    const ProgressFigures waiting = Player({{"U0.running", 1}});
    const struct {
        const char* what;
        ProgressFigures after;
        std::string fault;
        // Cases that leave this out start from the unchanged player; the two that end a timer pass
        // waiting instead.
        ProgressFigures before = Player();
    } cases[] = {
        {"nothing changes", Player(), ""},
        {"a purchase starts a timer", Player({{"stars", 800}, {"spent", 700}, {"U0.running", 1}}), ""},
        {"finishing at once raises the level", Player({{"stars", 990}, {"spent", 510}, {"U0.level", 4}}), "", waiting},
        {"a timer ends by itself", Player({{"U0.level", 4}}), "", waiting},
        {"a power-up is bought", Player({{"stars", 900}, {"stock0", 1}}), ""},
        {"a level pays its coins", Player({{"stars", 1200}, {"playCount", 5}}), ""},
        {"a timer starts for free", Player({{"U0.running", 1}}), "no stars were spent"},
        {"stars are spent for no upgrade", Player({{"stars", 800}, {"spent", 700}}), "spent on no upgrade"},
        {"the spending is counted and not paid", Player({{"spent", 700}, {"U0.running", 1}}), "but kept"},
        {"stars vanish", Player({{"stars", 900}}), "nothing was bought"},
        {"a level goes back", Player({{"U0.level", 2}}), "U0.level went back from 3 to 2"},
        {"a stage goes back", Player({{"stage1", 1}}), "stage1 went back"},
        {"a card loses a piece", Player({{"card1", 15}}), "card1 lost pieces"},
        {"an item is lost", Player({{"item4", 1}}), "item4 went back from 2 to 1"},
        {"the game is started anew", Player({{"stars", 0}, {"spent", 0}, {"playCount", 0}, {"U0.level", 0}}), ""},
    };
    for (const auto& [what, after, fault, before] : cases) {
        SCOPED_TRACE(what);
        const std::string found = FindFaultBetween(before, after);
        // Every string contains the empty one, so HasSubstr would let any fault through here;
        // these cases need an exact comparison.
        if (fault.empty()) {
            EXPECT_EQ(found, "");
        } else {
            EXPECT_THAT(found, HasSubstr(fault));
        }
    }
}

TEST(ProgressFiguresTest, TheGuideMayGiveTheFirstHullLevelForAnEmptyBalance) {
    const ProgressFigures guided = Player({{"stars", 0}, {"spent", 0}, {"U0.level", 0}, {"phase", 1}});
    ProgressFigures bought = guided;
    bought["U0.running"] = 1;
    bought["phase"] = 0;
    EXPECT_EQ(FindFaultBetween(guided, bought), "");
    // Differs from guided in the phase alone, which shows that the phase before the step is what
    // lets the timer start for no stars.
    ProgressFigures unguided = guided;
    unguided["phase"] = 0;
    EXPECT_THAT(FindFaultBetween(unguided, bought), HasSubstr("no stars were spent"));
}

TEST(ProgressFiguresTest, AreReadFromTheSavesAndSurviveTheirTextForm) {
    PrefsStore::SetScrambledInt(PrefKeys::stars, 40);
    PrefsStore::SetInt(PrefKeys::starsSpent, 60);
    PrefsStore::SetScrambledInt(PrefKeys::UpgradeLevel(2), 5);
    PrefsStore::SetScrambledInt(PrefKeys::TimerRunning("U2"), 1);
    PrefsStore::SetScrambledInt(PrefKeys::CardPieces(3), 9);

    // The levels of kinds 1 and 3 were not written above. The checks expect 0 for the one and -1
    // for the other, so the fallback depends on the kind.
    const ProgressFigures figures = ReadProgressFigures();
    EXPECT_EQ(figures.at("earned"), 100);
    EXPECT_EQ(figures.at("U1.level"), 0);
    EXPECT_EQ(figures.at("U3.level"), -1);
    EXPECT_EQ(figures.at("U2.level"), 5);
    EXPECT_EQ(figures.at("U2.running"), 1);
    EXPECT_EQ(figures.at("card3"), 9);

    // The text has something else in front of the figures, which must not upset the parser. Should
    // parsing fail, at() throws on the empty fallback and the test fails.
    EXPECT_EQ(ParseFigures("frame=3 " + FormatFigures(figures)).value_or(ProgressFigures()).at("U3.level"), -1);
    EXPECT_FALSE(ParseFigures("earned=1 U0.level=x").has_value());
    EXPECT_FALSE(ParseFigures("U0.level=2").has_value());
}

}  // namespace
