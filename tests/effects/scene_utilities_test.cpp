/*
 * Spawns scene components from text and checks what they change at set times or on global signals.
 * Delays are tested from both sides, shortly before and shortly after they end. The mip bias and
 * the sprite fade answer events that the tests raise themselves, so there the component is spawned
 * before the signal.
 */
#include "effects/lifetime/destroy_after_delay.h"
#include "effects/music/event_music_player.h"
#include "effects/post/pixel_render_mode.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/sprite.h"
#include "support/game_test.h"
#include "ui/album/carousel.h"

namespace {

using SceneUtilityTest = GameTest;

TEST_F(SceneUtilityTest, ADelayedRemovalRunsFromTheStartOrFromEveryEnabling) {
    const Ref<GameObject> doomed = Spawn("components: {DestroyAfterDelay: {delay: 1}}");
    GameObject& flash =
        Spawn("components: {DestroyAfterDelay: {delay: 1, onStart: false, onEnable: true, deactivateOnly: true}}");
    // Round one checks at 0.9 s and 1.1 s, round two at 2.0 s and 2.2 s. The first object is gone
    // by then, while the other, switched on again at 1.1 s, has a fresh second to run.
    for (const bool isFirstRound : {true, false}) {
        RunSeconds(0.9f);
        EXPECT_EQ(static_cast<bool>(doomed), isFirstRound);
        EXPECT_TRUE(flash.IsActiveSelf());
        RunSeconds(0.2f);
        EXPECT_FALSE(flash.IsActiveSelf());
        flash.SetActive(true);
    }
}

TEST_F(SceneUtilityTest, AMusicSwitchStartsItsPieceAfterTheFadeAndThePause) {
    auto& music = Spawn<EventMusicPlayer>("prefab: rig/music");
    // Joins the names of all playing sources, so an overlap of two pieces would fail the checks as
    // well.
    const auto playing = [&] {
        std::string names;
        for (const auto& source : music.GetComponentsInChildren<AudioSource>()) {
            if (source->IsPlaying()) names += source->GetClip()->GetName();
        }
        return names;
    };
    music.Play(Resources::Load<AudioClip>("music/level"));
    RunSeconds(2);
    Spawn("components: {MusicSwitch: {clip: music/boss, fadeTime: 1, pause: 2}}");
    // Fade and pause take 1 + 2 = 3 s: silent at 2.9 s, playing at 4.1 s.
    RunSeconds(2.9f);
    EXPECT_EQ(playing(), "");
    RunSeconds(1.2f);
    EXPECT_EQ(playing(), "boss");
    Spawn("components: {MusicSwitch: {clip: music/menu, fadeTime: 1, pause: 0}}");
    RunSeconds(1.2f);
    EXPECT_EQ(playing(), "menu");
}

TEST_F(SceneUtilityTest, TheMipBiasFollowsTheLowResolutionMode) {
    Spawn("components: {MipBiasController: {texturesB: [ui/disc]}}");
    const auto texture = Resources::Load<Texture>("ui/disc");
    PixelRenderMode::OnModeChanged.Raise(true);
    EXPECT_EQ(texture->mipMapBias, -2);
    PixelRenderMode::OnModeChanged.Raise(false);
    EXPECT_EQ(texture->mipMapBias, 0);
}

TEST_F(SceneUtilityTest, TheFrameRateDisplayIsGoneBeforeItShowsAnything) {
    const Ref<GameObject> display = Spawn("components: {TextMesh: {}, FpsCounter: {}}");
    RunFrames();
    EXPECT_FALSE(display);
    RunSeconds(6);
}

TEST_F(SceneUtilityTest, ASpriteFadeSpansItsWholeDuration) {
    auto& sprite =
        Spawn<SpriteRenderer>("components: {SpriteRenderer: {}, SpriteAlphaFader: {sprites: [.], duration: 2}}");
    Carousel::OnFadeSignal.Raise(false);
    RunSeconds(0.5f);
    // 0.5 s of 2 s is a quarter of the way from 0 to 1.
    EXPECT_NEAR(sprite.GetColor().a, 0.25f, 0.01f);
    RunSeconds(2);
    EXPECT_EQ(sprite.GetColor().a, 1);
}

}  // namespace
