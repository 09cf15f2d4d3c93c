#include "platform/assets/content_node.h"

#include <cmath>

#include <yaml-cpp/yaml.h>

#include "platform/assets/resources.h"
#include "platform/core/text.h"

/// Copies a parsed document, with limits that keep aliases from recursing or multiplying without end.
class YamlConverter {
public:
    explicit YamlConverter(std::string origin) : file(std::make_shared<const std::string>(std::move(origin))) {}

    ContentNode Convert(const YAML::Node& yaml, std::string key, int line, int depth) {
        ContentNode node;
        node.file = file;
        node.key = std::move(key);
        node.line = line;
        if (depth > maxDepth || ++nodeCount > maxNodes) node.Fail("the file is nested too deeply or is too large");

        if (yaml.IsScalar()) {
            node.kind = ContentNode::Kind::Scalar;
            node.text = yaml.Scalar();
        } else if (yaml.IsSequence()) {
            node.kind = ContentNode::Kind::List;
            for (const YAML::Node& item : yaml)
                node.children.push_back(Convert(item, node.key, LineOf(item), depth + 1));
        } else if (yaml.IsMap()) {
            node.kind = ContentNode::Kind::Map;
            for (const auto& entry : yaml) {
                ContentNode child = Convert(entry.second, entry.first.Scalar(), LineOf(entry.first), depth + 1);
                if (node.Find(child.key)) child.Fail("is written twice");
                node.children.push_back(std::move(child));
            }
        }
        return node;
    }

private:
    static constexpr int maxDepth = 100;
    static constexpr int maxNodes = 1'000'000;

    static int LineOf(const YAML::Node& yaml) { return yaml.Mark().line + 1; }

    Shared<const std::string> file;
    int nodeCount = 0;
};

ContentNode ContentNode::ParseFile(const std::filesystem::path& file) {
    return Parse(TextAsset::LoadFile(file)->GetText(), file.string());
}

ContentNode ContentNode::Parse(const std::string& yaml, std::string origin) {
    try {
        return YamlConverter(origin).Convert(YAML::Load(yaml), "", 1, 0);
    } catch (const YAML::Exception& error) {
        throw ContentError(Text::Format("{}:{}: {}", origin, error.mark.line + 1, error.msg));
    }
}

const std::string& ContentNode::AsText() const {
    if (!IsScalar()) Fail(IsNull() ? "has no value" : "expected a single value");
    return text;
}

bool ContentNode::AsBool() const {
    if (AsText() != "true" && text != "false") Fail("expected true or false, not " + text);
    return text == "true";
}

int ContentNode::AsInt() const {
    if (const auto number = Text::ParseInt(AsText())) return *number;
    Fail("expected a whole number, not " + text);
}

std::int64_t ContentNode::AsLong() const {
    if (const auto number = Text::ParseLong(AsText())) return *number;
    Fail("expected a whole number, not " + text);
}

double ContentNode::AsDouble() const {
    if (AsText() == ".inf") return INFINITY;
    if (text == "-.inf") return -INFINITY;
    if (const auto number = Text::ParseDouble(text); number && std::isfinite(*number)) return *number;
    Fail("expected a number, not " + text);
}

const std::vector<ContentNode>& ContentNode::AsList() const {
    if (!IsList() && !IsNull()) Fail("expected a list");
    return children;
}

const std::vector<ContentNode>& ContentNode::AsMap() const {
    if (!IsMap() && !IsNull()) Fail("expected a map");
    return children;
}

const ContentNode* ContentNode::Find(std::string_view name) const {
    const auto found = std::ranges::find(AsMap(), name, &ContentNode::key);
    return found == children.end() ? nullptr : &*found;
}

const ContentNode& ContentNode::Require(std::string_view name) const {
    if (const ContentNode* found = Find(name)) return *found;
    Fail(Text::Format("needs `{}`", name));
}

std::string ContentNode::GetLocation() const {
    return Text::Format("{}:{}{}{}", file ? *file : "", line, key.empty() ? "" : ": ", key);
}

void ContentNode::Fail(std::string_view problem) const {
    throw ContentError(Text::Format("{}: {}", GetLocation(), problem));
}
