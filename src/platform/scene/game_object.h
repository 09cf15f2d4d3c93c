#pragma once

#include <variant>

#include "platform/scene/component_type.h"
#include "platform/scene/transform.h"

/// The argument of a method that content calls by name.
using MessageArgument = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

/// A named node of a scene or prefab, made of components.
class GameObject final : public Object {
public:
    /// An empty, active object at the top of the open scene.
    static GameObject& Create(std::string name = "GameObject");
    /// The first active object with this name, or with a path such as "Rig/Camera".
    static Ref<GameObject> Find(std::string_view path);
    static Ref<GameObject> FindGameObjectWithTag(std::string_view tag);
    static List<Ref<GameObject>> FindGameObjectsWithTag(std::string_view tag);

    Transform& GetTransform() const { return transform; }
    GameObject& GetGameObject() { return *this; }
    const std::string& GetName() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    std::string GetPath() const override;
    const std::string& GetTag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(std::string_view other) const { return tag == other; }
    int GetLayer() const { return layer; }
    void SetLayer(int value);
    /// Prefabs can be read and instantiated, but are in no scene and get no messages.
    bool IsPrefab() const;

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    /// Sends Awake, OnEnable or OnDisable through the subtree before it returns.
    void SetActive(bool value);

    /// On an active object the component wakes inside this call.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(ComponentType::Of<T>()));
    }
    Component& AddComponent(const ComponentType& type);

    // Searches match base classes, and go depth first with parents before children.

    template <class T>
    Ref<T> GetComponent() const {
        if constexpr (std::is_same_v<T, Transform>) return transform;
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }
    template <class T>
    List<Ref<T>> GetComponents() const {
        List<Ref<T>> found;
        AppendComponents(found);
        return found;
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        Ref<T> found;
        Visit(search, [&](GameObject& object) { found = found ? found : object.GetComponent<T>(); });
        return found;
    }
    template <class T>
    List<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        List<Ref<T>> found;
        Visit(search, [&](GameObject& object) { object.AppendComponents(found); });
        return found;
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        for (const Transform* at = &transform; at; at = at->parent) {
            if (Ref<T> found = at->GetGameObject().template GetComponent<T>()) return found;
        }
        return {};
    }
    template <class T>
    void AppendComponents(List<Ref<T>>& found) const {
        if constexpr (std::is_base_of_v<T, Transform>) found.push_back(transform);
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }

    /// Visits this object, whatever its state, and then its descendants. The visitor must not change the hierarchy.
    template <class Visitor>
    void Visit(Search search, Visitor&& visitor) const {
        visitor(transform.GetGameObject());
        for (const Transform* child : transform.children) {
            if (!child) continue;
            const GameObject& object = child->GetGameObject();
            if (object.activeSelf || search == Search::IncludeInactive) object.Visit(search, visitor);
        }
    }

    /// Calls the method of this name, as Describe lists it, on every component that has one. False when none has.
    bool SendMessage(std::string_view method, const MessageArgument& argument = {});
    /// Sends one of Script's messages to every script here, if the object is active.
    template <class... Parameters, class... Args>
    void Notify(void (Script::*message)(Parameters...), Args&&... arguments) {
        ForEachScript([&](Script& script) { (script.*message)(arguments...); });
    }
    /// Exceptions are logged, and the action may add and destroy components.
    void ForEachScript(const std::function<void(Script&)>& action);

private:
    friend class Transform;
    friend class World;

    explicit GameObject(std::string name);

    /// Adds a component without waking it.
    Component& Attach(const ComponentType& type);
    /// Brings the subtree's state in line with its parent's, and sends the messages that follow from that.
    void UpdateActivity();
    void CollectActivityChanges(bool isParentActive, std::vector<Component*>& affected);

    std::string name;
    std::string tag;
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool isDying = false;
    /// Which scene owns the object; read on top-level objects only.
    int scene = 0;
    /// The position in the world's list of top-level objects, or -1.
    int rootIndex = -1;
    /// The transform's pose, which every frame's passes read, then fills two cache lines of the object's 384 bytes,
    /// which the object memory hands out on a line's edge; placed anywhere, it would often straddle three.
    alignas(16) mutable Transform transform;
    std::vector<std::unique_ptr<Component>> components;
    /// Makes the object six whole cache lines, so that each in a run of them begins on a line's edge.
    std::byte unusedToLineEdge[32]{};
};

template <class T>
Ref<T> Component::GetComponent() const {
    return gameObject->GetComponent<T>();
}
template <class T>
List<Ref<T>> Component::GetComponents() const {
    return gameObject->GetComponents<T>();
}
template <class T>
Ref<T> Component::GetComponentInChildren(Search search) const {
    return gameObject->GetComponentInChildren<T>(search);
}
template <class T>
List<Ref<T>> Component::GetComponentsInChildren(Search search) const {
    return gameObject->GetComponentsInChildren<T>(search);
}
template <class T>
Ref<T> Component::GetComponentInParent() const {
    return gameObject->GetComponentInParent<T>();
}
