/*
 * Asks a sound bank for sounds in quick and slow succession and looks at the voices that result.
 * The bank decides in turn whether a sound may start yet, at what volume and pitch, and which of
 * its pooled child sources carries it. The tests therefore check the voices' count, volume and
 * pitch as well as the number of children. Volume A scales the effects, volume B the sounds that
 * end a level.
 */
#include "effects/audio/sound_bank.h"

#include "effects/post/pixel_render_mode.h"
#include "levels/level_manager.h"
#include "support/sound_test.h"
#include "world/pickups/pickup_kinds.h"

namespace {

class SoundBankTest : public SoundTest {
protected:
    SoundBankTest() {
        WriteAsset("prefabs/tone.yaml", "components: {AudioSource: {clip: tone}}");
        tone = Resources::Load<GameObject>("tone");
    }

    // Both arguments are YAML pairs. Left empty they leave a trailing comma, which YAML allows
    // inside braces.
    SoundBank& SpawnBank(const std::string& entryFields = "", const std::string& bankFields = "") {
        auto& bank = Spawn<SoundBank>("components: {SoundBank: {entries: [{prefab: tone, " + entryFields + "}], " +
                                      bankFields + "}}");
        // A bank refuses a sound just after it was spawned, so the throttle's time has to pass
        // before a test can play anything.
        RunSeconds(0.2f);
        return bank;
    }

    List<float> HeardPitches() const {
        List<float> pitches;
        for (const Voice& voice : Heard()) pitches.push_back(voice.pitch);
        return pitches;
    }

