/*
 * Starts a test from a fixed display, stepped clock, random seed and empty content folder, then
 * lets it drive the engine one frame at a time. Logged errors and warnings collect in lists on the
 * fixture, and the errors still there at TearDown become test failures. TearDown stops the engine
 * while the folder, clock and log sink are still in place; the destructor then takes away the sink
 * and the folder.
 */
#include "support/game_test.h"

#include <fstream>

#include "platform/graphics/screen.h"
#include "platform/scene/scene_manager.h"
#include "platform/services/application.h"

namespace {

constexpr int defaultWidth = 600;
constexpr int defaultHeight = 800;
constexpr float defaultDpi = 96;

// mkdtemp fills in the X characters in place, so the pattern holds the new folder's name
// afterwards.
std::filesystem::path MakeScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "veltrane-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    return pattern;
}

}  // namespace

GameTest::GameTest() : scratchFolder(MakeScratchFolder()) {
    // As a process without a window has it: a test of drawing leaves its window's behind.
    Screen::SetDisplay(defaultWidth, defaultHeight, defaultDpi);
    Screen::SetResolution(defaultWidth, defaultHeight);
    Clock::Install(clock);
    Random::Seed(1);
    Resources::AddRoot(scratchFolder);
    Debug::SetSink([this](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) errors.emplace_back(message);
        if (level == LogLevel::Warning) warnings.emplace_back(message);
    });
}

GameTest::~GameTest() {
    // The sink captures `this`, so it goes before the lists that it writes to.
    Debug::SetSink({});
    // A test that takes the game offline must not leave the next one offline.
    Application::OverrideReachability(std::nullopt);
    Resources::RemoveRoot(scratchFolder);
    // With an error code the deletion does not throw; an exception leaving a destructor would end
    // the process.
    std::error_code ignored;
    std::filesystem::remove_all(scratchFolder, ignored);
}

void GameTest::TearDown() {
    Engine::Shutdown();
    // Only neighbours are merged: A, A, B, A becomes A, B, A. An error repeated on every frame
    // thus fails once.
    errors.erase(std::unique(errors.begin(), errors.end()), errors.end());
    if (errors.Count() > 10) errors.resize(10);
    for (const std::string& error : errors) ADD_FAILURE() << "Logged error: " << error;
}

void GameTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Engine::RunFrame();
}

void GameTest::RunSeconds(float seconds) { RunFrames(Mathf::RoundToInt(seconds * Time::framesPerSecond)); }

bool GameTest::RunUntil(const std::function<bool()>& condition, float maxSeconds) {
    // A condition that already holds costs no frame. It is asked again after the loop, so it must
    // give the same answer twice in a row.
    for (int frame = 0; frame < maxSeconds * Time::framesPerSecond && !condition(); ++frame) Engine::RunFrame();
    return condition();
}

void GameTest::WriteAsset(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((scratchFolder / path).parent_path());
    std::ofstream(scratchFolder / path, std::ios::binary) << text;
}

GameObject& GameTest::Spawn(const std::string& yaml) {
    const std::string name = Text::Format("spawned{}", ++spawnCount);
    WriteAsset("prefabs/" + name + ".yaml", yaml);
    const Ref<GameObject> prefab = Resources::Load<GameObject>(name);
    // Taking the load's errors for the exception also empties the list, so TearDown does not
    // report them again.
    if (!prefab) throw ContentError(Text::Join(TakeErrors(), "\n"));
    GameObject& object = World::CloneAsleep(*prefab, nullptr);
    World::Wake({&object}, World::GetOpenScene());
    return object;
}

void GameTest::LoadScene(const std::string& name) {
    SceneManager::LoadScene(name);
    Engine::RunFrame();
}

void PrintTo(const Vector2& vector, std::ostream* out) { *out << Text::Format("({}, {})", vector.x, vector.y); }

void PrintTo(const Vector3& vector, std::ostream* out) {
    *out << Text::Format("({}, {}, {})", vector.x, vector.y, vector.z);
}

void PrintTo(const Color& color, std::ostream* out) {
    *out << Text::Format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}
