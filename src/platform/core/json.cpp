#include "platform/core/json.h"

#include <nlohmann/json.hpp>

#include "platform/core/text.h"

namespace {

using Document = nlohmann::ordered_json;

Json FromDocument(const Document& document) {
    if (document.is_boolean()) return document.get<bool>();
    if (document.is_string()) return document.get<std::string>();
    if (document.is_number_unsigned() && !std::in_range<std::int64_t>(document.get<std::uint64_t>())) {
        return document.get<double>();
    }
    if (document.is_number_integer()) return document.get<std::int64_t>();
    if (document.is_number()) return document.get<double>();
    if (document.is_array()) {
        Json::Elements elements;
        for (const Document& element : document) elements.push_back(FromDocument(element));
        return Json::MakeArray(std::move(elements));
    }
    if (document.is_object()) {
        Json::Members members;
        for (const auto& [name, member] : document.items()) members.emplace_back(name, FromDocument(member));
        return Json::MakeObject(std::move(members));
    }
    return {};
}

Document ToDocument(const Json& json) {
    if (json.IsBool()) return *json.AsBool();
    if (json.IsString()) return json.ToText();
    if (json.IsInteger()) return *json.AsInteger();
    if (json.IsFraction()) return *json.AsNumber();

    Document document = json.IsArray() ? Document::array() : json.IsObject() ? Document::object() : Document();
    for (const Json& element : json.GetElements()) document.push_back(ToDocument(element));
    for (const auto& [name, member] : json.GetMembers()) document[name] = ToDocument(member);
    return document;
}

/// Looks at the brackets once, outside texts. The parser's own depth callback would do the same, but it also makes the
/// parser search the open list or object after every value it closes, so that long lists take quadratic time.
bool IsNestedTooDeep(std::string_view text) {
    int depth = 0;
    bool isInText = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char character = text[at];
        if (isInText) {
            if (character == '\\') {
                ++at;
            } else if (character == '"') {
                isInText = false;
            }
        } else if (character == '"') {
            isInText = true;
        } else if (character == '[' || character == '{') {
            if (depth == Json::maxDepth) return true;
            ++depth;
        } else if ((character == ']' || character == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

template <class T, class Variant>
const T& GetOrEmpty(const Variant& value) {
    static const T empty;
    return std::holds_alternative<T>(value) ? std::get<T>(value) : empty;
}

}  // namespace

Json::Json() = default;
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json::Json(bool flag) : value(flag) {}
Json::Json(std::int64_t number) : value(number) {}
Json::Json(double number) : value(number) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(float number) : value(Text::ParseDouble(Text::FromFloat(number)).value_or(number)) {}

Json Json::MakeArray(Elements elements) {
    Json array;
    array.value = std::move(elements);
    return array;
}

Json Json::MakeObject(Members members) {
    Json object;
    object.value = std::move(members);
    return object;
}

std::optional<Json> Json::Parse(std::string_view text) {
    if (IsNestedTooDeep(text)) return std::nullopt;
    const Document document = Document::parse(text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) return std::nullopt;
    return FromDocument(document);
}

std::optional<bool> Json::AsBool() const { return IsBool() ? std::optional(std::get<bool>(value)) : std::nullopt; }

std::optional<std::int64_t> Json::AsInteger() const {
    return IsInteger() ? std::optional(std::get<std::int64_t>(value)) : std::nullopt;
}

std::optional<double> Json::AsNumber() const {
    if (IsInteger()) return static_cast<double>(*AsInteger());
    return IsFraction() ? std::optional(std::get<double>(value)) : std::nullopt;
}

const Json::Elements& Json::GetElements() const { return GetOrEmpty<Elements>(value); }
const Json::Members& Json::GetMembers() const { return GetOrEmpty<Members>(value); }

const Json* Json::Find(std::string_view name) const {
    for (const auto& [memberName, member] : GetMembers()) {
        if (memberName == name) return &member;
    }
    return nullptr;
}

Json& Json::Set(std::string_view name, Json member) {
    if (!IsObject()) value = Members();
    Members& members = std::get<Members>(value);
    const auto found = std::ranges::find(members, name, &Members::value_type::first);
    if (found == members.end()) {
        members.emplace_back(name, std::move(member));
    } else {
        found->second = std::move(member);
    }
    return *this;
}

Json& Json::Append(Json element) {
    if (!IsArray()) value = Elements();
    std::get<Elements>(value).push_back(std::move(element));
    return *this;
}

std::string Json::ToText() const { return IsString() ? std::get<std::string>(value) : IsNull() ? "" : Serialize(); }

std::string Json::Serialize() const {
    return ToDocument(*this).dump(-1, ' ', /*ensure_ascii=*/false, Document::error_handler_t::replace);
}

bool Json::operator==(const Json& other) const { return value == other.value; }

bool Json::IsNull() const { return std::holds_alternative<std::monostate>(value); }
bool Json::IsBool() const { return std::holds_alternative<bool>(value); }
bool Json::IsInteger() const { return std::holds_alternative<std::int64_t>(value); }
bool Json::IsFraction() const { return std::holds_alternative<double>(value); }
bool Json::IsString() const { return std::holds_alternative<std::string>(value); }
bool Json::IsArray() const { return std::holds_alternative<Elements>(value); }
bool Json::IsObject() const { return std::holds_alternative<Members>(value); }
