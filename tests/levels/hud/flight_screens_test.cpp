/*
 * Drives the first stage through its real scenes, with taps, key presses and raised events, and
 * checks what its screens show and what is left in time scale, volume and saved values. The
 * helpers form a chain: the constructor boots the game, EnterShop loads the stage up to its shop,
 * TakeOff starts play, LiftFinger brings on slow motion, and FlyArmed does all of that with
 * power-ups in stock. Three parameterized fixtures built on it repeat one flight over several
 * endings, by a win, a loss, a leave or a shutdown. Scenes are found by object path, so renaming
 * an object in a screen breaks the tests that name it.
 */
#include <limits>
#include <set>

#include "foundation/game_state.h"
#include "foundation/input_layer.h"
#include "foundation/loading/scene_loader.h"
#include "foundation/names.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "foundation/web/web_request.h"
#include "levels/flow/scene_start_screen.h"
#include "levels/flow/title_sign_in_flow.h"
#include "levels/hud/hud_controller.h"
#include "levels/hud/hud_timer.h"
#include "levels/hud/pause_screen.h"
#include "levels/level_hint_selector.h"
#include "levels/level_manager.h"
#include "levels/sequences/sequence_player.h"
#include "online/friends/friend_score_store.h"
#include "online/server_protocol.h"
#include "online/social/social_hub.h"
#include "platform/audio/audio_listener.h"
#include "platform/graphics/material.h"
#include "platform/graphics/mesh.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/sprite.h"
#include "platform/particles/particle_system.h"
#include "platform/text/text_mesh.h"
#include "progression/energy_timer.h"
#include "progression/event_window.h"
#include "progression/items/item_store.h"
#include "progression/player_progress.h"
#include "screens/results/results_screen.h"
#include "screens/shop/power_up_shop_screen.h"
#include "screens/stage/loading_screen.h"
#include "ship/player_ship_base.h"
#include "support/fake_plugins.h"
#include "support/menu_test.h"
#include "tween/transitions/show_hide_transition.h"
#include "ui/screen_curtain.h"
#include "world/game_camera.h"
#include "world/pickups/pickup_base.h"

namespace {

/// The real first stage, entered as it is from the map.
class FlightScreensTest : public MenuTest {
protected:
    // Both values are written before the boot scene loads, so whatever reads them during the boot
    // already finds them.
    FlightScreensTest() {
        PlayerProgress::SetStartedFlag(true);
        PrefsStore::SetInt(PrefKeys::showMap, 0);
        LoadScene(SceneNames::boot);
    }

    static ScreenBase& Screen(const char* name) { return ScreenManager::GetInstance().GetScreenByName(name); }
    // The path is relative to the screen's View child and has to exist, because the result is
    // dereferenced at once.
    static Transform& Find(const char* screen, const std::string& path) {
        return *Screen(screen).GetTransform().Find("View/" + path);
    }
    static std::string TextOf(const char* screen, const std::string& path) {
        return Find(screen, path).GetComponent<TextMesh>()->GetText();
    }
    // Drops the depth and passes x and y through At, so a control's place can be handed to Hand as
    // a touch and compared with other points made by At.
    static Vector2 PointOf(const char* screen, const std::string& path) {
        const Vector3 position = Find(screen, path).GetPosition();
        return At(position.x, position.y);
    }
    // Asks for the state in the hierarchy, so a part counts as hidden too when a parent of it is
    // switched off.
    static bool IsShownOnEnd(const std::string& part) {
        return Find(hud, "End/" + part).GetGameObject().IsActiveInHierarchy();
    }
    // The quarter of a second lets the screen react before the next step, so a row of taps needs
    // no waits of its own.
    static void Tap(const char* screen, const std::string& path) {
        Hand::Tap(PointOf(screen, path));
        RunSeconds(0.25f);
    }

    // Returns once the shop is up and takes touches; a tap sent earlier could be lost. A failed
    // ASSERT in a helper ends just the helper, and the test goes on from there.
    static void EnterShop() {
        LoadScene("stage1");
        ASSERT_TRUE(RunUntil([] { return Screen(shop).IsShown() && InputLayer::IsTouchEnabled(); }));
    }
    // Needs the open shop. Damage is suspended so that enemies can't end a long test; Explode
    // still destroys the ship, and a test about hits has to call ResumeDamage first.
    static void TakeOff() {
        Tap(shop, "Done");
        ASSERT_TRUE(RunUntil(HudController::CanBeginTimeSlowdown));
        PlayerShipBase::mainShip->SuspendDamage();
    }
    // A press and its release in one, which leaves no finger on the screen. The half second
    // outlasts the fade into slow motion, so the time scale has settled on return.
    static void LiftFinger() {
        Hand::Tap(At(0, -50));
        RunSeconds(0.5f);
    }
    /// In slow motion, with two charges of each power-up.
    static void FlyArmed() {
        // Level 0 is enough for a power-up to count as owned. It is raised before the stage loads,
        // so the shop and the ship find it there.
        for (UpgradeKind kind : {UpgradeKind::U5, UpgradeKind::U6, UpgradeKind::U7}) {
            PlayerProgress::RaiseUpgradeLevel(kind, 0);
        }
        EnterShop();
        // Has to follow EnterShop, because entering the shop empties a stock that has no keep
        // flag.
        for (int stock = 0; stock < PlayerProgress::stockCount; ++stock) PlayerProgress::SetStock(stock, 2);
        TakeOff();
        LiftFinger();
    }

