/*
 * Tests the life of a SingletonBehaviour: created on first access, kept unique when a second copy
 * appears, and ended or kept when the scene changes. Two probe managers stand for the two
 * lifetimes, one that goes with its scene and one that asks to stay. Each test adds or loads them,
 * then compares addresses, references, the set-up count and the warnings to see which copy
 * survived.
 */
#include "foundation/singleton_behaviour.h"

#include "support/game_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

// Overrides nothing, so it shows the default lifetime.
class SceneProbeManager : public SingletonBehaviour<SceneProbeManager> {};

// Lasts across scene loads. Its level can be set from a scene file, which lets a test tell a
// loaded copy from the first manager.
class LastingProbeManager : public SingletonBehaviour<LastingProbeManager> {
public:
    // Static, so that it counts over all copies and shows whether a duplicate got through its
    // set-up.
    static inline int setUpCount = 0;

    void Describe(Schema& schema) override { schema.Field("level", level); }

    int level = 0;

protected:
    void Awake() override {
        // The base must run first, because IsRegistered gives its answer from what the base did. A
        // duplicate then returns before it can make its object lasting or raise the count.
        SingletonBehaviour::Awake();
        if (!IsRegistered()) return;
        DontDestroyOnLoad(GetGameObject());
        ++setUpCount;
    }
};

VELTRANE_COMPONENT(SceneProbeManager);
VELTRANE_COMPONENT(LastingProbeManager);

using SingletonBehaviourTest = GameTest;

TEST_F(SingletonBehaviourTest, FirstAccessCreatesTheManagerAndWarnsOnce) {
    EXPECT_FALSE(SceneProbeManager::Exists());
    const SceneProbeManager& manager = SceneProbeManager::GetInstance();
    EXPECT_EQ(&SceneProbeManager::GetInstance(), &manager);
    EXPECT_EQ(manager.GetName(), "SceneProbeManager");
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("SceneProbeManager")));
    EXPECT_FALSE(LastingProbeManager::Exists());
}

TEST_F(SingletonBehaviourTest, DuplicateDestroysItsWholeObjectAndLeavesTheFirstRegistered) {
    const auto& first = GameObject::Create("First").AddComponent<LastingProbeManager>();
    const Ref second = GameObject::Create("Second");
    second->AddComponent<LastingProbeManager>();
    // The duplicate's object is gone only after frames have run, so the checks wait for them.
    RunFrames();

    EXPECT_FALSE(second);
    EXPECT_EQ(&LastingProbeManager::GetInstance(), &first);
    EXPECT_EQ(LastingProbeManager::setUpCount, 1);
    EXPECT_THAT(TakeWarnings(), ElementsAre(testing::ContainsRegex("LastingProbeManager.*First.*Second")));
}

TEST_F(SingletonBehaviourTest, ManagerEndsWithItsSceneUnlessItAsksToLast) {
    WriteAsset("scenes/bare.yaml", "{}");
    const Ref passing = Add<SceneProbeManager>();
    const Ref lasting = Add<LastingProbeManager>();
    LoadScene("bare");

    EXPECT_FALSE(SceneProbeManager::Exists());
    // This access creates a fresh manager, since none is left, and so it must differ from the one
    // that went with the scene.
    EXPECT_NE(Ref(SceneProbeManager::GetInstance()), passing);
    EXPECT_EQ(Ref(LastingProbeManager::GetInstance()), lasting);
}

TEST_F(SingletonBehaviourTest, SceneCopyOfALastingManagerGoesAndLeavesTheFirstAsItWas) {
    // The copy carries level 2 and the first manager gets level 1, so a copy that overwrote the
    // first would show.
    WriteAsset("scenes/with_manager.yaml", "children: [{name: Copy, components: {LastingProbeManager: {level: 2}}}]");
    LastingProbeManager& lasting = Add<LastingProbeManager>();
    lasting.level = 1;
    LoadScene("with_manager");
    RunFrames();

    EXPECT_FALSE(GameObject::Find("Copy"));
    EXPECT_EQ(&LastingProbeManager::GetInstance(), &lasting);
    EXPECT_EQ(lasting.level, 1);
    EXPECT_EQ(LastingProbeManager::setUpCount, 1);
    EXPECT_EQ(TakeWarnings().Count(), 1);
}
