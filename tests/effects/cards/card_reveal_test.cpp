/*
 * Checks how a won card piece is revealed: the materials that the pieces show before and after the
 * new one lights up, and the swap from pieces to the whole picture. The first test goes all the
 * way from a pickup in a won level to the reveal it leads to; the second drives a spawned reveal
 * by hand. The helpers look parts up below the CardReveal in the scene, which must exist before
 * they are called.
 */
#include "effects/cards/card_reveal.h"

#include "platform/graphics/camera.h"
#include "platform/graphics/renderer.h"
#include "platform/particles/particle_system.h"
#include "progression/cards/card.h"
#include "progression/collection_test.h"
#include "ui/cards/spin_streak_effect.h"
#include "world/game_camera.h"

namespace {

class CardRevealTest : public CollectionTest {
protected:
    static Card& CardNumber(int number) { return Cards().GetCardEntryByNumber(number)->GetCard(); }
    static Ref<GameObject> Part(const std::string& path) {
        return FindObjectOfType<CardReveal>()->GetTransform().Find(path)->GetGameObject();
    }
    static Shared<Material> Look(const std::string& path) {
        return Part(path)->GetComponent<Renderer>()->GetSharedMaterial();
    }
    static Shared<Material> Missing() { return Resources::Load<Material>("cards/missing"); }
};

TEST_F(CardRevealTest, TheWonPieceLightsUpAfterTheCardArrivesAndACompleteCardTurnsIntoTheAircraft) {
    GameCamera::ProjectionCamera = Spawn<Camera>("{position: [0, 0, -10], components: {Camera: {}}}");
    Spawn("prefab: rig/screens");
    // Pieces 0, 1, 2 and 4.
    CardNumber(2).SetPieceMask(0b11101);
    StartUnlockedLevel();
    // Fixed chance makes the pick below come out the same on each run.
    FixChance(0);
    ASSERT_TRUE(Cards().PickCardForUnit(0, false));
    Cards().OnCardPickupCollected(Vector3::zero);
    WinLevel();
    RunSeconds(0.6f);

    const Ref<CardReveal> reveal = FindObjectOfType<CardReveal>();
    ASSERT_TRUE(reveal);
    EXPECT_EQ(reveal->cardId, "card2");
    // The mask counts pieces from its highest bit: 0b11101 lacks bit 1, which is piece 3. The
    // children count from 1, so that piece is Pieces/4.
    EXPECT_EQ(reveal->highlightSlot, 3);
    EXPECT_EQ(Look("Pivot/Card/Look/Whole"), CardNumber(2).GetMaterials().front());
    // The won piece still looks missing here, although the collection has it, because it lights up
    // later in the animation.
    EXPECT_EQ(Look("Pivot/Card/Look/Pieces/4"), Missing());
    EXPECT_EQ(Look("Pivot/Card/Look/Pieces/5"), CardNumber(2).GetSlotMaterial());
    EXPECT_FALSE(Part("Pivot/Card/Look/Whole")->IsActiveSelf());

    // The card's animation wakes its SpinStreakEffect once it has settled.
    RunSeconds(1.1f);
    EXPECT_EQ(Look("Pivot/Card/Look/Pieces/4"), CardNumber(2).GetSlotMaterial());
    EXPECT_TRUE(Part("Pivot/Card/Look/Sparkles")->GetComponent<ParticleSystem>()->IsPlaying());
    // The new piece is seen in place first; the swap to the whole picture follows within the next
    // 0.55 s.
    EXPECT_FALSE(Part("Pivot/Card/Look/Whole")->IsActiveSelf());
    RunSeconds(0.55f);
    EXPECT_TRUE(Part("Pivot/Card/Look/Whole")->IsActiveSelf());
    EXPECT_FALSE(Part("Pivot/Card/Look/Pieces")->IsActiveSelf());
    EXPECT_TRUE(Part("Burst")->GetComponent<ParticleSystem>()->IsPlaying());
}

TEST_F(CardRevealTest, ACardWithoutADefinitionOnlySwapsItsObjects) {
    // With the animation off, nothing but the test calls Prepare or raises the event.
    Spawn("{prefab: items/card_reveal, components: {Animation: {enabled: false}}}");
    const Ref<CardReveal> reveal = FindObjectOfType<CardReveal>();
    reveal->cardId = "nothing";
    // Starting from the opposite state makes Prepare prove that it hides the whole picture.
    Part("Pivot/Card/Look/Whole")->SetActive(true);
    reveal->Prepare();
    EXPECT_FALSE(Part("Pivot/Card/Look/Whole")->IsActiveSelf());
    EXPECT_TRUE(Part("Pivot/Card/Look/Pieces")->IsActiveSelf());
    SpinStreakEffect::OnEnabled.Raise();
    RunSeconds(1);
    // An unknown card has no materials to hand out, so the five pieces keep the missing look after
    // the event too.
    for (int piece = 1; piece <= 5; ++piece)
        EXPECT_EQ(Look(Text::Format("Pivot/Card/Look/Pieces/{}", piece)), Missing());
    EXPECT_FALSE(Part("Pivot/Card/Look/Sparkles")->GetComponent<ParticleSystem>()->IsPlaying());
}

}  // namespace
