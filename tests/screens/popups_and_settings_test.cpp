/*
 * Plays through the popups and the settings screen with simulated touches, keys, alert buttons and
 * server replies, and checks which screen ends up with the player's touches. Load brings in the
 * prefabs that a popup test needs, while the settings tests start from the settings scene. An
 * event or Open then shows a screen, Find and Tap work on whichever screen is current, and Settle
 * waits out the fades before naming it. Device, ad network and notifications are fakes that the
 * tests steer and read back.
 */
#include <csignal>

#include <sys/resource.h>

#include "foundation/input_layer.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_text.h"
#include "foundation/names.h"
#include "foundation/pref_keys.h"
#include "foundation/web/version_checker.h"
#include "online/ads/ad_adapters.h"
#include "online/ads/ad_mediation.h"
#include "online/notifications/push_registration.h"
#include "online/server_protocol.h"
#include "online/sync/cloud_sync_controller.h"
#include "platform/net/http.h"
#include "platform/services/application.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/profile.h"
#include "platform/text/text_mesh.h"
#include "progression/cards/card_manager.h"
#include "progression/progression_test.h"
#include "screens/friends/friend_list_screen.h"
#include "screens/hangar/drawer_buttons.h"
#include "screens/hangar/energy_buttons.h"
#include "screens/popups/quit_confirm_popup.h"
#include "screens/popups/reward_ad_popup.h"
#include "screens/popups/update_notice_screen.h"
#include "screens/rewards/reward_reveal_screen.h"
#include "screens/settings/settings_screen.h"
#include "ship/player_ship_base.h"
#include "support/fake_plugins.h"
#include "support/game_server.h"
#include "ui/screen_curtain.h"

namespace {

class ScreensTest : public ProgressionTest {
protected:
    ScreensTest() {
        Spawn("prefab: managers/curtain");
        Spawn("prefab: managers/ads");
        // The curtain is put away without a fade, as Settle expects it to be gone.
        ScreenCurtain::GetInstance().ShowImmediate(false);
    }

    void Load(const std::string& prefabs) {
        SpawnMenus(prefabs);
        RunSeconds(1.5f);
    }

    /// Once the fades have ended: the screen that has the player's touches, or the empty text.
    static std::string Settle() {
        // Besides naming the screen, each call checks that touches are enabled again and the
        // curtain is up, so a flow that leaves the player locked out fails here even if the right
        // screen is open.
        RunSeconds(3);
        EXPECT_TRUE(InputLayer::IsTouchEnabled());
        EXPECT_FALSE(ScreenCurtain::GetInstance().IsVisible());
        const Ref<ScreenBase> screen = ScreenManager::GetInstance().GetCurrentScreen();
        return screen ? screen->GetName() : "";
    }

    /// Below the current screen's view.
    static Transform& Find(const std::string& path) {
        // Both the current screen and the path must exist, so a test opens a screen before it uses
        // this or the helpers built on it.
        return *ScreenManager::GetInstance().GetCurrentScreen()->GetTransform().Find("View/" + path);
    }
    // The second argument moves the point sideways in world units, to grab a slider or switch
    // beside its middle.
    static Vector2 PointOf(const std::string& path, float right = 0) {
        return At(Find(path).GetPosition().x + right, Find(path).GetPosition().y);
    }
    static void Tap(const std::string& path) { Hand::Tap(PointOf(path)); }
    static bool IsActive(const std::string& path) { return Find(path).GetGameObject().IsActiveInHierarchy(); }

