#include "foundation/application_manager.h"
#include "foundation/localization/localized_text.h"
#include "platform/graphics/screen.h"
#include "platform/text/text_mesh.h"
#include "support/game_test.h"

namespace {

using LayoutTest = GameTest;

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
    EXPECT_NEAR(GameObject::Find("Icon")->GetTransform().GetPosition().x, text.GetBounds().GetMin().x - 2, 1e-3f);
}

}  // namespace
