/*
 * Fills a strip of pages from a level tile and moves the strip until the chosen page is in place.
 * Setup comes first: it counts the open pages, derives the limits of travel and picks the page to
 * show. A drag moves the strip directly, and its release chooses a page for GoToPage, which saves
 * the choice, sets the target and enables the component. The `axis` member selects the coordinate
 * along which this happens.
 */
#include "ui/missions/paged_scroll_view.h"

#include "levels/tiles/level_tile.h"
#include "platform/graphics/camera.h"
#include "platform/text/text_mesh.h"
#include "screens/hangar/drawer_buttons.h"

VELTRANE_COMPONENT(PagedScrollView);
VELTRANE_COMPONENT(PagedScrollViewVertical);

namespace {

/// A tap wobbles by a few pixels; a finger that moved no further than this meant no swipe, and must not change the
/// difficulty that the next run is played at.
constexpr float wobbleDistance = 2;

}  // namespace

void PagedScrollView::Describe(Schema& schema) {
    PagedViewBase::Describe(schema);
    schema.Method("FindAllMissions", &PagedScrollView::FindAllMissions);
}

void PagedScrollView::Setup(LevelTile& tile, int page) {
    levelTile = &tile;
    stageIndex = tile.GetLevelIndex();
    dragDelta = {};
    SetEnabled(false);
    for (int index = 0; index < pages.Count(); ++index) FillPage(index, tile);
    contentMax = contentStart.*axis;
    // Relies on the pageCount that FillPage has just set. Pages resting at 0, 300 and 600 under a
    // start of 0 put the content at 0, -300 and -600, so it travels between -600 and 0.
    contentMin = GetCoordinateOf(pageCount - 1);
    shownPage = currentPage = IsAvailable(page) ? page : 0;
    for (int index = 0; index < pages.Count(); ++index) pages[index].SetTabActive(index == currentPage);
    LayOutTabs();
    content->SetLocalPosition(contentStart - pages[currentPage].GetRestPosition());
}

void PagedScrollView::FillPage(int index, LevelTile& tile) {
    PagedViewPage& page = pages[index];
    // Page 0 is open in any case, and each later page needs the medal of the one before it.
    page.SetEnabled(index == 0 || tile.HasMedal(index - 1));
    page.SetTabCalling(false);
    if (!page.IsEnabled()) return;
    pageCount = index + 1;
    page.Refresh(tile, index);
    if (page.tabButton) page.tabButton->SetActive(tile.HasMedal(index));
}

void PagedScrollView::LayOutTabs() {
    if (pageCount == 1 && pages[0].pageControl) pages[0].pageControl->SetVisible(false);
    const float spacing = pageCount == 2 ? 2 * twoPageOffset : pageSpacing;
    for (int index = 0; index < pageCount; ++index) {
        // Centres the tabs on 0: three of them stand at -spacing, 0 and spacing. Two stand half a
        // spacing to either side, which is why their spacing is twice twoPageOffset.
        const float x = spacing * (static_cast<float>(index) - static_cast<float>(pageCount - 1) / 2);
        if (pages[index].tabTransform) pages[index].tabTransform->SetLocalPosition({x, 0, 0});
    }
}

float PagedScrollView::GetCoordinateOf(int page) const {
    return contentStart.*axis - pages[page].GetRestPosition().*axis;
}

void PagedScrollView::GoToPage(int page) {
    HighlightCurrentPage();
    // Clamped to the pages that exist, not to those that are open, so a caller that goes forward
    // must test IsAvailable first.
    currentPage = std::clamp(page, 0, pages.Count() - 1);
    SaveLevelSetting(currentPage);
    if (shownPage < currentPage) {
        ClearTab(shownPage);
        levelTile->SetMedalShown(shownPage, true);
    }
    // Starting from contentStart also resets the coordinates across the axis; only the one along
    // it depends on the page.
    target = contentStart;
    target.*axis = GetCoordinateOf(currentPage);
    dragDelta = {};
    SetEnabled(true);
}

