#include <cstring>
#include <iomanip>
#include <iostream>
#include <tuple>

#include <unistd.h>

#include "foundation/content_damage.h"
#include "foundation/save_notices.h"
#include "foundation/saved_value_check.h"
#include "pilot/asset_check.h"
#include "pilot/damage_ledger.h"
#include "pilot/frame_meter.h"
#include "pilot/game_state.h"
#include "pilot/monkey.h"
#include "pilot/options.h"
#include "pilot/pilot.h"
#include "pilot/steps.h"
#include "platform/assets/resources.h"
#include "platform/core/debug.h"
#include "platform/desktop/gl_device.h"
#include "platform/desktop/window.h"
#include "platform/graphics/screen.h"
#include "platform/net/digest.h"
#include "platform/scene/engine.h"
#include "platform/services/install_services.h"
#include "platform/services/service_settings.h"
#include "platform/storage/profile.h"

namespace {

/// Keeps the frame at which a process of a run begins apart from the small seeds that scripts use.
constexpr int identifierFrameShift = 32;

/// Gives the monkey new moves after a restart.
constexpr std::uint64_t seedMultiplier = 6364136223846793005;

std::string CreateTemporaryFolder() {
    std::string folder = std::filesystem::temp_directory_path() / "veltrane-pilot-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot create " + folder + ": " + std::strerror(errno));
    return folder;
}

/// Failures name the line of the script.
template <class Action>
void AtLine(const Journey::Line& line, Action action) {
    try {
        action();
    } catch (const std::exception& error) {
        throw StepError(line.description + ": " + error.what());
    }
}

/// One process's share of a run.
class Run {
public:
    explicit Run(Options given) : options(std::move(given)), pilot(options.seed) {
        // The identifiers repeat with the run, and differ in each process of it, which goes on at a later frame.
        Guid::Seed(options.seed ^ static_cast<std::uint64_t>(options.progress.frameCount) << identifierFrameShift);
        Debug::SetSink([this](LogLevel level, std::string_view message) {
            if (level == LogLevel::Error) pilot.loggedErrors.emplace_back(message);
            Debug::Show(level, message);
        });
        if (options.progress.nextStep == 0) return;
        pilot.frameCount = options.progress.frameCount;
        pilot.timeLimit = options.progress.timeLimit;
        pilot.clock->SetUtcOffset(options.progress.utcOffset);
        pilot.clock->SetLocalTime(DateTime::FromUnixSeconds(options.progress.wallClock));
    }

    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    // The statics that outlive it may still log.
    ~Run() { Debug::SetSink({}); }

    /// True when all went well.
    bool Perform() {
        try {
            Play();
        } catch (const std::exception& error) {
            Debug::LogError(error.what());
        }
        const std::uint64_t hash = HashGameState();
        Close();
        if (meter) meter->Report(std::cout);
        if (options.isProfileTemporary) std::filesystem::remove_all(options.profile);
        if (!pilot.damagedContent.empty()) std::filesystem::remove_all(pilot.damagedContent);
        std::cout << "frames=" << pilot.frameCount << " errors=" << CountErrors() << " hash=" << std::hex
                  << std::setw(16) << std::setfill('0') << hash << std::endl;
        return CountErrors() == 0;
    }

private:
    int CountErrors() const { return options.progress.errorCount + Debug::GetErrorCount() - ErrorLog::expected; }

    void Play() {
        if (!options.script.empty()) return Follow(Journey::Load(options.script));
        Open();
        if (options.checksAssets) return CheckAssets(pilot);
        pilot.Launch();
        options.monkeySeconds = PlayAtRandom(pilot, options.monkeySeconds);
        // A player who has quit starts the game again, and plays on with what it saved.
        if (Engine::IsQuitRequested() && options.monkeySeconds > 0) {
            options.seed = options.seed * seedMultiplier + 1;
            Restart(1);
        }
    }

    void Follow(const Journey& journey) {
        List<Step> steps;
        for (const Journey::Line& line : journey.lines) AtLine(line, [&] { steps.push_back(ParseLine(line)); });
        options.renders |= journey.needsRender;
        if (journey.size.first > 0) std::tie(options.width, options.height) = journey.size;
        Open();
        for (int i = options.progress.nextStep; i < steps.Count();) {
            AtLine(journey.lines[i], [&] { steps[i](pilot); });
            if (pilot.isRestartDue) Restart(i + 1);
            i = std::exchange(pilot.jump, std::nullopt).value_or(i + 1);
        }
    }