    static constexpr const char* shop = ScreenNames::powerUpShop;
    static constexpr const char* hud = ScreenNames::hud;
    static constexpr const char* pause = ScreenNames::pause;
};

TEST_F(FlightScreensTest, LiftingTheFingerSlowsPlayUntilTheNextTouch) {
    FlyArmed();
    // The scale is approached in floating point, hence the tolerance, while the volume is expected
    // at half.
    EXPECT_NEAR(Time::GetTimeScale(), 0.1f, 1e-5);
    EXPECT_FLOAT_EQ(AudioListener::GetVolume(), 0.5f);
    EXPECT_EQ(TextOf(hud, "Above/Health/Percent"), "100%");

    // Pressed and not released: a finger that stays down is what ends the slow motion.
    Hand::Press(At(0, -90));
    RunSeconds(0.5f);
    EXPECT_EQ(Time::GetTimeScale(), 1);
    EXPECT_EQ(AudioListener::GetVolume(), 1);
    // With play at full speed the power-up buttons are put away again.
    EXPECT_FALSE(Find(hud, "Above/Beam").GetGameObject().IsActiveSelf());
}

TEST_F(FlightScreensTest, EachButtonSpendsItsOwnStockAndLocksSlowMotionForAWhile) {
    FlyArmed();
    // Runs along with the button names: Beam spends stock 0, Blast stock 1 and Shield stock 2,
    // each going from 2 to 1.
    int stock = 0;
    for (const std::string button : {"Beam", "Blast", "Shield"}) {
        // The buttons stand in one of two groups, so the active one is looked up anew in each
        // round instead of being assumed.
        const bool isAbove = Find(hud, "Above").GetGameObject().IsActiveSelf();
        Tap(hud, (isAbove ? "Above/" : "Below/") + button);
        // Brackets the length of the lock: about 4 seconds after the tap play still runs at full
        // speed, and 2.5 seconds later it is slow again with no new touch.
        RunSeconds(4);
        EXPECT_EQ(PlayerProgress::GetStock(stock++), 1) << button;
        EXPECT_EQ(Time::GetTimeScale(), 1) << button;
        RunSeconds(2.5f);
        EXPECT_LT(Time::GetTimeScale(), 0.2f) << button;
    }
}

// As behind a save's notice: the slow motion sets its scale at every frame, and once won over the hold.
TEST_F(FlightScreensTest, HeldTimeStaysStillThroughTheSlowMotionAndComesBackToIt) {
    FlyArmed();
    Time::Hold();
    // Taken after the hold, so the later comparison can ask for exact equality: a single frame of
    // progress would fail it.
    const double before = Time::GetPreciseTime();
    RunSeconds(1);
    EXPECT_EQ(Time::GetPreciseTime(), before);
    EXPECT_EQ(Time::GetTimeScale(), 0);

    Time::Release();
    // No touch comes in between, so the slow motion has to return by itself once the hold is gone.
    RunFrames();
    EXPECT_NEAR(Time::GetTimeScale(), 0.1f, 1e-5);
    EXPECT_GT(Time::GetPreciseTime(), before);
}

TEST_F(FlightScreensTest, APauseStopsPlayEvenDuringAPowerUpsLock) {
    FlyArmed();
    Tap(hud, "Above/Blast");
    // Called straight on the HUD while the lock that follows Blast is still running, which is when
    // play would otherwise be held at full speed.
    Screen(hud).OnApplicationPause(true);
    RunSeconds(1);
    EXPECT_TRUE(Screen(pause).IsShown());
    EXPECT_EQ(Time::GetTimeScale(), 0);

    Tap(pause, "Continue");
    // Continue gives back the slow motion and not full speed, since no finger has come down on the
    // play area.
    EXPECT_NEAR(Time::GetTimeScale(), 0.1f, 1e-5);
}

TEST_F(FlightScreensTest, ThePauseCountsTheEnergyThatTimeAwayFillsWhileItIsOpen) {
    // Phase and energy are set before the flight, so the first reading on the pause is a known
    // count of 5.
    PlayerProgress::SetPhase(PlayerProgress::phaseRegular);
    PrefsStore::SetScrambledInt(PrefKeys::energyCount, 5);
    FlyArmed();
    Tap(hud, "Top/Pause");
    const EnergyTimer& energy = EnergyTimer::GetInstance();
    // Compared through the timer's own formatting, so the test doesn't depend on how a count is
    // written.
    ASSERT_EQ(TextOf(pause, "Energy/Count"), energy.FormatCount(5));

    constexpr double hoursAway = 2;
    Engine::SetPaused(true);
    // The clock moves between the two calls, as it would with the game in the background: 2 hours
    // are 7200 seconds. The count has to catch up on the return, and the open pause has to redraw
    // it.
    clock->Advance(hoursAway * 3600);
    Engine::SetPaused(false);
    RunSeconds(0.5f);
    ASSERT_TRUE(Screen(pause).IsShown());
    EXPECT_GT(energy.GetCount(), 5);
    EXPECT_EQ(TextOf(pause, "Energy/Count"), energy.FormatCount(energy.GetCount()));
}

TEST_F(FlightScreensTest, LeavingFromThePauseNeedsAYesAndRestoresTimeAndVolume) {
    FlyArmed();
    Tap(hud, "Top/Pause");
    // One tap on the switch is expected to end at relative control, which also shows that the
    // pause takes touches.
    Tap(pause, "Settings/Switch");
    EXPECT_EQ(GameState::GetControlMode(), ControlMode::Relative);
    // Leave alone must not leave. Neither the tap on Continue nor the Escape key after it may
    // close the pause, so it is still shown at the end of the three.
    Tap(pause, "Leave");
    Tap(pause, "Continue");
    Hand::HitKey(KeyCode::Escape);
    RunSeconds(0.5f);
    ASSERT_TRUE(Screen(pause).IsShown());

    bool hasLeft = false;
    // Listens from here on, so the flag can be set by nothing but the second attempt below. The
    // lambda holds a reference to a local, so the event must not be raised after the test returns.
    PauseScreen::OnLeaveFinished.Add(&Screen(pause), [&] { hasLeft = true; });
    Tap(pause, "Leave");
    Tap(pause, "Confirm/Yes");
    ASSERT_TRUE(RunUntil([&] { return hasLeft; }));
    // The extra second lets the screens finish hiding before they are checked.
    RunSeconds(1);
    EXPECT_EQ(Time::GetTimeScale(), 1);
    EXPECT_EQ(AudioListener::GetVolume(), 1);
    EXPECT_FALSE(Screen(pause).IsVisible() || Screen(hud).IsVisible());
    EXPECT_TRUE(Screen(ScreenNames::map).IsVisible());
    // A run left from the pause counts as an attempt for the hints.
    EXPECT_EQ(LevelHintSelector::GetAttempts(), 1);
}

TEST_F(FlightScreensTest, ThePauseClosesUpWhereItsHardPressRowIsHidden) {
    // Heights that should not depend on whether the extra row is there: from the lowest visible
    // row down to the buttons, from the buttons down to the panel's foot, and the panel's centre.
    struct Layout {
        float rowToButtons, buttonsToFoot, middle;
    };
    // Opens the pause, measures it and closes it again, so play must be running both before and
    // after. The caller names the lowest row, as that differs between the two layouts.
    const auto measure = [](const std::string& lowestRow) {
        Tap(hud, "Top/Pause");
        const Transform& panel = Find(pause, "Panel");
        // The sprite is measured from its centre, so half its height leads to the foot: a panel
        // centred at 10 and 80 high ends at -30.
        const float foot = panel.GetPosition().y - panel.GetComponent<SpriteRenderer>()->GetSize().y / 2;
        const float buttons = Find(pause, "Leave").GetPosition().y;
        const Layout layout{Find(pause, lowestRow).GetPosition().y - buttons, buttons - foot, panel.GetPosition().y};
        Tap(pause, "Continue");
        return layout;
    };
    EnterShop();
    TakeOff();
    // Guards the first half of the comparison. It has to be measured before FlyArmed, which raises
    // upgrades that would stay raised for the rest of the test.
    ASSERT_FALSE(PlayerShipBase::IsAnyPressureOptionAvailable());
    const Layout without = measure("Settings/Switch");
    EXPECT_FALSE(Find(pause, "Settings/Pressure").GetGameObject().IsActiveSelf());

    // Loads the stage a second time, now with the three upgrades, and the pressure row becomes the
    // lowest one.
    FlyArmed();
    const Layout with = measure("Settings/Pressure");
    EXPECT_NEAR(without.rowToButtons, with.rowToButtons, 0.01f);
    EXPECT_NEAR(without.buttonsToFoot, with.buttonsToFoot, 0.01f);
    EXPECT_NEAR(without.middle, with.middle, 0.01f);
}

// A balance of more than six digits shrinks to fit, and so does a score whose window is made narrower in flight.
TEST_F(FlightScreensTest, TheScoreKeepsClearOfTheChainAndOfAnyBalanceAtBothShapes) {
    constexpr int wideWidth = 600;
    // Width, height, balance and whether the window is narrowed in flight. The balances are six
    // digits and the ten digits of 2147483647; the last row starts 600 wide and ends at 450.
    for (const auto& [width, height, balance, isResized] : {std::tuple{600, 800, 888888, false},
                                                            {450, 800, 888888, false},
                                                            {600, 800, std::numeric_limits<int>::max(), false},
                                                            {450, 800, std::numeric_limits<int>::max(), false},
                                                            {450, 800, 888888, true}}) {
        // Set before the stage loads, so that the layout is made for this shape; the resized case
        // starts wide on purpose.
        Screen::SetResolution(isResized ? wideWidth : width, height);
        PlayerProgress::SetStars(balance);
        EnterShop();
        TakeOff();
        RunSeconds(1);
        if (isResized) {
            // Changes the window during play, after the score has been fitted to the wide one. The
            // second that follows gives the layout time to adapt.
            Screen::SetDisplay(width, height, Screen::GetDpi());
            RunSeconds(1);
        }

        const Transform& digits = GameObject::Find("Score/Digits")->GetTransform();
        const Camera& eye = *GameCamera::Instance->GetTargetObject();
        // Start at the opposite infinities, so the first pixel replaces both and no guess about
        // the screen's range is needed.
        float left = Mathf::Infinity, right = -Mathf::Infinity;
        for (const Particle& pixel : digits.GetComponent<ParticleSystem>()->GetParticles()) {
            // A particle's position is local to the digits, so it goes to the world first and then
            // through the game's camera to the screen.
            const float x = eye.WorldToScreenPoint(digits.TransformPoint(pixel.position)).x;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        // The score is seen by the game's camera and the HUD by the menus' camera. Their world
        // positions can't be compared, so both sides are turned into screen points.
        const Camera& menus = *GameObject::Find("MenuCamera")->GetComponent<Camera>();
        const Bounds stars = Find(hud, "Top/Stars/Count").GetComponent<TextMesh>()->GetBounds();
        const Bounds chain = Find(hud, "Top/Chain/Track").GetComponent<SpriteRenderer>()->GetBounds();
        // From the middles of the score's outer pixels, which lie a pixel and its rim inside this.
        const float margin = static_cast<float>(width) * 0.015f;
        // The text must still hold the whole number, so making room by cutting or abbreviating the
        // balance would fail here.
        ASSERT_EQ(Find(hud, "Top/Stars/Count").GetComponent<TextMesh>()->GetText(), std::to_string(balance));
        // The balance stands to the right of the score and the chain to the left, so the gaps run
        // from the score's right edge to the balance and from the chain to the score's left edge.
        EXPECT_GT(menus.WorldToScreenPoint(stars.GetMin()).x - right, margin) << width << " " << balance;
        EXPECT_GT(left - menus.WorldToScreenPoint(chain.GetMax()).x, margin) << width;
    }
}

TEST_F(FlightScreensTest, ARunLostInSlowMotionEndsAtFullSpeedAndHandsOverOnce) {
    FlyArmed();
    int handOvers = 0;
    SceneStartScreen::OnStarting.Add(&Screen(hud), [&] { ++handOvers; });
    // Sent from slow motion, so the full speed checked below has to be restored by the loss
    // itself.
    PlayerShipBase::mainShip->Explode();
    ASSERT_TRUE(RunUntil([] { return Screen(hud).FindControl("End")->IsShown(); }));
    EXPECT_EQ(Time::GetTimeScale(), 1);

    // One tap, then a second of running on: a hand-over repeated by a later frame would raise the
    // count above 1.
    Tap(hud, "End");
    RunSeconds(1);
    EXPECT_EQ(handOvers, 1);
    EXPECT_FALSE(Screen(hud).IsVisible());
}

// A stage's opening switches the screens off as play begins, so the HUD is away when the ship takes control.
TEST_F(FlightScreensTest, AHudThatWasAwayWhenTheShipTookControlShowsTheChainAndOffersPowerUpsOnItsReturn) {
    // Just this upgrade is owned and stock 0 alone is filled, so Beam is the button to look for at
    // the end.
    PlayerProgress::RaiseUpgradeLevel(UpgradeKind::U5, 0);
    EnterShop();
    PlayerProgress::SetStock(0, 2);
    GameObject& screens = ScreenManager::GetInstance().GetGameObject();
    // Switches the whole tree of screens off from inside the event, so the HUD misses whatever
    // happens while play begins and must make up for it when it is switched on.
    LevelManager::OnLevelStarted.Add(&screens, [&] { screens.SetActive(false); });
    Tap(shop, "Done");
    // This check is static, so it can be polled although the HUD is inactive.
    ASSERT_TRUE(RunUntil(HudController::CanBeginTimeSlowdown));
    RunSeconds(1);
    screens.SetActive(true);
    RunFrames(2);
    EXPECT_TRUE(Find(hud, "Top/Chain").GetGameObject().IsActiveSelf());

    LiftFinger();
    // As the slow motion may place the buttons above or below, the group is chosen after the
    // finger is lifted.
    const bool isAbove = Find(hud, "Above").GetGameObject().IsActiveSelf();
    EXPECT_TRUE(Find(hud, isAbove ? "Above/Beam" : "Below/Beam").GetGameObject().IsActiveSelf());
}

TEST_F(FlightScreensTest, SlowMotionIsAt0_3OnlyInTheFrameInWhichItsFadeEnds) {
    EnterShop();
    TakeOff();
    ShowHideTransition& fade = *Screen(hud).GetTransform().Find("SlowMotion")->GetComponent<ShowHideTransition>();
    float settled = 0;
    // Reads the scale inside the event itself, since one frame later the value of interest is
    // gone.
    fade.OnShown.Add(&fade, [&] { settled = Time::GetTimeScale(); });
    // Taps directly, because LiftFinger would run on for half a second and past the frame being
    // tested. The wait works because settled stays 0 until the fade reports its end.
    Hand::Tap(At(0, -50));
    ASSERT_TRUE(RunUntil([&] { return settled > 0; }));
    EXPECT_FLOAT_EQ(settled, 0.3f);
    // One frame later the scale is already down from 0.3 to 0.1.
    RunFrames(1);
    EXPECT_NEAR(Time::GetTimeScale(), 0.1f, 1e-5);
}

TEST_F(FlightScreensTest, TheStickShowsUnderAFingerThatStillSteersTheShip) {
    EnterShop();
    TakeOff();
    LiftFinger();
    const Transform& stick = Find(hud, "Stick");
    const Transform& knob = *stick.Find("Look/Knob");
    // Remembered before the touch: the stick may move under the finger in x and y but has to keep
    // its depth, or it could end up behind other parts of the HUD.
    const float depth = stick.GetPosition().z;
    const Camera& view = *GameCamera::Instance->GetTargetObject();
    // The ship's place in screen pixels through the game's camera, which makes it comparable with
    // the finger's x.
    const auto shipX = [&] { return view.WorldToScreenPoint(PlayerShipBase::mainShip->GetPosition()).x; };

    const Vector2 finger = At(40, -40);
    Hand::Press(finger);
    RunSeconds(1);
    EXPECT_EQ(Time::GetTimeScale(), 1);
    EXPECT_TRUE(knob.GetGameObject().IsActiveInHierarchy());
    // The stick comes to the finger, so wherever the touch lands is the stick's middle.
    EXPECT_THAT(At(stick.GetPosition().x, stick.GetPosition().y), IsNear(finger, 0.5f));
    EXPECT_FLOAT_EQ(stick.GetPosition().z, depth);
    // The ship may be up to 3 pixels away from the finger after a second of following.
    EXPECT_NEAR(shipX(), finger.x, 3);

    // The knob stays on the rim of the stick, and the ship goes on following the finger.
    const Vector2 away = At(-45, -40);
    Hand::Move(away);
    RunSeconds(1);
    // The stick stays where the touch began, at 40. The finger is 85 to the left of it, but the
    // knob goes just 9, to 40 - 9 = 31, at the same height.
    EXPECT_THAT(At(knob.GetPosition().x, knob.GetPosition().y), IsNear(At(31, -40), 0.5f));
    EXPECT_NEAR(shipX(), away.x, 3);
    Hand::Release();
    RunSeconds(0.5f);
    EXPECT_FALSE(knob.GetGameObject().IsActiveInHierarchy());
}

TEST_F(FlightScreensTest, AHitReddensTheRimForAMomentAndLowHealthKeepsItPulsingUntilPlayEnds) {
    EnterShop();
    TakeOff();
    PlayerShipBase& ship = *PlayerShipBase::mainShip;
    // TakeOff suspended damage, and the hits below depend on it.
    ship.ResumeDamage();
    GameObject& rim = Screen(hud).GetTransform().Find("LowHealth")->GetGameObject();
    // The strength of the red is the alpha of the material's colour, read anew at each call.
    const auto redness = [&] { return rim.GetComponent<Renderer>()->GetMaterial()->GetColor().a; };

    // The middle that its drawing leaves out is clear in its picture, as far as a texel's filtering reaches.
    const MeshRenderer& quad = *rim.GetComponent<MeshRenderer>();
    const auto picture = std::dynamic_pointer_cast<Texture2D>(quad.GetSharedMaterial()->GetMainTexture());
    ASSERT_TRUE(picture);
    float hole = 1;
    // The vertex nearest to the middle gives the radius of the part left undrawn. The start value
    // of 1 is replaced as soon as a vertex lies closer.
    for (const Vector3& corner : quad.GetSharedMesh()->GetVertices()) hole = std::min(hole, corner.Magnitude());
    EXPECT_GT(hole, 0.25f) << "the middle is drawn";
    for (int y = 0; y < picture->GetHeight(); ++y) {
        for (int x = 0; x < picture->GetWidth(); ++x) {
            // The offset of a texel's centre from the picture's middle, with the picture taken as
            // one unit wide: in one of 100 texels, column 0 gives 0.005 - 0.5 = -0.495.
            const Vector2 fromMiddle((x + 0.5f) / picture->GetWidth() - 0.5f, (y + 0.5f) / picture->GetHeight() - 0.5f);
            // Widened by one and a half texels, because filtering at the edge of the hole blends
            // in neighbours from inside it. At 100 texels that adds 0.015.
            const float filtered = hole + 1.5f / picture->GetWidth();
            if (fromMiddle.Magnitude() <= filtered) {
                ASSERT_EQ(picture->GetPixel(x, y).a, 0) << x << "," << y;
            }
        }
    }

    // A single point of damage leaves the health high, so the rim has to flash at once and be
    // fully clear a second later.
    ship.TakeDamage(1, ship.GetPosition());
    RunFrames(1);
    EXPECT_GT(redness(), 0.25f);
    RunSeconds(1);
    EXPECT_EQ(redness(), 0);

    // Works out the damage that leaves a fifth of the health: with 99 left of 100 it is 99 - 20 =
    // 79.
    ship.TakeDamage(ship.GetHealth() - 0.2f * ship.GetMaxHealth(), ship.GetPosition());
    float faintest = 1, reddest = 0;
    // 40 samples three frames apart cover 120 frames. The faintest must stay above 0.05, so the
    // rim never goes out in between, and the swing of more than 0.4 proves the pulse.
    for (int sample = 0; sample < 40; ++sample) {
        RunFrames(3);
        faintest = std::min(faintest, redness());
        reddest = std::max(reddest, redness());
    }
    EXPECT_GT(faintest, 0.05f);
    EXPECT_GT(reddest - faintest, 0.4f);

    // A lost run turns it full, until its results show.
    ship.Explode();
    ASSERT_TRUE(RunUntil([] { return Screen(hud).FindControl("End")->IsShown(); }));
    // Full is an alpha of 0.75 here, held steady instead of pulsing.
    EXPECT_NEAR(redness(), 0.75f, 0.01f);
    Tap(hud, "End");
    // The object itself is switched off, not merely faded to clear.
    EXPECT_TRUE(RunUntil([&] { return !rim.IsActiveSelf(); }));
}

TEST_F(FlightScreensTest, TheEndButtonShowsHalfTheCoinsUntilItsBadgeDoublesThemAndSaysSo) {
    EnterShop();
    TakeOff();
    PickupBase& coin = Spawn<PickupBase>("prefab: pickups/coin");
    // Raises the event directly with a value of 31, so the sum doesn't depend on flying into a
    // coin. An odd number also shows the rounding: half of it is 15, not 16.
    PlayerShipBase::OnPickupCollected.Raise(coin, 31, 1);
    PlayerShipBase::mainShip->Explode();
    ASSERT_TRUE(RunUntil([] { return Screen(hud).FindControl("End")->IsShown(); }));
    EXPECT_EQ(TextOf(hud, "End/Coins"), "15");
    EXPECT_TRUE(IsShownOnEnd("Lost"));
    EXPECT_FALSE(IsShownOnEnd("Won"));
    EXPECT_EQ(TextOf(hud, "End/Caption"), "Stars collected");
    EXPECT_FALSE(IsShownOnEnd("BonusCaption"));
    // The badge comes later than the button, so the checks before this wait see the halved sum and
    // those after it the whole 31.
    ASSERT_TRUE(RunUntil([] { return IsShownOnEnd("Badge"); }));
    EXPECT_EQ(TextOf(hud, "End/Coins"), "31");
    EXPECT_FALSE(IsShownOnEnd("Caption"));
    EXPECT_EQ(TextOf(hud, "End/BonusCaption"), "Stars doubled");
    EXPECT_TRUE(IsShownOnEnd("BonusCaption"));
}

TEST_F(FlightScreensTest, TheEndButtonOfAWonLevelSaysSo) {
    EnterShop();
    TakeOff();
    // Ends the level with the ship intact, which makes it a win.
    LevelManager::Instance->EndLevel(0);
    ASSERT_TRUE(RunUntil([] { return Screen(hud).FindControl("End")->IsShown(); }));
    EXPECT_TRUE(IsShownOnEnd("Won"));
    EXPECT_EQ(TextOf(hud, "End/Won"), "STAGE CLEAR");
    EXPECT_FALSE(IsShownOnEnd("Lost"));
    EXPECT_TRUE(IsShownOnEnd("Caption"));
}

TEST_F(FlightScreensTest, TheEndButtonLeavesOnlyOnceAnAwardedItemHasArrived) {
    EnterShop();
    TakeOff();
    LevelManager::Instance->EndLevel(0);
    ASSERT_TRUE(RunUntil([] { return Screen(hud).FindControl("End")->IsShown(); }));
    // From this event on the End button must ignore taps, or the screen would go before the item
    // has come in.
    ItemStore::OnAwardStarted.Raise();
    Tap(hud, "End");
    RunSeconds(1);
    EXPECT_TRUE(Screen(hud).IsVisible());
    // With this event the hold is lifted, and the same tap that did nothing before now leaves.
    ItemStore::OnSignalB.Raise();
    Tap(hud, "End");
    RunSeconds(1);
    EXPECT_FALSE(Screen(hud).IsVisible());
}

TEST_F(FlightScreensTest, TheTimerRoundsBeforeItSplitsAndTheChainBarEmptiesWhenItsTierIsPaid) {
    EnterShop();
    TakeOff();
    // 119.6 seconds round to 120 and read 02:00. Splitting first would give 1 minute and 59.6
    // seconds, which rounds to 01:60.
    HudTimer::OnTimerEvent0.Raise(true, 0.5f, 119.6f, Color::white);
    EXPECT_EQ(TextOf(hud, "Top/Timer/Time"), "02:00");

    // Waits a second for the bar to reach its new length, then reads it from the x of the mesh's
    // second vertex. A full bar is 44 wide.
    const auto barWidth = [] {
        RunSeconds(1);
        return Find(hud, "Top/Chain/Fill").GetComponent<MeshRenderer>()->GetMesh()->GetVertices()[1].x;
    };
    // The arguments are the tier's start, the count, the tier's end and the tier. 3 on the way
    // from 0 to 10 fills 44 * 3 / 10... so the expected third follows from how the bar is drawn.
    LevelManager::OnChainChanged.Raise(0, 3, 10, 0);
    EXPECT_NEAR(barWidth(), 44.0f / 3, 0.01);
    LevelManager::OnChainChanged.Raise(0, 10, 10, 0);
    EXPECT_EQ(barWidth(), 44);
    // The same count of 10 is now the start of the tier from 10 to 30, so the bar falls from full
    // to empty.
    LevelManager::OnChainChanged.Raise(10, 10, 30, 1);
    EXPECT_EQ(barWidth(), 0);
}

TEST_F(FlightScreensTest, TheShopChargesByTheUnitsHeldAndKeepsOnlyAFlaggedStock) {
    PlayerProgress::RaiseUpgradeLevel(UpgradeKind::U7, 0);
    PlayerProgress::SetStock0(4);
    PlayerProgress::SetStock1(1);
    // Flags stock 1 to be kept. Stock 0 has no flag and is lost on entering the shop, and the flag
    // itself is used up there.
    PrefsStore::SetScrambledInt(PrefKeys::KeepStock(1), 1);
    // Written as a sum to show the two parts: 90 pays for one unit of Blast, and 149 is what must
    // be left.
    PlayerProgress::SetStars(90 + 149);
    EnterShop();
    EXPECT_EQ(PlayerProgress::GetStock0(), 0);
    EXPECT_EQ(PrefsStore::GetScrambledInt(PrefKeys::KeepStock(1)), 0);

    // Beam buys nothing. The first Blast takes its stock from 1 to 2 for 90, and the second is
    // refused because the remaining 149 don't cover the next unit.
    for (const char* button : {"Beam/Buy", "Blast/Buy", "Blast/Buy"}) Tap(shop, button);
    EXPECT_EQ(PlayerProgress::GetStock0(), 0);
    EXPECT_EQ(PlayerProgress::GetStock1(), 2);
    EXPECT_EQ(PlayerProgress::GetStars(), 149);
}

TEST_F(FlightScreensTest, TheGiftGoesToAPowerUpThatIsNotOwnedAndGivesTheControlsBack) {
    // Granted before the stage loads, so that the shop finds the item when it opens.
    ItemStore::GetInstance().GrantItem(PrefKeys::Item(static_cast<int>(ItemId::TimedPowerUp)), true);
    EnterShop();
    // The sum is checked because the test doesn't fix which of the three power-ups gets the gift.
    EXPECT_EQ(PlayerProgress::GetStock0() + PlayerProgress::GetStock1() + PlayerProgress::GetStock2(), 1);
    const PlayerShipBase& ship = *PlayerShipBase::mainShip;
    EXPECT_EQ(std::max({ship.GetLevelU5(), ship.GetLevelU6(), ship.GetLevelU7()}), 0);
    // The last check: it can succeed only if the shop's Done button answers to touch again after
    // the gift.
    TakeOff();
}

TEST_F(FlightScreensTest, EveryTextOfAHintListComesUpFromTheThirdAttempt) {
    // The entry at index 0 is empty and the one at index 1 holds four texts: a first, a second and
    // two flagged ones.
    auto& hints = Spawn<LevelHintSelector>(
        "components: {LevelHintSelector: {levels: [{}, {sets: [{firstText: ui.ok, secondText: ui.cancel, "
        "flaggedTexts: [ui.yes, ui.no]}]}]}}");
    std::set<std::string> seen;
    for (int attempt = 0; attempt < 30; ++attempt) {
        // The insert stands on the left so that it runs at each attempt. The first three texts
        // have to be new; from attempt 3 on a repeat is allowed.
        EXPECT_TRUE(seen.insert(hints.GetHintText()).second || attempt > 2);
        // Completing a level moves the selector on to its next attempt.
        LevelManager::OnLevelCompleted.Raise();
    }
    EXPECT_EQ(seen.size(), 4u);
    // With the flag cleared no hint is due, and the text is empty instead of the last one shown.
    hints.ClearLastResultFlag();
    EXPECT_EQ(hints.GetHintText(), "");
}

TEST_F(FlightScreensTest, TheTitleFinishesOnceHoweverOftenItIsToldToContinue) {
    int loads = 0;
    // Counts loads from before the title opens, so a second load started by a repeated call would
    // be seen.
    SceneLoader::OnSceneLoaded.Add(&SceneLoader::GetInstance(), [&] { ++loads; });
    LoadScene(SceneNames::title);
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(GameObject::Find("Flow")); }));
    for (int tap = 0; tap < 3; ++tap) {
        // The five frames between the calls put the later ones into the time when the first is
        // already at work.
        GameObject::Find("Flow")->GetComponent<TitleSignInFlow>()->Continue();
        RunFrames(5);
    }
    RunSeconds(4);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(Screen(ScreenNames::map).IsVisible());
}