    // Members are set up before the constructor's body runs, so the fake device is in place when
    // the managers are spawned there.
    FakeDevice& device = InstallFake<FakeDevice>();
};

using PopupTest = ScreensTest;

TEST_F(PopupTest, QuittingAsksFirstAndWaitsForTheCurtain) {
    Load("screens/quit_confirm");
    const EventCounter closed(QuitConfirmPopup::OnClosed);
    // A press is told in two events, first the button's own and then the general tap. After the
    // drawer button's the popup must stay shut; after the other button's it opens.
    MenuDrawerButton::OnPressed.Raise();
    UiManager::OnButtonTapped.Raise();
    EXPECT_EQ(Settle(), "");

    AnimatorTriggerButton::OnPressed.Raise();
    UiManager::OnButtonTapped.Raise();
    ASSERT_EQ(Settle(), ScreenNames::quitConfirm);
    Hand::HitKey(KeyCode::Escape);
    EXPECT_EQ(Settle(), "");
    EXPECT_EQ(closed.Count(), 1);

    Open(ScreenNames::quitConfirm);
    Tap("Quit");
    // The quit is not requested in the moment of the tap but some time later, so it is waited for
    // instead of being checked once.
    EXPECT_FALSE(Engine::IsQuitRequested());
    EXPECT_TRUE(RunUntil(Engine::IsQuitRequested));
}

// The popup says that progress is saved, which must not be said while the disk refuses it.
TEST_F(PopupTest, QuittingSaysWhenTheLatestProgressCouldNotBeSaved) {
    Load("screens/quit_confirm");
    ASSERT_EQ(Profile::Open(scratchFolder / "profile").error, "");
    // Opens the popup anew each time and closes it after reading, because the text is to reflect
    // whether saving works at that opening.
    const auto question = [this] {
        Open(ScreenNames::quitConfirm);
        const std::string text = Find("Question").GetComponent<LocalizedText>()->GetText();
        ScreenManager::GetInstance().GetCurrentScreen()->Close();
        Settle();
        return text;
    };
    // A write beyond the file size limit raises this signal, which by default ends the process.
    // With the signal ignored, the write fails with an error that the game can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 0. The hard limit stays as it was, so the process may raise the
    // soft one again afterwards.
    const rlimit none{0, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
    // A changed value gives the profile something to write, and the next frame tries to save it
    // and fails.
    PlayerPrefs::SetInt("bought", 1);
    RunFrames();
    EXPECT_EQ(question(), Localization::Get("quit.notSaved"));
    // With the limit lifted, the popup goes back to its usual question, so the warning lasts no
    // longer than the trouble.
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(question(), Localization::Get("quit.question"));
    // The whole episode logs a single error, not one for each attempt or frame.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("cannot be saved")));
    Profile::Close();
}

TEST_F(PopupTest, EachOneClosesByItsButtonAndByTheBackRequest) {
    Load("screens/info, screens/follow_up, screens/quit_confirm, screens/update_notice");
    // Each popup is opened twice, once to be closed by its own button and once by Escape, and both
    // ways must leave no screen with the touches.
    for (const auto& [screen, button] : {std::pair{ScreenNames::info, "Close"},
                                         {ScreenNames::followUp, "Decline"},
                                         {ScreenNames::quitConfirm, "Cancel"},
                                         {ScreenNames::updateNotice, "Close"}}) {
        Open(screen);
        Tap(button);
        EXPECT_EQ(Settle(), "");
        Open(screen);
        Hand::HitKey(KeyCode::Escape);
        EXPECT_EQ(Settle(), "");
    }
}

TEST_F(PopupTest, TheAdOfferSaysWhyThereIsNoAdAndTheMapOpensOnTheFreeReward) {
    Load("screens/reward_ad");
    // No ad network is installed, so the offer stays hidden in both passes: offline the popup
    // blames the connection, online the lack of an ad.
    for (const bool isOnline : {false, true}) {
        Application::OverrideReachability(isOnline);
        EnergyAdButton::OnPressed.Raise();
        ASSERT_EQ(Settle(), ScreenNames::rewardAd);
        EXPECT_FALSE(IsActive("Offer"));
        EXPECT_TRUE(IsActive(isOnline ? "NoAd" : "Offline"));
        isOnline ? Tap("NoAd/Close") : Hand::HitKey(KeyCode::Escape);
        EXPECT_EQ(Settle(), "");
    }
    // The free reward needs both enough flights and a full interval. The high play count settles
    // the first and the elapsed time the second, so the claim can go through and move the index to
    // 1.
    PrefsStore::SetInt(PrefKeys::playCount, 1000);
    Rewards().SetElapsed(Rewards().GetInterval());
    UiManager::OnOpened.Raise();
    Tap("FreeReward/Claim");
    EXPECT_EQ(Settle(), "");
    EXPECT_EQ(Rewards().GetClaimIndex(), 1);
}

TEST_F(PopupTest, TheCurtainLiftsHoweverTheAdRequestEnds) {
    // The fake network is installed before the placement is prepared, so that there is an ad to
    // offer.
    auto& network = InstallFake<FakeAdNetwork>(AdNetworkNames::chartboost);
    Load("screens/reward_ad, screens/reward_reveal");
    AdMediation::PreparePlacement(AdPlacementNames::energy);
    const auto askForAd = [&] {
        EnergyAdButton::OnPressed.Raise();
        Settle();
        Tap("Offer/Watch");
        RunSeconds(2);
    };

    // With a skip count of 1, the next request runs no ad. The popup must then close and the
    // curtain lift although the network never reports back. The request after it does reach the
    // network.
    AdMediation::SetSkipCount(AdPlacementNames::energy, 1);
    askForAd();
    EXPECT_FALSE(network.showing);
    EXPECT_EQ(Settle(), "");

    askForAd();
    network.Close(AdOutcome::Skipped);
    EXPECT_EQ(Settle(), "");

    askForAd();
    // A watched ad leads on to the reward screen, whereas the skipped one above left no screen
    // open.
    network.Close(AdOutcome::Finished, 1);
    RunSeconds(5);
    EXPECT_EQ(Settle(), ScreenNames::rewardReveal);
}

TEST_F(PopupTest, TheFollowUpComesAfterTheFirstAndFifthRewardUntilItIsAccepted) {
    Load("screens/follow_up");
    for (int claim = 1; claim <= 5; ++claim) {
        // The claim index is set before the events, since it decides whether the follow-up is due.
        Rewards().SetClaimIndex(claim);
        RewardManager::OnRewardGranted.Raise();
        RewardRevealScreen::OnRewardGranted.Raise(RewardRevealScreen::GrantKind::Stars, {});
        const bool isDue = claim == 1 || claim == 5;
        // When the follow-up is due, touches are already off right after the events, before the
        // popup has faded in. At claims 2 to 4 they stay on.
        EXPECT_EQ(InputLayer::IsTouchEnabled(), !isDue);
        ASSERT_EQ(Settle(), isDue ? ScreenNames::followUp : "");
        // Declining at the first claim stores no answer, so the key is still absent when the
        // question returns at the fifth.
        EXPECT_FALSE(PrefsStore::HasKey(PrefKeys::pushAccepted));
        if (isDue) Tap(claim == 1 ? "Decline" : "Accept");
        EXPECT_EQ(Settle(), "");
    }
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::pushAccepted), 1);
    // This event comes after the popup was accepted, and it no longer opens.
    FriendListScreen::OnClosedAfterDelay.Raise();
    EXPECT_EQ(Settle(), "");
}

