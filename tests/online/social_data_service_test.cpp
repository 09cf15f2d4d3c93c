/*
 * Tests what the game does with its friends' data: rewards for their coins, the rival shown on the
 * loading screen, their messages, and the gifts sent to them. Statistics go in as canned server
 * replies through ReceiveStats, and the outcome is read from saved preferences, from the service
 * or from the bodies that the fake server recorded. Ann and bob are friends by the time a test
 * begins, because the constructor signs in after adding them.
 */
#include "online/social/social_data_service.h"

#include "foundation/localization/localization.h"
#include "online/social_test.h"
#include "platform/text/text_mesh.h"
#include "progression/gifts.h"
#include "progression/message_inbox.h"
#include "screens/stage/loading_screen.h"
#include "ui/ui_manager.h"

using testing::ElementsAre;

class SocialDataServiceTest : public SocialTest {
protected:
    // The friends have to be known to the fake platform before the sign-in, since the refresh that
    // follows it fetches them.
    SocialDataServiceTest() {
        AddGameCenterFriend("ann", 900);
        AddGameCenterFriend("bob", 300);
        SignIn();
    }

    // Builds the reply as an array of objects whose values member is itself JSON in a string. The
    // players keep the order in which they are given, which matters to the test of a friend seen
    // for the first time. The half second lets the reply arrive and be worked through.
    void ReceiveStats(const OrderedMap<std::string, ServerJson::TextTable>& players) {
        Json reply;
        for (const auto& [id, values] : players) {
            reply.Append(Json::MakeObject({{"id", id}, {"values", ServerJson::ToObject(values).Serialize()}}));
        }
        replies[ServerPaths::friendStats] = reply.Serialize();
        data.RequestFriendStats();
        RunSeconds(0.5f);
    }

    SocialDataService& data = Spawn<SocialDataService>("prefab: managers/social_data");
};

TEST_F(SocialDataServiceTest, AFriendsRewardGrowsWithTheirCoins) {
    // The rewards fit one for every hundred coins above the first 1000, with halves going to the
    // even number: 150 more is 1.5 and gives 2, 450 more is 4.5 and gives 4. The first figure
    // earns nothing, a fall to 0 takes nothing away, and a huge gain stops at 100.
    const std::pair<int, int> coinsAndReward[] = {{1000, 0}, {1150, 2}, {1200, 2},           {1450, 4},
                                                  {1800, 8}, {0, 8},    {2'000'000'000, 100}};
    for (const auto& [coins, reward] : coinsAndReward) {
        ReceiveStats({{"ann", {{StatKeys::coins, std::to_string(coins)}}}});
        EXPECT_EQ(PrefsStore::GetInt(PrefKeys::FriendReward("ann")), reward) << coins;
    }
}

TEST_F(SocialDataServiceTest, AFriendSeenForTheFirstTimeHoldsBackThoseAfterThem) {
    // This makes ann known at 1000 coins. In the next reply bob is new and stands before her, so
    // her 500 more coins earn nothing yet. The same reply once again finds bob known, and she gets
    // her 5.
    ReceiveStats({{"ann", {{StatKeys::coins, "1000"}}}});
    ReceiveStats({{"bob", {{StatKeys::coins, "50"}}}, {"ann", {{StatKeys::coins, "1500"}}}});
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::FriendReward("ann")), 0);
    ReceiveStats({{"bob", {{StatKeys::coins, "50"}}}, {"ann", {{StatKeys::coins, "1500"}}}});
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::FriendReward("ann")), 5);
}

TEST_F(SocialDataServiceTest, TheRivalIsComparedOnASharedStatisticUnderItsOwnKind) {
    // Gives the player 40 in the chosen statistic and bob 1, while ann's second statistic is
    // missions whatever the key. Bob has no play time. The rival is looked at after the start is
    // pressed.
    const auto pick = [this](const char* key, const char* rivalValue) {
        ReceiveStats({{"me", {{StatKeys::playTime, "9"}, {key, "40"}}},
                      {"ann", {{StatKeys::playTime, "9"}, {StatKeys::missions, rivalValue}}},
                      {"bob", {{key, "1"}}}});
        UiManager::OnStartPressed.Raise();
    };
    // A saved baseline for each of the three spares this test the first sight of a player, whose
    // effect the test above shows.
    for (const char* id : {"me", "ann", "bob"}) PrefsStore::SetInt(PrefKeys::FriendBaseline(id), 0);

    // Ann and the player share missions, so she is the rival even with a score of 0.
    pick(StatKeys::missions, "0");
    ASSERT_TRUE(data.GetRival());
    EXPECT_EQ(data.GetComparison().rivalName, "Name of ann");
    EXPECT_EQ(data.GetComparison().kind, SocialDataService::ComparisonKind::Missions);
    EXPECT_EQ(data.GetComparison().localScore, 40);

    // Now ann has only play time in common with the player, and bob has kills but no play time.
    // Neither becomes the rival.
    pick(StatKeys::kills, "5");
    EXPECT_FALSE(data.GetRival());
}

