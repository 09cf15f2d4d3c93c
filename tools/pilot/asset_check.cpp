/*
 * Logs an error for each localized text with an unknown key, scene by scene as the pilot opens
 * them, then in the prefabs, which were loaded beforehand. Unused components are found another
 * way: the keys of the YAML files go into one set, against which the names of the registered
 * component types are compared. Text faults go to the error log, while the summary and the unused
 * components go to standard output.
 */
#include "pilot/asset_check.h"

#include <iostream>
#include <set>

#include "foundation/localization/localized_text.h"
#include "foundation/names.h"
#include "pilot/pilot.h"
#include "platform/assets/resources.h"
#include "platform/core/text.h"

namespace {

void CollectKeys(const ContentNode& node, std::set<std::string>& keys) {
    // Only the part before the first "#" counts, so "Name#2" is kept as "Name". Keys of plain
    // fields land in the same set, so a component that shares its name with a field passes as
    // used.
    keys.insert(Text::Split(node.GetKey(), "#").front());
    if (!node.IsMap() && !node.IsList()) return;
    for (const ContentNode& child : node.IsMap() ? node.AsMap() : node.AsList()) CollectKeys(child, keys);
}

/// Reads the files, not the loaded objects, where components have already been added and destroyed by waking.
void PrintUnusedComponents() {
    std::set<std::string> keys;
    for (const std::string folder : {"prefabs", "scenes"}) {
        for (const std::string& path : Resources::ListFiles(folder, ".yaml")) {
            CollectKeys(ContentNode::ParseFile(Resources::FindFile(folder + "/" + path + ".yaml").value()), keys);
        }
    }
    for (const ComponentType* type : ComponentType::GetRegistered()) {
        if (!keys.contains(type->name)) std::cout << "unused component: " << type->name << '\n';
    }
}

void CheckTextKeys(const List<Ref<LocalizedText>>& texts, const std::string& file) {
    for (const Ref<LocalizedText>& text : texts) {
        if (text->HasUnknownKey()) Debug::LogError("{}: {}: unknown text key \"{}\"", file, text->GetPath(), text->key);
    }
}

}  // namespace

void CheckAssets(Pilot& pilot) {
    OrderedMap<std::string, Ref<GameObject>> prefabs;
    for (const std::string& path : Resources::ListFiles("prefabs", ".yaml"))
        prefabs[path] = Resources::Load<GameObject>(path);

    // The other scenes count on the managers that the first one leaves behind.
    List<std::string> scenes = Resources::ListFiles("scenes", ".yaml");
    // Being stable, the partition leaves the remaining scenes in their listed order.
    std::ranges::stable_partition(scenes, [](const std::string& name) { return name == SceneNames::boot; });
    for (const std::string& name : scenes) {
        pilot.LoadScene(name);
        CheckTextKeys(FindObjectsOfType<LocalizedText>(Search::IncludeInactive), "scenes/" + name);
    }
    for (const auto& [path, prefab] : prefabs) {
        // A prefab that failed to load is null and has no texts to check, though the summary still
        // counts it.
        if (prefab)
            CheckTextKeys(prefab->GetComponentsInChildren<LocalizedText>(Search::IncludeInactive), "prefabs/" + path);
    }

    std::cout << "checked " << prefabs.Count() << " prefabs and " << scenes.Count() << " scenes\n";
    PrintUnusedComponents();
}
