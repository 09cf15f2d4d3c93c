#include "online/settings/settings_store.h"

#include <ranges>

#include "foundation/names.h"

VELTRANE_COMPONENT(SettingsStore);

namespace {

List<TypedValue> GetBuiltInValues() {
    // Left at 0, every touch would count as a hard press.
    return {{.name = SettingNames::hardPressFactor, .floatValue = 0.6f, .type = TypedValueType::Float}};
}

}  // namespace

void SettingsStore::Awake() {
    SingletonBehaviour::Awake();
    if (!IsRegistered()) return;
    DontDestroyOnLoad(GetGameObject());
    currentValues = std::make_shared<List<TypedValue>>(GetBuiltInValues());
    isReady = true;
    OnReady.Raise();
}

const TypedValue& SettingsStore::Find(std::string_view name) const {
    static const TypedValue blank;
    if (!currentValues) return blank;
    for (const TypedValue& value : std::views::reverse(*currentValues)) {
        if (value.name == name) return value;
    }
    return blank;
}
