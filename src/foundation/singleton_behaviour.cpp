/*
 * The parts of the singleton pattern that do not depend on the manager's type, which
 * SingletonBehaviour calls from GetInstance and Awake.
 */
#include "foundation/singleton_behaviour.h"

void SingletonBase::Create(const ComponentType& type) {
    // GetInstance dereferences `instance` as soon as this returns, so the new component's Awake
    // has to register it during AddComponent.
    GameObject::Create(type.name).AddComponent(type);
    Debug::LogWarning("No scene holds a {}, so one was created", type.name);
}

void SingletonBase::ThrowMissing(const ComponentType& type) {
    throw std::logic_error(Text::Format("No scene holds a {}, and it is never made on first use", type.name));
}

void SingletonBase::DestroyAsDuplicateOf(const SingletonBase& registered) {
    Debug::LogWarning("There already is a {} on \"{}\"; destroying \"{}\"", registered.GetType().name,
                      registered.GetName(), GetName());
    // The whole object goes, with any other components on it, and not just this one.
    Destroy(GetGameObject());
}
