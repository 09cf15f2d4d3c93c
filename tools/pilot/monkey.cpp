/*
 * Plays the game with random input and watches that it still leads somewhere. PlayAtRandom repeats
 * a look of the Compass, one weighted move and a short rest until its frames are used up, the game
 * quits, an error is logged or the Compass gives up. Time is counted in the pilot's frames, and
 * the choices are drawn from pilot.chance, so adding, dropping or reordering a draw changes all
 * the play after it.
 */
#include "pilot/monkey.h"

#include "foundation/names.h"
#include "pilot/conditions.h"
#include "pilot/pilot.h"
#include "pilot/scene_search.h"
#include "platform/core/debug.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"
#include "ui/screen_base.h"
#include "ui/screen_manager.h"

namespace {

constexpr int maxAttemptsToAim = 20;
constexpr float maxRestSeconds = 0.4f;
/// Game seconds. Some two hundred moves that change nothing at all mean that input has lost its hold on the game.
constexpr float stuckSeconds = 120;
/// Game seconds away from the map and from play. Random moves take a while to find their way back, but not this long.
constexpr float lostSeconds = 900;

// The braces draw the first coordinate before the second, an order that the arguments of a plain
// call would not guarantee.
Vector2 PickPoint(Pilot& pilot) { return ToPixels({pilot.chance.Value(), pilot.chance.Value()}); }

void TapAnywhere(Pilot& pilot) { pilot.Tap(PickPoint(pilot)); }

/// Blind taps would rarely find the small buttons that lead deeper into the game.
void TapSomething(Pilot& pilot) {
    const List<Ref<Collider>> colliders = FindObjectsOfType<Collider>();
    // The check for an empty list also keeps the remainder below from dividing by zero. When no
    // attempt finds a collider in the clear, the tap goes anywhere.
    for (int attempt = 0; attempt < maxAttemptsToAim && !colliders.empty(); ++attempt) {
        const Aim aim = AimAt(colliders[static_cast<int>(pilot.chance.Next() % colliders.size())]->GetGameObject());
        if (aim.obstacle.empty()) return pilot.Tap(aim.point);
    }
    TapAnywhere(pilot);
}

void Drag(Pilot& pilot) {
    // Two statements fix which point is drawn first; as arguments of one call, the order would be
    // up to the compiler.
    const Vector2 from = PickPoint(pilot);
    const Vector2 to = PickPoint(pilot);
    pilot.Drag(from, to, pilot.chance.Range(0.1f, 2));
}

void PressHard(Pilot& pilot) {
    InputFeed::SetMouseButton(MouseButton::Right, true);
    Drag(pilot);
    // Without the release, the button would stay down through the moves that follow.
    InputFeed::SetMouseButton(MouseButton::Right, false);
}

void DragBesideAnotherFinger(Pilot& pilot) {
    // This finger rests on one point while the drag goes on.
    InputFeed::PressFinger(0, PickPoint(pilot));
    Drag(pilot);
    InputFeed::ReleaseFinger(0);
}

void Pinch(Pilot& pilot) {
    // The wheel stands in for two fingers; the sign of the draw sets the direction.
    InputFeed::TurnWheel(pilot.chance.Range(-3, 3));
    pilot.RunSeconds(0.5f);
}

void GoBack(Pilot& pilot) { pilot.PressKey(KeyCode::Escape); }

struct Move {
    void (*play)(Pilot&);
    unsigned percent;
};

// The percents must add up to 100. With less, some rolls would play nothing; with more, the last
// moves would lose part of their share.
constexpr Move moves[] = {
    {TapSomething, 50},           {TapAnywhere, 15}, {Drag, 22},  {PressHard, 3},
    {DragBesideAnotherFinger, 3}, {Pinch, 3},        {GoBack, 4},
};

void PlayOneMove(Pilot& pilot) {
    // Each move that is passed over takes its share off the roll: 70 less 50 is 20, less 15 is 5,
    // which is below 22, so it drags.
    unsigned roll = pilot.chance.Next() % 100;
    for (const Move& move : moves) {
        if (roll < move.percent) return move.play(pilot);
        roll -= move.percent;
    }
}

// Serves the messages and also the Compass, which takes a different text as a sign of change.
std::string DescribePlace() {
    const Ref<ScreenBase> screen = ScreenManager::Exists() ? ScreenManager::GetInstance().GetCurrentScreen() : nullptr;
    return Text::Format("the scene {}, {}", SceneManager::GetActiveSceneName(),
                        screen ? "the screen " + screen->GetName() : "no screen");
}

/// The play that follows an error is no longer the game's own, so the monkey stops at the first and says where it was.
void ReportError(const Pilot& pilot, int errorsBefore, int frames) {
    // The bracket counts the errors that loggedErrors lacks, taken to be the earliest. With 3
    // errors before, 4 now and 2 in the list, the index is 3 - (4 - 2) = 1, the newest. Outside
    // the list, the message points to the log above.
    const int index = errorsBefore - (Debug::GetErrorCount() - pilot.loggedErrors.Count());
    const std::string what = index >= 0 && index < pilot.loggedErrors.Count() ? pilot.loggedErrors[index] : "see above";
    Debug::Log("The monkey stops, {:.0f} s into its play, in {}, where the game logged an error: {}",
               static_cast<float>(frames) / Time::framesPerSecond, DescribePlace(), what);
}

/// Follows whether the monkey's moves still lead anywhere.
class Compass {
public:
    explicit Compass(int frame) : lastChange(frame), lastHome(frame), lastLook(frame) {}

