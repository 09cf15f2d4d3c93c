#pragma once

#include "foundation/singleton_behaviour.h"
#include "progression/typed_value.h"

/// Balance values that the server may retune, by the names in SettingNames. One that is missing reads as 0, false or
/// the empty text, which callers take to mean "use your own".
class SettingsStore : public SingletonBehaviour<SettingsStore> {
public:
    static constexpr int executionOrder = -150;

    /// The values can be read.
    static inline Event<> OnReady;
    /// The last reply of a refresh has arrived.
    static inline Event<> OnRequestsDone;

    bool IsReady() const { return isReady; }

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

    bool isReady = false;
};
