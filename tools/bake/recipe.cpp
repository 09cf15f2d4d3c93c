/*
 * Wraps YAML values so that a wrong one is reported with its file and line. Each Recipe carries
 * its node and the file name, and the values found inside it are new Recipes that carry the same
 * name. The readers build on one another: Numbers on Items and Number, IntegerOr on NumberOr,
 * which uses Find. Errors leave through FailAt as a runtime_error, so callers need not check
 * results.
 */
#include "bake/recipe.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include <yaml-cpp/yaml.h>

namespace bake {
namespace {

[[noreturn]] void FailAt(const std::string& file, const YAML::Mark& mark, const std::string& problem) {
    throw std::runtime_error(file + ":" + std::to_string(std::max(mark.line, 0) + 1) + ": " + problem);
}

}  // namespace

Recipe::Recipe(const YAML::Node& node, std::string file)
    : node(std::make_shared<YAML::Node>(node)), file(std::move(file)) {}

Recipe Recipe::Load(const std::string& file) {
    try {
        return Recipe(YAML::LoadFile(file), file);
    } catch (const YAML::Exception& error) {
        // Covers a file that cannot be opened as well as one that does not parse.
        FailAt(file, error.mark, error.msg);
    }
}

void Recipe::Fail(const std::string& problem) const { FailAt(file, node->Mark(), problem); }

void Recipe::AllowOnly(const Keys& keys, const Keys& moreKeys) const {
    if (!node->IsMap()) Fail("expected keys and values");
    for (const auto& entry : *node) {
        const std::string& key = entry.first.Scalar();
        if (std::ranges::count(keys, key) + std::ranges::count(moreKeys, key) == 0) {
            FailAt(file, entry.first.Mark(), "unknown key '" + key + "'");
        }
    }
}

std::optional<Recipe> Recipe::Find(std::string_view key) const {
    if (!node->IsMap()) Fail("expected keys and values");
    // The node is const, so looking up an absent key does not add it to the map. A key written
    // without a value still counts as found, and then fails when it is read as a number or text.
    const YAML::Node value = (*node)[std::string(key)];
    if (!value) return std::nullopt;
    return Recipe(value, file);
}

Recipe Recipe::operator[](std::string_view key) const { return LookUp(*this, std::string(key), "key"); }

Recipe Recipe::LookUp(const Recipe& table, const std::string& name, const std::string& what) const {
    // The search is in the table, but the failure below carries the position of this value.
    if (auto entry = table.Find(name)) return *entry;
    Fail("missing " + what + " '" + name + "'");
}

bool Recipe::IsList() const { return node->IsSequence(); }

std::vector<Recipe> Recipe::Items(size_t atLeast) const {
    // The default minimum is 1, so an empty list fails, in OneOrMore too.
    if (!IsList() || node->size() < atLeast) Fail("expected a list of at least " + std::to_string(atLeast));
    std::vector<Recipe> items;
    for (const YAML::Node& item : *node) items.push_back(Recipe(item, file));
    return items;
}

std::vector<Recipe> Recipe::OneOrMore() const { return IsList() ? Items() : std::vector{*this}; }

std::string Recipe::Text() const {
    if (!node->IsScalar()) Fail("expected a single value");
    return node->Scalar();
}

std::vector<std::string> Recipe::Words() const {
    auto words = SplitWords(Text());
    if (words.empty()) Fail("expected at least one word");
    return words;
}

float Recipe::Number() const {
    float number = 0;
    // YAML accepts .inf and .nan as floats, so the value must also be finite.
    if (!YAML::convert<float>::decode(*node, number) || !std::isfinite(number)) Fail("expected a number");
    return number;
}

float Recipe::Number(float min, float max) const {
    const float number = Number();
    if (number >= min && number <= max) return number;
    std::ostringstream problem;
    problem << "expected a number from " << min << " to " << max;
    Fail(problem.str());
}

std::vector<float> Recipe::Numbers(size_t atLeast, size_t atMost) const {
    std::vector<float> numbers;
    for (const Recipe& item : Items(atLeast)) numbers.push_back(item.Number());
    if (numbers.size() > atMost) Fail("expected at most " + std::to_string(atMost) + " numbers");
    return numbers;
}

float Recipe::NumberOr(std::string_view key, float fallback, float min, float max) const {
    const auto value = Find(key);
    // The limits apply to a value from the file; the fallback is returned unchecked.
    return value ? value->Number(min, max) : fallback;
}

int Recipe::IntegerOr(std::string_view key, int fallback, int min, int max) const {
    const float number = NumberOr(key, fallback, min, max);
    // A whole number written as 3.0 passes, 2.5 does not. The fallback is an int, so this branch
    // is reached only when the key exists, and the lookup for the error finds it.
    if (number != std::floor(number)) (*this)[key].Fail("expected a whole number");
    return static_cast<int>(number);
}

bool Recipe::Flag(std::string_view key) const {
    const auto value = Find(key);
    bool flag = false;
    // An absent key means false.
    if (value && !YAML::convert<bool>::decode(*value->node, flag)) value->Fail("expected true or false");
    return flag;
}

std::vector<std::string> SplitWords(const std::string& text) {
    std::istringstream stream(text);
    // Splits at any run of whitespace, so no word is empty. Blank text gives an empty list, which
    // Words rejects.
    return {std::istream_iterator<std::string>(stream), {}};
}

}  // namespace bake
