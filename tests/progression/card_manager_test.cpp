/*
 * Checks which cards drop, how pieces reach the player through wins, gifts and merged saves, and
 * what outlasts a restart. Tests change a card or raise a game event, then often call Reload, so
 * that what they check afterwards must have come from the saved values. Chance is either pinned
 * with FixChance or sampled often enough for the shares to settle. A second fixture at the end
 * signs a player in and runs the same manager against canned server replies.
 */
#include "online/social_test.h"
#include "online/sync/server_save_sync.h"
#include "progression/collection_test.h"
#include "progression/gifts.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class CardManagerTest : public CollectionTest {
protected:
    // The entry is dereferenced unchecked, so the number must be that of an existing card.
    static Card& CardNumber(int number) { return Cards().GetCardEntryByNumber(number)->GetCard(); }
    static int ActiveNumber() { return Cards().GetActiveCard().GetNumber(); }
};

TEST_F(CardManagerTest, OnlyCompleteCardsCanBeActive) {
    EXPECT_FALSE(Cards().SelectActiveCard(7));
    EXPECT_FALSE(Cards().SelectActiveCard(12));
    EXPECT_FALSE(Cards().HasContactShield());

    CardNumber(3).CompleteAll();
    CardNumber(7).CompleteAll();
    Cards().SelectNextCard();
    EXPECT_EQ(ActiveNumber(), 3);
    // From card 3 the first step back reaches card 1 and the second wraps round to 7, because
    // incomplete cards are skipped. The three owned cards are therefore 1, 3 and 7.
    Cards().SelectPreviousCard();
    Cards().SelectPreviousCard();
    Reload();
    EXPECT_EQ(ActiveNumber(), 7);
    EXPECT_TRUE(Cards().HasContactShield());
    EXPECT_EQ(Cards().GetActiveTextA(), "Skua");
    EXPECT_EQ(Cards().GetOwnedCardCount(), 3);

    // The pieces vanish from the save while card 7 is still the saved choice, so loading has to
    // fall back to card 1.
    PrefsStore::DeleteScrambledKey(PrefKeys::CardPieces(7));
    Reload();
    EXPECT_EQ(ActiveNumber(), 1);
}

TEST_F(CardManagerTest, AMergedMaskAddsToTheOwnedPieces) {
    CardNumber(3).SetPieceMask(0b01111);
    // The save now holds just the one piece that the card in memory lacks. Only a union, 0b01111 |
    // 0b10000 = 0b11111, completes the card; taking over either mask alone would lose pieces.
    PrefsStore::SetScrambledInt(PrefKeys::CardPieces(3), 0b10000);
    ServerSaveSync::OnSlotValueRaised.Raise(PrefKeys::CardPieces(3));
    // A key without a card number must pass without effect.
    ServerSaveSync::OnSlotValueRaised.Raise("card");
    Reload();
    EXPECT_TRUE(CardNumber(3).IsComplete());
}

TEST_F(CardManagerTest, AFreshSceneDropsCardsOnceTheyAreUnlocked) {
    EXPECT_FALSE(Cards().RollCardDrop(false, 1));
    EXPECT_FALSE(Cards().PickCardForUnit(0, false));
    // Even a chance of 1 gives no drop until stage 2 is done.
    GameState::MarkLevelDone(PlayMode::Campaign, 2);
    Reload();
    EXPECT_TRUE(Cards().RollCardDrop(false, 1));
}

TEST_F(CardManagerTest, APickIsEvenAmongTheCardsThatReachTheRoll) {
    StartUnlockedLevel();
    std::map<int, int> picks;
    for (int i = 0; i < 2000; ++i) ++picks[Cards().PickCard(0, false, 0.3f)->GetNumber()];
    EXPECT_EQ(picks.size(), 4u);
    // Four equal cards share 2000 picks, 500 each. The standard deviation is about 19, so 70
    // leaves room for chance but not for a real bias.
    for (const int number : {2, 3, 4, 5}) EXPECT_NEAR(picks[number], 500, 70) << number;
}

