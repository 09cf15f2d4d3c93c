/*
 * Checks which colliders meet in a physics step, which messages they get and in what order, and
 * covers shape overlap, ray casts and body motion. Objects built by Make carry a probe that writes
 * each trigger message to one shared list. The fixture's Step runs one physics step, then returns
 * and empties that list, so each expectation sees the messages gathered since the last one. Tests
 * that let the frame loop do the stepping read the list directly.
 */
#include "platform/physics/physics.h"

#include <set>

#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Shared by all probes, so that it also shows the order in which different objects were told.
List<std::string> heard;

class TriggerProbe : public Script {
public:
    void OnTriggerEnter(Collider& other) override {
        Note("enter", other);
        // Runs in the middle of the step, after the message is noted, so a test can change the
        // scene while messages are still being delivered.
        if (onEnter) onEnter();
    }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }

    std::function<void()> onEnter;

private:
    void Note(const char* what, Collider& other) { heard.push_back(GetName() + " " + what + " " + other.GetName()); }
};

class PhysicsTest : public GameTest {
protected:
    // Position, layer, probe and body are in place before the collider is added. Without a
    // position, objects land on the origin and overlap.
    template <class T = SphereCollider>
    static T& Make(const std::string& name, Vector3 position = {}, bool hasBody = true, const char* layer = "Default") {
        GameObject& object = GameObject::Create(name);
        object.SetLayer(LayerMask::NameToLayer(layer));
        object.GetTransform().SetPosition(position);
        object.AddComponent<TriggerProbe>();
        if (hasBody) object.AddComponent<Rigidbody>();
        return object.AddComponent<T>();
    }

    static List<std::string> Step() {
        Physics::Step();
        return std::exchange(heard, {});
    }
};

