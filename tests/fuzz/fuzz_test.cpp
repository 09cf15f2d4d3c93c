#include <cstdlib>

#include <gtest/gtest.h>

#include "fuzz/fuzzing.h"

namespace fs = std::filesystem;

namespace {

/// The mutations of each target in an ordinary run. VELTRANE_FUZZ_RUNS asks for more.
constexpr int usualRuns = 300;

int GetRunCount() {
    const char* const runs = std::getenv("VELTRANE_FUZZ_RUNS");
    return runs ? std::atoi(runs) : usualRuns;
}

std::vector<std::string> GetTargetNames() {
    std::vector<std::string> names;
    for (const FuzzTarget& target : GetFuzzTargets()) names.emplace_back(target.name);
    return names;
}

class FuzzTest : public testing::TestWithParam<std::string> {
protected:
    FuzzTest() : target(FindFuzzTarget(GetParam())) { InitializeFuzzing(); }

    /// False after reporting a fault. The input is kept first, so that a crash leaves it behind too.
    bool Feed(std::string_view input, const std::string& origin) {
        WriteBytes(lastInput, input);
        try {
            target.feed(input);
            return true;
        } catch (const FuzzFault& fault) {
            ADD_FAILURE() << origin << ": " << fault.what() << "\nThe input is in " << lastInput.string();
            return false;
        }
    }

    const FuzzTarget& target;
    const fs::path lastInput = fs::temp_directory_path() / ("veltrane-fuzz-" + GetParam() + ".last");
};

/// Every input that once went wrong stays in regressions/TARGET, and must go right ever after.
TEST_P(FuzzTest, ReadsItsRegressionsAndMutatedRealSamples) {
    const fs::path regressions = fs::path(VELTRANE_FUZZ_REGRESSIONS) / GetParam();
    if (fs::exists(regressions)) {
        for (const auto& entry : fs::directory_iterator(regressions)) {
            ASSERT_TRUE(Feed(ReadBytes(entry.path()), entry.path().string()));
        }
    }
    const std::vector<std::string> samples = target.makeSamples();
    for (const std::string& sample : samples) ASSERT_TRUE(Feed(sample, "a sample"));

    RandomStream chance(std::hash<std::string>()(GetParam()));
    for (int run = 0; run < GetRunCount(); ++run) {
        ASSERT_TRUE(Feed(Mutate(samples, chance), "mutation " + std::to_string(run)));
    }
    fs::remove(lastInput);
}

INSTANTIATE_TEST_SUITE_P(Inputs, FuzzTest, testing::ValuesIn(GetTargetNames()), [](const auto& info) {
    std::string name = info.param;
    std::ranges::replace(name, '-', '_');
    return name;
});

}  // namespace
