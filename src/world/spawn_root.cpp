/*
 * Spawns and removes objects on behalf of the rest of the game. The three spawning methods share
 * one template, which puts the copy under the SpawnRoot's transform if there is one. The helpers
 * that take a component act on its game object and do nothing for a null reference.
 */
#include "world/spawn_root.h"

#include "ship/projectiles/projectile_base.h"
#include "world/units/unit_base.h"

namespace {

template <class T>
Ref<T> Spawn(Ref<T> prefab, Vector3 position, Quaternion rotation) {
    const Ref<T> copy = Instantiate(prefab, position, rotation);
    if (copy && SpawnRoot::Exists()) copy->GetTransform().SetParent(SpawnRoot::GetInstance().GetTransform());
    return copy;
}

}  // namespace

VELTRANE_COMPONENT(SpawnRoot);

Ref<GameObject> SpawnRoot::InstantiateObject(Ref<GameObject> prefab, Vector3 position, Quaternion rotation) {
    return Spawn(prefab, position, rotation);
}

Ref<UnitBase> SpawnRoot::InstantiateUnit(Ref<UnitBase> prefab, Vector3 position, Quaternion rotation) {
    return Spawn(prefab, position, rotation);
}

Ref<ProjectileBase> SpawnRoot::InstantiateProjectile(Ref<ProjectileBase> prefab, Vector3 position,
                                                     Quaternion rotation) {
    return Spawn(prefab, position, rotation);
}

void SpawnRoot::DestroyOwnerDelayed(Ref<Component> component, float seconds) {
    // The check has to come before the call, because the component is dereferenced here to reach
    // its object.
    if (component) Destroy(component->GetGameObject(), seconds);
}

void SpawnRoot::DeactivateOwner(Ref<Component> component) {
    if (component) component->GetGameObject().SetActive(false);
}
