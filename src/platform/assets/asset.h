#pragma once

#include <string>

#include "platform/scene/object.h"

class Schema;

/// Something that is loaded once and shared: a mesh, a material, a table of data. Copies of an object share its assets.
///
/// A class says where its files are with `folder` and `extension`. It is read from YAML through Describe, unless it has
/// a `static Shared<T> LoadFile(const std::filesystem::path&)`, which throws ContentError for a bad file.
class Asset {
public:
    static constexpr const char* folder = "data";
    static constexpr const char* extension = ".yaml";

    virtual ~Asset() = default;

    virtual void Describe(Schema& /*schema*/) {}
    /// Called once content has set the fields. It may throw ContentError.
    virtual void OnLoaded() {}

    /// The file's name without folder or extension.
    const std::string& GetName() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    /// Lets content pick this class with a `type:` entry.
    static bool Register(const std::type_info& type, Shared<Asset> (*create)());
    /// Null for an unknown name.
    static Shared<Asset> Create(std::string_view typeName);

private:
    std::string name;
};

#define VELTRANE_ASSET(Class)                                \
    [[maybe_unused]] static const bool isRegistered##Class = \
        Asset::Register(typeid(Class), [] { return Shared<Asset>(std::make_shared<Class>()); })