TEST_F(CardManagerTest, BadLuckOutlastsScenesAndEndsWithADrop) {
    StartUnlockedLevel();
    // A source stuck at 1 beats every chance short of certainty, so the hundred rolls fail until a
    // hundred lost levels have made the drop certain. Reload in each round proves that the count
    // is saved.
    FixChance(1);
    for (int run = 0; run < 100; ++run) {
        ASSERT_FALSE(Cards().RollCardDrop(false, 0)) << run;
        LoseLevel();
        Reload();
    }
    EXPECT_TRUE(Cards().RollCardDrop(false, 0));
    EXPECT_TRUE(Cards().PickCardForUnit(0, false));

    Cards().OnCardPickupSpawned();
    WinLevel();
    Reload();
    // With so low a roll, even a small bonus left over from the lost levels would give a drop.
    FixChance(0.001f);
    EXPECT_FALSE(Cards().RollCardDrop(false, 0));
}

TEST_F(CardManagerTest, EachEmptyPickLowersTheBarOfTheNextUpToItsCap) {
    StartUnlockedLevel();
    for (int pick = 0; pick < 4; ++pick) EXPECT_FALSE(Cards().PickCard(0, false, 0.95f)) << pick;
    for (int pick = 0; pick < 50; ++pick) {
        // These picks must find a card each time, or the null result would be dereferenced. That
        // holds because a successful pick leaves the luck as it is.
        const int number = Cards().PickCard(0, false, 0.95f)->GetNumber();
        EXPECT_TRUE(number == 2 || number == 3) << number << " weighs less than 0.6";
    }
    // At the cap of 0.5 a roll of 1.15 still asks for a weight of 0.65, which no card has.
    for (int pick = 0; pick < 5; ++pick) EXPECT_FALSE(Cards().PickCard(0, false, 1.15f)) << "luck stops at 0.5";

    Reload();
    StartUnlockedLevel();
    // A roll of 1.05 less the luck of 0.5 asks for 0.55. The pick succeeds only if the luck came
    // through the reload.
    EXPECT_TRUE(Cards().PickCard(0, false, 1.05f));
}

TEST_F(CardManagerTest, TheSearchForAMissingPieceNeverStartsAtTheLast) {
    Card& card = CardNumber(3);
    std::set<int> found;
    for (int search = 0; search < 400; ++search) found.insert(card.GetRandomMissingPiece());
    EXPECT_THAT(found, ElementsAre(0, 1, 2, 3));
    // Piece 0 is the highest of the five bits and piece 4 the lowest, so this mask lacks piece 4.
    // The search gets there although it never starts there.
    card.SetPieceMask(0b11110);
    EXPECT_EQ(card.GetRandomMissingPiece(), 4);
    card.CompleteAll();
    // A complete card also answers 0, which is a valid piece number, so the result alone does not
    // say that something is missing.
    EXPECT_EQ(card.GetRandomMissingPiece(), 0);
}

TEST_F(CardManagerTest, WinningWithACollectedCardGrantsAMissingPiece) {
    CardNumber(2).SetPieceMask(0b11101);
    StartUnlockedLevel();
    const int poolCount = Cards().GetPoolCount();
    Cards().ReceiveCardGift("card5.0.Ann");
    FixChance(0);
    ASSERT_TRUE(Cards().PickCardForUnit(0, false));
    Cards().OnCardPickupCollected(Vector3::zero);
    WinLevel();
    // The two checks bracket the award: nothing yet 0.4 seconds after the win, the piece granted
    // by 0.6.
    RunSeconds(0.4f);
    EXPECT_FALSE(CardNumber(2).IsComplete());

    RunSeconds(0.2f);
    EXPECT_TRUE(CardNumber(2).IsComplete());
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::newestCard), 2);
    // Completing card 2 takes it out of the pool.
    EXPECT_EQ(Cards().GetPoolCount(), poolCount - 1);
    EXPECT_FALSE(GiftOffer());
}

TEST_F(CardManagerTest, TheBestOfferIsAPieceOfTheFullestCardOrElseStars) {
    PendingOfferSlots& offers = PendingOfferSlots::GetInstance();
    CardNumber(4).SetPieceMask(0b11000);
    // Card 6 has four pieces against two of card 4. Its gap is the middle bit, which is piece 2.
    CardNumber(6).SetPieceMask(0b11011);
    Cards().OfferBestPiece(0, "");
    EXPECT_EQ(offers.GetSlot(0)->object, "card6");
    EXPECT_EQ(offers.GetSlot(0)->value, 2);

    for (int number = 2; number <= 9; ++number) CardNumber(number).CompleteAll();
    Cards().OfferBestPiece(1, "");
    EXPECT_EQ(offers.GetSlot(1)->amount, 500);
}

