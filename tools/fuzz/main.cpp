// The libFuzzer entry: VELTRANE_FUZZ_TARGET names the target, and an empty corpus folder is seeded with its samples.

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "fuzz/fuzzing.h"

namespace {

// Set by LLVMFuzzerInitialize, which libFuzzer calls before the first input; seeding and feeding
// both rely on it.
const FuzzTarget* target = nullptr;

void SeedCorpus(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    // A folder that holds anything is left alone, so a corpus grown by earlier runs is not mixed
    // with samples again.
    if (!std::filesystem::is_empty(folder)) return;
    int number = 0;
    for (const std::string& sample : target->makeSamples()) {
        WriteBytes(folder / ("sample-" + std::to_string(++number)), sample);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argumentCount, char*** arguments) {
    const char* const name = std::getenv("VELTRANE_FUZZ_TARGET");
    if (!name) {
        std::fputs("Set VELTRANE_FUZZ_TARGET to one of:", stderr);
        for (const FuzzTarget& each : GetFuzzTargets()) std::fprintf(stderr, " %s", each.name);
        std::fputs("\n", stderr);
        std::exit(EXIT_FAILURE);
    }
    InitializeFuzzing();
    target = &FindFuzzTarget(name);
    // Options of libFuzzer begin with a dash, so the first argument without one is taken as the
    // corpus folder. Later folders are not seeded.
    for (int i = 1; i < *argumentCount; ++i) {
        if ((*arguments)[i][0] != '-') return SeedCorpus((*arguments)[i]), 0;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        target->feed({reinterpret_cast<const char*>(data), size});
    } catch (const FuzzFault& fault) {
        std::fprintf(stderr, "fault: %s\n", fault.what());
        // Aborting makes libFuzzer report a crash and keep the input that caused it.
        std::abort();
    }
    return 0;
}
