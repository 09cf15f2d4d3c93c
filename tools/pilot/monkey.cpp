#include "pilot/monkey.h"

#include "pilot/pilot.h"
#include "pilot/scene_search.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/scene/world.h"

namespace {

constexpr int maxAttemptsToAim = 20;
constexpr float maxRestSeconds = 0.4f;

Vector2 PickPoint(Pilot& pilot) { return ToPixels({pilot.chance.Value(), pilot.chance.Value()}); }

void TapAnywhere(Pilot& pilot) { pilot.Tap(PickPoint(pilot)); }

/// Blind taps would rarely find the small buttons that lead deeper into the game.
void TapSomething(Pilot& pilot) {
    const List<Ref<Collider>> colliders = FindObjectsOfType<Collider>();
    for (int attempt = 0; attempt < maxAttemptsToAim && !colliders.empty(); ++attempt) {
        const Aim aim = AimAt(colliders[static_cast<int>(pilot.chance.Next() % colliders.size())]->GetGameObject());
        if (aim.obstacle.empty()) return pilot.Tap(aim.point);
    }
    TapAnywhere(pilot);
}

void Drag(Pilot& pilot) {
    const Vector2 from = PickPoint(pilot);
    const Vector2 to = PickPoint(pilot);
    pilot.Drag(from, to, pilot.chance.Range(0.1f, 2));
}

void PressHard(Pilot& pilot) {
    InputFeed::SetMouseButton(MouseButton::Right, true);
    Drag(pilot);
    InputFeed::SetMouseButton(MouseButton::Right, false);
}

void DragBesideAnotherFinger(Pilot& pilot) {
    InputFeed::PressFinger(0, PickPoint(pilot));
    Drag(pilot);
    InputFeed::ReleaseFinger(0);
}

void Pinch(Pilot& pilot) {
    InputFeed::TurnWheel(pilot.chance.Range(-3, 3));
    pilot.RunSeconds(0.5f);
}

void GoBack(Pilot& pilot) { pilot.PressKey(KeyCode::Escape); }

struct Move {
    void (*play)(Pilot&);
    unsigned percent;
};

constexpr Move moves[] = {
    {TapSomething, 50},           {TapAnywhere, 15}, {Drag, 22},  {PressHard, 3},
    {DragBesideAnotherFinger, 3}, {Pinch, 3},        {GoBack, 4},
};

void PlayOneMove(Pilot& pilot) {
    unsigned roll = pilot.chance.Next() % 100;
    for (const Move& move : moves) {
        if (roll < move.percent) return move.play(pilot);
        roll -= move.percent;
    }
}

}  // namespace

void PlayAtRandom(Pilot& pilot, float seconds) {
    const int lastFrame = pilot.frameCount + Mathf::RoundToInt(seconds * Time::framesPerSecond);
    while (pilot.frameCount < lastFrame) {
        PlayOneMove(pilot);
        pilot.RunSeconds(pilot.chance.Range(0, maxRestSeconds));
    }
}
