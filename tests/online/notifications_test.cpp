/*
 * Runs reminders, push registration, social requests and friends' records against fakes, a
 * loopback server and a clock the tests move by hand. A pause schedules notifications and the
 * resume after it decides which offer is active, so the reminder tests are built from pause,
 * advance, resume. Push tests start from a signed-in hub and wait for what reaches the server.
 * Record tests set canned replies first, then start a level and look at the markers or posts that
 * follow.
 */
#include "effects/collectibles/radius_zone.h"
#include "foundation/game_state.h"
#include "online/friends/online_records.h"
#include "online/notifications/push_registration.h"
#include "online/notifications/reminder_scheduler.h"
#include "online/social/social_data_service.h"
#include "online/social/social_request_handler.h"
#include "online/social_test.h"
#include "online/sync/server_save_sync.h"
#include "online/tools/notification_test_panel.h"
#include "online/tools/save_data_panel.h"
#include "platform/services/service_settings.h"
#include "progression/energy_timer.h"
#include "progression/player_progress.h"
#include "support/game_server.h"
#include "world/collectibles/online_record_marker.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr int hour = 60 * 60;

class ReminderTest : public GameTest {
protected:
    // The absence counts from this call's own pause, so calls in a row do not add up: 23 hours and
    // then 24 are two separate absences.
    void StayAway(int hours) {
        scheduler.OnApplicationPause(true);
        clock->Advance(hours * hour);
        scheduler.OnApplicationPause(false);
    }

    FakeNotifications& notifications = InstallFake<FakeNotifications>();
    ReminderScheduler& scheduler = Spawn<ReminderScheduler>("prefab: managers/reminders");
};

TEST_F(ReminderTest, FiveAreScheduledOnceTheFirstRunIsOver) {
    scheduler.OnApplicationPause(true);
    List<double> days;
    for (const auto& each : notifications.scheduled)
        days.push_back(each.fireDate.SecondsSince(DateTime::Now()) / (24 * hour));
    // The exact match holds because the clock stands still between the pause and Now(): the first
    // entry is 86400 / 86400 = 1.
    EXPECT_THAT(days, testing::ElementsAre(1, 3, 7, 14, 30));
    scheduler.OnApplicationPause(false);
    PlayerProgress::SetPhase(PlayerProgress::phaseFirstRun);
    scheduler.OnApplicationPause(true);
    EXPECT_THAT(notifications.scheduled, IsEmpty());
}

TEST_F(ReminderTest, AReminderIsActiveOnlyInItsWindowAndUntilItIsUsed) {
    // The first reminder is due at 24 hours and its window closes at 46, and both ends count as
    // outside. At 23 hours nothing is due yet.
    for (const int hours : {23, 24, 46}) {
        StayAway(hours);
        EXPECT_EQ(scheduler.GetActiveReminderVariant(), -1) << hours;
    }
    StayAway(27);
    EXPECT_TRUE(scheduler.IsActiveReminderType8());
    EXPECT_EQ(scheduler.GetActiveReminderVariant(), 1);
    // 27 + 19 = 46 hours since the pause, so the offer has to end here without another resume.
    clock->Advance(19 * hour);
    RunFrames();
    EXPECT_FALSE(scheduler.IsActiveReminderType8());

    StayAway(27);
    RadiusZone::OnZoneEvent0.Raise(Add<RadiusZone>());
    EXPECT_FALSE(scheduler.IsActiveReminderType8());
}