// The order matters: NameExit uses the values as indexes into its table of names.
enum class WayOut { Won, Lost, Left };

struct LevelExit {
    WayOut way;
    bool inCutscene;
};

class WaysOutTest : public FlightScreensTest, public testing::WithParamInterface<LevelExit> {
protected:
    /// A cutscene that slows the game down and lasts longer than the way out.
    SequencePlayer& PlaySlowCutscene() {
        // The entry lasts 10 seconds, so the sequence is still playing when the level ends. Both
        // panels share one caption object.
        auto& player = Spawn<SequencePlayer>(R"(
components:
  AudioSource: {}
  Animator: {controller: {states: {Idle: {}, EnterAlly: {}, ExitAlly: {}}}}
  SequencePlayer: {sequences: [./Slow], animator: ., panels: [{caption: ./Caption}, {caption: ./Caption}]}
children:
  - {name: Caption, components: {TextMesh: {}}}
  - name: Slow
    components:
      SequenceData: {slowMotion: true, entries: [{captionKey: level.won, duration: 10, raisesFinished: true}]}
)");
        // The second that follows lets the cutscene set its own time scale and volume before the
        // test reads them.
        player.PlaySequence(0);
        RunSeconds(1);
        return player;
    }

    static void WaitForTheEndButtonAndTapIt() {
        ASSERT_TRUE(RunUntil([] { return Screen(hud).FindControl("End")->IsShown(); }));
        Tap(hud, "End");
    }
};

