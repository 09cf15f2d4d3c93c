#include <chrono>
#include <climits>
#include <csignal>
#include <cstdint>
#include <iostream>

#include <sys/wait.h>
#include <unistd.h>

#include "foundation/names.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "foundation/saved_value_check.h"
#include "platform/storage/pref_cache.h"
#include "platform/storage/pref_database.h"
#include "platform/storage/profile.h"
#include "support/game_test.h"

namespace fs = std::filesystem;

namespace {

enum class Form { Plain, ScrambledInt, ScrambledFloat };

struct SavedNumber {
    std::string key;
    Form form;
    double usual;
};

/// A player some way into the game, with a value of each kind of number that the start reads.
List<SavedNumber> MakePlayer() {
    using enum Form;
    List<SavedNumber> numbers = {
        {PrefKeys::stars, ScrambledInt, 5000},
        {PrefKeys::started, ScrambledInt, 1},
        {PrefKeys::phase, Plain, 0},
        {PrefKeys::starsSpent, Plain, 300},
        {PrefKeys::playCount, Plain, 20},
        {PrefKeys::level, Plain, 2},
        {PrefKeys::difficulty, Plain, 1},
        {PrefKeys::controlMode, Plain, 1},
        {PrefKeys::mode, Plain, 0},
        {PrefKeys::shipIndex, Plain, 0},
        {PrefKeys::language, Plain, 0},
        {PrefKeys::activeCard, ScrambledInt, 2},
        {PrefKeys::runsWithoutItem, ScrambledInt, 1},
        {PrefKeys::itemLuckBonus, ScrambledFloat, 0.5},
        {PrefKeys::StageState(PlayMode::Campaign, 1), Plain, 2},
        {PrefKeys::StageState(PlayMode::Campaign, 2), Plain, 1},
        {PrefKeys::BestScore(PlayMode::Campaign, 1), Plain, 1000},
        {PrefKeys::ChosenDifficulty(PlayMode::Campaign, 1), Plain, 1},
        {PrefKeys::Item(1), ScrambledInt, 2},
        {PrefKeys::CardPieces(1), ScrambledInt, 3},
        {PrefKeys::TimerRunning("U1"), ScrambledInt, 1},
        {PrefKeys::TimerElapsed("U1"), ScrambledFloat, 10},
        {PrefKeys::TimerBaseDuration("U1"), ScrambledFloat, 60},
        {PrefKeys::TimerTotalDuration("U1"), ScrambledFloat, 60},
    };
    for (int kind = 0; kind < 8; ++kind) numbers.push_back({PrefKeys::UpgradeLevel(kind), ScrambledInt, 3});
    for (int stock = 0; stock < 3; ++stock) numbers.push_back({PrefKeys::Stock(stock), ScrambledInt, 3});
    for (const char* store : {PrefKeys::pendingScores, PrefKeys::pendingRequests, PrefKeys::pendingAchievements})
        numbers.push_back({PrefKeys::ReportCount(store), ScrambledInt, 1});
    return numbers;
}

void Put(PrefTable& values, const SavedNumber& number, double value) {
    switch (number.form) {
        case Form::Plain: values[number.key] = static_cast<int>(value); break;
        case Form::ScrambledInt:
            values[PrefsStore::Scramble(number.key)] = PrefsStore::Scramble(std::to_string(static_cast<int>(value)));
            break;
        case Form::ScrambledFloat:
            values[PrefsStore::Scramble(number.key)] = PrefsStore::Scramble(Text::FromFloat(static_cast<float>(value)));
            break;
    }
}

List<double> GetExtremes(Form form) {
    if (form == Form::ScrambledFloat) return {-3.4e38, 3.4e38};
    return {INT_MIN, INT_MAX};
}

class SavedExtremesTest : public GameTest {
protected:
    /// Starts the game in a process of its own on a save that holds `values`, and gives the number of times the start
    /// looked up a saved key, or nothing when the start logged an error, died or never ended.
    std::optional<std::uint64_t> Start(const PrefTable& values) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        PrefDatabase::WriteWhole(folder / "save.db", {.values = values});
        int channel[2];
        if (pipe(channel) != 0) return std::nullopt;
        const pid_t child = fork();
        if (child == 0) {
            close(channel[0]);
            SavedValueCheck::Install();
            const bool opened = Profile::Open(folder).error.empty();
            LoadScene(SceneNames::boot);
            RunSeconds(startSeconds);
            Profile::Close();
            const List<std::string> errors = TakeErrors();
            for (const std::string& error : errors) std::cerr << error << '\n';
            const std::uint64_t lookups = PrefCache::Get().lookups;
            const bool told = write(channel[1], &lookups, sizeof lookups) == sizeof lookups;
            _exit(opened && told && errors.empty() ? 0 : 1);
        }
        close(channel[1]);
        const auto begun = std::chrono::steady_clock::now();
        int status = 0;
        while (waitpid(child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() - begun > abandonAfter) kill(child, SIGKILL);
            usleep(pollMicroseconds);
        }
        std::uint64_t lookups = 0;
        const bool told = read(channel[0], &lookups, sizeof lookups) == sizeof lookups;
        close(channel[0]);
        if (!told || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
        return lookups;
    }

    /// Game time, in which the start reads the save and the first screens come.
    static constexpr float startSeconds = 2;
    /// What an extreme may add to the lookups of the usual start: a few per saved number it reads again. A start that
    /// walked a count of 2^31 - 1 looked up a key at each step.
    static constexpr std::uint64_t mostExtraLookups = 10000;
    /// Only a start that never ends is stopped, far beyond what the slowest build under load takes; the lookups judge
    /// the rest.
    static constexpr std::chrono::minutes abandonAfter{3};
    static constexpr useconds_t pollMicroseconds = 10000;

    const fs::path folder = scratchFolder / "profile";
};

}  // namespace

TEST_F(SavedExtremesTest, EachSavedNumberAtAnExtremeStartsTheGameWithAsLittleWorkAndWithoutAnError) {
    const List<SavedNumber> numbers = MakePlayer();
    PrefTable usual;
    for (const SavedNumber& number : numbers) Put(usual, number, number.usual);
    const std::optional<std::uint64_t> baseline = Start(usual);
    ASSERT_TRUE(baseline);

    for (const SavedNumber& number : numbers) {
        for (const double extreme : GetExtremes(number.form)) {
            PrefTable values = usual;
            Put(values, number, extreme);
            const std::optional<std::uint64_t> lookups = Start(values);
            EXPECT_TRUE(lookups) << number.key << " at " << extreme;
            if (lookups) {
                EXPECT_LT(*lookups, *baseline + mostExtraLookups) << number.key << " at " << extreme;
            }
        }
    }
}
