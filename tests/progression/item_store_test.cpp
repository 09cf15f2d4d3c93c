/*
 * Checks the item store from the definitions of what may drop, through the roll and the weighted
 * draw, to the award, the running time and the save. Starting a level renews the candidates, a
 * lost level without a drop raises the chance of the next, and a spawned pickup ends the run of
 * bad luck. Some tests use the game's real items, others build tiny stores with known weights, so
 * that measured shares and means can be compared with computed ones. Time moves through a fake
 * clock, and Reload leaves only what was saved.
 */
#include <climits>

#include "foundation/names.h"
#include "online/sync/cloud_save_sync.h"
#include "platform/graphics/camera.h"
#include "platform/text/text_mesh.h"
#include "progression/clock_cases.h"
#include "progression/collection_test.h"
#include "progression/gifts.h"
#include "progression/items/permanent_items.h"
#include "progression/items/timed_items.h"
#include "world/game_camera.h"

namespace {

class ItemStoreTest : public CollectionTest {
protected:
    // The enum's value is the item's number, and the entry must exist, since the pointer is not
    // checked.
    static ItemEntry& Entry(ItemId id) { return *Items().GetEntryByNumber(static_cast<int>(id)); }
    static void Grant(ItemId id) { Items().GrantItem(KeyOf(id), true); }
    static bool IsCandidate(ItemId id) { return Items().CopyCandidates().Contains(KeyOf(id)); }

    // The clock advances between pause and resume without a frame being run. With 0 seconds no
    // time passes and only the two events are delivered, which tests use before they look at saved
    // counts.
    void PauseFor(double seconds) {
        Engine::SetPaused(true);
        clock->Advance(seconds);
        Engine::SetPaused(false);
    }

    /// Makes items with these classes and weights the only ones, and starts a level in which all may drop.
    void UseItems(const List<std::pair<std::string, float>>& items) {
        // Each item becomes a child named by its index, which the store's definitions refer to by
        // path. The first item gets the key x0, the second x1. Only the first of the four weights
        // is set, so draws have to ask for difficulty 0.
        std::string paths;
        std::string children;
        for (int i = 0; i < items.Count(); ++i) {
            paths += Text::Format("./{},", i);
            // Doubled braces come out as single ones, while {0}, {1} and {2} take the index, the
            // class and the weight.
            children += Text::Format(
                "- {{name: '{0}', components: {{{1}: {{key: x{0}, weights: [{2}, 0, 0, 0], "
                "levelAvailability: [[true, true, true, true]]}}}}}}\n",
                i, items[i].first, items[i].second);
        }
        Reload("components: {ItemStore: {definitions: [" + paths + "]}}\nchildren:\n" + children);
        // Drops need stage 2 to be done, and the candidates are there only after a level has
        // started, so both come after the reload.
        GameState::MarkLevelDone(PlayMode::Campaign, 2);
        GameState::SetLevel(1);
        UiManager::OnStartPressed.Raise();
    }

    /// The mean number of tries to a success, when the k-th try after the last success has this chance.
    static double MeanTries(const std::function<double(int)>& chanceAfter) {
        // The mean is the sum over k of the chance that the first k tries all missed. A constant
        // chance of 0.5 gives 1 + 0.5 + 0.25 + ... = 2. The chances must bring `missed` down to
        // 1e-9 in the end, or the loop does not stop.
        double mean = 0;
        double missed = 1;
        for (int k = 0; missed > 1e-9; ++k) {
            mean += missed;
            missed *= 1 - std::min(1.0, chanceAfter(k));
        }
        return mean;
    }

    /// Starts levels until `tries` has succeeded so often, and gives the mean number of levels to a success.
    static double MeanLevelsTo(const std::function<bool()>& tries) {
        constexpr int successes = 2000;
        int levels = 0;
        // The limit of 200000 levels ends the loop if successes stay away; the mean then comes out
        // at 100 or more and the caller's check fails.
        for (int count = 0; count < successes && levels < 100 * successes; ++levels) {
            UiManager::OnStartPressed.Raise();
            if (tries()) {
                ++count;
                // Reporting the pickup resets the bad luck, so that every success starts a new
                // series from nothing. It must come before LoseLevel, which would otherwise count
                // this level as one without a drop.
                Items().OnItemPickupSpawned();
            }
            LoseLevel();
        }
        return static_cast<double>(levels) / successes;
    }

