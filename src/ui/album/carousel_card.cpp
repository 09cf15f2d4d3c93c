/*
 * Draws one album card and animates its moves and flips. Awake leaves it blank with only its
 * number, and Setup fills it in when the player owns the item. The album passes in a zoom and the
 * move tween drives an alpha; both end in ApplyZoom, which combines them into the opacity of the
 * faces, texts and sprites. Update runs only for timed items and switches itself off when the time
 * is up. Moves and flips are flows of two tweens, with the visible change made between the halves.
 */
#include "ui/album/carousel_card.h"

#include "effects/materials/material_color.h"
#include "foundation/localization/localized_text.h"
#include "foundation/names.h"
#include "foundation/prefs_store.h"
#include "platform/graphics/material.h"
#include "platform/graphics/sprite.h"
#include "platform/particles/particle_system.h"
#include "platform/text/text_mesh.h"
#include "progression/items/item_picture.h"
#include "progression/items/item_store.h"
#include "screens/hangar/item_status_panel.h"
#include "tween/tween.h"
#include "tween/tween_config.h"
#include "tween/tween_flow.h"
#include "tween/tween_updater.h"

VELTRANE_COMPONENT(CarouselCard);

namespace {

// A move and a flip both have two halves.
constexpr float halfSeconds = 0.2f;
// The halves run from 0.01 to 0.21 and from 0.21 to 0.41 seconds, so the second begins as the
// first ends.
constexpr float firstHalfStart = 0.01f;
constexpr float secondHalfStart = firstHalfStart + halfSeconds;
// In world units; a card nearer to its target than this does not move.
constexpr float shortestMove = 0.1f;
/// A face is switched off within this much of the other's end of the zoom.
constexpr float faceMargin = 0.02f;
// Scales in the grid and zoomed.
constexpr Vector2 timeScales{1.3f, 0.75f};
constexpr Vector2 numberScales{1, 0.7f};

std::string NumberText(int number) {
    // Timed cards are numbered afresh: the one after permanentCount shows as 1.
    const int shown = number > CarouselCard::permanentCount ? number - CarouselCard::permanentCount : number;
    return Text::ZeroPadded(shown, Formats::numberDigits);
}

// The flow starts paused, so the caller must play it after inserting the tweens. The updater lets
// go of it on completion, so a caller need not keep it.
Shared<TweenFlow> CreateFlow() {
    Shared<TweenFlow> flow = TweenFlow::Create();
    flow->SetAutoRemoveOnComplete(true);
    return flow;
}

void SetOpacity(const auto& tinted, float alpha) { tinted->SetColor(tinted->GetColor().WithAlpha(alpha)); }
void SetShown(const auto& component, bool shown) { component->GetGameObject().SetActive(shown); }

}  // namespace

void CarouselCard::Look::Describe(Schema& schema) {
    schema.Field("frame", frame);
    schema.Field("trim", trim);
    schema.Field("nameColour", nameColour);
    schema.Field("kindColour", kindColour);
}

void CarouselCard::Describe(Schema& schema) {
    schema.Field("body", body).Required();
    schema.Field("gridNumber", gridNumber).Required();
    schema.Field("detailNumber", detailNumber).Required();
    schema.Field("countText", countText).Required();
    schema.Field("timeText", timeText).Required();
    schema.Field("nameLabel", nameLabel).Required();
    schema.Field("descriptionLabel", descriptionLabel);
    schema.Field("newMarker", newMarker).Required();
    schema.Field("detailObject", detailObject).Required();
    schema.Field("timedExtra", timedExtra);
    schema.Field("frame", frame).Required();
    schema.Field("stack2", stack2).Required();
    schema.Field("stack3", stack3).Required();
    schema.Field("icon", icon).Required();
    schema.Field("backFace", backFace).Required();
    schema.Field("frontFace", frontFace).Required();
    schema.Field("trim", trim).Required();
    schema.Field("kindIcon", kindIcon).Required();
    schema.Field("countBadge", countBadge).Required();
    schema.Field("ring", ring).Required();
    schema.Field("timeBar", timeBar).Required();
    schema.Field("altLook", altLook);
    schema.Field("timedLook", timedLook);
    schema.Field("runningColour", runningColour);
    schema.Field("expiredColour", expiredColour);
    // MoveTo animates this property by its name, so the two strings must match.
    schema.Property("alpha", this, &CarouselCard::GetAlpha, &CarouselCard::SetAlpha);
}

