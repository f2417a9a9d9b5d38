/*
 * Finds the asset folder, reads files from it and gives typed access to TOML documents.
 * `Data::load` reads a file through `Assets` and parses it into one shared document, and each
 * `Data` reached from there by key or index points at a node inside it. Typed reads go through
 * `DataAccess::as`, which checks the node's type and reports a mismatch through `Data::fail` with
 * file and line.
 */
#include "engine/data.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>
#include <toml++/toml.h>

#include "engine/hex_color.h"

namespace mire {

namespace fs = std::filesystem;

namespace {

/// A built program finds the assets beside itself, and an installed one in the game's data folder, named relative to
/// the program's folder (`../share/games/mirelund`), so that a game moved with its prefix or started from any folder
/// finds them. The player's save lives elsewhere, so that installing or removing the game leaves it alone.
std::vector<fs::path> assetFolders() {
    // On Linux this link names the running executable, whatever the working directory is.
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path();
    return {program / "assets", (program / MIRE_INSTALLED_ASSETS).lexically_normal()};
}

/// The game's words are among the assets, so this one sentence cannot be translated.
fs::path findAssets() {
    const std::vector<fs::path> folders = assetFolders();
    std::error_code ignored;
    for (const fs::path& folder : folders) {
        // With an error code, a folder that cannot be examined counts as absent instead of
        // throwing, and the search goes on to the next.
        if (fs::is_directory(folder, ignored)) return folder;
    }
    throw std::runtime_error(fmt::format("The game's files are missing: it looked for them in {} and in {}.",
                                         folders[0].string(), folders[1].string()));
}

const fs::path& assetRoot() {
    // The search runs once, at the first call, and its result is kept. If it throws, the variable
    // stays uninitialised and the next call searches again.
    static const fs::path root = findAssets();
    return root;
}

}  // namespace

void Assets::locate() { assetRoot(); }

std::string Assets::path(std::string_view file) { return assetRoot() / file; }

bool Assets::exists(std::string_view file) {
    std::error_code ignored;
    return fs::exists(path(file), ignored);
}

std::string Assets::read(std::string_view file) {
    const std::ifstream stream(path(file), std::ios::binary);
    if (!stream) throw std::runtime_error(fmt::format("the asset \"{}\" cannot be read", file));
    std::ostringstream bytes;
    // An empty file sets the fail bit of `bytes`, which is not checked, so it reads as an empty
    // string and not as an error.
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> Assets::list(std::string_view folder) {
    std::vector<std::string> files;
    std::error_code ignored;
    // A folder that is missing or cannot be opened yields an end iterator, and so an empty list.
    for (const auto& entry : fs::directory_iterator(path(folder), ignored)) {
        // Joined to `folder` as it was given, not to the path on disk, so that each result can be
        // passed straight to `read` or `Data::load`.
        if (entry.is_regular_file()) files.push_back(fs::path(folder) / entry.path().filename());
    }
    // Directory iteration has no specified order; sorting makes the result the same on every
    // machine.
    std::ranges::sort(files);
    return files;
}

// Holds the code that needs the parser's types, so that the header can store a plain `const void`
// pointer and its users need not include the parser.
struct DataAccess {
    static const toml::node& node(const Data& data) { return *static_cast<const toml::node*>(data.node_.get()); }

    static Data within(const std::shared_ptr<const void>& document, const toml::node& node) {
        Data data;
        // The aliasing constructor: the pointer leads to `node`, but the reference count is that
        // of the whole document. A child therefore stays valid after the `Data` it was taken from
        // is gone.
        data.node_ = std::shared_ptr<const void>(document, &node);
        return data;
    }

    template <class T>
    static const auto& as(const Data& data, std::string_view expected) {
        // `as` gives null when the node is of another type. For tables and arrays the result is
        // the container itself, for scalars a wrapper whose `get` returns the value.
        const auto* value = node(data).as<T>();
        if (!value) data.fail(fmt::format("expected {}", expected));
        return *value;
    }
};

Data Data::load(std::string_view file) { return parse(Assets::read(file), std::string(file)); }

Data Data::parse(std::string_view source, std::string name) {
    try {
        const auto document = std::make_shared<toml::table>(toml::parse(source, std::string_view(name)));
        return DataAccess::within(document, *document);
    } catch (const toml::parse_error& error) {
        // Brings syntax errors into the same "file:line: problem" form as those from `fail`.
        throw std::runtime_error(fmt::format("{}:{}: {}", name, error.source().begin.line, error.description()));
    }
}

bool Data::has(std::string_view key) const { return DataAccess::as<toml::table>(*this, "a table").contains(key); }

Data Data::operator[](std::string_view key) const {
    const toml::node* value = DataAccess::as<toml::table>(*this, "a table").get(key);
    if (!value) fail(fmt::format("\"{}\" is missing", key));
    return DataAccess::within(node_, *value);
}

std::vector<std::string> Data::keys() const {
    std::vector<const toml::key*> sorted;
    for (const auto& [key, value] : DataAccess::as<toml::table>(*this, "a table")) sorted.push_back(&key);
    // The parser keeps a table sorted by key, so the order of the file has to be recovered from
    // the source positions.
    std::ranges::sort(sorted, [](auto* a, auto* b) { return a->source().begin < b->source().begin; });

    std::vector<std::string> names;
    for (const toml::key* key : sorted) names.emplace_back(key->str());
    return names;
}

std::vector<Data> Data::items() const {
    std::vector<Data> all;
    for (const toml::node& item : DataAccess::as<toml::array>(*this, "an array")) {
        all.push_back(DataAccess::within(node_, item));
    }
    return all;
}

std::string Data::text() const { return DataAccess::as<std::string>(*this, "a text").get(); }
bool Data::flag() const { return DataAccess::as<bool>(*this, "true or false").get(); }
int Data::integer() const { return static_cast<int>(DataAccess::as<std::int64_t>(*this, "a whole number").get()); }

float Data::number() const {
    // TOML tells 3 from 3.0, so a whole number is accepted here too and authors need not write the
    // point.
    if (DataAccess::node(*this).is_integer()) return static_cast<float>(integer());
    return static_cast<float>(DataAccess::as<double>(*this, "a number").get());
}

Vec2 Data::vec2() const {
    const std::vector<Data> pair = items();
    if (pair.size() != 2) fail("expected [x, y]");
    return {pair[0].number(), pair[1].number()};
}

Color Data::color() const {
    const std::string code = text();
    // The hash is stripped before parsing; text without one is not parsed at all and fails below.
    const std::optional<Color> parsed = code.starts_with('#') ? parseHexColor(code.substr(1)) : std::nullopt;
    if (!parsed) fail("expected a colour such as \"#ff9d3c\"");
    return *parsed;
}

bool Data::isTable() const { return DataAccess::node(*this).is_table(); }
bool Data::isArray() const { return DataAccess::node(*this).is_array(); }
bool Data::isText() const { return DataAccess::node(*this).is_string(); }

void Data::fail(std::string_view problem) const {
    const toml::source_region& source = DataAccess::node(*this).source();
    // The path is a shared pointer that may be null, in which case the name is left empty.
    throw std::runtime_error(fmt::format("{}:{}: {}", source.path ? *source.path : "", source.begin.line, problem));
}

}  // namespace mire
