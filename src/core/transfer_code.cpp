/*
 * Imports a save from a transfer code. LoadDataFromString unpacks the text, readRecords matches it
 * against the known records, and parseInto reads each value as the type that its record already
 * holds. Everything is parsed before the first store, so a refused code stores nothing; Load runs
 * once all the records are in.
 */
#include <algorithm>
#include <array>

#include "core/data_management.h"
#include "core/parse.h"
#include "core/string_compression.h"
#include "engine/log.h"

namespace mire::DataManagement {
namespace {

/// Twenty records and the device identifier.
constexpr std::size_t kFewestPieces = 21;
/// By the index of the type in `Record::Value`.
constexpr std::array<std::string_view, 3> kTags{"string", "int", "float"};

template <class T>
bool assign(Record::Value& value, const std::optional<T>& parsed) {
    if (parsed) value = *parsed;
    return parsed.has_value();
}

/// The records to import: those that name a saved key and its own type. None if the text is no save string.
std::optional<std::vector<Record>> readRecords(std::string_view text) {
    std::vector<std::string_view> pieces = Parse::split(text, '`');
    if (pieces.size() < kFewestPieces) return {};
    // The last piece is the device identifier, not a record.
    pieces.pop_back();

    const std::vector<Record> known = records();
    std::vector<Record> found;
    for (const std::string_view piece : pieces) {
        const std::vector<std::string_view> fields = Parse::split(piece, '~');
        const auto own = std::ranges::find(known, fields[0], &Record::key);
        // A record reads key~value~tag. The count is tested first, since `fields[2]` need not
        // exist. An unknown key or another type's tag skips just this record.
        if (fields.size() < 3 || own == known.end() || fields[2] != kTags[own->value.index()]) continue;

        Record& record = found.emplace_back(Record{own->key, own->value});
        // A known record with an unreadable value, such as "2.5" for an int, refuses the whole
        // import.
        if (!parseInto(record.value, fields[1])) return {};
    }
    return found;
}

}  // namespace

bool parseInto(Record::Value& like, std::string_view text) {
    if (std::holds_alternative<int>(like)) return assign(like, Parse::integer(text));
    if (std::holds_alternative<float>(like)) return assign(like, Parse::number(text));
    like = std::string(text);
    return true;
}

std::string_view LoadDataFromString(std::string_view code) {
    Log::info("loading {}", code);
    const std::optional<std::string> text = StringCompression::DecompressString(code);
    if (!text) return kInvalid;
    Log::info("{}", *text);

    const std::optional<std::vector<Record>> imported = readRecords(*text);
    if (!imported) return kInvalid;
    for (const Record& record : *imported) store(record);
    Load();
    return kSuccess;
}

}  // namespace mire::DataManagement
