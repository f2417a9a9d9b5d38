#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

/// The text forms of saved values. Lists are joined by commas; a reader gives none for text that it cannot read.
namespace mire::DataManagement {

/// At most seven significant digits.
std::string floatToString(float value);

constexpr int BoolToInt(bool value) { return value ? 1 : 0; }
constexpr bool IntToBool(int value) { return value == 1; }

std::string Vector2ToString(Vec2 value);
std::optional<Vec2> StringToVector2(std::string_view text);

std::string IntArrayToString(std::span<const int> values);
std::optional<std::vector<int>> StringToIntArray(std::string_view text);

/// Fractions are dropped.
std::string FloatArrayToString(std::span<const float> values);
std::optional<std::vector<float>> StringToFloatArray(std::string_view text);

std::string StringArrayToString(std::span<const std::string> values);
/// The empty text holds one empty string.
std::vector<std::string> StringToStringArray(std::string_view text);

/// The inventory as "id,kind,level" for each entry, joined by "|".
std::string GetInventoryString();
/// Replaces the inventory. A piece that is malformed or names no item is skipped, and the others are kept.
void PopulateInventoryFromString(std::string_view text);

}  // namespace mire::DataManagement
