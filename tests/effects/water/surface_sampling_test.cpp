#include "effects/water/surface_sampling.h"

#include <fmt/format.h>

#include "platform/graphics/camera.h"
#include "platform/graphics/screen.h"
#include "support/game_test.h"

namespace {

class SurfaceSamplingTest : public GameTest {};

struct Case {
    const char* name;
    int width, height;
    float y, pitch;
    bool orthographic;
    float texelsPerUnit;
    bool expected;
};

// The game's camera over a sea 4 below the play plane, as at 600x800, where the sea's own picture has 38.4 texels to a
// unit and is drawn at about 41 pixels a unit at the screen's top edge.
TEST_F(SurfaceSamplingTest, HoldsOnlyWhereNoPixelTakesMoreThanAboutOneAndAThirdTexels) {
    const Case cases[] = {
        {"the game's view", 600, 800, 11, 76, false, 38.4f, true},
        {"a picture twice as fine", 600, 800, 11, 76, false, 76.8f, false},
        {"a window half as high", 300, 400, 11, 76, false, 38.4f, false},
        {"a view that reaches the horizon", 600, 800, 11, 20, false, 38.4f, false},
        {"an orthographic view", 600, 800, 11, 76, true, 38.4f, false},
        {"a camera below the surface", 600, 800, -6, 76, false, 38.4f, false},
    };
    for (const Case& test : cases) {
        Screen::SetResolution(test.width, test.height);
        Camera& camera =
            Spawn<Camera>(fmt::format("{{position: [0, {}, -3], rotation: [{}, 0, 0], components: {{Camera: "
                                      "{{fieldOfView: 45, orthographic: {}}}}}}}",
                                      test.y, test.pitch, test.orthographic));
        EXPECT_EQ(IsSurfaceNeverDrawnSmaller(camera, -4, test.texelsPerUnit), test.expected) << test.name;
        DestroyImmediate(camera.GetGameObject());
    }
}

}  // namespace
