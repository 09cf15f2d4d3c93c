#include "pilot/journey.h"

#include <fstream>
#include <iomanip>
#include <sstream>

#include "platform/core/text.h"

namespace {

constexpr int maxIncludeDepth = 16;

template <class T>
T Require(std::optional<T> number, const std::string& word) {
    if (!number) throw StepError("expected a number, not '" + word + "'");
    return *number;
}

void Append(Journey& journey, const std::filesystem::path& file, int depth) {
    if (depth > maxIncludeDepth) throw StepError("the script includes itself");
    std::ifstream stream(file);
    if (!stream || std::filesystem::is_directory(file)) throw StepError("cannot read " + file.string());

    std::string text;
    for (int number = 1; std::getline(stream, text); ++number) {
        const std::string description = Text::Format("{}:{}: {}", file.string(), number, Text::Trim(text));
        try {
            Words words(text);
            if (words.Accept("include")) {
                Append(journey, file.parent_path() / words.TakeText(), depth + 1);
                words.ExpectEnd();
            } else if (words.Accept("needs render")) {
                journey.needsRender = true;
                words.ExpectEnd();
            } else if (!words.IsEmpty()) {
                journey.lines.push_back({description, words});
            }
        } catch (const StepError& error) {
            throw StepError(description + ": " + error.what());
        }
    }
}

}  // namespace

Words::Words(std::string_view line) {
    std::istringstream stream{std::string(line)};
    while (stream >> std::ws && !stream.eof() && stream.peek() != '#') {
        if (!(stream >> std::quoted(words.emplace_back()))) throw StepError("a closing quote is missing");
    }
}

bool Words::Accept(std::string_view phrase) {
    int at = next;
    for (const std::string& word : Text::Split(phrase, " ")) {
        if (!words.HasIndex(at) || words[at++] != word) return false;
    }
    next = at;
    return true;
}

std::string Words::TakeText() {
    if (IsEmpty()) throw StepError("an argument is missing");
    return words[next++];
}

int Words::TakeInt() {
    const std::string word = TakeText();
    return Require(Text::ParseInt(word), word);
}

float Words::TakeFloat() {
    const std::string word = TakeText();
    return Require(Text::ParseFloat(word), word);
}

void Words::ExpectEnd() const {
    if (!IsEmpty()) throw StepError("unexpected '" + words[next] + "'");
}

Journey Journey::Load(const std::filesystem::path& file) {
    Journey journey;
    Append(journey, file, 0);
    return journey;
}
