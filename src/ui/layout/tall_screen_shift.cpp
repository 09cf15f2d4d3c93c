/*
 * Each fit starts from the place recorded in Awake, so shifts never accumulate.
 */
#include "ui/layout/tall_screen_shift.h"

VELTRANE_COMPONENT(TallScreenShift);

void TallScreenShift::Awake() { place = GetTransform().GetLocalPosition(); }

void TallScreenShift::Fit() { GetTransform().SetLocalPosition(place + Vector3::up * GetGrowth()); }
