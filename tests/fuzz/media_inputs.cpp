// Pictures that friends' photos bring from the net, the paths that waves fly, and font files.

#include <cmath>

#include <stb/stb_image_write.h>

#include "fuzz/fuzzing.h"
#include "levels/spawning/path_spline.h"
#include "platform/assets/resources.h"
#include "platform/graphics/texture.h"
#include "platform/text/typeface.h"
#include "tween/splines/tween_spline.h"

namespace {

// 1.5 lies past the end, so a path must answer with a finite point even when asked beyond its last
// node.
constexpr float pathFractions[] = {0, 0.1f, 0.5f, 0.9f, 1, 1.5f};

bool IsFinite(Vector3 point) { return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z); }

bool WasReported() { return !GetFuzzMessages().empty(); }

// Pictures.

std::vector<std::string> MakePictureSamples() {
    constexpr int side = 12;
    Texture2D texture(side, side);
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Channels stay below one: x and y reach at most 11, and 11 / 12 * 255 cut to a whole
            // number gives 233. The diagonal is half transparent in the texture; the pixels for
            // the JPEG leave alpha out.
            const Color color(x / float(side), y / float(side), 0.5f, x == y ? 0.5f : 1);
            texture.SetPixel(x, y, color);
            for (const float channel : {color.r, color.g, color.b})
                pixels.push_back(static_cast<std::uint8_t>(channel * 255));
        }
    }
    std::string jpeg;
    // stb hands the file over in pieces, so the callback appends. It captures nothing, because stb
    // takes a plain function pointer; the string comes in through the context argument.
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    stbi_write_jpg_to_func(append, &jpeg, side, side, 3, pixels.data(), 80);
    return {texture.EncodeToPNG(), jpeg};
}

void FeedPicture(std::string_view input) {
    BeginFuzzInput();
    // One pixel by one, so that a failed load that still resized the texture shows up in the check
    // below.
    Texture2D texture(1, 1);
    if (!texture.LoadImage(input)) {
        Require(texture.GetWidth() == 1 && texture.GetHeight() == 1,
                "a picture that could not be read changed the texture");
        return;
    }
    Require(texture.GetWidth() > 0 && texture.GetHeight() > 0, "a picture was read with no pixels");
    texture.GetPixel(texture.GetWidth() - 1, texture.GetHeight() - 1);
}

const FuzzTargetEntry pictures({"picture", MakePictureSamples, FeedPicture});

// Paths: the text ones that waves fly, and the binary nodes of tween splines.

std::vector<std::string> MakePathSamples() {
    std::vector<std::string> samples;
    for (const char* name : {"arc_left", "boss_entry", "climb_left", "cross_left", "diagonal_left"}) {
        if (const auto file = Resources::FindFile(std::string("paths/") + name + ".json"))
            samples.push_back(ReadBytes(*file));
    }
    Require(!samples.empty(), "the game's paths were not found");
    // The same nodes as a binary spline file would hold them.
    const std::optional<Json> nodes = Json::Parse(samples.front());
    std::string bytes;
    for (const Json& number : nodes->GetElements()) {
        // An element that is no number becomes 0, so the bytes hold one float for each element and
        // later values keep their place.
        const float value = static_cast<float>(number.AsNumber().value_or(0));
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    samples.push_back(bytes);
    return samples;
}

// The same input goes through both readers, so the text reader also meets the binary sample and
// the binary one meets JSON.
void FeedPath(std::string_view input) {
    BeginFuzzInput();
    PathSpline path;
    path.ParseText(input);
    if (path.IsEmpty()) {
        Require(WasReported(), "a path that could not be read went unreported");
    } else {
        for (const float fraction : pathFractions) {
            Require(IsFinite(path.GetPoint(fraction)), "a path leads to a point that is not finite");
        }
        Require(std::isfinite(path.GetLength()) && std::isfinite(path.GetStartHeading()),
                "a path has no finite length");
    }

    // Starts afresh, so that the binary reader does not run with the text reader's messages.
    BeginFuzzInput();
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    std::optional<TweenSpline> spline;
    try {
        spline.emplace(TweenSpline::NodesFromBytes(bytes));
    } catch (const std::exception& error) {
        // Throwing is a proper way to refuse, if the exception says why. A fault thrown from this
        // handler is not caught here and reaches the caller.
        Require(*error.what() != '\0', "a spline file was refused without a reason");
        return;
    }
    // Past the try block: an exception from here on does not count as a refusal and leaves the
    // function.
    spline->BuildPath();
    for (const float fraction : pathFractions) {
        Require(IsFinite(spline->PointAlong(fraction)), "a spline file leads to a point that is not finite");
    }
}

const FuzzTargetEntry paths({"path", MakePathSamples, FeedPath});

// Font files, which come from the system.

constexpr const char* sampleFonts[] = {
    "/usr/share/fonts/truetype/noto/NotoSansOgham-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansLydian-Regular.ttf",
};

std::vector<std::string> MakeFontSamples() {
    std::vector<std::string> samples;
    for (const char* file : sampleFonts) samples.push_back(ReadBytes(file));
    return samples;
}

void FeedFont(std::string_view input) {
    // Typefaces last for the process, one for each file name.
    static int count = 0;
    BeginFuzzInput();
    // The first input becomes font1.ttf, the next font2.ttf. With one name for all, Open could
    // hand back the typeface of an earlier input.
    const std::filesystem::path file = GetFuzzFolder() / ("font" + std::to_string(++count) + ".ttf");
    WriteBytes(file, input);
    Typeface* const typeface = Typeface::Open(file.string(), 0);
    if (!typeface) return;
    // A Latin letter, two from Ogham, one from Lydian that needs more than 16 bits, and a Chinese
    // one, so a font need not have them all. The glyph index is used whatever it is.
    for (const char32_t character : {U'A', U'\u1681', U'\u1690', U'\U00010920', U'星'}) {
        const unsigned glyph = typeface->GetGlyphIndex(character);
        Require(std::isfinite(typeface->GetAdvance(glyph)), "a glyph has an advance that is not finite");
        // A glyph may have no image, which is no fault.
        if (const auto& image = typeface->GetImage(glyph)) {
            Require(std::isfinite(image->min.x) && std::isfinite(image->max.y), "a glyph was drawn at no finite place");
        }
    }
}

const FuzzTargetEntry fonts({"font", MakeFontSamples, FeedFont});

}  // namespace
