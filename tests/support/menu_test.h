#pragma once

#include "platform/graphics/camera.h"
#include "support/game_test.h"
#include "support/hand.h"
#include "ui/screen_base.h"
#include "ui/screen_manager.h"

/// The base of tests that touch screens through the real input layer and menu camera.
class MenuTest : public GameTest {
protected:
    /// Makes the menu rig with these screen prefabs, such as "screens/pause, screens/hud".
    ScreenManager& SpawnMenus(const std::string& screenPrefabs) {
        return Spawn<ScreenManager>(
            "{prefab: rig/screens, overrides: {Screens: {components: {ScreenManager: {screenPrefabs: [" +
            screenPrefabs + "]}}}}}");
    }

    /// The screen pixel of a point in UI units.
    static Vector2 At(float x, float y) {
        return ScreenManager::GetInstance().uiCamera->WorldToScreenPoint({x, y, 0}).XY();
    }

    /// Opens a screen and waits until it takes touches.
    static void Open(const std::string& name) {
        ScreenBase& screen = ScreenManager::GetInstance().GetScreenByName(name);
        screen.Open();
        EXPECT_TRUE(RunUntil([&] { return screen.IsShown(); }));
    }
};