TEST_F(PopupTest, AYesToNotificationsRegistersOnlyWhereTheDeviceShowsThemAndElseSaysWhyNot) {
    Load("screens/follow_up");
    // The component that carries out the registration has to exist in the scene before the player
    // accepts.
    Spawn("{components: {PushRegistration: {}}}");
    FakeNotifications& notifications = InstallFake<FakeNotifications>();
    for (const bool canNotify : {true, false}) {
        // The answer, the registration and the alerts from the previous pass are wiped, so that
        // each pass shows its own effect.
        PrefsStore::DeleteKey(PrefKeys::pushAccepted);
        notifications.isRegistered = false;
        notifications.canNotify = canNotify;
        device.alerts.clear();
        Open(ScreenNames::followUp);
        Tap("Accept");
        EXPECT_EQ(Settle(), "") << canNotify;
        // The yes is stored even where the device shows no notifications. The player is told so
        // once by the alert instead of being asked again.
        EXPECT_EQ(PrefsStore::GetInt(PrefKeys::pushAccepted), 1) << "it asks no more";
        EXPECT_EQ(notifications.isRegistered, canNotify);
        ASSERT_EQ(device.alerts.Count(), canNotify ? 0 : 1);
        if (!canNotify) {
            EXPECT_EQ(device.alerts[0].message, Localization::Get("notifications.unavailable"));
        }
    }
}

