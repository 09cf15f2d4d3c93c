#pragma once

#include <string>

// Both calls need the profile to be open.

/// The real network, and stand-ins that keep scores, the cloud store and shared pictures in the profile. The game
/// service's friends are the other pilots that the `testPlayers` setting names at each sign-in.
/// Nothing is opened on the desktop, and the device stays the same on every machine.
void InstallLocalServices();

/// The same for a player: also links opened by the desktop, and this machine's name and language.
void InstallDesktopServices();

/// The player's name in the user database: the full name, which is what the comment field holds up to its first comma,
/// or else the login name.
std::string GetUserNameFrom(const char* gecos, const char* login);
