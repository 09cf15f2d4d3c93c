#include "platform/assets/content_node.h"

#include <atomic>
#include <cmath>
#include <future>
#include <limits>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include <yaml-cpp/yaml.h>

#include "platform/assets/resources.h"
#include "platform/core/text.h"
#include "platform/core/worker_pool.h"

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

namespace {

namespace fs = std::filesystem;

/// Reads ahead: a content file that another names, such as a prefab that a scene places, is parsed on a worker while
/// the game's thread builds what came before it. Only whole files are read ahead, and the builder takes the same
/// nodes that it would have parsed itself, errors included.
class ReadAhead {
public:
    ReadAhead() { IndexFiles(); }

    /// The file's nodes when they were read ahead and the file has not changed since; else nothing.
    std::optional<ContentNode> Take(const fs::path& file) {
        Shared<Entry> entry;
        {
            const std::scoped_lock lock(mutex);
            const auto found = entries.find(file.lexically_normal().string());
            if (found == entries.end()) return std::nullopt;
            entry = found->second;
            entries.erase(found);
        }
        // When no worker has begun it yet, this thread does it rather than wait behind other work.
        if (!entry->isClaimed.exchange(true)) return std::nullopt;
        if (Stamp(file) != entry->stamp) return std::nullopt;
        return entry->result.get();
    }

    /// Parses a file and sends workers to the content files that it names.
    ContentNode ParseAndLookAhead(const fs::path& file) {
        {
            const std::scoped_lock lock(mutex);
            seen.insert(file.lexically_normal().string());
        }
        ContentNode node = ContentNode::Parse(TextAsset::LoadFile(file)->GetText(), file.string());
        LookAhead(node);
        return node;
    }

    /// Files that nobody took are dropped, and are parsed again if they are needed after all.
    void Forget() {
        const std::scoped_lock lock(mutex);
        entries.clear();
    }

private:
    struct Entry {
        fs::path file;
        /// When the file was last written, and its size, since times are only as fine as the system's clock tick.
        std::pair<fs::file_time_type, std::uintmax_t> stamp;
        std::atomic<bool> isClaimed = false;
        std::promise<ContentNode> parsed;
        std::future<ContentNode> result = parsed.get_future();
    };

    static std::pair<fs::file_time_type, std::uintmax_t> Stamp(const fs::path& file) {
        std::error_code error;
        return {fs::last_write_time(file, error), fs::file_size(file, error)};
    }

    /// Content files by their path below their kind's folder, without extension, as fields name them. Scenes are not
    /// named so, and art is the build's.
    void IndexFiles() {
        for (const std::string& path : Resources::ListFiles("", ".yaml")) {
            if (path.starts_with("scenes/") || path.starts_with("art/")) continue;
            const std::size_t slash = path.find('/');
            const std::optional<fs::path> file = Resources::FindFile(path + ".yaml");
            if (slash == path.npos || !file) continue;
            byName.emplace(path.substr(slash + 1), file->lexically_normal().string());
        }
    }

    void LookAhead(const ContentNode& node) {
        std::vector<std::string> named;
        Collect(node, named);
        if (named.empty()) return;
        const std::scoped_lock lock(mutex);
        for (std::string& file : named) {
            if (!seen.insert(file).second) continue;
            auto entry = std::make_shared<Entry>();
            entry->file = file;
            entry->stamp = Stamp(entry->file);
            entries.emplace(std::move(file), entry);
            WorkerPool::Run([this, entry] {
                if (entry->isClaimed.exchange(true)) return;
                try {
                    entry->parsed.set_value(ParseAndLookAhead(entry->file));
                } catch (...) {
                    entry->parsed.set_exception(std::current_exception());
                }
            });
        }
    }

    void Collect(const ContentNode& node, std::vector<std::string>& named) {
        if (node.IsScalar()) {
            if (node.AsText().find('/') == std::string::npos) return;
            const auto [first, last] = byName.equal_range(node.AsText());
            for (auto found = first; found != last; ++found) named.push_back(found->second);
        } else {
            for (const ContentNode& child : node.IsList() ? node.AsList() : node.AsMap()) Collect(child, named);
        }
    }

    std::unordered_multimap<std::string, std::string> byName;
    std::mutex mutex;
    std::unordered_map<std::string, Shared<Entry>> entries;
    /// Every file read ahead once is not read ahead again: what is built from it stays loaded.
    std::unordered_set<std::string> seen;
};

ReadAhead& TheReadAhead() {
    static auto& readAhead = *new ReadAhead;
    return readAhead;
}

}  // namespace

ContentNode ContentNode::ParseFile(const std::filesystem::path& file) {
    if (std::optional<ContentNode> node = TheReadAhead().Take(file)) return std::move(*node);
    return TheReadAhead().ParseAndLookAhead(file);
}

void ContentNode::ForgetReadAhead() { TheReadAhead().Forget(); }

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
    const std::optional<double> number = Text::ParseDouble(text);
    if (!number) Fail("expected a number, not " + text);
    // Most numbers end up in floats, where a larger one would turn into infinity unseen.
    if (std::abs(*number) > std::numeric_limits<float>::max())
        Fail("expected a number within -3.4E+38 and 3.4E+38, not " + text);
    return *number;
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
