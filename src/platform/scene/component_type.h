#pragma once

#include "platform/scene/script.h"

/// What the engine knows about a component class.
struct ComponentType {
    std::string name;
    std::unique_ptr<Component> (*create)() = nullptr;
    int executionOrder = 0;
    /// Usually the same as executionOrder.
    int startOrder = 0;
    bool isScript = false;
    bool hasFixedUpdate = false;
    bool hasUpdate = false;
    bool hasLateUpdate = false;
    bool hasGUI = false;
    /// The size of an instance, which says how much of it a walk over many should ask the cache for.
    std::size_t size = 0;

    template <class T>
    static const ComponentType& Of();

    /// Makes the class available to content under its name.
    static bool Register(const ComponentType& type);
    /// Null for an unknown name.
    static const ComponentType* Find(std::string_view name);
    /// Sorted by name.
    static List<const ComponentType*> GetRegistered();

private:
    /// Finds out which frame messages `T` overrides, so that the frame loop calls no empty ones.
    template <class T>
    struct Probe : T {
        template <class Message>
        static constexpr bool isOverride = !std::is_same_v<Message, void (Script::*)()>;

        static void Fill(ComponentType& type) {
            type.isScript = true;
            type.hasFixedUpdate = isOverride<decltype(&Probe::FixedUpdate)>;
            type.hasUpdate = isOverride<decltype(&Probe::Update)>;
            type.hasLateUpdate = isOverride<decltype(&Probe::LateUpdate)>;
            type.hasGUI = isOverride<decltype(&Probe::OnGUI)>;
        }
    };
};

template <class T>
const ComponentType& ComponentType::Of() {
    static const ComponentType type = [] {
        ComponentType made{NameOfType(typeid(T)), [] { return std::unique_ptr<Component>(new T); }, T::executionOrder};
        made.size = sizeof(T);
        if constexpr (requires { T::startOrder; }) {
            made.startOrder = T::startOrder;
        } else {
            made.startOrder = T::executionOrder;
        }
        if constexpr (std::derived_from<T, Script>) Probe<T>::Fill(made);
        return made;
    }();
    return type;
}

/// Stands once in the source file of every component that content can name.
#define VELTRANE_COMPONENT(Class) \
    [[maybe_unused]] static const bool isRegistered##Class = ComponentType::Register(ComponentType::Of<Class>())
