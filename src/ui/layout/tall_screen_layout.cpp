/*
 * Derives the added height from the menu camera's present orthographic size, and refits on
 * enabling and on either screen event.
 */
#include "ui/layout/tall_screen_layout.h"

#include <algorithm>

#include "foundation/application_manager.h"
#include "foundation/display/screen_resolution_manager.h"
#include "platform/graphics/camera.h"
#include "ui/menu_camera.h"

float TallScreenLayout::GetAddedHeight() {
    if (!MenuCamera::Exists() || !MenuCamera::GetInstance().HasCamera()) return 0;
    const MenuCamera& menus = MenuCamera::GetInstance();
    // The orthographic size is half the view's height, hence the doubling: 6 against a base of 5
    // adds 2 units.
    return std::max(0.0f, 2 * (menus.camera->orthographicSize - menus.baseOrthographicSize));
}

void TallScreenLayout::Describe(Schema& schema) { schema.Field("share", share); }

void TallScreenLayout::OnEnable() {
    Fit();
    ApplicationManager::OnOrientationChanged.AddWhileEnabled(this, &TallScreenLayout::Fit);
    ScreenResolutionManager::OnResolutionChanged.AddWhileEnabled(this, &TallScreenLayout::Fit);
}
