#include "ui/layout/tall_screen_shift.h"

#include "foundation/application_manager.h"
#include "ui/layout/tall_screen_fill.h"

VELTRANE_COMPONENT(TallScreenShift);

void TallScreenShift::Describe(Schema& schema) { schema.Field("share", share); }

void TallScreenShift::Awake() { place = GetTransform().GetLocalPosition(); }

void TallScreenShift::OnEnable() {
    Fit();
    ApplicationManager::OnOrientationChanged.AddWhileEnabled(this, &TallScreenShift::Fit);
}

void TallScreenShift::Fit() {
    GetTransform().SetLocalPosition(place + Vector3::up * (share * TallScreenFill::GetAddedHeight()));
}
