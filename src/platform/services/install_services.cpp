/*
 * Decides what answers the game's network, game service, cloud store, device and sharing calls.
 * The desktop set builds on the local one: it installs that first, fills in the shared device
 * description, and then installs a device and a share of its own. Paths are worked out from the
 * open profile during these calls.
 */
#include "platform/services/install_services.h"

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "platform/net/curl_backend.h"
#include "platform/net/digest.h"
#include "platform/services/local/desktop_links.h"
#include "platform/services/local/file_cloud_store.h"
#include "platform/services/local/local_game_services.h"
#include "platform/services/service_settings.h"
#include "platform/services/system_info.h"
#include "platform/storage/profile.h"

namespace {

std::filesystem::path GetAlbum() { return Profile::GetFolder() / "pictures"; }

/// The player's own pictures folder, where a player would look for them.
std::filesystem::path GetDesktopAlbum() {
    const std::filesystem::path pictures = FindPicturesFolder();
    // Pictures go to a subfolder of their own, as in /home/me/Pictures/Veltrane. No folder is
    // found when HOME is unset as well, and the profile's album serves instead.
    return pictures.empty() ? GetAlbum() : pictures / "Veltrane";
}

/// Drawn once for each profile, so it says nothing about the machine.
std::string LoadOrCreateIdentifier() {
    constexpr const char* member = "identifier";
    const JsonFile file(Profile::GetFolder() / "device.json");
    const std::optional<Json> saved = file.Read();
    if (const Json* known = saved ? saved->Find(member) : nullptr) return known->ToText();

    const std::string identifier = Digest::ToHex(Guid::Create().GetBytes());
    // When the file is there but cannot be read, `saved` is empty and nothing is written, so the
    // identifier in it can come back at a later start. This run uses the new one.
    if (saved) file.Write(Json::MakeObject({{member, identifier}}));
    return identifier;
}

const char* FirstSetVariable(std::initializer_list<const char*> names, const char* fallback) {
    for (const char* name : names) {
        // A variable set to nothing counts as unset, so an empty LC_ALL still lets LC_MESSAGES or
        // LANG decide.
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return fallback;
}

}  // namespace

std::string GetUserNameFrom(const char* gecos, const char* login) {
    // The comment field holds the full name, then office, telephones and more, each after a comma.
    const std::string_view comment = gecos ? gecos : "";
    // Without a comma, find gives npos and substr takes the whole field. "Jo Pilot,Room 5" gives
    // "Jo Pilot", while ",,," gives an empty name and falls through to the login.
    if (std::string full = Text::Trim(comment.substr(0, comment.find(','))); !full.empty()) return full;
    return login ? login : "";
}

namespace {

/// Empty when the user database does not know this process's user.
std::string FindUserName() {
    const passwd* user = getpwuid(getuid());
    return user ? GetUserNameFrom(user->pw_gecos, user->pw_name) : "";
}

void DescribeThisMachine() {
    DeviceDescription& device = SystemInfo::Edit();
    device.uniqueIdentifier = LoadOrCreateIdentifier();
    device.locale = Locale::Parse(FirstSetVariable({"LC_ALL", "LC_MESSAGES", "LANG"}, "C"));
    if (const std::string user = FindUserName(); !user.empty()) device.userName = user;

    utsname system{};
    if (uname(&system) != 0) return;
    const std::string_view release = system.release;
    device.name = system.nodename;
    // Only the leading digits and dots of the release are kept: "6.8.0-45-generic" becomes
    // "6.8.0".
    device.operatingSystem =
        Text::Format("{} kernel {}", system.sysname, release.substr(0, release.find_first_not_of("0123456789.")));
}

}  // namespace

void InstallLocalServices() {
    const std::filesystem::path folder = Profile::GetFolder();
    Http::Install(CreateCurlBackend());
    GameServicesPlugin::Install(
        std::make_shared<LocalGameServices>(folder / "game-services.json", &StandInPlayer::LoadConfigured));
    // An absolute path in the setting leads out of the profile.
    CloudStorePlugin::Install(std::make_shared<FileCloudStore>(folder / ServiceSettings::Get("cloudFile")));
    DevicePlugin::Install(std::make_shared<LocalDevice>(GetAlbum()));
    SharePlugin::Install(std::make_shared<FolderShare>(GetAlbum()));
}

void InstallDesktopServices() {
    // LocalGameServices looks up the identifier and the user name when it is asked for the player,
    // so both may be filled in after it is installed.
    InstallLocalServices();
    DescribeThisMachine();
    DevicePlugin::Install(std::make_shared<DesktopDevice>(GetDesktopAlbum()));
    SharePlugin::Install(std::make_shared<FolderShare>(GetDesktopAlbum()));
}