    static std::map<std::string, double> ShareOfDraws(float roll) {
        constexpr int draws = 4000;
        std::map<std::string, double> shares;
        // At least one item must reach the roll, since the result is used unchecked. Reading an
        // absent key from the map later gives 0, the share of an item that was never drawn.
        for (int i = 0; i < draws; ++i) shares[Items().PickWeighted(0, false, roll)->GetKey()] += 1.0 / draws;
        return shares;
    }
};

TEST_F(ItemStoreTest, APermanentItemAddsUpToItsMaximumAndIsSavedAtOnce) {
    const EventCounter granted(UpgradeRateItem::OnGranted);
    const EventCounter otherClass(RateItemA::OnGranted);
    // Five grants raise the event three times, because the item is full after the third. The
    // unknown key below is ignored, and a listener of another item class hears nothing.
    for (int i = 0; i < 5; ++i) Grant(ItemId::UpgradeRate);
    Items().GrantItem("nothing", true);
    EXPECT_EQ(granted.Count(), 3);
    EXPECT_EQ(otherClass.Count(), 0);
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::ItemIsNew(KeyOf(ItemId::UpgradeRate))), 1);

    Reload();
    EXPECT_FLOAT_EQ(Items().GetUpgradeTimeFactor(), 0.85f);

    // A synced count far above the maximum must not bring the factor to zero or below; it stops at
    // 0.01.
    PrefsStore::SetScrambledInt(KeyOf(ItemId::UpgradeRate), 50);
    CloudSaveSync::OnItemValueRaised.Raise(KeyOf(ItemId::UpgradeRate));
    EXPECT_NEAR(Items().GetUpgradeTimeFactor(), 0.01f, 1e-6f);
}

TEST_F(ItemStoreTest, ATimedItemRunsDownInPlayAndWhilePaused) {
    const EventCounter expired(UpgradeTimedItem::OnExpired);
    const ItemEntry& entry = Entry(ItemId::TimedUpgradeRate);
    Grant(ItemId::TimedUpgradeRate);
    // The second grant adds its hour to the first, 7200 seconds in all, but does not halve the
    // factor again.
    Grant(ItemId::TimedUpgradeRate);
    EXPECT_FLOAT_EQ(Items().GetUpgradeTimeFactor(), 0.5f);

    RunSeconds(10);
    EXPECT_NEAR(entry.GetTimeLeft(), 7190, 0.01f);
    // 7190 seconds less 7000 leave 190, so the next pause of 200 ends the item, with one event for
    // both grants.
    PauseFor(7000);
    EXPECT_NEAR(entry.GetTimeLeft(), 190, 1);
    EXPECT_EQ(expired.Count(), 0);

    PauseFor(200);
    RunFrames(2);
    EXPECT_EQ(expired.Count(), 1);
    EXPECT_FLOAT_EQ(Items().GetUpgradeTimeFactor(), 1);
}

TEST_F(ItemStoreTest, ATimedItemSurvivesARestartAndGainsNothingFromTheClock) {
    const EventCounter expired(UpgradeTimedItem::OnExpired);
    const DateTime grantedAt = DateTime::Now();
    Grant(ItemId::TimedUpgradeRate);

    // Set back behind the last reading, the clock leaves the item the time it had then.
    for (const auto& [secondsLater, timeLeft] : {std::pair{600, 3000}, {-86400, 3000}, {86400, 0}}) {
        clock->SetLocalTime(grantedAt.AddSeconds(secondsLater));
        Reload();
        EXPECT_NEAR(Entry(ItemId::TimedUpgradeRate).GetTimeLeft(), timeLeft, 1) << secondsLater;
    }
    RunFrames();
    // An item that ran out while the game was closed ends without the event.
    EXPECT_EQ(expired.Count(), 0);
}

