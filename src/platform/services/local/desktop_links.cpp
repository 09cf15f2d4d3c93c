#include "platform/services/local/desktop_links.h"

#include <chrono>
#include <cstring>
#include <regex>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/excerpt.h"
#include "platform/net/www_form.h"
#include "platform/services/service_messages.h"

namespace {

/// The opener hands the address on and ends at once, or ends at once with an error when nothing on the desktop takes
/// it; one still running after this has started a program that keeps it waiting, such as a browser.
constexpr auto longestOpenerAnswer = std::chrono::milliseconds(1500);

using Clock = std::chrono::steady_clock;

/// Asks once a frame whether the opener has ended, so that the game goes on while it decides. Past its deadline the
/// opener no longer counts as failed, and a thread of its own reaps it.
void AwaitOpener(pid_t child, std::string target, Clock::time_point deadline, DevicePlugin::Refusal onRefused) {
    int status = 0;
    const pid_t ended = waitpid(child, &status, WNOHANG);
    if (ended == child && WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
    if (ended == child) {
        Debug::LogWarning("Nothing on this desktop opened {}", Text::Excerpt(target));
        if (onRefused) onRefused();
        return;
    }
    if (ended < 0) return;
    if (Clock::now() >= deadline) {
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
        return;
    }
    ServiceMessages::Post([=, target = std::move(target), onRefused = std::move(onRefused)] {
        AwaitOpener(child, target, deadline, onRefused);
    });
}

/// `target` is the opener's one argument; no shell sees it. False when the opener could not be started; when it
/// says later that nothing takes the address, `onRefused` is called.
bool OpenOnDesktop(std::string target, DevicePlugin::Refusal onRefused) {
    // The browser may outlive the game, and must not keep holding the profile's lock.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

    std::string opener = "xdg-open";
    char* const arguments[] = {opener.data(), target.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, opener.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error) {
        Debug::LogWarning("Cannot start {}: {}", opener, std::strerror(error));
        return false;
    }
    ServiceMessages::Post([child, target, deadline = Clock::now() + longestOpenerAnswer, onRefused] {
        AwaitOpener(child, target, deadline, onRefused);
    });
    return true;
}

/// A mail address can carry plain text only.
std::string WithoutMarkup(const std::string& html) {
    const std::regex lineBreak("<(br ?/?|/p)>", std::regex::icase);
    const std::regex link("<a href=[\"']([^\"']*)[\"']>([^<]*)</a>", std::regex::icase);
    const std::string text = std::regex_replace(std::regex_replace(html, lineBreak, "\r\n"), link, "$2 ($1)");
    return std::regex_replace(text, std::regex("<[^>]*>"), "");
}

}  // namespace

bool DesktopDevice::OpenUrl(const std::string& url, Refusal onRefused) {
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        Debug::Log("Not opening \"{}\", which is no web or mail address", Text::Excerpt(url));
        return false;
    }
    // The same address asked for again while its opener may still be deciding is already on its way, and the first
    // request tells the player if nothing takes it.
    const Clock::time_point now = Clock::now();
    std::erase_if(*recentlyOpened, [now](const auto& entry) { return now - entry.second >= longestOpenerAnswer; });
    if (recentlyOpened->contains(url)) return true;
    // Once told that nothing took it, the player may well try again at once, and must not be met with silence.
    Refusal forgetRefused = [url, opened = std::weak_ptr(recentlyOpened), onRefused = std::move(onRefused)] {
        if (const auto times = opened.lock()) times->erase(url);
        if (onRefused) onRefused();
    };
    if (!OpenOnDesktop(url, std::move(forgetRefused))) return false;
    (*recentlyOpened)[url] = now;
    return true;
}

bool DesktopDevice::ShowMailComposer(const Mail& mail, Refusal onRefused) {
    return OpenUrl(
        Text::Format("mailto:{}?subject={}&body={}", Text::Replace(Url::Escape(mail.recipient), "%40", "@"),
                     Url::Escape(mail.subject), Url::Escape(mail.isHtml ? WithoutMarkup(mail.body) : mail.body)),
        std::move(onRefused));
}
