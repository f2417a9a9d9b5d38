#include "engine/system/prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/system/system.h"

namespace mire::Prefs {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

std::string home;
Json values = Json::object();
bool changed = false;            // since the last attempt to write
bool unwritten = false;          // the last attempt failed
std::vector<fs::path> inTheWay;  // damaged files that have yet to be set aside

fs::path currentFile() { return fs::path(home) / "store.json"; }
fs::path previousFile() { return fs::path(home) / "store.previous.json"; }

std::string defaultFolder() {
    const std::string shared = System::setting("XDG_DATA_HOME", System::setting("HOME", ".") + "/.local/share");
    return System::setting("MIRELUND_DATA_DIR", shared + "/mirelund");
}

bool read(const fs::path& file) {
    std::error_code error;
    if (!fs::exists(file, error)) return false;
    Json parsed = fs::is_regular_file(file, error) ? Json::parse(std::ifstream(file), nullptr, false) : Json();
    if (!parsed.is_object()) {
        Log::warning("{} is damaged", file.string());
        inTheWay.push_back(file);
        return false;
    }
    values = std::move(parsed);
    return true;
}

void setDamagedAside() {
    for (; !inTheWay.empty(); inTheWay.pop_back()) {
        const auto numbered = [](int n) { return fs::path(fmt::format("{}.damaged-{}", inTheWay.back().string(), n)); };
        int n = 1;
        while (fs::exists(numbered(n))) ++n;
        fs::rename(inTheWay.back(), numbered(n));
    }
}

void writeSynced(const fs::path& file, const std::string& text) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "wb"), std::fclose);
    if (!stream || std::fwrite(text.data(), 1, text.size(), stream.get()) != text.size() ||
        std::fflush(stream.get()) != 0 || fsync(fileno(stream.get())) != 0) {
        throw std::system_error(errno, std::generic_category(), file.string());
    }
}

void syncFolder() {
    const int descriptor = ::open(home.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return;
    fsync(descriptor);
    ::close(descriptor);
}

// Stopped between the two renames, the folder holds only the previous file, which is then the one that is read.
void write() {
    fs::create_directories(home);
    setDamagedAside();
    const fs::path fresh = fs::path(home) / "store.new";
    writeSynced(fresh, values.dump(1, ' ', false, Json::error_handler_t::replace) + '\n');
    if (fs::exists(currentFile())) fs::rename(currentFile(), previousFile());
    fs::rename(fresh, currentFile());
    syncFolder();
}

void set(const std::string& key, Json value) {
    Json& stored = values[key];
    if (stored == value && stored.is_number_float() == value.is_number_float()) return;
    stored = std::move(value);
    changed = true;
}

/// The stored number, if it is of the right kind and `T` can hold it.
template <class T>
T getNumber(const std::string& key, T fallback) {
    const auto found = values.find(key);
    if (found == values.end() || !found->is_number() || found->is_number_integer() != std::is_integral_v<T>) {
        return fallback;
    }
    const double number = found->get<double>();
    const bool fits = number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max();
    return fits ? static_cast<T>(number) : fallback;
}

}  // namespace

std::string getString(const std::string& key, const std::string& fallback) {
    const auto found = values.find(key);
    return found != values.end() && found->is_string() ? found->get<std::string>() : fallback;
}
int getInt(const std::string& key, int fallback) { return getNumber(key, fallback); }
float getFloat(const std::string& key, float fallback) { return getNumber(key, fallback); }

void setString(const std::string& key, const std::string& value) { set(key, value); }
void setInt(const std::string& key, int value) { set(key, value); }
void setFloat(const std::string& key, float value) { std::isfinite(value) ? set(key, value) : remove(key); }

bool has(const std::string& key) { return values.contains(key); }
void remove(const std::string& key) { changed |= values.erase(key) > 0; }

void open(const std::string& folder) {
    home = folder.empty() ? defaultFolder() : folder;
    values = Json::object();
    changed = unwritten = false;
    inTheWay.clear();
    if (!read(currentFile())) read(previousFile());
}

const std::string& folder() { return home; }

void flush() {
    if (!std::exchange(changed, false)) return;
    try {
        write();
        unwritten = false;
    } catch (const std::system_error& failure) {
        unwritten = true;
        Log::error("The progress could not be saved: {}", failure.what());
    }
}

void close() {
    changed |= unwritten;
    flush();
}

}  // namespace mire::Prefs
