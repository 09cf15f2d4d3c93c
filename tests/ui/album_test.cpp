/*
 * Plays the album with simulated fingers and checks where its cards land and what they show. The
 * fixture grants items, loads the album scene and keeps a handle to the carousel; touches are
 * aimed at a card by projecting its world position to the screen. After a gesture about a second
 * of frames runs, so that the assertions see the cards at rest. LoadVertical swaps in another
 * scene and points the same handle at the upward kind, which lets one test cover both.
 */
#include "foundation/gestures/gesture_manager.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "platform/text/text_mesh.h"
#include "progression/items/item_store.h"
#include "support/menu_test.h"
#include "ui/album/carousel.h"
#include "ui/album/carousel_card.h"
#include "ui/album/carousel_vertical.h"

namespace {

class AlbumTest : public MenuTest {
protected:
    AlbumTest() {
        // The managers come first because the grants go through the ItemStore instance, and the
        // grants come before the scene so that the album opens with them. item3 and item8 are
        // granted twice for the test of the count marker.
        for (const char* manager : {"game", "item_store"}) Spawn(std::string("prefab: managers/") + manager);
        for (const char* key : {"item8", "item8", "item3", "item3", "item25"})
            ItemStore::GetInstance().GrantItem(key, true);
        LoadScene("album");
        RunSeconds(1);
        album = FindObjectOfType<Carousel>();
    }

    Vector3 PlaceOf(int index) const { return album->GetCards()[index]->GetTransform().GetPosition(); }
    Vector2 OnCard(int index) const { return Camera::GetMain()->WorldToScreenPoint(PlaceOf(index)).XY(); }

    static void Tap(Vector2 point) {
        Hand::Tap(point);
        RunSeconds(1);
    }
    /// Replaces the album with one whose row runs upwards.
    void LoadVertical(const std::string& fields = "") {
        // The extra fields are pasted inside the component's braces after a comma, so they must be
        // written as "key: value" pairs separated by commas.
        WriteAsset("scenes/vertical.yaml", R"(
children:
  - {prefab: rig/screens}
  - {name: Eye, tag: MainCamera, position: [0, 0, -5], components: {Camera: {orthographic: true}}}
  - {name: Close, prefab: ui/looks/icon_button, position: [-61, 88, 0]}
  - {name: Page, prefab: ui/number}
  - {name: Next, prefab: ui/icon}
  - {name: Previous, prefab: ui/icon}
  - {name: Cover, prefab: ui/icon}
  - name: Album
    components:
      CarouselVertical: {columns: 4, rows: 6, cellWidth: 3, cellHeight: 3, rowSpacing: 4, cardPrefab: album/card,
        albumCamera: /Eye, buttonCamera: /Menus/MenuCamera, closeButton: /Close, normalLook: /Close/Normal,
        pressedLook: /Close/Pressed, cover: /Cover, pressClip: ui/click, tapClip: ui/click, pageText: /Page,
        nextArrow: /Next, previousArrow: /Previous, )" +
                                               fields + "}");
        LoadScene("vertical");
        RunSeconds(1);
        album = FindObjectOfType<CarouselVertical>();
    }

