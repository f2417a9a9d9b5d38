#include "core/string_compression.h"

#include <glib.h>
#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <memory>

namespace mire::StringCompression {
namespace {

constexpr std::size_t kLengthBytes = 4;
constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;

void connect(z_stream& stream, std::string_view input, std::string& output) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
}

std::string gzip(std::string_view text) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel, Z_DEFAULT_STRATEGY);
    std::string packed(deflateBound(&stream, text.size()), '\0');
    connect(stream, text, packed);
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

/// Exactly `length` bytes of text, or none. A stream read to its end has had its checksum and length checked. One
/// whose input runs out once the text is whole has lost some of its 8-byte trailer, as some writers leave it: the
/// checksum is still checked if its 4 bytes came, though not the length after it.
std::optional<std::string> gunzip(std::string_view packed, std::size_t length) {
    z_stream stream{};
    inflateInit2(&stream, kGzipWindow);
    // One byte more than stated, to tell a text that runs on from one that ends where it says.
    std::string text(length + 1, '\0');
    connect(stream, packed, text);
    const int result = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    const bool whole = stream.total_out == length;
    const bool cutInTrailer = result == Z_BUF_ERROR && stream.avail_in == 0;
    if (!whole || (result != Z_STREAM_END && !cutInTrailer)) return {};
    text.pop_back();
    return text;
}

/// Mail and chat programs wrap a long code and space it out.
std::string withoutSpace(std::string_view code) {
    std::string bytes(code);
    std::erase_if(bytes, [](char c) { return g_ascii_isspace(c); });
    return bytes;
}

// GLib's decoder skips what it does not understand.
bool isBase64(std::string_view code) {
    const std::string_view digits = code.substr(0, code.find_last_not_of('=') + 1);
    return code.size() % 4 == 0 && code.size() - digits.size() <= 2 &&
           std::ranges::all_of(digits, [](char c) { return g_ascii_isalnum(c) || c == '+' || c == '/'; });
}

}  // namespace

std::string CompressString(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < kLengthBytes; ++i) bytes += static_cast<char>(text.size() >> 8 * i);
    bytes += gzip(text);
    const std::unique_ptr<char, void (*)(void*)> code(
        g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size()), g_free);
    return code.get();
}

std::optional<std::string> DecompressString(std::string_view code) {
    std::string bytes = withoutSpace(code);
    if (bytes.empty() || !isBase64(bytes)) return {};
    gsize size = 0;
    g_base64_decode_inplace(bytes.data(), &size);
    if (size < kLengthBytes) return {};

    std::size_t length = 0;
    for (std::size_t i = 0; i < kLengthBytes; ++i) length |= std::size_t{static_cast<guchar>(bytes[i])} << 8 * i;
    if (length > kMaxTextBytes) return {};
    return gunzip(std::string_view(bytes).substr(kLengthBytes, size - kLengthBytes), length);
}

}  // namespace mire::StringCompression