TEST_F(ItemStoreTest, ATimedItemCountsTheTimeAwayWhateverTheClockAndTheTimeZone) {
    const EventCounter expired(UpgradeTimedItem::OnExpired);
    // The shift is made while the game is paused, and the resume comes before the reload, so the
    // store meets the changed clock once as a resumed game and once as a new one.
    const auto restartAfter = [this](double seconds, double clockShift, double zoneShift) {
        Engine::SetPaused(true);
        clock->Advance(seconds);
        clock->SetLocalTime(DateTime::Now().AddSeconds(clockShift));
        clock->SetUtcOffset(clock->GetUtcOffset() + zoneShift);
        Engine::SetPaused(false);
        Reload();
    };
    for (const ClockCase& clockCase : clockCases) {
        // Puts the clock ahead before the grant, so that the wait begins under the wrong time and
        // the later shift back undoes it.
        if (clockCase.aheadAtStart != 0) restartAfter(0, clockCase.aheadAtStart, 0);
        // Grants add up, so time left from the case before would lengthen this wait.
        Entry(ItemId::TimedUpgradeRate).ClearState();
        Grant(ItemId::TimedUpgradeRate);
        const double wait = Entry(ItemId::TimedUpgradeRate).GetTimeLeft();
        const float factor = Items().GetUpgradeTimeFactor();
        restartAfter(ClockCase::awaySeconds, clockCase.clockShift, clockCase.zoneShift);

        const double expected = ExpectedWait(clockCase, wait);
        EXPECT_NEAR(Entry(ItemId::TimedUpgradeRate).GetTimeLeft(), expected, 1) << clockCase.name;
        EXPECT_FLOAT_EQ(Items().GetUpgradeTimeFactor(), expected > 0 ? factor : 1) << clockCase.name;
        // Nothing is left to expire here. In the other cases the rest must run out exactly once,
        // one second after the expected wait at the latest.
        if (expected == 0) continue;
        const int expiredBefore = expired.Count();
        PauseFor(expected + 1);
        EXPECT_EQ(expired.Count(), expiredBefore + 1) << clockCase.name;
    }
}

TEST_F(ItemStoreTest, DefinitionsSayWhereAnItemMayDropAndWhileItIsStillOffered) {
    const ItemBase& chargeShot = *Items().GetDefinition(KeyOf(ItemId::ChargeShot));  // in stages 1 to 8
    for (const auto& [level, difficulty, allowed] :
         {std::tuple{0, 0, false}, {1, 3, true}, {8, 0, true}, {9, 0, false}, {1, 7, true}}) {
        EXPECT_EQ(chargeShot.IsAllowedAt(level, difficulty), allowed) << level << " " << difficulty;
    }
    EXPECT_FALSE(chargeShot.CanDrop(PlayMode::Campaign, 7, 1)) << "it has no weight there";
    EXPECT_THAT(TakeWarnings(), testing::SizeIs(2));

    const auto isOffered = [](ItemId id) { return Items().GetDefinition(KeyOf(id))->IsAvailable(); };
    for (const ItemId id : {ItemId::TimedEnergyRate, ItemId::TimedUpgradeRate, ItemId::TimedLuck}) {
        EXPECT_TRUE(isOffered(id));
        Grant(id);
    }
    EXPECT_FALSE(isOffered(ItemId::TimedEnergyRate)) << "it comes once";
    EXPECT_TRUE(isOffered(ItemId::TimedUpgradeRate));
    EXPECT_TRUE(isOffered(ItemId::TimedLuck));
    for (const UpgradeKind kind : allUpgradeKinds) PlayerProgress::RaiseUpgradeLevel(kind, GetUpgradeCap(kind));
    EXPECT_FALSE(isOffered(ItemId::TimedUpgradeRate)) << "nothing is left to upgrade";
    for (int number = 1; number <= permanentItemCount; ++number) {
        while (!Items().GetEntryByNumber(number)->IsMaxed()) Items().GrantItem(PrefKeys::Item(number), true);
    }
    EXPECT_FALSE(isOffered(ItemId::TimedLuck)) << "nothing is left to find";
    EXPECT_TRUE(isOffered(ItemId::TimedMagnet));
    EXPECT_FLOAT_EQ(Items().GetDefinition(KeyOf(ItemId::TimedMagnet))->GetValue(), 10);
}

