/*
 * Checks how a sound source keeps time and when it counts as playing. The tests share one source
 * holding a silent one-second clip, drive it through play, pause, seek and clip changes, and step
 * frames to see where its clock stands.
 */
#include "platform/audio/audio_source.h"

#include "support/game_test.h"

class AudioSourceTest : public GameTest {
protected:
    // The member initializer below has already added the source when this body runs.
    AudioSourceTest() { source.SetClip(AudioClip::CreateSilent(1)); }

    AudioSource& source = Add<AudioSource>();
};

TEST_F(AudioSourceTest, LastsAsLongAsClipAndPitchSayWhateverTheTimeScale) {
    Time::SetTimeScale(0);
    // At 60 frames a second a pitch of 2 ends the clip after 30 frames, and -0.5 after 120, since
    // its size alone sets the length.
    for (const float pitch : {1.0f, 2.0f, -0.5f}) {
        source.SetPitch(pitch);
        source.Play();
        const int start = Time::GetFrameCount();
        ASSERT_TRUE(RunUntil([&] { return !source.IsPlaying(); }));
        EXPECT_NEAR(Time::GetFrameCount() - start, 60 / std::abs(pitch), 1) << pitch;
        EXPECT_EQ(source.GetTime(), 0);
    }
}

TEST_F(AudioSourceTest, PlayResumesAPauseKeepsASeekAndOtherwiseRestarts) {
    source.SetLoop(true);
    source.SetTime(0.5f);
    source.Play();
    // Starting at 0.5 s, 0.75 s of play reaches 1.25 s, which the loop wraps to 0.25 s.
    RunSeconds(0.75f);
    EXPECT_NEAR(source.GetTime(), 0.25f, 1e-3f);

    source.Pause();
    RunSeconds(0.5f);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    RunSeconds(0.25f);
    EXPECT_NEAR(source.GetTimeSamples(), 22050, 2);

    // The running sound starts over: 0.75 s less the delay of 0.5 s leaves 0.25 s.
    source.PlayDelayed(0.5f);
    RunSeconds(0.75f);
    EXPECT_NEAR(source.GetTime(), 0.25f, 0.02f);
}

TEST_F(AudioSourceTest, OneShotsOutliveASwappedClipButNotTheSource) {
    source.Play();
    source.PlayOneShot(AudioClip::CreateSilent(0.25f));
    // The swap stops the main sound, or its five seconds would still be playing after the
    // one-shot's 0.25 s.
    source.SetClip(AudioClip::CreateSilent(5));
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.3f);
    EXPECT_FALSE(source.IsPlaying());

    source.PlayOneShot(source.GetClip());
    source.GetGameObject().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, WithoutAClipNothingPlays) {
    AudioSource& empty = Spawn<AudioSource>("components: {AudioSource: {playOnAwake: true, loop: true}}");
    empty.SetTimeSamples(100);
    empty.PlayOneShot(nullptr);
    empty.PlayDelayed(1);
    RunFrames();
    EXPECT_FALSE(empty.IsPlaying());
    EXPECT_EQ(empty.GetTimeSamples(), 0);
}

TEST_F(AudioSourceTest, AClipPlayedAtAPointCleansUpAfterItself) {
    AudioSource::PlayClipAtPoint(source.GetClip(), Vector3::zero);
    RunSeconds(0.9f);
    // The fixture's source and the temporary one, whose clip lasts 1 s.
    EXPECT_EQ(FindObjectsOfType<AudioSource>().Count(), 2);
    RunSeconds(0.2f);
    EXPECT_EQ(FindObjectsOfType<AudioSource>().Count(), 1);
}

TEST_F(AudioSourceTest, AFileThatIsNoSoundIsReported) {
    WriteAsset("sounds/broken.ogg", "OggS but not really");
    EXPECT_EQ(Resources::Load<AudioClip>("broken"), nullptr);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken.ogg")));
}
