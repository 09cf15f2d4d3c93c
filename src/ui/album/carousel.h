/*
 * Sets up the base album for a horizontal row and fills in its hooks, with the close button acting
 * on release.
 */
#pragma once

#include "ui/album/carousel_base.h"

class AudioSource;

/// The album whose row runs to the right.
class Carousel : public CarouselBase {
public:
    /// Never raised.
    static inline Event<bool> OnFadeSignal;

    // With no limit on the reach, a pinch in the grid finds a card wherever it begins. Released at
    // 0.35 it zooms in; a zoomed one must stay above 0.8.
    Carousel() : CarouselBase({Vector3::right, Mathf::Infinity, 0.35f, 0.8f}) {}

    void Describe(Schema& schema) override;

private:
    float GetRowSpacing() const override { return cellWidth; }
    Vector3 GetGridOffset() const override { return GetTransform().GetLocalPosition(); }
    Ref<GameObject> GetCardPrefab(int index) const override;
    void UpdateCardZoom() override;
    void OnClosePressed() override;
    void OnCloseReleased() override { StepBack(); }
    void PlayFlipSound() const override;
    void EnterRow() override;
    void OnCoverFaded() override;

    /// For the timed items.
    Ref<GameObject> cardPrefabExtra;
    Ref<AudioSource> pressSound, tapSound;
};
