#include "platform/graphics/texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/graphics/graphics_device.h"
#include "platform/graphics/render_texture.h"
#include "platform/graphics/screen.h"

namespace {

constexpr int maxSide = 16384;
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

}  // namespace

Texture::Texture(int width, int height) : width(width), height(height) {
    if (std::min(width, height) < 1 || std::max(width, height) > maxSide) {
        throw std::invalid_argument(Text::Format("a texture cannot be {} x {} pixels", width, height));
    }
}

Shared<Texture> Texture::LoadFile(const std::filesystem::path& file) { return Texture2D::LoadFile(file); }

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipMaps)
    : Texture(width, height), format(format), mipMaps(mipMaps), bytes(width * height * GetBytesPerPixel()) {}

Shared<Texture2D> Texture2D::LoadFile(const std::filesystem::path& file) {
    auto texture = std::make_shared<Texture2D>(1, 1, TextureFormat::RGBA32, true);
    if (!texture->LoadImage(TextAsset::LoadFile(file)->GetText())) {
        throw ContentError(file.string() + ": not a readable picture");
    }
    texture->sourceFile = file;
    return texture;
}

void Texture2D::ReleasePixels() const {
    if (sourceFile.empty() || released) return;
    std::vector<std::uint8_t>().swap(bytes);
    released = true;
}

const std::vector<std::uint8_t>& Texture2D::Pixels() const {
    if (!released) return bytes;
    Texture2D reloaded(1, 1);
    if (!reloaded.LoadImage(TextAsset::LoadFile(sourceFile)->GetText()) || reloaded.width != width ||
        reloaded.height != height) {
        throw ContentError(sourceFile.string() + ": changed since it was loaded");
    }
    bytes = std::move(reloaded.bytes);
    released = false;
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
    if (std::max(newWidth, newHeight) > maxSide || std::int64_t{newWidth} * newHeight > maxDecodedPixels) return false;

    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(data, size, &newWidth, &newHeight, nullptr, STBI_rgb_alpha), stbi_image_free);
    if (!pixels) return false;
    width = newWidth;
    height = newHeight;
    format = TextureFormat::RGBA32;
    bytes = FlipRows(pixels.get(), width * GetBytesPerPixel(), height);
    sourceFile.clear();
    released = false;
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
