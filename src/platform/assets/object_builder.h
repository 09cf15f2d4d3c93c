#pragma once

#include "platform/assets/content_node.h"
#include "platform/scene/game_object.h"

/// Turns scene and prefab files into sleeping objects; `docs/content.md` describes the format.
/// A fault throws ContentError and leaves nothing behind.
class ObjectBuilder {
public:
    /// Null when there is no such file.
    static Ref<GameObject> LoadPrefab(std::string_view path);
    /// Returns an object whose children are the scene's top-level objects.
    static GameObject& BuildScene(const ContentNode& file);

    /// "AudioSource#2" is the second of its kind; without a number it is the first.
    static std::pair<std::string, int> SplitOrdinal(const ContentNode& where, const std::string& text);

private:
    struct PendingFields {
        Component* component;
        const ContentNode* fields;
    };

    GameObject& Create(const ContentNode& node, GameObject* parent);
    void Apply(GameObject& object, const ContentNode& node);
    void ApplyEntry(GameObject& object, const ContentNode& entry);
    void ApplyComponent(GameObject& object, const ContentNode& entry);
    /// Fields are read last, when every object that they may refer to exists.
    void ReadFields() const;
    void CheckRequiredFields() const;

    Ref<GameObject> top;
    List<PendingFields> pending;
    /// The objects that this file itself declares, and where.
    std::unordered_map<const GameObject*, const ContentNode*> declarations;
};
