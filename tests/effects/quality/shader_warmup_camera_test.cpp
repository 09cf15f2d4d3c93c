/*
 * Follows a warm-up camera from its spawn until it has drawn through its shaders and switched its
 * own object off, and then the short way out on a device without image effects.
 */
#include "effects/quality/shader_warmup_camera.h"

#include "platform/services/system_info.h"
#include "support/picture_test.h"

namespace {

using ShaderWarmupCameraTest = PictureTest;

TEST_F(ShaderWarmupCameraTest, TheCameraGoesOnceItHasDrawnThroughItsShadersAndAtOnceWithoutImageEffects) {
    const Ref<GameObject> warmup =
        Spawn("components: {Camera: {depth: -5}, ShaderWarmupCamera: {shaders: [ghost_trail, pulse]}}");
    RunFrames();
    ASSERT_TRUE(warmup->IsActiveSelf());
    Draw();
    Draw();
    EXPECT_TRUE(warmup->GetComponent<ShaderWarmupCamera>()->IsDone());
    EXPECT_FALSE(warmup->IsActiveSelf());

    // Set before the second spawn, so that one frame is enough for that camera to go, with no draw
    // call from the test.
    SystemInfo::Edit().supportsImageEffects = false;
    const Ref<GameObject> unsupported = Spawn("components: {Camera: {}, ShaderWarmupCamera: {shaders: [pulse]}}");
    RunFrames();
    EXPECT_FALSE(unsupported->IsActiveSelf());
}

}  // namespace