TEST_F(ItemStoreTest, CandidatesFollowUpgradesModeAndRunningItems) {
    StartUnlockedLevel();
    EXPECT_TRUE(IsCandidate(ItemId::TimedMagnet));
    EXPECT_FALSE(IsCandidate(ItemId::ShieldBonus));

    PlayerProgress::RaiseUpgradeLevel6(0);
    Grant(ItemId::TimedEnergyRate);
    // The changes above show in the candidates after a new start, so each part of the test starts
    // a level before it looks.
    StartUnlockedLevel();
    EXPECT_FALSE(IsCandidate(ItemId::TimedMagnet));
    EXPECT_TRUE(IsCandidate(ItemId::ShieldBonus));

    GameState::SetMode(PlayMode::Arena);
    StartUnlockedLevel();
    EXPECT_EQ(Items().GetCandidateCount(), 0);
}

TEST_F(ItemStoreTest, TheWholeCollectionCanBeFoundAndEndsWithTheFallbackItem) {
    // Some items are held back until an upgrade has been bought, so the whole collection is within
    // reach only after this.
    for (const UpgradeKind kind : allUpgradeKinds) PlayerProgress::RaiseUpgradeLevel(kind, 0);
    FixChance(0.5f);
    // The limit of 100 draws ends the loop if an item can never be found, and the checks below
    // then fail instead of the test hanging.
    for (int draw = 0; draw < 100 && Items().CountPermanentOffers() > 0; ++draw) {
        StartUnlockedLevel();
        const std::string key = Items().PickRewardPermanent()->GetKey();
        // A reward must be something that could also drop in this level, and the fallback item
        // stays out until the other offers are used up.
        ASSERT_TRUE(Items().CopyCandidates().Contains(key)) << key;
        ASSERT_FALSE(IsCandidate(ItemId::Fallback));
        Items().GrantItem(key, true);
    }
    StartUnlockedLevel();
    EXPECT_TRUE(IsCandidate(ItemId::Fallback));
    EXPECT_TRUE(IsCandidate(ItemId::TimedLuck));

    Grant(ItemId::Fallback);
    StartUnlockedLevel();
    EXPECT_FALSE(IsCandidate(ItemId::TimedLuck));
    for (int gift = 0; gift < 200; ++gift) {
        // The chance cycles through 0, 0.1 and so on to 0.9, so that the gifts reach items all
        // along the range.
        FixChance(static_cast<float>(gift % 10) / 10);
        Items().GrantRandomGift();
    }
    EXPECT_EQ(Items().GetRunningTimedEntries().Count(), itemCount - permanentItemCount);
    EXPECT_TRUE(Items().AreAllItemsOwned());
}

TEST_F(ItemStoreTest, DrawsFollowTheWeightsOfTheItemsThatReachTheRoll) {
    UseItems({{"PlainItem", 0.3f}, {"PlainItem", 0.8f}, {"PlainItem", 0.1f}});
    Items().SetLuckBonus(0.1f);
    // Luck lifts the weights to 0.4, 0.9 and 0.2, so the third item misses 0.35. The draw itself
    // goes by the plain weights, 0.3 of 1.1; with the lifted ones x0 would get 0.4 of 1.3.
    auto shares = ShareOfDraws(0.35f);
    EXPECT_NEAR(shares["x0"], 0.3 / 1.1, 0.03);
    EXPECT_EQ(shares["x2"], 0);

    // The second timed item misses the roll, but shares in the wins of the first.
    UseItems({{"PlainItem", 0.6f}, {"PlainTimedItem", 0.6f}, {"PlainTimedItem", 0.2f}});
    shares = ShareOfDraws(0.5f);
    EXPECT_NEAR(shares["x0"], 0.5, 0.03);
    // The timed items win half of the draws through x1, and x2 gets 0.2 of their joint 0.8: 0.5 *
    // 0.25 = 0.125.
    EXPECT_NEAR(shares["x2"], 0.125, 0.03);
}

TEST_F(ItemStoreTest, BadLuckMakesDropsAndDrawsAsMuchLikelierAsItShould) {
    // Every level without a drop adds 0.005 to the chance of one, and the hundredth makes it certain.
    StartUnlockedLevel();
    // The formula below starts with no bonus, so the measured levels must too.
    ASSERT_EQ(Items().GetItemDropBonus(), 0);
    const double levelsToADrop = MeanLevelsTo([] { return Items().RollItemDrop(true, 0.1f); });
    EXPECT_NEAR(levelsToADrop, MeanTries([](int dry) { return dry >= 100 ? 1 : 0.1 + 0.005 * dry; }), 0.4);

    // Every empty draw adds 0.1, up to 0.5, to the weight that must reach the roll.
    UseItems({{"PlainItem", 0.2f}});
    const double drawsToAnItem = MeanLevelsTo([] { return Items().TryPickForDrop(0, false); });
    // The chances run 0.2, 0.3 and so on to 0.7 and stay there, which gives a mean of about 2.96
    // draws. Without the growing luck it would be 5.
    EXPECT_NEAR(drawsToAnItem, MeanTries([](int empty) { return 0.2 + 0.1 * std::min(empty, 5); }), 0.1);
}