std::string NameExit(const testing::TestParamInfo<LevelExit>& info) {
    static constexpr std::array ways{"Won", "Lost", "Left"};
    // Test names have to be unique and free of spaces: Left with a cutscene becomes
    // LeftInACutscene.
    return std::string(ways.at(static_cast<int>(info.param.way))) +
           (info.param.inCutscene ? "InACutscene" : "InSlowMotion");
}

TEST_P(WaysOutTest, LeaveTheTimeScaleAndTheVolumeAtFull) {
    FlyArmed();
    // Stays empty in the slow-motion cases, and may turn empty when the way out destroys the
    // player; the last check allows for both.
    Ref<SequencePlayer> cutscene;
    if (GetParam().inCutscene) cutscene = PlaySlowCutscene();
    // Makes sure that there is something to restore. The bounds are loose because the slow motion
    // and the cutscene use their own values.
    EXPECT_LT(Time::GetTimeScale(), 0.5f);
    EXPECT_LT(AudioListener::GetVolume(), 1);

    switch (GetParam().way) {
        case WayOut::Won:
            LevelManager::Instance->EndLevel(0);
            WaitForTheEndButtonAndTapIt();
            break;
        case WayOut::Lost:
            PlayerShipBase::mainShip->Explode();
            WaitForTheEndButtonAndTapIt();
            break;
        case WayOut::Left:
            Tap(hud, "Top/Pause");
            Tap(pause, "Leave");
            Tap(pause, "Confirm/Yes");
            ASSERT_TRUE(RunUntil([] { return Screen(ScreenNames::map).IsVisible(); }));
            break;
    }
    // Gives late changes time to show: a cutscene still at work would slow the game again in these
    // two seconds.
    RunSeconds(2);
    EXPECT_EQ(Time::GetTimeScale(), 1);
    EXPECT_EQ(AudioListener::GetVolume(), 1);
    EXPECT_FALSE(cutscene && cutscene->IsPlaying());
}

