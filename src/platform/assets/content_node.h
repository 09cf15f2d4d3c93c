#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"

/// A fault in a content file. The message names the file and, where there is one, the line and field.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value in a YAML file that remembers where it was written. Asking for the wrong kind throws ContentError.
class ContentNode {
public:
    /// Content files that this one names are read ahead on workers, and taken from there when they are parsed.
    static ContentNode ParseFile(const std::filesystem::path& file);
    /// Drops what was read ahead and not taken, once a scene is built.
    static void ForgetReadAhead();
    /// `origin` stands for the file name in errors.
    static ContentNode Parse(const std::string& yaml, std::string origin);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    const std::string& AsText() const;
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsLong() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    /// A null counts as an empty list or map.
    const std::vector<ContentNode>& AsList() const;
    const std::vector<ContentNode>& AsMap() const;

    /// The name that this node has in its map.
    const std::string& GetKey() const { return key; }
    /// Null when the map has no such entry.
    const ContentNode* Find(std::string_view name) const;
    const ContentNode& Require(std::string_view name) const;

    /// "file:line: field".
    std::string GetLocation() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class YamlConverter;

    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    int line = 0;
    Shared<const std::string> file;
    /// The items of a list carry the list's key.
    std::string key;
    std::string text;
    std::vector<ContentNode> children;
};
