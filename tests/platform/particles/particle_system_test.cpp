/*
 * Runs particle systems in a stepped game and checks what they emit, where the particles go and
 * when they die, then checks the geometry built from particles. The fixture tests spawn a system
 * from a line of component fields, advance frames or seconds, and read back particles, bounds or
 * logged errors. The ParticleLook tests need no scene: they hand particles straight to Build and
 * inspect vertices and indices. Corners are numbered from the bottom left by way of the top left,
 * and several checks rely on that order.
 */
#include "platform/particles/particle_system.h"

#include "platform/graphics/mesh_renderer.h"
#include "support/game_test.h"

namespace {

class ParticleSystemTest : public GameTest {
protected:
    // The fields are spliced into the component's braces as text, so callers pass comma-separated
    // pairs and may nest lists or maps in them.
    ParticleSystem& Make(const std::string& fields) {
        return Spawn<ParticleSystem>("components: {ParticleSystem: {" + fields + "}}");
    }
};

TEST_F(ParticleSystemTest, RatesAndBurstsEmitWhatIsDue) {
    // Without looping, emission ends after a cycle of one second, hence 10. Prewarming starts with
    // a full lifetime's worth, 10 * 9 = 90, and deaths then balance births. In the row with two
    // bursts, cycles begin at 0, 1 and 2 seconds for 3 * 5 particles, and the timed burst fires at
    // 0.75 and 1.75 for 200 more, which makes 215.
    const std::pair<std::string, int> countsAfterTwoAndAHalfSeconds[] = {
        {"emissionRate: 10", 25},
        {"emissionRate: 10, loop: false", 10},
        {"emissionRate: 10, startDelay: 2", 5},
        {"emissionRate: 10, playbackSpeed: 2", 50},
        {"emissionRate: 10, prewarm: true", 90},
        {"emissionRate: 1000, maxParticles: 7", 7},
        {"emissionRate: 10, burst: 5, emissionEnabled: false", 0},
        {"burst: 5, playOnAwake: false", 0},
        {"burst: 5, bursts: [{time: 0.75, count: 100}]", 215},
        {"burst: 5, loop: false, duration: 0", 5},
    };
    for (const auto& [fields, count] : countsAfterTwoAndAHalfSeconds) {
        // A lifetime of 9 seconds outlasts the run, so apart from the prewarmed system no particle
        // dies and the count equals what was emitted.
        ParticleSystem& system = Make("startLifetime: 9, " + fields);
        RunSeconds(2.5f);
        // A prewarmed system loses and gains particles all the time, so a birth and a death may
        // fall on different sides of the last frame.
        EXPECT_NEAR(system.GetParticleCount(), count, system.prewarm ? 1 : 0) << fields;
    }
}

TEST_F(ParticleSystemTest, PlaysWithItsChildrenUntilTheLastParticleDies) {
    auto& parent = Spawn<ParticleSystem>(R"(
components: {ParticleSystem: {playOnAwake: false, emissionRate: 30}}
children: [{name: Flash, components: {ParticleSystem: {playOnAwake: false, loop: false, duration: 0.1, burst: 3}}}])");
    ParticleSystem& child = *parent.GetTransform().GetChild(0).GetComponent<ParticleSystem>();
    parent.Play();
    RunSeconds(0.5f);
    parent.Pause();
    // Far longer than the particles live. The child's three are still there afterwards, so a pause
    // must stop their ageing as well as the emission, and it must reach the children.
    RunSeconds(5);
    EXPECT_FALSE(child.IsPlaying());
    parent.Play();
    RunFrames();
    EXPECT_EQ(child.GetParticleCount(), 3);

    // Stopping ends emission but lets living particles finish. The child's burst is already half a
    // second old and is gone after 0.75 more, while the parent emitted until now and needs about a
    // full second.
    parent.Stop();
    RunSeconds(0.75f);
    EXPECT_TRUE(parent.IsPlaying());
    EXPECT_FALSE(child.IsPlaying());
    RunSeconds(0.3f);
    EXPECT_FALSE(parent.IsPlaying());
}

TEST_F(ParticleSystemTest, APooledEffectStartsCleanWhereItIsPut) {
    ParticleSystem& system = Make("burst: 4, emissionPerDistance: 10, simulationSpace: World");
    RunFrames(2);
    system.GetGameObject().SetActive(false);
    EXPECT_FALSE(system.IsPlaying());
    system.GetGameObject().SetActive(true);
    // The object moves after it is switched on but before a frame runs. That jump must not count
    // as travel, or 5 units at 10 per unit would add 50 particles to the burst of 4.
    system.GetTransform().SetPosition({5, 0, 0});
    RunFrames();
    ASSERT_EQ(system.GetParticleCount(), 4);
    EXPECT_THAT(system.GetParticles()[0].position, IsNear({5, 0, 0}));

    // Moving lays an even trail, however far it goes in one frame.
    system.GetTransform().SetPosition({6, 0, 0});
    RunFrames();
    ASSERT_EQ(system.GetParticleCount(), 14);
    // The first four particles are the burst, so index 6 is the third of the trail. At 10 per unit
    // the trail is spaced by 0.1, which puts it at 5.3.
    EXPECT_THAT(system.GetParticles()[6].position, IsNear({5.3f, 0, 0}));
}

TEST_F(ParticleSystemTest, LocalParticlesFollowTheObjectAndGravityStaysInTheWorld) {
    for (const bool isLocal : {true, false}) {
        ParticleSystem& system = Make("startSpeed: 3, startLifetime: 2, gravity: [0, 0, -2]");
        system.simulationSpace = isLocal ? SimulationSpace::Local : SimulationSpace::World;
        system.GetTransform().SetEulerAngles({0, 90, 0});
        system.Emit(1);
        RunSeconds(1);
        // Moved after the flight, so the two spaces come apart: a local particle is carried up by
        // 10, a world particle stays at height 0.
        system.GetTransform().SetPosition({0, 10, 0});

        // Forward, turned by 90 degrees, points along x, and 3 units a second for one second give
        // 3. Gravity adds half of -2 along the world's z whichever way the object is turned.
        const Vector3 expected{3, isLocal ? 10.0f : 0, -1};
        const Vector3 stored = system.GetParticles()[0].position;
        EXPECT_THAT(isLocal ? system.GetTransform().TransformPoint(stored) : stored, IsNear(expected, 0.03f));
        // The bounds have to cover the particle's width and not just its centre, so a point 0.45
        // beside it must be inside.
        EXPECT_TRUE(system.GetBounds().Contains(expected + Vector3::right * 0.45f));
    }
}

// A refraction cut off just below flat mist on the water leaves it out only if its bounds end at the water.
TEST_F(ParticleSystemTest, FlatQuadsAreBoundedInTheirOwnPlane) {
    // The thin axis is the one along which the bounds have no thickness. A local flat quad tips
    // with its object, so a pitch of 90 moves that axis from up to forward, while a yaw leaves it
    // alone. A quad that faces the camera may point anywhere, so it has no thin axis and zero
    // matches none of the three.
    const struct {
        std::string fields;
        Vector3 angles;
        Vector3 thinAxis;
    } cases[] = {
        {"facing: Flat, simulationSpace: World", {}, Vector3::up},
        {"facing: Flat", {90, 0, 0}, Vector3::forward},
        {"facing: Flat", {0, 30, 0}, Vector3::up},
        {"facing: Camera", {}, Vector3::zero},
    };
    for (const auto& [fields, angles, thinAxis] : cases) {
        ParticleSystem& system = Make("playOnAwake: false, " + fields);
        system.GetTransform().SetEulerAngles(angles);
        system.Emit({.size = 2, .lifetime = 1e10f});
        const Vector3 size = system.GetBounds().extents * 2;
        // The quad's diagonal, turned any way in its plane.
        const float span = 2 * std::sqrt(2.0f);
        for (const Vector3 axis : {Vector3::right, Vector3::up, Vector3::forward}) {
            EXPECT_NEAR(Vector3::Dot(size, axis), axis == thinAxis ? 0 : span, 1e-4f)
                << fields << " turned " << angles.x << "," << angles.y;
        }
    }
}

TEST_F(ParticleSystemTest, ScriptsCanPlaceAndKillParticlesOfAStoppedSystem) {
    ParticleSystem& system = Make("playOnAwake: false, drag: 2");
    system.Emit({.position = Vector3(1, 2, 3), .velocity = Vector3::up, .lifetime = 1e10f}, 3);
    // Edits to this list reach the system when SetParticles is called.
    List<Particle> edited = system.GetParticles();
    edited[0].remainingLifetime = 0;
    edited[2].position.x = 50;
    system.SetParticles(edited);
    // Read before a frame has run, so the bounds must follow the edit at once.
    EXPECT_GE(system.GetBounds().GetMax().x, 50);

    RunSeconds(5);
    ASSERT_EQ(system.GetParticleCount(), 2);
    // The particle without lifetime is gone and the others keep their order, so the one moved to x
    // = 50 is now at index 1. Drag 2 brings a speed of 1 to rest after 1 / 2 unit, which lifts it
    // from 2 to 2.5.
    EXPECT_THAT(system.GetParticles()[1].position, IsNear({50, 2.5f, 3}, 0.02f));
}

TEST_F(ParticleSystemTest, ShapesBoundStartsAndLeaveTheGamesChanceAlone) {
    // A draw from the game's own generator would now throw, so the shapes must take their chance
    // from elsewhere. Effects then cannot change a seeded game's sequence.
    Random::SetSource([]() -> float { throw std::logic_error("drawn"); });
    // Each rule gets a particle's position and its velocity, which is a pure direction because the
    // start speed is 1. An arc of 90 reaches 45 degrees to either side of forward, where z is
    // about 0.707.
    const std::pair<std::string, std::function<bool(Vector3, Vector3)>> shapes[] = {
        {"type: Cone, angle: 20, radius: 1",
         [](Vector3 at, Vector3 way) { return at.Magnitude() <= 1 && Vector3::Angle(way, Vector3::forward) < 20.1f; }},
        {"type: Sphere, radius: 2, fromEdge: true", [](Vector3 at, Vector3 way) { return at == way * 2; }},
        {"type: Circle, arc: 90", [](Vector3, Vector3 way) { return way.y == 0 && way.z > 0.7f; }},
        {"type: Box, size: [4, 0, 1]",
         [](Vector3 at, Vector3) {
             return Bounds({}, {4, 0, 1}).Contains(at);
         }},
    };
    for (const auto& [shape, holds] : shapes) {
        ParticleSystem& system = Make("startSpeed: 1, shape: {" + shape + "}");
        system.Emit(100);
        Bounds spread;
        for (const Particle& particle : system.GetParticles()) {
            EXPECT_TRUE(holds(particle.position, particle.velocity)) << shape;
            spread.Encapsulate(particle.position + particle.velocity);
        }
        // Guards against particles that keep to the rule by all starting in the same place and
        // way.
        EXPECT_GT(spread.GetSize().x, 1) << shape;
    }
}

TEST_F(ParticleSystemTest, EmitsFromAMesh) {
    GameObject& card = CreatePrimitive(PrimitiveType::Quad);
    card.GetTransform().SetPosition({10, 0, 0});
    ParticleSystem& system = Make("startSpeed: 1");
    system.SetShapeRenderer(card.GetComponent<MeshRenderer>());
    system.Emit(20);
    for (const Particle& particle : system.GetParticles()) {
        // The system itself stands at the origin, so the starts must come from the card's place,
        // and the box is thin because the card is flat.
        EXPECT_TRUE(Bounds({10, 0, 0}, {1, 1, 0.01f}).Contains(particle.position));
        EXPECT_THAT(particle.velocity, IsNear(Vector3::back));
    }
}

TEST_F(ParticleSystemTest, AnOutlineItCannotDrawWholeIsAnError) {
    // No outline at all is fine; otherwise 3 to 16 corners are accepted, and both limits are
    // tested from either side.
    const std::pair<int, bool> cornersAndError[] = {{0, false}, {2, true}, {3, false}, {16, false}, {17, true}};
    for (const auto& [corners, isError] : cornersAndError) {
        std::string outline;
        // The corners all coincide, since their number is what matters here.
        for (int i = 0; i < corners; ++i) outline += std::string(i ? ", " : "") + "[0.5, 0.5]";
        Make("outline: [" + outline + "]");
        EXPECT_EQ(TakeErrors().Count(), isError ? 1 : 0) << corners;
    }
}

TEST_F(ParticleSystemTest, AHoleOfOtherCornersThanTheOutlineIsAnError) {
    const std::string square = "[[0, 0], [0, 1], [1, 1], [1, 0]]", diamond = "[[0.4, 0.5], [0.5, 0.6], [0.6, 0.5]]";
    // The diamond has three corners against the square's four. A hole without an outline fails for
    // the same reason, four corners against none.
    const std::pair<std::string, bool> looksAndError[] = {{"outline: " + square + ", hole: " + square, false},
                                                          {"outline: " + square + ", hole: " + diamond, true},
                                                          {"hole: " + square, true}};
    for (const auto& [look, isError] : looksAndError) {
        Make(look);
        EXPECT_EQ(TakeErrors().Count(), isError ? 1 : 0) << look;
    }
}

TEST(ParticleLookTest, QuadsFollowAgeSheetAndVelocity) {
    ParticleLook look{.sizeOverLife = AnimationCurve::Linear(0, 0, 1, 4),
                      .colorOverLife = {{{0, Color::white}, {1, Color::white.WithAlpha(0)}}},
                      .columns = 2,
                      .rows = 2};
    // The first particle is halfway through its life, so its size is 2, its alpha 0.5 and its
    // frame the third of four. The second has no life left and must add no vertices.
    const Particle particles[] = {{.velocity = {3, 0, 7}, .color = Color::red, .remainingLifetime = 0.5f},
                                  {.remainingLifetime = 0}};
    const auto buildTopLeft = [&] {
        Geometry geometry;
        look.Build(particles, {}, 1, Quaternion::identity, geometry);
        EXPECT_EQ(geometry.vertices.size(), 4u);
        // Vertex 1 is the top left corner.
        return geometry.vertices.at(1);
    };
    EXPECT_THAT(buildTopLeft().position, IsNear({-1, 1, 0}));
    // The third frame is the left one of the lower row, whose top left corner lies at (0, 0.5)
    // because v grows upwards.
    EXPECT_THAT(buildTopLeft().uv, IsNear(Vector2(0, 0.5f)));
    EXPECT_EQ(buildTopLeft().color, Color::red.WithAlpha(0.5f));

    look.facing = ParticleLook::Facing::Flat;
    EXPECT_THAT(buildTopLeft().position, IsNear({-1, 0, 1}));
    look.facing = ParticleLook::Facing::Velocity;
    look.stretch = 2;
    // The view runs along z, so the 7 in that direction adds nothing and 3 sideways remains. The
    // corner at 4 fits half of the size plus stretch times speed, (2 + 2 * 3) / 2.
    EXPECT_THAT(buildTopLeft().position, IsNear({4, 1, 0}));
}

TEST(ParticleLookTest, AnOutlineDrawsItsPolygonOverTheFrameInPlaceOfTheQuad) {
    // A pentagon on the second frame of a sheet of two, a particle of size 4 turned a quarter.
    const ParticleLook look{
        .facing = ParticleLook::Facing::Flat, .columns = 2, .outline = {{0, 0}, {0, 1}, {0.5f, 1}, {1, 0.5f}, {1, 0}}};
    // Half of the lifetime of 2 is over, which selects the second of the two frames.
    const Particle particles[] = {
        {.position = {10, 0, 0}, .size = 4, .rotation = 90, .remainingLifetime = 1, .startLifetime = 2}};
    Geometry geometry;
    look.Build(particles, {}, 1, Quaternion::identity, geometry);
    ASSERT_EQ(geometry.vertices.size(), 5u);
    // The polygon is cut into a fan around its first corner, so five corners give three triangles.
    EXPECT_EQ(geometry.indices, (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3, 0, 3, 4}));
    // Its corners sit where the quad's would, and the middles of its sides halfway between them.
    Geometry quad;
    // The same particle without an outline serves as the measure, so the test needs no figures for
    // the turned corners.
    ParticleLook{.facing = ParticleLook::Facing::Flat, .columns = 2}.Build(particles, {}, 1, Quaternion::identity,
                                                                           quad);
    EXPECT_THAT(geometry.vertices[1].position, IsNear(quad.vertices[1].position));
    EXPECT_THAT(geometry.vertices[3].position, IsNear((quad.vertices[2].position + quad.vertices[3].position) / 2));
    // The third outline corner is the middle of the top edge, so its u lies halfway between the
    // quad's two top corners and its v is 1.
    EXPECT_THAT(geometry.vertices[2].uv, IsNear(Vector2((quad.vertices[1].uv.x + quad.vertices[2].uv.x) / 2, 1)));
    EXPECT_THAT(geometry.vertices[4].uv, IsNear(quad.vertices[3].uv));
}

