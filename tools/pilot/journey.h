#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/core/list.h"

/// A step that is malformed, or that the game did not follow.
class StepError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words of a step, which are taken from the front. Asking for what is not there throws StepError.
class Words {
public:
    /// Splits at blanks, keeps double-quoted texts whole, and drops a comment.
    explicit Words(std::string_view line);

    bool IsEmpty() const { return next == words.Count(); }
    /// Takes the words of `phrase` if they come next.
    bool Accept(std::string_view phrase);
    std::string TakeText();
    int TakeInt();
    float TakeFloat();
    void ExpectEnd() const;

private:
    List<std::string> words;
    int next = 0;
};

/// "WIDTHxHEIGHT", two sides of 1 to 8192 pixels.
std::pair<int, int> ReadScreenSize(const std::string& word);

/// A pilot script, with the scripts that it includes written out.
struct Journey {
    /// What a line does to the order of the lines.
    enum class Flow {
        Step,
        /// `if CONDITION`: goes on past `jump` unless the condition holds.
        If,
        /// Goes on at `jump`, the end of its `if`.
        Else,
        /// The end of an `if`, which does nothing, or of a `repeat`, which goes back to `jump`.
        End,
        /// `repeat N until CONDITION`: goes on at `jump`, past its end, once the condition holds.
        Repeat,
    };

    struct Line {
        /// "file:line: text", for failures.
        std::string description;
        /// What follows the keyword of a flow line.
        Words words;
        Flow flow = Flow::Step;
        /// The index of the line to go on with, or -1.
        int jump = -1;
        /// The most passes of a `repeat`.
        int passes = 0;
    };

    /// Throws StepError.
    static Journey Load(const std::filesystem::path& file);

    List<Line> lines;
    bool needsRender = false;
    /// The screen in pixels that the script is about, which wins over the one that the run was given; 0 x 0 when none.
    std::pair<int, int> size;
};