TEST_F(ItemStoreTest, EmptyDrawsRaiseLuckUntilAPermanentItemDrops) {
    UseItems({{"PlainItem", 0.2f}});
    // Even at the cap the weight is only 0.2 + 0.5 = 0.7, so all eight draws miss 0.9, while 0.65
    // is reached below.
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(Items().PickWithRoll(0, false, 0.9f));
    EXPECT_FLOAT_EQ(Items().GetLuckBonus(), 0.5f);
    EXPECT_TRUE(Items().PickWithRoll(0, false, 0.65f));
    Items().OnItemPickupSpawned();
    EXPECT_EQ(Items().GetLuckBonus(), 0);
}

TEST_F(ItemStoreTest, RunsWithoutAnItemRaiseTheChanceUntilADropIsCertain) {
    StartUnlockedLevel();
    for (int run = 0; run < 99; ++run) LoseLevel();
    // 99 lost levels add 99 * 0.005 = 0.495, just enough for 0.49 but not for a roll of 1.
    FixChance(0.49f);
    EXPECT_TRUE(Items().RollItemDrop(true, 0));
    FixChance(1);
    EXPECT_FALSE(Items().RollItemDrop(true, 0));

    LoseLevel();
    // The pause comes before the reload, so that the hundredth lost level is in the save when the
    // new store reads it.
    PauseFor(0);
    Reload();
    StartUnlockedLevel();
    EXPECT_FALSE(Items().RollItemDrop(false, 0));
    // The source still gives 1, so only the certainty after a hundred levels can pass. It does not
    // override the first argument, which blocks the roll above.
    EXPECT_TRUE(Items().RollItemDrop(true, 0));
    ASSERT_TRUE(Items().TryPickForDrop(0, false));
    EXPECT_FALSE(Items().IsPickedItemTimed());
    EXPECT_FALSE(Items().RollItemDrop(true, 1)) << "one item to a level";
    EXPECT_FALSE(Cards().RollCardDrop(false, 1)) << "and no card beside it";

    Items().OnItemPickupSpawned();
    LoseLevel();
    StartUnlockedLevel();
    // A single level without a drop would add 0.005 and let 0.001 pass. The level that just ended
    // had its pickup, so it must not count.
    FixChance(0.001f);
    EXPECT_FALSE(Items().RollItemDrop(true, 0));
}

// A save edited by hand may hold the largest count, which a level without a drop once wrapped to a negative one.
TEST_F(ItemStoreTest, RunsWithoutAnItemStopCountingAtTheLargestInt) {
    PrefsStore::SetScrambledInt(PrefKeys::runsWithoutItem, INT_MAX);
    Reload();
    StartUnlockedLevel();
    LoseLevel();
    // Without the pause the check could simply read back the value written at the top, and not
    // what the store made of it after the lost level.
    PauseFor(0);
    EXPECT_EQ(PrefsStore::GetScrambledInt(PrefKeys::runsWithoutItem), INT_MAX);
}

TEST_F(ItemStoreTest, DropsBeginWhenTheSecondStageIsWon) {
    GameState::SetLevel(2);
    UiManager::OnStartPressed.Raise();
    LoseLevel();
    EXPECT_FALSE(Items().RollItemDrop(true, 1));
    // Winning opens the drops at once, without a new start. The same roll with a chance of 1
    // failed after the loss.
    WinLevel();
    EXPECT_TRUE(Items().RollItemDrop(true, 1));
}

