#include "platform/graphics/texture.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <csetjmp>
#include <cstring>
#include <future>
#include <unordered_set>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <png.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/audio/audio_backend.h"
#include "platform/core/first_use.h"
#include "platform/core/worker_pool.h"
#include "platform/graphics/graphics_device.h"
#include "platform/graphics/material.h"
#include "platform/graphics/render_texture.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/world.h"

namespace {

constexpr int maxSide = 16384;
/// Pictures up to this size are decoded as soon as they load. The larger ones, the map's, wait until a scene that
/// shows them is built.
constexpr std::int64_t alwaysDecodedPixels = 1024 * 1024;
/// Pictures also come from the network, and a tiny file can claim any size.
constexpr std::int64_t maxDecodedPixels = 4096 * 4096;

std::uint8_t ToByte(float channel) { return Mathf::RoundToInt(Mathf::Clamp01(channel) * 255); }

int Wrap(int position, int size, TextureWrapMode mode) {
    return mode == TextureWrapMode::Clamp ? Mathf::Clamp(position, 0, size - 1) : (position % size + size) % size;
}

/// Files store the top row first.
std::vector<std::uint8_t> FlipRows(const std::uint8_t* pixels, std::size_t rowBytes, int rowCount) {
    std::vector<std::uint8_t> flipped;
    flipped.reserve(rowBytes * rowCount);
    for (int row = rowCount - 1; row >= 0; --row) {
        flipped.insert(flipped.end(), pixels + row * rowBytes, pixels + (row + 1) * rowBytes);
    }
    return flipped;
}

bool FitsLimits(int width, int height) {
    return std::max(width, height) <= maxSide && std::int64_t{width} * height <= maxDecodedPixels;
}

std::uint32_t BigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(0, 4)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

std::uint32_t Crc32(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> made{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t value = i;
            for (int bit = 0; bit < 8; ++bit) value = value & 1 ? 0xedb88320 ^ (value >> 1) : value >> 1;
            made[i] = value;
        }
        return made;
    }();
    std::uint32_t crc = 0xffffffff;
    for (const char byte : bytes) crc = table[(crc ^ static_cast<std::uint8_t>(byte)) & 0xff] ^ (crc >> 8);
    return crc ^ 0xffffffff;
}

/// Whether a PNG file is whole and undamaged, which its chunks' checksums tell without decoding it. A file that the
/// build wrote and nothing damaged since then decodes.
bool IsWholePng(std::string_view file) {
    constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
    if (!file.starts_with(signature)) return false;
    bool hasData = false;
    for (std::size_t at = signature.size(); at + 12 <= file.size();) {
        const std::size_t length = BigEndian(file.substr(at));
        if (length > file.size() - at - 12) return false;
        const std::string_view typeAndData = file.substr(at + 4, 4 + length);
        if (Crc32(typeAndData) != BigEndian(file.substr(at + 8 + length))) return false;
        if (typeAndData.starts_with("IEND")) return hasData;
        hasData |= typeAndData.starts_with("IDAT");
        at += 12 + length;
    }
    return false;
}

using DecodedPixels = std::unique_ptr<stbi_uc, decltype(&stbi_image_free)>;

/// Files store the top row first, and the decoder turns them over in place rather than into a copy.
DecodedPixels DecodeBottomUp(std::string_view file, int& width, int& height) {
    stbi_set_flip_vertically_on_load_thread(1);
    DecodedPixels pixels(stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), Mathf::ToInt(file.size()),
                                               &width, &height, nullptr, STBI_rgb_alpha),
                         stbi_image_free);
    stbi_set_flip_vertically_on_load_thread(0);
    return pixels;
}

std::vector<std::uint8_t> ToBytes(const DecodedPixels& pixels, int width, int height) {
    return {pixels.get(), pixels.get() + std::size_t{4} * width * height};
}

/// What stb reads of a file that is not a whole PNG, a damaged one or a JPEG under another name, as it did when the
/// file was first loaded.
std::vector<std::uint8_t> DecodeOtherRgba(std::string_view file, int width, int height,
                                          const std::filesystem::path& origin) {
    int decodedWidth = 0, decodedHeight = 0;
    const DecodedPixels pixels = DecodeBottomUp(file, decodedWidth, decodedHeight);
    if (!pixels) throw ContentError(origin.string() + ": not a readable picture");
    if (decodedWidth != width || decodedHeight != height) {
        throw ContentError(origin.string() + ": changed since it was loaded");
    }
    return ToBytes(pixels, width, height);
}

