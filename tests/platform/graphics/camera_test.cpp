/*
 * Checks a camera's conversions between world and screen, its frustum, its aspect and the list of
 * enabled cameras. The conversions are tried both ways and once more by a ray, so that an error in
 * one direction cannot hide behind the other.
 */
#include "platform/graphics/camera.h"

#include "platform/graphics/screen.h"
#include "support/game_test.h"

using CameraTest = GameTest;

TEST_F(CameraTest, ConvertsBetweenWorldAndScreenThroughEveryKindOfLens) {
    struct Case {
        const char* lens;
        Vector3 world;
        Vector3 screen;
    };
    for (const auto& [lens, world, screen] : {
             Case{"{fieldOfView: 90}", {0, 0, 0}, {300, 400, 10}},
             Case{"{fieldOfView: 90}", {7.5f, 0, 10}, {600, 800, 10}},
             Case{"{fieldOfView: 90}", {-3.75f, 5, 0}, {0, 400, 5}},
             Case{"{orthographic: true, orthographicSize: 4}", {-3, 7, 2}, {0, 600, 3}},
             Case{"{fieldOfView: 90, rect: [0.5, 0, 0.5, 0.5]}", {7.5f, 0, 0}, {600, 200, 10}},
         }) {
        // The camera looks straight down from a height of 10, with world z up the screen. At 90
        // degrees and depth 10 it sees 10 each way in z and, on a 600 by 800 screen, 7.5 in x, so
        // (7.5, 0, 10) lands on the corner (600, 800).
        SCOPED_TRACE(lens);
        Camera& camera = Spawn<Camera>(std::string("components: {Camera: ") + lens + "}");
        camera.GetTransform().SetPosition({0, 10, 0});
        camera.GetTransform().SetEulerAngles({90, 0, 0});
        // The scale must have no effect on the view.
        camera.GetTransform().SetLocalScale({3, 3, 3});

        EXPECT_THAT(camera.WorldToScreenPoint(world), IsNear(screen, 0.01f));
        EXPECT_THAT(camera.ScreenToWorldPoint(screen), IsNear(world));
        const Ray ray = camera.ScreenPointToRay(screen);
        // Rays start on the near plane, not at the camera.
        EXPECT_NEAR(ray.origin.y, 10 - camera.nearClipPlane, 1e-4f);
        EXPECT_THAT(ray.GetPoint(Plane(Vector3::up, world).Raycast(ray).value()), IsNear(world));
    }
}

TEST_F(CameraTest, FrustumPlanesComeInOrderAndFaceInward) {
    Camera& camera = Add<Camera>();
    camera.fieldOfView = 90;
    camera.SetAspect(1);
    const Frustum planes = GeometryUtility::CalculateFrustumPlanes(camera);

    // Left, right, bottom, top, near, far. With 90 degrees and an aspect of 1 the side planes lean
    // at 45 degrees.
    const Vector3 normals[] = {{1, 0, 1}, {-1, 0, 1}, {0, 1, 1}, {0, -1, 1}, {0, 0, 1}, {0, 0, -1}};
    for (int i = 0; i < 6; ++i) EXPECT_THAT(planes[i].normal, IsNear(normals[i].Normalized())) << i;
    EXPECT_NEAR(planes[4].GetDistanceToPoint({0, 0, 1}), 0.7f, 1e-3f);
}

TEST_F(CameraTest, FollowsTheSizeOfWhatItDrawsTo) {
    Camera& camera = Add<Camera>();
    Screen::SetDisplay(1200, 1600, 200);
    Screen::SetResolution(600, 400);
    // The same display announced again must not undo the resolution chosen in between.
    Screen::SetDisplay(1200, 1600, 200);
    EXPECT_THAT(camera.ViewportToScreenPoint({1, 1, 0}), IsNear(Vector3(600, 400, 0)));

    camera.targetTexture = std::make_shared<RenderTexture>(64, 32);
    EXPECT_EQ(camera.GetAspect(), 2);
}

TEST_F(CameraTest, ListsEnabledCamerasByDepth) {
    Camera& main = Add<Camera>();
    Camera& backdrop = Add<Camera>();
    main.GetGameObject().SetTag("MainCamera");
    backdrop.depth = -100;
    EXPECT_THAT(Camera::GetAllCameras(), testing::ElementsAre(Ref(backdrop), Ref(main)));
    EXPECT_EQ(Camera::GetMain().Get(), &main);

    DestroyImmediate(main.GetGameObject());
    // The backdrop is still enabled but lacks the tag, so it does not take over as the main
    // camera.
    EXPECT_FALSE(Camera::GetMain());
    EXPECT_EQ(Camera::GetAllCameras().Count(), 1);
}
