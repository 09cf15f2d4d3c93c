#include <iostream>
#include <random>

#include "app/game_loop.h"
#include "foundation/names.h"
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

constexpr const char* help = R"(Usage: veltrane [--help] [--version] [--scene NAME]

Veltrane, a scrolling shoot-'em-up.

  Left button    steer, and press what is on screen
  Right button   press hard
  Wheel          zoom
  Escape         go back
  F11            full screen

--scene opens a developer's scene, such as save_data, in place of the game.
)";

void Play(const std::string& firstScene) {
    if (!SceneManager::SceneExists(firstScene)) throw std::runtime_error("The game's content was not found.");
    Window window(Window::Kind::Visible);
    window.UpdateScreen();
    GraphicsDevice::Install(std::make_shared<GlDevice>(window));
    AudioBackend::Install(OpenAlBackend::OpenDevice());
    if (!AudioBackend::Get()) Debug::LogWarning("No sound device was found, so the game is silent.");
    InstallDesktopServices();
    Clock::Install(std::make_shared<SystemClock>());
    Random::Seed(std::random_device()());

    SceneManager::LoadScene(firstScene);
    RunGameLoop(window);

    Engine::Shutdown();
    AudioBackend::Install(nullptr);
    GraphicsDevice::Install(nullptr);
}

int PlayOnProfile(const std::string& firstScene) {
    try {
        const Profile::OpenResult profile = Profile::Open();
        if (!profile.error.empty()) throw std::runtime_error(profile.error);
        if (!profile.notice.empty()) Window::ShowMessage(profile.notice);
        Play(firstScene);
        Profile::Close();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Window::ShowMessage(error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace

int main(int argumentCount, char** arguments) {
    if (argumentCount == 1) return PlayOnProfile(SceneNames::boot);
    if (argumentCount == 3 && std::string_view(arguments[1]) == "--scene") return PlayOnProfile(arguments[2]);

    const std::string_view option = argumentCount == 2 ? arguments[1] : "";
    if (option == "--help") {
        std::cout << help;
    } else if (option == "--version") {
        std::cout << "veltrane " << Application::GetVersion() << '\n';
    } else {
        std::cerr << "veltrane takes no options but --help, --version and --scene.\n";
        return 2;
    }
    return EXIT_SUCCESS;
}
