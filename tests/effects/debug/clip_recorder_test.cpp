/*
 * Records the motion of bodies below a recorder into curves, then into a clip, and checks both
 * stages. One test counts the keys that a threshold lets through, one plays the finished clip back
 * on the same objects, and one works the recorder through its on-screen button. Samples are 0.1 s
 * apart, so the tests move the body and then run 0.1 s for each pose.
 */
#include "effects/debug/clip_recorder.h"

#include "platform/animation/animation.h"
#include "platform/animation/animation_clip.h"
#include "platform/graphics/gui.h"
#include "platform/graphics/screen.h"
#include "platform/input/input_feed.h"
#include "support/game_test.h"

namespace {

class ClipRecorderTest : public GameTest {
protected:
    // The given fields are spliced in after a comma, so they may be empty. Still and Mover have
    // bodies at different depths, while Arm has none and so gets no track of its own.
    ClipRecorder& SpawnRecorder(const std::string& fields) {
        return Spawn<ClipRecorder>("components: {ClipRecorder: {clip: {}, sampleInterval: 0.1, " + fields +
                                   "}}\nchildren: [{name: Still, components: {Rigidbody: {}}}, {name: Arm, children: "
                                   "[{name: Mover, components: {Rigidbody: {}}}]}]");
    }
    static Transform& Mover(const ClipRecorder& recorder) { return *recorder.GetTransform().Find("Arm/Mover"); }
    static const ClipRecorderTrack& TrackOf(const ClipRecorder& recorder, const char* name) {
        for (const ClipRecorderTrack& track : recorder.GetTracks()) {
            if (track.transform->GetGameObject().GetName() == name) return track;
        }
        // Throwing makes a missing track fail the test, since there is no valid reference to
        // return.
        throw std::out_of_range(name);
    }
};

TEST_F(ClipRecorderTest, KeysAValueOnlyWhenItMovesBeyondTheThreshold) {
    ClipRecorder& recorder = SpawnRecorder("positionThreshold: 0.5");
    recorder.Begin();
    RunFrames();
    // With the first key at 0, a move to 0.5 only equals the threshold and adds nothing. 1.01 lies
    // beyond it and gets a key, and 1.2 is just 0.19 further on.
    for (const float x : {0.5f, 1.01f, 1.2f}) {
        Mover(recorder).SetLocalPosition({x, 0, 0});
        RunSeconds(0.1f);
    }
    const List<Keyframe>& keys = TrackOf(recorder, "Mover").curves[0].GetKeys();
    ASSERT_THAT(keys, testing::SizeIs(2));
    EXPECT_EQ(keys[1].value, 1.01f);
    // A transform that never moves has one key on each curve.
    for (const AnimationCurve& curve : TrackOf(recorder, "Still").curves) {
        EXPECT_THAT(curve.GetKeys(), testing::SizeIs(1));
    }
    // Two tracks of seven curves start with 14 keys, and Mover's single move along x adds one.
    EXPECT_EQ(recorder.GetKeyCount(), 15);
}

TEST_F(ClipRecorderTest, WritesAClipThatReplaysTheMotion) {
    ClipRecorder& recorder = SpawnRecorder("duration: 0.45, recordOnStart: true");
    RunFrames();
    for (int step = 1; step <= 4; ++step) {
        Mover(recorder).SetLocalPosition({0, 0, 0.5f * static_cast<float>(step)});
        Mover(recorder).SetLocalEulerAngles({0, 20.0f * static_cast<float>(step), 0});
        RunSeconds(0.1f);
    }
    // The four steps end at about 0.4 s, so this run carries the recording past its duration of
    // 0.45 s, where it finishes by itself.
    RunSeconds(0.2f);
    EXPECT_FALSE(recorder.IsEnabled());
    EXPECT_FALSE(recorder.IsRecording());
    const AnimationClip& clip = *recorder.GetClip();
    List<std::string> paths;
    for (const AnimationTrack& track : clip.GetTracks()) {
        if (!paths.Contains(track.path)) paths.push_back(track.path);
    }
    EXPECT_EQ(paths, (List<std::string>{"Still", "Arm/Mover"}));
    EXPECT_THAT(clip.GetTracks(), testing::SizeIs(14));
    EXPECT_NEAR(clip.GetEvents().back().time, 0.45f, 0.02f);

    // Playback has to start from a cleared pose, or the checks below would pass on the pose left
    // by the recording.
    Mover(recorder).SetLocalPosition({});
    Mover(recorder).SetLocalRotation({});
    Animation& player = recorder.GetGameObject().AddComponent<Animation>();
    player.SetClip(recorder.GetClip());
    player.Play();
    RunSeconds(1);
    // One second outlasts the clip, so the last recorded step is held: 4 * 0.5 = 2 along z and 4 *
    // 20 = 80 degrees.
    EXPECT_THAT(Mover(recorder).GetLocalPosition(), IsNear({0, 0, 2}));
    EXPECT_THAT(Mover(recorder).GetLocalEulerAngles(), IsNear({0, 80, 0}));
}

TEST_F(ClipRecorderTest, ItsButtonStartsAndFinishesARecording) {
    const ClipRecorder& recorder = SpawnRecorder("");
    // The GUI is collected after each change of input, so the button is handled once before the
    // touch, once with the finger down and once after its release.
    const auto press = [] {
        RunFrames();
        Gui::Collect();
        InputFeed::PressFinger(0, {static_cast<float>(Screen::GetWidth()) / 2, 60});
        RunFrames();
        Gui::Collect();
        InputFeed::ReleaseFinger(0);
        RunFrames();
        Gui::Collect();
    };
    press();
    EXPECT_TRUE(recorder.IsRecording());
    RunSeconds(0.5f);
    press();
    EXPECT_FALSE(recorder.IsRecording());
    // The frames run within the second press are recorded too, which takes the time above 0.5 s.
    // It stays readable after the recording ends.
    EXPECT_GT(recorder.GetElapsed(), 0.5f);
}

}  // namespace
