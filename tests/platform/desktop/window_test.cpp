#include "platform/desktop/window.h"

#include "platform/desktop/frame_pacer.h"
#include "platform/graphics/screen.h"
#include "support/game_test.h"

TEST(WindowTest, ThePictureKeepsItsShapeBetweenBars) {
    EXPECT_EQ(Window::FitPicture(600, 800, 0.75f), (PixelRect{0, 0, 600, 800}));
    EXPECT_EQ(Window::FitPicture(1920, 1080, 0.75f), (PixelRect{555, 0, 810, 1080}));
    EXPECT_EQ(Window::FitPicture(1080, 1920, 0.75f), (PixelRect{0, 240, 1080, 1440}));
}

TEST(WindowTest, PointsArriveFromTheBottomLeftInTheResolutionThatScriptsChose) {
    const Window window(Window::Kind::Offscreen, 300, 400);
    window.UpdateScreen();
    EXPECT_THAT(window.ToScreenPoint({30, 100}), IsNear(Vector2(30, 300)));
    Screen::SetResolution(150, 200);
    EXPECT_THAT(window.ToScreenPoint({30, 100}), IsNear(Vector2(15, 150)));
    EXPECT_THAT(window.ToScreenPoint({-50, 900}), IsNear(Vector2::zero));
}

TEST(FramePacerTest, StepsSixtyTimesASecondOnAnyDisplay) {
    for (const int rate : {30, 50, 60, 75, 144, 240}) {
        FramePacer pacer(0);
        int steps = 0;
        for (int refresh = 0; refresh < rate * 10; ++refresh) {
            steps += pacer.TakeDueSteps(static_cast<double>(refresh) / rate);
        }
        EXPECT_NEAR(steps, 600, 2) << rate;
    }
}

TEST(FramePacerTest, JitterDoublesNoStepAndAStallIsNotMadeUp) {
    FramePacer pacer(0);
    for (int refresh = 0; refresh < 100; ++refresh) {
        EXPECT_EQ(pacer.TakeDueSteps((refresh + (refresh % 2 ? 0.3 : 1.2)) / 60), 1) << refresh;
    }
    EXPECT_EQ(pacer.TakeDueSteps(50), FramePacer::maxStepsAtOnce);
    EXPECT_LE(pacer.TakeDueSteps(50), 1);
}
