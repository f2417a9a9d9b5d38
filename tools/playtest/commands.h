#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mire {

class Playtest;

/// Carries out one line of a script (see docs/playtest.md) and returns its answer, if the command has one. Blank lines
/// and those that begin with '#' do nothing. A command that fails throws.
std::optional<std::string> runCommand(Playtest& playtest, std::string_view line);

}  // namespace mire