TEST_F(SocialDataServiceTest, TheLoadingScreenGrowsTheComparisonBeforeItLoadsTheLevel) {
    for (const char* id : {"me", "ann"}) PrefsStore::SetInt(PrefKeys::FriendBaseline(id), 0);
    // The player has 30 of the 40 missions that both have together, which is where the shares 0.75
    // and 0.25 below come from.
    ReceiveStats({{"me", {{StatKeys::playTime, "9"}, {StatKeys::missions, "30"}}},
                  {"ann", {{StatKeys::playTime, "9"}, {StatKeys::missions, "10"}}}});
    UiManager::OnStartPressed.Raise();
    PrefsStore::SetInt(PrefKeys::nextLoadingHint, 99);
    WriteAsset("scenes/stage1.yaml", "children: []");
    Spawn("children: [{prefab: managers/item_store}, {prefab: managers/curtain}]");
    auto& screen = Spawn<LoadingScreen>("prefab: screens/loading");
    const auto part = [&](const std::string& path) { return screen.GetTransform().Find("View/Rival/" + path); };
    // Moves the marker off the other's line, so that the exchange of lines has something to show.
    part("Markers/Local")->SetLocalPosition({-5, 0, 0});

    bool isLoading = false;
    LoadingScreen::OnLevelLoadStarted.Add(&screen, [&] { isLoading = true; });
    UiManager::OnLeaveAfterCover21.Raise();
    // Long enough for the bars to reach their full size, yet the level must not have begun to
    // load.
    RunSeconds(2.5f);
    EXPECT_FALSE(isLoading);
    // The share of the player is 30 / (30 + 10) = 0.75. The marker heights below follow the same
    // shares on a length of 70: 52.5 and 17.5.
    EXPECT_FLOAT_EQ(part("Local/Bar")->GetLocalScale().y, 0.75f);
    EXPECT_EQ(part("Other/Score")->GetComponent<TextMesh>()->GetText(), "10");
    // The name has eleven characters, and the first ten are shown with dots after them.
    EXPECT_EQ(part("Other/Name")->GetComponent<TextMesh>()->GetText(), "Name of an...");
    EXPECT_FALSE(part("Other/Highlight")->GetGameObject().IsActiveSelf());
    // Each marker takes the other's line, so both end up on one.
    EXPECT_THAT(part("Markers/Local")->GetLocalPosition(), IsNear(Vector3{0, 52.5f, 0}));
    EXPECT_THAT(part("Markers/Other")->GetLocalPosition(), IsNear(Vector3{0, 17.5f, 0}));
    EXPECT_TRUE(RunUntil([&] { return isLoading; }, 2));
}

TEST_F(SocialDataServiceTest, AFriendsMessageTakesTheHintsPlaceOnceByTheFriendsName) {
    // The inbox is an array of strings, each of them a message in JSON. Ann is a friend with kind
    // 1, zed is nobody's friend, and bob's kind 2 is not one that the hint shows.
    PrefsStore::SetString(PrefKeys::inboxMessages, R"(["{\"sender\":\"ann\",\"kind\":1}",)"
                                                   R"( "{\"sender\":\"zed\",\"kind\":0}",)"
                                                   R"( "{\"sender\":\"bob\",\"kind\":2}"])");
    Spawn("children: [{prefab: managers/item_store}, {prefab: managers/curtain}, {components: {MessageInbox: {}}}]");
    WriteAsset("scenes/stage1.yaml", "children: []");
    RunFrames(1);
    // Opens a loading screen, reads its hint and removes it at once, so that the next call starts
    // with a new screen. The text is copied into a string of its own before the screen and its
    // labels are destroyed.
    const auto showForLevelLoad = [this] {
        GameObject& screen = Spawn("prefab: screens/loading");
        UiManager::OnLeaveAfterCover21.Raise();
        RunFrames(2);
        const Transform& hint = *screen.GetTransform().Find("View/Hint");
        const auto text = [&](const char* name) { return hint.Find(name)->GetComponent<TextMesh>()->GetText(); };
        const std::string shown = text("Heading") + "|" + text("Text");
        DestroyImmediate(screen);
        return shown;
    };

    // The draw picks ann among the two of kind 0 or 1; a stranger's message then goes without a word.
    Random::SetSource([] { return 0.0f; });
    EXPECT_EQ(showForLevelLoad(), Localization::Get("hint.friendTitle") + "|" +
                                      Text::Format(Localization::Get("hint.friendDare"), std::string("Name of ann")));
    // Zed's message is used up here although the usual hint appears, which is why only bob's is
    // left in the inbox.
    EXPECT_EQ(showForLevelLoad(), Localization::Get("hint.title") + "|" + Localization::Get("hint.slowMotion"));
    EXPECT_EQ(PrefsStore::GetString(PrefKeys::inboxMessages), R"(["{\"sender\":\"bob\",\"kind\":2}"])")
        << "a kind that is not shown stays";
}

