#include "platform/scene/engine.h"

#include "platform/animation/clip_player.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/graphics.h"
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

template <class... Args>
void NotifyAll(void (Script::*message)(Args...), Args... arguments) {
    for (const Ref<Script>& script : FindObjectsOfType<Script>()) {
        if (script) RunGuarded(script.Get(), [&] { (*script.*message)(arguments...); });
    }
}

}  // namespace

void Engine::RunFrame(double seconds) {
    Time::BeginFrame(seconds);
    InputFeed::BeginFrame();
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
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(isPaused, paused) == paused) return;
    NotifyAll(&Script::OnApplicationPause, paused);
    PlayerPrefs::Commit();
}

bool Engine::IsPaused() { return isPaused; }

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
