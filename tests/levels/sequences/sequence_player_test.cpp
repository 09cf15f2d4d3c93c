/*
 * Runs a SequencePlayer inside the live level rig and checks what shows from outside: the typed
 * caption, the playing and active states, the time scale and the level's win count. SetUp starts
 * the level, then builds a player over three small scenes that the tests pick by index. The waits
 * are chosen to land in a given phase of a scene, so a changed duration in the rig shifts what the
 * checks see.
 */
#include "levels/sequences/sequence_player.h"

#include "levels/hud/hud_controller.h"
#include "levels/hud/pause_screen.h"
#include "levels/level_test.h"
#include "platform/text/text_mesh.h"
#include "support/hand.h"

namespace {

/// Each cutscene takes 0.5 s to enter, 1.5 s for its caption and 0.67 s to leave.
class SequenceTest : public LevelTest {
protected:
    // The values are positions in the rig's `sequences` list, so the two must keep the same order.
    enum Cutscene { plain, slow, once };

    void SetUp() override {
        Play();
        player = Spawn<SequencePlayer>(R"(
components:
  AudioSource: {}
  Animator: {controller: {states: {Idle: {}, EnterAlly: {}, ExitAlly: {}, EnterEnemy: {}, ExitEnemy: {}}}}
  SequencePlayer:
    sequences: [./Plain, ./Slow, ./Once]
    captionCamera: /Camera
    animator: .
    panels: [{caption: ./Caption}, {caption: ./Caption}]
children:
  - {name: Camera, components: {Camera: {enabled: false}}}
  - {name: Caption, components: {TextMesh: {}}}
  - {name: Plain, components: {SequenceData: {entries: [{captionKey: level.won, duration: 1.5, raisesFinished: true}]}}}
  - {name: Slow, components: {SequenceData: {slowMotion: true, entries: [{captionKey: level.won, duration: 1.5}]}}}
  - name: Once
    components:
      SequenceData:
        onceOnly: true
        seenKey: once
        layout: Enemy
        entries: [{captionKey: level.lost, duration: 1.5}, {}, {}, {captionKey: level.lost, duration: 1.5}]
)");
    }

    std::string GetCaption() const { return player->GetComponentInChildren<TextMesh>()->GetText(); }

    Ref<SequencePlayer> player;
};

// The second scene starts near 2.67 s and holds its caption from 3.17 s to 4.67 s, so the check at
// 4.6 s reads it whole. SHIP LOST is the text of Once, which has displaced Slow and is not
// displaced by the repeated Plain. Two scenes end at 5.34 s, so nothing may play at 5.6 s.
TEST_F(SequenceTest, TypesItsCaptionAndHandsOverToTheLastOneQueued) {
    for (const int index : {plain, slow, once, plain}) player->PlaySequence(index);
    RunSeconds(1);
    EXPECT_EQ(GetCaption(), "STAGE");
    RunSeconds(0.6f);
    EXPECT_EQ(GetCaption(), "STAGE CLEAR");
    RunSeconds(3);
    EXPECT_EQ(GetCaption(), "SHIP LOST");
    RunSeconds(1);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(SequenceTest, SlowMotionRespectsAPauseAndAlwaysEndsAtFullSpeed) {
    player->PlaySequence(slow);
    RunSeconds(1.5f);
    EXPECT_NEAR(Time::GetTimeScale(), 0.1f, 0.01f);
    Time::SetTimeScale(0);
    RunSeconds(5);
    EXPECT_EQ(Time::GetTimeScale(), 0);
    EXPECT_TRUE(player->IsActive());

    // The scene's clock stops at scale 0 but is not slowed by 0.1: 1.5 s before the pause and 1.3
    // s after it make 2.8 s, past the scene's 2.67 s.
    Time::SetTimeScale(0.1f);
    RunSeconds(1.3f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(Time::GetTimeScale(), 1);

    player->PlaySequence(slow);
    RunSeconds(1);
    PauseScreen::OnLeaveCovered.Raise();
    EXPECT_EQ(Time::GetTimeScale(), 1);
}

TEST_F(SequenceTest, LeavingTheLevelAsOneLeavesDropsTheOneThatWaits) {
    player->PlaySequence(plain);
    player->PlaySequence(slow);
    // At 2.2 s Plain is sliding out, which lasts from 2.0 s to 2.67 s, so it is no longer active.
    // Were Slow kept, it would be halfway through at the last checks.
    RunSeconds(2.2f);
    ASSERT_FALSE(player->IsActive());
    HudController::OnLevelQuit.Raise();
    RunSeconds(2);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(Time::GetTimeScale(), 1);
}

TEST_F(SequenceTest, AOnceOnlyCutsceneComesAgainAfterAReset) {
    const auto plays = [this](int difficulty) {
        GameState::SetLevelSetting(difficulty);
        player->PlaySequence(once);
        const bool playing = player->IsPlaying();
        player->Quit();
        return playing;
    };
    // The seen mark is kept by difficulty: having played at 3, the scene still plays at 0.
    // Difficulty 1 picks an empty entry.
    EXPECT_TRUE(plays(3));
    EXPECT_FALSE(plays(3));
    EXPECT_FALSE(plays(1));
    EXPECT_TRUE(plays(0));
    player->ResetSeenFlags();
    EXPECT_TRUE(plays(3));
}

TEST_F(SequenceTest, TheWinWaitsForACutsceneThatOnlyATouchWithoutControlSkips) {
    ASSERT_TRUE(RunUntil([this] { return ship->IsUnderControl(); }));
    Spawn("components: {SequenceDistanceTrigger: {entries: [{index: 0, depth: 10}]}}");
    FlyTo(5);
    EXPECT_FALSE(player->IsPlaying());
    FlyTo(20);
    level->EndLevel(0);
    Hand::Tap({200, 200});
    RunSeconds(0.7f);
    EXPECT_EQ(wins.Count(), 0);

    // The two waits add up to 1.3 s, less than the scene needs by itself, so the win can come this
    // early only through the skip.
    InputLayer::SetTouchEnabled(false);
    Hand::Tap({200, 200});
    RunSeconds(0.6f);
    EXPECT_EQ(wins.Count(), 1);
}

}  // namespace
