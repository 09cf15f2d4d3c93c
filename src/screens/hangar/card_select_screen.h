#pragma once

#include "ui/screen_base.h"

class LocalizedText;
class TextMesh;

/// Where the player picks the active card, or sees how many pieces one still lacks. Its buttons are Card1 to Card9,
/// each holding the tile of its card, which follows the card manager by itself.
class CardSelectScreen : public ScreenBase {
public:
    static inline Event<> OnOpened;
    static inline Event<> OnClosing;
    /// The curtain is covered.
    static inline Event<> OnClosed;

    static std::string WrapInColour(std::string_view text, Color colour);

    void Describe(Schema& schema) override;

    void Open() override;
    void PlayClickSound() override;
    /// True when the card is complete, and so has become the active one.
    bool SelectCard(int number);
    void BeginClose();
    /// Puts each marker under the card of its number, as the main camera sees that card.
    void PlaceMarkers();

protected:
    void OnEnable() override;
    void Start() override;
    void OnClick(TouchControlBase& control, int touchId, Ref<Camera> camera) override;

private:
    void OpenFromMap();
    void OnUncovered();
    void OnCovered();
    void RefreshCard();

    /// In card order.
    List<Ref<Transform>> markers;
    Ref<ShowHideTransition> progressGroup, infoGroup, blockerGroup;
    Ref<TextMesh> progressText;
    Ref<LocalizedText> nameText, advantageText, drawbackText;
    Ref<GameObject> companion;

    int selectedCard = 1;
};
