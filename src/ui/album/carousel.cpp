/*
 * Adds sounds, a second card prefab and a stored flag to the shared album behaviour, through hooks
 * that the base calls.
 */
#include "ui/album/carousel.h"

#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "platform/audio/audio_source.h"
#include "ui/album/carousel_card.h"

VELTRANE_COMPONENT(Carousel);

void Carousel::Describe(Schema& schema) {
    CarouselBase::Describe(schema);
    schema.Field("cardPrefabExtra", cardPrefabExtra).Required();
    schema.Field("pressSound", pressSound).Required();
    schema.Field("tapSound", tapSound).Required();
}

Ref<GameObject> Carousel::GetCardPrefab(int index) const {
    // Indices count from 0, so index permanentCount is the first card of the extra prefab.
    return index < CarouselCard::permanentCount ? CarouselBase::GetCardPrefab(index) : cardPrefabExtra;
}

void Carousel::UpdateCardZoom() {
    for (const Ref<CarouselCard>& card : cards) card->SetZoom(zoomAmount);
}

// Also runs for the back key, which goes through the same hook.
void Carousel::OnClosePressed() { pressSound->Play(); }

void Carousel::PlayFlipSound() const { tapSound->Play(); }

void Carousel::EnterRow() {
    CarouselBase::EnterRow();
    for (const Ref<CarouselCard>& card : cards) card->StopSparkles();
}

void Carousel::OnCoverFaded() {
    // Stored before the base call, which requests the scene load.
    PrefsStore::SetInt(PrefKeys::returnedFromLevel, 1);
    CarouselBase::OnCoverFaded();
}