void CarouselCard::Awake() {
    // Update reads the entry, which is null until Setup, so the component must stay off until
    // then.
    SetEnabled(false);
    for (const Ref<SpriteRenderer>& sprite : {frame, icon, stack2, stack3}) sprite->SetEnabled(false);
    detailObject->SetActive(false);
    ShowTimer(false);
    ApplyZoom();
}

void CarouselCard::SetNumber(int number) { gridNumber->SetText(NumberText(number)); }

// Needs an entry that is not null. May follow Awake only, which has switched off what is switched
// on here.
void CarouselCard::Setup(Shared<ItemEntry> owned, int number) {
    entry = std::move(owned);
    const int count = entry->GetCount();
    detailNumber->SetText(NumberText(number));
    countText->SetText(std::to_string(count));
    // One extra card shows behind the front for two copies, and both for three or more.
    stack2->SetEnabled(count > 1);
    stack3->SetEnabled(count > 2);
    ShowItem(entry->GetDefinition());

    if (entry->IsTimed()) {
        // Comes after ShowItem, so for a timed item this look replaces the special one.
        ApplyLook(timedLook);
        TintTimer();
    }
    ShowTimer(entry->IsTimed() && count > 0 && entry->IsRunning());
    // Also on for an item whose time has already run out; the first Update then tints it, hides
    // the timer and switches itself off.
    SetEnabled(entry->IsTimed());
    ShowNewMarkerOnce();
    // Repeated because the count badge depends on the entry, which was not there in Awake.
    ApplyZoom();
}

void CarouselCard::ShowItem(const ItemBase& item) const {
    icon->SetSprite(ItemPicture::MakeSprite(item));
    icon->SetEnabled(true);
    frame->SetEnabled(true);
    nameLabel->key = item.GetNameKey();
    if (descriptionLabel) descriptionLabel->key = item.GetTextKey();
    const List<Shared<Sprite>>& icons = ItemStore::GetInstance().GetIcons();
    // Icon indices count from 1. With 0, or one past the list, the icon keeps the sprite it has.
    if (icons.HasIndex(item.GetIconIndex() - 1)) kindIcon->SetSprite(icons[item.GetIconIndex() - 1]);
    if (item.HasSpecialLook()) ApplyLook(altLook);
}

void CarouselCard::ApplyLook(const Look& look) const {
    // The cards of the stack share the front's frame, so they must change together.
    for (const Ref<SpriteRenderer>& sprite : {frame, stack2, stack3}) sprite->SetSprite(look.frame);
    trim->SetSprite(look.trim);
    nameLabel->GetComponent<TextMesh>()->SetColor(look.nameColour);
    kindIcon->SetColor(look.kindColour);
}

void CarouselCard::ShowTimer(bool shown) const {
    SetShown(timeText, shown);
    SetShown(timeBar, shown);
    SetShown(ring, shown);
    if (timedExtra) timedExtra->SetActive(shown);
}

void CarouselCard::TintTimer() const {
    // Nothing follows the entry by itself: this is called in Setup and once more when the time
    // runs out.
    const Color tint = entry->IsRunning() ? runningColour : expiredColour;
    MaterialColor::SetKeepAlpha(*frame->GetMaterial(), tint);
    MaterialColor::SetKeepAlpha(*ring->GetMaterial(), tint);
}

void CarouselCard::ShowNewMarkerOnce() const {
    const std::string key = PrefKeys::ItemIsNew(entry->GetKey());
    // The stored flag is cleared as soon as the marker shows, so the next visit to the album finds
    // 0 and leaves it off.
    if (PrefsStore::GetInt(key) != 1) return;
    newMarker->SetActive(true);
    PrefsStore::SetInt(key, 0);
}

void CarouselCard::StopSparkles() const {
    if (const Ref<ParticleSystem> sparkles = newMarker->GetComponent<ParticleSystem>())
        sparkles->emissionEnabled = false;
}

std::string CarouselCard::FormatMinutesSeconds(float seconds) {
    // Gives an empty text at zero and below instead of a time of nothing.
    return seconds > 0 ? ItemStatusPanel::FormatTime(seconds) : "";
}

void CarouselCard::Update() {
    timeText->SetText(FormatMinutesSeconds(entry->GetTimeLeft()));
    Vector3 scale = timeBar->GetLocalScale();
    // The bar shrinks along x with the share of time that is left; y and z keep their scale.
    scale.x = entry->GetTimeFraction();
    timeBar->SetLocalScale(scale);
    if (entry->IsRunning()) return;
    // An empty pill and bar would say nothing; the spent frame's tint tells the time is up.
    TintTimer();
    ShowTimer(false);
    SetEnabled(false);
}

