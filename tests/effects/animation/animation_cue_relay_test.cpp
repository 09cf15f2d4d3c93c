/*
 * Plays a clip whose events call the relay by name, and checks what goes out through its static
 * events and the level's static flag. The end of the scripted level and switching the cinematic
 * off then come as separate steps.
 */
#include "effects/animation/animation_cue_relay.h"

#include "levels/level_manager.h"
#include "levels/scripted_level_manager.h"
#include "platform/animation/animator.h"
#include "support/game_test.h"

namespace {

using AnimationCueRelayTest = GameTest;

TEST_F(AnimationCueRelayTest, RelaysTheCuesOfACinematicUntilItsEnd) {
    GameObject& cinematic = Spawn(R"(
components:
  Animator:
    controller:
      states:
        Intro: {clip: {events: [{time: 0.1, call: Cue1}, {time: 0.2, call: CueEnd}, {time: 0.3, call: Cue2}]}}
  AnimationCueRelay: {finalObject: ./Title}
children: [{name: Title, active: false}]
)");
    const EventCounter begun(AnimationCueRelay::OnCue1), ended(AnimationCueRelay::OnCueEnd),
        late(AnimationCueRelay::OnCue2);
    RunSeconds(1);
    // One second passes all three cues. Cue2 at 0.3 s comes after CueEnd at 0.2 s, so it is not
    // passed on.
    EXPECT_THAT((std::array{begun.Count(), ended.Count(), late.Count()}), testing::ElementsAre(1, 1, 0));
    EXPECT_TRUE(LevelManager::ScriptedSequenceFlag);

    ScriptedLevelManager::OnScriptedLevelCompleted.Raise();
    EXPECT_TRUE(GameObject::Find("Title"));
    cinematic.SetActive(false);
    EXPECT_FALSE(LevelManager::ScriptedSequenceFlag);
}

}  // namespace
