/*
 * Places and scales the object from the rectangle that the camera sees at the moment of each fit.
 * Awake keeps the original scale, which later fits multiply, so scales do not compound. Start
 * settles the camera and makes the first effective fit; OnEnable refits and listens for screen
 * changes.
 */
#include "ui/layout/viewport_fitter.h"

#include "foundation/application_manager.h"
#include "foundation/display/screen_resolution_manager.h"
#include "platform/graphics/camera.h"
#include "ui/menu_camera.h"

VELTRANE_COMPONENT(ViewportFitter);

void ViewportFitter::Describe(Schema& schema) {
    schema.Field("fitCamera", fitCamera);
    schema.Field("designCentre", designBounds.center);
    schema.Field("designExtents", designBounds.extents);
    schema.Field("fitX", fitX);
    schema.Field("fitY", fitY);
    schema.Field("anchorX", anchorX);
    schema.Field("anchorY", anchorY);
    schema.Field("offsetX", offsetX);
    schema.Field("offsetY", offsetY);
    schema.Field("scaleByWidth", scaleByWidth);
    schema.Field("scaleByHeight", scaleByHeight);
    schema.Field("widthFraction", widthFraction);
    schema.Field("heightFraction", heightFraction);
}

void ViewportFitter::Awake() { originalScale = GetTransform().GetLocalScale(); }

void ViewportFitter::Start() {
    // A screen that is shown without the menus' rig has no view to keep to.
    if (!fitCamera && MenuCamera::Exists()) fitCamera = MenuCamera::GetInstance().camera;
    started = true;
    Fit();
}

void ViewportFitter::OnEnable() {
    Fit();
    ApplicationManager::OnOrientationChanged.AddWhileEnabled(this, &ViewportFitter::Fit);
    ScreenResolutionManager::OnResolutionChanged.AddWhileEnabled(this, &ViewportFitter::Fit);
}

void ViewportFitter::Fit() {
    // The first OnEnable comes before Start, when the camera may still be unset; that call ends
    // here and Start fits instead.
    if (!started || !fitCamera) return;
    const Vector3 corner = fitCamera->ViewportToWorldPoint({0, 0, 0});
    const Vector3 view = fitCamera->ViewportToWorldPoint({1, 1, 0}) - corner;
    const Vector3 design = designBounds.GetSize();
    if (scaleByWidth || scaleByHeight) {
        // An unused axis yields infinity, so the minimum ignores it. A view 8 wide, a fraction of
        // 0.5 and a design 2 wide give a scale of 2.
        const float byWidth = scaleByWidth ? widthFraction * view.x / design.x : Mathf::Infinity;
        const float byHeight = scaleByHeight ? heightFraction * view.y / design.y : Mathf::Infinity;
        GetTransform().SetLocalScale(originalScale * std::min(byWidth, byHeight));
    }

    Vector3 position = GetTransform().GetPosition();
    // The offset uses the unscaled design size. A view 8 wide starting at -4, with anchor 0.5,
    // centre 0 and offset -0.25 of a design 2 wide, gives -4 + 0 + 4 - 0.5 = -0.5.
    if (fitX) position.x = corner.x + designBounds.center.x + view.x * anchorX + design.x * offsetX;
    if (fitY) position.y = corner.y + designBounds.center.y + view.y * anchorY + design.y * offsetY;
    GetTransform().SetPosition(position);
}
