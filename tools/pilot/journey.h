#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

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

/// A pilot script, with the scripts that it includes written out.
struct Journey {
    struct Line {
        /// "file:line: text", for failures.
        std::string description;
        Words words;
    };

    /// Throws StepError.
    static Journey Load(const std::filesystem::path& file);

    List<Line> lines;
    bool needsRender = false;
};
