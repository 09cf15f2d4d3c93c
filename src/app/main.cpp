#include <iostream>
#include <random>

#include "app/game_loop.h"
#include "foundation/names.h"
#include "levels/flow/startup_loader.h"
#include "platform/audio/audio_backend.h"
#include "platform/core/clock.h"
#include "platform/core/debug.h"
#include "platform/desktop/gl_device.h"
#include "platform/desktop/openal_backend.h"
#include "platform/desktop/window.h"
#include "platform/math/random.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/services/application.h"
#include "platform/services/install_services.h"
#include "platform/storage/profile.h"

namespace {

constexpr const char* help = R"(Usage: veltrane [--help] [--version]

Veltrane, a scrolling shoot-'em-up.

  Left button    steer, and press what is on screen
  Right button   press hard
  Wheel          zoom
  Escape         go back
  F11            full screen
)";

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

void Play() {
    ChooseStartScene();
    Window window(Window::Kind::Visible);
    window.UpdateScreen();
    GraphicsDevice::Install(std::make_shared<GlDevice>(window));
    AudioBackend::Install(OpenAlBackend::OpenDevice());
    if (!AudioBackend::Get()) Debug::LogWarning("No sound device was found, so the game is silent.");
    InstallDesktopServices();
    Clock::Install(std::make_shared<SystemClock>());
    Random::Seed(std::random_device()());

    SceneManager::LoadScene(SceneNames::boot);
    RunGameLoop(window);

    Engine::Shutdown();
    AudioBackend::Install(nullptr);
    GraphicsDevice::Install(nullptr);
}

int PlayOnProfile() {
    try {
        const Profile::OpenResult profile = Profile::Open();
        if (!profile.error.empty()) throw std::runtime_error(profile.error);
        if (!profile.notice.empty()) Window::ShowMessage(profile.notice);
        Play();
        Profile::Close();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Window::ShowMessage(error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace

int main(int argumentCount, char** arguments) {
    if (argumentCount == 1) return PlayOnProfile();

    const std::string_view option = argumentCount == 2 ? arguments[1] : "";
    if (option == "--help") {
        std::cout << help;
    } else if (option == "--version") {
        std::cout << "veltrane " << Application::GetVersion() << '\n';
    } else {
        std::cerr << "veltrane takes no options but --help and --version.\n";
        return 2;
    }
    return EXIT_SUCCESS;
}
