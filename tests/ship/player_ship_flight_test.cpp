/*
 * Steers the ship by finger, wheel and axes and checks where it ends up, in world units or in
 * pixels through PixelOf. Most tests choose the control mode and the display before Launch, then
 * give the ship a second or two to arrive before they measure. The rest cover the flight in and
 * out, the banking of the model and the showcase that changes the card.
 */
#include "foundation/display/screen_resolution_manager.h"
#include "support/ship_test.h"

using testing::ElementsAre;
using ShipFlightTest = ShipTest;

TEST_F(ShipFlightTest, HoversUntilTheLevelStartsAndFliesOffWhenItIsWon) {
    Hover();
    List<ShipState> states;
    // Added after Hover, so the first state recorded is the approach.
    ship->OnStateChanged.Add(this, [&](ShipState state) { states.push_back(state); });
    RunSeconds(3);
    EXPECT_LT(ship->GetAltitudeFactor(), 0.05f);
    EXPECT_FALSE(InputLayer::IsTouchEnabled());
    EXPECT_FALSE(Fires(EquipmentKeys::mainGun));

    LevelManager::OnLevelStarted.Raise();
    RunSeconds(3);
    EXPECT_GT(ship->GetAltitudeFactor(), 0.99f);
    EXPECT_TRUE(InputLayer::IsTouchEnabled());
    EXPECT_TRUE(Fires(EquipmentKeys::mainGun));

    LevelManager::OnResultsSaved.Raise();
    // Once the results are saved, neither the drag nor a hit of 100 counts: the ship leaves over
    // the top edge, and no explosion shows up among the states.
    Hand::Drag({300, 200}, {100, 100});
    Hit(100);
    RunSeconds(3);
    EXPECT_GT(PixelOf(ship->GetPosition()).y, 800);
    EXPECT_FALSE(Fires(EquipmentKeys::mainGun));
    EXPECT_THAT(states, ElementsAre(ShipState::Approach, ShipState::Controlled, ShipState::Leaving));
}

TEST_F(ShipFlightTest, AbsoluteSteeringLeadsTheFingerExceptAtTheEdgeAndBanksIntoTheTurn) {
    GameState::SetControlMode(ControlMode::Absolute);
    Screen::SetDisplay(640, 960, 326);
    Launch();
    Hand::Press({500, 400});
    // Measured while the ship is still on its way, since the bank belongs to the turn. Moving
    // right lowers the model's right side.
    RunFrames(8);
    EXPECT_LT(ship->GetModel()->GetRight().y, -0.05f);
    RunSeconds(2);
    // The ship flies 0.974 ahead of the finger, so that much is taken off before its pixel is
    // compared.
    EXPECT_THAT(PixelOf(ship->GetPosition() - Vector3{0, 0, 0.974f}), IsNear(Vector2{500, 400}, 1));

    // About 49 pixels up, halfway into the strip at the bottom edge that takes up 0.1026 of the
    // height, the lead has shrunk to half.
    Hand::Move({500, 960 * 0.1026f / 2});
    EXPECT_NEAR(ship->GetOffset().z, 0.974f / 2, 0.01f);
}

TEST_F(ShipFlightTest, BanksAboutTheRigThatAnArenaTurns) {
    Launch();
    GameCamera::Instance->GetTransform().SetRotation(Quaternion::Euler(0, 60, 0));
    RunFrames(2);
    EXPECT_THAT(ship->GetModel()->GetForward(), IsNear(GameCamera::Instance->GetTransform().GetForward(), 0.01f));
    const Ref<LevelledWeaponBase> gun = ship->GetEquipment(EquipmentKeys::mainGun);
    EXPECT_THAT(gun->GetTransform().GetForward(), IsNear(ship->GetModel()->GetForward(), 0.01f));
}

TEST_F(ShipFlightTest, RelativeSteeringKeepsItsDistanceAndTheWholeHullBetweenTheSides) {
    GameState::SetControlMode(ControlMode::Relative);
    Launch();
    const Vector3 start = ship->GetPosition();
    // Landing far from the ship must not draw it over, because only the finger's movement counts
    // in this mode.
    Hand::Press({50, 100});
    RunSeconds(1);
    EXPECT_THAT(ship->GetPosition(), IsNear(start, 0.01f));

    const Renderer& hull = *ship->GetModel()->GetComponent<Renderer>();
    // The pixel column of the hull's right end for 1 and of its left end for -1.
    const auto side = [&](float toward) {
        const Bounds box = hull.GetBounds();
        return PixelOf(box.center + Vector3::right * box.extents.x * toward).x;
    };
    Hand::Move({590, 100});
    RunSeconds(2);
    EXPECT_NEAR(side(1), 600, 2);
    Hand::Release();
    // The frames between let the release be noticed, so the next press starts a new movement from
    // its own point.
    RunFrames(2);
    Hand::Press({590, 100});
    Hand::Move({10, 100});
    RunSeconds(2);
    EXPECT_NEAR(side(-1), 0, 2);
}

TEST_F(ShipFlightTest, AWindowThatChangesShapeUnderAHeldFingerLeavesTheShipWhereItIs) {
    GameState::SetControlMode(ControlMode::Relative);
    Screen::SetDisplay(450, 800, 160);
    Launch();
    Hand::Press({100, 400});
    RunSeconds(1);
    const Vector3 before = ship->GetPosition();
    // The same pixel lies much further left on the wider field, which drew the ship after it.
    Screen::SetDisplay(600, 800, 160);
    // Raised by hand after the display has changed, so that listeners already find the new size.
    ScreenResolutionManager::OnResolutionChanged.Raise(600, 800);
    RunSeconds(1);
    EXPECT_THAT(ship->GetPosition(), IsNear(before, 0.01f));

    // And it follows the finger from there.
    Hand::Move({200, 400});
    RunSeconds(1);
    EXPECT_NEAR(PixelOf(ship->GetPosition()).x - PixelOf(before).x, 100, 5);
}