// A flight begun at once after a launch would drop every message, its sender not on the board yet.
TEST_F(SocialDataServiceTest, AFriendsMessageWaitsUntilTheBoardKnowsItsSender) {
    const std::string inbox = R"(["{\"sender\":\"ann\",\"kind\":0}"])";
    PrefsStore::SetString(PrefKeys::inboxMessages, inbox);
    // The new managers are not signed in and their board is empty. The data service was spawned
    // apart from them and lives on.
    Restart();
    Spawn("components: {MessageInbox: {}}");
    RunFrames(1);
    ASSERT_EQ(Board().GetFriendCount(), 0);
    // Nothing is handed out and, as the next line checks, nothing is removed either.
    EXPECT_FALSE(data.TakeFriendMessage());
    EXPECT_EQ(PrefsStore::GetString(PrefKeys::inboxMessages), inbox);

    SignIn();
    const std::optional<SocialDataService::FriendMessage> message = data.TakeFriendMessage();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->senderName, "Name of ann");
    // A message that has been handed out is gone from the inbox.
    EXPECT_FALSE(data.TakeFriendMessage());
}

TEST_F(SocialDataServiceTest, RankingsInQuickSuccessionAskForStatisticsOnce) {
    for (int refresh = 0; refresh < 2; ++refresh) {
        Board().RefreshFriends(LeaderboardIds::totalScore);
        RunSeconds(1);
    }
    // The record begins with the fixture, so the one request allowed here also covers the refresh
    // after the sign-in.
    EXPECT_THAT(posts[ServerPaths::friendStats], ElementsAre(R"(["ann","bob","me","me",""])"));
}

TEST_F(SocialDataServiceTest, GiftsGoOnlyToFriendsWhomTheServerAllows) {
    // Only the answer 0 permits a gift. Bob's 3 forbids it, and cy was not asked about at all.
    replies[ServerPaths::checkRecipients] = R"({"ann":0,"bob":3,"cy":"x"})";
    Gifts::SendToFriends([](std::string_view sender) { return "from " + std::string(sender); });
    RunSeconds(1);

    // The ids travel as JSON text inside the JSON object, hence the escaped quotes.
    EXPECT_THAT(posts[ServerPaths::checkRecipients], ElementsAre(R"({"array":"[\"ann\",\"bob\"]"})"));
    EXPECT_THAT(posts[ServerPaths::sendGifts],
                ElementsAre(R"({"ids":"[\"ann\"]","values":"[\"from Me\"]","lifetime":2592000})"));
}

TEST_F(SocialDataServiceTest, RepliesAreConvertedAndGarbageReadsAsNothing) {
    // Sends three requests of different kinds and notes one entry for each callback, with an empty
    // string for a refusal or nothing. The callbacks write to a local list, so the second of
    // running must take in all the replies. Sorting makes the result independent of the order in
    // which they arrive.
    const auto ask = [] {
        List<std::string> heard;
        SocialDataService::PostIdsForFlag({"me"}, [&](bool due) { heard.push_back(due ? "due" : ""); });
        SocialDataService::PostIdsForList({"me"}, [&](const auto& gifts) { heard.push_back(Text::Join(gifts, "+")); });
        SocialDataService::RequestServerTime(
            [&](bool ok, DateTime time) { heard.push_back(ok ? time.ToString() : ""); });
        RunSeconds(1);
        std::ranges::sort(heard);
        return heard;
    };
    // The time has a space before it and a line break after it, and must be read all the same.
    replies = {{ServerPaths::cardReward, ServerReplies::confirmed},
               {ServerPaths::fetchGifts, R"(["a","b"])"},
               {ServerPaths::time, " 2031-04-09 17:05:00\n"}};
    EXPECT_THAT(ask(), ElementsAre("2031-04-09 17:05:00", "a+b", "due"));
    // The text is an array cut off in the middle. Each callback must still come, so three empty
    // entries are expected rather than none.
    for (auto& [path, reply] : replies) reply = "[\"trunc";
    EXPECT_THAT(ask(), ElementsAre("", "", ""));
}
