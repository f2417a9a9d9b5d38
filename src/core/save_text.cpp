/*
 * Turns saved values into text and back. The number lists and vectors are read through readList,
 * which accepts a list whole or not at all. The inventory is more lenient: each entry goes through
 * addPiece by itself, which looks the item up in the database, sets its level and adds it, so one
 * bad entry costs only itself.
 */
#include "core/save_text.h"

#include <fmt/format.h>

#include "core/items.h"
#include "core/parse.h"
#include "engine/log.h"

namespace mire::DataManagement {
namespace {

template <class T>
std::optional<std::vector<T>> readList(std::string_view text, std::optional<T> (*read)(std::string_view)) {
    std::vector<T> values;
    // Splitting empty text gives one empty piece, which would count as unreadable instead of
    // giving an empty list.
    if (text.empty()) return values;
    for (const std::string_view piece : Parse::split(text, ',')) {
        const std::optional<T> value = read(piece);
        if (!value || !std::isfinite(*value)) return {};
        values.push_back(*value);
    }
    return values;
}

void addPiece(std::string_view piece) {
    std::vector<std::string_view> fields = Parse::split(piece, ',');
    // Pads a short entry with empty fields, which fail to read and lead to the warning; fields
    // past the third are dropped.
    fields.resize(3);
    const auto id = Parse::integer(fields[0]), kind = Parse::integer(fields[1]), level = Parse::integer(fields[2]);
    if (!id || !kind || !level) return Log::warning("Could not read the inventory entry \"{}\"", piece);

    const auto item = Items::GetItemFromIDAndType(*id, static_cast<Inventory::Types>(*kind));
    if (!item) return;
    Log::info("{}", item->name);
    // This is the database's own object, not a copy, so the level changes for everything that
    // holds it.
    item->level = std::clamp(*level, 1, Inventory::kMaxLevel);
    Inventory::AddInventoryObject(item);
}

}  // namespace

// 12345678 gives "1.234568E+07", an exponent form that Parse::number can read back.
std::string floatToString(float value) { return fmt::format("{:.7G}", value); }

std::string Vector2ToString(Vec2 value) { return floatToString(value.x) + "," + floatToString(value.y); }

std::optional<Vec2> StringToVector2(std::string_view text) {
    const auto values = StringToFloatArray(text);
    // Values past the second are ignored, but they must be readable: "1,2,x" gives none.
    if (!values || values->size() < 2) return {};
    return Vec2{(*values)[0], (*values)[1]};
}

std::string IntArrayToString(std::span<const int> values) { return fmt::format("{}", fmt::join(values, ",")); }

std::optional<std::vector<int>> StringToIntArray(std::string_view text) { return readList(text, Parse::integer); }

std::string FloatArrayToString(std::span<const float> values) {
    std::vector<int> whole;
    // Truncating first drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2, where
    // rounding alone would give 3 and -3.
    for (const float value : values) whole.push_back(roundToInt(std::trunc(value)));
    return IntArrayToString(whole);
}

std::optional<std::vector<float>> StringToFloatArray(std::string_view text) { return readList(text, Parse::number); }

std::string StringArrayToString(std::span<const std::string> values) {
    return fmt::format("{}", fmt::join(values, ","));
}

std::vector<std::string> StringToStringArray(std::string_view text) {
    const std::vector<std::string_view> pieces = Parse::split(text, ',');
    return {pieces.begin(), pieces.end()};
}

std::string GetInventoryString() {
    std::vector<std::string> pieces;
    for (const Inventory::Entry& item : Inventory::inventory) {
        pieces.push_back(fmt::format("{},{},{}", item->itemId, static_cast<int>(item->type), item->level));
    }
    return fmt::format("{}", fmt::join(pieces, "|"));
}

void PopulateInventoryFromString(std::string_view text) {
    Inventory::inventory.clear();
    if (text.empty()) return;
    for (const std::string_view piece : Parse::split(text, '|')) addPiece(piece);
}

}  // namespace mire::DataManagement
