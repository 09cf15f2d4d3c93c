#include "foundation/game_state.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_text.h"
#include "levels/sequences/sequence_player.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_clip.h"
#include "platform/graphics/texture.h"
#include "platform/text/text_mesh.h"
#include "support/game_test.h"

namespace {

/// The stages' cutscenes as they are written, and the panel that shows them.
class CutsceneContentTest : public GameTest {
protected:
    static constexpr const char* captionPrefix = "cutscene.";

    CutsceneContentTest() { Spawn("prefab: managers/localization"); }

    static List<std::string> CaptionKeys() {
        List<std::string> keys;
        for (const TextRow& row : Localization::GetInstance().GetTextRows()) {
            if (row.GetKey().starts_with(captionPrefix)) keys.push_back(row.GetKey());
        }
        return keys;
    }
};

// The caption is typed as it stands, so a line that runs long in some language would run off the plate.
TEST_F(CutsceneContentTest, EveryLineFitsBesideThePortraitInEveryLanguage) {
    // Each caption starts or ends beside the portrait, and may reach the plate's far edge.
    constexpr float widest = 104;
    constexpr float tallest = 26;
    const List<std::string> keys = CaptionKeys();
    ASSERT_GE(keys.Count(), 6);
    GameObject& panel = Spawn("prefab: level/cutscene_panel");
    for (int index = 1; index <= languageCount; ++index) {
        const auto language = static_cast<Language>(index);
        Localization::SetLanguage(language);
        for (const char* name : {"AllyCaption", "EnemyCaption"}) {
            LocalizedText& caption =
                *panel.GetTransform().Find(std::string("Slide/") + name)->GetComponent<LocalizedText>();
            for (const std::string& key : keys) {
                caption.SetText(Localization::Get(key));
                const Vector3 size = caption.GetTextMesh().GetBounds().GetSize();
                EXPECT_LE(size.x, widest) << NameOfEnum(language) << ": " << key;
                EXPECT_LE(size.y, tallest) << NameOfEnum(language) << ": " << key;
            }
        }
    }
}

TEST_F(CutsceneContentTest, EveryCutsceneOfTheStagesHasItsCaptionVoiceAndPortrait) {
    int checked = 0;
    for (const Ref<GameObject>& prefab : Resources::LoadAll<GameObject>("stages")) {
        const Ref<SequencePlayer> player = prefab->GetComponent<SequencePlayer>();
        if (!player) continue;
        for (const Ref<SequenceData>& sequence : player->GetSequences()) {
            const std::string where = prefab->GetName() + "/" + sequence->GetName();
            EXPECT_EQ(sequence->entries.Count(), GameState::difficultyCount) << where;
            if (sequence->layout == CaptionLayout::Enemy) {
                EXPECT_TRUE(Resources::Load<Texture>(Text::Format("portraits/enemy{}", sequence->portraitIndex)))
                    << where;
            }
            for (const SequenceEntry& entry : sequence->entries) {
                EXPECT_TRUE(Localization::HasKey(entry.captionKey)) << where;
                const Shared<AudioClip> voice = Resources::Load<AudioClip>("voices/" + entry.clipName);
                ASSERT_TRUE(voice) << where;
                // The panel would leave while the voice still speaks.
                EXPECT_GE(entry.duration + 0.1f, voice->GetLength()) << where;
                // Without it the level could wait for ever on a cutscene that plays as it ends.
                EXPECT_TRUE(entry.raisesFinished) << where;
            }
            ++checked;
        }
    }
    EXPECT_GE(checked, 6);
    EXPECT_TRUE(Resources::Load<Texture>("portraits/ally"));
}

}  // namespace
