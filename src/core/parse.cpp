/*
 * Splits and trims text and reads numbers from it, whatever the locale. Both number readers share
 * one template, which must use up the whole trimmed text or gives none, so "12px" is no number.
 */
#include "core/parse.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace mire::Parse {
namespace {

template <class T>
std::optional<T> whole(std::string_view text) {
    text = trim(text);
    // `from_chars` takes no leading plus, so one is dropped; "+-5" keeps its plus and is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return {};
    return value;
}

}  // namespace

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kSpace);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kSpace) + 1 - first);
}

std::optional<int> integer(std::string_view text) { return whole<int>(text); }

std::optional<float> number(std::string_view text) {
    // Read as a double so that a value beyond float, such as 1e39, becomes infinite instead of
    // failing as out of range.
    const std::optional<double> wide = whole<double>(text);
    if (!wide) return {};
    if (std::abs(*wide) > std::numeric_limits<float>::max()) return *wide > 0 ? INFINITY : -INFINITY;
    return static_cast<float>(*wide);
}

}  // namespace mire::Parse
