#pragma once

#include "platform/scripting.h"

class ItemBase;
class ItemEntry;
class LocalizedText;
class Renderer;
class Sprite;
class SpriteRenderer;
class TextMesh;
class TweenFlow;

/// One item in the album: just its number until it is owned. It is enabled only while a timed item counts down.
class CarouselCard : public Script {
public:
    /// The timed items come after these, and are numbered from 1 again.
    static constexpr int permanentCount = 24;

    /// Empty when no time is left.
    static std::string FormatMinutesSeconds(float seconds);

    void Describe(Schema& schema) override;

    void SetNumber(int number);
    void Setup(Shared<ItemEntry> owned, int number);

    /// From the grid's look at 0 to the close look at 1.
    float GetZoom() const { return zoom; }
    void SetZoom(float value);
    float GetAlpha() const { return alpha; }
    void SetAlpha(float value);

    /// Fades out, and jumps to the target.
    void MoveTo(bool fadeIn, Vector3 target);
    /// False for an empty card, and in the first half of a flip.
    bool Flip();
    void FlipBack();
    bool IsDetailShown() const { return detailShown; }
    void StopSparkles() const;

protected:
    void Awake() override;
    void Update() override;

private:
    /// What sets special and timed items apart.
    struct Look {
        void Describe(Schema& schema);

        Shared<Sprite> frame, trim;
        Color nameColour, kindColour;
    };

    void ApplyZoom() const;
    void ApplyLook(const Look& look) const;
    void ShowItem(const ItemBase& item) const;
    void ShowTimer(bool shown) const;
    void TintTimer() const;
    void ShowNewMarkerOnce() const;
    void ToggleDetail();

    Ref<Transform> body;
    Ref<TextMesh> gridNumber, detailNumber, countText, timeText;
    Ref<LocalizedText> nameLabel, descriptionLabel;
    Ref<GameObject> newMarker, detailObject, timedExtra;
    Ref<SpriteRenderer> frame, stack2, stack3, icon, backFace, frontFace, trim, kindIcon, countBadge;
    Ref<Renderer> ring;
    Ref<Transform> timeBar;
    Look altLook, timedLook;
    Color runningColour, expiredColour;

    Shared<ItemEntry> entry;
    Shared<TweenFlow> move;
    float zoom = 0;
    float alpha = 1;
    bool detailShown = false;
    bool flipping = false;
};
