#pragma once

#include <string_view>

#include "platform/core/list.h"
#include "platform/scene/object.h"

class GameObject;
class Schema;
class Transform;
struct ComponentType;

/// Whether a search also looks at objects that are switched off.
enum class Search { ActiveOnly, IncludeInactive };

/// A part of a scene object. Game code derives from Script; the platform's own components derive from this.
class Component : public Object {
public:
    /// Classes with a lower order wake and start earlier. A class sets its own by declaring this constant again, and
    /// one that must start at another point than it wakes also declares `static constexpr int startOrder`.
    static constexpr int executionOrder = -1000;

    /// Names the fields that content sets and Instantiate copies, and the methods that content may call.
    /// An override calls its base class first, unless that is Component or Script.
    virtual void Describe(Schema& /*schema*/) {}

    GameObject& GetGameObject() const { return *gameObject; }
    Transform& GetTransform() const { return *transform; }
    const ComponentType& GetType() const { return *type; }
    const std::string& GetName() const;
    std::string GetPath() const override;
    bool CompareTag(std::string_view tag) const;

    bool IsEnabled() const { return enabled; }
    /// Calls OnEnable or OnDisable at once when the object is active.
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;

    // The same searches as GameObject's.
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    List<Ref<T>> GetComponents() const;
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const;
    template <class T>
    List<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const;
    template <class T>
    Ref<T> GetComponentInParent() const;

protected:
    /// Once, when the object first becomes active, even if the component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Only for components that woke; OnDisable comes first.
    virtual void OnDestroy() {}
    /// The object was switched off, whether or not this component is enabled.
    virtual void OnDeactivated() {}

    /// Between OnEnable and OnDisable.
    bool IsRunning() const { return phase == Phase::Running; }

private:
    friend class GameObject;
    friend class ScriptLoop;
    friend class World;

    /// Waking is the time inside Awake, when being disabled already counts as a change.
    enum class Phase : std::uint8_t { Asleep, Waking, Stopped, Running };

    /// Sends whichever of Awake, OnEnable and OnDisable is due.
    void CatchUp();
    void Stop();

    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    const ComponentType* type = nullptr;
    Phase phase = Phase::Asleep;
    bool enabled = true;
    bool isDying = false;
};
