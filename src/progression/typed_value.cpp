#include "progression/typed_value.h"

#include "platform/core/enum_names.h"
#include "platform/core/text.h"

namespace {

float ParseAmount(std::string_view written) {
    std::string text = Text::Trim(written);
    for (const char* decoration : {",", "$", "¤"}) text = Text::Replace(text, decoration, "");
    if (text.starts_with('(') && text.ends_with(')')) {
        text = '-' + text.substr(1, text.size() - 2);
    } else if (text.ends_with('-') || text.ends_with('+')) {
        std::rotate(text.begin(), text.end() - 1, text.end());
    }
    return Text::ParseFloat(text).value_or(0);
}

}  // namespace

void TypedValue::Clear() {
    name.clear();
    type = TypedValueType::Int;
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
