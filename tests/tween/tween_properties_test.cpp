/*
 * Checks what each kind of tween property does to its target, mostly by reading the value a
 * quarter of the way through a one-second tween. RunQuarter creates a tween, steps it once and
 * drops it, so no frames or updater are involved; the tests of turning and smoothing run real
 * frames instead. Dial offers plain fields to the properties that find a member by name, and Line
 * is a straight path of length 8, so a quarter of it is 2.
 */
#include "platform/graphics/mesh_renderer.h"
#include "tween/properties/position_properties.h"
#include "tween/tween_fixture.h"

namespace {

class Dial : public Script {
public:
    // The names given here are the ones the tweens look up; a name not listed counts as missing.
    void Describe(Schema& schema) override {
        schema.Field("level", level);
        schema.Field("count", count);
        schema.Field("tint", tint);
        schema.Field("offset", offset);
        schema.Field("corners", corners);
    }

    float level = 10;
    int count = 0;
    Color tint = Color::black;
    Vector3 offset{1, 2, 3};
    Vector4 corners;
};

Shared<TweenSpline> Line() { return std::make_shared<TweenSpline>(List<Vector3>{{0, 0, 0}, {8, 0, 0}}); }

}  // namespace

class TweenPropertiesTest : public TweenFixture {
protected:
    static void RunQuarter(TweenTarget target, const TweenConfig& config) { Tween(target, 1, config).Update(0.25f); }
};

TEST_F(TweenPropertiesTest, PositionsAndScalesHeedSpaceOffsetAndDirection) {
    struct Case {
        TweenConfig config;
        float x, scale;
    };
    // World positions start from 12 and local ones from 2. The first case gives 12 + (6 - 12) / 4
    // = 10.5, the second 2 + (6 - 2) / 4 = 3 locally, or 13. SetFrom swaps the ends: from 6 to 12
    // is 7.5 after a quarter, and a relative one begins at 12 + 6 = 18 and reads 16.5.
    const Vector3 six{6, 0, 0};
    // The object starts at 2 under a parent at 10.
    const Case cases[] = {{TweenConfig().Position(six), 10.5f, 1},
                          {TweenConfig().LocalPosition(six), 13, 1},
                          {TweenConfig().Position(six, true), 13.5f, 1},
                          {TweenConfig().Position(six).SetFrom(), 7.5f, 1},
                          {TweenConfig().Position(six, true).SetFrom(), 16.5f, 1},
                          {TweenConfig().PositionPath(Line()), 2, 1},
                          {TweenConfig().PositionPath(Line(), true), 14, 1},
                          {TweenConfig().PositionPath(Line()).SetFrom(), 6, 1},
                          {TweenConfig().Scale(5), 12, 2},
                          {TweenConfig().Scale(5, true), 12, 2.25f},
                          {TweenConfig().Scale(5, true).SetFrom(), 12, 4},
                          {TweenConfig().ScalePath(Line(), true), 12, 3}};
    mover.SetParent(GameObject::Create().GetTransform());
    mover.GetParent()->SetPosition({10, 0, 0});
    for (const Case& c : cases) {
        // The index comes from the address, so `c` has to be a reference into the array, not a
        // copy.
        SCOPED_TRACE(&c - cases);
        // Without this reset each case would start from the result of the one before.
        mover.SetLocalPosition({2, 0, 0});
        mover.SetLocalScale(Vector3::one);
        RunQuarter(mover, c.config);
        EXPECT_FLOAT_EQ(X(), c.x);
        EXPECT_FLOAT_EQ(mover.GetLocalScale().x, c.scale);
    }
}

