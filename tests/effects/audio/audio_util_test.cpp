/*
 * Runs the two fade routines on looping sources and checks how they treat stopped time, a source
 * that is not playing, and a fade of no length. The sources loop so that a clip's end cannot be
 * mistaken for the work of a fade. Both routines need a script to drive them, which the fixture
 * adds.
 */
#include "effects/audio/audio_util.h"

#include "support/sound_test.h"

namespace {

class AudioUtilTest : public SoundTest {
protected:
    Ref<AudioSource> AddSource(bool isPlaying) {
        const Ref<AudioSource> source =
            Spawn("components: {AudioSource: {clip: tone, loop: true}}").GetComponent<AudioSource>();
        if (isPlaying) source->Play();
        return source;
    }
    /// Routines need a script to run on.
    Script& runner = Add<AudioUtil>();
};

TEST_F(AudioUtilTest, APauseHoldsTheFadeAfterPlayingButNotThePlainFade) {
    const Ref<AudioSource> played = AddSource(false);
    const Ref<AudioSource> faded = AddSource(true);
    int doneCount = 0;
    runner.StartCoroutine(
        AudioUtil::PlayAndFadeOut(played, Resources::Load<AudioClip>("tone"), 1, [&] { ++doneCount; }));
    runner.StartCoroutine(AudioUtil::FadeOut(faded, 1));
    // No frame has run yet: starting the routine takes its first step at once, which begins the
    // sound and lowers it.
    EXPECT_TRUE(played->IsPlaying());
    EXPECT_LT(played->GetVolume(), 1) << "lowered on its first step";

    // With game time stopped, the fade after playing stays near 1, while the plain one runs on
    // real time and is halfway after 0.5 s.
    Time::SetTimeScale(0);
    RunSeconds(0.5f);
    EXPECT_GT(played->GetVolume(), 0.95f);
    EXPECT_NEAR(faded->GetVolume(), 0.5f, 0.02f);
    Time::SetTimeScale(1);
    RunSeconds(1.1f);
    EXPECT_EQ(played->GetVolume(), 0);
    EXPECT_EQ(doneCount, 1);
    EXPECT_EQ(faded->GetVolume(), 0);
}

TEST_F(AudioUtilTest, ASilentSourceIsLeftAloneAndNoTimeMutesAtOnce) {
    const Ref<AudioSource> idle = AddSource(false);
    const Ref<AudioSource> cut = AddSource(true);
    runner.StartCoroutine(AudioUtil::FadeOut(idle, 1));
    runner.StartCoroutine(AudioUtil::FadeOut(cut, 0));
    // Again no frame has run, so a fade time of 0 has muted the playing source within the call
    // itself.
    EXPECT_EQ(idle->GetVolume(), 1);
    EXPECT_EQ(cut->GetVolume(), 0);
    RunSeconds(1);
    EXPECT_EQ(idle->GetVolume(), 1);
}

}  // namespace
