#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

/// Ordinary lines and warnings go to a small ring in memory and no further, so they are cheap enough for every frame.
/// Errors are also printed, and fail any test or playtest run that did not ask for them.
namespace mire::Log {

enum class Level { info, warning, error };

void write(Level level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::info, format, fmt::make_format_args(args...));
}
template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::error, format, fmt::make_format_args(args...));
}

/// The latest lines of every level, oldest first.
std::vector<std::string> recent();
/// Whether one of the latest lines contains `text`.
bool contains(std::string_view text);
/// The errors since the last call (the first hundred of them).
std::vector<std::string> takeErrors();
void clear();

}  // namespace mire::Log
