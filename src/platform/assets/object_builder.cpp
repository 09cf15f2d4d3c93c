/*
 * Builds objects from parsed YAML in two passes, because a field may name an object further down
 * the file. Create and Apply walk the nodes, make or clone objects and queue the configured
 * components in `pending`; ReadFields then fills those in, and CheckRequiredFields looks for gaps.
 * Finished and half-built prefabs share one table, which is also consulted while a load is still
 * running. The builder keeps pointers to nodes, so the parsed file must outlive it. On a fault the
 * entry points destroy what was built and rethrow.
 */
#include "platform/assets/object_builder.h"

#include <map>

#include "platform/assets/schema.h"
#include "platform/core/first_use.h"
#include "platform/core/text.h"
#include "platform/scene/world.h"

namespace {

struct PrefabEntry {
    /// Set as soon as the objects exist, so that prefabs may refer to each other.
    Ref<GameObject> top;
    // Until LoadPrefab sets this, the prefab can be referred to but not nested, since a clone
    // would copy a half-built object.
    bool isComplete = false;
    // The size of the table when the entry was made. A fault removes an entry together with all
    // later ones, so with three left the next load gets 3 and no number is in use twice.
    std::size_t loadOrder = 0;
};

std::map<std::string, PrefabEntry, std::less<>> prefabs;

template <class T>
T ValueOf(const ContentNode& node) {
    T value;
    ReadValue(node, value);
    return value;
}

/// Takes along the descendants that shared the object's layer.
void ChangeLayer(GameObject& object, int layer) {
    const int former = object.GetLayer();
    if (former == layer) return;
    object.SetLayer(layer);
    for (const Ref<Transform>& child : object.GetTransform().GetChildren()) {
        // A child on another layer ends the descent. When the object goes from 0 to 8, a child on
        // 5 stays as it is, and so does a grandchild on 0 below it.
        if (child->GetGameObject().GetLayer() == former) ChangeLayer(child->GetGameObject(), layer);
    }
}

GameObject& LoadNestedPrefab(const ContentNode& path) {
    const auto known = prefabs.find(path.AsText());
    // If A nests B and B nests A, the inner request finds A's entry incomplete and stops here;
    // LoadPrefab alone would hand out the unfinished `top`.
    if (known != prefabs.end() && !known->second.isComplete)
        path.Fail(path.AsText() + " cannot be nested while it loads");
    const Ref<GameObject> prefab = ObjectBuilder::LoadPrefab(path.AsText());
    if (!prefab) path.Fail("there is no prefab " + path.AsText());
    return *prefab;
}

/// Those loaded on behalf of a faulty prefab may refer to it, so they are dropped with it.
void ForgetPrefabsFrom(std::size_t loadOrder) {
    std::erase_if(prefabs, [&](const auto& entry) {
        if (entry.second.loadOrder >= loadOrder) DestroyImmediate(entry.second.top);
        return entry.second.loadOrder >= loadOrder;
    });
}

}  // namespace

Ref<GameObject> ObjectBuilder::LoadPrefab(std::string_view path) {
    if (const auto known = prefabs.find(path); known != prefabs.end()) return known->second.top;
    const auto location = Resources::FindFile(Text::Format("prefabs/{}.yaml", path));
    if (!location) return {};

    const FirstUse::Span span(FirstUse::Kind::File, [&] { return location->string(); });
    const ContentNode file = ContentNode::ParseFile(*location);
    // The reference stays valid while nested loads insert further entries, which a std::map
    // allows.
    PrefabEntry& entry = prefabs.emplace(path, PrefabEntry{.loadOrder = prefabs.size()}).first->second;
    ObjectBuilder builder;
    try {
        entry.top = builder.Create(file, nullptr);
        if (!file.Find("name")) entry.top->SetName(location->stem().string());
        builder.ReadFields();
        // A partial prefab may leave required fields open. The check of a file that nests it
        // covers the cloned components too, unless that file is partial as well.
        const ContentNode* partial = file.Find("partial");
        if (!partial || !partial->AsBool()) builder.CheckRequiredFields();
    } catch (...) {
        // Create can throw before `entry.top` is assigned, whereas the builder's own `top` is set
        // before any entry is applied.
        DestroyImmediate(builder.top);
        ForgetPrefabsFrom(entry.loadOrder);
        throw;
    }
    entry.isComplete = true;
    return entry.top;
}

GameObject& ObjectBuilder::BuildScene(const ContentNode& file) {
    ObjectBuilder builder;
    try {
        builder.Create(file, nullptr).SetName("");
        if (builder.top->GetComponents<Component>().Count() > 1) file.Fail("a scene has children, but no components");
        builder.ReadFields();
        builder.CheckRequiredFields();
    } catch (...) {
        DestroyImmediate(builder.top);
        throw;
    }
    return *builder.top;
}

