/*
 * Turns an SVG into the bytes of a PNG. Draw has librsvg paint through cairo onto a canvas of
 * premultiplied pixels and converts these to straight alpha; BleedColors then recolours the clear
 * ones, and stb encodes the result into a string. An SVG that cannot be loaded, measured, drawn or
 * encoded ends in std::runtime_error.
 */
#include "bake/texture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include <librsvg/rsvg.h>
#include <stb/stb_image_write.h>

namespace bake {
namespace {

constexpr int largestSide = 4096;

struct Pixel {
    uint8_t red, green, blue, alpha;
};

struct Picture {
    int width, height;
    std::vector<Pixel> pixels;
};

[[noreturn]] void Fail(const std::string& file, GError* error) {
    const std::string problem = error->message;
    g_error_free(error);
    throw std::runtime_error(file + ": " + problem);
}

// Cairo stores colours already multiplied by alpha. Dividing undoes that, and adding half of alpha
// first rounds to the nearest: red 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128. The cap
// keeps a channel larger than its alpha from wrapping.
Pixel Unpremultiply(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return static_cast<uint8_t>(std::min(255u, ((argb >> shift & 255) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

Picture Draw(const std::string& file) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(rsvg_handle_new_from_file(file.c_str(), &error),
                                                                     g_object_unref);
    if (!svg) Fail(file, error);

    RsvgRectangle area{};
    // The limits hold before rounding, so each side comes to 1 to 4096 pixels and their product
    // fits an int.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &area.width, &area.height) ||
        std::min(area.width, area.height) < 1 || std::max(area.width, area.height) > largestSide) {
        throw std::runtime_error(file + ": needs a width and a height from 1 to " + std::to_string(largestSide));
    }
    Picture picture{static_cast<int>(std::lround(area.width)), static_cast<int>(std::lround(area.height))};

    // Cairo draws straight into this memory, so it must outlive the surface. It starts as zeros,
    // which leaves unpainted pixels clear.
    std::vector<uint32_t> canvas(picture.width * picture.height);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(canvas.data()), CAIRO_FORMAT_ARGB32,
                                            picture.width, picture.height, picture.width * sizeof(uint32_t));
    cairo_t* context = cairo_create(surface);
    const bool drawn = rsvg_handle_render_document(svg.get(), context, &area, &error);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    if (!drawn) Fail(file, error);

    for (uint32_t argb : canvas) picture.pixels.push_back(Unpremultiply(argb));
    return picture;
}

/// Gives each clear pixel the colour of the nearest visible one. Left black, they would darken edges when filtered.
void BleedColors(Picture& picture) {
    std::vector<bool> colored;
    std::vector<int> queue;
    for (const Pixel& pixel : picture.pixels) {
        if (pixel.alpha > 0) queue.push_back(colored.size());
        colored.push_back(pixel.alpha > 0);
    }
    // Spreads breadth-first from all visible pixels at once, so the nearest is counted in steps
    // between side neighbours. Marking a pixel when it is queued lets it enter only once; a wholly
    // clear picture queues none and stays unchanged.
    for (size_t next = 0; next < queue.size(); ++next) {
        const int from = queue[next];
        const int column = from % picture.width;
        // At a row's end the neighbour is the pixel itself, already coloured and so skipped; the
        // next index would belong to another row.
        const int left = column > 0 ? from - 1 : from;
        const int right = column + 1 < picture.width ? from + 1 : from;
        for (int to : {left, right, from - picture.width, from + picture.width}) {
            if (to < 0 || to >= std::ssize(colored) || colored[to]) continue;
            picture.pixels[to] = picture.pixels[from];
            picture.pixels[to].alpha = 0;
            colored[to] = true;
            queue.push_back(to);
        }
    }
}

}  // namespace

std::string RenderSvgToPng(ArtFolder& art, const std::string& source) {
    Picture picture = Draw(art.Use(source).string());
    BleedColors(picture);

    std::string png;
    const auto append = [](void* target, void* bytes, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), size);
    };
    // The size of Pixel serves as the channel count, 4, so its fields must stay in RGBA order.
    if (!stbi_write_png_to_func(append, &png, picture.width, picture.height, sizeof(Pixel), picture.pixels.data(), 0)) {
        throw std::runtime_error(source + ": cannot be encoded as PNG");
    }
    return png;
}

}  // namespace bake
