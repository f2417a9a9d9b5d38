#pragma once

#include <string>

/// What the game asks of the operating system. With no window (tests, playtest) the clipboard is the process's own and
/// links are only logged.
namespace mire::System {

std::string clipboard();
void setClipboard(const std::string& text);

/// The user's language as an ISO 639-1 code such as "de", from LC_ALL, LC_MESSAGES or LANG. English where the system
/// names none.
std::string language();

/// Opens a web or store link in the user's browser.
void openUrl(const std::string& url);

/// A random text made once per installation.
std::string deviceIdentifier();

/// Tells the player why the game cannot go on: on standard error, and in a message box, since a game started from a
/// desktop's menu has no terminal. With no display to show it on, the box is left out.
void tellFailure(const std::string& sentence);

/// An installation setting: the environment variable of that name, or `fallback` if it is unset or empty.
std::string setting(const char* name, const std::string& fallback = "");

}  // namespace mire::System
