/*
 * Waits half a second in the first scene and then loads the next one: the preset startScene if
 * there is one, otherwise the title or, for a player without the started flag, the splash scene.
 */
#include "levels/flow/startup_loader.h"

#include "foundation/names.h"
#include "platform/scene/scene_manager.h"
#include "progression/player_progress.h"

VELTRANE_COMPONENT(StartupLoader);

namespace {

constexpr float settleSeconds = 0.5f;
/// Comes before the title, for a new player only.
constexpr const char* splashScene = "splash";

}  // namespace

void StartupLoader::Start() { Invoke(&StartupLoader::LoadStartScene, settleSeconds); }

void StartupLoader::LoadStartScene() {
    if (!startScene.empty()) return SceneManager::LoadScene(startScene);
    SceneManager::LoadScene(PlayerProgress::GetStartedFlag() ? SceneNames::title : splashScene);
}
