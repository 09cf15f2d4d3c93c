#include "foundation/saved_value_check.h"

#include <climits>
#include <limits>

#include <gtest/gtest.h>

#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"

namespace {

struct StoredValue {
    std::string key;
    PrefValue value;
    bool isUsable;
};

StoredValue Scrambled(const std::string& key, int number, bool isUsable) {
    return {PrefsStore::Scramble(key), PrefsStore::Scramble(std::to_string(number)), isUsable};
}

}  // namespace

// The indices and counts that the start uses to pick a prefab, a card, a slot or a loop's length, at the edges of what
// the game writes, and counts that need only be whole numbers.
TEST(SavedValueCheckTest, IndicesAndCountsAreUsableOnlyWithinWhatTheGameWrites) {
    const StoredValue cases[] = {
        {PrefKeys::shipIndex, 0, true},
        {PrefKeys::shipIndex, 3, true},
        {PrefKeys::shipIndex, 1, false},
        {PrefKeys::shipIndex, -1, false},
        {PrefKeys::shipIndex, "0", false},
        Scrambled(PrefKeys::activeCard, 1, true),
        Scrambled(PrefKeys::activeCard, 9, true),
        Scrambled(PrefKeys::activeCard, 0, false),
        Scrambled(PrefKeys::activeCard, 10, false),
        {PrefKeys::nextLoadingHint, 6, true},
        {PrefKeys::nextLoadingHint, -1, false},
        {PrefKeys::nextLoadingHint, INT_MAX, false},
        Scrambled(PrefKeys::lastQueuedRequest, 99, true),
        Scrambled(PrefKeys::lastQueuedRequest, 100, false),
        Scrambled(PrefKeys::lastQueuedRequest, INT_MAX, false),
        Scrambled(PrefKeys::adPlacementCount, 100, true),
        Scrambled(PrefKeys::adPlacementCount, INT_MAX, false),
        Scrambled(PrefKeys::adPlacementCount, -1, false),
        {PrefKeys::HintAttempts(8), INT_MAX, true},
        {PrefKeys::HintAttempts(1), -1, false},
        {PrefKeys::HintLastResult(1), 2, false},
        Scrambled(PrefKeys::Item(30), 2, true),
        {PrefsStore::Scramble(PrefKeys::Item(30)), PrefsStore::Scramble("two"), false},
        {PrefsStore::Scramble(PrefKeys::BossKills(8, 3)), PrefsStore::Scramble("1.5"), false},
        {PrefKeys::difficulty, 3, true},
        {PrefKeys::difficulty, 4, false},
        {PrefKeys::language, 1, true},
        {PrefKeys::language, 14, true},
        {PrefKeys::language, 0, false},
        {PrefKeys::language, 99, false},
        {PrefKeys::musicVolume, 0.158f, true},
        {PrefKeys::musicVolume, -3.0f, false},
        {PrefKeys::effectsVolume, 1.0f, true},
        {PrefKeys::effectsVolume, std::numeric_limits<float>::quiet_NaN(), false},
        {PrefKeys::effectsVolume, 1, false},
        // A key that the game gives no range keeps whatever it holds.
        {PrefKeys::lastSharedImage, "any text", true},
    };
    for (const StoredValue& stored : cases) {
        EXPECT_EQ(SavedValueCheck::IsUsable(stored.key, stored.value), stored.isUsable)
            << stored.key << " = "
            << std::visit([](const auto& held) { return Text::Format("{}", held); }, stored.value);
    }
}
