#include "platform/assets/resources.h"

#include <fstream>
#include <map>
#include <set>

#include "platform/assets/object_builder.h"
#include "platform/assets/schema.h"
#include "platform/core/debug.h"
#include "platform/core/first_use.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view typeKey = "type";

List<fs::path>& Roots() {
    static List<fs::path> roots = [] {
        std::error_code ignored;
        // On Linux this link points to the running program. If it cannot be read, the path is
        // empty and `assets` is looked for in the working directory.
        const fs::path program = fs::read_symlink("/proc/self/exe", ignored).parent_path();
        const fs::path data = fs::exists(program / "assets", ignored) ? program : program / "../share/veltrane";
        return List<fs::path>{fs::weakly_canonical(data / "assets", ignored), data / "baked"};
    }();
    return roots;
}

/// By file. Never freed, since other statics hold assets too. A null entry is being loaded.
std::map<std::string, Shared<Asset>>& Loaded() {
    static auto& loaded = *new std::map<std::string, Shared<Asset>>;
    return loaded;
}

std::string FileOf(const AssetKind& kind, std::string_view path) {
    // A kind without a folder gets no leading slash. Folder "sounds", path "ui/click" and
    // extension ".yaml" give "sounds/ui/click.yaml", which serves both as table key and as the
    // path for FindFile.
    return Text::Format("{}{}{}{}", kind.folder, *kind.folder ? "/" : "", path, kind.extension);
}

Shared<Asset> BuildAsset(const AssetKind& kind, const ContentNode& node) {
    const ContentNode* type = node.Find(typeKey);
    Shared<Asset> asset = type ? Asset::Create(type->AsText()) : nullptr;
    const bool namesClass = asset != nullptr;
    // Reached without a `type`, or when it yields no asset; the kind's default class is used then,
    // if it has one.
    if (!asset && kind.create) asset = kind.create();
    if (!asset || !kind.accepts(*asset)) node.Fail("needs the `type` of a " + NameOfType(kind.type));

    Schema schema;
    asset->Describe(schema);
    // `type` is passed on only if it picked the class; otherwise it is left to the asset's own
    // fields.
    schema.Read(node, {}, namesClass ? typeKey : "");
    schema.CheckRequired(node);
    try {
        asset->OnLoaded();
    } catch (const std::exception& error) {
        // Whatever OnLoaded throws is reported again at the node, so that the message points to
        // the content.
        node.Fail(error.what());
    }
    return asset;
}

/// Null when there is no such file. Throws ContentError.
Shared<Asset> FindOrLoad(const AssetKind& kind, std::string_view path) {
    const std::string file = FileOf(kind, path);
    if (const auto found = Loaded().find(file); found != Loaded().end()) {
        // If a.yaml names b.yaml and b.yaml names a.yaml, the second request for a.yaml finds the
        // null entry. This test must precede `accepts`, which dereferences the entry.
        if (!found->second) throw ContentError(file + " refers to itself");
        if (!kind.accepts(*found->second)) throw ContentError(file + " is no " + NameOfType(kind.type));
        return found->second;
    }

    const std::optional<fs::path> location = Resources::FindFile(file);
    if (!location) return nullptr;
    const FirstUse::Span span(FirstUse::Kind::File, [&] { return file; });
    // Creates the null entry that marks the load as running. The reference survives nested loads,
    // because inserting into a std::map moves nothing.
    Shared<Asset>& entry = Loaded()[file];
    try {
        entry = kind.loadFile ? kind.loadFile(*location) : BuildAsset(kind, ContentNode::ParseFile(*location));
    } catch (...) {
        // A null entry left behind would make the next attempt report a self-reference instead of
        // reading the file again.
        Loaded().erase(file);
        throw;
    }
    entry->SetName(location->stem().string());
    return entry;
}

template <class Loader>
auto LoggingFaults(Loader load) -> decltype(load()) {
    try {
        // Only ContentError is handled; other exceptions reach the caller. The result type must be
        // constructible from nullptr, as Ref and Shared are.
        return load();
    } catch (const ContentError& error) {
        Debug::LogError(error.what());
        Resources::OnDamaged.Raise(error.what());
        return nullptr;
    }
}

}  // namespace

Shared<TextAsset> TextAsset::LoadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw ContentError(file.string() + ": cannot be read");
    return std::make_shared<TextAsset>(std::string(std::istreambuf_iterator<char>(stream), {}), file.string());
}

