/*
 * Declares the upward variant of the album: the base class calls back through the overrides for
 * spacing, zoom, focus and sound.
 */
#pragma once

#include "ui/album/carousel_base.h"

class AudioClip;
class TextMesh;
class ViewportFitter;

/// The album whose row runs upwards, with a page number and arrows.
class CarouselVertical : public CarouselBase {
public:
    /// Never raised.
    static inline Event<bool> OnFadeSignal;

    // zoomedSize is inherited, so it is set in the body. It is only a default, which Describe lets
    // content replace.
    CarouselVertical() : CarouselBase({Vector3::up, tapReach, 0.5f, 0.5f}) { zoomedSize = 4; }

    void Describe(Schema& schema) override;

protected:
    void Start() override;

private:
    float GetRowSpacing() const override { return rowSpacing; }
    Vector3 GetGridOffset() const override { return gridOffset; }
    void UpdateCardZoom() override;
    void OnClosePressed() override;
    void PlayFlipSound() const override;
    void SetFocusIndex(int index) override;
    void LeaveRow() override;
    void SetArrowAlpha(float alpha) const;

    Vector3 gridOffset;
    float rowSpacing = 1;
    Shared<AudioClip> pressClip, tapClip;
    Ref<ViewportFitter> frameScaler;
    Ref<TextMesh> pageText;
    Ref<Renderer> nextArrow, previousArrow;

    // Starts at the grid's zoom, so UpdateCardZoom does nothing until the camera leaves that size.
    float lastZoom = 0;
};
