/*
 * Keeps tables of named fields, properties and methods of one described object, and uses them to
 * load content, find values and make calls by name. Describing the object fills the tables; Read
 * then matches map keys against the fields, and CheckRequired looks for required ones that are
 * still unset. The tables are searched in order, so the first entry with a name wins.
 */
#include "platform/assets/schema.h"

#include <sstream>

#include "platform/core/text.h"

Schema::Schema(Scope scope) : scope(scope) {}

void Schema::Clear() { fields.clear(); }

// The reference points into the vector, so it must be used, as by Required(), before another field
// is added and may move the entries.
Schema::FieldEntry& Schema::AddField(std::string_view name, void* value, const FieldType& type) {
    return fields.emplace_back(FieldEntry{name, value, &type});
}

void Schema::AddProperty(std::string_view name, const std::type_info& type, Shared<void> accessor) {
    properties.push_back({name, &type, std::move(accessor)});
}

const Schema::FieldEntry* Schema::FindField(std::string_view name) const {
    const auto found = std::ranges::find(fields, name, &FieldEntry::name);
    return found == fields.end() ? nullptr : &*found;
}

const void* Schema::FindProperty(std::string_view name, const std::type_info& type) const {
    const auto found = std::ranges::find(properties, name, &PropertyEntry::name);
    // The type must match exactly, because FindAccessor casts the result to Accessor<T>. On a
    // mismatch it goes on to the field of that name.
    return found != properties.end() && *found->type == type ? found->accessor.get() : nullptr;
}

bool Schema::HasMethod(std::string_view name) const {
    return std::ranges::find(methods, name, &MethodEntry::name) != methods.end();
}

bool Schema::Call(Component& component, std::string_view name, const MessageArgument& argument) const {
    const auto found = std::ranges::find(methods, name, &MethodEntry::name);
    if (found != methods.end()) found->call(component, argument);
    return found != methods.end();
}

void Schema::Read(const ContentNode& map, const ReadContext& context, std::string_view skipped) const {
    for (const ContentNode& entry : map.AsMap()) {
        if (!skipped.empty() && entry.GetKey() == skipped) continue;
        if (const FieldEntry* field = FindField(entry.GetKey())) {
            // Entries are applied in turn, so those before a failing one have already been set.
            field->type->read(field->value, entry, context);
            continue;
        }
        List<std::string> names;
        for (const FieldEntry& field : fields) names.emplace_back(field.name);
        entry.Fail("there is no such field; there are: " + Text::Join(names, ", "));
    }
}

void Schema::CheckRequired(const ContentNode& where, std::string_view owner) const {
    for (const FieldEntry& field : fields) {
        if (!field.isRequired || field.type->isSet(field.value)) continue;
        where.Fail(Text::Format("{}{}needs `{}`", owner, owner.empty() ? "" : " ", field.name));
    }
}

double Schema::ToNumber(const MessageArgument& argument) {
    if (const auto* flag = std::get_if<bool>(&argument)) return *flag;
    if (const auto* whole = std::get_if<int>(&argument)) return *whole;
    if (const auto* number = std::get_if<float>(&argument)) return *number;
    const std::string text = ToText(argument);
    // Text that is no number counts as 1 when it is exactly "true" and as 0 otherwise.
    return Text::ParseDouble(text).value_or(text == "true");
}

List<float> Schema::ToNumbers(const MessageArgument& argument) {
    List<float> numbers;
    std::istringstream words(ToText(argument));
    // A word that is no number still takes its place: "1 x 2.5" gives 1, 0, 2.5. A lone int 3
    // becomes a list of one.
    for (std::string word; words >> word;) numbers.push_back(static_cast<float>(ToNumber(word)));
    return numbers;
}

std::string Schema::ToText(const MessageArgument& argument) {
    if (const auto* text = std::get_if<std::string>(&argument)) return *text;
    if (const auto* whole = std::get_if<int>(&argument)) return std::to_string(*whole);
    if (const auto* number = std::get_if<float>(&argument)) return Text::FromFloat(*number);
    return "";
}