// Three ways out, each from slow motion and from a cutscene, make six cases.
INSTANTIATE_TEST_SUITE_P(EveryWay, WaysOutTest,
                         testing::Values(LevelExit{WayOut::Won, false}, LevelExit{WayOut::Lost, false},
                                         LevelExit{WayOut::Left, false}, LevelExit{WayOut::Won, true},
                                         LevelExit{WayOut::Lost, true}, LevelExit{WayOut::Left, true}),
                         NameExit);

// Also the indexes into the names in NameClosing, so a new value needs a name at the same place.
enum class Closing { AtTheWonEnd, AtTheLostEnd, AfterLeavingFromPause, AfterTheResults };

class ClosingTest : public FlightScreensTest, public testing::WithParamInterface<Closing> {
protected:
    static int Best() { return PrefsStore::GetScrambledInt(PrefKeys::BestScore("stage1")); }
    // Counts the scores that are stored and still waiting to be sent.
    static int PendingScores() { return PrefsStore::GetScrambledInt(PrefKeys::ReportCount(PrefKeys::pendingScores)); }
    static void AwaitEndButton() {
        ASSERT_TRUE(RunUntil([] { return Screen(hud).FindControl("End")->IsShown(); }));
    }
};

std::string NameClosing(const testing::TestParamInfo<Closing>& info) {
    static constexpr std::array names{"AtTheWonEnd", "AtTheLostEnd", "AfterLeavingFromPause", "AfterTheResults"};
    return names.at(static_cast<int>(info.param));
}