/// The pixels of a picture file that is known to have this size. A whole PNG is decoded a row at a time straight into
/// place, bottom row first: a decoder that inflates the whole file first holds them twice for a while, some eighteen
/// megabytes for the map's sea. Throws ContentError.
std::vector<std::uint8_t> DecodeRgba(std::string_view file, int width, int height,
                                     const std::filesystem::path& origin) {
    if (!IsWholePng(file)) return DecodeOtherRgba(file, width, height, origin);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const std::unique_ptr<png_image, decltype(&png_image_free)> freed(&image, png_image_free);
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) {
        throw ContentError(origin.string() + ": not a readable picture");
    }
    if (image.width != static_cast<png_uint_32>(width) || image.height != static_cast<png_uint_32>(height)) {
        throw ContentError(origin.string() + ": changed since it was loaded");
    }
    image.format = PNG_FORMAT_RGBA;
    // Sixteen bits a channel are otherwise taken to be linear and brightened on the way to eight.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    const auto rowBytes = static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), -rowBytes, nullptr)) {
        throw ContentError(origin.string() + ": not a readable picture");
    }
    return pixels;
}

/// Whether the rows of a whole PNG file come out of the decoder as they are stored, but for an alpha added to each
/// pixel: eight bits a channel, not interlaced, and no chunk that would change the colours or the alpha on the way.
bool IsReadByRows(std::string_view file) {
    // The header's fields, after the signature and the header chunk's length and type.
    constexpr std::size_t depthAt = 24, colourTypeAt = 25, interlaceAt = 28;
    constexpr std::array<std::string_view, 5> colourChunks{"gAMA", "cHRM", "iCCP", "sRGB", "tRNS"};
    const int colourType = static_cast<std::uint8_t>(file[colourTypeAt]);
    if (file[depthAt] != 8 || file[interlaceAt] != 0) return false;
    if (colourType != PNG_COLOR_TYPE_RGB && colourType != PNG_COLOR_TYPE_RGBA) return false;
    for (std::size_t at = 8; at + 8 <= file.size(); at += 12 + BigEndian(file.substr(at))) {
        if (std::ranges::find(colourChunks, file.substr(at + 4, 4)) != colourChunks.end()) return false;
    }
    return true;
}

/// Reads a file that IsReadByRows accepts a row at a time. libpng reports a fault by jumping back to where it was
/// told, so nothing that needs destroying is made between there and the jump.
class PngRowReader {
public:
    explicit PngRowReader(std::string_view file) : file(file) {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
        if (png) info = png_create_info_struct(png);
        if (!info) throw std::bad_alloc();
    }
    PngRowReader(const PngRowReader&) = delete;
    PngRowReader& operator=(const PngRowReader&) = delete;
    ~PngRowReader() { png_destroy_read_struct(&png, &info, nullptr); }

    /// Throws ContentError.
    void ReadRows(int width, int height, const std::filesystem::path& origin,
                  const std::function<void(std::span<const std::uint8_t>)>& take) {
        std::vector<std::uint8_t> row(std::size_t{4} * width);
        if (!ReadRows(width, height, row, take)) throw ContentError(origin.string() + ": " + fault);
    }

private:
    bool ReadRows(int width, int height, std::vector<std::uint8_t>& row,
                  const std::function<void(std::span<const std::uint8_t>)>& take) {
        if (setjmp(png_jmpbuf(png))) return false;
        png_set_read_fn(png, this, ReadBytes);
        png_read_info(png, info);
        if (png_get_image_width(png, info) != static_cast<png_uint_32>(width) ||
            png_get_image_height(png, info) != static_cast<png_uint_32>(height)) {
            fault = "changed since it was loaded";
            return false;
        }
        // Rows without alpha are given an opaque one.
        png_set_filler(png, 0xff, PNG_FILLER_AFTER);
        png_read_update_info(png, info);
        for (int y = 0; y < height; ++y) {
            png_read_row(png, row.data(), nullptr);
            take(row);
        }
        return true;
    }

