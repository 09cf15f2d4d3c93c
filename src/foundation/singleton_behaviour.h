#pragma once

#include "platform/scripting.h"

/// The common ancestor of the game's managers.
class SingletonBase : public Script {
protected:
    /// Stands in for a manager that no scene holds, and warns that it had to.
    static void Create(const ComponentType& type);
    void DestroyAsDuplicateOf(const SingletonBase& registered);
};

/// A manager that exists once: the first `T` to wake is registered, and a later one destroys its own object.
/// It lasts as long as its scene unless it says otherwise. An override of Awake has this form:
///
///     SingletonBehaviour::Awake();
///     if (!IsRegistered()) return;
///     DontDestroyOnLoad(GetGameObject());
template <class T>
class SingletonBehaviour : public SingletonBase {
public:
    /// Creates the manager when there is none. Code that runs while a scene is torn down asks Exists first.
    static T& GetInstance() {
        if (!Exists()) Create(ComponentType::Of<T>());
        return *instance;
    }
    static bool Exists() { return static_cast<bool>(instance); }

protected:
    void Awake() override {
        if (!Exists()) instance = dynamic_cast<T&>(*this);
        if (!IsRegistered()) DestroyAsDuplicateOf(*instance);
    }
    void OnDestroy() override {
        if (IsRegistered()) instance = nullptr;
    }

    /// False for a duplicate, which still gets its messages until the frame ends, and after the base's OnDestroy.
    bool IsRegistered() const { return instance.GetId() == GetId(); }

private:
    static inline Ref<T> instance;
};
