/*
 * Bakes small recipes, drawings and scores from a temporary art folder and measures what comes
 * out. Geometry is mostly judged on the mesh that Build returns, before it is encoded; other
 * results go through BakeText and are decoded with tinygltf, stb_image or DecodeOgg. The fixture
 * writes the palette and the instrument that recipes name before a test begins, and deletes the
 * folder afterwards. Expected numbers follow from geometry, note frequencies and the tempo.
 */
#include "bake/bake.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <numbers>
#include <ranges>
#include <tuple>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <tiny_gltf.h>

#include "bake/model/model.h"
#include "bake/sound/ogg.h"

namespace bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The caller has to delete the folder. mkdtemp puts the unique ending into the string itself, so
// `path` must be mutable and holds the real name only after the call.
std::filesystem::path MakeTemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "veltrane-bake-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a temporary folder");
    return path;
}

const unsigned char* Bytes(const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// Reads from the start of the accessor's buffer view in the first buffer. The values must be
// tightly packed from there, and `Value` must match their layout, such as vec3 for three floats.
template <typename Value>
std::vector<Value> ReadAccessor(const tinygltf::Model& model, int index) {
    const tinygltf::Accessor& accessor = model.accessors.at(index);
    const size_t offset = model.bufferViews.at(accessor.bufferView).byteOffset;
    std::vector<Value> values(accessor.count);
    std::memcpy(values.data(), &model.buffers.at(0).data.at(offset), values.size() * sizeof(Value));
    return values;
}

/// The frequency of a plain tone during the tenth of a second from `start`, to within 10 Hz.
int Hertz(const Signal& signal, double start) {
    int cycles = 0;
    // Each upward crossing through zero counts one cycle, so 44 of them in a tenth of a second
    // make 440 Hz. The last step reads one sample past the window.
    for (size_t i = SampleCount(start); i < SampleCount(start + 0.1); ++i)
        cycles += signal.at(i) < 0 && signal.at(i + 1) >= 0;
    return cycles * 10;
}

class BakeTest : public testing::Test {
protected:
    BakeTest() {
        // A glowing colour is stored with alpha 0 and a plain one with alpha 1, by which the tests
        // tell lamps from ground.
        Write("palette.yaml", "red: ff0000\nlamp: 00ff00 glow\n");
        Write("instruments.yaml", "flute: [{wave: sine, release: 0.5}]\n");
    }
    ~BakeTest() override { std::filesystem::remove_all(root); }

    void Write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories((root / name).parent_path());
        std::ofstream(root / name) << text;
    }

    std::string BakeText(const std::string& name, const std::string& text) {
        Write(name, text);
        return Bake(art, name);
    }

    // Returns the mesh in the recipe's own space, not mirrored as in a GLB. Each call overwrites
    // the same file, so included models need other names.
    Mesh Build(const std::string& recipe) {
        Write("models/test.yaml", recipe);
        return BuildModel(art, "models/test.yaml");
    }

    // Must stay declared before `art`, which is made from it.
    std::filesystem::path root = MakeTemporaryFolder();
    ArtFolder art{root};
};

// The signed tetrahedra between the origin and each triangle add up to the volume if the faces
// point outward, and to its negative if they point inward. The area vectors of a closed surface
// cancel out, so a missing cap would leave a remainder in `opening`.
TEST_F(BakeTest, SolidsAreClosedAndFaceOutward) {
    constexpr float pi = std::numbers::pi_v<float>;
    // Two in a row, three around and two mirrored make 12 unit boxes. The bevelled block is a slab
    // of 9 under a frustum that narrows from 3 by 3 to 1 by 1, (9 + 3 + 1) / 3. Four sides around
    // a radius of 1 enclose an area of 2, so the lathed cone, 3 high, holds 2 and the torus 2
    // times its path of 4 pi.
    const std::pair<std::string, float> volumes[] = {
        {"box: [1, 2, 3]", 6},
        {"box: [1, 3, 1], taper: [0, 0]", 1},
        {"box: [1, 1, 1], at: [2, 0, 0], row: 2, step: [0, 2, 0], radial: 3, mirror: z", 12},
        {"extrude: [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], height: 1", 3},
        {"extrude: [[0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [0, 0]], height: 1, scale: [-1, 1, 1]", 3},
        {"extrude: [[0, 0], [3, 0], [3, 3], [0, 3]], height: 2, bevel: 1", 9 + 13 / 3.0f},
        {"lathe: [[1, 3], [0, 0]], sides: 4", 2},
        {"lathe: [[1, 0], [2, 0], [2, 1], [1, 1], [1, 0]], sides: 4", 6},
        {"loft: [[0, 2, 2], [3, 2, 2, 1]], sides: 4", 6},
        {"sphere: 1, sides: 64", 4 * pi / 3},
        {"torus: [2, 1], sides: 4, segments: 64", 8 * pi},
        {"torus: [2, 1], sides: 4, segments: 64, arc: 180", 4 * pi},
    };
    for (const auto& [shape, expected] : volumes) {
        float volume = 0;
        glm::vec3 opening(0);
        for (const Face& face : Build("{color: red, " + shape + "}")) {
            volume += glm::dot(face.Center(), face.AreaVector()) / 3;
            opening += face.AreaVector();
            ASSERT_GT(glm::dot(face.normals[0], face.AreaVector()), 0) << shape;
        }
        EXPECT_NEAR(volume, expected, expected * 0.01f) << shape;
        EXPECT_LT(glm::length(opening), 1e-3f) << shape;
    }
}