void PagedScrollView::NextPage() {
    if (IsAvailable(currentPage + 1)) GoToPage(currentPage + 1);
}

void PagedScrollView::PreviousPage() {
    if (currentPage > 0) GoToPage(currentPage - 1);
}

Vector3 PagedScrollView::GetPositionAt(float offset) const {
    Vector3 position = content->GetLocalPosition();
    // The content moves against the offset: with a start of 0, an offset of 300 puts it at -300,
    // showing the page that rests at 300.
    position.*axis = Mathf::Clamp(-offset, contentMin, contentMax);
    return position;
}

void PagedScrollView::JumpTo(float offset) {
    target = GetPositionAt(offset);
    content->SetLocalPosition(target);
    SetEnabled(false);
}

void PagedScrollView::ScrollTo(float offset) {
    target = GetPositionAt(offset);
    // Leaves the content where it is and enables the component, whereas JumpTo places the content
    // itself and disables it.
    SetEnabled(true);
}

bool PagedScrollView::OnTouchBegan(const Ray& ray, int touchId, Camera& camera, const ClickHandler& handler,
                                   Vector3 position) {
    if (!PagedViewBase::OnTouchBegan(ray, touchId, camera, handler, position)) return false;
    travelled = 0;
    return true;
}

void PagedScrollView::OnTouchMoved(const TouchMoveArgs& args) {
    if (args.touchId != trackedTouchId) return;
    const Vector3 step = args.camera->ScreenToWorldPoint(args.position) - args.camera->ScreenToWorldPoint(lastPointer);
    dragDelta = {};
    // Holds the latest step only, so a release follows the direction in which the finger last
    // moved, not that of the whole drag.
    dragDelta.*axis = step.*axis;
    travelled += std::abs(step.*axis);
    target = content->GetLocalPosition() + dragDelta;
    target.*axis = Mathf::Clamp(target.*axis, contentMin - overscroll, contentMax + overscroll);
    content->SetLocalPosition(target);
    lastPointer = args.position;
}

bool PagedScrollView::OnTouchEnded(const Ray& ray, int touchId, Camera& camera, const ClickHandler& handler,
                                   Vector3 position) {
    if (!PagedViewBase::OnTouchEnded(ray, touchId, camera, handler, position)) return false;
    // Needed even when the page stays the same, since it also sends the strip back from where the
    // drag left it.
    GoToPage(ChoosePageOnRelease());
    return true;
}

int PagedScrollView::ChoosePageOnRelease() const {
    if (travelled <= wobbleDistance) return currentPage;
    // On the first page this gives -1, which GoToPage clamps to 0.
    if (dragDelta.*axis > 0) return currentPage - 1;
    if (dragDelta.*axis < 0) return IsAvailable(currentPage + 1) ? currentPage + 1 : currentPage;
    // Reached when the last step did not move along the axis. With three pages between 0 and -600,
    // a target of -420 is a share of 0.7, and 2 * 0.7 = 1.4 rounds to page 1.
    const float share = Mathf::InverseLerp(contentMax, contentMin, target.*axis);
    const int nearest = Mathf::RoundToInt(static_cast<float>(pageCount - 1) * share);
    return IsAvailable(nearest) ? nearest : currentPage;
}

void PagedScrollView::FindAllMissions() {
    for (int index = 0; index < std::min(pages.Count(), LevelTile::medalCount); ++index) {
        PagedViewPage& page = pages[index];
        // Replaces any rows assigned before. A mission whose object is not found keeps an empty
        // entry, so that row 2 still belongs to "Mission3".
        page.rows = List<PagedViewRow>(LevelTile::missionCount);
        for (int row = 0; row < LevelTile::missionCount; ++row) {
            const Ref<Transform> found = page.root->Find("Mission" + std::to_string(row + 1));
            if (!found) continue;
            page.rows[row].text = found->GetComponent<TextMesh>();
            // The icon is taken from the first child, so each mission object needs one.
            page.rows[row].icon = found->GetChild(0).GetComponent<Renderer>();
        }
    }
}
