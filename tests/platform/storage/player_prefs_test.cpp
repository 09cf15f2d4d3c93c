/*
 * Checks that a key holds one value of one type, so that storing a string under it replaces the
 * integer before it.
 */
#include "platform/storage/player_prefs.h"

#include <gmock/gmock.h>

TEST(PlayerPrefsTest, TypesShareOneKeySpaceAndTheWrongOneReadsAsTheDefault) {
    PlayerPrefs::SetInt("key", 5);
    EXPECT_EQ(PlayerPrefs::GetFloat("key", -1), -1);
    PlayerPrefs::SetString("key", "5");
    EXPECT_EQ(PlayerPrefs::GetInt("key", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("key"), "5");
    EXPECT_THAT(PlayerPrefs::GetKeys(), testing::ElementsAre("key"));
}
