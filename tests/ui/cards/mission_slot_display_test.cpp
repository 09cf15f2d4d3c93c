/*
 * Checks how a display with a single piece completes in two steps: the first UpdateSlots puts the
 * card's slot material on the pending piece, and the next one switches on the whole card with the
 * card's own material.
 */
#include "ui/cards/mission_slot_display.h"

#include "platform/graphics/renderer.h"
#include "progression/cards/card.h"
#include "support/game_test.h"

namespace {

using MissionSlotDisplayTest = GameTest;

TEST_F(MissionSlotDisplayTest, TheCardCompletesOneUpdateAfterItsLastPiece) {
    const Card& card = Spawn<Card>("components: {Card: {key: card1, materials: [{}], slotMaterial: {}}}");
    auto& display = Spawn<MissionSlotDisplay>(R"(
components:
  MissionSlotDisplay: {normalMaterial: {}, slotRenderers: [./Piece], mainRenderer: ./Whole, completeObject: ./Whole, incompleteObject: ./Piece}
children:
  - {name: Piece, components: {MeshRenderer: {}}}
  - {name: Whole, components: {MeshRenderer: {}}})");
    // The list follows the order of the children: 0 is Piece and 1 is Whole.
    const List<Ref<Renderer>> looks = display.GetComponentsInChildren<Renderer>();
    display.SetSource(card, false);
    display.ResetAll(true);
    display.SetLit(0, false);
    display.SetPending(0);
    // Running frames does not fill the pending slot; that takes a call of UpdateSlots.
    RunFrames();
    EXPECT_NE(looks[0]->GetSharedMaterial(), card.GetSlotMaterial());

    display.UpdateSlots();
    EXPECT_EQ(looks[0]->GetSharedMaterial(), card.GetSlotMaterial());
    EXPECT_FALSE(looks[1]->IsActiveAndEnabled());
    display.UpdateSlots();
    EXPECT_TRUE(looks[1]->IsActiveAndEnabled());
    EXPECT_EQ(looks[1]->GetSharedMaterial(), card.GetMaterials()[0]);
}

}  // namespace
