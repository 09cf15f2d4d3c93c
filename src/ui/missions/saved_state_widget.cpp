/*
 * Reads a goal's saved state on Init, and on completion writes it back and tells the listeners.
 */
#include "ui/missions/saved_state_widget.h"

#include "foundation/localization/localization.h"
#include "foundation/prefs_store.h"
#include "platform/graphics/material.h"

VELTRANE_COMPONENT(SavedStateWidget);

void SavedStateWidget::Describe(Schema& schema) {
    schema.Field("labelKey", labelKey);
    schema.Field("doneMaterial", doneMaterial);
    schema.Field("notDoneMaterial", notDoneMaterial);
}

void SavedStateWidget::Init(const std::string& key) {
    stateKey = key;
    // Any positive state counts, whether or not the goal has been revealed yet.
    achieved = PrefsStore::GetInt(key, 0) > 0;
    done = false;
}

void SavedStateWidget::Complete() {
    if (!achieved) return;
    PrefsStore::SetInt(stateKey, completedState);
    // Set before the event, so that listeners already find the goal done.
    done = true;
    OnCompleted.Raise(*this);
}

void SavedStateWidget::CompleteNow() {
    achieved = true;
    Complete();
}

std::string SavedStateWidget::GetLabel() const { return Localization::Get(labelKey); }