// From 350 to 10, Euler angles go down by 340 and read 350 - 85 = 265, while the rotations go up
// by 20 and read 355. A relative turn keeps its full size: 400 / 4 = 100 leads from 350 to 90.
// BackIn is below its start at this point, which would give about 348.7, but the rotation holds at
// 350.
TEST_F(TweenPropertiesTest, OnlyEulerAnglesTurnTheLongWay) {
    const Vector3 ten{0, 10, 0};
    const std::pair<TweenConfig, float> cases[] = {
        {TweenConfig().EulerAngles(ten), 265},
        {TweenConfig().RotationAngles(ten), 355},
        {TweenConfig().RotationAngles({0, 400, 0}, true), 90},
        {TweenConfig().Rotation(Quaternion::Euler(ten)), 355},
        {TweenConfig().Rotation(Quaternion::Euler(ten)).SetFrom(), 5},
        {TweenConfig().LocalRotation(Quaternion::Euler(0, 80, 0), true), 10},
        {TweenConfig().Rotation(Quaternion::Euler(ten)).SetEaseType(EaseType::BackIn), 350}};
    for (const auto& [config, yaw] : cases) {
        mover.SetEulerAngles({0, 350, 0});
        RunQuarter(mover, config);
        EXPECT_NEAR(mover.GetEulerAngles().y, yaw, 0.05);
    }
}

TEST_F(TweenPropertiesTest, PropertiesThatWouldFightAreLeftOut) {
    // Only the building of the tween matters here; it is neither started nor stepped.
    const auto count = [&](const TweenConfig& config) { return Make(1, config)->AllProperties().Count(); };
    EXPECT_EQ(count(TweenConfig().Position({}).PositionPath(Line())), 1);
    // World and local space count as different properties, so both stay, whereas the path above
    // clashes with a position in the same space.
    EXPECT_EQ(count(TweenConfig().LocalPosition({}).PositionPath(Line())), 2);
    EXPECT_EQ(count(TweenConfig().EulerAngles({}).RotationAngles({}).LocalRotationAngles({})), 2);
    EXPECT_EQ(count(TweenConfig().Scale(1).ScalePath(Line())), 1);
    // Two shakes of the same kind clash, while one of the scale may run beside them. Likewise, a
    // material colour is told apart by its property name.
    EXPECT_EQ(count(TweenConfig().Shake({}).Shake({}).Shake({}, ShakeType::Scale)), 2);
    EXPECT_EQ(count(TweenConfig().Vector3Property("position", {}).Vector3XProperty("position", 0)), 1);
    EXPECT_EQ(count(TweenConfig().MaterialColor({}).MaterialColor({}).MaterialColor({}, "glow")), 2);
}

TEST_F(TweenPropertiesTest, NamedMembersMoveAndUnsuitableOnesAreLeftOut) {
    Dial& dial = Add<Dial>();
    Tween tween(dial, 1,
                TweenConfig()
                    .FloatProperty("missing", 1)
                    .IntProperty("level", 1)
                    .Position({})
                    .FloatProperty("level", 4, true)
                    .IntProperty("count", 10)
                    .ColorProperty("tint", Color::red)
                    .Vector3YProperty("offset", 6)
                    .Vector4Property("corners", {4, 8, 12, 16}));
    // Three of the eight are dropped: the unknown name, the whole number aimed at a float, and the
    // position, which a Dial lacks. The refused entry for "level" does not block the valid one
    // after it.
    EXPECT_EQ(tween.AllProperties().Count(), 5);
    tween.Update(0.125f);
    // A tween of y alone must leave x to others, so this change between two steps has to survive.
    dial.offset.x = -1;
    tween.Update(0.125f);
    EXPECT_EQ(dial.level, 11);
    // A quarter of 10 is 2.5, which an int holds as 2.
    EXPECT_EQ(dial.count, 2);
    EXPECT_EQ(dial.tint, (Color{0.25f, 0, 0, 1}));
    EXPECT_EQ(dial.offset, Vector3(-1, 3, 3));
    EXPECT_EQ(dial.corners, Vector4(1, 2, 3, 4));

    RunQuarter(dial, TweenConfig().Vector3PathProperty("offset", Line(), true));
    // The path is relative to the offset at the start: -1 + 2 = 1.
    EXPECT_EQ(dial.offset, Vector3(1, 3, 3));
}

TEST_F(TweenPropertiesTest, PunchSwingsANumberAroundZeroAndAVectorAroundItsStart) {
    Dial& dial = Add<Dial>();
    // With Punch a number ends at 0 and loses its starting 10, while a vector returns to where it
    // began.
    Tween(dial, 1, TweenConfig().FloatProperty("level", 20).Vector3Property("offset", {}).SetEaseType(EaseType::Punch))
        .Complete();
    EXPECT_EQ(dial.level, 0);
    EXPECT_EQ(dial.offset, Vector3(1, 2, 3));
}