TEST_F(ReminderTest, TheOfferLastsItsWindowAcrossACloseAndANewStartUntilItIsUsed) {
    // Closing pauses once more, so the running offer has to outlive that pause. The test sends the
    // new scheduler no resume; what it knows must come from saved data. DestroyImmediate removes
    // the old one before the new one spawns.
    const auto startAgain = [this](ReminderScheduler& closing) -> ReminderScheduler& {
        closing.OnApplicationPause(true);
        DestroyImmediate(closing.GetGameObject());
        clock->Advance(hour);
        return Spawn<ReminderScheduler>("prefab: managers/reminders");
    };
    StayAway(27);
    ASSERT_TRUE(scheduler.IsActiveReminderType8());
    // 27 + 1 = 28 hours after the first pause, still short of 46. The fixture's scheduler is
    // destroyed by now, so later steps must use the returned one.
    ReminderScheduler& reopened = startAgain(scheduler);
    EXPECT_TRUE(reopened.IsActiveReminderType8());
    EXPECT_EQ(reopened.GetActiveReminderVariant(), 1);

    RadiusZone::OnZoneEvent0.Raise(Add<RadiusZone>());
    EXPECT_FALSE(startAgain(reopened).IsActiveReminderType8());
}

TEST_F(ReminderTest, AReminderKeepsItsWindowWhenTheZoneMovesWhileAway) {
    struct Case {
        double zoneHours;
        double hoursAway;
        bool isActive;
    };
    // The first reminder fires a day after the game went to the background, and its window lasts 22 hours.
    for (const auto [zoneHours, hoursAway, isActive] : {Case{-9, 24.1, true}, Case{-1, 24.1, true}, Case{8, 24.1, true},
                                                        Case{1, 23.9, false}, Case{-9, 46.1, false}}) {
        // Local time must not decide. Away 23.9 hours with the zone one hour ahead, local time has
        // moved 24.9 hours, yet nothing is due; away 46.1 hours at -9 it has moved 37.1, yet the
        // window is over.
        clock->SetUtcOffset(0);
        scheduler.OnApplicationPause(true);
        clock->SetUtcOffset(zoneHours * hour);
        clock->Advance(hoursAway * hour);
        scheduler.OnApplicationPause(false);
        EXPECT_EQ(scheduler.GetActiveReminderVariant() != -1, isActive) << zoneHours << " h, away " << hoursAway;
        // Three days clear the 22-hour window, so an offer left active by one case cannot pass for
        // the next one's.
        clock->Advance(3 * 24 * hour);
        RunFrames();
    }
}

TEST_F(ReminderTest, ARecordSavedInLocalTimeByAnEarlierVersionIsReadInThePresentZone) {
    clock->SetUtcOffset(2 * hour);
    const DateTime now = DateTime::Now();
    // The window runs from an hour ago to an hour ahead in local time. Read as UTC, its start
    // would lie an hour in the future and the reminder would not be active.
    const std::string saved = Text::Format(R"({{"type":"8","start":"{}","end":"{}","variant":"1"}})",
                                           now.AddSeconds(-hour).ToString(), now.AddSeconds(hour).ToString());
    PrefsStore::SetScrambledString(PrefKeys::Reminder(0), saved);
    scheduler.OnApplicationPause(false);
    EXPECT_TRUE(scheduler.IsActiveReminderType8());
}

TEST_F(ReminderTest, ALevelReminderNamesOneOfTheStagesThatHaveBeenStarted) {
    for (const int level : {1, 2, 3}) PrefsStore::SetInt(PrefKeys::StageState(PlayMode::Campaign, level), 1);
    // A draw just under 1 must pick the last of the three started stages, 3, and not run past it.
    Random::SetSource([] { return 0.99f; });
    StayAway(27);
    EXPECT_TRUE(scheduler.IsActiveReminderType8());
    EXPECT_EQ(scheduler.GetActiveReminderVariant(), 3);
}

TEST_F(ReminderTest, AnUpgradeReminderOffersItsKindUntilThatIsBought) {
    PlayerProgress::RaiseUpgradeLevel6(0);
    // One absence need not bring an upgrade offer, so they are repeated until one does; the limit
    // of 100 ends the loop otherwise.
    for (int tries = 0; tries < 100 && !scheduler.HasActiveOffer(); ++tries) StayAway(27);
    EXPECT_FALSE(scheduler.IsUpgradeBelowCap("U5"));
    scheduler.OnUpgradeNamed("U5");
    EXPECT_TRUE(scheduler.IsUpgradeBelowCap("U6"));
    scheduler.OnUpgradeNamed("U6");
    EXPECT_FALSE(scheduler.IsUpgradeBelowCap("U6"));
}