// A quarter turn about y takes the box from z = 5 to x = 5, and the change to right-handed space
// mirrors that to x = -5. Mirroring alone would turn the triangles inside out, so their winding
// has to be reversed as well.
TEST_F(BakeTest, GlbIsTheRightHandedImageOfTheRecipe) {
    Write("models/nose.yaml", "{box: [1, 1, 1], at: [0, 0, 5], color: red}");
    const std::string glb = BakeText("models/test.yaml", "{include: nose, rotate: [0, 90, 0], recolor: [[red, lamp]]}");
    EXPECT_THAT(art.FilesRead(), testing::IsSupersetOf({root / "palette.yaml", root / "models/nose.yaml"}));

    tinygltf::Model model;
    std::string error, warning;
    ASSERT_TRUE(tinygltf::TinyGLTF().LoadBinaryFromMemory(&model, &error, &warning, Bytes(glb), glb.size())) << error;
    const tinygltf::Primitive& primitive = model.meshes.at(0).primitives.at(0);
    const auto positions = ReadAccessor<glm::vec3>(model, primitive.attributes.at("POSITION"));
    const auto normals = ReadAccessor<glm::vec3>(model, primitive.attributes.at("NORMAL"));
    const auto indices = ReadAccessor<uint32_t>(model, primitive.indices);
    EXPECT_THAT(ReadAccessor<glm::vec4>(model, primitive.attributes.at("COLOR_0")),
                testing::Each(glm::vec4(0, 1, 0, 0)));
    ASSERT_EQ(indices.size(), 36u);
    const glm::vec3 center(-5, 0, 0);
    for (size_t i = 0; i < indices.size(); i += 3) {
        const glm::vec3 a = positions.at(indices[i]), b = positions.at(indices[i + 1]),
                        c = positions.at(indices[i + 2]);
        // A corner lies half a unit from the centre along its face's normal. The cross product has
        // twice the triangle's area of 0.5 as its length, so 1 means that winding and normal
        // agree; a flipped face would give -1.
        EXPECT_NEAR(glm::dot(a - center, normals.at(indices[i])), 0.5f, 1e-4f);
        EXPECT_NEAR(glm::dot(glm::cross(b - a, c - a), normals.at(indices[i])), 1, 1e-4f);
    }
}

TEST_F(BakeTest, TerrainFacesUpAndCarriesWhatIsScatteredOnIt) {
    Write("models/lamp.yaml", "{box: [0.01, 0.01, 0.01], color: lamp}");
    int lampFaces = 0;
    for (const Face& face : Build("{terrain: [[2, 0], [1.9, 0.1], [0, 1]], color: red,"
                                  " scatter: [{include: lamp, count: 5, heights: [0.5, 0.7]}]}")) {
        if (face.color.a == 1) {
            EXPECT_GT(face.normals[0].y, 0);
        } else {
            // Heights from 0.5 to 0.7 are 0.6 give or take 0.1; the other 0.01 leaves room for the
            // box itself.
            EXPECT_NEAR(face.Center().y, 0.6f, 0.11f);
            ++lampFaces;
        }
    }
    EXPECT_EQ(lampFaces, 5 * 12);
}

