/*
 * Reads a named setting from JSON and fills its four values from the one its type selects.
 * ParseFromJson settles the type first, lets SetFromText read the matching member, and then
 * derives the remaining values through AsFloat.
 */
#include "progression/typed_value.h"

#include "online/server_json.h"
#include "platform/core/enum_names.h"
#include "platform/core/text.h"
#include "platform/math/mathf.h"

namespace {

float ParseAmount(std::string_view written) {
    std::string text = Text::Trim(written);
    // Decorations go first, so that the signs and brackets stand at the ends: "($1,200.50)"
    // becomes "(1200.50)" and then -1200.5.
    for (const char* decoration : {",", "$", "¤"}) text = Text::Replace(text, decoration, "");
    if (text.starts_with('(') && text.ends_with(')')) {
        text = '-' + text.substr(1, text.size() - 2);
    } else if (text.ends_with('-') || text.ends_with('+')) {
        // Moves a trailing sign to the front, so "35-" is read as -35.
        std::rotate(text.begin(), text.end() - 1, text.end());
    }
    return Text::ParseFloat(text).value_or(0);
}

}  // namespace

void TypedValue::Clear() {
    name.clear();
    type = TypedValueType::Int;
}

void TypedValue::SetFromText(std::string text) {
    textValue = std::move(text);
    intValue = Text::ParseInt(textValue).value_or(0);
    floatValue = Text::ParseFloat(textValue).value_or(0);
    boolValue = Text::ToLower(Text::Trim(textValue)) == "true";
}

void TypedValue::ParseFromJson(std::string_view text) {
    const Json json = Json::Parse(text).value_or(Json());
    if (json.Find("name")) name = ServerJson::GetText(json, "name");
    // The type must be known before the value is read, as it names the member. An unknown kind
    // leaves the type as it was.
    for (const TypedValueType kind :
         {TypedValueType::Float, TypedValueType::Text, TypedValueType::Int, TypedValueType::Bool}) {
        if (NameOfEnum(kind) == ServerJson::GetText(json, "kind")) type = kind;
    }
    SetFromText(ServerJson::GetText(json, Text::ToLower(NameOfEnum(type))));
    // A text keeps what SetFromText read: "12" has the integer 12 but the bool false.
    if (type == TypedValueType::Text) return;

    floatValue = AsFloat();
    // An integer is not taken back from the float, which cannot hold every large one: 16777217
    // would become 16777216.
    if (type != TypedValueType::Int) intValue = Mathf::ToInt(floatValue);
    boolValue = floatValue > 0;
    // Comes last because it is built from the values above.
    textValue = GetValueText();
}

std::string TypedValue::GetValueText() const {
    switch (type) {
        case TypedValueType::Float: return Text::FromFloat(floatValue);
        case TypedValueType::Text: return textValue;
        case TypedValueType::Int: return std::to_string(intValue);
        case TypedValueType::Bool: return boolValue ? "true" : "false";
    }
    return "";
}

float TypedValue::AsFloat() const {
    switch (type) {
        case TypedValueType::Float: return floatValue;
        case TypedValueType::Text: return ParseAmount(textValue);
        case TypedValueType::Int: return static_cast<float>(intValue);
        case TypedValueType::Bool: return boolValue ? 1 : 0;
    }
    return 0;
}

std::string TypedValue::ToString() const { return Text::Format("{}:{}:{};", name, NameOfEnum(type), GetValueText()); }
