/*
 * Switches a row's value and bonus off before the count and lights the row when the results screen
 * gets to its bonus; the order and the waiting belong to that screen.
 */
#include "screens/results/results_row.h"

#include "effects/animation/animation_sequencer.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/material.h"
#include "platform/text/text_mesh.h"
#include "ui/text/count_up_counter.h"

VELTRANE_COMPONENT(ResultsRow);

void ResultsRow::Describe(Schema& schema) {
    schema.Field("counter", counter).Required();
    schema.Field("sequencer", sequencer).Required();
    schema.Field("label", label);
    schema.Field("bonusText", bonusText).Required();
    schema.Field("icon", icon).Required();
    schema.Field("highlightMaterial", highlightMaterial).Required();
}

void ResultsRow::HideValues() const {
    counter->GetGameObject().SetActive(false);
    bonusText->GetGameObject().SetActive(false);
}

void ResultsRow::ShowBonus(std::optional<int> amount, Color highlight) const {
    icon->SetMaterial(highlightMaterial);
    if (label) label->SetColor(highlight);
    if (amount) bonusText->SetText(Text::Format("+{}", *amount));
    // Activation comes first, since the sequencer on this object starts with it and the sound's
    // source sits on the same object.
    bonusText->GetGameObject().SetActive(true);
    bonusText->GetComponent<AudioSource>()->Play();
}
