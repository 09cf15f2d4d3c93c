/*
 * Reads a pilot script and the scripts it includes into one flat list of lines whose blocks are
 * joined by indices. Load hands one Journey and one BlockMatcher to Append, which reads line by
 * line, calls itself for an include, and tells the matcher about each flow line just after adding
 * it. Words cuts a line into words and gives them out from the front, so a stored line holds just
 * what its keyword left over. A failure travels up as a StepError and gains the text of its line
 * on the way.
 */
#include "pilot/journey.h"

#include <fstream>
#include <iomanip>
#include <sstream>

#include "platform/core/text.h"

namespace {

// The first script has depth 0, so sixteen nested includes pass and the seventeenth throws.
constexpr int maxIncludeDepth = 16;

template <class T>
T Require(std::optional<T> number, const std::string& word) {
    if (!number) throw StepError("expected a number, not '" + word + "'");
    return *number;
}

/// `$1` to `$9` become the arguments of the include.
std::string Substitute(std::string text, const List<std::string>& arguments) {
    for (std::size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at)) {
        // A single digit counts: `$12` is `$1` followed by a 2, while `$0` or a lone `$` stays as
        // it is.
        const bool isNumbered = at + 1 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '9';
        if (!isNumbered) {
            ++at;
            continue;
        }
        const int index = text[at + 1] - '1';
        if (!arguments.HasIndex(index)) throw StepError(Text::Format("the include gives no ${}", index + 1));
        text.replace(at, 2, arguments[index]);
        // Goes on behind the inserted text, so a `$` within an argument is not replaced in its
        // turn.
        at += arguments[index].size();
    }
    return text;
}

/// Pairs each `if`, `else` and `repeat` with its `end` as the lines come.
class BlockMatcher {
public:
    explicit BlockMatcher(Journey& journey) : lines(journey.lines) {}

    void Open() { open.push_back(lines.Count() - 1); }

    // Runs once the else is in the list, so Count() is the index of the line after it. With an if
    // at 0 and its else at 2, the if jumps to 3, and the else takes its place as the open block. A
    // second else then finds no If on top and throws.
    void Else() {
        if (open.empty() || lines[open.back()].flow != Journey::Flow::If) throw StepError("an else without an if");
        lines[open.back()].jump = lines.Count();
        open.back() = lines.Count() - 1;
    }

    void End() {
        if (open.empty()) throw StepError("an end without an if or a repeat");
        const int start = open.back();
        open.pop_back();
        // The line after the end is where the block is left. For a repeat at 0 with its end at 2,
        // the repeat jumps to 3 and the end jumps back to 0; the end of an if keeps -1.
        lines[start].jump = lines.Count();
        if (lines[start].flow == Journey::Flow::Repeat) lines.back().jump = start;
    }

    /// The loop's count lives in this process, so a restart would begin it again.
    void CheckRestart() const {
        // Looks through all the open blocks, not just the innermost, so a restart within an if
        // within a repeat is refused too.
        for (const int index : open) {
            if (lines[index].flow == Journey::Flow::Repeat) throw StepError("a restart cannot be inside a repeat");
        }
    }

    void CheckClosed() const {
        if (!open.empty()) throw StepError(lines[open.back()].description + ": the block has no end");
    }

private:
    List<Journey::Line>& lines;
    // Indices of the lines whose end is still to come, innermost last.
    List<int> open;
};

// All depths share `blocks`, and CheckClosed waits for the last line of all, so a block may begin
// in one script and end in another.
void Append(Journey& journey, BlockMatcher& blocks, const std::filesystem::path& file,
            const List<std::string>& arguments, int depth) {
    if (depth > maxIncludeDepth) throw StepError("the script includes itself");
    std::ifstream stream(file);
    // On Linux a directory can be opened as a stream and fails only when read, which would pass
    // for an empty script.
    if (!stream || std::filesystem::is_directory(file)) throw StepError("cannot read " + file.string());

    std::string text;
    for (int number = 1; std::getline(stream, text); ++number) {
        // Holds the raw text first, so that a failure in Substitute can name its line too.
        std::string description = Text::Format("{}:{}: {}", file.string(), number, Text::Trim(text));
        try {
            // Comes before the split into words, so an argument with blanks turns into several
            // words unless the script puts quotes around its `$1`.
            text = Substitute(text, arguments);
            description = Text::Format("{}:{}: {}", file.string(), number, Text::Trim(text));
            Words words(text);
            // Stores the words as they stand at the call, so it must come after Accept has taken
            // the keyword.
            const auto add = [&](Journey::Flow flow) { journey.lines.push_back({description, words, flow}); };
            if (words.Accept("include")) {
                // The path is relative to the folder of the script that includes it, not to the
                // working folder.
                const std::filesystem::path included = file.parent_path() / words.TakeText();
                List<std::string> given;
                while (!words.IsEmpty()) given.push_back(words.TakeText());
                Append(journey, blocks, included, given, depth + 1);
            } else if (words.Accept("needs render")) {
                journey.needsRender = true;
                words.ExpectEnd();
            } else if (words.Accept("needs size")) {
                journey.size = ReadScreenSize(words.TakeText());
                words.ExpectEnd();
            } else if (words.Accept("if")) {
                add(Journey::Flow::If);
                blocks.Open();
            } else if (words.Accept("else")) {
                words.ExpectEnd();
                add(Journey::Flow::Else);
                blocks.Else();
            } else if (words.Accept("end")) {
                words.ExpectEnd();
                add(Journey::Flow::End);
                blocks.End();
            } else if (words.Accept("repeat")) {
                const int passes = words.TakeInt();
                if (passes < 1 || !words.Accept("until")) throw StepError("expected repeat N until CONDITION");
                add(Journey::Flow::Repeat);
                journey.lines.back().passes = passes;
                blocks.Open();
            } else if (!words.IsEmpty()) {
                // Tries a copy, because Accept would take the word away from the step that is
                // stored next.
                if (Words(words).Accept("restart")) blocks.CheckRestart();
                add(Journey::Flow::Step);
            }
        } catch (const StepError& error) {
            // Each include on the way adds its own line in front, so the message reads from the
            // outermost script inwards.
            throw StepError(description + ": " + error.what());
        }
    }
}

}  // namespace

Words::Words(std::string_view line) {
    std::istringstream stream{std::string(line)};
    // A `#` begins a comment only where a word would start: `a#b` is one word, and a quoted "#1"
    // is kept.
    while (stream >> std::ws && !stream.eof() && stream.peek() != '#') {
        if (!(stream >> std::quoted(words.emplace_back()))) throw StepError("a closing quote is missing");
    }
}

bool Words::Accept(std::string_view phrase) {
    // `next` moves only after the whole phrase has matched, so "needs render" tried on "needs
    // size" takes nothing.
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
    BlockMatcher blocks(journey);
    Append(journey, blocks, file, {}, 0);
    blocks.CheckClosed();
    return journey;
}

std::pair<int, int> ReadScreenSize(const std::string& word) {
    constexpr int maxPixels = 8192;
    const List<std::string> sides = Text::Split(word, "x");
    // A wrong number of sides and a side that is no number both become 0, so the range check below
    // refuses them with one message: "450xabc" gives 450 and 0.
    const int width = sides.Count() == 2 ? Text::ParseInt(sides.front()).value_or(0) : 0;
    const int height = sides.Count() == 2 ? Text::ParseInt(sides.back()).value_or(0) : 0;
    if (std::min(width, height) < 1 || std::max(width, height) > maxPixels) {
        throw StepError("expected a size such as 450x800, not '" + word + "'");
    }
    return {width, height};
}
