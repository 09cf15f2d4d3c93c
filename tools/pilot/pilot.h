#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "platform/core/clock.h"
#include "platform/desktop/frame_pacer.h"
#include "platform/input/input_feed.h"
#include "platform/math/random.h"
#include "platform/scene/object.h"

class FrameMeter;

/// The player's hands: it runs frames as fast as it can, and reaches the game through real input.
class Pilot {
public:
    explicit Pilot(std::uint64_t seed);

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);

    /// Opens the first scene, as the game does when it starts.
    void Launch();
    /// Throws StepError when the scene does not load.
    void LoadScene(const std::string& name);

    /// Points are screen pixels. Each of these returns once the game has seen the release.
    void Tap(Vector2 point);
    void Drag(Vector2 from, Vector2 to, float seconds);
    void PressKey(KeyCode key);
    /// Puts a damaged copy of a content file, "empty", "cut" or "garbage", in `damagedContent`, in place of the one
    /// damaged before. Throws StepError once a scene is open, since what was loaded stays loaded.
    void DamageContent(const std::string& file, const std::string& damage);

    const Shared<SteppedClock> clock = std::make_shared<SteppedClock>();
    /// Apart from the game's chance, so that choosing an input draws nothing from it.
    RandomStream chance;
    /// Game seconds after which a wait fails.
    float timeLimit = 60;
    bool drawsEveryFrame = true;
    /// Null unless the run is measured.
    FrameMeter* meter = nullptr;
    int frameCount = 0;
    bool isRestartDue = false;
    /// Shows the picture of a frame in a window, when the run has one; frames then come at the game's pace.
    std::function<void()> present;
    /// Gives the window a size in pixels, as a player who drags its edge does.
    std::function<void(int width, int height)> resizeWindow;
    /// The index of the line to go on with, when a step changes the order.
    std::optional<int> jump;
    /// When open, it has a line of progress figures for each save, which tells what a crash may not lose.
    std::ofstream journal;
    /// What the errors logged in this process said, when the program keeps them; their count is the log's own.
    List<std::string> loggedErrors;
    /// Searched before the rest of the content, beside the profile so that a restart finds it again.
    std::filesystem::path damagedContent;

private:
    void WriteToJournal();
    /// Sleeps until the next step is due, as the game's loop waits between its pictures.
    void WaitForNextStep();

    int journaledSaves = 0;
    std::optional<FramePacer> pacer;
};

/// The errors of this process that the script may expect with the `logged` condition.
struct ErrorLog {
    static inline List<std::string> unexpected;
    /// Those that a `logged` condition matched, which the run does not count as faults.
    static inline int expected = 0;
};

/// From fractions of the screen to pixels.
Vector2 ToPixels(Vector2 fraction);
