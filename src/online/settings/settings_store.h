#pragma once

#include "foundation/singleton_behaviour.h"
#include "online/settings/settings_table.h"

/// Balance values that the server may retune, by the names in SettingNames. One that is missing reads as 0, false or
/// the empty text, which callers take to mean "use your own".
class SettingsStore : public SingletonBehaviour<SettingsStore> {
public:
    static constexpr int executionOrder = -150;

    /// The values can be read.
    static inline Event<> OnReady;
    /// The last reply of a refresh has arrived.
    static inline Event<> OnRequestsDone;

    // Around a burst of requests.
    Event<> OnBusyStarted;
    Event<> OnBusyEnded;
    Event<> OnVariantSelected;

    bool IsReady() const { return isReady; }
    bool IsBusy() const { return busyCount > 0; }
    /// Fetches the table and then each of its variants. What cannot be had stays as it was.
    void Refresh();

    /// An unknown name selects the defaults.
    void Select(const std::string& variantName);
    void SelectByIndex(int index) { Select(GetVariantNameAt(index)); }
    void SetCurrentVariantName(std::string name) { table.currentVariantName = std::move(name); }
    int GetVariantCount() const { return table.variants.Count(); }
    int IndexOfVariant(std::string_view name) const { return table.IndexOfVariant(name); }
    /// Both give a placeholder for an index out of range.
    std::string GetVariantNameAt(int index) const;
    std::string GetVariantCaptionAt(int index) const;
    std::string GetCurrentCaption() const { return GetVariantCaptionAt(currentIndex); }

    /// `T` is float, bool, std::string, int or an enumeration.
    template <class T>
    T GetValue(std::string_view name) const {
        const TypedValue& value = Find(name);
        if constexpr (std::is_same_v<T, float>) {
            return value.floatValue;
        } else if constexpr (std::is_same_v<T, bool>) {
            return value.boolValue;
        } else if constexpr (std::is_same_v<T, std::string>) {
            return value.textValue;
        } else {
            return static_cast<T>(value.intValue);
        }
    }
    float GetFloatValue(std::string_view name) const { return GetValue<float>(name); }

    /// Shared with the variant that is selected.
    Shared<List<TypedValue>> currentValues;

protected:
    void Awake() override;

private:
    /// The last value of that name, or a blank one.
    const TypedValue& Find(std::string_view name) const;
    void LoadSavedTable();
    void ReselectCurrent() { SelectByIndex(currentIndex); }
    void SelectServerVariant();

    void Request(const std::string& key, std::function<void(const std::string& reply)> onReply);
    void OnTableReply(const std::string& text);
    void OnVariantReply(SettingsVariant& variant, const std::string& text) const;
    void BeginBusy();
    void EndBusy();

    SettingsTable table;
    /// -1 for the defaults.
    int currentIndex = -1;
    int busyCount = 0;
    bool isReady = false;
};
