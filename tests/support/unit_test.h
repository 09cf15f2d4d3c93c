#pragma once

#include "support/field_test.h"
#include "world/units/unit_base.h"

/// A running level in which to place units, clear of the ship.
class UnitTest : public FieldTest {
protected:
    void SetUp() override { Play(); }

    /// A started unit that can be hurt at once. `rest` is more YAML for its object.
    template <class T = UnitBase>
    Ref<T> AddUnit(const std::string& fields, const std::string& rest = "") {
        const Ref<T> unit = Spawn<T>(fmt::format(R"(
position: [0, 0, 2]
components:
  Rigidbody: {{}}
  {}: {{startInvulnerability: 0, coinValue: 0, {}}}
{})",
                                                 NameOfType(typeid(T)), fields, rest));
        RunFrames();
        return unit;
    }

    /// Kills the unit and waits until it is gone.
    static void Finish(Ref<UnitBase> unit) {
        unit->TakeDamage(1e6f);
        RunFrames(4);
    }

    static Ref<UnitBase> UnitAt(const Component& root, std::string_view path) {
        return root.GetTransform().Find(path)->GetComponent<UnitBase>();
    }
    static bool IsHittable(Ref<UnitBase> unit) { return unit->GetTargetableMaxHealth() > 0; }
};