TEST_F(ReminderTest, TheSwitchOffersWhatIsOwnedAndBelowItsCap) {
    scheduler.SetEnabled(true);
    StayAway(1);
    EXPECT_TRUE(scheduler.IsUpgradeBelowCap("U1"));
    EXPECT_FALSE(scheduler.IsUpgradeBelowCap("U0"));
    EXPECT_FALSE(scheduler.IsUpgradeBelowCap("U2"));
    // Level 40 takes U1 off the offer, and as nothing else was open, the saved switch goes back to
    // 0 too.
    PlayerProgress::RaiseUpgradeLevel1(40);
    EXPECT_FALSE(scheduler.HasOpenUpgrades());
    EXPECT_EQ(PrefsStore::GetScrambledInt(PrefKeys::reminderOfferOn), 0);
}

class PushTest : public GameTest {
protected:
    PushTest() {
        // Two raw bytes, the first below 16, so the hex text sent must keep its leading zero:
        // "0AFF", not "AFF".
        notifications.token = "\x0A\xFF";
        Spawn("prefab: managers/application");
        SocialHub::GetInstance().Authenticate();
        RunFrames(2);
    }

    static bool IsTokenSent() { return PrefsStore::GetInt(PrefKeys::pushTokenSent) == 1; }

    GameServer server;
    FakeGameServices& services = InstallFake<FakeGameServices>();
    FakeNotifications& notifications = InstallFake<FakeNotifications>();
};

TEST_F(PushTest, TheSignedTokenIsSentOnce) {
    PushRegistration::Instance->RegisterForPush();
    ASSERT_TRUE(LoopbackServer::RunUntil(IsTokenSent));
    PushRegistration::Instance->RegisterForPush();
    EXPECT_FALSE(PushRegistration::Instance->IsInvoking());
    EXPECT_EQ(server.GetForms(ServerPaths::pushToken).front().Find("token"), "0AFF");
}

TEST_F(PushTest, AnErrorPageDoesNotCountAsSent) {
    int posts = 0;
    Http::Serve(std::string(getenv("VELTRANE_PUSH_SERVER_ADDRESS")) + ServerPaths::pushToken, [&](const HttpRequest&) {
        ++posts;
        return HttpResponse{.status = 502, .body = "<html>"};
    });
    PushRegistration::Instance->RegisterForPush();
    // Seven seconds leave room for a quick second try, which would raise posts above 1.
    RunSeconds(7);
    EXPECT_EQ(posts, 1);
    EXPECT_FALSE(IsTokenSent());
}

TEST_F(PushTest, NoSecretTokenOrDeviceCodeIsLogged) {
    // Static, since the sink outlives this function.
    static std::string log;
    Debug::SetSink([](LogLevel, std::string_view line) { log += line; });
    notifications.token = "\xDE\xAD\xBE\xEF";
    PushRegistration::Instance->RegisterForPush();
    ASSERT_TRUE(LoopbackServer::RunUntil(IsTokenSent));

    const std::string code = ServerSaveSync::GetDeviceCode();
    LoadScene("save_data");
    RunFrames();
    SaveDataPanel& panel = *FindObjectOfType<SaveDataPanel>();
    panel.uploadCode = code;
    panel.SendUpload();
    ASSERT_TRUE(LoopbackServer::RunUntil([&] { return panel.uploadCode.empty(); }));

    // The body cannot be parsed and quotes the device code, so an error message that repeated the
    // reply would put the code in the log.
    server.Answer(ServerPaths::downloadSave, "<html>No save for " + code);
    const EventCounter failures(ServerSaveSync::OnDownloadFailed);
    Add<ServerSaveSync>().RequestDownload();
    ASSERT_TRUE(LoopbackServer::RunUntil([&] { return failures.Count() == 1; }));

    // Shows that the sink caught the failure; with an empty log the searches below would pass
    // without testing anything.
    EXPECT_THAT(log, testing::HasSubstr("cannot be read"));
    for (const std::string& secret : {ServiceSettings::Get("requestSecret"), std::string("DEADBEEF"), code}) {
        EXPECT_FALSE(Text::Contains(log, secret)) << secret;
    }
}

