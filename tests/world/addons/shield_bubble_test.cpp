/*
 * Drives a shield bubble by itself on a tiny mesh, with no ship, and reads the glow from the alpha
 * of each vertex. SetShown starts a fade of 0.2 s, Ripple adds light to the vertices near a point,
 * and OnFinished reports the end of a hide. With a decay rate of 0, a change in alpha can come
 * only from a ripple or from a reset to the resting 0.1.
 */
#include "world/addons/shield_bubble.h"

#include "platform/graphics/mesh_renderer.h"
#include "support/game_test.h"

namespace {

/// A bubble of three vertices along x, at squared distances 0, 1.5 and 3 from the origin, that never dims by itself.
class ShieldBubbleTest : public GameTest {
protected:
    ShieldBubbleTest() {
        auto mesh = std::make_shared<Mesh>();
        mesh->SetVertices({Vector3::zero, {std::sqrt(1.5f), 0, 0}, {std::sqrt(3.0f), 0, 0}});
        mesh->SetColors(List<Color>(3, Color::white));
        bubble.GetComponent<MeshRenderer>()->SetMesh(mesh);
    }

    List<float> Alphas() const {
        List<float> alphas;
        for (const Color& color : bubble.GetComponent<MeshRenderer>()->GetMesh()->GetColors())
            alphas.push_back(color.a);
        return alphas;
    }
    void Hit() { bubble.Ripple(Vector3::zero, 20, 3); }

    // Declared before the counter, which binds to its event, and built before the constructor body
    // gives it a mesh.
    ShieldBubble& bubble = Spawn<ShieldBubble>(R"(
components:
  MeshRenderer: {}
  ShieldBubble: {visual: ., baseAlpha: 0.1, decayRate: 0}
  ColorFade: {startMode: HideOnWake, duration: 0.2, renderers: [.]}
)");
    const EventCounter finished{bubble.OnFinished};
};

TEST_F(ShieldBubbleTest, OnlyAFullyShownBubbleTakesRipplesWhichFallWithTheFourthPowerOfTheirReach) {
    bubble.SetShown(true);
    Hit();
    EXPECT_THAT(Alphas(), testing::Each(testing::FloatEq(0.1f)));

    RunSeconds(0.3f);
    Hit();
    // The added light is 20 * (1 - d² / 3)^4. At a squared distance of 1.5 that is 20 / 16 = 1.25,
    // on top of the resting 0.1.
    EXPECT_THAT(Alphas(), testing::ElementsAre(testing::FloatEq(20.1f), testing::FloatNear(1.35f, 1e-5f),
                                               testing::FloatEq(0.1f)));
}

TEST_F(ShieldBubbleTest, AHideEndsTheChargeOnceAndAShowDuringItKeepsTheGlow) {
    bubble.SetShown(true);
    RunSeconds(0.3f);
    Hit();
    bubble.SetShown(false);
    RunSeconds(0.1f);
    // The hide is only halfway through its 0.2 s here, so turning it round must neither report an
    // end nor reset the glow.
    bubble.SetShown(true);
    RunSeconds(0.3f);
    EXPECT_EQ(finished.Count(), 0);
    EXPECT_FLOAT_EQ(Alphas()[0], 20.1f);

    bubble.SetShown(false);
    // A second hide during the fade must not lead to a second report.
    bubble.SetShown(false);
    RunSeconds(0.3f);
    EXPECT_EQ(finished.Count(), 1);
    // Hidden for good now, a show starts from the resting alpha.
    bubble.SetShown(true);
    EXPECT_THAT(Alphas(), testing::Each(testing::FloatEq(0.1f)));
}

}  // namespace
