/*
 * Builds scene objects, finds them by path or tag, and keeps their active state in line with the
 * hierarchy. A change of state has two steps: the flags in the subtree are settled while the
 * affected components are gathered, and only then does World::CatchUp get that list. Messages go
 * out over a copy of the component list and under RunGuarded, so a receiver may add or destroy
 * components, and one that throws does not stop the next.
 */
#include "platform/scene/game_object.h"

#include <memory_resource>

#include "platform/assets/schema.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/world.h"

// The transform's pose lines up with the cache only while the object takes exactly this many bytes.
static_assert(sizeof(GameObject) == 384, "place the transform's pose on a cache line's edge again");

// The transform is a member and not an entry in `components`, so it never passes through Attach
// and gets its back pointers here.
GameObject::GameObject(std::string name) : name(std::move(name)) {
    transform.gameObject = this;
    transform.transform = &transform;
    transform.type = &ComponentType::Of<Transform>();
}

GameObject& GameObject::Create(std::string name) {
    GameObject& object = World::CreateAsleep(std::move(name), nullptr);
    World::Wake({&object}, World::GetOpenScene());
    return object;
}

Ref<GameObject> GameObject::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    // "Rig/Camera" splits into the start "Rig" and the rest "Camera"; without a slash, the whole
    // path is the start.
    const std::string_view first = path.substr(0, slash);
    for (const Ref<Transform>& start : FindObjectsOfType<Transform>()) {
        if (start->GetName() != first) continue;
        const Ref<Transform> found = slash == path.npos ? start : start->Find(path.substr(slash + 1));
        // An inactive match is passed over and the search goes on, so a later object with the same
        // path can still be found.
        if (found && found->GetGameObject().activeInHierarchy) return found->GetGameObject();
    }
    return {};
}

List<Ref<GameObject>> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    List<Ref<GameObject>> found;
    for (const Ref<Transform>& candidate : FindObjectsOfType<Transform>()) {
        if (candidate->CompareTag(tag)) found.push_back(candidate->GetGameObject());
    }
    return found;
}

Ref<GameObject> GameObject::FindGameObjectWithTag(std::string_view tag) {
    const List<Ref<GameObject>> found = FindGameObjectsWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

std::string GameObject::GetPath() const {
    return transform.parent ? transform.parent->GetGameObject().GetPath() + "/" + name : name;
}

void GameObject::SetLayer(int value) {
    if (value < 0 || value >= LayerMask::layerCount) ThrowIndexOutOfRange(value, LayerMask::layerCount);
    if (std::exchange(layer, value) != value) Renderer::OnLayerChanged(*this);
}

bool GameObject::IsPrefab() const { return World::GetScene(*this) == World::prefabScene; }

void GameObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    UpdateActivity();
}

void GameObject::UpdateActivity() {
    // A prefab's top object counts as having an inactive parent, so activeSelf alone never makes
    // it active.
    const bool isParentActive = transform.parent ? transform.parent->GetGameObject().activeInHierarchy : !IsPrefab();
    std::vector<Component*> affected;
    CollectActivityChanges(isParentActive, affected);
    World::CatchUp(affected);
}

void GameObject::CollectActivityChanges(bool isParentActive, std::vector<Component*>& affected) {
    const bool isActive = isParentActive && activeSelf && !isDying;
    // Descendants depend on this object only through activeInHierarchy, so the walk can stop when
    // that stays the same. Setting activeSelf under an inactive parent, for example, gathers
    // nothing.
    if (isActive == activeInHierarchy) return;
    activeInHierarchy = isActive;
    for (const auto& component : components) affected.push_back(component.get());
    for (Transform* child : transform.children) {
        if (child) child->GetGameObject().CollectActivityChanges(isActive, affected);
    }
}

Component& GameObject::Attach(const ComponentType& type) {
    Component& component = *components.emplace_back(type.create());
    component.gameObject = this;
    component.transform = &transform;
    component.type = &type;
    return component;
}

Component& GameObject::AddComponent(const ComponentType& type) {
    if (isDying) throw std::logic_error("cannot add " + type.name + " to " + name + ", which is being destroyed");
    Component& component = Attach(type);
    component.CatchUp();
    return component;
}

bool GameObject::SendMessage(std::string_view method, const MessageArgument& argument) {
    bool wasReceived = false;
    for (const Ref<Component>& receiver : GetComponents<Component>()) {
        if (!receiver) continue;
        const Schema schema = Schema::Of(*receiver);
        // Noted before the call, so a method that throws still counts as received.
        wasReceived |= schema.HasMethod(method);
        RunGuarded(receiver.Get(), [&] { schema.Call(*receiver, method, argument); });
    }
    return wasReceived;
}

void GameObject::ForEachScript(const std::function<void(Script&)>& action) {
    // Few objects have more scripts than this, and triggers come through here for every contact.
    std::array<std::byte, 16 * sizeof(Script*)> buffer;
    std::pmr::monotonic_buffer_resource memory(buffer.data(), buffer.size());
    std::pmr::vector<Script*> scripts(&memory);
    // Reserving for all components up front means one allocation: up to 16 pointers fit the stack
    // buffer, and a longer list goes to the heap.
    scripts.reserve(components.size());
    for (const auto& component : components) {
        if (component->type->isScript) scripts.push_back(static_cast<Script*>(component.get()));
    }
    for (Script* script : scripts) {
        // Both flags are read again before each script, since an earlier action may have
        // deactivated the object or destroyed a later script.
        if (activeInHierarchy && !script->isDying) RunGuarded(script, [&] { action(*script); });
    }
}
