/*
 * Decides when saved values move between the device and the cloud. Awake prepares CloudPrefs and
 * the keys, a pause or a quit pushes, and a resume asks the store for news. An arriving snapshot
 * is only announced; FetchAndMerge merges it, and PushLocalValues calls that too.
 */
#include "online/sync/cloud_sync_controller.h"

#include "online/sync/cloud_prefs.h"
#include "online/sync/cloud_save_sync.h"
#include "platform/core/excerpt.h"
#include "platform/services/cloud_store_plugin.h"

VELTRANE_COMPONENT(CloudSyncController);
VELTRANE_COMPONENT(IosCloudSyncController);

void CloudSyncController::Awake() {
    SingletonBehaviour::Awake();
    if (!IsRegistered()) return;
    CloudPrefs::EnsureInitialized();
    CloudSaveSync::RegisterKeys();
}

bool CloudSyncController::IsCloudEnabled() { return CloudPrefs::IsEnabled(); }

void CloudSyncController::Enable() {
    CloudPrefs::SetEnabled(true);
    // Does nothing while the sync is off, so the switch comes first.
    CloudPrefs::Synchronize();
    OnCloudEnabled.Raise();
}

void CloudSyncController::Disable() {
    CloudPrefs::SetEnabled(false);
    OnCloudDisabled.Raise();
}

void CloudSyncController::FetchAndMerge() {
    const std::optional<Json> values = CloudPrefs::TakeRemoteValues();
    if (!values) return;
    CloudSaveSync::MergeAll(*values);
    OnRemoteValuesMerged.Raise();
}

void CloudSyncController::PushLocalValues() {
    if (!IsCloudEnabled()) return;
    // Merging comes before collecting, because the flush replaces the cloud's entry: with a play
    // count of 12 there and 9 here, 12 is written back instead of 9.
    FetchAndMerge();
    CloudSaveSync::CollectLocalValues();
    CloudPrefs::Flush();
}

void CloudSyncController::OnApplicationPause(bool paused) {
    if (paused) {
        PushLocalValues();
    } else {
        CloudPrefs::Synchronize();
    }
}

void IosCloudSyncController::Awake() {
    CloudSyncController::Awake();
    // The base's early return does not end this method, so the check is repeated.
    if (!IsRegistered()) return;
    CloudStorePlugin::OnAccountChanged.Add(this, [] { Debug::Log("The cloud account has changed"); });
    CloudStorePlugin::OnDocumentsUpdated.Add(this, [](const List<std::string>& documents) {
        for (const std::string& name : documents) Debug::Log("A cloud document has changed: {}", Text::Excerpt(name));
    });
    // Added in Awake, as the synchronisation in Start can raise it at once.
    CloudPrefs::OnRemoteSnapshot.Add(this, &IosCloudSyncController::HandleRemoteSnapshot);
}

void IosCloudSyncController::Start() { CloudPrefs::Synchronize(); }

void IosCloudSyncController::Enable() {
    if (!IsCloudEnabled()) CloudSyncController::Enable();
}
