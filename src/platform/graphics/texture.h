#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string_view>

#include "platform/assets/asset.h"
#include "platform/core/list.h"
#include "platform/graphics/gpu_backed.h"
#include "platform/math/color.h"
#include "platform/math/geometry.h"

/// FullSizeBilinear is Bilinear from the picture's own pixels alone, never a smaller level, for one that is not drawn
/// much smaller than them: a software renderer then spares working out a level for each few pixels. FullSizePoint
/// takes the nearest of those pixels, for a picture so smooth that it gives about the same.
enum class FilterMode { Point, Bilinear, Trilinear, FullSizeBilinear, FullSizePoint };
enum class TextureWrapMode { Repeat, Clamp };
/// Alpha8 has one byte a pixel, which a shader finds in the red channel.
enum class TextureFormat { RGBA32, Alpha8 };

/// A picture that materials sample. Texture coordinates and pixels count from the bottom left.
class Texture : public Asset, public GpuBacked {
public:
    static constexpr const char* folder = "textures";
    static constexpr const char* extension = ".png";

    static Shared<Texture> LoadFile(const std::filesystem::path& file);
    /// One plain grey pixel in place of a picture file that cannot be read.
    static Shared<Texture> MakeStandIn();

    int GetWidth() const { return width; }
    int GetHeight() const { return height; }

    // Sampling settings do not change the revision.
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    float mipMapBias = 0;

protected:
    /// Throws std::invalid_argument for a side below 1 or above 16384.
    Texture(int width, int height);

    int width;
    int height;
};

/// A texture whose pixels are in memory. Edits reach the picture with Apply.
class Texture2D : public Texture {
public:
    /// Starts transparent black.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipMaps = false);

    static Shared<Texture2D> LoadFile(const std::filesystem::path& file);
    /// One white pixel.
    static const Shared<Texture2D>& GetWhite();

    /// Places outside the picture follow the wrap mode.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    /// Row by row from the bottom.
    List<Color> GetPixels() const;
    void SetPixels(const List<Color>& colors);
    void Apply() { MarkChanged(); }
    /// Copies pixels of the active render texture, or of the screen. Without a back end nothing changes.
    void ReadPixels(Rect source, int destinationX = 0, int destinationY = 0);

    /// Takes the size and pixels of a PNG or JPEG file. False, changing nothing, when the bytes are neither.
    bool LoadImage(std::string_view fileBytes);
    std::string EncodeToPNG() const;

    TextureFormat GetFormat() const { return format; }
    bool HasMipMaps() const { return mipMaps; }
    /// Heeded when the picture next reaches the graphics device, which builds its smaller levels then.
    void SetMipMaps(bool value) { mipMaps = value; }
    /// Tightly packed rows from the bottom, with straight alpha.
    std::span<const std::uint8_t> GetBytes() const;
    /// For writing: the texture no longer matches its file.
    std::span<std::uint8_t> GetBytes();

    /// Once the picture is on the graphics device, a texture that still matches the file it was loaded from frees its
    /// pixels; any later read decodes the file again. Others keep theirs, since nothing else holds them.
    void ReleasePixels() const;
    /// For the graphics device, which keeps a copy of its own: the pixels themselves when the texture matches its file
    /// and so lets them go, as ReleasePixels does, or else a copy of them.
    std::vector<std::uint8_t> TakeBytesForDevice() const;
    /// The same for every texture loaded from a file, drawn or not: those not yet drawn decode again when they are.
    static void ReleaseAllFilePixels();
    /// For the graphics device, when the pixels are not in memory and their file is a PNG whose rows the decoder
    /// gives as they are stored: hands them to `take` one at a time, four bytes a pixel, top row first, so that they
    /// are never whole in memory. False, reading nothing, otherwise: TakeBytesForDevice then. Throws ContentError.
    bool ReadRowsForDevice(const std::function<void(std::span<const std::uint8_t>)>& take) const;
    /// Once a scene is built, workers decode again the pictures from files that were never drawn and that something
    /// active shows, since its first frame will draw them.
    static void DecodeUndrawnAhead();
    /// Once more as the next frame begins to draw, since a new scene's scripts may open screens as they start: workers
    /// decode what those show while the rest of the frame is drawn. What was decoded ahead and nothing shows is let go
    /// then, since that frame would not draw it, and the large pictures need the room.
    static void DecodeShownAhead();
    /// Before a new scene is built: the large pictures that nothing active shows any longer give back their copies on
    /// the graphics device, and their pixels, so that a stage opened from the map does not carry the map's pictures.
    /// Each is decoded and handed to the device again when something shows it.
    static void ForgetUnshownLarge();
    /// A renderer that shows this picture is switched on: a large one not on the graphics device yet goes to it as the
    /// next frame begins, as after a scene is built.
    static void NoteShown(const Texture& texture);
    /// True while they are decoded or being decoded.
    bool HasPixelsInMemory() const { return !released || decoding; }

private:
    struct Decoding;
    /// Those that renderers of active objects draw with; the others' pixels go, if asked.
    static void DecodePicturesShown(bool releaseOthers);
    static void GiveLargeToDevice();
    void DecodeAhead(std::string fileBytes) const;

    int GetBytesPerPixel() const { return format == TextureFormat::Alpha8 ? 1 : 4; }
    std::size_t OffsetOf(int x, int y) const;
    const std::vector<std::uint8_t>& Pixels() const;
    std::vector<std::uint8_t>& PixelsForWriting();

    TextureFormat format;
    bool mipMaps;
    mutable std::vector<std::uint8_t> bytes;
    /// Set while the pixels are those of this file, so that they can be read again.
    std::filesystem::path sourceFile;
    /// The pixels are not in `bytes`: they are being decoded, or must be read from the file again.
    mutable bool released = false;
    /// A file's pixels that a worker decodes while the scene that needs them is built.
    mutable std::shared_ptr<Decoding> decoding;
};
