#include "platform/core/json.h"

#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/core/text.h"

namespace {

using Document = nlohmann::ordered_json;

Document ToDocument(const Json& json) {
    if (json.IsBool()) return *json.AsBool();
    if (json.IsString()) return json.ToText();
    if (json.IsInteger()) return *json.AsInteger();
    if (json.IsFraction()) return *json.AsNumber();

    Document document = json.IsArray() ? Document::array() : json.IsObject() ? Document::object() : Document();
    for (const Json& element : json.GetElements()) document.push_back(ToDocument(element));
    if (!json.IsObject()) return document;
    // Appended as they stand, since the names are already unique: looking each up first is quadratic in wide objects.
    auto& members = static_cast<Document::object_t::Container&>(document.get_ref<Document::object_t&>());
    for (const auto& [name, member] : json.GetMembers()) members.emplace_back(name, ToDocument(member));
    return document;
}

/// Builds values as the parser reads them. The parser's own tree would look up every member's name in the members
/// before it, and its depth callback search the open list after every value, both quadratic in long input.
class Builder final : public nlohmann::json_sax<Document> {
public:
    std::optional<Json> TakeResult() { return std::move(result); }

    bool null() override { return Put({}); }
    bool boolean(bool flag) override { return Put(flag); }
    bool number_integer(std::int64_t number) override { return Put(number); }
    bool number_unsigned(std::uint64_t number) override {
        // Too large to hold as an integer: a fraction, rather than a wrapped negative.
        if (!std::in_range<std::int64_t>(number)) return Put(static_cast<double>(number));
        return Put(static_cast<std::int64_t>(number));
    }
    bool number_float(double number, const std::string&) override { return Put(number); }
    bool string(std::string& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return Open(true); }
    bool key(std::string& name) override {
        open.back().name = std::move(name);
        return true;
    }
    bool end_object() override { return Close(Json::MakeObject(std::move(open.back().members))); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override { return Close(Json::MakeArray(std::move(open.back().elements))); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    struct Container {
        bool isObject = false;
        Json::Elements elements;
        Json::Members members;
        /// Where each name is in `members`, so that a repeated name replaces the earlier member in place.
        std::unordered_map<std::string, std::size_t> positions;
        std::string name;
    };

    bool Open(bool isObject) {
        if (open.size() == Json::maxDepth) return false;
        open.emplace_back().isObject = isObject;
        return true;
    }

    bool Close(Json value) {
        open.pop_back();
        return Put(std::move(value));
    }

    bool Put(Json value) {
        if (open.empty()) {
            result = std::move(value);
            return true;
        }
        Container& container = open.back();
        if (!container.isObject) {
            container.elements.push_back(std::move(value));
            return true;
        }
        const auto [found, isNew] = container.positions.try_emplace(container.name, container.members.size());
        if (isNew) {
            container.members.emplace_back(std::move(container.name), std::move(value));
        } else {
            container.members[found->second].second = std::move(value);
        }
        return true;
    }

    std::vector<Container> open;
    std::optional<Json> result;
};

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
    Builder builder;
    if (!Document::sax_parse(text, &builder)) return std::nullopt;
    return builder.TakeResult();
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
