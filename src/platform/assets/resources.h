#pragma once

#include <filesystem>
#include <optional>

#include "platform/assets/asset.h"
#include "platform/assets/content_node.h"
#include "platform/scene/event.h"
#include "platform/scene/game_object.h"

/// How one class of assets is found and read.
struct AssetKind {
    const std::type_info& type;
    const char* folder;
    const char* extension;
    Shared<Asset> (*create)() = nullptr;
    Shared<Asset> (*loadFile)(const std::filesystem::path&) = nullptr;
    bool (*accepts)(const Asset&) = nullptr;
    /// What a content file gets in place of a damaged one of this kind, so that the rest of it still loads.
    Shared<Asset> (*makeStandIn)() = nullptr;

    template <class T>
    static AssetKind Of() {
        AssetKind kind{typeid(T), T::folder, T::extension};
        kind.accepts = [](const Asset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; };
        if constexpr (requires(std::filesystem::path file) { T::LoadFile(file); }) {
            kind.loadFile = [](const std::filesystem::path& file) { return Shared<Asset>(T::LoadFile(file)); };
        } else if constexpr (std::is_default_constructible_v<T>) {
            kind.create = [] { return Shared<Asset>(std::make_shared<T>()); };
        }
        if constexpr (requires { T::MakeStandIn(); }) {
            kind.makeStandIn = [] { return Shared<Asset>(T::MakeStandIn()); };
        }
        return kind;
    }
};

/// A text file, named by its path below `assets/` with its extension: "paths/swoop.json".
class TextAsset : public Asset {
public:
    static constexpr const char* folder = "";
    static constexpr const char* extension = "";

    explicit TextAsset(std::string text, std::string origin = {}) : text(std::move(text)), origin(std::move(origin)) {}
    static Shared<TextAsset> LoadFile(const std::filesystem::path& file);

    const std::string& GetText() const { return text; }
    /// The file that the text was read from, for messages about its content; empty for a text made in code.
    const std::string& GetOrigin() const { return origin; }

private:
    std::string text;
    std::string origin;
};

/// Prefabs and assets by path. A path is relative to the folder of its kind and has no extension:
/// Load<GameObject>("ships/ship1") reads `assets/prefabs/ships/ship1.yaml`. What was loaded stays loaded.
class Resources {
public:
    /// A file could not be read: the text is the error that was logged, which begins with the file. Content that
    /// named it got a stand-in, where its kind has one; code that loaded it got null.
    static inline Event<const std::string&> OnDamaged;

    /// Gives a Ref for GameObject or a component on the prefab's top object, and a Shared for an asset.
    /// Null when there is no such file. A faulty file is logged, raises OnDamaged and gives null too.
    template <class T>
    static auto Load(std::string_view path) {
        if constexpr (std::is_same_v<T, GameObject>) {
            return LoadPrefab(path);
        } else if constexpr (std::derived_from<T, Component>) {
            const Ref<GameObject> prefab = LoadPrefab(path);
            return prefab ? prefab->GetComponent<T>() : nullptr;
        } else {
            return std::static_pointer_cast<T>(LoadAsset(AssetKind::Of<T>(), path));
        }
    }

    /// Everything in a folder and below it, sorted by path.
    template <class T>
    static auto LoadAll(std::string_view folder) {
        List<decltype(Load<T>(folder))> loaded;
        for (const std::string& path : ListPaths<T>(folder)) {
            if (auto item = Load<T>(path)) loaded.push_back(item);
        }
        return loaded;
    }

    /// Forgets a loaded asset, which is freed once nothing else holds it.
    static void UnloadAsset(const Shared<Asset>& asset);
    /// Makes an asset that code has built available under a path.
    template <class T>
    static void Provide(std::string_view path, Shared<T> asset) {
        Remember(AssetKind::Of<T>(), path, std::move(asset));
    }

    /// Searches this folder before `assets/` and the baked art, which are found next to the program.
    static void AddRoot(std::filesystem::path folder);
    /// Searches the folder no more, and forgets the assets loaded under the names of its files, so that another
    /// folder may hold other files under those names. Prefabs are kept.
    static void RemoveRoot(const std::filesystem::path& folder);
    /// Nothing when no root has the file, or when the path tries to leave the roots.
    static std::optional<std::filesystem::path> FindFile(std::string_view path);
    /// The files below `folder` in all roots: sorted, relative to `folder`, without `extension`.
    static List<std::string> ListFiles(std::string_view folder, std::string_view extension);

    /// The asset that a field names by path or writes out in place. Throws ContentError.
    static Shared<Asset> Read(const AssetKind& kind, const ContentNode& node);
    /// The asset that content names by path; null when there is no such file. A damaged file of a kind with a
    /// stand-in is logged, raises OnDamaged once and gives the stand-in from then on. Throws ContentError otherwise.
    static Shared<Asset> ReadPath(const AssetKind& kind, std::string_view path);
    /// The file's path below the root that holds it, as content names it: "textures/map/chart.png".
    static std::string ToContentPath(const std::filesystem::path& file);

private:
    template <class T>
    static List<std::string> ListPaths(std::string_view folder) {
        if constexpr (std::derived_from<T, Asset>) {
            return ListPathsIn(T::folder, folder, T::extension);
        } else {
            return ListPathsIn("prefabs", folder, ".yaml");
        }
    }
    static List<std::string> ListPathsIn(std::string_view base, std::string_view folder, std::string_view extension);
    static Ref<GameObject> LoadPrefab(std::string_view path);
    static Shared<Asset> LoadAsset(const AssetKind& kind, std::string_view path);
    static void Remember(const AssetKind& kind, std::string_view path, Shared<Asset> asset);
};
