/*
 * Builds a mesh from a model recipe by walking down its parts. BuildPart gets the raw geometry
 * from BuildContent, which handles a group, an include or a shape, and then scatters, places and
 * trims it. Groups and includes lead back to BuildPart, so the same keys work at every depth.
 * Shapes are painted when built, and an include can be recoloured afterwards. All recipes are
 * loaded through the art folder, which thereby learns what the model depends on.
 */
#include "bake/model/model.h"

#include <algorithm>

#include "bake/dice.h"
#include "bake/model/placement.h"
#include "bake/model/shapes.h"

namespace bake {
namespace {

// A key that BuildPart comes to handle has to be added here too, or AllowOnly will not know it.
const Keys keysOfEveryPart{"at",     "rotate", "scale",   "row",       "step",  "radial",
                           "copies", "mirror", "scatter", "underside", "slice", "clip"};

/// The game's camera looks down on the world at 53 degrees or more, so it never sees a face whose outward normal
/// points further down than this. Scenery that only the game's camera shows can leave such faces out.
constexpr float unseenBelow = -0.7f;
const Keys keysOfEveryShape{"color", "glow", "vary", "smooth", "seed"};

class ModelBuilder {
public:
    // The palette is loaded up front, so every model depends on it, even one that fails later.
    explicit ModelBuilder(ArtFolder& art) : art(art), palette(art.Load("palette.yaml")) {}

    Mesh BuildFile(const std::string& source) {
        // The file stays listed while its parts are built, so that an include further down can
        // recognise it. Once it is taken off, a sibling may include the same model again.
        openFiles.push_back(source);
        Mesh mesh = BuildPart(art.Load(source));
        openFiles.pop_back();
        return mesh;
    }

private:
    Mesh BuildPart(const Recipe& part) {
        Mesh mesh = BuildContent(part);
        // Scattering comes before placing, so the props move, turn and repeat with their ground.
        // Trimming comes after it, so its heights are measured where the part ends up within its
        // parent.
        if (const auto scatter = part.Find("scatter")) Scatter(*scatter, mesh);
        Mesh placed = Place(part, mesh);
        // A missing key keeps the underside; only an explicit false drops it.
        if (part.Find("underside") && !part.Flag("underside")) {
            std::erase_if(placed, [](const Face& face) { return glm::normalize(face.AreaVector()).y < unseenBelow; });
            if (placed.empty()) part["underside"].Fail("nothing is left that faces up");
        }
        if (const auto slice = part.Find("slice")) {
            // Faces go by their lowest corner, so that two slices that meet share every face between them.
            const glm::vec2 range = ReadPair(*slice);
            std::erase_if(placed, [&](const Face& face) {
                const float lowest = std::min({face.corners[0].y, face.corners[1].y, face.corners[2].y});
                // The upper limit is excluded: a face whose lowest corner is at 2 belongs to the
                // slice from 2 to 3, not to the one from 1 to 2.
                return lowest < range.x || lowest >= range.y;
            });
            if (placed.empty()) slice->Fail("nothing lies in the slice");
        }
        if (const auto clip = part.Find("clip")) {
            const glm::vec2 range = ReadPair(*clip);
            // Unlike a slice, which keeps faces whole even if they reach above it, a clip cuts
            // them at the limits.
            ClipHeights(placed, range.x, range.y);
            if (placed.empty()) clip->Fail("nothing lies in the clip");
        }
        return placed;
    }

    Mesh BuildContent(const Recipe& part) {
        // The first match decides what the part is. The branch taken allows only its own keys, so
        // a part with both 'parts' and 'include' is refused there.
        if (part.Find("parts")) return BuildGroup(part);
        if (part.Find("include")) return BuildInclude(part);
        for (const Shape& shape : AllShapes()) {
            if (part.Find(shape.name)) return BuildShape(shape, part);
        }
        part.Fail("expected a shape, 'parts' or 'include'");
    }

    Mesh BuildGroup(const Recipe& group) {
        group.AllowOnly(keysOfEveryPart, {"parts"});
        Mesh mesh;
        for (const Recipe& part : group["parts"].Items()) Append(mesh, BuildPart(part));
        return mesh;
    }

    Mesh BuildInclude(const Recipe& part) {
        part.AllowOnly(keysOfEveryPart, {"include", "recolor"});
        Mesh mesh = BuildNamed(part["include"]);
        if (const auto swaps = part.Find("recolor")) Recolor(*swaps, mesh);
        return mesh;
    }

