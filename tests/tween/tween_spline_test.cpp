/*
 * Tests splines from their nodes to points on the curve. BuildPath has to run before PointAlong
 * can be used, which is why most cases go through Built. PointAt takes the raw curve parameter,
 * while PointAlong takes a fraction of the length and therefore moves at even speed. Closing,
 * exact lengths and reading nodes from files are checked with values that can be worked out by
 * hand.
 */
#include "tween/splines/tween_spline.h"

#include "support/game_test.h"

using TweenSplineTest = GameTest;
using Nodes = List<Vector3>;

namespace {

TweenSpline Built(Nodes nodes, bool alwaysStraight = false) {
    TweenSpline spline(std::move(nodes), alwaysStraight);
    spline.BuildPath();
    return spline;
}

}  // namespace

TEST_F(TweenSplineTest, TheNodeCountChoosesTheCurve) {
    const Nodes all{{0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}, {8, 0, 0}};
    struct Case {
        int count;
        SplineKind kind;
        Vector3 start, quarter, end;
    };
    // With five nodes the outer two only shape the curve, so it runs from the second to the
    // fourth. A quarter is then the middle of its first segment: y = (9 * 4 + 9 * 4) / 16 = 4.5.
    const Case cases[] = {{2, SplineKind::StraightLine, all[0], {0, 1, 0}, all[1]},
                          {3, SplineKind::QuadraticBezier, all[0], {0.25f, 1.75f, 0}, all[2]},
                          {4, SplineKind::CubicBezier, all[0], {0.625f, 2.25f, 0}, all[3]},
                          {5, SplineKind::CatmullRom, all[1], {2, 4.5f, 0}, all[3]}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        const TweenSpline spline = Built(Nodes(all.begin(), all.begin() + c.count));
        EXPECT_EQ(spline.Kind(), c.kind);
        EXPECT_THAT(spline.PointAlong(0), IsNear(c.start));
        EXPECT_THAT(spline.PointAt(0.25f), IsNear(c.quarter));
        // An open curve stops at its end for fractions above 1.
        EXPECT_THAT(spline.PointAlong(1.2f), IsNear(c.end));
    }
}

TEST_F(TweenSplineTest, MovesAtEvenSpeedEvenOverRepeatedNodes) {
    const Nodes uneven{{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {3, 0, 0}};
    for (const bool straight : {true, false}) {
        TweenSpline spline = Built(uneven, straight);
        // Building a second time must not change the measured path.
        spline.BuildPath();
        for (const float fraction : {0.0f, 0.25f, 0.5f, 1.0f}) {
            EXPECT_THAT(spline.PointAlong(fraction), IsNear(Vector3(3 * fraction, 0, 0), 0.005f));
        }
    }
    // All nodes coincide, so the length is 0 and must not be divided by.
    EXPECT_THAT(Built(Nodes(5, Vector3::one)).PointAlong(0.5f), IsNear(Vector3::one));
}

TEST_F(TweenSplineTest, ClosingJoinsTheEndsAndWrapsFractions) {
    TweenSpline loop(Nodes{{9, 9, 9}, {0, 0, 0}, {2, 0, 0}, {0, 4, 0}, {7, 7, 7}});
    loop.Close();
    // Closing twice must give the same nodes as closing once.
    loop.Close();
    // The old outer nodes are replaced. Each new one lies towards the neighbour across the join,
    // as far out as the segment on its own side is long: 2 towards (0, 4, 0) at the start, 4
    // towards (2, 0, 0) at the end.
    EXPECT_EQ(loop.Nodes(), (Nodes{{0, 2, 0}, {0, 0, 0}, {2, 0, 0}, {0, 4, 0}, {0, 0, 0}, {4, 0, 0}}));

    TweenSpline stutter(Nodes{{9, 9, 9}, {0, 0, 0}, {0, 0, 0}, {0, 4, 0}, {7, 7, 7}});
    stutter.Close();
    stutter.BuildPath();
    // The first segment has no length, so the outer node has to be found without a usable
    // distance.
    EXPECT_THAT(stutter.PointAlong(1), IsNear(Vector3::zero));

    TweenSpline line(Nodes{{0, 0, 0}, {5, 0, 0}});
    line.Close();
    line.BuildPath();
    // There and back is 10 long. 1.2 wraps to 0.2, 2 units out; -0.1 wraps to 0.9, 1 unit before
    // home.
    EXPECT_THAT(line.PointAlong(1.2f), IsNear(Vector3(2, 0, 0)));
    EXPECT_THAT(line.PointAlong(-0.1f), IsNear(Vector3(1, 0, 0)));
}

TEST_F(TweenSplineTest, ExactLengthOfAQuadraticCurve) {
    EXPECT_NEAR(QuadraticBezierCurve::ExactLength({0, 0, 0}, {0.5f, 0, 0}, {1, 1, 0}), 1.478943, 1e-5);  // y = x^2
    // The curve overshoots to 4/3 in the last case.
    for (const auto& [control, length] :
         {std::pair{0.5f, 1.0}, {0.0f, 1.0}, {0.7f, 1.0}, {1.0f, 1.0}, {2.0f, 5.0 / 3}}) {
        // All nodes lie on one line. At 0.5 the quadratic term vanishes, and a formula that
        // divides by it would fail. At 2 the path is 4/3 out and 1/3 back.
        EXPECT_NEAR(QuadraticBezierCurve::ExactLength({}, {control, 0, 0}, {1, 0, 0}), length, 1e-4) << control;
    }
}

TEST_F(TweenSplineTest, ReadsPathFilesAndRefusesWhatCannotBeFollowed) {
    const float numbers[] = {1, 2, 3, 4, 5, 6, -7, 8, 0.5f};
    const std::string bytes(reinterpret_cast<const char*>(numbers), sizeof numbers);
    WriteAsset("paths/whole.spline", bytes);
    // A file is a bare run of floats, three to a node. 35 bytes break off inside the last number,
    // and 12 hold just one node.
    WriteAsset("paths/cut.spline", bytes.substr(0, 35));
    WriteAsset("paths/short.spline", bytes.substr(0, 12));

    EXPECT_EQ(TweenSpline("whole").Nodes(), (Nodes{{1, 2, 3}, {4, 5, 6}, {-7, 8, 0.5f}}));
    // The name may carry its extension. Loading does not build the path, so asking for a point is
    // a logic error.
    EXPECT_THROW(TweenSpline("whole.spline").PointAlong(0.5f), std::logic_error);
    for (const char* name : {"cut", "short", "missing"}) EXPECT_ANY_THROW(TweenSpline{name}) << name;
}
