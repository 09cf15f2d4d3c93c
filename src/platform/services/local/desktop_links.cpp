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

namespace {

/// The opener hands the address on and ends at once, or ends at once with an error when nothing on the desktop takes
/// it; one still running after this has started a program that keeps it waiting, such as a browser.
constexpr auto longestOpenerAnswer = std::chrono::milliseconds(1500);

/// Whether the opener has ended with an error by the time it should have answered. The one waiting is reaped later.
bool HasOpenerFailed(pid_t child) {
    const auto deadline = std::chrono::steady_clock::now() + longestOpenerAnswer;
    for (int status = 0;; std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child) return !WIFEXITED(status) || WEXITSTATUS(status) != 0;
        if (ended < 0) return false;
        if (std::chrono::steady_clock::now() >= deadline) break;
    }
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return false;
}

/// `target` is the opener's one argument; no shell sees it. False when the opener could not be started or said that
/// nothing takes the address.
bool OpenOnDesktop(std::string target) {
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
    if (!HasOpenerFailed(child)) return true;
    Debug::LogWarning("Nothing on this desktop opened {}", Text::Excerpt(target));
    return false;
}

/// A mail address can carry plain text only.
std::string WithoutMarkup(const std::string& html) {
    const std::regex lineBreak("<(br ?/?|/p)>", std::regex::icase);
    const std::regex link("<a href=[\"']([^\"']*)[\"']>([^<]*)</a>", std::regex::icase);
    const std::string text = std::regex_replace(std::regex_replace(html, lineBreak, "\r\n"), link, "$2 ($1)");
    return std::regex_replace(text, std::regex("<[^>]*>"), "");
}

}  // namespace

bool DesktopDevice::OpenUrl(const std::string& url) {
    if (url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:")) {
        return OpenOnDesktop(url);
    }
    Debug::Log("Not opening \"{}\", which is no web or mail address", Text::Excerpt(url));
    return false;
}

bool DesktopDevice::ShowMailComposer(const Mail& mail) {
    return OpenUrl(Text::Format("mailto:{}?subject={}&body={}", Text::Replace(Url::Escape(mail.recipient), "%40", "@"),
                                Url::Escape(mail.subject),
                                Url::Escape(mail.isHtml ? WithoutMarkup(mail.body) : mail.body)));
}
