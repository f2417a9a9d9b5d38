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

/// Shows `text` in a message box of the desktop's and waits until the player closes it. Without a desktop it does
/// nothing, so say it on stderr as well. It needs no window.
void alert(const std::string& title, const std::string& text);

/// Opens a web or store link in the user's browser.
void openUrl(const std::string& url);

/// A random text made once per installation.
std::string deviceIdentifier();

/// An installation setting: the environment variable of that name, or `fallback` if it is unset or empty.
std::string setting(const char* name, const std::string& fallback = "");

}  // namespace mire::System
