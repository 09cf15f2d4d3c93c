/*
 * Starts a refresh of the settings each time the view is refreshed and, if a variant is named,
 * selects it whenever a burst of requests ends.
 */
#include "online/settings/settings_variant_override.h"

#include "online/settings/settings_store.h"
#include "ui/ui_manager.h"

VELTRANE_COMPONENT(SettingsVariantOverride);

void SettingsVariantOverride::Describe(Schema& schema) { schema.Field("variantName", variantName); }

void SettingsVariantOverride::OnEnable() {
    UiManager::OnViewRefreshing.AddWhileEnabled(this, &SettingsVariantOverride::OnViewRefreshing);
}

void SettingsVariantOverride::OnViewRefreshing() {
    SettingsStore& store = SettingsStore::GetInstance();
    store.Refresh();
    // The view may be refreshed many times, but Apply must be added just once. An empty name
    // returns before the flag is set.
    if (variantName.empty() || std::exchange(isSubscribed, true)) return;
    store.OnBusyEnded.Add(this, &SettingsVariantOverride::Apply);
}

void SettingsVariantOverride::Apply() {
    SettingsStore::GetInstance().SetCurrentVariantName(variantName);
    SettingsStore::GetInstance().Select(variantName);
}