TEST_F(ShipFlightTest, TheWholeHullStaysAboveTheBottomEdgeAndTheHudsBar) {
    GameState::SetControlMode(ControlMode::Relative);
    Screen::SetDisplay(540, 960, 120);
    Launch();
    const Renderer& hull = *ship->GetModel()->GetComponent<Renderer>();
    for (const float floor : {0.0f, 50.0f}) {
        GameCamera::playAreaFloor = floor;
        Hand::Press({270, 600});
        // 600 pixels down is more than the ship has room for, so the floor is what stops it.
        // Forward points up the screen, which makes the box's rear end its lowest pixel.
        Hand::Move({270, 0});
        RunSeconds(2);
        const Bounds box = hull.GetBounds();
        EXPECT_NEAR(PixelOf(box.center - Vector3::forward * box.extents.z).y, floor, 2) << floor;
        Hand::Release();
        RunFrames(2);
    }
}

TEST_F(ShipFlightTest, ASecondFingerIsIgnoredUntilTheFirstLifts) {
    GameState::SetControlMode(ControlMode::Absolute);
    Launch();
    Hand::Press({100, 400}, 0);
    Hand::Press({500, 400}, 1);
    RunSeconds(1);
    EXPECT_LT(ship->GetPosition().x, -1);

    // The second finger is still down and takes over without a new press.
    Hand::Release(0);
    RunSeconds(1);
    EXPECT_GT(ship->GetPosition().x, 1);
}

TEST_F(ShipFlightTest, TheWheelsPinchNeverSteers) {
    GameState::SetControlMode(ControlMode::Absolute);
    Launch();
    const Vector3 start = ship->GetPosition();
    InputFeed::TurnWheel(5);
    RunFrames(5);
    // Raised while the wheel's pinch may still be about, to show that setting the mode again does
    // not take it for a steering finger.
    GameState::OnControlModeChanged.Raise(ControlMode::Absolute);
    RunSeconds(1);
    EXPECT_THAT(ship->GetPosition(), IsNear(start, 0.01f));

    // After another turn of the wheel a real finger has to be able to steer, even one that lifts
    // and lands elsewhere.
    InputFeed::TurnWheel(5);
    Hand::Press({100, 400});
    Hand::Release(0);
    Hand::Press({500, 400});
    RunSeconds(1);
    EXPECT_GT(ship->GetPosition().x, 1);
}

TEST_F(ShipFlightTest, EachShipFollowsItsOwnAxes) {
    GameState::SetControlMode(ControlMode::Axis);
    Hover();
    // A second ship joins as secondShip, and the first has to remain mainShip.
    Spawn(R"(
prefab: ships/parts/airframe
components:
  AxisControlledShip:
    {model: ./Model, renderers: [./Model], chargeGlow: ./Model, hitSphere: ., explosionPrefab: ships/parts/explosion,
     equipmentSlots: [{prefab: weapons/cannon, mount: ./Nose}, {prefab: weapons/beam, mount: ./Nose}]}
)");
    LevelManager::OnLevelStarted.Raise();
    RunSeconds(2);
    const Vector3 first = ship->GetPosition(), second = PlayerShipBase::secondShip->GetPosition();

    InputLayer::OnAxisInput.Raise(1, 0);
    InputLayer::OnSecondAxisInput.Raise(0, -1);
    RunFrames(5);
    // The first value of an axis event moves a ship forward and the second sideways, and each
    // event reaches its own ship alone.
    EXPECT_THAT(ship->GetPosition() - first, IsNear(Vector3{0, 0, 14.0f / 60}));
    EXPECT_THAT(PlayerShipBase::secondShip->GetPosition() - second, IsNear(Vector3{-6.0f / 60, 0, 0}));
    EXPECT_EQ(PlayerShipBase::mainShip, ship);
}

TEST_F(ShipFlightTest, TheShowcaseLeavesOnOneSideAndReturnsFromTheOtherWithTheNextCard) {
    Hover();
    // The next card can be shown once all of its pieces are there.
    for (int piece = 0; piece < Card::PiecesPerCard; ++piece)
        CardManager::GetInstance().GrantPiece("card2", piece, true);
    RunSeconds(3);
    const EventCounter changed(PlayerShipBase::OnShowcaseCardChanged), settled(PlayerShipBase::OnShowcaseSettled);

    ship->EnterShowcase();
    RunFrames(3);
    EXPECT_LT(ship->GetPosition().x, -1);
    ASSERT_TRUE(RunUntil([&] { return changed.Count() == 1; }, 1));
    // The card changes out of sight: the ship left to the left and now stands at 3 on the right,
    // ready to come back.
    EXPECT_NEAR(ship->GetTransform().GetLocalPosition().x, 3, 0.01f);
    const Card& card = CardManager::GetInstance().GetActiveCard();
    EXPECT_EQ(card.GetNumber(), 2);
    // The undamaged ship wears the first of the card's materials.
    EXPECT_EQ(ship->GetModel()->GetComponent<Renderer>()->GetSharedMaterial(), card.GetMaterials()[0]);

    RunSeconds(1);
    EXPECT_EQ(settled.Count(), 1);
    EXPECT_TRUE(ship->IsHovering());
}