std::pair<std::string, int> ObjectBuilder::SplitOrdinal(const ContentNode& where, const std::string& text) {
    const std::size_t mark = text.rfind('#');
    if (mark == text.npos) return {text, 1};
    // Text that is no number becomes 0, so "AudioSource#x" fails just like "AudioSource#0".
    const int ordinal = Text::ParseInt(text.substr(mark + 1)).value_or(0);
    if (ordinal < 1) where.Fail("expected a number from 1 after # in " + text);
    return {text.substr(0, mark), ordinal};
}

GameObject& ObjectBuilder::Create(const ContentNode& node, GameObject* parent) {
    const ContentNode* prefab = node.Find("prefab");
    GameObject& object =
        prefab ? World::CloneAsleep(LoadNestedPrefab(*prefab), parent) : World::CreateAsleep("GameObject", parent);
    if (!parent) top = object;
    // Layer 0 counts as not chosen, so the child takes its parent's layer; its own `layer` entry
    // can still change that in Apply.
    if (parent && object.GetLayer() == 0) ChangeLayer(object, parent->GetLayer());
    declarations[&object] = &node;
    Apply(object, node);
    return object;
}

void ObjectBuilder::Apply(GameObject& object, const ContentNode& node) {
    // The layer comes first wherever it is written, because children take it on.
    if (const ContentNode* layer = node.Find("layer")) ChangeLayer(object, ReadLayer(*layer));
    // Entries apply in the order written, so `overrides` reaches the children that came with the
    // prefab and those from a `children` entry above it.
    for (const ContentNode& entry : node.AsMap()) ApplyEntry(object, entry);
}

void ObjectBuilder::ApplyEntry(GameObject& object, const ContentNode& entry) {
    const std::string& key = entry.GetKey();
    if (key == "name") return object.SetName(entry.AsText());
    if (key == "tag") return object.SetTag(entry.AsText());
    if (key == "active") return object.SetActive(entry.AsBool());
    if (key == "position") return object.GetTransform().SetLocalPosition(ValueOf<Vector3>(entry));
    if (key == "rotation") return object.GetTransform().SetLocalRotation(ValueOf<Quaternion>(entry));
    if (key == "scale") return object.GetTransform().SetLocalScale(ValueOf<Vector3>(entry));

    if (key == "components") {
        for (const ContentNode& component : entry.AsMap()) ApplyComponent(object, component);
    } else if (key == "children") {
        for (const ContentNode& child : entry.AsList()) Create(child, &object);
    } else if (key == "overrides") {
        for (const ContentNode& change : entry.AsMap()) {
            const Ref<Transform> target = object.GetTransform().Find(change.GetKey());
            if (!target || !target->IsChildOf(object.GetTransform()))
                change.Fail("there is no such object to override");
            // ApplyEntry passes over a `prefab` key, so without this check the change would be
            // ignored silently.
            if (change.Find("prefab")) change.Fail("an override cannot change the prefab");
            Apply(target->GetGameObject(), change);
        }
    } else if (key != "prefab" && key != "layer" && key != "partial") {
        entry.Fail(
            "an object has name, prefab, tag, layer, active, position, rotation, scale, components, children and "
            "overrides");
    }
}

void ObjectBuilder::ApplyComponent(GameObject& object, const ContentNode& entry) {
    const auto [name, ordinal] = SplitOrdinal(entry, entry.GetKey());
    const ComponentType* type = ComponentType::Find(name);
    if (!type) entry.Fail("there is no such component class");

    List<Ref<Component>> present = object.GetComponents<Component>();
    // Numbering counts the exact class; components of a derived class do not take up a number.
    present.RemoveIf([&](const Ref<Component>& component) { return &component->GetType() != type; });
    // With two present, #2 configures the second, #3 adds another and #4 fails.
    if (ordinal > present.Count() + 1) entry.Fail("the one before it is missing");
    pending.push_back({ordinal <= present.Count() ? present[ordinal - 1].Get() : &object.AddComponent(*type), &entry});
}

void ObjectBuilder::ReadFields() const {
    for (const auto& [component, fields] : pending) {
        Schema schema;
        component->Describe(schema);
        schema.Read(*fields, {&component->GetGameObject(), top.Get()}, "enabled");
        if (const ContentNode* enabled = fields->Find("enabled")) component->SetEnabled(enabled->AsBool());
    }
}

void ObjectBuilder::CheckRequiredFields() const {
    for (const Ref<Component>& component : top->GetComponentsInChildren<Component>(Search::IncludeInactive)) {
        Ref<Transform> declared = component->GetTransform();
        while (!declarations.contains(&declared->GetGameObject())) declared = declared->GetParent();
        Schema schema;
        component->Describe(schema);
        schema.CheckRequired(*declarations.at(&declared->GetGameObject()), component->GetPath());
    }
}
