/*
 * Steps a unit through its damage stages in list order, each at most once, by swapping objects and
 * spawning an effect as health events arrive, and runs the remaining stages when it is killed.
 */
#include "world/units/unit_damage_stages.h"

#include "world/object_pool.h"
#include "world/units/unit_base.h"

VELTRANE_COMPONENT(UnitDamageStages);

void DamageStage::Describe(Schema& schema) {
    schema.Field("show", show);
    schema.Field("hide", hide);
    schema.Field("healthFraction", healthFraction);
    schema.Field("effect", effect);
    schema.Field("effectAnchor", effectAnchor);
}

void UnitDamageStages::Describe(Schema& schema) {
    schema.Field("unit", unit);
    schema.Field("stages", stages);
}

void UnitDamageStages::OnEnable() {
    if (!unit) return;
    unit->OnHealthChanged.AddWhileEnabled(this, &UnitDamageStages::OnUnitHealthChanged);
    unit->OnKilled.AddWhileEnabled(this, &UnitDamageStages::OnUnitKilled);
}

// Advances one stage per event, even if a hit crosses two thresholds. A fraction of 0.5 with a
// maximum of 200 triggers below 100, not at it. Fractions should fall along the list, since a
// later stage waits for those before it.
void UnitDamageStages::OnUnitHealthChanged(float health, float maxHealth) {
    if (HasStagesLeft() && health < stages[nextStage].healthFraction * maxHealth) Advance();
}

void UnitDamageStages::OnUnitKilled() {
    while (HasStagesLeft()) Advance();
}

void UnitDamageStages::Advance() {
    const DamageStage& stage = stages[nextStage++];
    if (stage.show) stage.show->SetActive(true);
    if (stage.hide) stage.hide->SetActive(false);
    const Transform& anchor = stage.effectAnchor ? *stage.effectAnchor : GetTransform();
    if (stage.effect) ObjectPool::SpawnCollectEffect(stage.effect, anchor.GetPosition());
}