    Mesh BuildNamed(const Recipe& name) {
        const std::string source = "models/" + name.Text() + ".yaml";
        // Checked here so that the error points at the entry with the wrong name.
        if (!art.Has(source)) name.Fail("missing model '" + name.Text() + "'");
        // If a includes b and b includes a, the list holds a and b when a comes up again. Without
        // this test the recursion would never end.
        if (std::ranges::count(openFiles, source) > 0) name.Fail("'" + name.Text() + "' includes itself");
        return BuildFile(source);
    }

    Mesh BuildShape(const Shape& shape, const Recipe& part) const {
        // A copy, because the shape's own name and options are added to it.
        Keys keys = keysOfEveryShape;
        keys.push_back(shape.name);
        keys.insert(keys.end(), shape.options.begin(), shape.options.end());
        part.AllowOnly(keysOfEveryPart, keys);

        Mesh mesh = shape.build(part);
        if (mesh.empty()) part.Fail("the shape has no surface");
        if (part.Flag("smooth")) SmoothNormals(mesh);
        Paint(part, mesh);
        return mesh;
    }

    void Paint(const Recipe& part, Mesh& mesh) const {
        std::vector<glm::vec4> colors;
        for (const Recipe& name : part["color"].OneOrMore()) colors.push_back(ReadColor(name));
        const float vary = part.NumberOr("vary", 0, 0, 1);
        const auto glow = part.Find("glow");
        if (glow) {
            // Overrides what the palette says: a glow of 0.25 gives an alpha of 0.75, and a glow
            // of 0 makes even a glowing colour plain.
            for (glm::vec4& color : colors) color.a = 1 - glow->Number(0, 1);
        }
        Dice dice(ReadSeed(part));
        for (Face& face : mesh) {
            // Bands beyond the last colour reuse it: with two colours, bands 0, 1, 2 and 3 get the
            // first, second, second and second.
            const glm::vec4 color = colors[std::min<size_t>(face.band, colors.size() - 1)];
            // One factor for all three channels changes the brightness and not the hue, up to the
            // cap at 1. A `vary` of 0.1 gives factors from 0.9 to 1.1.
            face.color = {glm::min(glm::vec3(color) * (1 + vary * dice.Signed()), 1.0f), color.a};
        }
    }

    /// Swaps are applied to the original colours, so two of them can trade places.
    void Recolor(const Recipe& swaps, Mesh& mesh) const {
        const Mesh original = mesh;
        for (const Recipe& swap : swaps.Items()) {
            const std::vector<Recipe> names = swap.Items(2);
            const glm::vec4 from = ReadColor(names[0]), to = ReadColor(names[1]);
            // Colours must match exactly, so faces that `vary` has shifted are no longer found
            // under their palette name.
            if (std::ranges::count(original, from, &Face::color) == 0) swap.Fail("nothing has this colour");
            for (size_t i = 0; i < mesh.size(); ++i) {
                if (original[i].color == from) mesh[i].color = to;
            }
        }
    }

    void Scatter(const Recipe& entries, Mesh& mesh) {
        // Spots are chosen on this copy, so the props of one entry never become ground for the
        // next.
        const Mesh ground = mesh;
        for (const Recipe& entry : entries.Items()) {
            entry.AllowOnly({"include", "count", "heights", "sizes", "spacing", "seed", "within"});
            const Mesh prop = BuildNamed(entry["include"]);
            for (const glm::mat4& spot : ScatterSpots(entry, ground)) Append(mesh, prop, spot);
        }
    }

    /// A palette entry is six hexadecimal digits, optionally followed by the word "glow".
    glm::vec4 ReadColor(const Recipe& name) const {
        const Recipe entry = name.LookUp(palette, name.Text(), "colour");
        const std::vector<std::string> words = entry.Words();
        const bool glows = words.size() == 2 && words[1] == "glow";
        const bool isHex = words[0].size() == 6 && words[0].find_first_not_of("0123456789abcdef") == std::string::npos;
        if (!isHex || (words.size() > 1 && !glows)) entry.Fail("expected a colour such as '20c0ff' or '20c0ff glow'");
        // For '20c0ff' the channels are 32, 192 and 255, or about 0.13, 0.75 and 1 after the
        // division.
        const int rgb = std::stoi(words[0], nullptr, 16);
        return {glm::vec3(rgb >> 16, rgb >> 8 & 255, rgb & 255) / 255.0f, glows ? 0 : 1};
    }

    ArtFolder& art;
    Recipe palette;
    // The chain of model files from the outermost down to the one being built.
    std::vector<std::string> openFiles;
};

}  // namespace

// Each call gets a fresh builder, so no palette or open file carries over from one model to the
// next.
Mesh BuildModel(ArtFolder& art, const std::string& source) { return ModelBuilder(art).BuildFile(source); }

}  // namespace bake
