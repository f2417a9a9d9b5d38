#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace mire {

/// The baked assets, which lie beside the program or, once it is installed, in its data folder. Paths are relative to
/// them: "text/items.toml".
namespace Assets {

/// Finds the assets' folder, as every other call does too: a program calls this first, so that it stops before it
/// begins. Throws a `std::runtime_error` with one sentence for the player, naming the folders looked in, if there is
/// none.
void locate();
/// Where that file is on disk.
std::string path(std::string_view file);
bool exists(std::string_view file);
/// The file's bytes; throws if it cannot be read.
std::string read(std::string_view file);
/// The paths of the files directly in `folder`, sorted.
std::vector<std::string> list(std::string_view folder);

}  // namespace Assets

/// A value in a TOML file. Reading it as what it is not throws, naming the file and the line, so that a table is
/// checked by loading it.
class Data {
public:
    static Data load(std::string_view file);
    static Data parse(std::string_view source, std::string name);

    // Tables. Keys come in the order of the file.
    bool has(std::string_view key) const;
    Data operator[](std::string_view key) const;
    std::vector<std::string> keys() const;

    // Arrays
    std::vector<Data> items() const;

    std::string text() const;
    float number() const;
    int integer() const;
    bool flag() const;
    /// [x, y]
    Vec2 vec2() const;
    /// "#rrggbb" or "#rrggbbaa"
    Color color() const;

    // Optional keys of a table
    std::string text(std::string_view key, std::string fallback) const {
        return has(key) ? (*this)[key].text() : fallback;
    }
    float number(std::string_view key, float fallback) const { return has(key) ? (*this)[key].number() : fallback; }
    int integer(std::string_view key, int fallback) const { return has(key) ? (*this)[key].integer() : fallback; }
    bool flag(std::string_view key, bool fallback) const { return has(key) ? (*this)[key].flag() : fallback; }

    bool isTable() const;
    bool isArray() const;
    bool isText() const;

    /// Throws with this value's file and line, for checks of the caller's own.
    [[noreturn]] void fail(std::string_view problem) const;

private:
    friend struct DataAccess;

    /// The parser's node, sharing ownership of its whole document.
    std::shared_ptr<const void> node_;
};

}  // namespace mire
