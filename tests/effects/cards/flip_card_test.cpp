/*
 * Checks how a two-sided card turns on swipes, taps and navigation commands, and when it refuses
 * to. Simulated touches go over the middle of the screen, where the card's collider lies in front
 * of an orthographic camera. The tests step time through a turn and read which side shows, whether
 * the card is ready again and which way its streak is mirrored.
 */
#include "effects/cards/flip_card.h"

#include "foundation/input_layer.h"
#include "levels/hud/hud_controller.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/screen.h"
#include "support/game_test.h"
#include "support/hand.h"
#include "ui/navigation/focus_node.h"

namespace {

class FlipCardTest : public GameTest {
protected:
    FlipCardTest() {
        // Members are initialised before this body, so the card already exists when the input
        // layer is added; the frame lets both start.
        Add<InputLayer>();
        RunFrames();
    }

    /// The sign of the last turn, as the streaks are mirrored for it.
    float LastDirection() const { return streak->GetTransform().GetLocalScale().x; }
    static Vector2 Middle() { return Screen::GetSize() / 2; }
    /// A sideways swipe over the middle of the screen, `widths` long, released `seconds` after the press.
    static void Swipe(float widths, float seconds) {
        // Half the length lies on either side of the middle: 0.15 goes from 0.425 to 0.575 of the
        // width, and a negative value runs leftwards.
        const Vector2 offset{widths * Screen::GetSize().x / 2, 0};
        // At 60 frames a second, 0.2 s is 12 frames, which gives 11 here.
        Hand::Drag(Middle() - offset, Middle() + offset, Mathf::RoundToInt(seconds * 60) - 1);
    }

    FlipCard& card = Spawn<FlipCard>(R"(
components:
  BoxCollider: {size: [20, 20, 1]}
  FlipCard: {flipCollider: ., flipTransform: ./Card, inputCamera: ./Camera, streakRenderers: [./Streak]}
children:
  - {name: Camera, position: [0, 0, -10], components: {Camera: {orthographic: true}}}
  - {name: Card, rotation: [0, 0, 30]}
  - {name: Streak, components: {MeshRenderer: {mesh: quad}}}
)");
    // Both references are found through `card`, so they have to be declared after it.
    const Ref<Transform> turned = card.GetTransform().Find("Card");
    const Ref<Renderer> streak = card.GetTransform().Find("Streak")->GetComponent<Renderer>();
};

TEST_F(FlipCardTest, OnlyAQuickSwipeSetsTheDirection) {
    Swipe(-0.15f, 0.2f);
    EXPECT_EQ(LastDirection(), -1);
    // From the front, a turn starts square to the camera.
    EXPECT_NEAR(turned->GetLocalEulerAngles().y, 180, 1);
    RunSeconds(0.3f);
    EXPECT_TRUE(streak->IsEnabled());
    RunSeconds(3);
    EXPECT_FALSE(card.IsShowingFront());
    EXPECT_FALSE(streak->IsEnabled());

    Swipe(0.15f, 0.4f);
    // A swipe of 0.4 s is too slow to set a direction. It still turns the card, which keeps the -1
    // of the turn before.
    EXPECT_EQ(LastDirection(), -1);
    RunSeconds(1.5f);
    EXPECT_TRUE(card.IsShowingFront());
    EXPECT_TRUE(card.IsFlipReady());
}

TEST_F(FlipCardTest, TapsDuringATurnQueueOneMore) {
    Hand::Tap(Middle());
    Hand::Tap(Middle());
    // One turn is running and another waits, so this adds no third, which would leave the back
    // showing at the end.
    InputLayer::OnEvent17.Raise(NavigationCommands::left);
    RunSeconds(0.85f);
    EXPECT_FALSE(card.IsShowingFront());
    RunSeconds(0.15f);
    EXPECT_TRUE(card.IsShowingFront()) << "the queued turn follows at once";
    EXPECT_EQ(LastDirection(), -1);
    RunSeconds(1.5f);
    EXPECT_TRUE(card.IsShowingFront());
    EXPECT_TRUE(card.IsFlipReady());
}

TEST_F(FlipCardTest, TheHudsEndButtonLocksItForGood) {
    HudController::OnLevelQuit.Raise();
    // Switching the component off and on again must not lift the lock.
    card.SetEnabled(false);
    card.SetEnabled(true);
    Hand::Tap(Middle());
    InputLayer::OnEvent17.Raise(NavigationCommands::right);
    RunSeconds(1.5f);
    EXPECT_TRUE(card.IsShowingFront());
    // A locked card still counts as ready, so readiness alone does not tell whether a tap will
    // turn it.
    EXPECT_TRUE(card.IsFlipReady());
}

}  // namespace
