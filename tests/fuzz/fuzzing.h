#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/random.h"

/// An input from outside that the game handled badly: it lost saved data, or turned the input down without a word.
/// Crashes and undefined behaviour are the sanitizers' to catch.
class FuzzFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws FuzzFault unless the condition holds.
void Require(bool condition, std::string_view fault);

/// One kind of input that comes from outside the game, and the code that reads it.
struct FuzzTarget {
    const char* name;
    /// Real inputs of this kind, to mutate.
    std::vector<std::string> (*makeSamples)();
    /// Throws FuzzFault. Each input starts from the same state, whatever the one before did.
    void (*feed)(std::string_view input);
};

/// Registers a target while the program starts.
struct FuzzTargetEntry {
    explicit FuzzTargetEntry(FuzzTarget target);
};

const std::vector<FuzzTarget>& GetFuzzTargets();
/// Throws std::out_of_range when there is no such target.
const FuzzTarget& FindFuzzTarget(std::string_view name);

/// Once, before the first input: a clock, a log that only counts, and a folder for the files that targets write.
void InitializeFuzzing();
/// Emptied before each input.
const std::filesystem::path& GetFuzzFolder();
/// What was logged since the input began, errors and warnings alike.
const std::vector<std::string>& GetFuzzMessages();
/// Clears the folder and the messages.
void BeginFuzzInput();

/// A few random edits of a sample: flipped bits, odd numbers, cuts, repeats and pieces of another sample.
std::string Mutate(const std::vector<std::string>& samples, RandomStream& chance);

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);
