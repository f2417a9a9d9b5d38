#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Text as a compact printable code: Base64 of its length in bytes (four, little-endian) and a GZip stream of it.
namespace mire::StringCompression {

inline constexpr std::size_t kMaxTextBytes = 1 << 20;

std::string CompressString(std::string_view text);
/// Ignores white space anywhere in the code, and a stream whose input stops within its trailer. None if it is no code,
/// states a length above `kMaxTextBytes` or other than its text's, or carries a checksum that its text does not match.
std::optional<std::string> DecompressString(std::string_view code);

}  // namespace mire::StringCompression
