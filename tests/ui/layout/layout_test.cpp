/*
 * Checks components that place or size themselves by the screen or by a text. A test sets things
 * up and runs a frame, then changes the display or the text and compares positions and sizes
 * again. Where it raises an event for the change, no frame runs afterwards, so the handler itself
 * has to redo the layout before the next assertion.
 */
#include "foundation/application_manager.h"
#include "foundation/localization/localized_text.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/sprite.h"
#include "platform/physics/collider.h"
#include "platform/text/text_mesh.h"
#include "support/menu_test.h"
#include "ui/lists/scroll_list.h"

namespace {

using LayoutTest = MenuTest;

TEST_F(LayoutTest, AFitterFollowsTheViewWhenTheScreenTurns) {
    const Transform& fitted = Spawn(R"(
children:
  - name: Fitted
    components:
      ViewportFitter: {fitCamera: ../Camera, designExtents: [5, 1, 0], anchorX: 1, offsetX: -0.5, anchorY: 0.5, scaleByWidth: true}
  - {name: Camera, components: {Camera: {orthographic: true, orthographicSize: 20}}})")
                                  .GetTransform()
                                  .GetChild(0);
    RunFrames();
    EXPECT_THAT(fitted.GetPosition(), IsNear(Vector3(10, 0, 0)));
    EXPECT_NEAR(fitted.GetLocalScale().x, 1.5f, 1e-3f);

    Screen::SetDisplay(800, 400, 160);
    // The display is now twice as wide as high, so a half height of 20 shows 40 to either side.
    // The fitter stands 5 inside that edge, at 35, and its scale is a tenth of the 40. The earlier
    // 10 and 1.5 fit a half width of 15 in the same way.
    ApplicationManager::OnOrientationChanged.Raise(ScreenOrientation::LandscapeLeft);
    EXPECT_THAT(fitted.GetPosition(), IsNear(Vector3(35, 0, 0)));
    EXPECT_NEAR(fitted.GetLocalScale().x, 4, 1e-3f);
}

TEST_F(LayoutTest, AnAnchorStaysBesideAChangingText) {
    auto& text = Spawn<TextMesh>(R"(
children:
  - {name: Text, position: [3, 0, 0], components: {TextMesh: {}, LocalizedText: {key: cards.name1}}}
  - {name: Icon, components: {TextSideAnchor: {text: ../Text, gap: 2}}})");
    RunFrames();
    text.SetText("A much longer text");
    LocalizedText& localized = *text.GetComponent<LocalizedText>();
    localized.OnApplied.Raise(localized);
    // The gap of 2 is counted from the left edge of the new bounds.
    EXPECT_NEAR(GameObject::Find("Icon")->GetTransform().GetPosition().x, text.GetBounds().GetMin().x - 2, 1e-3f);
}

TEST_F(LayoutTest, APlateGivesItsLabelTheRoomLeftByTheMarginsUnlessTheLabelAsksForLess) {
    const auto fitBoxOf = [&](const std::string& labelBox) {
        return Spawn<LocalizedText>(
                   "{prefab: ui/button, components: {Plate: {size: [66, 13]}}, overrides: {Label: "
                   "{components: {LocalizedText: {fitBox: " +
                   labelBox + "}}}}}")
            .fitBox;
    };
    // The margins take 8 of the plate's width of 66, which cuts 120 down to 58. The second box is
    // narrower than that and keeps its 40.
    EXPECT_EQ(fitBoxOf("[120, 10]"), Vector2(58, 10));
    EXPECT_EQ(fitBoxOf("[40, 8]"), Vector2(40, 8));
}

TEST_F(LayoutTest, AListGrowsIntoTheHeightOfATallScreenAndShrinksBackWhenItTurns) {
    Screen::SetDisplay(450, 800, 160);
    SpawnMenus("");
    auto& list = Spawn<ScrollList>(R"(
children:
  - {name: List, prefab: ui/list, components: {TallScreenFill: {indicator: ./Indicator, frames: [../Frame]}}}
  - {name: Frame, components: {SpriteRenderer: {sprite: ui/ring, size: [146, 150]}}})");
    RunFrames();
    // Nine rows in 150 make a row 16.67 high, so the 66.67 added on a 9:16 screen hold 4 more. The
    // indicator rises by only half of the added height, 33.33, as the list grows both ways from
    // its middle.
    const auto expectHeight = [&](float height, int visibleRows, float indicatorTop) {
        EXPECT_NEAR(list.GetViewLength(), height, 1e-3f);
        EXPECT_EQ(list.GetVisibleCount(), visibleRows);
        EXPECT_NEAR(list.GetComponent<BoxCollider>()->size.y, height, 1e-3f);
        EXPECT_NEAR(GameObject::Find("Frame")->GetComponent<SpriteRenderer>()->GetSize().y, height, 1e-3f);
        EXPECT_NEAR(list.GetTransform().Find("Indicator")->GetLocalPosition().y, indicatorTop, 1e-3f);
    };
    // 9:16 shows a third more than 3:4: 800 / 450 x 150 high, where 3:4 shows 200.
    expectHeight(150 + 200.0f / 3, 9 + 4, 73 + 100.0f / 3);

    Screen::SetDisplay(600, 800, 160);
    ApplicationManager::OnOrientationChanged.Raise(ScreenOrientation::Portrait);
    // These are exactly the designed figures again: the growth is worked out from them each time
    // and does not add up over several turns.
    expectHeight(150, 9, 73);
}

TEST_F(LayoutTest, APartOfAGrowingPanelMovesByItsShareOfTheAddedHeightAndBackWhenTheScreenTurns) {
    Screen::SetDisplay(450, 800, 160);
    SpawnMenus("");
    const Transform& part =
        Spawn("{name: Part, position: [4, -23, 0], components: {TallScreenShift: {share: -0.25}}}").GetTransform();
    RunFrames();
    // 9:16 adds 200 / 3 to the height, and a quarter of that goes below.
    EXPECT_THAT(part.GetLocalPosition(), IsNear(Vector3(4, -23 - 50.0f / 3, 0)));

    Screen::SetDisplay(600, 800, 160);
    ApplicationManager::OnOrientationChanged.Raise(ScreenOrientation::Portrait);
    EXPECT_THAT(part.GetLocalPosition(), IsNear(Vector3(4, -23, 0)));
}

TEST_F(LayoutTest, ACameraBacksAwayOnANarrowScreenToKeepTheWidthAhead) {
    Screen::SetDisplay(450, 800, 160);
    const Transform& camera =
        Spawn("{name: Camera, position: [0, 1, 0], components: {Camera: {}, NarrowScreenDolly: {distance: 9}}}")
            .GetTransform();
    RunFrames();
    // 9:16 is a quarter narrower than 3:4, so the camera goes a third as far again: from 9 to 12 away.
    EXPECT_THAT(camera.GetLocalPosition(), IsNear(Vector3(0, 1, -3)));

    // At 5:4 a distance of 5.4 would be enough for the same width, but the camera comes no nearer
    // than its own place. No event is raised here; running frames is enough for it to notice.
    Screen::SetDisplay(1000, 800, 160);
    RunFrames();
    EXPECT_THAT(camera.GetLocalPosition(), IsNear(Vector3(0, 1, 0)));
}

}  // namespace
