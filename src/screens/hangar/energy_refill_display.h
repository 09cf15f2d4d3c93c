#pragma once

#include "platform/scripting.h"

class ShowHideTransition;
class TextMesh;

/// On the map while energy is missing: the time to the next unit, and the price of having it now.
class EnergyRefillDisplay : public Script {
public:
    void Describe(Schema& schema) override;

    void Refresh();
    /// Not in an event, nor before regular play has begun.
    void ShowIfEligible();
    void ListenIfReturning();
    void ShowNowIfNotFull();
    void ShowUnlessFull();
    void HideIfFull();
    void HideNow();
    void Hide();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    /// False, doing nothing, when the energy is full.
    bool ListenIfNotFull();
    /// The map was left for a side scene and has not yet shown its summary since.
    static bool IsReturning();

    Ref<ShowHideTransition> panel;
    /// Every text below it shows the price.
    Ref<GameObject> costRoot;
    std::string readyTextKey = "energy.ready";
    Ref<TextMesh> timeText;
    Ref<GameObject> canAffordMarker, cannotAffordMarker;
    List<Ref<TextMesh>> costTexts;
};
