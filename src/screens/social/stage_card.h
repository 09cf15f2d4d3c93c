#pragma once

#include "platform/scripting.h"

class ShowHideTransition;
class TextMesh;

/// One stage on the social cards screen: both players' best scores there, and who is ahead.
struct StageCard {
    /// Raised when the card has finished showing.
    Event<> OnRevealed;

    void Describe(Schema& schema);

    /// Shows the two scores as they stand. Call it before Show.
    void Refresh();
    /// Animated, with the card's sound when it comes.
    void Show(bool on);
    void HideImmediate();

    /// Carries the card's sound.
    Ref<GameObject> root;
    Ref<ShowHideTransition> visual;
    Ref<GameObject> localAheadMarker, friendAheadMarker;
    /// Exactly one of the two is shown: whether either player has a score here.
    Ref<GameObject> scoredObject, unscoredObject;
    Ref<TextMesh> localScoreText, friendScoreText;
    // Stand in for a score text while its score is negative.
    Ref<GameObject> localPlaceholder, friendPlaceholder;

    /// -1 for none.
    int localScore = -1;
    int friendScore = -1;

private:
    void RaiseRevealed() { OnRevealed.Raise(); }
};