TEST_F(CardManagerTest, OnlyTheFirstGiftIsOfferedAndAnOwnedPieceTurnsIntoStars) {
    // Card 1 is owned from the start, so its piece is worth 500 stars instead.
    Cards().OnIncomingMessages({Gifts::ComposeCardGift("card1", 0, "Bo")});
    EXPECT_EQ(GiftOffer()->amount, 500);

    // The sender's name contains the separator and must still arrive whole. The new gift also
    // replaces the offer that was waiting in the slot.
    Cards().OnIncomingMessages({Gifts::ComposeCardGift("card4", 3, "A. B. Sea"), "not even looked at"});
    EXPECT_EQ(GiftOffer()->object, "card4");
    EXPECT_EQ(GiftOffer()->value, 3);
    EXPECT_EQ(GiftOffer()->text, "A. B. Sea");
}

TEST_F(CardManagerTest, MalformedGiftsAreLoggedAndBlockNothing) {
    // The texts lack fields, or have a piece that is no number or lies outside 0 to 4. Each must
    // log exactly one error.
    for (const char* message : {"", "cardGift", "cardGift.card4", "cardGift.card4.2", "cardGift.card4.two.Bo",
                                "cardGift.card4.5.Bo", "cardGift.card4.-1.Bo", "itemGift.item26"}) {
        Cards().OnIncomingMessages({message});
        EXPECT_EQ(TakeErrors().Count(), 1) << message;
    }
    Cards().OnIncomingMessages({"itemGift.item99.Bo"});
    EXPECT_FALSE(GiftOffer());
    EXPECT_FALSE(Cards().IsOfferPending());
}

TEST_F(CardManagerTest, ThePendingCardNeedsConfirmationTenPlaysAndAPause) {
    const auto isOffered = [] {
        // The slot is filled or emptied by the menu refresh, so it has to run before each look.
        Cards().RefreshForMenu();
        return PendingOfferSlots::GetInstance().IsFilled(PendingOfferSlots::pendingCardSlot);
    };
    Cards().OnCardRewardChecked(true);
    PrefsStore::SetInt(PrefKeys::playCount, 10);
    // Called before the card is on offer, this must use nothing up: the offer still appears after
    // the pause.
    Cards().GrantPendingCard();
    EXPECT_FALSE(isOffered());

    Engine::SetPaused(true);
    Engine::SetPaused(false);
    EXPECT_TRUE(isOffered());

    Cards().GrantPendingCard();
    EXPECT_TRUE(CardNumber(8).IsComplete());
    EXPECT_FALSE(isOffered());
}

/// The card manager among friends who trade pieces through the game's server.
class CardGiftTest : public SocialTest {
protected:
    CardGiftTest() {
        Add<GameConfig>();
        Add<SettingsStore>();
        Add<PendingOfferSlots>();
        Add<RewardManager>();
        Spawn("prefab: managers/item_store");
        Spawn("prefab: managers/card_manager");
        AddGameCenterFriend("ann", 900);
        SignIn();
    }

    static CardManager& Cards() { return CardManager::GetInstance(); }
};

TEST_F(CardGiftTest, OnlyAPieceWonInPlayIsSharedAndAResumeFetchesTheGiftsThatWait) {
    replies[ServerPaths::checkRecipients] = R"({"ann":0})";
    // The last argument decides about sharing: with true no friend is looked up. The same piece is
    // granted again below with false and is sent, although the card already has it.
    Cards().GrantPiece("card3", 1, true);
    RunSeconds(1);
    EXPECT_THAT(posts[ServerPaths::checkRecipients], IsEmpty());
    Cards().GrantPiece("card3", 1, false);
    RunSeconds(1);
    EXPECT_THAT(posts[ServerPaths::sendGifts], ElementsAre(HasSubstr(Gifts::ComposeCardGift("card3", 1, "Me"))));

    replies[ServerPaths::fetchGifts] =
        Json::MakeArray({Gifts::ComposeCardGift("card4", 2, "Ann"), "a second"}).Serialize();
    // The resume is what starts the fetch. Of the two waiting messages the first becomes the
    // offer.
    Engine::SetPaused(true);
    Engine::SetPaused(false);
    RunSeconds(1);
    const Shared<PendingOffer> offer = PendingOfferSlots::GetInstance().GetSlot(PendingOfferSlots::giftSlot);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->object, "card4");
    EXPECT_EQ(offer->value, 2);
    EXPECT_EQ(offer->text, "Ann");
}

}  // namespace
