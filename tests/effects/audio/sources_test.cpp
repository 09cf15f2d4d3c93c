/*
 * Covers the small components that act on an audio source: fading, emitting, repeating, stopping,
 * pausing and outliving an owner. Most tests spawn a source with the component, raise the game's
 * event or call the method, let time run, and read the volume that is actually heard. That volume
 * already includes the player's volume settings, so several expected values are products. Many
 * timings rest on the tone clip's length of about two seconds.
 */
#include "effects/audio/audio_fader.h"
#include "effects/audio/random_sound_repeater.h"
#include "effects/audio/sound_emitter.h"
#include "effects/audio/sound_stop_group.h"
#include "levels/hud/hud_controller.h"
#include "levels/hud/pause_screen.h"
#include "support/sound_test.h"
#include "world/units/unit_base.h"

namespace {

class SourcesTest : public SoundTest {
protected:
    // A looping source that starts by itself sounds until something acts on it, so any silence is
    // the component's doing.
    GameObject& SpawnLoop(const std::string& components) {
        return Spawn("components: {AudioSource: {clip: tone, loop: true, playOnAwake: true}, " + components + "}");
    }
};

TEST_F(SourcesTest, FaderFadesRelativeToTheEffectsVolumeAndOutWhenTheLevelIsQuit) {
    GameState::SetVolumeA(0);
    AudioFader& fader = *SpawnLoop("AudioFader: {}").GetComponent<AudioFader>();
    const EventCounter finished(fader.OnFinished);
    // The text holds the target volume, the target pitch and the seconds: 0.5, 2 and 2.
    fader.GetGameObject().SendMessage("FadeToValues", std::string("0.5 2 2"));
    // Changed after the fade began, to show that the setting is applied throughout and not only at
    // the start.
    GameState::SetVolumeA(0.5f);
    RunSeconds(1);
    // Halfway from 1 to 0.5 is 0.75, times the effects volume 0.5 gives 0.375. The pitch is
    // halfway from 1 to 2.
    EXPECT_NEAR(VolumeOf("tone"), 0.375f, 0.01f);
    EXPECT_NEAR(Heard()[0].pitch, 1.5f, 0.01f);

    RunSeconds(1.5f);
    // The fade is over, yet the source still follows the setting: 0.5 times 1.
    GameState::SetVolumeA(1);
    RunFrames();
    EXPECT_FLOAT_EQ(VolumeOf("tone"), 0.5f);
    EXPECT_EQ(finished.Count(), 1);

    HudController::OnLevelQuit.Raise();
    RunSeconds(0.6f);
    EXPECT_EQ(VolumeOf("tone"), 0);
}

TEST_F(SourcesTest, EmitterFollowsItsOwnSettingOrFallsBackToTheBank) {
    GameState::SetVolumeB(0.7f);
    SpawnLoop("SoundEmitter: {useMusicVolume: true}").GetComponent<SoundEmitter>()->Play(nullptr, 0.5f);
    // Volume A must not matter to an emitter set to the music volume: it stays at 0.5 times 0.7,
    // which is 0.35.
    GameState::SetVolumeA(0.1f);
    RunFrames();
    EXPECT_FLOAT_EQ(VolumeOf("tone"), 0.35f);
    GameState::SetVolumeB(1);
    Spawn("prefab: rig/sound_bank");
    RunSeconds(0.2f);
    // The half volume given to Play no longer applies; the loop is now at the full volume B.
    EXPECT_FLOAT_EQ(VolumeOf("tone"), 1);

    // This emitter has no source of its own, so the bank spawned above plays the fallback sound,
    // at volume A.
    Spawn("components: {SoundEmitter: {fallbackSound: sounds/missile, playOnStart: true}}");
    RunFrames();
    EXPECT_FLOAT_EQ(VolumeOf("weapons/missile"), 0.1f);
}

TEST_F(SourcesTest, AnEmitterWhoseSourceIsOffNeitherPlaysNorRetunesItWhenItStarts) {
    const AudioSource& source =
        *Spawn("components: {AudioSource: {clip: tone, pitch: 1.5, enabled: false}, SoundEmitter: {playOnStart: true}}")
             .GetComponent<AudioSource>();
    RunFrames();
    EXPECT_FALSE(source.IsPlaying());
    // The pitch of 1.5 would be lost if the emitter set up the source before noticing that it is
    // off.
    EXPECT_EQ(source.GetPitch(), 1.5f);
}

TEST_F(SourcesTest, RepeaterPlaysUntilItsDelaysHaveUsedUpItsTime) {
    WriteAsset("prefabs/tone.yaml", "components: {AudioSource: {clip: tone}}");
    auto& repeater = Spawn<RandomSoundRepeater>(
        "components: {SoundBank: {entries: [{prefab: tone}]}, RandomSoundRepeater: {sounds: [tone], delayRange: 0.4}}");
    // The bank is new, so its throttle has to run out before the repeater's first sound.
    RunSeconds(0.2f);
    repeater.PlayFor(1);
    // Just under the length of the tone, so even the first one still sounds and the number of
    // voices equals the number of plays.
    RunSeconds(1.9f);
    EXPECT_EQ(Heard().Count(), 4);
}

TEST_F(SourcesTest, AStopGroupCancelsWhatWouldSoundLaterAndFadesWhatSoundsNow) {
    // A clip of its own for the loop, so that its volume can be told from that of the repeated
    // tone.
    Resources::Provide("hum", AudioClip::CreateSilent(10));
    WriteAsset("prefabs/tone.yaml", "components: {AudioSource: {clip: tone}}");
    GameObject& group = Spawn(R"(
components:
  AudioSource: {clip: hum, loop: true, playOnAwake: true}
  AudioFader: {}
  SoundBank: {entries: [{prefab: tone}]}
  SoundStopGroup: {stopBehaviours: [./Repeater], stopFaders: [.]}
children:
  - {name: Repeater, components: {RandomSoundRepeater: {sounds: [tone], delayRange: 0.4}}}
)");
    auto& repeater = *group.GetComponentInChildren<RandomSoundRepeater>();
    repeater.PlayFor(10);
    RunSeconds(0.1f);
    group.GetComponent<SoundStopGroup>()->StopAll(1);
    EXPECT_FALSE(repeater.IsEnabled());
    // Checked as well as the switch, because a call that is already scheduled is a separate matter
    // from being enabled.
    EXPECT_FALSE(repeater.IsInvoking());
    RunSeconds(0.5f);
    EXPECT_NEAR(VolumeOf("hum"), 0.5f, 0.05f);
    // Longer than the tone, so one that began before the stop has ended by now. The repeater's 10
    // seconds are not over, so only the stop can have kept it quiet.
    RunSeconds(3);
    EXPECT_EQ(VolumeOf("hum"), 0);
    EXPECT_EQ(VolumeOf("tone"), 0) << "no repeat came after the stop";
}

TEST_F(SourcesTest, PauseHoldsASoundButDoesNotReplayOneThatHasEnded) {
    Spawn("components: {AudioSource: {clip: tone, playOnAwake: true}, PauseAudio: {source: .}}");
    // In the first round the tone is paused while it sounds and goes on afterwards, although the
    // pause outlasts the clip. The wait at the end of the round lets it finish, so the second
    // round has nothing to resume.
    for (const float expected : {1, 0}) {
        HudController::OnPausePressed.Raise();
        RunSeconds(3);
        EXPECT_EQ(VolumeOf("tone"), 0);
        PauseScreen::OnContinue.Raise();
        RunFrames();
        EXPECT_EQ(VolumeOf("tone"), expected);
        RunSeconds(3);
    }
}

TEST_F(SourcesTest, QuitFadeRunsWhileTheGameStandsStill) {
    SpawnLoop("QuitFadeOut: {source: ., fadeTime: 1}");
    Time::SetTimeScale(0);
    // Raised with game time stopped: the fade must run on real time to be at half its 1 second
    // below.
    HudController::OnLevelQuit.Raise();
    RunSeconds(0.5f);
    EXPECT_NEAR(VolumeOf("tone"), 0.5f, 0.03f);
}

TEST_F(SourcesTest, LingeringSoundOutlivesItsSceneByItsClipAndASecond) {
    WriteAsset("scenes/empty.yaml", "children: []");
    // Held as a Ref, which tests false once the object is destroyed.
    const Ref<GameObject> sound = SpawnLoop("DestroyAfterClip: {source: .}");
    LoadScene("empty");
    // The tone's two seconds and one more make three, so the object must still exist at 2.9 s and
    // be gone at 3.1 s. That its source loops makes no difference.
    RunSeconds(2.9f);
    EXPECT_TRUE(sound);
    RunSeconds(0.2f);
    EXPECT_FALSE(sound);
}

TEST_F(SourcesTest, LastKillOfAGroupHasItsOwnSound) {
    GameObject& player = Spawn(R"(
components:
  AudioSource: {}
  UnitKillClipPlayer: {groups: [{units: [./A, ./B], normalSources: [./Normal], finalSources: [./Final]}]}
children:
  - {name: A, active: false, components: {UnitBase: {}}}
  - {name: B, active: false, components: {UnitBase: {}}}
  - {name: Normal, components: {AudioSource: {clip: tone}}}
  - {name: Final, components: {AudioSource: {clip: level/won}}}
)");
    List<Shared<AudioClip>> played;
    // The units are switched off, so the search has to include inactive ones to find them.
    for (const Ref<UnitBase>& unit : player.GetComponentsInChildren<UnitBase>(Search::IncludeInactive)) {
        unit->OnKilled.Raise(*unit);
        // The player copies the chosen clip to its own source, where each kill replaces the one
        // before. It is therefore noted after every kill.
        played.push_back(player.GetComponent<AudioSource>()->GetClip());
    }
    EXPECT_THAT(played,
                testing::ElementsAre(Resources::Load<AudioClip>("tone"), Resources::Load<AudioClip>("level/won")));
}

TEST_F(SourcesTest, ALoneUnitsKillHasTheLastSoundWhoseSourceTheMirrorFollows) {
    GameObject& player = Spawn(R"(
components:
  AudioSource: {}
  UnitKillClipPlayer: {mirror: true, groups: [{units: [./A], normalSources: [./Normal], finalSources: [./Final]}]}
children:
  - {name: A, active: false, components: {UnitBase: {}}}
  - {name: Normal, components: {AudioSource: {clip: tone}}}
  - {name: Final, components: {AudioSource: {clip: level/won}}}
)");
    const Ref<UnitBase> unit = player.GetComponentInChildren<UnitBase>(Search::IncludeInactive);
    // The only unit of a group is also its last, so the normal sound is passed over.
    unit->OnKilled.Raise(*unit);
    const AudioSource& own = *player.GetComponent<AudioSource>();
    EXPECT_EQ(own.GetClip(), Resources::Load<AudioClip>("level/won"));

    AudioSource& chosen = *player.GetTransform().Find("Final")->GetGameObject().GetComponent<AudioSource>();
    // Moves the chosen source well ahead. If the mirror merely played the same clip from its
    // start, it would be far behind after one frame.
    chosen.SetTimeSamples(20000);
    RunFrames();
    EXPECT_GT(own.GetTimeSamples(), 20000);
    EXPECT_EQ(own.GetTimeSamples(), chosen.GetTimeSamples());
}

TEST_F(SourcesTest, UnitsSoundOutlastsItsPathAndThenRemovesItself) {
    auto& unit = Spawn<UnitBase>(R"(
components: {UnitBase: {enabled: false}}
children:
  - components:
      AudioSource: {clip: tone, loop: true, playOnAwake: true}
      AudioFader: {}
      UnitSoundFadeOut: {holdTime: 1, fadeTime: 1}
)");
    RunFrames();
    unit.OnPathFinished.Raise();
    // The sound is a child of this unit and would be destroyed with it, so it has to have left its
    // parent when the path finished.
    Destroy(unit.GetGameObject());
    // One second of holding and half of the one-second fade. By 2.2 s both are over, and the
    // looping sound must have gone.
    RunSeconds(1.5f);
    EXPECT_NEAR(VolumeOf("tone"), 0.5f, 0.05f);
    RunSeconds(0.7f);
    EXPECT_TRUE(Heard().empty());
}

}  // namespace
