/*
 * Lets animation cues hide the ship, show it and call SetPlaying, and on completion raises two
 * events and waits before leaving. FinishScript then sets the level to 1 and asks for the scene
 * load.
 */
#include "levels/scripted_level_manager.h"

#include "effects/animation/animation_cue_relay.h"
#include "foundation/loading/scene_loader.h"
#include "foundation/names.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "online/social/social_hub.h"
#include "ship/player_ship_base.h"

VELTRANE_COMPONENT(ScriptedLevelManager);

namespace {

/// The closing animation plays for this long.
constexpr float secondsBeforeLeaving = 5;

}  // namespace

void ScriptedLevelManager::Start() {
    LevelManager::Start();
    AnimationCueRelay::OnCue1.Add(this, &ScriptedLevelManager::HideShip);
    AnimationCueRelay::OnCueEnd.Add(this, &ScriptedLevelManager::SetPlaying);
    AnimationCueRelay::OnCue2.Add(this, &ScriptedLevelManager::ShowShip);
}

std::string ScriptedLevelManager::GetShipPrefabPath() const { return ResourcePaths::prologueShip; }

void ScriptedLevelManager::HideShip() { PlayerShipBase::mainShip->GetGameObject().SetActive(false); }
void ScriptedLevelManager::ShowShip() { PlayerShipBase::mainShip->GetGameObject().SetActive(true); }

// Replaces the base method without calling it. Listeners of OnLevelCompleted run before state
// becomes Completed, those of OnScriptedLevelCompleted after it.
void ScriptedLevelManager::CompleteLevel() {
    OnLevelCompleted.Raise();
    state = State::Completed;
    OnScriptedLevelCompleted.Raise();
    Invoke(&ScriptedLevelManager::FinishScript, secondsBeforeLeaving);
}

void ScriptedLevelManager::FinishScript() {
    if (SocialHub::Exists() && !SocialHub::WasSignInCancelled()) SocialHub::GetInstance().Authenticate();
    // Both values are set before the load is requested, so they are in place when the next scene
    // starts.
    PrefsStore::SetInt(PrefKeys::showMap, 1);
    GameState::SetLevel(1);
    SceneLoader::GetInstance().RequestLoad();
}