TEST_F(PushTest, OnlyALongWaitForEnergyIsAnnouncedAndComingBackCancelsIt) {
    for (const char* manager : {"game", "item_store", "progression"}) Spawn(std::string("prefab: managers/") + manager);
    RunFrames(2);
    EnergyTimer& energy = EnergyTimer::GetInstance();
    energy.SetCount(energy.GetCapacity() - 1);
    PushRegistration::Instance->OnApplicationPause(true);
    EXPECT_THAT(notifications.scheduled, IsEmpty());

    // One short of capacity was too short a wait to announce. From 0 the notice is due when energy
    // is full, to within a second.
    energy.SetCount(0);
    PushRegistration::Instance->OnApplicationPause(true);
    ASSERT_THAT(notifications.scheduled, SizeIs(1));
    EXPECT_NEAR(notifications.scheduled[0].fireDate.SecondsSince(DateTime::Now()), energy.GetSecondsToFull(), 1);
    PushRegistration::Instance->OnApplicationPause(false);
    EXPECT_THAT(notifications.scheduled, IsEmpty());
}

TEST_F(PushTest, TheTestPanelsGiftReachesTheReceiverWithANotice) {
    LoadScene("notification_test");
    NotificationTestPanel& panel = *FindObjectOfType<NotificationTestPanel>();
    // Receivers are counted from 0, so index 1 is "tester-2". Card number 4 and kind 2 come back
    // below as "card4.2".
    panel.SelectReceiver(1);
    panel.SetCardNumber(4);
    panel.SelectCardKind(2);
    panel.SendCardNotice();
    ASSERT_TRUE(LoopbackServer::RunUntil([&] { return !server.GetForms(ServerPaths::pushMessage).empty(); }));
    EXPECT_EQ(server.GetForms(ServerPaths::pushMessage).front().Find("target"), "tester-2");

    List<std::string> gifts;
    bool isAsking = false;
    ASSERT_TRUE(LoopbackServer::RunUntil([&] {
        // The predicate runs repeatedly. exchange marks a fetch as under way and returns the old
        // mark, so one request is open at a time; the callback clears the mark, and an empty list
        // leads to another fetch.
        if (!gifts.empty() || std::exchange(isAsking, true)) return !gifts.empty();
        SocialDataService::PostIdsForList({"tester-2"}, [&](const List<std::string>& fetched) {
            gifts = fetched;
            isAsking = false;
        });
        return false;
    }));
    EXPECT_THAT(gifts, testing::ElementsAre("cardGift.card4.2.Tester One"));
}

using SocialRequestTest = SocialTest;

TEST_F(SocialRequestTest, RequestsAreGrantedOnceAndCleared) {
    auto& scheduler = Add<ReminderScheduler>();
    Hub().StoreRequest("a", "", R"({"kind": "stars", "amount": 100})");
    Hub().StoreRequest("b", "", R"({"kind": "pony"})");
    Hub().StoreRequest("c", "", R"({"kind": "offer"})");
    auto& handler = Add<SocialRequestHandler>();
    // Stored after the handler was added, unlike the first three. 100 + 250 = 350, while granting
    // the first twice would give 450. The unknown kind grants nothing but is cleared as well.
    Hub().StoreRequest("d", "", R"({"kind": "stars", "amount": 250})");
    handler.ProcessRequests();
    EXPECT_EQ(PlayerProgress::GetStars(), 350);
    EXPECT_TRUE(scheduler.HasOpenUpgrades());
    EXPECT_THAT(Hub().GetRequests(), IsEmpty());
}

