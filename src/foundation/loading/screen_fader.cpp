/*
 * Builds two quads at the edges of the camera's view and moves them by one shared progress, 0 for
 * out and 1 for in. Slide sets the progress and velocity and enables the script; Update advances
 * them and disables the script again at the end. Show and Hide may come before Start, which then
 * creates the bars and carries on with the slide already set.
 */
#include "foundation/loading/screen_fader.h"

#include "foundation/display/screen_resolution.h"
#include "foundation/game_state.h"
#include "foundation/names.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_renderer.h"

VELTRANE_COMPONENT(ScreenFader);

namespace {

/// The bars span a view this wide, so that a window can be widened.
constexpr float leastAspect = 2;
constexpr float marginPixels = 2;
constexpr float barDepth = 1;

}  // namespace

void ScreenFader::Describe(Schema& schema) {
    schema.Field("camera", camera).Required();
    schema.Field("barHeightFraction", barHeightFraction);
    schema.Field("material", material).Required();
    schema.Field("curve", curve);
    schema.Field("speed", speed);
    schema.Field("startCovered", startCovered);
    schema.Field("startDelay", startDelay);
    schema.Method("Show", &ScreenFader::Show);
    schema.Method("Hide", &ScreenFader::Hide);
}

void ScreenFader::Start() {
    // orthographicSize is half the view's height: a size of 5 gives a view 10 units high, and a
    // screen height of 1000 then makes pixelSize 0.01.
    viewHeight = 2 * camera->orthographicSize;
    pixelSize = viewHeight / static_cast<float>(ScreenResolution::GetHeight());
    const float aspect = GameState::IsAltLayout() ? 1 / camera->GetAspect() : camera->GetAspect();
    // With a view height of 10, a fraction of 0.1 and an aspect of 1.6, each bar is 10 * 0.1 / 2 *
    // 1.6 = 0.8 units high.
    barHeight = viewHeight * barHeightFraction / 2 * aspect;
    topBar = CreateBar("TopBar");
    bottomBar = CreateBar("BottomBar");

    // A non-zero velocity means that Slide ran before Start. Its progress must be kept, even when
    // startCovered is set.
    const bool isSliding = velocity != 0;
    if (startCovered && !isSliding) progress = 1;
    SetBarRenderersEnabled(startCovered || isSliding);
    UpdateBars();
    if (startDelay > Mathf::Epsilon) {
        StartCoroutine(DelayedShowRoutine(startDelay));
    } else {
        SetEnabled(isSliding);
    }
}

void ScreenFaderBar::SetPosition(float newX, float newY, float newZ) {
    x = newX;
    y = newY;
    z = newZ;
    transform->SetLocalPosition(GetPosition());
}

ScreenFaderBar ScreenFader::CreateBar(std::string name) {
    GameObject& bar = CreatePrimitive(PrimitiveType::Quad);
    bar.SetName(std::move(name));
    bar.SetLayer(LayerMask::NameToLayer(LayerNames::screenBars));
    bar.GetComponent<Renderer>()->SetSharedMaterial(material);
    bar.GetTransform().SetParent(GetTransform());
    // At an aspect of 1.6 and a view height of 10, the bar is 20 wide rather than 16. The parent
    // is set first, because scale and position are local to it.
    bar.GetTransform().SetLocalScale({viewHeight * std::max(camera->GetAspect(), leastAspect), barHeight, 1});
    ScreenFaderBar record{.transform = bar.GetTransform()};
    record.SetPosition(0, 0, barDepth);
    return record;
}

Routine ScreenFader::DelayedShowRoutine(float delay) {
    co_await WaitForSeconds{delay};
    Show();
}

void ScreenFader::Slide(float from, float newVelocity) {
    progress = from;
    velocity = newVelocity;
    SetEnabled(true);
    // Before Start there are no bars, and it takes the slide over.
    if (!topBar.transform) return;
    UpdateBars();
    SetBarRenderersEnabled(true);
}

void ScreenFader::SetBarRenderersEnabled(bool shown) {
    for (const ScreenFaderBar* bar : {&topBar, &bottomBar}) bar->transform->GetComponent<Renderer>()->SetEnabled(shown);
}

void ScreenFader::Update() {
    if (velocity == 0) return;
    progress = Mathf::Clamp01(progress + velocity * Time::GetUnscaledDeltaTime());
    // Clamping makes the end exactly 0 or 1, so the equality test is reliable. Bars that have slid
    // in stay drawn, and UpdateBars still runs below to place the final position.
    if (progress == (velocity > 0 ? 1 : 0)) {
        if (velocity < 0) SetBarRenderersEnabled(false);
        SetEnabled(false);
    }
    UpdateBars();
}

void ScreenFader::UpdateBars() {
    // The centre of a bar just out of view, plus a margin of two pixels. For a view of 10, bars of
    // 0.8 and a pixelSize of 0.01 it is 5.42. A curve value of 1 brings it to 4.62, so the bar
    // spans 4.22 to 5.02 and leaves no gap at the view's edge, 5.
    const float outside = (viewHeight + barHeight) / 2 + marginPixels * pixelSize;
    const float y = outside - barHeight * curve.Evaluate(progress);
    topBar.SetPosition(topBar.x, y, topBar.z);
    bottomBar.SetPosition(bottomBar.x, -y, bottomBar.z);
}
