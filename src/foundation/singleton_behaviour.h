#pragma once

#include "platform/scripting.h"

/// The common ancestor of the game's managers.
class SingletonBase : public Script {
protected:
    /// Stands in for a manager that no scene holds, and warns that it had to.
    static void Create(const ComponentType& type);
    /// For a manager that must stand in a scene: the caller's message ends, and the log names the missing manager.
    [[noreturn]] static void ThrowMissing(const ComponentType& type);
    void DestroyAsDuplicateOf(const SingletonBase& registered);
};

/// A manager that exists once: the first `T` to wake is registered, and a later one destroys its own object.
/// It lasts as long as its scene unless it says otherwise. A manager that declares
///
///     static constexpr bool isPlaced = true;
///
/// is never stood in for: it has a place in the first scene, and a scene without it is a fault of the content.
/// An override of Awake has this form:
///
///     SingletonBehaviour::Awake();
///     if (!IsRegistered()) return;
///     DontDestroyOnLoad(GetGameObject());
template <class T>
class SingletonBehaviour : public SingletonBase {
public:
    /// Creates the manager when there is none, unless it is placed. Code that runs while a scene is torn down, or that
    /// can do without a placed manager, asks Exists first.
    static T& GetInstance() {
        if (!Exists()) {
            if constexpr (IsPlaced())
                ThrowMissing(ComponentType::Of<T>());
            else
                Create(ComponentType::Of<T>());
        }
        return *instance;
    }
    static constexpr bool IsPlaced() {
        if constexpr (requires { T::isPlaced; })
            return T::isPlaced;
        else
            return false;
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
