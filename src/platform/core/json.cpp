#include "platform/core/json.h"

#include <functional>

#include <nlohmann/json.hpp>

#include "platform/core/text.h"

namespace {

using Document = nlohmann::ordered_json;

// Recurses once for each level of nesting.
Document ToDocument(const Json& json) {
    if (json.IsBool()) return *json.AsBool();
    if (json.IsString()) return json.ToText();
    if (json.IsInteger()) return *json.AsInteger();
    if (json.IsFraction()) return *json.AsNumber();

    // Null also comes this way, and stays an empty Document, since GetElements is empty for
    // whatever is not an array.
    Document document = json.IsArray() ? Document::array() : json.IsObject() ? Document::object() : Document();
    for (const Json& element : json.GetElements()) document.push_back(ToDocument(element));
    if (!json.IsObject()) return document;
    // Appended as they stand, since the names are already unique: looking each up first is quadratic in wide objects.
    auto& members = static_cast<Document::object_t::Container&>(document.get_ref<Document::object_t&>());
    for (const auto& [name, member] : json.GetMembers()) members.emplace_back(name, ToDocument(member));
    return document;
}

/// Where each name is among an object's members, so that a repeated name replaces the earlier member in place. The
/// table is flat and keeps each name's hash: a table of nodes puts every name in a place of its own in memory, and
/// each growth visits them all again there, which made wide objects far slower than their size.
class NameIndex {
public:
    /// The position of the member that already has the name; otherwise none, and the name is noted at `position`.
    std::optional<std::size_t> FindOrAdd(const Json::Members& members, const std::string& name, std::size_t position) {
        // A short object is quicker to search than to index.
        if (position < linearSearchLimit) {
            for (std::size_t earlier = 0; earlier < position; ++earlier) {
                if (members[earlier].first == name) return earlier;
            }
            return std::nullopt;
        }
        // The first eight names were not noted while the search was linear, so they are added when
        // the ninth arrives.
        if (slots.empty()) {
            for (std::size_t earlier = 0; earlier < position; ++earlier) Add(Hash(members[earlier].first), earlier);
        }
        const std::uint32_t hash = Hash(name);
        // Steps from slot to slot, wrapping at the end. The mask stands for a remainder because
        // the size is a power of two, and the loop ends because at least half the slots are empty.
        for (std::size_t at = hash & (slots.size() - 1);; at = (at + 1) & (slots.size() - 1)) {
            const Slot& slot = slots[at];
            if (slot.position == emptySlot) break;
            // Different names can share a hash, so the name decides; comparing hashes first avoids
            // most visits to the members.
            if (slot.hash == hash && members[slot.position].first == name) return slot.position;
        }
        Add(hash, position);
        return std::nullopt;
    }

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t position = emptySlot;
    };
    // Marks a free slot, so a real position must stay below it.
    static constexpr std::uint32_t emptySlot = UINT32_MAX;
    static constexpr std::size_t linearSearchLimit = 8;

    static std::uint32_t Hash(const std::string& name) {
        return static_cast<std::uint32_t>(std::hash<std::string>{}(name));
    }

    void Add(std::uint32_t hash, std::size_t position) {
        // At most half full, so that probes stay short.
        if (2 * (used + 1) > slots.size()) Grow();
        // Worked out after Grow, since a name's slot depends on the size of the table.
        std::size_t at = hash & (slots.size() - 1);
        while (slots[at].position != emptySlot) at = (at + 1) & (slots.size() - 1);
        slots[at] = {hash, static_cast<std::uint32_t>(position)};
        ++used;
    }

    // Starts at 32 slots and doubles: the 17th name would fill more than half of 32, so it brings
    // 64. The kept hashes spare reading the names again, and Add counts them anew from zero.
    void Grow() {
        std::vector<Slot> old =
            std::exchange(slots, std::vector<Slot>(std::max<std::size_t>(4 * linearSearchLimit, 2 * slots.size())));
        used = 0;
        for (const Slot& slot : old) {
            if (slot.position != emptySlot) Add(slot.hash, slot.position);
        }
    }

    std::vector<Slot> slots;
    std::size_t used = 0;
};

/// Builds values as the parser reads them. The parser's own tree would look up every member's name in the members
/// before it, and its depth callback search the open list after every value, both quadratic in long input.
class Builder final : public nlohmann::json_sax<Document> {
public:
    std::optional<Json> TakeResult() { return std::move(result); }

