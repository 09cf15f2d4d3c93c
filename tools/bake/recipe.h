#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace YAML {
class Node;
}

namespace bake {

using Keys = std::vector<std::string_view>;

/// A value in a YAML source. Asking it for something that it is not throws "file:line: what is wrong".
class Recipe {
public:
    static Recipe Load(const std::string& file);

    [[noreturn]] void Fail(const std::string& problem) const;
    /// Fails on any other key, so that a typing slip is not silently ignored.
    void AllowOnly(const Keys& keys, const Keys& moreKeys = {}) const;

    std::optional<Recipe> Find(std::string_view key) const;
    Recipe operator[](std::string_view key) const;
    /// The entry of `table` that `name` names. A missing one is reported here, where it is used.
    Recipe LookUp(const Recipe& table, const std::string& name, const std::string& what) const;

    bool IsList() const;
    std::vector<Recipe> Items(size_t atLeast = 1) const;
    /// The items of a list, or else this value alone.
    std::vector<Recipe> OneOrMore() const;

    std::string Text() const;
    std::vector<std::string> Words() const;
    float Number() const;
    float Number(float min, float max) const;
    std::vector<float> Numbers(size_t atLeast, size_t atMost) const;

    float NumberOr(std::string_view key, float fallback, float min, float max) const;
    int IntegerOr(std::string_view key, int fallback, int min, int max) const;
    bool Flag(std::string_view key) const;

private:
    Recipe(const YAML::Node& node, std::string file);

    std::shared_ptr<const YAML::Node> node;
    std::string file;
};

std::vector<std::string> SplitWords(const std::string& text);

}  // namespace bake