    static void ReadBytes(png_structp png, png_bytep into, std::size_t count) {
        auto& reader = *static_cast<PngRowReader*>(png_get_io_ptr(png));
        if (count > reader.file.size() - reader.at) png_error(png, "cut short");
        std::memcpy(into, reader.file.data() + reader.at, count);
        reader.at += count;
    }

    static void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }

    // As the whole picture's decoder does, the reader goes on past what it only warns of.
    static void OnWarning(png_structp, png_const_charp) {}

    std::string_view file;
    std::size_t at = 0;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::string fault = "not a readable picture";
};

/// Nothing when the file cannot be read; the texture then says so when its pixels are wanted.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    try {
        return TextAsset::LoadFile(file)->GetText();
    } catch (const ContentError&) {
        return std::nullopt;
    }
}

/// The pictures that renderers of active objects draw with: every texture of their materials, and their sprites'.
std::unordered_set<const Texture*> FindShownPictures() {
    std::unordered_set<const Texture*> shown;
    for (const Ref<Renderer>& renderer : FindObjectsOfType<Renderer>()) {
        if (!renderer || !renderer->IsEnabled()) continue;
        for (const Shared<Material>& material : renderer->GetSharedMaterials()) {
            if (!material) continue;
            for (const ShaderProperties::Entry& entry : material->GetValues()) {
                if (const auto* slot = std::get_if<TextureSlot>(&entry.value)) shown.insert(slot->texture.get());
            }
        }
        const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer.Get());
        if (sprite && sprite->GetSprite()) shown.insert(sprite->GetSprite()->GetTexture().get());
    }
    return shown;
}

bool IsLarge(const Texture& texture) {
    return std::int64_t{texture.GetWidth()} * texture.GetHeight() > alwaysDecodedPixels;
}

/// The copies that the graphics device was told to let go, and the pixels, go back to the system now.
void ReleaseFromDevice() {
    if (GraphicsDevice* device = GraphicsDevice::Get()) device->ReleaseForgotten();
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

/// Every texture loaded from a file, so that their pixels can all be let go.
std::vector<std::weak_ptr<const Texture2D>>& FileTextures() {
    static auto& textures = *new std::vector<std::weak_ptr<const Texture2D>>;
    return textures;
}

}  // namespace

/// Starts on a worker, unless the game's thread needs the pixels before any worker has begun: then it does the work
/// itself rather than wait for the jobs queued ahead.
struct Texture2D::Decoding {
    /// What a worker reaches, apart from the decoding, so that the owners of a decoding are only the textures that
    /// share it: a job still queued, or one that is ending, would otherwise make the last of them copy the pixels.
    struct Job {
        Job(std::string file, int width, int height, std::filesystem::path origin)
            : file(std::move(file)), width(width), height(height), origin(std::move(origin)) {}

        /// On a worker.
        void Run() {
            if (isClaimed.exchange(true)) return;
            try {
                decoded.set_value(DecodeRgba(file, width, height, origin));
            } catch (...) {
                decoded.set_exception(std::current_exception());
            }
        }

        std::vector<std::uint8_t> Wait() {
            return isClaimed.exchange(true) ? result.get() : DecodeRgba(file, width, height, origin);
        }

        const std::string file;
        const int width;
        const int height;
        const std::filesystem::path origin;
        std::atomic<bool> isClaimed = false;
        std::promise<std::vector<std::uint8_t>> decoded;
        std::future<std::vector<std::uint8_t>> result = decoded.get_future();
    };

    explicit Decoding(std::shared_ptr<Job> job) : job(std::move(job)) {}

    /// Copies of a texture share its decoding: all but the last to take the pixels get a copy of them.
    std::vector<std::uint8_t> Take(bool isLast) {
        if (job) pixels = std::exchange(job, nullptr)->Wait();
        return isLast ? std::move(pixels) : pixels;
    }

    /// Empty once the pixels are decoded.
    std::shared_ptr<Job> job;
    std::vector<std::uint8_t> pixels;
};

Texture::Texture(int width, int height) : width(width), height(height) {
    if (std::min(width, height) < 1 || std::max(width, height) > maxSide) {
        throw std::invalid_argument(Text::Format("a texture cannot be {} x {} pixels", width, height));
    }
}

Shared<Texture> Texture::LoadFile(const std::filesystem::path& file) { return Texture2D::LoadFile(file); }

