/*
 * Adds the page text, arrows and fitted frame to the upward album row. Two inputs drive them: the
 * camera's orthographic size sets the cards' zoom, the arrows' opacity and the frame's height,
 * while the focused index sets the page text and which arrows are active. The overrides that
 * extend a base method call it first and then adjust these extras.
 */
#include "ui/album/carousel_vertical.h"

#include "foundation/game_state.h"
#include "foundation/names.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/material.h"
#include "platform/text/text_mesh.h"
#include "ui/album/carousel_card.h"
#include "ui/layout/viewport_fitter.h"

VELTRANE_COMPONENT(CarouselVertical);

namespace {

constexpr float arrowsAppearAtZoom = 0.8f;
/// The frame's share of the view's height, in the grid and zoomed.
constexpr Vector2 frameFractions{0.11f, 0.26f};

void PlayEffect(const Shared<AudioClip>& clip) {
    AudioSource::PlayClipAtPoint(clip, Vector3::zero, GameState::GetVolumeA());
}

}  // namespace

void CarouselVertical::Describe(Schema& schema) {
    CarouselBase::Describe(schema);
    schema.Field("gridOffset", gridOffset);
    schema.Field("rowSpacing", rowSpacing);
    schema.Field("zoomedSize", zoomedSize);
    schema.Field("cameraOffset", cameraOffset);
    schema.Field("pressClip", pressClip).Required();
    schema.Field("tapClip", tapClip).Required();
    schema.Field("frameScaler", frameScaler);
    schema.Field("pageText", pageText).Required();
    schema.Field("nextArrow", nextArrow).Required();
    schema.Field("previousArrow", previousArrow).Required();
}

void CarouselVertical::Start() {
    CarouselBase::Start();
    SetArrowAlpha(0);
    pageText->GetGameObject().SetActive(false);
}

// The camera's size becomes a zoom of 0 at overviewZoom and 1 at zoomedSize. Halfway between them
// the zoom is 0.5: the arrows are still invisible and the frame takes 0.185 of the view's height.
// At 0.9 the arrows have an alpha of 0.5.
void CarouselVertical::UpdateCardZoom() {
    const float zoom = Mathf::InverseLerp(overviewZoom, zoomedSize, albumCamera->orthographicSize);
    if (Mathf::Approximately(zoom, lastZoom)) return;
    lastZoom = zoom;
    for (const Ref<CarouselCard>& card : cards) card->SetZoom(zoom);
    SetArrowAlpha(Mathf::InverseLerp(arrowsAppearAtZoom, 1, zoom));
    if (!frameScaler) return;
    frameScaler->SetHeightFraction(Mathf::Lerp(frameFractions.x, frameFractions.y, zoom));
    frameScaler->Fit();
}

// Both arrows take the next arrow's colour, and only the alpha changes.
void CarouselVertical::SetArrowAlpha(float alpha) const {
    const Color colour = nextArrow->GetMaterial()->GetColor().WithAlpha(alpha);
    nextArrow->GetMaterial()->SetColor(colour);
    previousArrow->GetMaterial()->SetColor(colour);
}

void CarouselVertical::OnClosePressed() {
    PlayEffect(pressClip);
    StepBack();
}

void CarouselVertical::PlayFlipSound() const { PlayEffect(tapClip); }

void CarouselVertical::SetFocusIndex(int index) {
    CarouselBase::SetFocusIndex(index);
    // The index counts from 0 and the text from 1. The first card has no previous arrow, the last
    // no next one, and a single card has neither.
    pageText->SetText(Text::Format("{}{}{}", index + 1, Formats::countSeparator, cards.Count()));
    pageText->GetGameObject().SetActive(true);
    previousArrow->GetGameObject().SetActive(index > 0);
    nextArrow->GetGameObject().SetActive(index < cards.Count() - 1);
}

// The arrows stay active here, as their alpha follows the zoom.
void CarouselVertical::LeaveRow() {
    CarouselBase::LeaveRow();
    pageText->GetGameObject().SetActive(false);
}