    Ref<GameObject> tone;
};

TEST_F(SoundBankTest, ThrottlesBurstsAndLayersOnePitchOnOneSource) {
    SoundBank& bank = SpawnBank("volumeFactor: 0.8");
    GameState::SetVolumeA(0.5f);
    bank.PlayClip(tone);
    // Comes in the same frame as the first and is throttled; the null sound after it is ignored.
    // Only one of these three calls is heard.
    bank.PlayClip(tone);
    bank.PlayClip(nullptr);
    RunSeconds(0.2f);
    bank.PlayClipScaled(tone, 0.2f);
    RunFrames();

    ASSERT_EQ(Heard().Count(), 2);
    // The entry's factor 0.8 times the effects volume 0.5.
    EXPECT_FLOAT_EQ(Heard()[0].volume, 0.4f);
    // The factor 0.2 passed to the call takes the place of the entry's 0.8: 0.2 times 0.5 is 0.1,
    // not 0.04 or 0.08.
    EXPECT_FLOAT_EQ(Heard()[1].volume, 0.1f);
    // Two voices on one child: equal pitches can share a source, since pitch belongs to the
    // source.
    EXPECT_EQ(bank.GetTransform().GetChildCount(), 1);

    bank.StopClip(tone);
    bank.StopClip(tone);
    RunFrames();
    EXPECT_TRUE(Heard().empty());
}

TEST_F(SoundBankTest, FullPoolDropsUnlessItStealsOrASourceHasFinished) {
    SoundBank& bank = SpawnBank("maxSources: 2");
    // Each pitch needs a source of its own, so the third finds the pool of two full and is
    // dropped. The waits keep the throttle from being the cause.
    for (const float pitch : {1.0f, 1.1f, 1.2f}) {
        RunSeconds(0.2f);
        bank.PlayClipAtPitch(tone, pitch);
    }
    RunFrames();
    EXPECT_THAT(HeardPitches(), testing::UnorderedElementsAre(1.0f, 1.1f));

    bank.PlayClipStealing(tone, 1, 1.2f);
    RunFrames();
    // The stolen source had pitch 1.1. Its old sound is not cut off but goes on at the new pitch
    // beside the new one, hence 1.2 twice.
    EXPECT_THAT(HeardPitches(), testing::UnorderedElementsAre(1.0f, 1.2f, 1.2f));

    // Outlasts the clip, so both sources are free again. The new pitch then reuses one, and the
    // pool stays at two children.
    RunSeconds(3);
    bank.PlayClipAtPitch(tone, 0.7f);
    RunFrames();
    EXPECT_THAT(HeardPitches(), testing::ElementsAre(0.7f));
    EXPECT_EQ(bank.GetTransform().GetChildCount(), 2);
}

TEST_F(SoundBankTest, RandomisedSoundsStillFollowTheEffectsVolume) {
    // Ranges of no width make the random picks certain: pitch 2, and volume 0.5 times the effects
    // volume 0.5, which is 0.25.
    SoundBank& bank = SpawnBank("randomise: true, pitchRange: [2, 2], volumeRange: [0.5, 0.5]");
    GameState::SetVolumeA(0.5f);
    bank.PlayClipVaried(tone, 1, 1);
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(VolumeOf("tone"), 0.25f);
    // This call skips the entry's random ranges and keeps the pitch of 1 it was given.
    bank.PlayClipExact(tone, 1, 1);
    RunFrames();
    EXPECT_THAT(HeardPitches(), testing::UnorderedElementsAre(2.0f, 1.0f));
}

TEST_F(SoundBankTest, CoinsRiseInPitchUntilASecondPassesWithoutOne) {
    SoundBank& bank = SpawnBank("", "chainPitchRange: [1, 2], chainStep: 0.5");
    GameObject& holder = GameObject::Create();
    holder.SetActive(false);
    auto& coin = holder.AddComponent<ShipPickupC>();
    coin.collectSound = tone;

    List<float> pitches;
    // Steps of 0.5 lead from 1 through 1.5 to 2, where the range holds the fourth coin. The wait
    // of 1.1 s breaks the chain, and the fifth starts at 1 again.
    for (const float wait : {0.5f, 0.5f, 0.5f, 0.5f, 1.1f}) {
        RunSeconds(wait);
        ShipPickupC::OnCollected.Raise(coin);
        RunFrames();
        pitches.push_back(HeardPitches().back());
        // Silences this coin so that the last pitch in the list next time is the new coin's.
        bank.StopClip(tone);
    }
    EXPECT_THAT(pitches, testing::ElementsAre(1, 1.5f, 2, 2, 1));
}

TEST_F(SoundBankTest, TheThrottleRunsOnGameTime) {
    // Spawned directly because SpawnBank would wait out the very throttle that is tested here.
    auto& bank = Spawn<SoundBank>("components: {SoundBank: {entries: [{prefab: tone}]}}");
    bank.PlayClip(tone);
    RunFrames();
    EXPECT_TRUE(Heard().empty());

    RunSeconds(0.2f);
    Time::SetTimeScale(0);
    // The 0.2 s before the stop let the first call through. With game time still, the throttle
    // never runs out and the other 29 calls are refused.
    for (int frame = 0; frame < 30; ++frame) {
        bank.PlayClip(tone);
        RunFrames();
    }
    EXPECT_EQ(Heard().Count(), 1);
}

TEST_F(SoundBankTest, ReportsASoundThatIsListedTwice) {
    Spawn("components: {SoundBank: {entries: [{prefab: tone}, {prefab: tone}]}}");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("tone twice")));
}

TEST_F(SoundBankTest, TheRigsBankPlaysEverySoundAndEndsLevelsAtTheMusicVolume) {
    auto& bank = Spawn<SoundBank>("prefab: rig/sound_bank");
    GameState::SetVolumeB(0.25f);
    RunSeconds(0.2f);
    LevelManager::OnResultsSaved.Raise();
    PixelRenderMode::OnModeChanged.Raise(true);
    LevelManager::OnLevelCompleted.Raise();
    RunFrames();
    // Three events give two sounds, both at volume B.
    EXPECT_EQ(Heard().Count(), 2);
    EXPECT_FLOAT_EQ(VolumeOf("level/won"), 0.25f);
    EXPECT_FLOAT_EQ(VolumeOf("level/lost_low_res"), 0.25f);

    // Lets those two end, so that the final count holds just the sounds played below. A sound
    // without a working entry would make it fall short.
    RunSeconds(10);
    const List<Ref<GameObject>> sounds = Resources::LoadAll<GameObject>("sounds");
    for (const Ref<GameObject>& sound : sounds) bank.PlayClip(sound);
    RunFrames();
    EXPECT_EQ(Heard().Count(), sounds.Count());
}

}  // namespace
