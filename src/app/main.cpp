#include <iostream>
#include <random>

#include "app/game_loop.h"
#include "foundation/content_damage.h"
#include "foundation/localization/localization.h"
#include "foundation/names.h"
#include "foundation/save_notices.h"
#include "foundation/saved_value_check.h"
#include "levels/flow/startup_loader.h"
#include "platform/assets/content_node.h"
#include "platform/assets/resources.h"
#include "platform/audio/reopening_backend.h"
#include "platform/core/clock.h"
#include "platform/core/debug.h"
#include "platform/core/text.h"
#include "platform/core/time.h"
#include "platform/desktop/gl_device.h"
#include "platform/desktop/openal_backend.h"
#include "platform/desktop/window.h"
#include "platform/desktop/window_events.h"
#include "platform/graphics/texture.h"
#include "platform/math/random.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/services/alert_view.h"
#include "platform/services/application.h"
#include "platform/services/install_services.h"
#include "platform/storage/profile.h"

namespace {

constexpr const char* help = R"(Usage: veltrane [--help] [--version] [--verbose]

Veltrane, a scrolling shoot-'em-up. The terminal gets its warnings and errors, and with --verbose what it does too.

  Left button    steer, and press what is on screen
  Right button   press hard
  Wheel          zoom
  Escape         go back
  F11            full screen
)";

/// The art that the desktop's menus show for the installed game.
constexpr const char* iconPicture = "textures/app/icon.png";

void ShowIcon(Window& window) {
    const std::optional<std::filesystem::path> file = Resources::FindFile(iconPicture);
    if (!file || !window.SetIcon(*Texture2D::LoadFile(*file))) Debug::LogWarning("The window has no icon of its own.");
}

/// The environment may name a developer's scene, such as save_data or a stage, to open in place of the title. It
/// opens after the first scene, whose managers a stage needs as much as the title does.
void ChooseStartScene() {
    if (!SceneManager::SceneExists(SceneNames::boot)) throw std::runtime_error("The game's content was not found.");
    const char* named = std::getenv("VELTRANE_FIRST_SCENE");
    if (!named || !*named) return;
    if (!SceneManager::SceneExists(named)) {
        throw std::runtime_error(Text::Format("VELTRANE_FIRST_SCENE names \"{}\", but there is no such scene.", named));
    }
    StartupLoader::startScene = named;
}

/// An empty file makes a scene too, but one with nothing to show.
std::string FindEmptiness(const std::string& name) {
    const std::filesystem::path file = *Resources::FindFile("scenes/" + name + ".yaml");
    const ContentNode scene = ContentNode::ParseFile(file);
    const ContentNode* objects = scene.Find("children");
    return objects && !objects->AsList().empty() ? "" : file.string() + ": the scene holds nothing";
}

/// Builds the first scene in a frame of its own, so that a damaged one is told as missing content is, and not only in
/// the log behind a black window. Gives what is wrong, or nothing.
std::string LoadFirstScene(const std::string& name) {
    std::string firstError;
    Debug::SetSink([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error && firstError.empty()) firstError = message;
        Debug::Show(level, message);
    });
    SceneManager::LoadScene(name);
    Engine::RunFrame();
    Debug::SetSink({});
    const std::string reason = SceneManager::GetActiveSceneName() == name ? FindEmptiness(name) : firstError;
    return reason.empty() ? "" : Text::Format("The game's content is damaged, so it cannot start.\n\n{}", reason);
}

/// Set once the last frame has run, after which only the system's box can show a notice.
bool isLoopOver = false;
/// What the quit has to tell, each text once, in one box after everything is saved: a box waits for a click.
List<std::string> quitNotices;

/// In the game's own panel and fonts while frames run, which the system's box lacks: it draws no Cyrillic on every
/// desktop, and keeps a long text on one line.
/// The game holds still behind the notices, as it did behind the system's box: a new game's first flight would
/// otherwise go on unseen.
void ShowSaveNotice(const std::string& text, const std::function<void()>& seen) {
    if (isLoopOver) {
        if (!quitNotices.Contains(text)) quitNotices.push_back(text);
        return seen();
    }
    std::cerr << text << '\n';
    Time::Hold();
    AlertView::Show({.message = text, .buttons = {Localization::Get("ui.ok")}, .onAnswer = [seen](auto&) {
                         Time::Release();
                         seen();
                     }});
}

/// The quit's notices and the content's damage, in one box.
std::string JoinQuitMessage(const std::string& damage) {
    List<std::string> parts = quitNotices;
    if (!damage.empty()) parts.push_back(damage);
    return Text::Join(parts, "\n\n");
}

void Play() {
    ChooseStartScene();
    Window window(Window::Kind::Visible);
    WindowEvents::CatchQuitSignals();
    window.AllowShapes(Window::tallestShape, Window::widestShape);
    ShowIcon(window);
    GraphicsDevice::Install(std::make_shared<GlDevice>(window));
    const auto sound = std::make_shared<ReopeningBackend>([] { return OpenAlBackend::OpenDevice(); });
    AudioBackend::Install(sound);
    if (!sound->GetDevice()) Debug::LogWarning("No sound device was found, so the game is silent until there is one.");
    InstallDesktopServices();
    Clock::Install(std::make_shared<SystemClock>());
    Random::Seed(std::random_device()());

    ContentDamage::Install();
    std::string damage = LoadFirstScene(SceneNames::boot);
    if (damage.empty()) {
        RunGameLoop(window);
        isLoopOver = true;
        SaveNotices::TellIfUnsaved();
        damage = ContentDamage::GetStrandedMessage();
    }

    Engine::Shutdown();
    AudioBackend::Install(nullptr);
    GraphicsDevice::Install(nullptr);
    if (!damage.empty()) throw std::runtime_error(JoinQuitMessage(damage));
}

int PlayOnProfile() {
    try {
        SavedValueCheck::Install();
        const Profile::OpenResult profile = Profile::Open();
        if (!profile.error.empty()) throw std::runtime_error(profile.error);
        SaveNotices::Install(profile.notice, ShowSaveNotice);
        Play();
        Profile::Close();
        if (!quitNotices.empty()) Window::ShowMessage(JoinQuitMessage(""));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Window::ShowMessage(error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace

int main(int argumentCount, char** arguments) {
    const std::string_view option = argumentCount == 2 ? arguments[1] : "";
    if (argumentCount == 1 || option == "--verbose") {
        if (argumentCount == 1) Debug::SetLeastShownLevel(LogLevel::Warning);
        return PlayOnProfile();
    }
    if (option == "--help") {
        std::cout << help;
    } else if (option == "--version") {
        std::cout << "veltrane " << Application::GetVersion() << '\n';
    } else {
        std::cerr << "veltrane takes no options but --help, --version and --verbose.\n";
        return 2;
    }
    return EXIT_SUCCESS;
}
