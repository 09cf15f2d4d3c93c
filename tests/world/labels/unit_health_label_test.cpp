/*
 * Checks the label that shows the health of a unit in percent: its rounding, warning colour, timed
 * hiding and end. The unit has a maximum of 100, so health and percent are the same number, and
 * setting the health is what counts as a hit.
 */
#include "world/labels/unit_health_label.h"

#include "platform/text/text_mesh.h"
#include "support/unit_test.h"

namespace {

class UnitHealthLabelTest : public UnitTest {
protected:
    void SetUp() override {
        UnitTest::SetUp();
        AddLabelledUnit();
    }

    // Replaces all three references, so it can be called again once the earlier unit and label are
    // gone. A label left over could be found in place of the new one.
    void AddLabelledUnit() {
        unit = AddUnit(
            "",
            "children: [{prefab: labels/unit_health_label, components: {UnitHealthLabel: {unit: .., anchor: ..}}}]");
        unit->SetMaxHealth(100);
        label = FindObjectOfType<UnitHealthLabel>();
        text = label->GetComponentInChildren<TextMesh>(Search::IncludeInactive);
    }

    Ref<UnitBase> unit;
    Ref<UnitHealthLabel> label;
    Ref<TextMesh> text;
};

TEST_F(UnitHealthLabelTest, RoundsUpAndWarnsFromAQuarterDown) {
    // Unlike the label of the ship, this one shows 99.5 as 100%. The warning goes by the health
    // and includes the limit: 25 warns, 25.1 does not.
    for (const auto& [health, shown, warns] : {std::tuple{99.5f, "100%", false},
                                               {60, "60%", false},
                                               {25.1f, "26%", false},
                                               {25, "25%", true},
                                               {0.2f, "1%", true}}) {
        unit->SetHealth(health);
        EXPECT_EQ(text->GetText(), shown);
        EXPECT_EQ(text->GetColor().g < 0.5f, warns) << health;
    }
}

TEST_F(UnitHealthLabelTest, HidesAfterTheLastHitOnlyWhileTheUnitIsHealthy) {
    EXPECT_FALSE(label->IsShown());
    // The hit to 60 restarts the wait: the label shows 1.5 s after it and is hidden by 2.5 s. At
    // 40 it is still there after 4 s.
    for (const float health : {80, 60}) {
        unit->SetHealth(health);
        RunSeconds(1.5f);
        EXPECT_TRUE(label->IsShown());
    }
    RunSeconds(1);
    EXPECT_FALSE(label->IsShown());

    unit->SetHealth(40);
    RunSeconds(4);
    EXPECT_TRUE(label->IsShown());
}

TEST_F(UnitHealthLabelTest, FadesOutAndGoesWithItsUnit) {
    // The second unit dies while its label is still fading in.
    for (const float secondsAfterHit : {0.5f, 0.03f}) {
        if (!unit) AddLabelledUnit();
        unit->SetHealth(40);
        RunSeconds(secondsAfterHit);
        Finish(unit);
        // The label has to outlast the killing blow long enough to show zero, and be gone half a
        // second later.
        EXPECT_EQ(text->GetText(), "0%");
        RunSeconds(0.5f);
        EXPECT_FALSE(label) << secondsAfterHit;
    }
}

}  // namespace
