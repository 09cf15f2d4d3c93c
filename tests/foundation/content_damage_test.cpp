#include "foundation/content_damage.h"

#include "foundation/game_state.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/sprite.h"
#include "platform/input/input_feed.h"
#include "platform/scene/scene_manager.h"
#include "platform/services/alert_view.h"
#include "platform/text/text_mesh.h"
#include "support/game_test.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class ContentDamageTest : public GameTest {
protected:
    ContentDamageTest() {
        DontDestroyOnLoad(Spawn("prefab: managers/localization"));
        for (const std::string scene : {"title", "stage1", "stage2"}) {
            WriteAsset("scenes/" + scene + ".yaml", "children: [{name: In_" + scene + "}]");
        }
        GameState::SetLevel(2);
        ContentDamage::Install();
        LoadScene("title");
    }

    /// What the alert that is showing says, once the player has tapped its button.
    static std::string AnswerAlert() {
        RunFrames();
        const Alert* alert = AlertView::GetCurrent();
        if (!alert) return "";
        const std::string message = alert->message;
        const Vector2 button = AlertView::FindButton(alert->buttons.front()).value();
        InputFeed::PressFinger(0, button);
        InputFeed::ReleaseFinger(0);
        RunFrames(4);
        return message;
    }
};

struct SceneDamage {
    const char* name;
    std::string sceneFile;
    /// Named in the log and in the alert.
    std::string file;
};

void PrintTo(const SceneDamage& damage, std::ostream* out) { *out << damage.name; }

class ContentDamageSceneTest : public ContentDamageTest, public testing::WithParamInterface<SceneDamage> {};

INSTANTIATE_TEST_SUITE_P(Cases, ContentDamageSceneTest,
                         testing::Values(SceneDamage{"Empty", "", "scenes/stage2.yaml"},
                                         SceneDamage{"WithoutObjects", "children: []", "scenes/stage2.yaml"},
                                         SceneDamage{"Cut", "children: [{name: A\n", "scenes/stage2.yaml:"},
                                         SceneDamage{"NeedsACutPrefab", "children: [{prefab: cut}]",
                                                     "prefabs/cut.yaml:1"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// The selected stage's scene is the first way back to the map, so the start after it goes to another stage's.
TEST_P(ContentDamageSceneTest, ASceneThatCannotBeShownIsLeftForTheMapWithItsFileNamed) {
    WriteAsset("prefabs/cut.yaml", "components: {Transform: {");
    WriteAsset("scenes/stage2.yaml", GetParam().sceneFile);
    PrefsStore::SetInt(PrefKeys::showMap, 0);
    SceneManager::LoadScene("stage2");
    RunFrames(3);

    EXPECT_EQ(SceneManager::GetActiveSceneName(), "stage1");
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::showMap), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(GetParam().file)));
    EXPECT_THAT(AnswerAlert(), AllOf(HasSubstr("content is damaged"), HasSubstr(GetParam().file)));
    EXPECT_EQ(ContentDamage::GetStrandedMessage(), "");

    // Each try is told again once the player has answered the last.
    SceneManager::LoadScene("stage2");
    RunFrames(3);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "stage1");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(GetParam().file)));
    EXPECT_THAT(AnswerAlert(), HasSubstr(GetParam().file));
}

// A scene deleted while the game runs is met when it is loaded, and named by its file as a damaged one is.
TEST_F(ContentDamageTest, AMissingSceneIsLeftForTheMapWithItsFileNamed) {
    SceneManager::LoadScene("deleted");
    RunFrames(3);

    EXPECT_EQ(SceneManager::GetActiveSceneName(), "stage2");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("scenes/deleted.yaml: the file is missing")));
    EXPECT_THAT(AnswerAlert(), HasSubstr("\nscenes/deleted.yaml"));
}

TEST_F(ContentDamageTest, APictureOrASpriteSheetThatCannotBeReadGetsAPlainStandIn) {
    WriteAsset("sprites/cut.yaml", "texture: picture\nborder: [32, ");
    WriteAsset("sprites/framed.yaml", "texture: garbage");
    WriteAsset("textures/garbage.png", "\x89PNG not a picture at all");
    WriteAsset("scenes/stage2.yaml", R"(
children:
  - {name: Plate, components: {SpriteRenderer: {sprite: cut}}}
  - {name: Frame, components: {SpriteRenderer: {sprite: framed}}}
  - {name: Again, components: {SpriteRenderer: {sprite: cut}}}
)");
    SceneManager::LoadScene("stage2");
    RunFrames(2);

    ASSERT_EQ(SceneManager::GetActiveSceneName(), "stage2");
    const auto spriteOf = [](const char* name) {
        return GameObject::Find(name)->GetComponent<SpriteRenderer>()->GetSprite();
    };
    EXPECT_FALSE(spriteOf("Plate")->GetTexture());
    EXPECT_EQ(spriteOf("Again"), spriteOf("Plate"));
    EXPECT_EQ(spriteOf("Frame")->GetTexture()->GetWidth(), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("sprites/cut.yaml:2"), HasSubstr("textures/garbage.png")));
    // One alert for the scene, each file in it once.
    EXPECT_THAT(AnswerAlert(),
                AllOf(HasSubstr("content is damaged"), HasSubstr("sprites/cut.yaml:2\ntextures/garbage.png")));
    EXPECT_FALSE(AlertView::GetCurrent());

    // Code that loads a picture itself gets none, and the player is told the same way.
    WriteAsset("textures/other.png", "GIF89a");
    EXPECT_FALSE(Resources::Load<Texture>("other"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("textures/other.png")));
    EXPECT_THAT(AnswerAlert(), HasSubstr("textures/other.png"));
}

