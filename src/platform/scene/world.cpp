/*
 * Takes scene objects and prefabs from creation to freeing. Objects are made or cloned asleep in
 * the prefab scene, then woken together. Destruction switches them off, sends OnDestroy and moves
 * them to a graveyard, which EndFrame empties after carrying out the requests that are due. The
 * roots, those requests and the graveyard share one state, and an object belongs to the scene of
 * its root.
 */
#include "platform/scene/world.h"

#include "platform/assets/schema.h"
#include "platform/core/time.h"

namespace {

constexpr std::string_view cloneSuffix = "(Clone)";

struct PendingDestruction {
    Ref<Object> object;
    double dueTime;
};

struct WorldState {
    /// Each owns its subtree. Leaving makes a gap, which the end of the frame closes.
    std::vector<GameObject*> roots;
    bool hasGaps = false;
    std::vector<PendingDestruction> doomed;
    // Holds the dead until EndFrame, so that pointers to them further up the call stack can still
    // be read.
    std::vector<std::unique_ptr<Object>> graveyard;
};

/// Never freed: prefabs last as long as the process, and other statics may still refer to them.
WorldState& State() {
    static WorldState& state = *new WorldState;
    return state;
}

void CopyFields(Component& from, Component& to, const CloneMap& map) {
    CopyRecord(
        &from, &to, [](void* component, Schema& schema) { static_cast<Component*>(component)->Describe(schema); }, map);
}

}  // namespace

List<GameObject*> World::GetRoots() {
    List<GameObject*> roots;
    for (GameObject* root : State().roots) {
        if (root && root->scene != prefabScene) roots.push_back(root);
    }
    return roots;
}

void World::AddRoot(GameObject& object) {
    object.rootIndex = static_cast<int>(State().roots.size());
    State().roots.push_back(&object);
}

void World::RemoveRoot(GameObject& object) {
    if (object.rootIndex < 0) return;
    // The index of -1 makes a second call do nothing, and clearing the place instead of erasing it
    // keeps the other roots' indices right.
    State().roots[std::exchange(object.rootIndex, -1)] = nullptr;
    State().hasGaps = true;
}

int World::GetScene(const GameObject& object) { return object.transform.GetRoot().GetGameObject().scene; }

void World::MoveToScene(GameObject& object, int scene) {
    if (!object.IsPrefab()) object.transform.GetRoot().GetGameObject().scene = scene;
}

GameObject& World::CreateAsleep(std::string name, GameObject* parent) {
    auto* object = new GameObject(std::move(name));
    // Set before Link, which reads the scene from the root: without a parent, that is this object.
    object->scene = prefabScene;
    object->transform.Link(parent ? &parent->transform : nullptr);
    return *object;
}

void World::Wake(const List<GameObject*>& roots, int scene) {
    std::vector<Component*> affected;
    for (GameObject* root : roots) {
        // Link copies the old root's scene into the object, so the new scene is set after it.
        if (root->transform.parent) root->transform.Link(nullptr);
        root->scene = scene;
        root->CollectActivityChanges(true, affected);
    }
    CatchUp(affected);
}

// Switches a batch on or off. The first component's object tells the direction for the whole
// batch, so the two must not be mixed. Switching on follows executionOrder, and the stable sort
// keeps the collected order among equals; switching off is not sorted.
void World::CatchUp(std::vector<Component*>& components) {
    if (components.empty()) return;
    const auto order = [](const Component* component) { return component->type->executionOrder; };
    const bool isSwitchingOff = !components.front()->gameObject->activeInHierarchy;
    if (!isSwitchingOff && !std::ranges::is_sorted(components, {}, order))
        std::ranges::stable_sort(components, {}, order);

    for (Component* component : components) {
        // Others may have started coroutines on a script whose own turn to wake had not come.
        const bool mayBeBusy = component->phase != Component::Phase::Asleep || component->type->isScript;
        if (isSwitchingOff && mayBeBusy) component->OnDeactivated();
        component->CatchUp();
    }
}

// Copies the shape of the subtree but not the components' own fields, and notes each original with
// its copy in the map.
GameObject& World::CloneStructure(const GameObject& original, GameObject* parent, CloneMap& map) {
    GameObject& copy = CreateAsleep(original.name, parent);
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.activeSelf = original.activeSelf;
    copy.transform.localPosition = original.transform.localPosition;
    copy.transform.localRotation = original.transform.localRotation;
    copy.transform.localScale = original.transform.localScale;
    map.Add(original.transform.GetGameObject(), copy);
    map.Add(original.transform, copy.transform);

    copy.components.reserve(original.components.size());
    for (const auto& component : original.components) {
        Component& added = copy.Attach(*component->type);
        added.enabled = component->enabled;
        map.Add(*component, added);
    }
    for (const Transform* child : original.transform.children) {
        if (child) CloneStructure(child->GetGameObject(), &copy, map);
    }
    return copy;
}

// Fields are copied in a second pass, once the whole subtree is in the map, since a component may
// refer to an object that is cloned after it.
GameObject& World::Clone(GameObject& original, GameObject* parent, CloneMap& map) {
    GameObject& copy = CloneStructure(original, parent, map);
    map.Seal();
    original.Visit(Search::IncludeInactive, [&](GameObject& object) {
        for (const auto& component : object.components) {
            CopyFields(*component, static_cast<Component&>(*map.Remap(component.get())), map);
        }
    });
    return copy;
}

GameObject& World::CloneAsleep(GameObject& original, GameObject* parent) {
    CloneMap map;
    return Clone(original, parent, map);
}