TEST_F(PopupTest, TheUpdateNoticeOpensTheStoreAndIsAcknowledgedByClosing) {
    setenv("VELTRANE_STORE_PAGE_ADDRESS", "https://store.test/game", 1);
    Load("screens/update_notice");
    const EventCounter closed(UpdateNoticeScreen::OnClosed);
    // The flag stands for a newer version having been found, and the event below then brings up
    // the notice.
    VersionChecker::GetInstance().SetFlag(true);
    UiManager::OnUiEvent15.Raise();
    Settle();
    Tap("Store");
    // Going to the store leaves the notice open and the version unacknowledged. Closing it is what
    // clears the flag.
    ASSERT_EQ(Settle(), ScreenNames::updateNotice);
    EXPECT_THAT(device.openedUrls, testing::ElementsAre("https://store.test/game"));
    Tap("Close");
    EXPECT_EQ(Settle(), "");
    EXPECT_EQ(closed.Count(), 1);
    EXPECT_FALSE(VersionChecker::GetInstance().GetFlag());
}

TEST_F(PopupTest, AStorePageThatCannotBeOpenedIsToldInAnAlertWithItsAddress) {
    Load("screens/update_notice");
    // The fake device turns this address down, so it is never listed among the opened ones and the
    // player gets an alert that quotes it.
    device.refusedUrls = {"https://store.test/game"};
    for (const auto& [address, message] :
         {std::pair{"https://store.test/game",
                    Text::Format(Localization::Get("link.failed"), "https://store.test/game")},
          {"", Localization::Get("link.none")}}) {
        setenv("VELTRANE_STORE_PAGE_ADDRESS", address, 1);
        device.alerts.clear();
        Open(ScreenNames::updateNotice);
        Settle();
        Tap("Store");
        ASSERT_EQ(device.alerts.Count(), 1) << address;
        EXPECT_EQ(device.alerts[0].message, message);
        EXPECT_TRUE(device.openedUrls.empty());
        Tap("Close");
        Settle();
    }
}

TEST_F(PopupTest, TheServersMessageIsBrokenIntoLinesThatFitItsBox) {
    setenv("VELTRANE_SERVER_ADDRESS", "http://game.test", 1);
    // The first message that a player is sent counts as seen.
    Http::Serve("http://game.test", [messageVersion = std::make_shared<int>(0)](const HttpRequest&) {
        // Doubled braces stand for single ones in the formatted text, and the lone pair takes the
        // version. The version goes up with every reply: the first check gets 1, which counts as
        // seen, and the second gets 2, which is news. The counter is shared through a pointer
        // because the handler itself cannot change its captures.
        return HttpResponse{.body = Text::Format(R"({{"latestVersion": 0.1, "messageVersion": {}, "message": )"
                                                 R"("The spring regatta starts on Friday: fly the event stage for )"
                                                 R"(double stars all weekend long, and bring a friend or two. )"
                                                 R"(春のレガッタは金曜日に始まります。週末はずっと星が二倍です。"}})",
                                                 ++*messageVersion)};
    });
    for (int check = 0; check < 2; ++check) {
        // Two checks are needed, each after a pause of just over a minute, and the short run
        // afterwards gives the reply time to arrive.
        PauseFor(61);
        RunSeconds(0.2f);
    }

    Load("screens/update_notice");
    ASSERT_TRUE(VersionChecker::GetInstance().GetPromptFlag());
    UiManager::OnUiEvent15.Raise();
    ASSERT_EQ(Settle(), ScreenNames::updateNotice);
    EXPECT_TRUE(IsActive("Close"));

    const TextMesh& message = *Find("Content/Notice/Message").GetComponent<TextMesh>();
    const List<std::string> lines = Text::Split(message.GetText(), "\n");
    // The English part alone is over 110 characters long, so at no more than 44 to a line it
    // already fills three lines. The Japanese part has no spaces and must be broken between
    // characters.
    EXPECT_GE(lines.Count(), 3);
    for (const std::string& line : lines) EXPECT_LE(Text::Length(line), 44) << line;
    // The box is 114 by 36 units, with a hundredth added for rounding.
    EXPECT_LE(message.GetBounds().GetSize().x, 114.01f);
    EXPECT_LE(message.GetBounds().GetSize().y, 36.01f);
    // Without a lower bound on the letter size, the text could pass the checks above by shrinking
    // until it fits.
    EXPECT_GT(message.characterSize, 2) << "still readable";
    Tap("Close");
    EXPECT_EQ(Settle(), "");
    EXPECT_FALSE(VersionChecker::GetInstance().GetPromptFlag());
}