class OnlineRecordsTest : public SocialTest {
protected:
    OnlineRecordsTest() {
        AddGameCenterFriend("ann", 10);
        SignIn();
        GameState::SetLevel(2);
    }

    // Replies must be set before this call: the 0.3 seconds run here let the records arrive and
    // the first segment's markers be placed.
    OnlineRecords& StartLevel() {
        auto& records = Spawn<OnlineRecords>("components: {OnlineRecords: {markerPrefab: collectibles/friend_marker}}");
        RunSeconds(0.3f);
        return records;
    }
    // The object is serialized and then held as a JSON string, so a reply is an array of texts,
    // not of objects.
    static Json MakeRecord(int level, int segment, const char* owner) {
        return Json::MakeObject({{"s", level}, {"segment", segment}, {"d", "30.0"}, {"record", "r"}, {"id", owner}})
            .Serialize();
    }
    static List<Ref<OnlineRecordMarker>> GetMarkers() { return FindObjectsOfType<OnlineRecordMarker>(); }
};

TEST_F(OnlineRecordsTest, FriendsRecordsAreMarkedSegmentBySegment) {
    // One of these five entries counts. The others lack the record's fields, are not text, belong
    // to someone who is no friend, or are for level 1 while level 2 is played.
    Json reply = Json::MakeArray(
        {R"({"id": "ann"})", 7, MakeRecord(2, 0, "stranger"), MakeRecord(1, 0, "ann"), MakeRecord(2, 0, "ann")});
    for (int i = 0; i < 25; ++i) reply.Append(MakeRecord(2, 1, "ann"));
    replies[ServerPaths::friendRecords] = reply.Serialize();
    OnlineRecords& records = StartLevel();
    EXPECT_THAT(GetMarkers(), SizeIs(1));
    records.PlaceNext();
    // One marker from segment 0 and 21 of the 25 from segment 1, so a segment's share is limited.
    EXPECT_THAT(GetMarkers(), SizeIs(22));
    for (const Ref<OnlineRecordMarker>& marker : GetMarkers()) {
        EXPECT_NEAR(marker->GetTransform().GetPosition().z, 30, 2);
        EXPECT_NEAR(marker->GetTransform().GetPosition().x, 0, 3.21f);
    }
}

TEST_F(OnlineRecordsTest, AFriendsPictureIsFetchedOnceHoweverManyRecordsTheyHave) {
    login.friends = {{"cy", "Cy"}};
    replies[ServerPaths::friendScores] = R"([{"id": "cy", "score": 5}])";
    LogIn();
    replies[ServerPaths::friendRecords] = Json::MakeArray({MakeRecord(2, 0, "cy"), MakeRecord(2, 1, "cy")}).Serialize();
    StartLevel();
    EXPECT_THAT(posts["/picture/cy"], SizeIs(1));
}

TEST_F(OnlineRecordsTest, OnlyAFurtherRunIsPosted) {
    // Level 2 is finished first, so the later run on level 1 is no further and must add no post.
    StartLevel().OnLevelCompleted();
    GameState::SetLevel(1);
    StartLevel().OnLevelCompleted();
    RunSeconds(0.3f);
    ASSERT_THAT(posts[ServerPaths::postRecord], SizeIs(1));
    const Json posted = Json::Parse(posts[ServerPaths::postRecord].front()).value();
    EXPECT_EQ(ServerJson::GetText(posted, "id"), "me");
    EXPECT_EQ(ServerJson::GetText(posted, "s"), "2");
    EXPECT_EQ(ServerJson::GetText(posted, "segment"), "100");
    EXPECT_NEAR(PrefsStore::ParseFloat(ServerJson::GetText(posted, "d")), 12, 2);
}

}  // namespace