void CarouselCard::SetZoom(float value) {
    zoom = value;
    ApplyZoom();
}

void CarouselCard::SetAlpha(float value) {
    alpha = value;
    ApplyZoom();
}

void CarouselCard::ApplyZoom() const {
    // A value outside 0 to 1 is stored but leaves the card as last drawn.
    if (zoom < 0 || zoom > 1) return;
    timeText->GetTransform().SetLocalScale(Vector3::one * Mathf::Lerp(timeScales.x, timeScales.y, zoom));
    gridNumber->GetTransform().SetLocalScale(Vector3::one * Mathf::Lerp(numberScales.x, numberScales.y, zoom));

    // The faces cross over: at zoom 0.25 and full alpha the back has opacity 0.75 and the front
    // 0.25.
    SetOpacity(backFace, (1 - zoom) * alpha);
    SetOpacity(frontFace, zoom * alpha);
    // Both faces are on from 0.02 to 0.98; at 0 only the back is, and at 1 only the front.
    SetShown(backFace, zoom <= 1 - faceMargin);
    SetShown(frontFace, zoom >= faceMargin);
    SetOpacity(gridNumber, alpha);
    for (const Ref<SpriteRenderer>& sprite : {icon, frame, trim, stack2, stack3}) SetOpacity(sprite, alpha);

    // An unowned card has no entry, so it must be tested first.
    const bool hasSeveral = entry && entry->GetCount() > 1;
    SetOpacity(countText, zoom);
    SetOpacity(countBadge, zoom);
    SetShown(countText, hasSeveral);
    SetShown(countBadge, hasSeveral);
}

void CarouselCard::MoveTo(bool fadeIn, Vector3 target) {
    // A move that is still under way would take the card to its old target afterwards.
    if (TweenUpdater::RemoveTween(std::exchange(move, nullptr))) SetAlpha(1);
    // Measured from where the card stands, which is its old place until the jump. It comes after
    // the removal, so even a card that stays put loses its earlier move.
    if (Vector3::Distance(GetTransform().GetPosition(), target) <= shortestMove) return;

    // Runs as the first fade ends, when alpha is 0, so the change of place is not seen.
    const auto jump = [this, target] { GetTransform().SetPosition(target); };
    // Built directly and not through TweenUpdater::To, which would register the tween by itself;
    // the flow is to step it.
    const auto fade = [this](TweenConfig& config) { return std::make_shared<Tween>(*this, halfSeconds, config); };
    move = CreateFlow();
    move->Insert(firstHalfStart, fade(TweenConfig().FloatProperty("alpha", 0).OnComplete(this, jump)));
    // Without this half the card stays transparent at its new place.
    if (fadeIn) move->Insert(secondHalfStart, fade(TweenConfig().FloatProperty("alpha", 1)));
    move->Play();
}

bool CarouselCard::Flip() {
    // Refuses cards without an item and a second flip before the first has reached its middle. The
    // result tells the album whether to play the sound.
    if (!entry || flipping) return false;
    flipping = true;
    const auto turn = [this](float degrees, TweenConfig& config) {
        // The body turns to 90 degrees and back to 0, not on to 180, so the detail is shown facing
        // forwards and not mirrored.
        config.Rotation(Quaternion::Euler(0, degrees, 0));
        return std::make_shared<Tween>(*body, halfSeconds, config);
    };
    TweenConfig away, back;
    // Only the first half has a callback: the content changes while the card is edge-on.
    away.SetEaseType(EaseType::CubicInOut).OnComplete(this, &CarouselCard::ToggleDetail);
    back.SetEaseType(EaseType::CubicInOut);
    CreateFlow()->Insert(firstHalfStart, turn(90, away)).Insert(secondHalfStart, turn(0, back)).Play();
    return true;
}

void CarouselCard::FlipBack() {
    // Does nothing when the detail is hidden, so it may be called on any card.
    if (detailShown) Flip();
}

void CarouselCard::ToggleDetail() {
    detailShown = !detailShown;
    flipping = false;
    // Switched on before the labels below are refreshed, and off without touching them.
    detailObject->SetActive(detailShown);
    if (!detailShown) return;

    // Edge-on, as the card is now, a text has no width to fit.
    const Quaternion turned = body->GetRotation();
    // Turned to face forwards just for the refresh and then put back, all within this call, so the
    // flip goes on from the same angle.
    body->SetRotation(Quaternion::identity);
    nameLabel->Refresh();
    if (descriptionLabel) descriptionLabel->Refresh();
    body->SetRotation(turned);
}
