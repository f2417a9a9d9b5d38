#pragma once

#include <string>
#include <vector>

namespace mire {

class Playtest;

/// What the labels in view say, without their tags, in order of creation. Empty and transparent ones are left out.
std::vector<std::string> visibleTexts();
/// The names of the objects that a press could reach now.
std::vector<std::string> clickableNames();

// Each of these is one line of JSON.

std::string scenesReport();
std::string stateReport();
/// See `measureBand`.
std::string bandReport(Playtest& playtest, const std::string& sceneName);
/// Plays that long, drawing and timing every frame.
std::string benchReport(Playtest& playtest, float seconds);

}  // namespace mire