    /// False, after logging an error, once the game has held the monkey for too long.
    bool Look(int frame) {
        if (IsHome()) {
            // An absence is measured on the return: home at frame 160 and next at 400 makes 240
            // frames. The time between two looks counts as home only if both were at home.
            if (!wasHome) longestAway = std::max(longestAway, frame - lastHome);
            homeFrames += wasHome ? frame - lastLook : 0;
            // Being at home counts as a change too, so the stuck limit does not run there.
            lastHome = lastChange = frame;
        }
        wasHome = lastHome == frame;
        lastLook = frame;
        // The number of colliders shows changes within one screen, such as a panel that opens.
        if (std::string place = DescribePlace() + Text::Format(" with {} colliders on", CountControls());
            place != lastPlace) {
            lastPlace = std::move(place);
            lastChange = frame;
        }
        if (ToSeconds(frame - lastChange) > stuckSeconds) {
            Debug::LogError("The game is stuck in {}: nothing that the monkey did for {} s changed anything", lastPlace,
                            stuckSeconds);
            return false;
        }
        // Catches play that keeps changing places, which passes the check above, but never gets
        // home.
        if (ToSeconds(frame - lastHome) > lostSeconds) {
            Debug::LogError("The monkey has found no way back to the map or to play for {} s, and is in {}",
                            lostSeconds, lastPlace);
            return false;
        }
        return true;
    }

    void Report(int firstFrame) const {
        // An absence that still lasts is counted up to the last look.
        const int away = std::max(longestAway, wasHome ? 0 : lastLook - lastHome);
        const int frames = lastLook - firstFrame;
        Debug::Log("The monkey was at the map or in play for {}% of the time, and away for at most {:.0f} s",
                   frames > 0 ? 100 * homeFrames / frames : 0, ToSeconds(away));
    }

private:
    static float ToSeconds(int frames) { return static_cast<float>(frames) / Time::framesPerSecond; }

    static bool IsHome() {
        if (WatchLevel() == "running") return true;
        const Ref<ScreenBase> screen =
            ScreenManager::Exists() ? ScreenManager::GetInstance().GetCurrentScreen() : nullptr;
        return screen && screen->GetName() == ScreenNames::map;
    }

    /// What a touch can reach.
    static int CountControls() {
        return static_cast<int>(std::ranges::count_if(
            FindObjectsOfType<Collider>(), [](const Ref<Collider>& collider) { return collider->IsEnabled(); }));
    }

    std::string lastPlace;
    int lastChange;
    int lastHome;
    int lastLook;
    bool wasHome = false;
    int homeFrames = 0;
    int longestAway = 0;
};

}  // namespace

float PlayAtRandom(Pilot& pilot, float seconds) {
    const int firstFrame = pilot.frameCount;
    const int lastFrame = firstFrame + Mathf::RoundToInt(seconds * Time::framesPerSecond);
    // Errors from before the play do not stop it; only a higher count does.
    const int errorsBefore = Debug::GetErrorCount();
    const auto isErrorLogged = [errorsBefore] { return Debug::GetErrorCount() > errorsBefore; };
    Compass compass(firstFrame);
    // The compass logs its own error when it gives up.
    bool isHeld = false;
    // These are checked between moves, so a move and its rest always run to their end and may pass
    // lastFrame a little.
    while (pilot.frameCount < lastFrame && !Engine::IsQuitRequested() && !isErrorLogged()) {
        isHeld = !compass.Look(pilot.frameCount);
        if (isHeld) break;
        PlayOneMove(pilot);
        pilot.RunSeconds(pilot.chance.Range(0, maxRestSeconds));
    }
    // A Compass that gives up has raised the error count as well, and isHeld keeps its error from
    // being reported twice.
    if (!isHeld && isErrorLogged()) ReportError(pilot, errorsBefore, pilot.frameCount - firstFrame);
    compass.Report(firstFrame);
    // An overrun gives 0. After a quit, the caller restarts the game with whatever is left.
    return std::max(0.0f, static_cast<float>(lastFrame - pilot.frameCount) / Time::framesPerSecond);
}