// A ship's model or material, a sound or a font is in nearly every scene: without a stand-in the game could only quit.
TEST_F(ContentDamageTest, AModelAMaterialASoundOrAFontThatCannotBeReadGetsAStandIn) {
    WriteAsset("models/garbage.glb", "glTF not a model at all");
    WriteAsset("materials/cut.yaml", "shader: lit\ncolor: [0.5, ");
    WriteAsset("materials/tinted.yaml", "base: cut\ncolor: \"#ff0000\"");
    WriteAsset("sounds/garbage.ogg", "OggS not a sound at all");
    WriteAsset("fonts/cut.yaml", "family: [Noto");
    WriteAsset("scenes/stage2.yaml", R"(
children:
  - {name: Hull, components: {MeshRenderer: {mesh: garbage, material: cut}}}
  - {name: Wing, components: {MeshRenderer: {mesh: garbage, material: tinted}}}
  - {name: Engine, components: {AudioSource: {clip: garbage}}}
  - {name: Sign, components: {TextMesh: {font: cut}}}
)");
    SceneManager::LoadScene("stage2");
    RunFrames(2);

    ASSERT_EQ(SceneManager::GetActiveSceneName(), "stage2");
    const auto& hull = *GameObject::Find("Hull")->GetComponent<MeshRenderer>();
    const auto& wing = *GameObject::Find("Wing")->GetComponent<MeshRenderer>();
    EXPECT_TRUE(hull.GetSharedMesh()->IsDrawable());
    EXPECT_EQ(wing.GetSharedMesh(), hull.GetSharedMesh());
    EXPECT_TRUE(hull.GetSharedMaterial()->shader);
    EXPECT_EQ(wing.GetSharedMaterial()->GetColor(), Color::red);
    EXPECT_GT(GameObject::Find("Engine")->GetComponent<AudioSource>()->GetClip()->GetLength(), 0);
    EXPECT_NE(GameObject::Find("Sign")->GetComponent<TextMesh>()->GetFont(), Font::GetBuiltin());
    // Each file is logged and told once, though two objects name the model and the material.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("models/garbage.glb"), HasSubstr("materials/cut.yaml:2"),
                                          HasSubstr("sounds/garbage.ogg"), HasSubstr("fonts/cut.yaml:1")));
    EXPECT_THAT(AnswerAlert(),
                AllOf(HasSubstr("content is damaged"),
                      HasSubstr("models/garbage.glb\nmaterials/cut.yaml:2\nsounds/garbage.ogg\nfonts/cut.yaml:1")));
    EXPECT_FALSE(AlertView::GetCurrent());

    // What comes while an alert shows waits for the next, together.
    WriteAsset("textures/first.png", "GIF89a");
    WriteAsset("textures/second.png", "GIF89a");
    WriteAsset("textures/third.png", "GIF89a");
    EXPECT_FALSE(Resources::Load<Texture>("first"));
    RunFrames();
    EXPECT_FALSE(Resources::Load<Texture>("second"));
    EXPECT_FALSE(Resources::Load<Texture>("third"));
    EXPECT_EQ(TakeErrors().size(), 3u);
    EXPECT_THAT(AnswerAlert(), AllOf(HasSubstr("textures/first.png"), testing::Not(HasSubstr("second"))));
    EXPECT_THAT(AnswerAlert(), HasSubstr("textures/second.png\ntextures/third.png"));
    EXPECT_FALSE(AlertView::GetCurrent());
}

// A start that finds the selected stage damaged, and more on its way back to the map, names them all in one alert.
TEST_F(ContentDamageTest, WhatTheWayBackFindsDamagedIsInTheSameAlert) {
    WriteAsset("scenes/stage2.yaml", "");
    WriteAsset("textures/chart.png", "\x89PNG not a picture at all");
    WriteAsset("scenes/stage1.yaml", "children: [{name: Chart, components: {SpriteRenderer: {sprite: chart}}}]");
    WriteAsset("sprites/chart.yaml", "texture: chart");
    SceneManager::LoadScene("stage2");
    RunFrames(3);

    ASSERT_EQ(SceneManager::GetActiveSceneName(), "stage1");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("scenes/stage2.yaml"), HasSubstr("textures/chart.png")));
    EXPECT_THAT(AnswerAlert(), HasSubstr("scenes/stage2.yaml\ntextures/chart.png"));
    EXPECT_FALSE(AlertView::GetCurrent());
}

// The title and the first scene lead on by themselves, so each is a way back only once.
TEST_F(ContentDamageTest, WithNoSceneThatWorksTheGameQuitsNamingTheFiles) {
    for (int stage = 1; stage <= GameState::stageCount; ++stage)
        WriteAsset(Text::Format("scenes/stage{}.yaml", stage), "");
    SceneManager::LoadScene("stage2");
    RunFrames(20);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "title");
    EXPECT_FALSE(Engine::IsQuitRequested());
    TakeErrors();

    SceneManager::LoadScene("stage2");
    RunFrames(2);
    EXPECT_TRUE(Engine::IsQuitRequested());
    EXPECT_THAT(ContentDamage::GetStrandedMessage(),
                AllOf(HasSubstr("cannot go on"), HasSubstr("scenes/stage1.yaml\n"), HasSubstr("scenes/stage8.yaml")));
    EXPECT_THAT(TakeErrors().back(), HasSubstr("cannot go on"));
}