TEST_F(PhysicsTest, BothSidesHearEnterStayAndExitEvenWhenDisabled) {
    SphereCollider& a = Make("a");
    Collider& b = Make("b", {3, 0, 0}, false);
    b.GetComponent<TriggerProbe>()->SetEnabled(false);
    EXPECT_THAT(Step(), IsEmpty());

    a.radius = 1.3f;
    // The largest scale by absolute value sets a sphere's size: 1.3 * 2 = 2.6, and with the
    // other's 0.5 that exceeds the distance of 3. A factor of 1 would reach just 1.8.
    a.GetTransform().SetLocalScale({1, -2, 1});
    EXPECT_THAT(Step(), ElementsAre("a enter b", "b enter a"));
    EXPECT_THAT(Step(), ElementsAre("a stay b", "b stay a"));
    // Moves the shape and not the object, which must end the contact just the same.
    b.center = {0, 5, 0};
    EXPECT_THAT(Step(), ElementsAre("a exit b", "b exit a"));
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(PhysicsTest, TheFrameLoopStepsFiftyTimesASecondOfScaledTime) {
    Make("a");
    Make("b");
    RunSeconds(1);
    // Each step leaves two messages, one for each side.
    EXPECT_NEAR(heard.Count() / 2, 50, 1);
    Time::SetTimeScale(0);
    heard.clear();
    RunFrames(5);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(PhysicsTest, SwitchingOffRaisesNoExitAndSwitchingOnEntersAgain) {
    Collider& a = Make("a");
    Collider& b = Make("b");
    Step();
    a.GetAttachedRigidbody()->detectCollisions = false;
    EXPECT_THAT(Step(), IsEmpty());
    a.GetAttachedRigidbody()->detectCollisions = true;
    EXPECT_THAT(Step(), ElementsAre("a enter b", "b enter a"));

    // A pooled object that is reused between two steps is a new arrival.
    a.GetGameObject().SetActive(false);
    a.GetGameObject().SetActive(true);
    // Switching off and on makes a the newer of the two, so b is now told first.
    EXPECT_THAT(Step(), ElementsAre("b enter a", "a enter b"));
    DestroyImmediate(b.GetGameObject());
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(PhysicsTest, APairNeedsMatchingLayersATriggerAndTwoBodiesOrOne) {
    // Each pair overlaps but lacks one condition: the layers do not match, neither wall has a
    // body, neither solid is a trigger, and the wing belongs to the hull's body.
    Make("shot", {0, 0, 0}, true, "PlayerShots");
    Make("ship", {0, 0, 0}, true, "Player");
    Make("wall", {10, 0, 0}, false);
    Make("otherWall", {10, 0, 0}, false);
    Make("solid", {20, 0, 0}).isTrigger = false;
    Make("otherSolid", {20, 0, 0}).isTrigger = false;
    Collider& hull = Make("hull", {30, 0, 0});
    Collider& wing = Make("wing", {30.9f, 0, 0}, false);
    wing.GetTransform().SetParent(hull.GetTransform());
    EXPECT_THAT(Step(), IsEmpty());

    // 0.6 from the wing but 1.5 from the hull, so it touches the wing alone. Neither has a body of
    // its own, and the hull's body above the wing is what makes the pair count.
    Collider& rock = Make("rock", {31.5f, 0, 0}, false);
    EXPECT_THAT(Step(), ElementsAre("wing enter rock", "rock enter wing"));
    Physics::IgnoreCollision(rock, wing);
    // Switching a collider off and on must not forget the ignored pair. The order in which the two
    // are named does not matter either, as the call below swaps them.
    wing.SetEnabled(false);
    wing.SetEnabled(true);
    EXPECT_THAT(Step(), IsEmpty());
    Physics::IgnoreCollision(wing, rock, false);
    EXPECT_EQ(Step().Count(), 2);
}

TEST_F(PhysicsTest, AmongManyBodiesEachChildColliderMovesWithTheBodyAboveIt) {
    // Enough bodies that the step's table of them must grow and some of them share a first place in it: a wing that
    // found no body, or another hull's, would meet its own hull.
    for (int i = 0; i < 300; ++i) {
        // Each wing overlaps its own hull, 0.5 away, but not the next one, 1.5 away, as two radii
        // make 1. Any message therefore means that a wing was matched with the wrong body.
        Collider& hull = Make("hull", {2.0f * static_cast<float>(i), 0, 0});
        Collider& wing = Make("wing", {2.0f * static_cast<float>(i) + 0.5f, 0, 0}, false);
        wing.GetTransform().SetParent(hull.GetTransform());
    }
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(PhysicsTest, AShotThatIsSpentHitsOnlyTheOldestEnemy) {
    Collider& shot = Make("shot", {}, true, "PlayerShots");
    Make("first", {0.5f, 0, 0}, true, "Enemies");
    Make("second", {-0.5f, 0, 0}, true, "Enemies");
    shot.GetComponent<TriggerProbe>()->onEnter = [&] {
        // Both enemies overlap the shot when the step begins. Once the shot is inactive the second
        // gets no message, yet the first still hears its side of the contact. The wreck made here
        // must not join the running step.
        shot.GetGameObject().SetActive(false);
        Make("wreck", {}, true, "Enemies");
    };
    EXPECT_THAT(Step(), ElementsAre("shot enter first", "first enter shot"));
}

TEST_F(PhysicsTest, TheBroadPhaseFindsExactlyWhatTestingEveryPairFinds) {
    RandomStream random(7);
    List<Collider*> all;
    for (int i = 0; i < 300; ++i) {
        const char* layer = std::array{"Default", "PlayerShots", "PlayerShots", "Enemies"}[i % 4];
        const Vector3 position = Vector3::Scale(random.OnUnitSphere(), {25, 1, 25});
        all.push_back(i % 3 ? static_cast<Collider*>(&Make(std::to_string(i), position, true, layer))
                            : &Make<BoxCollider>(std::to_string(i), position, true, layer));
        // Every 49th collider is 70 wide, far larger than the rest, so the search has to cope with
        // very uneven sizes.
        all.back()->GetTransform().SetLocalScale({i % 49 ? random.Range(0.1f, 6) : 70, 1, 2});
        all.back()->GetTransform().SetEulerAngles(random.OnUnitSphere() * 180);
    }
    std::multiset<std::string> expected;
    for (Collider* a : all) {
        const LayerMask partners = LayerMask::GetCollisionMask(a->GetGameObject().GetLayer());
        // Runs over ordered pairs, so each contact is entered twice, once for either side, just as
        // the messages are.
        for (Collider* b : all) {
            if (a == b || !partners.Contains(b->GetGameObject().GetLayer())) continue;
            if (a->GetShape().Overlaps(b->GetShape())) expected.insert(a->GetName() + " enter " + b->GetName());
        }
    }
    // A position that is not a number must match nothing and must not disturb the others. It is
    // added after the expected contacts were collected.
    Make("lost", {NAN, 0, 0});

    const List<std::string> found = Step();
    // Makes sure the comparison below is not passed by a nearly empty scene.
    EXPECT_GT(expected.size(), 200u);
    EXPECT_EQ(std::multiset(found.begin(), found.end()), expected);
}

TEST(ShapeTest, TurnedBoxesOverlapByTheirRealOutline) {
    const auto box = [](Vector3 at, Vector3 angles) { return Shape{at, {1, 1, 1}, Quaternion::Euler(angles), true}; };
    const auto ball = [](Vector3 at) { return Shape{at, {0.5f, 0.5f, 0.5f}}; };
    const Shape diamond = box({}, {0, 45, 0});
    // The diamond reaches 1.414 along x but 1 along the diagonal. A ball at 1.9 is therefore
    // touched, as 1.414 + 0.5 is 1.914, while one at (1.1, 1.1) is 1.556 away against a reach of
    // 1.5 and stays clear, although upright bounds would overlap.
    const std::pair<Shape, bool> cases[] = {
        {ball({1.9f, 0, 0}), true},
        {ball({1.1f, 0, 1.1f}), false},
        {box({2.4f, 0, 0}, {}), true},
        {box({1.8f, 0, 1.8f}, {}), false},
        {box({1.4f, 0, 1.4f}, {0, 45, 0}), true},
        {box({2.8f, 0, 0}, {0, 0, 45}), true},
        {box({2.9f, 0, 0}, {0, 0, 45}), false},  // only the line square to two edges parts these
    };
    for (const auto& [other, overlaps] : cases) {
        EXPECT_EQ(diamond.Overlaps(other), overlaps) << testing::PrintToString(other.center);
        EXPECT_EQ(other.Overlaps(diamond), overlaps) << testing::PrintToString(other.center);
    }
}

TEST_F(PhysicsTest, ARayHitsTheNearestColliderOnItsLayers) {
    const Ray ray({}, Vector3::forward);
    // The ray starts inside this one, which must not count as a hit, and neither does the collider
    // behind the start.
    Make("around");
    Make("behind", {0, 0, -3});
    Collider& ball = Make("ball", {0, 0, 9});
    BoxCollider& button = Make<BoxCollider>("button", {0.3f, 0, 5}, false, "UI");
    button.size = {1, 1, 0};
    button.GetTransform().SetParent(ball.GetTransform());

    const auto hit = Physics::Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.Get(), &button);
    EXPECT_THAT(hit->point, IsNear({0, 0, 5}));
    EXPECT_THAT(hit->normal, IsNear(Vector3::back));
    // The hit names the button as collider but gives the transform of the ball, whose body the
    // button belongs to.
    EXPECT_EQ(&hit->GetTransform(), &ball.GetTransform());
    // Layer 0 leaves out the button, so the ray goes on to the front of the ball at 9 - 0.5.
    EXPECT_NEAR(Physics::Raycast(ray, 100, LayerMask::Of(0)).value().distance, 8.5f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast(ray, 4.9f));

    // Turned by 60 degrees, the button's half width along x shrinks from 0.5 to 0.25. It then
    // starts at x = 0.05, and the ray at x = 0 passes it.
    button.GetTransform().SetEulerAngles({0, 60, 0});
    EXPECT_FALSE(button.Raycast(ray));
    ball.SetEnabled(false);
    EXPECT_FALSE(ball.Raycast(ray));
}

TEST_F(PhysicsTest, ForcesActForOneStepAndDragSlowsTheBody) {
    Rigidbody& body = *Make<BoxCollider>("crate").GetAttachedRigidbody();
    body.GetTransform().SetLocalScale({2, 1, 1});
    body.SetDensity(2);
    EXPECT_FLOAT_EQ(body.mass, 4);

    // A force of 200 on a mass of 4 for one step of 1/50 second gives a speed of 1, so 50 steps
    // move the body by 1. If the force lasted longer, it would go much further. The point of
    // attack lies ahead of the centre, which also turns the front towards x.
    body.AddForceAtPosition({200, 0, 0}, {0, 0, 0.1f});
    for (int i = 0; i < 50; ++i) Step();
    EXPECT_THAT(body.GetTransform().GetPosition(), IsNear({1, 0, 0}));
    EXPECT_GT(body.GetTransform().GetForward().x, 0.1f);

    body.drag = 1;
    body.useGravity = true;
    for (int i = 0; i < 500; ++i) Step();
    // With drag 1 the speed settles where drag balances gravity, at the value of gravity itself,
    // and after ten seconds the earlier push has died away.
    EXPECT_THAT(body.velocity, IsNear(Physics::gravity, 0.3f));
}

}  // namespace