Shared<Texture> Texture::MakeStandIn() {
    // Quiet enough under any tint that it reads as something missing, not as a flash.
    constexpr Color standInGrey{0.45f, 0.47f, 0.5f, 1};
    auto standIn = std::make_shared<Texture2D>(1, 1);
    standIn->SetPixel(0, 0, standInGrey);
    return standIn;
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipMaps)
    : Texture(width, height), format(format), mipMaps(mipMaps), bytes(width * height * GetBytesPerPixel()) {}

// A PNG is only checked here. With a graphics device, which will want the pixels soon, a worker decodes it while the
// rest of the scene is built; without one, the pixels are decoded only if something reads them.
Shared<Texture2D> Texture2D::LoadFile(const std::filesystem::path& file) {
    auto texture = std::make_shared<Texture2D>(1, 1, TextureFormat::RGBA32, true);
    std::string fileBytes = TextAsset::LoadFile(file)->GetText();
    int fileWidth = 0, fileHeight = 0;
    if (!IsWholePng(fileBytes)) {
        if (!texture->LoadImage(fileBytes)) throw ContentError(file.string() + ": not a readable picture");
        texture->sourceFile = file;
    } else if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(fileBytes.data()),
                                      Mathf::ToInt(fileBytes.size()), &fileWidth, &fileHeight, nullptr) ||
               !FitsLimits(fileWidth, fileHeight)) {
        throw ContentError(file.string() + ": not a readable picture");
    } else {
        texture->width = fileWidth;
        texture->height = fileHeight;
        texture->bytes.clear();
        texture->released = true;
        texture->sourceFile = file;
        // A large one waits until the scene is built, and is decoded then if something shows it.
        if (GraphicsDevice::Get() && std::int64_t{fileWidth} * fileHeight <= alwaysDecodedPixels) {
            texture->DecodeAhead(std::move(fileBytes));
        }
    }
    FileTextures().push_back(texture);
    return texture;
}

void Texture2D::ReleasePixels() const {
    if (sourceFile.empty() || !HasPixelsInMemory()) return;
    std::vector<std::uint8_t>().swap(bytes);
    decoding.reset();
    released = true;
}

void Texture2D::DecodeAhead(std::string fileBytes) const {
    const auto job = std::make_shared<Decoding::Job>(std::move(fileBytes), width, height, sourceFile);
    decoding = std::make_shared<Decoding>(job);
    // A scene's pictures are met late in its build, and its first frame draws them. Those let go before a worker
    // comes to them are not decoded at all.
    WorkerPool::Run(
        [wanted = std::weak_ptr(job)] {
            if (const std::shared_ptr<Decoding::Job> job = wanted.lock()) job->Run();
        },
        WorkerPool::Order::First);
}

namespace {

bool isShownCheckDue = false;

}  // namespace

void Texture2D::NoteShown(const Texture& texture) {
    if (IsLarge(texture) && !texture.GetGpuResource()) isShownCheckDue = true;
}

void Texture2D::DecodeShownAhead() {
    if (!std::exchange(isShownCheckDue, false)) return;
    GiveLargeToDevice();
    DecodePicturesShown(true);
}

// The large pictures shown go to the device one after the other before anything is drawn: the one decoded ahead
// first, and each of the others is decoded beside the device's copies alone. Drawn in the frame's order, one would be
// decoded while another's pixels waited for their turn. A menu opened over a scene that was played, with its cameras
// off, would otherwise add them to all that scene's copies on the device and its image effects' pooled targets.
void Texture2D::GiveLargeToDevice() {
    const std::unordered_set<const Texture*> shown = FindShownPictures();
    std::vector<Shared<const Texture2D>> large;
    for (const std::weak_ptr<const Texture2D>& entry : FileTextures()) {
        const Shared<const Texture2D> texture = entry.lock();
        if (texture && IsLarge(*texture) && !texture->GetGpuResource() && shown.contains(texture.get()))
            large.push_back(texture);
    }
    if (large.empty()) return;
    Renderer::ForgetCopiesNoCameraDraws();
    // What a scene's image effects and off cameras last drew into: no camera shows that scene now.
    RenderTexture::ForgetUndrawn();
    // That scene's sounds, decoded whole when first played; the menu's own are short to decode again.
    if (AudioBackend* audio = AudioBackend::Get()) audio->ForgetDecoded();
    ReleaseFromDevice();
    std::ranges::stable_partition(large, [](const auto& texture) { return static_cast<bool>(texture->decoding); });
    for (const Shared<const Texture2D>& texture : large) GraphicsDevice::Get()->Prepare(*texture);
}