Object& World::Instantiate(Object& original, const std::optional<Pose>& pose) {
    auto* component = dynamic_cast<Component*>(&original);
    GameObject& source = component ? component->GetGameObject() : static_cast<GameObject&>(original);

    CloneMap map;
    // The copy has no parent even when the source has one, so a child at local (1, 0, 0) is copied
    // to world (1, 0, 0) unless a pose is given.
    GameObject& copy = Clone(source, nullptr, map);
    copy.name += cloneSuffix;
    // Set before Wake, so that Awake already sees it. Without a parent, the local pose is the
    // world pose.
    if (pose) {
        copy.transform.SetLocalPosition(pose->position);
        copy.transform.SetLocalRotation(pose->rotation);
    }
    Object& counterpart = *map.Remap(&original);
    Wake({&copy}, openScene);
    return counterpart;
}

void World::DestroyLater(Ref<Object> object, float delay) {
    // A negative delay counts as 0, which is due at the next EndFrame.
    if (object) State().doomed.push_back({object, Time::GetPreciseTime() + (delay > 0 ? delay : 0)});
}

void World::DestroyNow(Object& object) {
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) return DestroyTogether({gameObject});

    auto& component = static_cast<Component&>(object);
    if (&component == component.transform) throw std::logic_error("a transform goes only with its object");
    // Stops a second call, such as one from the component's own OnDestroy.
    if (std::exchange(component.isDying, true)) return;
    SendOnDestroy(component);
    component.Retire();

    auto& siblings = component.gameObject->components;
    // Looked up only now, since OnDestroy may have added or removed components.
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    State().graveyard.push_back(std::move(*place));
    siblings.erase(place);
}

void World::SendOnDestroy(Component& component) {
    component.Stop();
    if (component.phase != Component::Phase::Asleep) RunGuarded(&component, [&] { component.OnDestroy(); });
    // Comes after OnDestroy, so that coroutines started there stop too.
    if (component.type->isScript) static_cast<Script&>(component).StopAllCoroutines();
}

// Works in stages: the objects are switched off together, then their components get OnDestroy, and
// only then are they buried, so that an OnDestroy can still reach the others.
void World::DestroyTogether(const List<GameObject*>& objects) {
    std::vector<GameObject*> dying;
    std::vector<Component*> affected;
    for (GameObject* object : objects) {
        if (std::exchange(object->isDying, true)) continue;
        dying.push_back(object);
        object->CollectActivityChanges(false, affected);
    }
    CatchUp(affected);

    affected.clear();
    // The loop takes over the top objects while the list is filled again with their whole
    // subtrees. These are walked only after the switching off, so that children added by scripts
    // during it are included.
    for (GameObject* top : std::exchange(dying, {})) {
        top->Visit(Search::IncludeInactive, [&](GameObject& object) {
            object.isDying = true;
            dying.push_back(&object);
            for (const auto& component : object.components) {
                if (!std::exchange(component->isDying, true)) affected.push_back(component.get());
            }
        });
    }
    for (Component* component : affected) SendOnDestroy(*component);

    // Parents come first and take their children along; what is left was given another parent in an OnDestroy.
    for (GameObject* top : dying) {
        // Already buried along with its parent.
        if (!top->IsAlive()) continue;
        // Leaving the parent's list makes the object a root for a moment, which RemoveRoot then
        // undoes.
        top->transform.Link(nullptr);
        RemoveRoot(*top);
        top->Visit(Search::IncludeInactive, Bury);
    }
}

// Hands the object to the graveyard, which will free it, so it may be buried only once. Its
// components stay inside it and are freed with it.
void World::Bury(GameObject& object) {
    for (const auto& component : object.components) component->Retire();
    object.transform.Retire();
    object.Retire();
    State().graveyard.emplace_back(&object);
}

void World::EndFrame() {
    WorldState& state = State();
    // Destroying one thing may doom another, which then goes in the same pass.
    for (std::size_t i = 0; i < state.doomed.size(); ++i) {
        if (state.doomed[i].dueTime > Time::GetPreciseTime()) continue;
        // Emptying the entry marks the request as done. It is finished with before DestroyNow
        // runs, which may add requests and so move the entries in memory.
        Object* object = std::exchange(state.doomed[i].object, nullptr).Get();
        if (object) RunGuarded(object, [&] { DestroyNow(*object); });
    }
    std::erase_if(state.doomed, [](const PendingDestruction& pending) { return !pending.object; });
    // Before the dead go, which may be among the parents it holds.
    Transform::TidyChildGaps();
    state.graveyard.clear();

    if (!std::exchange(state.hasGaps, false)) return;
    std::erase(state.roots, nullptr);
    // RemoveRoot clears a place by this index, so the two must match again after the gaps close.
    for (std::size_t i = 0; i < state.roots.size(); ++i) state.roots[i]->rootIndex = static_cast<int>(i);
}

void World::DestroyScenes(int firstScene) {
    // A dying object may create another, such as a manager that it asks for; a few rounds clear those too.
    constexpr int maxRounds = 4;
    for (int round = 0; round < maxRounds; ++round) {
        List<GameObject*> roots = GetRoots();
        // GetRoots has already left out the prefabs. A firstScene of 1 also spares the persistent
        // scene, which is 0.
        roots.RemoveIf([&](const GameObject* root) { return root->scene < firstScene; });
        if (roots.empty()) return;
        DestroyTogether(roots);
    }
}