TEST_F(BakeTest, SceneryLeavesOutWhatTheGameCameraCannotSee) {
    // A sphere keeps its sides and loses only the faces that look steeply down, wherever its part turns it.
    for (const std::string turn : {"", ", rotate: [90, 0, 0], scale: [1, 1, 2]"}) {
        const Mesh whole = Build("{sphere: 1, sides: 16, color: red" + turn + "}");
        const Mesh open = Build("{sphere: 1, sides: 16, color: red, underside: false" + turn + "}");
        const auto facingDown = [](const Face& face) { return glm::normalize(face.AreaVector()).y; };
        EXPECT_LT(open.size(), whole.size());
        EXPECT_GE(std::ranges::min(open | std::views::transform(facingDown)), -0.7f) << turn;
        EXPECT_LT(std::ranges::min(open | std::views::transform(facingDown)), -0.3f) << turn;
    }

    // Scattered copies stay within their rectangle, which counts in the ground's own space.
    Write("models/lamp.yaml", "{box: [0.01, 0.01, 0.01], color: lamp}");
    int lampFaces = 0;
    for (const Face& face : Build("{terrain: [[2, 0], [1.9, 0.1], [0, 1]], color: red, scale: [2, 1, 1],"
                                  " scatter: [{include: lamp, count: 4, heights: [0.3, 0.7], spacing: 0.1,"
                                  " within: [[0.6, 2], [4, -2]]}]}")) {
        if (face.color.a == 1) continue;
        // The scale moves the rectangle's edge from x = 0.6 to 1.2, and 0.02 allows for the lamp's
        // own width.
        EXPECT_GT(face.Center().x, 2 * 0.6f - 0.02f);
        ++lampFaces;
    }
    EXPECT_EQ(lampFaces, 4 * 12);

    // Two slices that meet share out the faces of the whole, by their lowest corner.
    const std::string hill = "{terrain: [[2, 0], [1.5, 0.2], [0, 1]], color: red";
    const Mesh low = Build(hill + ", slice: [-1, 0.3]}"), high = Build(hill + ", slice: [0.3, 2]}");
    // A face goes whole into one slice. Fewer faces in total would mean a gap at the seam, more a
    // face drawn twice.
    EXPECT_EQ(low.size() + high.size(), Build(hill + "}").size());
    const auto lowest = [](const Face& face) {
        return std::min({face.corners[0].y, face.corners[1].y, face.corners[2].y});
    };
    EXPECT_LT(std::ranges::max(low | std::views::transform(lowest)), 0.3f);
    EXPECT_GE(std::ranges::min(high | std::views::transform(lowest)), 0.3f);

    // Two clips that meet cut the faces across and share out the whole surface, each keeping to its heights.
    const auto area = [](const Mesh& mesh) {
        float sum = 0;
        for (const Face& face : mesh) sum += glm::length(face.AreaVector());
        return sum;
    };
    const Mesh below = Build(hill + ", clip: [-1, 0.3]}"), above = Build(hill + ", clip: [0.3, 2]}");
    // Cutting makes new faces, so counts no longer add up and areas are compared instead.
    EXPECT_NEAR(area(below) + area(above), area(Build(hill + "}")), 1e-3f);
    for (const auto& [mesh, from, to] : {std::tuple{&below, -1.0f, 0.3f}, std::tuple{&above, 0.3f, 2.0f}}) {
        for (const Face& face : *mesh) {
            for (const glm::vec3& corner : face.corners) {
                EXPECT_GE(corner.y, from - 1e-5f);
                EXPECT_LE(corner.y, to + 1e-5f);
            }
        }
    }
    EXPECT_THAT([&] { Build(hill + ", clip: [3, 4]}"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("nothing lies in the clip")));

    EXPECT_THAT(
        [&] {
            Build(
                "{terrain: [[2, 0], [0, 1]], color: red, scatter: [{include: lamp, heights: [0, 1],"
                " within: [[3, -1], [4, 1]]}]}");
        },
        ThrowsMessage<std::runtime_error>(HasSubstr("there is room for only 0")));
}

// An opacity of 0.2 gives an alpha of 51 and leaves the colour at full strength, where
// premultiplied pixels would hold 51 too. The empty pixel takes its neighbour's colour, so that
// filtering between them does not darken the edge.
TEST_F(BakeTest, TexturesHaveStraightAlphaAndNoDarkFringe) {
    const std::string png =
        BakeText("textures/test.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="1">
        <rect width="1" height="1" fill="#ff00ff" opacity="0.2"/></svg>)");
    int width = 0, height = 0;
    unsigned char* pixels = stbi_load_from_memory(Bytes(png), png.size(), &width, &height, nullptr, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_THAT(std::vector(pixels, pixels + width * height * 4),
                testing::ElementsAre(255, 0, 255, 51, 255, 0, 255, 0));
    stbi_image_free(pixels);
}

// Two bakes must agree byte for byte although the recipe uses noise. The gains and the drive would
// go far past full scale if the mix were not brought to `peak`; the tolerance ends at 0.95, still
// below 1.
TEST_F(BakeTest, EffectsAreMonoRepeatableAndDoNotClip) {
    const std::string recipe =
        "{peak: 0.8, drive: 10, layers: [{wave: noise, length: 0.3, gain: 9, lowpass: [9000, 200]},"
        " {wave: saw, notes: A4 C#5, every: 0.1, length: 0.2, gain: 9, detune: 10}]}";
    const std::string ogg = BakeText("sounds/test.yaml", recipe);
    EXPECT_EQ(ogg, BakeText("sounds/test.yaml", recipe));
    const Sound sound = DecodeOgg(ogg);
    ASSERT_EQ(sound.size(), 1u);
    EXPECT_NEAR(Peak(sound), 0.8f, 0.15f);
}

// At 120 beats a minute a bar of four lasts 2 s, so two chords make a loop of 4 s. Steps share
// their bar evenly: A4 starts at 1 s and is held to 2 s, and the 2 starts halfway through the
// second bar, at 3 s, and picks the second note of `high`, A5 at 880 Hz.
TEST_F(BakeTest, MusicFollowsItsScoreAndRingsOnAcrossTheLoopPoint) {
    const Sound sound = DecodeOgg(BakeText("sounds/music/test.yaml", R"(
tempo: 120
chords: {low: A3, high: A3 A5}
harmony: low high
patterns: {tune: . . A4 - | . 2}
tracks: [{instrument: flute, play: tune}])"));
    ASSERT_EQ(sound.size(), 2u);
    ASSERT_EQ(sound[0].size(), SampleCount(4));
    EXPECT_NEAR(Hertz(sound[0], 1.8), 440, 10);
    EXPECT_NEAR(Hertz(sound[0], 3.5), 880, 10);
    // The score has a rest here. What sounds is the release of the last A5, carried from the
    // loop's end onto its start.
    EXPECT_NEAR(Hertz(sound[0], 0), 880, 10);
}

TEST_F(BakeTest, MistakesNameTheirFileAndLine) {
    const std::string score = "tempo: 90\nchords: {a: A3}\nharmony: a*3\ntracks: [{instrument: flute, play: p}]\n";
    const std::array<std::string, 3> mistakes[] = {
        {"models/a.yaml", "box: [1, 1, 1]\ncolor: red\nbevl: 1", "a.yaml:3: unknown key 'bevl'"},
        {"models/a.yaml", "box: [1, 1, 1]\ncolor: mauve", "a.yaml:2: missing colour 'mauve'"},
        {"models/a.yaml", "color: red\nbox: [1, wide, 1]", "a.yaml:2: expected a number"},
        {"models/a.yaml", "parts:\n  - include: a", "a.yaml:2: 'a' includes itself"},
        {"models/a.yaml", "parts:\n  - include: b", "a.yaml:2: missing model 'b'"},
        {"models/a.yaml", "parts:\n  - {box: [1, 1}", "a.yaml:2: "},
        {"sounds/a.yaml", "layers:\n  - {wave: sine, length: 1, notes: H2}", "a.yaml:2: 'H2' is not a note"},
        {"sounds/a.yaml", "layers: [{wave: noise, length: 1}]\npeak: 1",
         "a.yaml:2: expected a number from 0.01 to 0.8"},
        {"sounds/music/a.yaml", score + "patterns: {p: 1 | 1}", "a.yaml:4: 2 bars do not fit"},
        {"sounds/music/a.yaml", score + "patterns: {p: 1 2}", "a.yaml:5: the chord has no note 2"},
        {"textures/a.svg", "<svg>\n<g></svg>", "line 2"},
    };
    for (const auto& mistake : mistakes) {
        EXPECT_THAT([&] { BakeText(mistake[0], mistake[1]); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(mistake[2])));
    }
}

}  // namespace
}  // namespace bake