    Ref<CarouselBase> album;
};

TEST_F(AlbumTest, TapsZoomAndFlipASwipeSnapsAndTheButtonReturnsToTheGrid) {
    const Vector3 cell = PlaceOf(20);
    Tap(OnCard(2));
    EXPECT_EQ(album->GetMode(), Carousel::Mode::Zoomed);
    // Once zoomed, the cards stand in one row, so cards 2 and 20 share a height.
    EXPECT_NEAR(PlaceOf(20).y, PlaceOf(2).y, 0.001f);
    Tap(OnCard(2));
    EXPECT_TRUE(album->GetCards()[2]->IsDetailShown());

    Hand::Drag(At(35, 0), At(-35, 0));
    RunSeconds(1);
    EXPECT_EQ(album->GetFocusIndex(), 3);
    // Index 2 is item 3, which the fixture granted. Index 3 is item 4, which it did not, so a tap
    // leaves its detail shut.
    Tap(OnCard(3));
    EXPECT_FALSE(album->GetCards()[3]->IsDetailShown()) << "it is not owned";

    Tap(At(-61, 88));
    EXPECT_EQ(album->GetMode(), Carousel::Mode::Grid);
    EXPECT_LT(Vector3::Distance(PlaceOf(20), cell), 0.001f);
}

TEST_F(AlbumTest, TheBackKeyTakesACardBackToTheGridInEitherKind) {
    for (const bool vertical : {false, true}) {
        if (vertical) LoadVertical();
        Tap(OnCard(2));
        ASSERT_EQ(album->GetMode(), Carousel::Mode::Zoomed) << vertical;
        Hand::HitKey(KeyCode::Escape);
        RunSeconds(1);
        EXPECT_EQ(album->GetMode(), Carousel::Mode::Grid) << vertical;
    }
}

TEST_F(AlbumTest, OnlyAWidePinchZoomsIn) {
    // The fingers start 60 apart and end 64 or 180 apart. The narrow pinch has to come first,
    // since the wide one leaves the album zoomed. Only the first pair names its type, because the
    // loop deduces the element type of the list from it.
    for (const auto& [spread, mode] : {std::pair{4.0f, Carousel::Mode::Grid}, {120.0f, Carousel::Mode::Zoomed}}) {
        const Vector2 centre = OnCard(12);
        Hand::Press(centre - Vector2{30, 0}, 0);
        Hand::Press(centre + Vector2{30, 0}, 1);
        for (float step = 1; step <= 8; ++step) Hand::Move(centre + Vector2{30 + spread * step / 8, 0}, 1);
        RunSeconds(1);  // too long for a tap
        Hand::Release(0);
        Hand::Release(1);
        RunSeconds(1);
        EXPECT_EQ(album->GetMode(), mode) << spread;
    }
    EXPECT_EQ(album->GetFocusIndex(), 12);
}

TEST_F(AlbumTest, TimedItemsAreNumberedAgainAndTheNewMarkerShowsOnce) {
    // Timed items have a numbering of their own, so item 25 shows 01.
    EXPECT_EQ(GameObject::Find("AlbumCard25/Body/Number")->GetComponent<TextMesh>()->GetText(), "01");
    EXPECT_TRUE(GameObject::Find("AlbumCard25/Body/Time"));
    EXPECT_TRUE(GameObject::Find("AlbumCard03/Body/Count"));
    // item8 was granted twice, just like item3, yet it shows no count.
    EXPECT_FALSE(GameObject::Find("AlbumCard08/Body/Count"));
    EXPECT_TRUE(GameObject::Find("AlbumCard03/Body/New"));
    LoadScene("album");
    RunFrames(2);
    EXPECT_FALSE(GameObject::Find("AlbumCard03/Body/New"));
}

TEST_F(AlbumTest, ATimedItemsPillShowsItsTimeOnlyWhileTimeIsLeft) {
    const auto isShown = [](const char* part) { return GameObject::Find(std::string("AlbumCard25/Body/") + part); };
    const auto time = [] { return GameObject::Find("AlbumCard25/Body/Time")->GetComponent<TextMesh>()->GetText(); };
    ASSERT_TRUE(isShown("Ring"));
    EXPECT_NE(time(), "");

    // Running out while the album is open, and up already when it opens.
    ItemStore::GetInstance().GetEntryByNumber(25)->SetTimeLeft(0.5f);
    RunSeconds(1);
    // The first pass looks at the album that was open when the time ran out, the second at one
    // loaded afterwards.
    for (int opening = 0; opening < 2; ++opening) {
        EXPECT_FALSE(isShown("Ring")) << opening;
        EXPECT_FALSE(isShown("Time")) << opening;
        EXPECT_FALSE(isShown("TimeBar")) << opening;
        LoadScene("album");
        RunFrames(2);
    }
}

TEST_F(AlbumTest, TheVerticalKindPagesUpwardsAndTheOldAlbumLetsGoOfItsGestures) {
    LoadVertical();
    // The album from the fixture is gone by now; a recognizer it had left behind would raise this
    // count.
    EXPECT_EQ(GestureManager::GetRecognizerCount(), 2) << "a pinch and a tap, and no pan outside the row";
    Tap(OnCard(0));
    EXPECT_FALSE(GameObject::Find("Previous"));

    // Dragging down brings in the card above, which lies 4 higher because of rowSpacing. The page
    // text counts from 1, and its total is 4 columns times 6 rows.
    Hand::Drag(At(0, 50), At(0, -50));
    RunSeconds(1);
    EXPECT_EQ(GameObject::Find("Page")->GetComponent<TextMesh>()->GetText(), "2/24");
    EXPECT_TRUE(GameObject::Find("Previous"));
    EXPECT_NEAR(PlaceOf(1).y - PlaceOf(0).y, 4, 0.001f);
}

TEST_F(AlbumTest, AVerticalPinchWithNoCardUnderTheCameraKeepsTheFocusedCard) {
    // The offset moves the camera sideways off the row of cards, so a pinch from 60 to 100 apart
    // finds none there and has to keep the focused one.
    LoadVertical("cameraOffset: [4, 0, 0]");
    Tap(OnCard(5));
    ASSERT_EQ(album->GetMode(), Carousel::Mode::Zoomed);
    Hand::Press(At(-30, 0), 0);
    Hand::Press(At(30, 0), 1);
    for (float step = 1; step <= 8; ++step) Hand::Move(At(30 + 5 * step, 0), 1);
    RunSeconds(1);
    Hand::Release(0);
    Hand::Release(1);
    RunSeconds(1);
    EXPECT_EQ(album->GetMode(), Carousel::Mode::Zoomed);
    EXPECT_EQ(album->GetFocusIndex(), 5);
}

}  // namespace
