#pragma once

#include <string>

enum class TypedValueType { Float = 0, Text = 1, Int = 2, Bool = 3 };

/// A named setting. All four values exist at once, and the type says which of them is meant.
struct TypedValue {
    /// Resets the name and the type, and leaves the values.
    void Clear();

    /// Reads {name, kind} and the member float, text, int or bool that the kind names, and derives the other values.
    void ParseFromJson(std::string_view text);
    /// Reads the text as each of the four values, leaving the type. What cannot be read is 0 or false.
    void SetFromText(std::string text);

    const std::string& GetName() const { return name; }
    TypedValueType GetValueType() const { return type; }
    // The values as they are stored, whatever the type.
    const std::string& GetTextValue() const { return textValue; }
    float GetFloatValue() const { return floatValue; }
    int GetIntValue() const { return intValue; }
    bool GetBoolValue() const { return boolValue; }

    std::string GetValueText() const;
    /// A text may be written as in accounts, such as "($1,200.50)"; one that is no number gives 0.
    float AsFloat() const;
    std::string ToString() const;

    std::string name;
    std::string textValue;
    float floatValue = 0;
    int intValue = 0;
    bool boolValue = false;
    TypedValueType type = TypedValueType::Int;
};
