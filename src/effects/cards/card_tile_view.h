#pragma once

#include "platform/scripting.h"

class Animator;
class Card;
class Material;
class Renderer;

/// One card of the collection: the whole card once it is owned, else its slots, lit for each piece collected. It
/// follows the card manager's choice of the active card, and marks the card granted last.
class CardTileView : public Script {
public:
    void Describe(Schema& schema) override;

    void Refresh();
    /// Every successful choice sets the animator's flag; only the chosen tile takes the marker, whatever the result.
    void OnCardSelected(int number, bool isSelected);

protected:
    void OnEnable() override;
    /// Keeps the marker on its tile, which the layout moves when the window is resized.
    void LateUpdate() override;

private:
    const Card* FindCard() const;
    void PlaceMarker();

    /// Shared by the tiles; the scene names it.
    Ref<Transform> selectionMarker;
    Ref<GameObject> lockedObject, ownedObject, ownedLook, lockedLook;
    /// Shown in place of the owned look's renderer while the card is in its bonus form.
    Ref<GameObject> alternateObject;
    List<Ref<Renderer>> slotRenderers;
    Ref<Renderer> faceRenderer;
    /// A slot whose piece is still missing.
    Shared<Material> hiddenMaterial;
    Ref<GameObject> newBadge;
    /// The card of the card manager that the tile shows.
    int cardNumber = 1;

    Ref<Animator> animator;
    bool holdsMarker = false;
};
