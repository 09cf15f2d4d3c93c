/*
 * Holds the list of fuzz targets, makes mutated inputs from samples, and sets up surroundings that
 * are the same in every run. Targets add themselves through FuzzTargetEntry objects and are found
 * by name afterwards. InitializeFuzzing comes before any input, since it installs the clock and
 * the sink that fills the messages. BeginFuzzInput then clears the messages and the folder, so
 * that one input leaves nothing for the next.
 */
#include "fuzz/fuzzing.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/core/clock.h"
#include "platform/core/debug.h"
#include "platform/storage/temporary_folder.h"

namespace {

// Created at the first call, because entries may be registered from other files during static
// initialization, when a plain global might not exist yet.
std::vector<FuzzTarget>& Targets() {
    static std::vector<FuzzTarget> targets;
    return targets;
}

// Everything logged above Info since the last BeginFuzzInput.
std::vector<std::string> messages;

/// Values at the edges of what a field can hold, which careless code mishandles.
constexpr std::uint32_t edgeValues[] = {0,      1,      0x7f,       0x80,       0xff,      0x7fff,
                                        0x8000, 0xffff, 0x7fffffff, 0x80000000, 0xffffffff};
constexpr int mostEdits = 6;
// Limits the bytes removed or copied as well as those inserted, so a single edit stays local.
constexpr std::size_t longestInsert = 64;

// Gives an index below the count, or 0 for an empty range, where the remainder would divide by
// zero.
std::size_t Pick(RandomStream& chance, std::size_t count) { return count == 0 ? 0 : chance.Next() % count; }

void Edit(std::string& bytes, const std::vector<std::string>& samples, RandomStream& chance) {
    // May equal the size, so that inserts can also append. The edits that change one byte move
    // such a position back to the last byte.
    const std::size_t at = Pick(chance, bytes.size() + 1);
    switch (chance.Next() % 8) {
        case 0:
            if (!bytes.empty()) bytes[std::min(at, bytes.size() - 1)] ^= static_cast<char>(1 << chance.Next() % 8);
            break;
        case 1:
            if (!bytes.empty()) bytes[std::min(at, bytes.size() - 1)] = static_cast<char>(chance.Next());
            break;
        case 2: {
            const std::uint32_t value = edgeValues[Pick(chance, std::size(edgeValues))];
            // One, two or four bytes, the usual widths of an integer field.
            const std::size_t width = std::size_t{1} << chance.Next() % 3;
            // Writes the low byte first and stops at the end of the input, so the length never
            // changes. For example, 0x8000 at width 2 writes 00 80.
            for (std::size_t i = 0; i < width && at + i < bytes.size(); ++i)
                bytes[at + i] = static_cast<char>(value >> 8 * i);
            break;
        }
        // The count is limited by what follows the position, and at the very end it is 0.
        case 3: bytes.erase(at, Pick(chance, std::min(bytes.size() - at, longestInsert) + 1)); break;
        case 4: bytes.insert(at, std::string(Pick(chance, longestInsert) + 1, static_cast<char>(chance.Next()))); break;
        case 5: {
            const std::size_t from = Pick(chance, bytes.size());
            // The piece is copied by substr before the insert moves the bytes, so it may overlap
            // the position.
            bytes.insert(at, bytes.substr(from, Pick(chance, longestInsert) + 1));
            break;
        }
        case 6: {
            // Splices in a piece of any sample, which may replace up to 63 bytes. This brings
            // together parts that are valid on their own.
            const std::string& other = samples[Pick(chance, samples.size())];
            const std::size_t from = Pick(chance, other.size());
            bytes.replace(at, Pick(chance, longestInsert), other.substr(from, Pick(chance, longestInsert) + 1));
            break;
        }
        // Cuts the input off at the position, as a truncated file would be.
        default: bytes.resize(at); break;
    }
}

}  // namespace

void Require(bool condition, std::string_view fault) {
    if (!condition) throw FuzzFault(std::string(fault));
}

FuzzTargetEntry::FuzzTargetEntry(FuzzTarget target) { Targets().push_back(target); }

const std::vector<FuzzTarget>& GetFuzzTargets() { return Targets(); }

// The reference points into the list itself, so it holds only as long as no further target is
// registered.
const FuzzTarget& FindFuzzTarget(std::string_view name) {
    const auto found = std::ranges::find(Targets(), name, &FuzzTarget::name);
    if (found == Targets().end()) throw std::out_of_range("there is no fuzz target " + std::string(name));
    return *found;
}

// A stepped clock and a fixed seed make a run repeatable, so that an input that failed once fails
// again.
void InitializeFuzzing() {
    Clock::Install(std::make_shared<SteppedClock>());
    Random::Seed(1);
    Debug::SetSink([](LogLevel level, std::string_view message) {
        if (level != LogLevel::Info) messages.emplace_back(message);
    });
}

const std::filesystem::path& GetFuzzFolder() {
    // Made at the first call and shared by all inputs of the process.
    static const TemporaryFolder folder;
    return folder.GetPath();
}

const std::vector<std::string>& GetFuzzMessages() { return messages; }

void BeginFuzzInput() {
    messages.clear();
    for (const auto& entry : std::filesystem::directory_iterator(GetFuzzFolder())) std::filesystem::remove_all(entry);
}

// Applies one to six edits in a row to a copy of a random sample, so the samples stay intact.
// There must be at least one sample. The same samples and the same state of the stream give the
// same bytes.
std::string Mutate(const std::vector<std::string>& samples, RandomStream& chance) {
    std::string bytes = samples[Pick(chance, samples.size())];
    const int edits = 1 + static_cast<int>(chance.Next() % mostEdits);
    for (int i = 0; i < edits; ++i) Edit(bytes, samples, chance);
    return bytes;
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // For an empty file the copy above transfers nothing and marks the stream as failed, but the
    // result is still the correct empty string.
    return bytes.str();
}

void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary);
    // Flushing inside the condition brings a failed write to light here, before the input is used,
    // and not unseen when the file closes.
    if (!(out << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}
