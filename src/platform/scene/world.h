#pragma once

#include <optional>

#include "platform/scene/game_object.h"

class CloneMap;

/// Owns every scene object and prefab. Game code uses the free functions below it.
class World {
public:
    /// Scenes are numbered from 1 as they are loaded; these two are always there.
    static constexpr int prefabScene = -1;
    static constexpr int persistentScene = 0;

    struct Pose {
        Vector3 position;
        Quaternion rotation;
    };

    /// Returns the counterpart of `original`, an object or a component, in an awake copy of its object's subtree.
    static Object& Instantiate(Object& original, const std::optional<Pose>& pose);
    static void DestroyLater(Ref<Object> object, float delay);
    static void DestroyNow(Object& object);
    /// Carries out the destructions that are due and frees the memory of everything destroyed.
    static void EndFrame();

    /// The top-level objects of all scenes, oldest first.
    static List<GameObject*> GetRoots();
    static int GetScene(const GameObject& object);
    /// Moves the object's whole hierarchy.
    static void MoveToScene(GameObject& object, int scene);
    /// New objects go to this scene.
    static int GetOpenScene() { return openScene; }
    static void SetOpenScene(int scene) { openScene = scene; }
    /// Destroys the scenes from this number on. Every object is disabled before the first is destroyed.
    static void DestroyScenes(int firstScene);

    // For building content: objects are made asleep, as prefabs, and then woken together.
    static GameObject& CreateAsleep(std::string name, GameObject* parent);
    static GameObject& CloneAsleep(GameObject& original, GameObject* parent);
    static void Wake(const List<GameObject*>& roots, int scene);

private:
    friend class GameObject;
    friend class Transform;

    static GameObject& CloneStructure(const GameObject& original, GameObject* parent, CloneMap& map);
    static GameObject& Clone(GameObject& original, GameObject* parent, CloneMap& map);
    static void AddRoot(GameObject& object);
    static void RemoveRoot(GameObject& object);
    static void CatchUp(std::vector<Component*>& components);
    static void DestroyTogether(const List<GameObject*>& objects);
    static void Bury(GameObject& object);
    static void SendOnDestroy(Component& component);

    static inline int openScene = 1;
};

/// Copies a prefab or a live object with its children, to the top of the open scene. References inside the subtree
/// lead into the copy. Awake and OnEnable run inside this call, Start later. Given a component it returns the copy's.
template <class T>
Ref<T> Instantiate(const Ref<T>& original) {
    return static_cast<T&>(World::Instantiate(*original, std::nullopt));
}
template <class T>
Ref<T> Instantiate(const Ref<T>& original, Vector3 position, Quaternion rotation) {
    return static_cast<T&>(World::Instantiate(*original, World::Pose{position, rotation}));
}

/// Destroys an object or a component at the end of the frame in which `delay` scaled seconds have passed.
/// Asking twice, or for something already gone, is harmless.
inline void Destroy(Ref<Object> object, float delay = 0) { World::DestroyLater(object, delay); }

inline void DestroyImmediate(Ref<Object> object) {
    if (object) World::DestroyNow(*object);
}

/// The object's whole hierarchy survives scene loads.
inline void DontDestroyOnLoad(GameObject& object) { World::MoveToScene(object, World::persistentScene); }

/// Walks every scene, so keep it out of the frame loop.
template <class T>
List<Ref<T>> FindObjectsOfType(Search search = Search::ActiveOnly) {
    List<Ref<T>> found;
    for (GameObject* root : World::GetRoots()) {
        if (!root->IsActiveSelf() && search == Search::ActiveOnly) continue;
        root->Visit(search, [&](GameObject& object) { object.AppendComponents(found); });
    }
    return found;
}

template <class T>
Ref<T> FindObjectOfType() {
    const List<Ref<T>> found = FindObjectsOfType<T>();
    return found.empty() ? nullptr : found.front();
}
