/*
 * Formats each line into a ring of reused strings, where a new line overwrites the oldest once the
 * ring is full. Errors are also copied to a list that waits for `takeErrors`, and printed up to a
 * limit.
 */
#include "engine/log.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
#include <utility>

namespace mire::Log {
namespace {

constexpr std::size_t kRingSize = 512;
constexpr std::size_t kMaxErrors = 100;

std::array<std::string, kRingSize> ring;
// Counts lines since the last `clear` and never wraps at the ring's size; the remainder gives the
// slot.
std::size_t written = 0;
std::vector<std::string> errors;
// Neither `takeErrors` nor `clear` resets this, so the limit on printing spans the whole run.
std::size_t printed = 0;

void report(const std::string& line) {
    if (errors.size() < kMaxErrors) errors.push_back(line);
    // An error in a per-frame step repeats sixty times a second.
    if (++printed <= kMaxErrors) std::fprintf(stderr, "error: %s\n", line.c_str());
    if (printed == kMaxErrors) std::fputs("Further errors are not printed.\n", stderr);
}

}  // namespace

void write(Level level, fmt::string_view format, fmt::format_args arguments) {
    std::string& line = ring[written++ % kRingSize];
    line.clear();
    fmt::vformat_to(std::back_inserter(line), format, arguments);
    if (level == Level::error) report(line);
}

std::vector<std::string> recent() {
    std::vector<std::string> lines;
    // Starts at the oldest line still kept: after 600 lines that is number 88, in slot 88, and the
    // walk ends with number 599 in slot 87.
    for (std::size_t i = written - std::min(written, kRingSize); i < written; ++i) lines.push_back(ring[i % kRingSize]);
    return lines;
}

bool contains(std::string_view text) {
    return std::ranges::any_of(recent(), [&](const std::string& line) { return line.find(text) != line.npos; });
}

std::vector<std::string> takeErrors() { return std::exchange(errors, {}); }

void clear() {
    written = 0;
    errors.clear();
}

}  // namespace mire::Log
