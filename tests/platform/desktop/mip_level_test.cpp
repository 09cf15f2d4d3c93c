/*
 * Checks that building a mip level from rows streamed one at a time gives the same bytes as
 * working on the whole level in memory. Seeded random pictures go through both paths: the whole
 * level is bled and halved directly, while its rows are fed to LevelsFromRows, whose upload
 * callback reassembles them for comparison. A second test covers rows of the wrong size or number.
 */
#include "platform/desktop/gl/mip_level.h"

#include <random>

#include <gtest/gtest.h>

namespace {

/// A third of the pixels empty, the others of any colour and alpha, a few of them clear but coloured.
MipLevel MakeSpeckled(int width, int height, unsigned seed) {
    std::mt19937 chance(seed);
    // Zero-filled, so a pixel skipped below stays clear black.
    MipLevel level{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
    for (int i = 0; i < width * height; ++i) {
        if (chance() % 3 == 0) continue;
        // Braced initialisers run left to right, so a seed always gives the same picture.
        level.Put(i, {std::uint8_t(chance()), std::uint8_t(chance()), std::uint8_t(chance()),
                      std::uint8_t(chance() % 4 == 0 ? 0 : chance())});
    }
    return level;
}

}  // namespace

// The rows as a file gives them, top first, bled and halved as the whole level would be, across runs and the wrap
// from the bottom row round to the top one.
TEST(LevelsFromRowsTest, MakeWhatTheWholeLevelMakes) {
    const struct { int width, height; } sizes[] = {{1, 1}, {3, 1}, {1, 3}, {2, 2}, {5, 2}, {7, 5}, {40, 70}, {33, 64}};
    for (const auto [width, height] : sizes) {
        const MipLevel whole = MakeSpeckled(width, height, width * 100 + height);
        MipLevel bled = whole;
        bled.BleedColors();
        const std::size_t rowBytes = std::size_t{4} * width;
        for (const bool makesNext : {false, true}) {
            std::vector<std::uint8_t> uploaded(whole.bytes.size());
            // Counted per row, because a row uploaded twice with equal bytes would not show in the
            // pixels.
            std::vector<int> timesUploaded(height);
            const auto upload = [&](int bottom, int rowCount, std::span<const std::uint8_t> bytes) {
                ASSERT_EQ(bytes.size(), rowBytes * rowCount);
                std::ranges::copy(bytes, uploaded.begin() + bottom * rowBytes);
                for (int y = bottom; y < bottom + rowCount; ++y) ++timesUploaded[y];
            };
            LevelsFromRows levels(width, height, upload, makesNext);
            // Row 0 is the bottom one, so a 5x2 level gives bytes 20 to 39 first, then 0 to 19.
            for (int y = height - 1; y >= 0; --y) levels.Take(std::span(whole.bytes).subspan(y * rowBytes, rowBytes));
            const MipLevel next = levels.Finish();

            SCOPED_TRACE(testing::Message() << width << "x" << height << (makesNext ? " with the next level" : ""));
            EXPECT_EQ(uploaded, bled.bytes);
            EXPECT_EQ(timesUploaded, std::vector<int>(height, 1));
            if (makesNext) {
                // Halved from the unbled level, so bled colours must not reach the next one.
                const MipLevel half = whole.Halved();
                EXPECT_EQ(std::pair(next.width, next.height), std::pair(half.width, half.height));
                EXPECT_EQ(next.bytes, half.bytes);
            }
        }
        LevelsFromRows halvedOnly(width, height, nullptr, true);
        for (int y = height - 1; y >= 0; --y) halvedOnly.Take(std::span(whole.bytes).subspan(y * rowBytes, rowBytes));
        EXPECT_EQ(halvedOnly.Finish().bytes, whole.Halved().bytes);
    }
}

TEST(LevelsFromRowsTest, RefuseRowsThatThePictureDoesNotHave) {
    const std::vector<std::uint8_t> row(8);
    LevelsFromRows levels(2, 1, nullptr, true);
    EXPECT_THROW(levels.Take(std::span(row).first(4)), std::invalid_argument);
    EXPECT_THROW(levels.Finish(), std::invalid_argument);
    // Still accepted, so neither refusal above may count as a row or end the picture.
    levels.Take(row);
    EXPECT_THROW(levels.Take(row), std::invalid_argument);
}
