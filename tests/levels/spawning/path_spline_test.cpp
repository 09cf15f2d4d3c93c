/*
 * Checks how a flat JSON list of numbers, three to a point, becomes a path that is sampled by a
 * fraction from 0 to 1. Small hand-written lists pin down rotation, origin, clamping and faulty
 * input, and the path files among the game's assets are then checked for steady speed.
 */
#include "levels/spawning/path_spline.h"

#include "platform/assets/resources.h"
#include "support/game_test.h"

namespace {

class PathSplineTest : public GameTest {
protected:
    Transform& owner = GameObject::Create().GetTransform();
};

TEST_F(PathSplineTest, IsTurnedByItsOwnerOnceAndMovesWithItsOrigin) {
    owner.SetEulerAngles({0, 90, 0});
    PathSpline path("[0, 0, 0, 0, 0, 10]", owner, {0, 1, 0});
    owner.SetEulerAngles(Vector3::zero);

    // The owner's 90 degree turn sends the list's +z along +x, and undoing it later changes
    // nothing. Fractions outside 0 to 1 are clamped: -1 gives the start and 1.2 the end.
    EXPECT_THAT(path.GetPoint(-1), IsNear(Vector3(0, 1, 0)));
    EXPECT_THAT(path.GetPoint(0.5f), IsNear(Vector3(5, 1, 0), 0.02f));
    EXPECT_NEAR(path.GetStartHeading(), 90, 0.01f);
    EXPECT_NEAR(path.GetLength(), 10, 0.15f);
    path.SetOrigin({0, 0, 4});
    EXPECT_THAT(path.GetPoint(1.2f), IsNear(Vector3(10, 0, 4)));
}

TEST_F(PathSplineTest, PassesThroughItsPointsEvenWhenOneIsRepeated) {
    const PathSpline path("[-3, 0, 0, 0, 0, 4, 0, 0, 4, 3, 0, 0]", owner, {});
    EXPECT_EQ(path.GetPoints().Count(), 30);
    // Both halves are equally long, so the repeated middle point must lie at exactly half the
    // path.
    EXPECT_THAT(path.GetPoint(0.5f), IsNear(Vector3(0, 0, 4), 0.02f));
}

TEST_F(PathSplineTest, AFaultyFileIsReportedAndGivesNoPath) {
    // Among the faults are a single point, a count that is no multiple of three, a string between
    // numbers, and two equal points, which make a path of no length.
    for (const char* text :
         {"", "{}", "[1, 2, 3]", "[0, 0, 0, 1, 1]", "[0, 0, 0, 1, \"x\", 1]", "[1, 1, 1, 1, 1, 1]"}) {
        EXPECT_TRUE(PathSpline(text, owner, {}).IsEmpty()) << text;
        EXPECT_EQ(TakeErrors().Count(), 1) << text;
    }
}

TEST_F(PathSplineTest, TheGamesPathsAreFlownAtAnEvenPace) {
    const List<std::string> names = Resources::ListFiles("paths", ".json");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const PathSpline path(Resources::Load<TextAsset>("paths/" + name + ".json")->GetText(), owner, {});
        for (int step = 0; step < 100; ++step) {
            const float flown = Vector3::Distance(path.GetPoint(step / 100.0f), path.GetPoint((step + 1) / 100.0f));
            // A hundredth of the fraction must cover a hundredth of the length, give or take 20%,
            // however unevenly the file spaces its points.
            ASSERT_NEAR(flown * 100 / path.GetLength(), 1, 0.2f) << name << " at " << step;
        }
    }
}

}  // namespace