    bool null() override { return Put({}); }
    bool boolean(bool flag) override { return Put(flag); }
    bool number_integer(std::int64_t number) override { return Put(number); }
    // The parser reports integers without a minus sign here: 9223372036854775807 stays an integer,
    // and one more becomes a fraction.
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
        // Waits in the container until its value is complete, however deeply that value nests.
        open.back().name = std::move(name);
        return true;
    }
    bool end_object() override { return Close(Json::MakeObject(std::move(open.back().members))); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override { return Close(Json::MakeArray(std::move(open.back().elements))); }

    // Ends the parse without throwing, so that Json::Parse returns nothing for malformed text.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    struct Container {
        bool isObject = false;
        Json::Elements elements;
        Json::Members members;
        NameIndex names;
        std::string name;
    };

    bool Open(bool isObject) {
        if (open.size() == Json::maxDepth) return false;
        open.emplace_back().isObject = isObject;
        return true;
    }

    bool Close(Json value) {
        // Popped first, so that Put sees the surrounding container. The value was moved out of the
        // popped one when the argument was made.
        open.pop_back();
        return Put(std::move(value));
    }

    bool Put(Json value) {
        // With nothing open, this is the outermost value.
        if (open.empty()) {
            result = std::move(value);
            return true;
        }
        Container& container = open.back();
        if (!container.isObject) {
            container.elements.push_back(std::move(value));
            return true;
        }
        // {"a":1,"b":2,"a":3} gives a = 3, then b = 2: the last value wins, in the first one's
        // place.
        const std::optional<std::size_t> earlier =
            container.names.FindOrAdd(container.members, container.name, container.members.size());
        if (earlier) {
            container.members[*earlier].second = std::move(value);
        } else {
            container.members.emplace_back(std::move(container.name), std::move(value));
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
// Without this overload a string literal would turn into a bool, since the language prefers that
// conversion to building a std::string.
Json::Json(const char* text) : value(std::string(text)) {}
// Widening 0.1f directly gives 0.10000000149011612; this stores the number that the float's text
// reads as, and the widened float where that text does not parse.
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
    // Also false when more text follows the first value, since the parser is strict by default.
    if (!Document::sax_parse(text, &builder)) return std::nullopt;
    return builder.TakeResult();
}

std::optional<bool> Json::AsBool() const { return IsBool() ? std::optional(std::get<bool>(value)) : std::nullopt; }

// A fraction gives nothing, even 2.0; AsNumber accepts both kinds.
std::optional<std::int64_t> Json::AsInteger() const {
    return IsInteger() ? std::optional(std::get<std::int64_t>(value)) : std::nullopt;
}

std::optional<double> Json::AsNumber() const {
    // Beyond 2^53 the nearest double is returned: 9007199254740993 gives 9007199254740992.
    if (IsInteger()) return static_cast<double>(*AsInteger());
    return IsFraction() ? std::optional(std::get<double>(value)) : std::nullopt;
}

const Json::Elements& Json::GetElements() const { return GetOrEmpty<Elements>(value); }
const Json::Members& Json::GetMembers() const { return GetOrEmpty<Members>(value); }

// Searches in order, and gives null for a value that is no object. The pointer holds until the
// members change.
const Json* Json::Find(std::string_view name) const {
    for (const auto& [memberName, member] : GetMembers()) {
        if (memberName == name) return &member;
    }
    return nullptr;
}

Json& Json::Set(std::string_view name, Json member) {
    // Any other kind of value is discarded, so a null one can be filled directly. A name already
    // present keeps its place.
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
    // As in Set, a value that is no array is replaced by an empty one.
    if (!IsArray()) value = Elements();
    std::get<Elements>(value).push_back(std::move(element));
    return *this;
}

// A string comes back bare, where Serialize would put it in quotes and escape it.
std::string Json::ToText() const { return IsString() ? std::get<std::string>(value) : IsNull() ? "" : Serialize(); }

std::string Json::Serialize() const {
    // Written on one line, with letters beyond ASCII as they are. Bytes that are not UTF-8 become
    // the replacement character, where the default handler would throw.
    return ToDocument(*this).dump(-1, ' ', /*ensure_ascii=*/false, Document::error_handler_t::replace);
}

// The kinds must match too: the integer 1 and the fraction 1.0 are unequal.
bool Json::operator==(const Json& other) const { return value == other.value; }

bool Json::IsNull() const { return std::holds_alternative<std::monostate>(value); }
bool Json::IsBool() const { return std::holds_alternative<bool>(value); }
bool Json::IsInteger() const { return std::holds_alternative<std::int64_t>(value); }
bool Json::IsFraction() const { return std::holds_alternative<double>(value); }
bool Json::IsString() const { return std::holds_alternative<std::string>(value); }
bool Json::IsArray() const { return std::holds_alternative<Elements>(value); }
bool Json::IsObject() const { return std::holds_alternative<Members>(value); }