// The root added last is searched first. Assets already in the table stay, even if the new folder
// has a file of the same name.
void Resources::AddRoot(fs::path folder) { Roots().insert(Roots().begin(), std::move(folder)); }

void Resources::RemoveRoot(const fs::path& folder) {
    // This must run before the root is erased, since FindFile has to find the files there still. A
    // relative path that is empty or begins with ".." lies outside the folder.
    std::erase_if(Loaded(), [&](const auto& entry) {
        const std::optional<fs::path> location = FindFile(entry.first);
        const fs::path relative = location ? location->lexically_relative(folder) : fs::path();
        return !relative.empty() && *relative.begin() != "..";
    });
    std::erase(Roots(), folder);
}

std::optional<fs::path> Resources::FindFile(std::string_view path) {
    // Normalizing first exposes detours: "a/../../b" becomes "../b" and is refused, while "a/../b"
    // becomes "b".
    const fs::path relative = fs::path(path).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
    for (const fs::path& root : Roots()) {
        std::error_code ignored;
        if (fs::is_regular_file(root / relative, ignored)) return root / relative;
    }
    return std::nullopt;
}

List<std::string> Resources::ListFiles(std::string_view folder, std::string_view extension) {
    // The set sorts the names and merges files that several roots have under the same name.
    std::set<std::string> names;
    for (const fs::path& root : Roots()) {
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, ignored)) {
            const std::string name = entry.path().lexically_relative(root / folder).string();
            if (entry.is_regular_file() && name.ends_with(extension))
                names.insert(name.substr(0, name.size() - extension.size()));
        }
    }
    return {names.begin(), names.end()};
}

List<std::string> Resources::ListPathsIn(std::string_view base, std::string_view folder, std::string_view extension) {
    List<std::string> paths = ListFiles((fs::path(base) / folder).string(), extension);
    // Puts `folder` back in front, so that the results can be passed to Load: "ship1" found in
    // "ships" becomes "ships/ship1".
    for (std::string& path : paths) path = (fs::path(folder) / path).string();
    return paths;
}

Ref<GameObject> Resources::LoadPrefab(std::string_view path) {
    return LoggingFaults([&] { return ObjectBuilder::LoadPrefab(path); });
}

Shared<Asset> Resources::LoadAsset(const AssetKind& kind, std::string_view path) {
    return LoggingFaults([&] { return FindOrLoad(kind, path); });
}

Shared<Asset> Resources::Read(const AssetKind& kind, const ContentNode& node) {
    if (node.IsNull()) return nullptr;
    // An asset written in place is built anew for each node and never enters the table. Kinds with
    // their own file loader have to be named by path.
    if (node.IsMap() && !kind.loadFile) return BuildAsset(kind, node);
    if (Shared<Asset> asset = ReadPath(kind, node.AsText())) return asset;
    node.Fail("there is no " + FileOf(kind, node.AsText()));
}

Shared<Asset> Resources::ReadPath(const AssetKind& kind, std::string_view path) {
    if (!kind.makeStandIn) return FindOrLoad(kind, path);
    try {
        return FindOrLoad(kind, path);
    } catch (const ContentError& error) {
        Debug::LogError(error.what());
        Shared<Asset> standIn = kind.makeStandIn();
        standIn->SetName(fs::path(path).filename().string());
        Remember(kind, path, standIn);
        OnDamaged.Raise(error.what());
        return standIn;
    }
}

std::string Resources::ToContentPath(const fs::path& file) {
    for (const fs::path& root : Roots()) {
        // The comparison works on the text of the paths, so the file need not exist. One outside
        // all roots is returned unchanged.
        const fs::path relative = file.lexically_normal().lexically_relative(root.lexically_normal());
        if (!relative.empty() && *relative.begin() != "..") return relative.string();
    }
    return file.string();
}

void Resources::Remember(const AssetKind& kind, std::string_view path, Shared<Asset> asset) {
    Loaded()[FileOf(kind, path)] = std::move(asset);
}

void Resources::UnloadAsset(const Shared<Asset>& asset) {
    // The copy keeps the asset alive during the sweep, even if the caller passed a reference to a
    // table entry. A null must not get this far, as it would match the entries still being loaded.
    if (asset) std::erase_if(Loaded(), [held = asset](const auto& entry) { return entry.second == held; });
}
