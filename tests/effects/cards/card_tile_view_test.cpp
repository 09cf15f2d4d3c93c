/*
 * Checks the tiles on the card selection board: what a tile shows for a locked, an owned or a new
 * card, and how tiles share one marker. AddTiles builds the board from YAML, with one holder and
 * tile for each card. The tests then change the collection, raise the screen's opened event or
 * select a card, and read the state of the tile's children, its animator flag and the marker's
 * position.
 */
#include "effects/cards/card_tile_view.h"

#include "platform/animation/animator.h"
#include "platform/graphics/renderer.h"
#include "progression/cards/card.h"
#include "progression/collection_test.h"
#include "progression/items/item_entry.h"
#include "screens/hangar/card_select_screen.h"

namespace {

class CardTileViewTest : public CollectionTest {
protected:
    static Card& CardNumber(int number) { return Cards().GetCardEntryByNumber(number)->GetCard(); }

    /// Tiles under holders at the given x, which is where the shared marker goes.
    void AddTiles(const List<std::pair<int, float>>& tiles) {
        std::string yaml = "name: Board\nchildren:\n  - name: Marker\n";
        for (const auto& [card, x] : tiles) {
            // Holders join the same list as Marker, so their indentation has to match its line.
            // Doubled braces come out single after Format. The marker path climbs from the tile
            // through its holder to the board: card 3 at 100 gives Holder3 at x 100, whose tile
            // points to Board/Marker.
            yaml += Text::Format(R"(  - name: Holder{0}
    position: [{1}, 0, 0]
    children:
      - {{name: Tile, prefab: effects/card_tile, components: {{CardTileView: {{cardNumber: {0}, selectionMarker: ../../Marker}}}}}}
)",
                                 card, x);
        }
        Spawn(yaml);
    }
    static GameObject& Tile(int card) {
        // The holder's name carries the card number, so a card can have just one tile on the
        // board.
        return GameObject::Find("Board/Holder" + std::to_string(card) + "/Tile")->GetGameObject();
    }
    static GameObject& Part(int card, const std::string& path) {
        return Tile(card).GetTransform().Find(path)->GetGameObject();
    }
    static Shared<Material> Look(int card, const std::string& path) {
        return Part(card, path).GetComponent<Renderer>()->GetSharedMaterial();
    }
    static bool IsFlagged(int card) { return Tile(card).GetComponent<Animator>()->GetBool("Active"); }
    static Vector3 MarkerPosition() { return GameObject::Find("Board/Marker")->GetTransform().GetPosition(); }
};

TEST_F(CardTileViewTest, ALockedCardShowsItsCollectedPiecesAndAnOwnedOneOnlyItsAircraft) {
    CardNumber(2).AddPiece(0);
    AddTiles({{2, 0}});
    EXPECT_TRUE(Part(2, "Pieces").IsActiveSelf());
    EXPECT_TRUE(Part(2, "Lock").IsActiveSelf());
    EXPECT_FALSE(Part(2, "Whole").IsActiveSelf());
    EXPECT_EQ(Look(2, "Pieces/1"), CardNumber(2).GetSlotMaterial());
    EXPECT_EQ(Look(2, "Pieces/2"), Resources::Load<Material>("cards/missing"));
    // The whole picture already has its material while it is hidden.
    EXPECT_EQ(Look(2, "Whole"), CardNumber(2).GetMaterials().front());

    CardNumber(2).CompleteAll();
    // The tile exists already, so the event is raised to make it read the collection again.
    CardSelectScreen::OnOpened.Raise();
    EXPECT_TRUE(Part(2, "Whole").IsActiveSelf());
    EXPECT_TRUE(Part(2, "Frame").IsActiveSelf());
    EXPECT_FALSE(Part(2, "Pieces").IsActiveSelf());
    // An owned card leaves its hidden pieces as they were: this one still looks missing although
    // it has been collected.
    EXPECT_EQ(Look(2, "Pieces/2"), Resources::Load<Material>("cards/missing"));
}

TEST_F(CardTileViewTest, TheMarkerFollowsEveryChoiceButTheFlagOnlyTheOnesThatSucceed) {
    AddTiles({{1, -100}, {3, 100}});
    RunFrames();
    EXPECT_TRUE(IsFlagged(1));
    EXPECT_FALSE(IsFlagged(3));
    // Card 1 is the active card from the start, so the marker begins at its holder.
    EXPECT_THAT(MarkerPosition(), IsNear(Vector3{-100, 0, 0}));

    // Card 3 is not complete, so the selection fails; the marker moves to it all the same, while
    // the flag stays with card 1.
    EXPECT_FALSE(Cards().SelectActiveCard(3));
    EXPECT_THAT(MarkerPosition(), IsNear(Vector3{100, 0, 0}));
    EXPECT_TRUE(IsFlagged(1));

    CardNumber(3).CompleteAll();
    EXPECT_TRUE(Cards().SelectActiveCard(3));
    EXPECT_FALSE(IsFlagged(1));
    EXPECT_TRUE(IsFlagged(3));

    // As the layout moves the tiles of a resized window.
    GameObject::Find("Board/Holder1")->GetTransform().SetPosition({-100, 30, 0});
    GameObject::Find("Board/Holder3")->GetTransform().SetPosition({100, 30, 0});
    RunFrames();
    // No selection or event came in between, so the marker has followed the moved holder within a
    // frame.
    EXPECT_THAT(MarkerPosition(), IsNear(Vector3{100, 30, 0}));
}

TEST_F(CardTileViewTest, TheNewestCardHasABadgeUntilSeenAndTheBonusFormNeedsEveryItemAndASecondCard) {
    // Numbers run from 1 without a gap, and the first one without an item ends the loop.
    for (int number = 1; const Shared<ItemEntry> item = Items().GetEntryByNumber(number); ++number)
        Items().GrantItem(item->GetKey(), false);
    CardNumber(9).CompleteAll();
    PrefsStore::SetInt(PrefKeys::newestCard, 9);
    // The piece mask and the preference were set directly, so the pools are rebuilt before the
    // tile reads them.
    Cards().RebuildPools();
    AddTiles({{9, 0}});
    EXPECT_TRUE(Part(9, "New").IsActiveSelf());
    EXPECT_TRUE(Part(9, "Halo").IsActiveSelf());
    // The halo replaces the frame by switching off the frame's renderer; its object is not what is
    // tested.
    EXPECT_FALSE(Part(9, "Frame").GetComponent<Renderer>()->IsEnabled());

    PrefsStore::SetInt(PrefKeys::newestCard, 0);
    // Emptying card 1 takes away the second card, which ends the bonus form although the items are
    // still owned.
    CardNumber(1).SetPieceMask(0);
    Cards().RebuildPools();
    CardSelectScreen::OnOpened.Raise();
    EXPECT_FALSE(Part(9, "New").IsActiveSelf());
    EXPECT_FALSE(Part(9, "Halo").IsActiveSelf());
    EXPECT_TRUE(Part(9, "Frame").GetComponent<Renderer>()->IsEnabled());
}

}  // namespace
