/*
 * Keeps the table of balance values, answers lookups by name and renews the table from the server.
 * At start it restores the table saved earlier, so values can be read before a reply comes. A
 * refresh asks for the table and then for its variants; busyCount ties these requests into one
 * burst. When the count falls to zero, the selection is made again, because the new variants bring
 * new lists.
 */
#include "online/settings/settings_store.h"

#include <ranges>

#include "foundation/names.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "foundation/web/web_request.h"
#include "online/server_protocol.h"
#include "platform/services/service_settings.h"

VELTRANE_COMPONENT(SettingsStore);

namespace {

constexpr const char* keyPrefix = "settings.";
constexpr const char* configName = "balance";

// Used until a table has been saved. The default is itself JSON text held in a string, so it is
// serialized before it goes into the table.
std::string GetBuiltInTable() {
    // Left at 0, every touch would count as a hard press.
    const Json hardPress =
        Json::MakeObject({{"name", SettingNames::hardPressFactor}, {"kind", "Float"}, {"float", "0.6"}});
    return Json::MakeObject({{SettingsMembers::groupId, "builtIn"},
                             {SettingsMembers::tag, "1"},
                             {SettingsMembers::defaultCount, "1"},
                             {SettingsMembers::defaultValue + std::to_string(0), hardPress.Serialize()}})
        .Serialize();
}

}  // namespace

void SettingsStore::Awake() {
    SingletonBehaviour::Awake();
    if (!IsRegistered()) return;
    DontDestroyOnLoad(GetGameObject());
    LoadSavedTable();
    SelectServerVariant();
    isReady = true;
    OnReady.Raise();
    // Must follow the direct call above, because SelectServerVariant takes itself off this event.
    // Added here, it runs once more, when the first burst ends.
    OnBusyEnded.Add(this, &SettingsStore::SelectServerVariant);
}

void SettingsStore::LoadSavedTable() {
    table.TryParse(PrefsStore::GetScrambledString(PrefKeys::settingsTable, GetBuiltInTable()));
    const std::string variantText = PrefsStore::GetScrambledString(PrefKeys::settingsVariant);
    if (variantText.empty()) return;
    // Only the current variant's text is saved, so after a start the others hold plain copies of
    // the defaults.
    for (const Shared<SettingsVariant>& variant : table.variants) {
        if (variant->name == table.currentVariantName) variant->ParseFromJson(variantText);
    }
}

const TypedValue& SettingsStore::Find(std::string_view name) const {
    static const TypedValue blank;
    if (!currentValues) return blank;
    // Searched from the end, so a later duplicate wins: of two entries with the same name holding
    // 1 and 2, the 2 is read.
    for (const TypedValue& value : std::views::reverse(*currentValues)) {
        if (value.name == name) return value;
    }
    return blank;
}

void SettingsStore::Select(const std::string& variantName) {
    currentValues = table.GetValuesFor(variantName);
    currentIndex = IndexOfVariant(variantName);
    OnVariantSelected.Raise();
}

void SettingsStore::SelectServerVariant() {
    Select(table.currentVariantName);
    OnBusyEnded.Remove(this, &SettingsStore::SelectServerVariant);
}

std::string SettingsStore::GetVariantNameAt(int index) const {
    return table.variants.HasIndex(index) ? table.variants[index]->name : "(none)";
}

std::string SettingsStore::GetVariantCaptionAt(int index) const {
    return table.variants.HasIndex(index) ? table.variants[index]->caption : "(defaults)";
}

void SettingsStore::Refresh() {
    // After a new table, currentValues may still share the list of a variant that has been
    // replaced. Selecting the same index again moves it to the new list; -1 leads back to the
    // defaults.
    OnBusyEnded.AddUnique(this, &SettingsStore::ReselectCurrent);
    Request(Text::Format("{}{}.table", keyPrefix, configName), [this](const std::string& text) { OnTableReply(text); });
}

void SettingsStore::Request(const std::string& key, std::function<void(const std::string& reply)> onReply) {
    const auto finish = [self = Ref<SettingsStore>(this), onReply](bool succeeded, const std::string& text) {
        if (!self) return;
        // The reply is handled before its own request is counted off. With two variants, the
        // table's reply raises the count from 1 to 3, and it reaches 0 only after both variants
        // have answered.
        if (succeeded) onReply(text);
        self->EndBusy();
    };
    BeginBusy();
    const Json body = Json::MakeObject({{SettingsMembers::key, key}, {SettingsMembers::value, ""}});
    WebRequest::Send(ServerPaths::settings, body.Serialize(), finish, ServiceSettings::Get("settingsServerAddress"));
}

void SettingsStore::OnTableReply(const std::string& text) {
    if (table.TryParse(text)) PrefsStore::SetScrambledString(PrefKeys::settingsTable, text);
    // Runs even if the text was refused, with the variants held by then. The callback shares
    // ownership of its variant, which a later table may drop before the reply arrives.
    for (const Shared<SettingsVariant>& variant : table.variants) {
        Request(Text::Format("{}{}.{}", keyPrefix, table.groupId, variant->name),
                [this, variant](const std::string& reply) { OnVariantReply(*variant, reply); });
    }
}

void SettingsStore::OnVariantReply(SettingsVariant& variant, const std::string& text) const {
    if (variant.ParseFromJson(text) && variant.name == table.currentVariantName) {
        PrefsStore::SetScrambledString(PrefKeys::settingsVariant, text);
    }
}

void SettingsStore::BeginBusy() {
    if (!IsBusy()) OnBusyStarted.Raise();
    ++busyCount;
}

void SettingsStore::EndBusy() {
    busyCount = std::max(0, busyCount - 1);
    if (busyCount > 0) return;
    // Reselection hangs on this event, so it has to come before OnRequestsDone, whose listeners
    // may read the values.
    OnBusyEnded.Raise();
    OnRequestsDone.Raise();
}