    void Open() {
        if (!options.extraAssets.empty()) Resources::AddRoot(options.extraAssets);
        if (options.profile.empty()) {
            options.profile = CreateTemporaryFolder();
            options.isProfileTemporary = true;
        }
        std::filesystem::path saves = std::filesystem::path(options.profile).lexically_normal();
        if (!saves.has_filename()) saves = saves.parent_path();
        pilot.damagedContent = saves.concat(".content");
        Resources::AddRoot(pilot.damagedContent);
        Debug::SetSink([this](LogLevel level, std::string_view message) {
            if (level == LogLevel::Error) {
                pilot.loggedErrors.emplace_back(message);
                ErrorLog::unexpected.emplace_back(message);
            }
            Debug::Show(level, message);
        });
        if (!options.checksAssets) ContentDamage::Install();
        if (!options.journal.empty()) {
            pilot.journal.open(options.journal, std::ios::app);
            if (!pilot.journal) throw std::runtime_error("cannot write " + options.journal);
        }
        SavedValueCheck::Install();
        const Profile::OpenResult profile = Profile::Open(options.profile);
        if (!profile.error.empty()) throw std::runtime_error(profile.error);
        // The player would read it in a message box; here it goes to the log in the player's language.
        SaveNotices::Install(profile.notice, [](const std::string& text, const std::function<void()>& seen) {
            Debug::LogWarning("{}", text);
            seen();
        });
        InstallLocalServices();

        Screen::SetDisplay(options.width, options.height, Window::GetDpi(options.height));
        pilot.drawsEveryFrame = !options.drawsStills;
        const bool draws = options.renders || options.drawsStills || options.isWindowed;
        if (options.isWindowed) {
            OpenWindow();
        } else if (draws) {
            window.emplace(Window::Kind::Offscreen, options.width, options.height);
        }
        if (draws) GraphicsDevice::Install(std::make_shared<GlDevice>(*window));
        pilot.resizeWindow = [this](int width, int height) { ResizeWindow(width, height); };
        if (options.measures) Measure(draws);
        DamageLedger::Get().reports = options.reportsDamage;
    }

    /// The game's own kind of window, at the size asked for; what it draws is shown, and the frames keep the game's
    /// pace.
    void OpenWindow() {
        window.emplace(Window::Kind::Visible, options.width, options.height);
        window->SetSize(options.width, options.height);
        window->UpdateScreen();
        pilot.present = [this] { window->Present(); };
    }

    /// As the game's window does once it is resized: the picture takes the window's shape as far as the game's
    /// layouts allow.
    void ResizeWindow(int width, int height) {
        if (!window) {
            const PixelRect picture = Window::FitPicture(width, height, Window::tallestShape, Window::widestShape);
            return Screen::SetDisplay(picture.width, picture.height, Window::GetDpi(picture.height));
        }
        window->SetSize(width, height);
        window->AllowShapes(Window::tallestShape, Window::widestShape);
    }

    void Measure(bool draws) {
        FrameMeter::FinishPicture finish;
        if (draws) {
            finish = [] {
                GlDevice::Finish();
                const DrawStatistics& drawn = static_cast<const GlDevice*>(GraphicsDevice::Get())->GetStatistics();
                return FrameMeter::Picture{drawn.drawCalls, drawn.triangles};
            };
        }
        meter.emplace(std::move(finish));
        pilot.meter = &*meter;
    }

    void Close() {
        Engine::Shutdown();
        GraphicsDevice::Install(nullptr);
        window.reset();
        if (Profile::IsOpen()) Profile::Close();
    }

    /// The game's statics last as long as the process, so only a new program image shows what was really saved.
    [[noreturn]] void Restart(int nextStep) {
        Close();
        if (meter) meter->Report(std::cout);
        std::vector<std::string> arguments =
            options.ToArguments({nextStep, pilot.frameCount, CountErrors(), pilot.timeLimit,
                                 pilot.clock->GetLocalTime().ToUnixSeconds(), pilot.clock->GetUtcOffset()});
        std::vector<char*> pointers;
        for (std::string& argument : arguments) pointers.push_back(argument.data());
        pointers.push_back(nullptr);
        std::cout.flush();
        execv("/proc/self/exe", pointers.data());
        throw std::runtime_error(std::string("cannot restart: ") + std::strerror(errno));
    }

    Options options;
    Pilot pilot;
    std::optional<Window> window;
    std::optional<FrameMeter> meter;
};

}  // namespace

int main(int argumentCount, char** arguments) {
    // A run starts with nobody else in the world of the local stand-ins, unless its caller or its script brings them.
    if (!ServiceSettings::IsOverridden("testPlayers")) ServiceSettings::Override("testPlayers", "");
    return Run(Options::Parse(argumentCount, arguments)).Perform() ? EXIT_SUCCESS : EXIT_FAILURE;
}
