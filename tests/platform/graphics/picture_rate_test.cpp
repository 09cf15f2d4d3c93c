#include "platform/graphics/picture_rate.h"

#include "platform/graphics/graphics.h"
#include "platform/graphics/graphics_device.h"
#include "platform/input/input_feed.h"
#include "platform/text/text_mesh.h"
#include "support/game_test.h"

namespace {

/// Counts the pictures that it is asked for, in which a camera may give its picture from before.
class CountingDevice : public GraphicsDevice {
public:
    void RenderFrame() override {
        ++pictures;
        if (keepsPicture) PictureRate::NoteKeptPicture();
    }
    void RenderCamera(Camera&) override {}
    void Blit(const Texture&, RenderTexture*, const Material*, int) override {}
    void DrawMeshNow(const Mesh&, const Matrix4x4&, const Material&, int) override {}
    void ReadPixels(const RenderTexture*, int, int, Texture2D&) override {}
    void CaptureScreenshot(const std::filesystem::path&, int) override {}

    int pictures = 0;
    bool keepsPicture = false;
};

class PictureRateTest : public GameTest {
protected:
    PictureRateTest() : device(std::make_shared<CountingDevice>()) {
        GraphicsDevice::Install(device);
        PictureRate::SetEnabled(true);
    }
    ~PictureRateTest() override { GraphicsDevice::Install(nullptr); }

    /// The pictures drawn in that many frames.
    int CountPictures(int frames) {
        const int before = device->pictures;
        RunFrames(frames);
        return device->pictures - before;
    }

    void LeaveAlone() { RunFrames(PictureRate::quietFramesAfterInput + 1); }

    std::shared_ptr<CountingDevice> device;
};

TEST_F(PictureRateTest, AMenuLeftAloneIsDrawnAtHalfTheRateAndInputBringsTheFullRateBackAtOnce) {
    EXPECT_EQ(CountPictures(PictureRate::quietFramesAfterInput - 1), PictureRate::quietFramesAfterInput - 1);
    RunFrames(2);
    EXPECT_TRUE(PictureRate::IsThinned());
    EXPECT_EQ(CountPictures(60), 30);

    InputFeed::MoveMouse({10, 10});
    RunFrames();
    EXPECT_TRUE(Graphics::IsPictureDrawn()) << "the frame that has the input is drawn";
    EXPECT_FALSE(PictureRate::IsThinned());
    EXPECT_EQ(CountPictures(60), 60);

    // A finger that rests on the screen sends nothing, but the player is there.
    InputFeed::PressFinger(1, {20, 20});
    LeaveAlone();
    EXPECT_FALSE(PictureRate::IsThinned());
    InputFeed::ReleaseFinger(1);
    LeaveAlone();
    EXPECT_TRUE(PictureRate::IsThinned());
}

TEST_F(PictureRateTest, WhatThePlayerWatchesChangingBringsTheFullRateBackForAMoment) {
    // The camera's view is where the text's box is worked out in every frame, drawn or not.
    Spawn("components: {Camera: {}}");
    TextMesh& text = Spawn<TextMesh>("position: [0, 0, 5]\ncomponents: {TextMesh: {text: \"00:10\"}}");
    LeaveAlone();
    ASSERT_TRUE(PictureRate::IsThinned());

    text.SetText("00:09");
    RunFrames(2);
    EXPECT_FALSE(PictureRate::IsThinned());
    text.SetText("00:09");
    RunFrames(PictureRate::quietFramesAfterChange);
    EXPECT_TRUE(PictureRate::IsThinned()) << "the same text again is no change";

    PictureRate::NoteChange();
    RunFrames();
    EXPECT_FALSE(PictureRate::IsThinned());
}

TEST_F(PictureRateTest, APictureThatStandsStillIsDrawnLessOftenUntilItMovesOrTheInputComes) {
    device->keepsPicture = true;
    LeaveAlone();
    EXPECT_EQ(CountPictures(60), 60 / PictureRate::stillInterval);
    device->keepsPicture = false;
    EXPECT_EQ(CountPictures(60), 30) << "the first picture that is drawn whole gives the thinned rate back";

    device->keepsPicture = true;
    RunFrames(PictureRate::stillInterval);
    InputFeed::MoveMouse({10, 10});
    EXPECT_EQ(CountPictures(60), 60);
}

TEST_F(PictureRateTest, AHostThatFallsBehindStillShowsAPictureWheneverItDraws) {
    LeaveAlone();
    ASSERT_TRUE(PictureRate::IsThinned());
    // The window's loop leaves out all but the last of the steps that it runs at once.
    for (int round = 0; round < 10; ++round) {
        Graphics::SkipNextPicture();
        RunFrames(2);
        EXPECT_TRUE(Graphics::IsPictureDrawn());
    }
}

TEST_F(PictureRateTest, OnlyAHostThatAsksHasPicturesLeftOut) {
    PictureRate::SetEnabled(false);
    LeaveAlone();
    EXPECT_TRUE(PictureRate::IsThinned());
    EXPECT_EQ(CountPictures(60), 60);
}

}  // namespace
