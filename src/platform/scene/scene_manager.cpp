#include "platform/scene/scene_manager.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/assets/object_builder.h"
#include "platform/assets/resources.h"
#include "platform/core/debug.h"
#include "platform/core/time.h"
#include "platform/graphics/graphics_device.h"
#include "platform/graphics/texture.h"
#include "platform/scene/object_memory.h"
#include "platform/scene/world.h"

struct SceneManager::Load {
    std::string name;
    LoadSceneMode mode;
    Shared<AsyncOperation> operation;
    bool isSynchronous = false;
    /// Holds the built scene, asleep, as its children.
    Ref<GameObject> holder;
};

namespace {

std::string activeSceneName;
List<std::pair<std::string, int>> additiveScenes;
int lastSceneNumber = 1;

std::optional<std::filesystem::path> FindSceneFile(const std::string& name) {
    return Resources::FindFile("scenes/" + name + ".yaml");
}

/// Null with the fault when the scene cannot be built.
Ref<GameObject> BuildScene(const std::string& name, std::string& fault) {
    try {
        const auto file = FindSceneFile(name);
        // Named as the other faults are, by the file below the content folder, so that the alert names it too.
        if (!file) throw ContentError("scenes/" + name + ".yaml: the file is missing");
        return ObjectBuilder::BuildScene(ContentNode::ParseFile(*file));
    } catch (const ContentError& error) {
        Debug::LogError(error.what());
        fault = error.what();
        return {};
    }
}

/// The scene that was left and the new one, built beside it, were both held until now: what the first freed goes back
/// before the new one wakes and its first frame draws, its copies on the graphics device among it.
void ReturnFreedMemory() {
    if (GraphicsDevice* device = GraphicsDevice::Get()) device->ReleaseForgotten();
    ObjectMemory::SortFreeBlocks();
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

std::vector<SceneManager::Load> SceneManager::loads;

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    loads.push_back({name, mode, std::make_shared<AsyncOperation>(), true});
}

Shared<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    return loads.emplace_back(Load{name, mode, std::make_shared<AsyncOperation>()}).operation;
}

bool SceneManager::UnloadScene(const std::string& name) {
    const auto found = std::ranges::find(additiveScenes, name, &std::pair<std::string, int>::first);
    if (found == additiveScenes.end()) return false;
    for (GameObject* root : World::GetRoots()) {
        if (World::GetScene(*root) == found->second) Destroy(root);
    }
    additiveScenes.erase(found);
    return true;
}

const std::string& SceneManager::GetActiveSceneName() { return activeSceneName; }

bool SceneManager::SceneExists(const std::string& name) { return FindSceneFile(name).has_value(); }

void SceneManager::AdvanceLoads() {
    std::vector<Load> waiting;
    for (Load& load : std::exchange(loads, {})) {
        const bool wasBuilt = static_cast<bool>(load.holder);
        // The scene that is left stays until the new one is built: what only it showed goes first.
        if (!wasBuilt && load.mode == LoadSceneMode::Single) Texture2D::ForgetUnshownLarge();
        std::string fault;
        if (!wasBuilt) load.holder = BuildScene(load.name, fault);

        if (!load.holder) {
            load.operation->progress = 1;
            OnSceneFailed.Raise(load.name, fault);
        } else if (load.isSynchronous || (wasBuilt && load.operation->allowSceneActivation)) {
            Activate(load);
        } else {
            load.operation->progress = AsyncOperation::readyProgress;
            waiting.push_back(std::move(load));
        }
    }
    loads.insert(loads.begin(), waiting.begin(), waiting.end());
}

void SceneManager::Activate(const Load& load) {
    ++activations;
    const int scene = ++lastSceneNumber;
    if (load.mode == LoadSceneMode::Additive) {
        additiveScenes.emplace_back(load.name, scene);
    } else {
        World::DestroyScenes(World::persistentScene + 1);
        ReturnFreedMemory();
        World::SetOpenScene(scene);
        additiveScenes.clear();
        activeSceneName = load.name;
        Time::levelLoadTime = Time::time;
        OnSceneChanging.Raise();
    }

    List<GameObject*> roots;
    for (const Ref<Transform>& child : load.holder->GetTransform().GetChildren())
        roots.push_back(&child->GetGameObject());
    World::Wake(roots, scene);
    DestroyImmediate(load.holder);
    load.operation->progress = 1;
    OnSceneLoaded.Raise(load.name);
    // Managers that found themselves to be duplicates go before they can start.
    World::EndFrame();
}