TEST_F(PopupTest, TheRefillDisplayShowsThePriceUntilTheEnergyIsFull) {
    Transform& panel = *Spawn("prefab: ui/energy_refill_display").GetTransform().Find("Panel");
    PlayerProgress::RaiseUpgradeLevel0(1);
    PlayerProgress::RaiseUpgradeLevel1(1);
    Energy().SetCount(3);
    Energy().Tick();
    UiManager::OnConditionUnmet.Raise();
    RunSeconds(1);
    // This label appears when the stars do not cover the price: it shows at 0 stars and is gone at
    // exactly the price.
    const GameObject& price = panel.Find("Cost/TooDear")->GetGameObject();
    EXPECT_EQ(price.GetComponent<TextMesh>()->GetText(), std::to_string(Energy().GetRefillCost()));
    PlayerProgress::SetStars(0);
    RunFrames();
    EXPECT_TRUE(price.IsActiveInHierarchy());
    PlayerProgress::SetStars(Energy().GetRefillCost());
    RunFrames();
    EXPECT_FALSE(price.IsActiveInHierarchy());
    // Full energy leaves nothing to sell, so the panel switches itself off without a touch.
    Energy().RefillFull();
    RunSeconds(1);
    EXPECT_FALSE(panel.GetGameObject().IsActiveSelf());
}

class SettingsScreenTest : public ScreensTest {
protected:
    SettingsScreenTest() {
        LoadScene(SceneNames::settings);
        // A failed expectation is recorded and the test goes on. The fatal ASSERT form returns
        // from its function and cannot be used in a constructor.
        EXPECT_EQ(Settle(), ScreenNames::settings);
    }
};

TEST_F(SettingsScreenTest, SlidersAndSwitchesChangeTheSettings) {
    // Volume A belongs to the effects and B to the music. Both are read first, so that the drag
    // can be shown to move one and leave the other.
    const float effects = GameState::GetVolumeA();
    const float music = GameState::GetVolumeB();
    // The drag goes 15 units to the left and lowers the volume by a quarter. The tolerance of 0.03
    // allows for the steps in which a touch moves.
    Hand::Drag(PointOf("Music/Slider", 15), PointOf("Music/Slider"));
    EXPECT_NEAR(GameState::GetVolumeB(), music - 0.25f, 0.03f);
    EXPECT_EQ(GameState::GetVolumeA(), effects);

    Tap("Steering/Absolute");
    EXPECT_EQ(GameState::GetControlMode(), ControlMode::Absolute);
    Tap("Steering/Switch");
    EXPECT_EQ(GameState::GetControlMode(), ControlMode::Relative);

    Tap("Cloud/CloudOff");
    EXPECT_FALSE(CloudSyncController::IsCloudEnabled());
    // The switch answers to a short drag of 2 units as well as to a tap: the drag turns the cloud
    // on, and the tap below turns it off again.
    Hand::Drag(PointOf("Cloud/Switch"), PointOf("Cloud/Switch", 2), 60);
    EXPECT_TRUE(CloudSyncController::IsCloudEnabled());
    EXPECT_TRUE(IsActive("Cloud/CloudOn/Lit"));
    Tap("Cloud/Switch");
    EXPECT_FALSE(CloudSyncController::IsCloudEnabled());

    // Leaving the screen is what stores these two preferences, so they are read after the key.
    Hand::HitKey(KeyCode::Escape);
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::showMap), 1);
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::returnedFromLevel), 1) << "the map greets a returning player";
}