TEST_F(TweenPropertiesTest, AMaterialColourChangesOnlyTheRenderersOwnCopy) {
    const auto shared = std::make_shared<Material>();
    MeshRenderer& renderer = Add<MeshRenderer>();
    renderer.SetSharedMaterial(shared);
    // The tween must work on the renderer's own material; writing to the shared one would recolour
    // its other users.
    RunQuarter(renderer.GetGameObject(), TweenConfig().MaterialColor(Color::black));
    EXPECT_EQ(renderer.GetMaterial()->GetColor(), (Color{0.75f, 0.75f, 0.75f, 1}));
    EXPECT_EQ(shared->GetColor(), Color::white);

    // With the material itself as target, no copy is made and the shared one does change.
    RunQuarter(shared, TweenConfig().MaterialColor(Color::clear));
    EXPECT_EQ(shared->GetColor().a, 0.75f);
}

TEST_F(TweenPropertiesTest, AShakeFadesSkipsFramesAndAlwaysEndsAtRest) {
    // A fixed random number makes the shake's offsets predictable.
    Random::SetSource([] { return 1.0f; });
    TweenConfig shake = TweenConfig().Shake({1, 0, 0}, ShakeType::Position | ShakeType::Scale, 3);
    // A new offset is taken on each third step and held in between. Its size fades with time: 1 -
    // 0.375 = 0.625 at the third step and 1 - 0.75 = 0.25 at the sixth. The last step puts the
    // mover back at 0 although no new offset is due.
    EXPECT_THAT(Trace(*Make(1, shake), 0.125f, 8), Are({0, 0, 0.625, 0.625, 0.625, 0.25, 0.25, 0}));
    EXPECT_EQ(Trace(*Make(1, shake.SetIterations(2, LoopType::PingPong)), 0.25f, 8).back(), 0);
    EXPECT_EQ(mover.GetLocalScale(), Vector3::one);
}

TEST_F(TweenPropertiesTest, APathTurnsItsFollower) {
    Start(2, TweenConfig().PositionPath(Line(), false, PathOrientation::AlongPath));
    RunSeconds(0.1f);
    // Facing along the path means a yaw of 90. Being well short of it after 0.1 seconds shows that
    // the follower turns gradually.
    EXPECT_THAT(mover.GetEulerAngles().y, testing::AllOf(testing::Gt(10), testing::Lt(60)));
    RunSeconds(1.5f);
    EXPECT_THAT(mover.GetForward(), IsNear(Vector3::right, 0.01f));

    Transform& beacon = GameObject::Create().GetTransform();
    RunQuarter(mover, TweenConfig().PositionPath(Line(), false, PathOrientation::LookAtTarget, beacon));
    // A quarter along, the follower is at x = 2 and the beacon at 0, so it looks left. Here a
    // single step is enough to face the target.
    EXPECT_THAT(mover.GetForward(), IsNear(Vector3::left));
}

TEST_F(TweenPropertiesTest, ASmoothedValueGlidesOnFromWhereItIs) {
    SmoothedVector3 value = Vector3::zero;
    value.SetTarget({4, 0, 0});
    RunSeconds(0.1f);
    value.SetY(2);
    RunSeconds(0.1f);
    // Each 0.1 seconds covers half of what is left. x goes from 0 to 2, and the new target makes
    // it start again from there, reaching 3 while y gets to 1.
    EXPECT_THAT(value.GetCurrent(), IsNear(Vector3(3, 1, 0)));
}

TEST_F(TweenPropertiesTest, ASharedPathRunsBackwardsOnlyForFromTweens) {
    const auto path = Line();
    // If SetFrom turned the shared path itself round, the second pass would turn it back and read
    // 2 instead of 6.
    for (int i = 0; i < 2; ++i) {
        RunQuarter(mover, TweenConfig().PositionPath(path).SetFrom());
        EXPECT_FLOAT_EQ(X(), 6);
    }
    RunQuarter(mover, TweenConfig().PositionPath(path));
    EXPECT_FLOAT_EQ(X(), 2);
    EXPECT_EQ(path->EndNode(), Vector3(8, 0, 0));
}
