#pragma once

#include <optional>
#include <string_view>
#include <vector>

/// Reading text that comes from outside: saves, look strings, replies. Nothing here depends on the device's language.
namespace mire::Parse {

/// The pieces between separators, empty ones included; the empty text has one. They point into `text`.
std::vector<std::string_view> split(std::string_view text, char separator);
std::string_view trim(std::string_view text);

/// A decimal number with an optional sign and surrounding white space; none for anything else.
std::optional<int> integer(std::string_view text);
/// The same with a point and an exponent. It may be infinite or NaN.
std::optional<float> number(std::string_view text);

}  // namespace mire::Parse
