/*
 * Shows the summed health of a group of units as one bar fixed to the menu camera. Start
 * subscribes to the units and records their total, and each health change then scales the bar to
 * the share that is left. A killed unit leaves the list, and when the list is empty the bar plays
 * its hiding animation and destroys itself.
 */
#include "ui/widgets/unit_group_health_bar.h"

#include "platform/animation/animator.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/screen.h"
#include "ui/menu_camera.h"
#include "world/units/unit_base.h"

VELTRANE_COMPONENT(UnitGroupHealthBar);

namespace {

constexpr float farewellSeconds = 2;

}  // namespace

void UnitGroupHealthBar::Describe(Schema& schema) {
    schema.Field("units", units);
    schema.Field("bar", bar).Required();
    schema.Field("animator", animator);
}

void UnitGroupHealthBar::Start() {
    const Camera& camera = *MenuCamera::GetInstance().camera;
    // It keeps its own pose, not the unit's: a boss that faces down the screen would turn it away from the camera.
    GetTransform().SetParent(camera.GetTransform(), Keep::LocalPose);
    // Viewport point 0.5, 1 is the middle of the top edge, placed at the depth of the near clip
    // plane.
    GetTransform().SetPosition(camera.ViewportToWorldPoint({0.5f, 1, camera.nearClipPlane}));
    for (const Ref<UnitBase>& unit : units) {
        if (!unit) continue;
        unit->OnHealthChanged.Add(this, &UnitGroupHealthBar::OnUnitHealthChanged);
        unit->OnKilled.Add(this, &UnitGroupHealthBar::OnUnitKilled);
    }
    // Taken once and never lowered, so the bar shrinks as units die.
    initialTotal = SumHealth();
}

float UnitGroupHealthBar::SumHealth() const {
    float total = 0;
    // Negative health counts as 0, so units at 50 and -20 sum to 50 and not to 30.
    for (const Ref<UnitBase>& unit : units) total += unit ? std::max(unit->GetHealth(), 0.f) : 0;
    return total;
}

void UnitGroupHealthBar::OnUnitHealthChanged() {
    // 300 left of 400 gives a scale of 0.75. A group that started with no health gives 0 and
    // avoids the division.
    bar->SetLocalScale({initialTotal > 0 ? SumHealth() / initialTotal : 0, 1, 1});
}

void UnitGroupHealthBar::OnUnitKilled(UnitBase& unit) {
    unit.OnHealthChanged.RemoveAll(this);
    unit.OnKilled.RemoveAll(this);
    // Empty references go too, since one left in the list would keep the bar from ever ending.
    units.RemoveIf([&](const Ref<UnitBase>& each) { return !each || each.Get() == &unit; });
    OnUnitHealthChanged();
    if (!units.empty()) return;
    if (animator) animator->SetTrigger("Hide");
    // The delay leaves the hiding animation time to play.
    Destroy(GetGameObject(), farewellSeconds);
}
