#include "platform/graphics/render_texture.h"
#include "support/game_test.h"

using TextureTest = GameTest;

TEST_F(TextureTest, FilesStartAtTheTopAndPixelsAtTheBottom) {
    // One pixel wide: red above blue.
    using namespace std::string_view_literals;
    constexpr auto file =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x02\x08"
        "\x02\x00\x00\x00\x16\xe3\x21\x70\x00\x00\x00\x0d\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\x00\x02\xff\x01"
        "\x08\x00\x01\xff\xd9\x90\xbb\x35\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"sv;
    Texture2D texture(128, 128);
    const auto revision = texture.GetRevision();
    ASSERT_TRUE(texture.LoadImage(file));
    EXPECT_THAT(texture.GetPixels(), testing::ElementsAre(Color::blue, Color::red));
    EXPECT_GT(texture.GetRevision(), revision);
    // A game file's pixels are decoded another way, when they are first read; its rows have no alpha.
    WriteAsset("textures/tall.png", std::string(file));
    const auto loaded = std::dynamic_pointer_cast<Texture2D>(Resources::Load<Texture>("tall"));
    ASSERT_TRUE(loaded);
    EXPECT_THAT(loaded->GetPixels(), testing::ElementsAre(Color::blue, Color::red));

    ASSERT_TRUE(texture.LoadImage(texture.EncodeToPNG()));
    EXPECT_EQ(texture.GetPixel(5, -2), Color::blue);
    texture.wrapMode = TextureWrapMode::Clamp;
    EXPECT_EQ(texture.GetPixel(5, 2), Color::red);
}

TEST_F(TextureTest, BadPicturesChangeNothing) {
    const std::string good = Texture2D(8, 8).EncodeToPNG();
    std::string huge = good;
    huge[18] = huge[22] = 0x30;  // the high bytes of the width and height
    Texture2D texture(2, 2);
    for (const std::string& bad : {std::string(), std::string("<html>"), good.substr(0, 45), huge}) {
        EXPECT_FALSE(texture.LoadImage(bad));
        EXPECT_EQ(texture.GetWidth(), 2);
    }

    // A file is checked whole when it is loaded, though its pixels are decoded only when needed.
    std::string damaged = good;
    damaged[damaged.find("IDAT") + 6] ^= 0x10;
    WriteAsset("textures/broken.png", good.substr(0, 45));
    WriteAsset("textures/damaged.png", damaged);
    EXPECT_FALSE(Resources::Load<Texture>("broken"));
    EXPECT_FALSE(Resources::Load<Texture>("damaged"));
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("broken.png"), testing::HasSubstr("damaged.png")));
}

// A file whose checksum is wrong, or a JPEG under a PNG's name, still loads, and decodes the same way once more after
// the graphics device has taken its pixels.
TEST_F(TextureTest, AFileThatIsNotAWholePngDecodesAgainAsItFirstDid) {
    Texture2D picture(2, 1);
    picture.SetPixel(0, 0, Color::red);
    picture.SetPixel(1, 0, Color::blue);
    std::string file = picture.EncodeToPNG();
    const std::size_t data = file.find("IDAT") + 4;
    const auto length = static_cast<std::size_t>(static_cast<unsigned char>(file[data - 5]));
    file[data + length] ^= 0x01;  // the first byte of the pixels' checksum, for a chunk of under 256 bytes
    WriteAsset("textures/unchecked.png", file);
    const auto loaded = std::dynamic_pointer_cast<Texture2D>(Resources::Load<Texture>("unchecked"));
    ASSERT_TRUE(loaded);
    EXPECT_THAT(loaded->GetPixels(), testing::ElementsAre(Color::red, Color::blue));
    loaded->ReleasePixels();
    EXPECT_THAT(loaded->GetPixels(), testing::ElementsAre(Color::red, Color::blue));
}

// The graphics device takes a picture that is not in memory from its file a row at a time, top row first, where the
// decoder gives its rows as they are stored: with or without alpha, but not with a gamma of its own.
TEST_F(TextureTest, APictureNotInMemoryIsReadForTheDeviceRowByRowWhereItsFileAllows) {
    using namespace std::string_view_literals;
    Texture2D speckled(3, 2);
    for (int i = 0; i < 6; ++i) speckled.SetPixel(i % 3, i / 3, Color(i / 5.0f, 1 - i / 5.0f, 0.5f, i / 6.0f));
    const std::string withAlpha = speckled.EncodeToPNG();
    // One pixel wide, red above blue, without alpha.
    const std::string withoutAlpha(
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x02\x08"
        "\x02\x00\x00\x00\x16\xe3\x21\x70\x00\x00\x00\x0d\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\x00\x02\xff\x01"
        "\x08\x00\x01\xff\xd9\x90\xbb\x35\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"sv);
    // A gamma of 1, after the header.
    const std::string linear = withAlpha.substr(0, 33) +
                               std::string("\x00\x00\x00\x04gAMA\x00\x01\x86\xa0\x31\xe8\x96\x5f"sv) +
                               withAlpha.substr(33);
    const struct {
        const char* name;
        const std::string& file;
        bool isReadByRows;
    } cases[] = {{"alpha", withAlpha, true}, {"opaque", withoutAlpha, true}, {"linear", linear, false}};
    for (const auto& [name, file, isReadByRows] : cases) {
        WriteAsset(Text::Format("textures/{}.png", name), file);
        const auto loaded = std::dynamic_pointer_cast<Texture2D>(Resources::Load<Texture>(name));
        ASSERT_TRUE(loaded) << name;
        std::vector<std::uint8_t> rows;
        const bool isRead = loaded->ReadRowsForDevice(
            [&](std::span<const std::uint8_t> row) { rows.insert(rows.begin(), row.begin(), row.end()); });
        EXPECT_EQ(isRead, isReadByRows) << name;
        EXPECT_FALSE(loaded->HasPixelsInMemory()) << name;
        const std::span<const std::uint8_t> pixels = std::as_const(*loaded).GetBytes();
        EXPECT_EQ(rows, isRead ? std::vector(pixels.begin(), pixels.end()) : std::vector<std::uint8_t>()) << name;
        EXPECT_FALSE(loaded->ReadRowsForDevice([](std::span<const std::uint8_t>) {})) << "its pixels are in memory now";
    }
}

TEST_F(TextureTest, ATemporaryIsLentOnlyOnceAtATime) {
    const auto first = RenderTexture::GetTemporary(8, 8);
    first->filterMode = FilterMode::Point;
    RenderTexture::ReleaseTemporary(first);
    RenderTexture::ReleaseTemporary(first);

    EXPECT_NE(RenderTexture::GetTemporary(8, 8, 16), first);
    EXPECT_EQ(RenderTexture::GetTemporary(8, 8), first);
    EXPECT_EQ(first->filterMode, FilterMode::Bilinear);
    EXPECT_NE(RenderTexture::GetTemporary(8, 8), first);
}