TEST_F(ItemStoreTest, ACollectedItemFliesToTheCornerAndIsAwardedOnlyAfterAWin) {
    WriteAsset("prefabs/indicator.yaml", "name: Indicator");
    WriteAsset("prefabs/award.yaml", R"(
components:
  CardRevealRig: {camera: ./Camera, model: ./Model}
  AwardCardView: {labelText: ./Model, nameText: ./Name, picture: ./Model, secondPicture: ./Model, iconStrip: ./Model,
                  specialLook: ./Model}
children:
  - {name: Camera, components: {Camera: {orthographic: true, nearClipPlane: 1, farClipPlane: 9}}}
  - {name: Model, components: {TextMesh: {}}}
  - {name: Name, components: {TextMesh: {}, TextFit: {localized: true, key: items.item1}}}
)");
    GameCamera::ProjectionCamera = Spawn<Camera>("{position: [0, 0, -10], components: {Camera: {}}}");
    Spawn("components: {Camera: {orthographic: true}, MenuCamera: {camera: ., baseOrthographicSize: 4}}");
    Reload(R"(
prefab: managers/item_store
components: {ItemStore: {timedIndicatorPrefab: indicator, timedAwardPrefab: award, cornerOffset: [1, -1, 5]}}
)");
    const EventCounter arrived(ItemStore::OnSignalB);
    const EventCounter activated(UpgradeTimedItem::OnGranted);
    const auto collectLastItem = [] {
        StartUnlockedLevel();
        // A source of 1 takes the end of the draw, and a roll of 0 lets every candidate through.
        // The ASSERT leaves only this lambda, so the test goes on after a failure.
        FixChance(1);
        ASSERT_TRUE(Items().PickWithRoll(0, false, 0));
        Items().OnItemPickupCollected(Vector3::zero);
        RunSeconds(1.1f);
    };

    collectLastItem();
    // The orthographic size of 4 puts the upper edge at y = 4, and the offset of -1 brings it to
    // 3. The offset of 1 from the left edge at -3 gives x = -2, and the depth is the offset's 5.
    EXPECT_THAT(GameObject::Find("Indicator(Clone)")->GetTransform().GetPosition(), IsNear(Vector3{-2, 3, 5}));
    LoseLevel();
    RunSeconds(2);
    // The loss discards the collected item, and the win in the next level awards just the one
    // collected there.
    EXPECT_FALSE(Items().AnyItemOwned());

    collectLastItem();
    WinLevel();
    RunSeconds(2);
    EXPECT_TRUE(Entry(ItemId::TimedUpgradeRate).IsActive());
    EXPECT_EQ(activated.Count(), 1);
    EXPECT_EQ(arrived.Count(), 1);
    const Ref<GameObject> card = GameObject::Find("Model");
    // The card stands midway between the clip planes of its camera, (1 + 9) / 2 = 5.
    EXPECT_THAT(card->GetTransform().GetPosition(), IsNear(Vector3{0, 0, 5}));
    EXPECT_EQ(card->GetComponent<TextMesh>()->GetText(), "06");
    EXPECT_EQ(GameObject::Find("Name")->GetComponent<TextMesh>()->GetText(), "All Hands");
}

TEST_F(ItemStoreTest, AGiftIsOfferedOrTurnsIntoStarsWhileATimedItemRuns) {
    const std::string gift = Gifts::ComposeItemGift(KeyOf(ItemId::TimedMagnet), "J. R. Reef");
    Cards().OnIncomingMessages({gift});
    ASSERT_TRUE(GiftOffer());
    EXPECT_EQ(GiftOffer()->object, KeyOf(ItemId::TimedMagnet));
    EXPECT_EQ(GiftOffer()->text, "J. R. Reef");

    PendingOfferSlots::GetInstance().ClearSlot(PendingOfferSlots::giftSlot);
    StartUnlockedLevel();
    // With a timed item running, the same gift is turned into 1500 stars.
    Grant(ItemId::TimedPowerUp);
    Cards().OnIncomingMessages({gift});
    EXPECT_EQ(GiftOffer()->amount, 1500);

    // Texts that name no item are logged, and leave the offer that is waiting as it was.
    Cards().OnIncomingMessages({std::string(GiftTags::item) + GiftTags::separator + "no-sender"});
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no-sender")));
    Cards().OnIncomingMessages({Gifts::ComposeItemGift("item99", "J. R. Reef")});
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("item99")));
    EXPECT_EQ(GiftOffer()->amount, 1500);
}

}  // namespace
