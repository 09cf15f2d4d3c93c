/*
 * Turns references written in content into objects, and copies records field by field. Resolve
 * follows a path to an object and then, if the wanted type is a component, picks one there. For
 * copies, CloneMap leads references to their counterparts, and CopyRecord pairs the fields that
 * two schemas list, running again for each nested record.
 */
#include "platform/assets/field_type.h"

#include <cctype>
#include <deque>

#include "platform/assets/object_builder.h"
#include "platform/assets/schema.h"
#include "platform/core/text.h"
#include "platform/scene/component_type.h"

namespace {

GameObject& FindObject(const ReadContext& context, const ContentNode& node, const std::string& path) {
    GameObject* start = path.starts_with('.') ? context.object : context.fileRoot;
    std::string below = path;
    // Any other beginning names a prefab, with a path inside it after an optional colon:
    // guns/pistol:Barrel looks for Barrel in guns/pistol.
    if (!path.starts_with('.') && !path.starts_with('/')) {
        const std::size_t colon = path.find(':');
        start = ObjectBuilder::LoadPrefab(path.substr(0, colon)).Get();
        if (!start) node.Fail("there is no prefab " + path + " (a path to an object begins with . or /)");
        below = colon == path.npos ? "" : path.substr(colon + 1);
    }
    const Ref<Transform> found = start ? start->GetTransform().Find(below) : nullptr;
    if (!found) node.Fail("there is no object at " + path);
    return found->GetGameObject();
}

/// Cloning describes every component and record twice, so the schemas are kept for the next time.
class BorrowedSchema {
public:
    // Works as a stack: an outer CopyRecord holds schemas 0 and 1 while a nested one takes 2 and
    // 3. Growing a deque at its end leaves the outer references valid, which a vector would not.
    BorrowedSchema() : schema(inUse < pool.size() ? pool[inUse] : pool.emplace_back()) {
        ++inUse;
        schema.Clear();
    }
    ~BorrowedSchema() { --inUse; }

    Schema& schema;

private:
    static inline std::deque<Schema> pool;
    static inline std::size_t inUse = 0;
};

}  // namespace

Object& ReadContext::Resolve(const ContentNode& node, const std::type_info& type,
                             bool (*accepts)(const Object&)) const {
    // After the #, a class picks the component of that class, where counting would break as components are added.
    const std::string& text = node.AsText();
    const std::size_t mark = text.rfind('#');
    // A digit after the # is an ordinal, and is left to SplitOrdinal below.
    if (mark != text.npos && mark + 1 < text.size() && !std::isdigit(static_cast<unsigned char>(text[mark + 1]))) {
        const ComponentType* picked = ComponentType::Find(std::string_view(text).substr(mark + 1));
        if (!picked) node.Fail("there is no component class " + text.substr(mark + 1));
        GameObject& target = FindObject(*this, node, text.substr(0, mark));
        for (const Ref<Component>& component : target.GetComponents<Component>()) {
            if (&component->GetType() == picked && accepts(*component)) return *component;
        }
        node.Fail(Text::Format("{} has no {}", text, NameOfType(type)));
    }
    auto [path, ordinal] = ObjectBuilder::SplitOrdinal(node, text);
    GameObject& target = FindObject(*this, node, path);
    if (accepts(target)) return target;
    for (const Ref<Component>& component : target.GetComponents<Component>()) {
        // Only accepted components count down: with ordinal 2, the first match leaves 1, and the
        // second reaches 0 and is returned.
        if (accepts(*component) && --ordinal == 0) return *component;
    }
    node.Fail(Text::Format("{} has no {}", text, NameOfType(type)));
}

CloneMap::CloneMap() { pairs.reserve(16); }

void CloneMap::Add(Object& original, Object& copy) { pairs.emplace_back(&original, &copy); }

void CloneMap::Seal() { std::ranges::sort(pairs); }

Object* CloneMap::Remap(Object* object) const {
    // The binary search relies on the order that Seal made. A pointer without a pair, null
    // included, comes back unchanged.
    const auto found = std::ranges::lower_bound(pairs, object, {}, &std::pair<Object*, Object*>::first);
    return found != pairs.end() && found->first == object ? found->second : object;
}

void ReadRecord(void* record, DescribeFunction describe, const ContentNode& node, const ReadContext& context) {
    Schema schema;
    describe(record, schema);
    // Describe has to run first, since it tells the schema which fields to fill; required ones are
    // checked after reading.
    schema.Read(node, context);
    schema.CheckRequired(node);
}

void CopyRecord(const void* from, void* to, DescribeFunction describe, const CloneMap& map) {
    const BorrowedSchema source;
    describe(const_cast<void*>(from), source.schema);
    const BorrowedSchema target;
    describe(to, target.schema);

    const auto& sourceFields = source.schema.GetFields();
    const auto& targetFields = target.schema.GetFields();
    if (sourceFields.size() != targetFields.size()) throw std::logic_error("Describe must always list the same fields");
    // Fields are paired by position alone, so a Describe whose list or order depended on the
    // record's values would break copying.
    for (std::size_t i = 0; i < sourceFields.size(); ++i) {
        sourceFields[i].type->copy(sourceFields[i].value, targetFields[i].value, map);
    }
}
