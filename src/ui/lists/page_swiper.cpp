/*
 * Moves a strip of pages by direct dragging or by a glide towards a target. A glide changes
 * currentPage at once, while shownPage, whose indicator is lit, catches up when the strip comes
 * near. Releasing a touch leads to GoToPage, which enables the component; Update then glides until
 * it is close enough, snaps into place and disables it again. The pages' lists stop scrolling when
 * a drag starts and scroll again once a glide ends.
 */
#include "ui/lists/page_swiper.h"

#include "platform/audio/audio_source.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/screen.h"
#include "ui/lists/scroll_list.h"

VELTRANE_COMPONENT(PageSwiper);

namespace {

constexpr int pageCount = 3;

}  // namespace

void PageSwiper::Describe(Schema& schema) {
    TouchControlBase::Describe(schema);
    schema.Field("content", content).Required();
    schema.Field("pages", pages).Required();
    schema.Field("overscroll", overscroll);
    schema.Field("followSpeed", followSpeed);
    schema.Field("dragThreshold", dragThreshold);
    schema.Field("threePageSpacing", threePageSpacing);
    schema.Field("selectDistance", selectDistance);
    schema.Field("stopDistance", stopDistance);
}

void PageSwiper::Awake() {
    TouchControlBase::Awake();
    SetEnabled(false);
    restPosition = content->GetLocalPosition();
    for (SwiperPage& page : pages) page.RecordRestPosition();
}

void PageSwiper::Setup() {
    SetEnabled(false);
    // Content moves left to show pages further right, so the last page gives the lowest x: with
    // rest at 0 and pages at 0, 10 and 20, the range is -20 to 0.
    minX = restPosition.x - pages.back().GetRestPosition().x;
    maxX = restPosition.x;
    shownPage = currentPage = 0;
    for (int i = 0; i < pages.Count(); ++i) {
        pages[i].Reset();
        pages[i].SetSelected(i == currentPage);
    }
    for (int i = 0; i < pageCount; ++i) {
        // A spacing of 6 puts the indicators at -6, 0 and 6. The list must hold at least three
        // pages.
        pages[i].indicator->SetLocalPosition({static_cast<float>(i - 1) * threePageSpacing, 0, 0});
    }
    content->SetLocalPosition(restPosition - Vector3::right * pages[currentPage].GetRestPosition().x);
}

void PageSwiper::GoToPage(int page) {
    // Settles the indicator of any unfinished glide first, so that shownPage is the page being
    // left and Update can notice the change.
    SelectCurrentPage();
    currentPage = Mathf::Clamp(page, 0, pages.Count() - 1);
    targetPosition = restPosition - Vector3::right * pages[currentPage].GetRestPosition().x;
    SetEnabled(true);
}

void PageSwiper::TurnPage(int step) {
    if (pages.HasIndex(currentPage + step)) GoToPage(currentPage + step);
}

void PageSwiper::SelectCurrentPage() {
    // Deselecting comes first so that a page which is both shown and current ends up selected.
    pages[shownPage].SetSelected(false);
    pages[currentPage].SetSelected(true);
    shownPage = currentPage;
}

void PageSwiper::JumpTo(float x) {
    // The content moves opposite to the place wanted: 10 along the strip puts it at -10, within
    // the limits.
    PlaceContent(Mathf::Clamp(-x, minX, maxX));
    SetEnabled(false);
}

void PageSwiper::ScrollTo(float x) {
    targetPosition = content->GetLocalPosition();
    targetPosition.x = Mathf::Clamp(-x, minX, maxX);
    SetEnabled(true);
}

void PageSwiper::PlaceContent(float x) {
    targetPosition = content->GetLocalPosition();
    targetPosition.x = x;
    content->SetLocalPosition(targetPosition);
}

void PageSwiper::SetPageListsScrollable(bool scrollable) {
    for (SwiperPage& page : pages) page.list->UpdateCollider(scrollable);
}

Vector3 PageSwiper::GetTravel(const Camera& camera, Vector3 screenPosition) const {
    return camera.ScreenToWorldPoint(screenPosition) - camera.ScreenToWorldPoint(lastScreenPosition);
}

bool PageSwiper::OnTouchBegan(const Ray& ray, int touchId, Camera& camera, const ClickHandler& handler,
                              Vector3 position) {
    if (!TouchControlBase::OnTouchBegan(ray, touchId, camera, handler, position)) return false;
    isDragging = false;
    SelectCurrentPage();
    lastScreenPosition = position;
    SetEnabled(false);
    return true;
}

void PageSwiper::OnTouchMoved(const TouchMoveArgs& args) {
    if (args.touchId != trackedTouchId) return;
    lastDragStep = GetTravel(*args.camera, args.position).x;
    if (!isDragging) {
        // Until the drag starts, lastScreenPosition stays where the touch began, so small moves
        // add up towards the threshold.
        if (!IsSwipe(lastDragStep)) return;
        isDragging = true;
        // Drops the travel that started the drag, so the strip does not jump by that much.
        lastDragStep = 0;
        SetPageListsScrollable(false);
    }
    PlaceContent(Mathf::Clamp(content->GetLocalPosition().x + lastDragStep, minX - overscroll, maxX + overscroll));
    lastScreenPosition = args.position;
}

bool PageSwiper::OnTouchEnded(const Ray& ray, int touchId, Camera& camera, const ClickHandler& handler,
                              Vector3 position) {
    if (!TouchControlBase::OnTouchEnded(ray, touchId, camera, handler, position)) return false;
    float flick = lastDragStep;
    if (!std::exchange(isDragging, false)) {
        // A tap wobbles a little; only a move that would have started a drag turns the page.
        const Vector3 travel = GetTravel(camera, position);
        flick = std::abs(travel.x) < std::abs(travel.y) || !IsSwipe(travel.x) ? 0 : travel.x;
    }
    // A move to the right shows the page before. GoToPage clamps the number, so a flick beyond
    // either end glides back to the end page.
    GoToPage(flick == 0 ? GetNearestPage() : currentPage + (flick > 0 ? -1 : 1));
    return true;
}

// With a threshold of 0.002 and a screen 1000 pixels wide, a move must exceed 2 world units.
bool PageSwiper::IsSwipe(float travel) const { return std::abs(travel / Screen::GetSize().x) > dragThreshold; }

int PageSwiper::GetNearestPage() const {
    // With minX at -20 and the content at -12, 2 * 0.6 = 1.2 rounds to page 1. The zero check
    // avoids a division by zero.
    return minX == 0 ? 0 : Mathf::RoundToInt((pageCount - 1) * std::abs(content->GetLocalPosition().x / minX));
}

void PageSwiper::Update() {
    const float step = followSpeed * Time::GetDeltaTime();
    content->SetLocalPosition(Vector3::Lerp(content->GetLocalPosition(), targetPosition, step));
    const float distance = Vector3::Distance(content->GetLocalPosition(), targetPosition);
    // SelectCurrentPage makes the two numbers equal, so the sound plays once for a page change.
    if (shownPage != currentPage && distance < selectDistance) {
        SelectCurrentPage();
        if (const Ref<AudioSource> sound = GetComponent<AudioSource>()) {
            sound->SetPitch(pages[currentPage].pitch);
            sound->Play();
        }
    }
    // Each step covers a share of the distance left, so the glide slows near its target and the
    // last stretch is snapped.
    if (distance >= stopDistance) return;
    content->SetLocalPosition(targetPosition);
    SetEnabled(false);
    SetPageListsScrollable(true);
}