TEST_F(SettingsScreenTest, TheHardPressRowOffersWhatIsOwnedAndNeedsNoShip) {
    EXPECT_FALSE(IsActive("Press")) << "nothing to offer";
    PlayerProgress::RaiseUpgradeLevel(UpgradeKind::U6, 0);
    PlayerProgress::RaiseUpgradeLevel(UpgradeKind::U7, 0);
    PlayerShipBase::SetPressureMode(PressureMode::Blast);
    // The upgrades were raised while the screen was open. Loading the scene again lets it build
    // the row from what is owned now.
    LoadScene(SceneNames::settings);
    ASSERT_EQ(Settle(), ScreenNames::settings);
    // No ship exists here, so the mode has to be read and changed without one.
    ASSERT_FALSE(PlayerShipBase::mainShip);
    const auto label = [] { return Find("Press/Mode").GetComponent<TextMesh>()->GetText(); };
    EXPECT_EQ(label(), Localization::Get("settings.press.blast"));

    // The rows run in order, each starting from the mode that the one before left. From Blast,
    // next goes round to None and then to Shield; previous goes back to None and from there round
    // to Blast.
    for (const auto& [button, mode, key] : {std::tuple{"Press/NextPress", PressureMode::None, "settings.off"},
                                            {"Press/NextPress", PressureMode::Shield, "settings.press.shield"},
                                            {"Press/PreviousPress", PressureMode::None, "settings.off"},
                                            {"Press/PreviousPress", PressureMode::Blast, "settings.press.blast"}}) {
        Tap(button);
        EXPECT_EQ(PlayerShipBase::GetPressureMode(), mode) << button;
        EXPECT_EQ(label(), Localization::Get(key)) << button;
    }
}

TEST_F(SettingsScreenTest, TheLanguageListFollowsTheArrowsAndLeadsBack) {
    Tap("Language/PreviousLanguage");
    EXPECT_EQ(Localization::GetLanguage(), Language::Turkish);
    Tap("Language/Languages");
    ASSERT_EQ(Settle(), ScreenNames::language);
    const auto colourOf = [](const char* name) { return Find(name).GetComponent<TextMesh>()->GetColor(); };
    // The colours are compared with each other, not with fixed values: two languages that are not
    // chosen look alike, and the chosen one differs.
    EXPECT_EQ(colourOf("English"), colourOf("French"));
    EXPECT_NE(colourOf("Turkish"), colourOf("French"));
    // Choosing a language also closes the list, while Escape further down goes back with the
    // choice unchanged.
    Tap("German");
    EXPECT_EQ(Settle(), ScreenNames::settings);
    EXPECT_EQ(Localization::GetLanguage(), Language::German);

    Tap("Language/Languages");
    ASSERT_EQ(Settle(), ScreenNames::language);
    Hand::HitKey(KeyCode::Escape);
    EXPECT_EQ(Settle(), ScreenNames::settings);
    EXPECT_EQ(Localization::GetLanguage(), Language::German);
}

TEST_F(SettingsScreenTest, TheAboutTextRollsAndCannotBeDraggedBelowItsStart) {
    Tap("Lower/Actions/About");
    ASSERT_EQ(Settle(), ScreenNames::deviceInfo);
    // The text starts at a height of about 20 and has rolled upwards while Settle waited.
    EXPECT_GT(Find("Roll").GetLocalPosition().y, 25);
    // Dragging 120 units down asks for far more than it has rolled, so it stops at the start,
    // within the one unit that it may roll on meanwhile.
    Hand::Drag(At(0, 60), At(0, -60));
    EXPECT_NEAR(Find("Roll").GetLocalPosition().y, 20, 1);
    Hand::HitKey(KeyCode::Escape);
    EXPECT_EQ(Settle(), ScreenNames::settings);

    Tap("Lower/Actions/About");
    ASSERT_EQ(Settle(), ScreenNames::deviceInfo);
    Tap("Back");
    EXPECT_EQ(Settle(), ScreenNames::settings);
}

// The code is quoted so that support can restore a save through the server; without one, the page says so instead.
TEST_F(SettingsScreenTest, TheAboutPageOffersTheDeviceCodeOnlyWhereAServerKeepsSaves) {
    Localization::SetLanguage(Language::English);
    for (const bool hasServer : {false, true}) {
        SCOPED_TRACE(hasServer ? "a server" : "no server");
        // The server lives for one pass only, and it is started before the page is opened, since
        // the page picks its text for the situation it finds.
        std::optional<GameServer> server;
        if (hasServer) server.emplace();
        Tap("Lower/Actions/About");
        ASSERT_EQ(Settle(), ScreenNames::deviceInfo);
        EXPECT_EQ(Find("Roll/Saves").GetGameObject().GetComponent<TextMesh>()->GetText(),
                  Localization::Get(hasServer ? "about.saves" : "about.savesHere"));
        Hand::HitKey(KeyCode::Escape);
        ASSERT_EQ(Settle(), ScreenNames::settings);
    }
}