TEST(ParticleLookTest, AHoleLeavesOutTheMiddleOfTheOutlineAndKeepsItsTurn) {
    // A diamond of an eighth of the square, its first corner a little ahead of the square's or a little behind.
    const List<Vector2> holes[] = {{{0.25f, 0.5f}, {0.5f, 0.75f}, {0.75f, 0.5f}, {0.5f, 0.25f}},
                                   {{0.5f, 0.25f}, {0.25f, 0.5f}, {0.5f, 0.75f}, {0.75f, 0.5f}}};
    const Particle particles[] = {{.size = 4, .remainingLifetime = 1, .startLifetime = 1}};
    const List<Vector2> square{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    Geometry fan;
    // The square without a hole shows which way round its triangles run, and the band must keep
    // that turn.
    ParticleLook{.outline = square}.Build(particles, {}, 1, Quaternion::identity, fan);
    // Half the cross product of two sides: its size is the area and its sign tells which way the
    // corners run.
    const auto signedArea = [](const Geometry& geometry, std::size_t first) {
        const Vector3 a = geometry.vertices.at(geometry.indices[first]).position;
        const Vector3 b = geometry.vertices.at(geometry.indices[first + 1]).position;
        const Vector3 c = geometry.vertices.at(geometry.indices[first + 2]).position;
        return ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    };
    for (const List<Vector2>& hole : holes) {
        Geometry band;
        ParticleLook{.outline = square, .hole = hole}.Build(particles, {}, 1, Quaternion::identity, band);
        // Eight triangles, two for each of the four sides between outline and hole.
        ASSERT_EQ(band.indices.size(), 24u);
        float area = 0;
        for (std::size_t first = 0; first < band.indices.size(); first += 3) {
            EXPECT_GT(signedArea(band, first) * signedArea(fan, 0), 0) << "a triangle turned over at " << first;
            area += signedArea(band, first);
        }
        // At size 4 the square covers 16. The diamond's corners are 1 from the centre, so it
        // covers 2. As every triangle has the same sign, a gap or an overlap cannot be cancelled
        // out by a triangle turned over.
        EXPECT_NEAR(std::abs(area), 16 - 2, 1e-4f);
        for (const Vertex& corner : band.vertices) {
            const float x = corner.position.x, y = corner.position.y;
            // Every vertex must be a corner of the square or lie on the diamond's edge, where |x|
            // + |y| is 1.
            const bool isOuter = std::abs(x) == 2 && std::abs(y) == 2;
            const bool isInner = std::abs(std::abs(x) + std::abs(y) - 1) < 1e-5f;
            EXPECT_TRUE(isOuter || isInner) << x << " " << y;
            // Position and texture keep the relation they have on the whole square, so the picture
            // does not shift around the hole.
            EXPECT_THAT(corner.uv, IsNear(Vector2(x / 4 + 0.5f, y / 4 + 0.5f)));
        }
        Geometry small;
        // The particle's size of 4 is below the threshold of 4.5, so it is drawn as the plain fan.
        ParticleLook{.outline = square, .hole = hole, .holeFromSize = 4.5f}.Build(particles, {}, 1,
                                                                                  Quaternion::identity, small);
        EXPECT_EQ(small.indices, fan.indices) << "a particle below the hole's size keeps its middle";
    }
}

}  // namespace