void Texture2D::DecodeUndrawnAhead() {
    if (!GraphicsDevice::Get()) return;
    isShownCheckDue = true;
    DecodePicturesShown(false);
}

// Only one large picture is decoded ahead at a time. The driver's copy of it is made beside its pixels, and the pixels
// of a second waiting for the same frame would add some eight megabytes to that moment, the game's highest.
void Texture2D::DecodePicturesShown(bool releaseOthers) {
    const std::unordered_set<const Texture*> shown = FindShownPictures();
    bool isLargeAhead = std::ranges::any_of(FileTextures(), [&](const std::weak_ptr<const Texture2D>& entry) {
        const Shared<const Texture2D> texture = entry.lock();
        return texture && IsLarge(*texture) && !texture->GetGpuResource() && texture->HasPixelsInMemory() &&
               (shown.contains(texture.get()) || !releaseOthers);
    });
    for (const std::weak_ptr<const Texture2D>& entry : FileTextures()) {
        const Shared<const Texture2D> texture = entry.lock();
        if (!texture || texture->GetGpuResource()) continue;
        if (!shown.contains(texture.get())) {
            if (releaseOthers) texture->ReleasePixels();
        } else if (texture->released && !texture->decoding) {
            if (IsLarge(*texture) && std::exchange(isLargeAhead, true)) continue;
            if (const std::optional<std::string> fileBytes = ReadFile(texture->sourceFile)) {
                texture->DecodeAhead(*fileBytes);
            }
        }
    }
}

void Texture2D::ForgetUnshownLarge() {
    std::optional<std::unordered_set<const Texture*>> shown;
    bool isOnDeviceForgotten = false;
    for (const std::weak_ptr<const Texture2D>& entry : FileTextures()) {
        const Shared<const Texture2D> texture = entry.lock();
        if (!texture || !IsLarge(*texture) || (!texture->GetGpuResource() && !texture->HasPixelsInMemory())) continue;
        if (!shown) shown = FindShownPictures();
        if (shown->contains(texture.get())) continue;
        isOnDeviceForgotten |= static_cast<bool>(texture->GetGpuResource());
        texture->GetGpuResource().reset();
        texture->ReleasePixels();
    }
    if (isOnDeviceForgotten) ReleaseFromDevice();
}

void Texture2D::ReleaseAllFilePixels() {
    std::erase_if(FileTextures(), [](const std::weak_ptr<const Texture2D>& entry) {
        const Shared<const Texture2D> texture = entry.lock();
        if (texture) texture->ReleasePixels();
        return !texture;
    });
}

bool Texture2D::ReadRowsForDevice(const std::function<void(std::span<const std::uint8_t>)>& take) const {
    if (sourceFile.empty() || HasPixelsInMemory()) return false;
    const std::string file = TextAsset::LoadFile(sourceFile)->GetText();
    if (!IsWholePng(file) || !IsReadByRows(file)) return false;
    const FirstUse::Span span(FirstUse::Kind::Picture, [&] { return sourceFile.string(); });
    PngRowReader(file).ReadRows(width, height, sourceFile, take);
    return true;
}

std::vector<std::uint8_t> Texture2D::TakeBytesForDevice() const {
    Pixels();
    if (sourceFile.empty()) return bytes;
    released = true;
    return std::exchange(bytes, {});
}

const std::vector<std::uint8_t>& Texture2D::Pixels() const {
    if (!decoding && !released) return bytes;
    const FirstUse::Span span(FirstUse::Kind::Picture, [&] { return sourceFile.string(); });
    if (decoding) {
        const Shared<Decoding> taken = std::exchange(decoding, nullptr);
        bytes = taken->Take(taken.use_count() == 1);
        released = false;
    } else if (released) {
        bytes = DecodeRgba(TextAsset::LoadFile(sourceFile)->GetText(), width, height, sourceFile);
        released = false;
    }
    return bytes;
}

