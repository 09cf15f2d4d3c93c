/*
 * Makes one copy of the prefab in Start and hangs it under the spawner. Position and rotation are
 * chosen separately, from the spawner or from the prefab's own transform, so a copy can stand at
 * the spawner yet keep the prefab's rotation. The gizmo drawing uses the spawner's transform
 * alone.
 */
#include "effects/lifetime/prefab_spawner.h"

#include "platform/graphics/gizmos.h"

VELTRANE_COMPONENT(PrefabSpawner);

void PrefabSpawner::Describe(Schema& schema) {
    // Start reads the prefab without testing it, so it must be set before then.
    schema.Field("prefab", prefab).Required();
    schema.Field("useOwnPosition", useOwnPosition);
    schema.Field("useOwnRotation", useOwnRotation);
    schema.Field("resetScale", resetScale);
}

void PrefabSpawner::Start() {
    const Transform& own = GetTransform();
    const Transform& original = prefab->GetTransform();
    const Ref<GameObject> copy = Instantiate(prefab, useOwnPosition ? own.GetPosition() : original.GetPosition(),
                                             useOwnRotation ? own.GetRotation() : original.GetRotation());
    if (resetScale) copy->GetTransform().SetLocalScale(Vector3::one);
    copy->GetTransform().SetParent(GetTransform());
}

void PrefabSpawner::OnDrawGizmos() {
    // A small arrow along the spawner's forward axis, with its up and right ticks in their usual colours.
    const Transform& own = GetTransform();
    // In local units the tail lies at 0.5 and the blue tip at 0.625, so the three coloured ticks
    // are 0.125 long.
    const Vector3 tail = own.TransformPoint({0, 0, 0.5f});
    Gizmos::color = Color::cyan;
    Gizmos::DrawWireSphere(own.GetPosition(), 0.125f);
    Gizmos::DrawLine(own.GetPosition(), tail);
    Gizmos::color = Color::blue;
    Gizmos::DrawLine(tail, own.TransformPoint({0, 0, 0.625f}));
    Gizmos::color = Color::green;
    Gizmos::DrawLine(tail, own.TransformPoint({0, 0.125f, 0.5f}));
    Gizmos::color = Color::red;
    Gizmos::DrawLine(tail, own.TransformPoint({0.125f, 0, 0.5f}));
}
