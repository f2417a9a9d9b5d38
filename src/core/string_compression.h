#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Text as a compact printable code: Base64 of its length in bytes (four, little-endian) and a GZip stream of it.
namespace mire::StringCompression {

inline constexpr std::size_t kMaxTextBytes = 1 << 20;

std::string CompressString(std::string_view text);
/// Ignores white space anywhere in the code. None if it is no code, or states a length above `kMaxTextBytes`.
std::optional<std::string> DecompressString(std::string_view code);

}  // namespace mire::StringCompression