TEST_F(SettingsScreenTest, RestoringSaysWhetherASaveCameBack) {
    Localization::SetLanguage(Language::English);
    const std::string secondStage = PrefKeys::StageState(PlayMode::Campaign, 2);
    // Without a server of its own, as on the desktop, the stand-in keeps no saves, and trying again would not help; a
    // server that refuses may answer later, and one that keeps a save gives it back.
    enum class Server { none, refusing, keeping };
    const struct {
        Server server;
        const char* told;
    } cases[] = {{Server::none, "settings.restore.noServer"},
                 {Server::refusing, "settings.restore.failed"},
                 {Server::keeping, "settings.restore.done"}};
    for (const auto& [kind, told] : cases) {
        SCOPED_TRACE(told);
        std::optional<GameServer> server;
        if (kind != Server::none) server.emplace();
        // Status 500 makes the server reachable but unwilling, which has to be told apart from
        // having no server.
        if (kind == Server::refusing) server->Answer(ServerPaths::downloadSave, "", 500);
        if (kind == Server::keeping)
            server->Answer(ServerPaths::downloadSave, Json::MakeObject({{secondStage, "2"}}).Serialize());
        // Alerts pile up over the three passes, so the test waits for one more than before;
        // otherwise it could read the message of the previous pass.
        const size_t shown = device.alerts.size();
        Tap("Lower/Actions/Restore");
        ASSERT_TRUE(LoopbackServer::RunUntil([&] { return device.alerts.size() > shown; }));
        EXPECT_EQ(device.alerts.back().message, Localization::Get(told));
        EXPECT_EQ(device.alerts.back().buttons, List<std::string>{"OK"});
        // The stage state comes back in the last case alone. That case has to stay last, since a
        // restored value would remain for any pass after it.
        EXPECT_EQ(PrefsStore::GetInt(secondStage) == 2, kind == Server::keeping);
    }
}

TEST_F(SettingsScreenTest, AConfirmedResetErasesProgressAndKeepsTheLanguage) {
    for (const char* name : {"card_manager", "reminders"}) Spawn(std::string("prefab: managers/") + name);
    // The language is set before the question is asked, so the title checked below is the Polish
    // one.
    Localization::SetLanguage(Language::Polish);
    PlayerProgress::SetStars(123456);
    AdMediation::EnableAds(true);
    // Button 0 of the alert confirms the reset and button 1 refuses it. The refusal is tried
    // first, while there is still progress to lose.
    const auto answer = [&](int button) {
        Tap("Lower/Actions/Reset");
        device.PressAlertButton(button);
        RunFrames(2);
    };
    answer(1);
    EXPECT_EQ(PlayerProgress::GetStars(), 123456);
    EXPECT_EQ(device.alerts.back().title, "Resetuj postępy") << "the question has a title";

    answer(0);
    EXPECT_LT(PlayerProgress::GetStars(), 123456);
    // The reset spares the language but switches off the cloud and the ads, which were turned on
    // above.
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::language), static_cast<int>(Language::Polish));
    EXPECT_FALSE(CloudSyncController::IsCloudEnabled());
    EXPECT_FALSE(AdEventHub::IsEnabled());
    Tap("Back");
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::showMap), 1);
    // The fallback of -1 tells a stored 0 from a missing key. After a reset the player is not
    // greeted as returning, unlike after a plain Escape from this screen.
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::returnedFromLevel, -1), 0);
}

TEST_F(SettingsScreenTest, AResetNeedsNoneOfTheManagersThatOnlyAStageHolds) {
    PlayerProgress::SetStars(500);
    // Card pieces are stored although no card manager has been spawned, so the reset has to remove
    // the key by itself.
    PrefsStore::SetScrambledInt(PrefKeys::CardPieces(2), 3);
    Tap("Lower/Actions/Reset");
    device.PressAlertButton(0);
    RunFrames(2);
    EXPECT_EQ(PlayerProgress::GetStars(), 0);
    EXPECT_FALSE(PrefsStore::HasScrambledKey(PrefKeys::CardPieces(2)));
    // The reset must not bring the manager into being just to clear its data.
    EXPECT_FALSE(CardManager::Exists()) << "no stand-in without its cards";
}

}  // namespace
