#include "platform/scene/engine.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/animation/clip_player.h"
#include "platform/assets/content_node.h"
#include "platform/audio/audio_source.h"
#include "platform/core/clock.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/picture_rate.h"
#include "platform/graphics/texture.h"
#include "platform/input/input_feed.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/script_loop.h"
#include "platform/scene/world.h"
#include "platform/services/service_messages.h"
#include "platform/storage/player_prefs.h"

namespace {

bool isPaused = false;
bool isQuitRequested = false;
int activationsSeen = 0;
bool isTrimDue = false;

/// Loading a scene reads files, decodes pictures and parses text, all of it freed again, and a scene's first drawn
/// frame hands its pictures to the graphics device. Pictures that it did not draw, such as those of screens not shown
/// yet, are decoded again when they are, and files read ahead that the scene did not need are dropped. The allocator
/// keeps what was freed for later; give it back.
void ReturnFreedMemory() {
    Texture2D::ReleaseAllFilePixels();
    ContentNode::ForgetReadAhead();
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

template <class... Args>
void NotifyAll(void (Script::*message)(Args...), Args... arguments) {
    for (const Ref<Script>& script : FindObjectsOfType<Script>()) {
        if (script) RunGuarded(script.Get(), [&] { (*script.*message)(arguments...); });
    }
}

/// Shorter sleeps are only counted by the clocks, as a slow frame is.
constexpr double shortestPausedSleep = 1;

}  // namespace

void Engine::RunFrame(double seconds) {
    PassSleep();
    Time::BeginFrame(seconds);
    InputFeed::BeginFrame();
    PictureRate::BeginFrame();
    ScriptLoop::StartNewScripts();

    while (Time::NextFixedStep()) {
        ScriptLoop::FixedUpdate();
        Physics::Step();
        Scheduler::ResumeCoroutines(ResumePoint::AfterFixedUpdate);
    }

    ScriptLoop::Update();
    Scheduler::ResumeCoroutines(ResumePoint::AfterUpdate);
    Scheduler::RunDelayedCalls();

    ClipPlayer::UpdateAll();
    ParticleSystem::UpdateAll();
    ScriptLoop::LateUpdate();
    AudioSource::UpdateAll(seconds);

    ServiceMessages::Deliver();
    Graphics::RunFrame();
    Scheduler::ResumeCoroutines(ResumePoint::EndOfFrame);
    World::EndFrame();
    SceneManager::AdvanceLoads();
    PlayerPrefs::Commit();

    if (std::exchange(isTrimDue, false)) ReturnFreedMemory();
    if (std::exchange(activationsSeen, SceneManager::activations) != SceneManager::activations) {
        PictureRate::NoteChange();
        Texture2D::DecodeUndrawnAhead();
        isTrimDue = true;
    }
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(isPaused, paused) == paused) return;
    NotifyAll(&Script::OnApplicationPause, paused);
    PlayerPrefs::Commit();
}

bool Engine::IsPaused() { return isPaused; }

bool Engine::PassSleep() {
    Clock& clock = Clock::Get();
    const bool pauses = !isPaused && clock.GetSleepNotTaken() >= shortestPausedSleep;
    if (pauses) SetPaused(true);
    clock.TakeSleep();
    if (pauses) SetPaused(false);
    return pauses;
}

void Engine::RequestQuit() { isQuitRequested = true; }

bool Engine::IsQuitRequested() { return isQuitRequested; }

void Engine::Shutdown() {
    SetPaused(true);
    NotifyAll(&Script::OnApplicationQuit);
    World::DestroyScenes(World::persistentScene);
    World::EndFrame();
    PlayerPrefs::Commit();
    isPaused = false;
}