TEST_P(ClosingTest, KeepsTheBestOfAWonOrLostRunOnceAndNeverOfOneLeft) {
    // Set up before the flight so that a record raised at any later step is counted.
    const EventCounter bests(ResultsScreen::OnBestScoreRaised);
    EnterShop();
    TakeOff();
    LiftFinger();
    // Gives the run a known score without playing for it.
    LevelManager::Instance->SetScoreQuietly(1234);
    switch (GetParam()) {
        case Closing::AtTheWonEnd:
        case Closing::AfterTheResults:
            LevelManager::Instance->EndLevel(0);
            AwaitEndButton();
            break;
        case Closing::AtTheLostEnd:
            PlayerShipBase::mainShip->Explode();
            AwaitEndButton();
            break;
        case Closing::AfterLeavingFromPause:
            Tap(hud, "Top/Pause");
            Tap(pause, "Leave");
            Tap(pause, "Confirm/Yes");
            ASSERT_TRUE(RunUntil([] { return Screen(ScreenNames::map).IsVisible(); }));
            break;
    }
    // Stays 0 in the cases that don't open the results, which skips the comparison further down.
    int recorded = 0;
    if (GetParam() == Closing::AfterTheResults) {
        Tap(hud, "End");
        ASSERT_TRUE(RunUntil([] { return Screen(ScreenNames::results).IsVisible(); }));
        recorded = Best();
        // Points that come in after the results were worked out are not the run's.
        LevelManager::Instance->SetScoreQuietly(99999);
    }
    // Closes the game where the case left it. A won or lost run whose results were not opened has
    // to be kept by now, and one already recorded must not be recorded again.
    Engine::Shutdown();

    if (GetParam() == Closing::AfterLeavingFromPause) {
        EXPECT_EQ(Best(), 0);
        EXPECT_EQ(bests.Count(), 0);
        return;
    }
    // A lower bound, as the run may earn more points between the set score and its end.
    EXPECT_GE(Best(), 1234);
    if (recorded > 0) {
        EXPECT_EQ(Best(), recorded);
    }
    // One record even after the results, where both the results and the shutdown had a chance to
    // raise it.
    EXPECT_EQ(bests.Count(), 1);
    // Still to go to the leaderboards, which the player has not signed in to.
    EXPECT_GT(PendingScores(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, ClosingTest,
                         testing::Values(Closing::AtTheWonEnd, Closing::AtTheLostEnd, Closing::AfterLeavingFromPause,
                                         Closing::AfterTheResults),
                         NameClosing);

}  // namespace

// Used as indexes by NameEventClosing, so the order has to match the names there.
enum class EventClosing { AtTheEndButton, AtAPauseThenTheEndButton, AtTheQuit };

class EventClosingTest : public FlightScreensTest, public testing::WithParamInterface<EventClosing> {
protected:
    /// This week's event, flown as the map's event tile starts it.
    static void EnterEventShop() {
        // The mode is set before the scene loads, and the scene is named by the current event's
        // identifier.
        GameState::SetMode(PlayMode::Event);
        LoadScene(EventWindow::GetInstance().GetEventId());
        ASSERT_TRUE(RunUntil([] { return Screen(shop).IsShown() && InputLayer::IsTouchEnabled(); }));
    }

    // Looks through the whole stored queue and counts the slots whose text contains the part, so a
    // post queued twice gives 2.
    static int CountQueued(const std::string& part) {
        int count = 0;
        for (int slot = 0; slot < WebRequest::queueLength; ++slot) {
            count += Text::Contains(PrefsStore::GetScrambledString(PrefKeys::QueuedRequest(slot)), part) ? 1 : 0;
        }
        return count;
    }

    // The base constructor runs before this initializer, so the fake is installed after the boot
    // scene has loaded.
    FakeGameServices& services = InstallFake<FakeGameServices>();
};

std::string NameEventClosing(const testing::TestParamInfo<EventClosing>& info) {
    static constexpr std::array names{"AtTheEndButton", "AtAPauseThenTheEndButton", "AtTheQuit"};
    return names.at(static_cast<int>(info.param));
}

TEST_P(EventClosingTest, PostsTheRunsScoreOnce) {
    // Signing in finishes some time later, so the local record is awaited before the flight
    // starts.
    FriendScoreStore::GetInstance().SignInGameCenter();
    ASSERT_TRUE(RunUntil([] { return FriendScoreStore::GetInstance().GetLocalGameCenterRecord() != nullptr; }));
    const EventCounter posts(SocialHub::OnEventScorePosted);
    EnterEventShop();
    TakeOff();
    LiftFinger();
    PlayerShipBase::mainShip->Explode();
    ASSERT_TRUE(RunUntil([] { return Screen(hud).FindControl("End")->IsShown(); }));
    // Showing the button posts nothing yet; the post has to come from one of the three closings.
    EXPECT_EQ(posts.Count(), 0);
    const std::string worldBoard = EventWindow::GetInstance().GetEventId() + EventBoardSuffixes::world;
    switch (GetParam()) {
        case EventClosing::AtAPauseThenTheEndButton:
            // Going to the background posts the score at once, because the game may not come back.
            Engine::SetPaused(true);
            Engine::SetPaused(false);
            RunSeconds(1);
            EXPECT_EQ(posts.Count(), 1);
            // Carries on with the tap on End, which must leave the count at 1 after the pause has
            // already posted.
            [[fallthrough]];
        case EventClosing::AtTheEndButton:
            Tap(hud, "End");
            RunSeconds(1);
            EXPECT_EQ(posts.Count(), 1);
            break;
        case EventClosing::AtTheQuit:
            // Nothing runs after the shutdown, so the stored queue is read instead of the counter.
            Engine::Shutdown();
            // Its post waits for the next start.
            EXPECT_EQ(CountQueued(worldBoard), 1);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWay, EventClosingTest,
                         testing::Values(EventClosing::AtTheEndButton, EventClosing::AtAPauseThenTheEndButton,
                                         EventClosing::AtTheQuit),
                         NameEventClosing);