std::vector<std::uint8_t>& Texture2D::PixelsForWriting() {
    Pixels();
    sourceFile.clear();
    return bytes;
}

std::span<const std::uint8_t> Texture2D::GetBytes() const { return Pixels(); }

std::span<std::uint8_t> Texture2D::GetBytes() { return PixelsForWriting(); }

const Shared<Texture2D>& Texture2D::GetWhite() {
    static const Shared<Texture2D> white = [] {
        auto made = std::make_shared<Texture2D>(1, 1);
        made->SetPixel(0, 0, Color::white);
        return made;
    }();
    return white;
}

std::size_t Texture2D::OffsetOf(int x, int y) const {
    return (Wrap(y, height, wrapMode) * width + Wrap(x, width, wrapMode)) * GetBytesPerPixel();
}

Color Texture2D::GetPixel(int x, int y) const {
    const std::uint8_t* pixel = &Pixels()[OffsetOf(x, y)];
    if (format == TextureFormat::Alpha8) return Color::white.WithAlpha(pixel[0] / 255.0f);
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Texture2D::SetPixel(int x, int y, Color color) {
    std::uint8_t* pixel = &PixelsForWriting()[OffsetOf(x, y)];
    if (format == TextureFormat::RGBA32) {
        for (const float channel : {color.r, color.g, color.b}) *pixel++ = ToByte(channel);
    }
    *pixel = ToByte(color.a);
}

List<Color> Texture2D::GetPixels() const {
    List<Color> colors(width * height);
    for (int i = 0; i < colors.Count(); ++i) colors[i] = GetPixel(i % width, i / width);
    return colors;
}

void Texture2D::SetPixels(const List<Color>& colors) {
    for (int i = 0; i < width * height; ++i) SetPixel(i % width, i / width, colors[i]);
}

void Texture2D::ReadPixels(Rect source, int destinationX, int destinationY) {
    GraphicsDevice* device = GraphicsDevice::Get();
    if (!device) return;

    const RenderTexture* target = RenderTexture::GetActive().get();
    const int shiftX = destinationX - Mathf::RoundToInt(source.x);
    const int shiftY = destinationY - Mathf::RoundToInt(source.y);
    const int left = std::max({0, -shiftX, Mathf::RoundToInt(source.x)});
    const int bottom = std::max({0, -shiftY, Mathf::RoundToInt(source.y)});
    const int right = std::min(
        {target ? target->GetWidth() : Screen::GetWidth(), width - shiftX, Mathf::RoundToInt(source.GetMax().x)});
    const int top = std::min(
        {target ? target->GetHeight() : Screen::GetHeight(), height - shiftY, Mathf::RoundToInt(source.GetMax().y)});
    if (right <= left || top <= bottom) return;

    Texture2D area(right - left, top - bottom);
    device->ReadPixels(target, left, bottom, area);
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) SetPixel(x + shiftX, y + shiftY, area.GetPixel(x - left, y - bottom));
    }
    Apply();
}

bool Texture2D::LoadImage(std::string_view fileBytes) {
    if (!fileBytes.starts_with("\x89PNG") && !fileBytes.starts_with("\xff\xd8")) return false;
    const auto* data = reinterpret_cast<const stbi_uc*>(fileBytes.data());
    const int size = Mathf::ToInt(fileBytes.size());
    int newWidth = 0, newHeight = 0;
    if (!stbi_info_from_memory(data, size, &newWidth, &newHeight, nullptr)) return false;
    if (!FitsLimits(newWidth, newHeight)) return false;

    const DecodedPixels pixels = DecodeBottomUp(fileBytes, newWidth, newHeight);
    if (!pixels) return false;
    width = newWidth;
    height = newHeight;
    format = TextureFormat::RGBA32;
    bytes = ToBytes(pixels, width, height);
    sourceFile.clear();
    released = false;
    decoding.reset();
    Apply();
    return true;
}

std::string Texture2D::EncodeToPNG() const {
    const auto append = [](void* file, void* data, int size) {
        static_cast<std::string*>(file)->append(static_cast<const char*>(data), size);
    };
    std::string file;
    const int rowBytes = width * GetBytesPerPixel();
    stbi_write_png_to_func(append, &file, width, height, GetBytesPerPixel(),
                           FlipRows(Pixels().data(), rowBytes, height).data(), rowBytes);
    return file;
}
