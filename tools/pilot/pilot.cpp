/*
 * Steps the engine one frame at a time and plays the device around it: the clock, the random seed,
 * the mouse, the keys and the content files. Loading a scene, tapping, dragging and pressing a key
 * all go through RunFrames, which also serves the damage tally, the window, the meter and the
 * journal. Input reaches the game only in the frames run after it is fed, so a gesture runs some
 * before it returns.
 */
#include "pilot/pilot.h"

#include <chrono>
#include <random>
#include <thread>

#include "foundation/names.h"
#include "pilot/damage_ledger.h"
#include "pilot/frame_meter.h"
#include "pilot/game_state.h"
#include "pilot/journey.h"
#include "pilot/progress_figures.h"
#include "pilot/steps.h"
#include "platform/assets/resources.h"
#include "platform/core/text.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/profile.h"

namespace {

constexpr int framesOfATap = 3;

// Less than half a frame comes to 0: RunSeconds then runs nothing, while Drag raises it to one
// frame.
int ToFrames(float seconds) { return Mathf::RoundToInt(seconds * Time::framesPerSecond); }

}  // namespace

// The complement can never equal the seed, so the pilot's stream starts elsewhere than the game's,
// yet both follow from the one number.
Pilot::Pilot(std::uint64_t seed) : chance(~seed) {
    Clock::Install(clock);
    Random::Seed(seed);
}

void Pilot::RunFrames(int count) {
    // The count goes up after the body, so a journal line written in the very first frame says
    // frame=0.
    for (int i = 0; i < count; ++i, ++frameCount) {
        if (!drawsEveryFrame) Graphics::SkipNextPicture();
        if (meter) meter->BeginFrame();
        Engine::RunFrame();
        DamageLedger::Get().Tally();
        if (present && Graphics::IsPictureDrawn()) present();
        if (meter) meter->EndFrame(drawsEveryFrame);
        // Stands after EndFrame, so that the meter does not count the sleep as part of the frame.
        if (present) WaitForNextStep();
        // Only a changed count is noticed, so two saves within one frame share a line.
        if (journal.is_open() && Profile::GetSaveCount() != journaledSaves) WriteToJournal();
    }
}

// The pilot's own clock is stepped by the frames; the pace is the machine's.
void Pilot::WaitForNextStep() {
    const auto now = [] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };
    if (!pacer) pacer.emplace(now());
    if (const double wait = pacer->GetSecondsUntilDue(now()); wait > 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
    // A frame that came late is not made up for: the next one follows at once, and the pace goes on from there.
    pacer->TakeDueSteps(now());
}

void Pilot::WriteToJournal() {
    journaledSaves = Profile::GetSaveCount();
    // Flushed at once, because the process may be killed at any moment after the save.
    journal << Text::Format("frame={} prefs={} {}", frameCount, FormatHash(HashPreferences()),
                            FormatFigures(ReadProgressFigures()))
            << std::endl;
}

void Pilot::RunSeconds(float seconds) { RunFrames(ToFrames(seconds)); }

void Pilot::Launch() { LoadScene(SceneNames::boot); }

void Pilot::LoadScene(const std::string& name) {
    if (!SceneManager::SceneExists(name)) throw StepError("there is no scene '" + name + "'");
    SceneManager::LoadScene(name);
    RunFrames();
}

void Pilot::DamageContent(const std::string& file, const std::string& damage) {
    if (!SceneManager::GetActiveSceneName().empty()) throw StepError("content is damaged before the launch");
    // Goes before the look-up, since this folder is searched first and an earlier copy would be
    // found and damaged again.
    std::filesystem::remove_all(damagedContent);
    const std::optional<std::filesystem::path> original = Resources::FindFile(file);
    if (!original) throw StepError("there is no " + file);
    std::string bytes = TextAsset::LoadFile(*original)->GetText();
    if (damage == "empty") bytes.clear();
    if (damage == "cut") bytes.resize(bytes.size() / 2);
    if (damage == "garbage") {
        // Its own generator, so that the game's chance and the monkey's draw the same as without it.
        std::mt19937 noise(bytes.size());
        // The length is the seed, so the same file gets the same noise in every run.
        for (char& byte : bytes) byte = static_cast<char>(noise());
    }
    const std::filesystem::path copy = damagedContent / file;
    std::filesystem::create_directories(copy.parent_path());
    std::ofstream(copy, std::ios::binary) << bytes;
}

// Drag rounds the time back to three frames; with those of the press and the release, a tap takes
// five.
void Pilot::Tap(Vector2 point) { Drag(point, point, static_cast<float>(framesOfATap) / Time::framesPerSecond); }

void Pilot::Drag(Vector2 from, Vector2 to, float seconds) {
    InputFeed::MoveMouse(from);
    InputFeed::SetMouseButton(MouseButton::Left, true);
    RunFrames();
    // At least one, or a drag of no time would never reach its end.
    const int frames = std::max(1, ToFrames(seconds));
    for (int i = 1; i <= frames; ++i) {
        // Counting from 1 makes the last step land exactly on the end: four frames give 0.25, 0.5,
        // 0.75 and 1.
        InputFeed::MoveMouse(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        RunFrames();
    }
    InputFeed::SetMouseButton(MouseButton::Left, false);
    RunFrames();
}

void Pilot::PressKey(KeyCode key) {
    InputFeed::SetKey(key, true);
    InputFeed::SetKey(key, false);
    RunFrames(2);
}

Vector2 ToPixels(Vector2 fraction) { return Vector2::Scale(fraction, Screen::GetSize()); }
