#include "engine/system/prefs.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/system/system.h"

namespace mire::Prefs {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

/// Each write goes to a file of its own name, made for it, so that nothing planted at a known name is written through.
constexpr std::string_view kFreshPrefix = "store.new-";

std::string home;
Json values = Json::object();
bool ready = false;              // open, and the file is this process's to write
bool changed = false;            // since the last attempt to write
bool unwritten = false;          // the last attempt failed
std::vector<fs::path> inTheWay;  // damaged files that have yet to be set aside

// The folder is locked rather than a file in it, so that taking the lock leaves the folder as it was.
int heldFolder = -1;
std::string heldPath;

fs::path currentFile() { return fs::path(home) / "store.json"; }
fs::path previousFile() { return fs::path(home) / "store.previous.json"; }

[[noreturn]] void refuseUnreadable(const fs::path& place, int error) {
    throw std::runtime_error(
        fmt::format("The saved progress at {} cannot be read ({}), so the game has left it as it is "
                    "and will not start.",
                    place.string(), std::strerror(error)));
}

void release() {
    if (heldFolder >= 0) ::close(heldFolder);
    heldFolder = -1;
    heldPath.clear();
}

// A copy of the game that is already running keeps the lock until it ends, however it ends. Where the folder's file
// system has no locks, the game plays on as it did before there were any.
void hold(const std::string& folder) {
    if (heldFolder >= 0 && heldPath == folder) return;
    release();
    int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0 && errno == ENOENT) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error) return Log::warning("Cannot make {}: {}", folder, error.message());
        descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (descriptor < 0) refuseUnreadable(folder, errno);
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(descriptor);
        if (error == EWOULDBLOCK) {
            throw std::runtime_error("The game is already running, and only one copy at a time can keep the progress.");
        }
        return Log::warning("Cannot lock {}: {}", folder, std::strerror(error));
    }
    heldFolder = descriptor;
    heldPath = folder;
}

std::string homeFolder() {
    const std::string named = System::setting("HOME");
    if (!named.empty()) return named;
    const passwd* user = getpwuid(getuid());
    if (user && user->pw_dir && *user->pw_dir) return user->pw_dir;
    throw std::runtime_error("The game cannot tell where to keep the progress: set HOME or MIRELUND_DATA_DIR.");
}

std::string readAll(const fs::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) refuseUnreadable(file, errno);
    std::string text;
    char block[1 << 14];
    ssize_t count = 0;
    while ((count = ::read(descriptor, block, sizeof block)) != 0) {
        if (count > 0) {
            text.append(block, count);
        } else if (errno != EINTR) {
            break;
        }
    }
    const int error = errno;
    ::close(descriptor);
    if (count < 0) refuseUnreadable(file, error);
    return text;
}

/// Whether the file holds a store. A missing one does not; a damaged one is noted to be set aside. One that is there
/// but cannot be read is neither, and stops the opening.
bool read(const fs::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) {
        if (errno == ENOENT) return false;
        refuseUnreadable(file, errno);
    }
    if (!S_ISREG(status.st_mode)) refuseUnreadable(file, S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
    Json parsed = Json::parse(readAll(file), nullptr, false);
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

/// A killed write leaves its file behind; only the holder of the lock may clear them.
void clearStaleFreshFiles() {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(home, error)) {
        if (entry.path().filename().string().starts_with(kFreshPrefix)) fs::remove(entry.path(), error);
    }
}

[[noreturn]] void fail(const std::string& place) { throw std::system_error(errno, std::generic_category(), place); }

/// Writes `text` to a new file in the folder and returns its name. Nothing is left of a write that fails.
fs::path writeSynced(const std::string& text) {
    std::string name = (fs::path(home) / kFreshPrefix).string() + "XXXXXX";
    const int descriptor = mkostemp(name.data(), O_CLOEXEC);
    if (descriptor < 0) fail(name);
    std::size_t done = 0;
    int error = 0;
    while (done < text.size() && error == 0) {
        const ssize_t count = ::write(descriptor, text.data() + done, text.size() - done);
        if (count > 0) {
            done += count;
        } else if (count == 0 || errno != EINTR) {
            error = count == 0 ? ENOSPC : errno;
        }
    }
    if (error == 0 && fsync(descriptor) != 0) error = errno;
    if (::close(descriptor) != 0 && error == 0) error = errno;
    if (error != 0) {
        unlink(name.c_str());
        errno = error;
        fail(name);
    }
    return name;
}

void syncFolder() {
    const int descriptor = ::open(home.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    ::close(descriptor);
}

// Stopped between the two renames, the folder holds only the previous file, which is then the one that is read.
void write() {
    fs::create_directories(home);
    setDamagedAside();
    const fs::path fresh = writeSynced(values.dump(1, ' ', false, Json::error_handler_t::replace) + '\n');
    try {
        if (fs::exists(currentFile())) fs::rename(currentFile(), previousFile());
        fs::rename(fresh, currentFile());
    } catch (const std::system_error&) {
        std::error_code ignored;
        fs::remove(fresh, ignored);
        throw;
    }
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

std::string defaultFolder() {
    const std::string named = System::setting("MIRELUND_DATA_DIR");
    if (!named.empty()) return named;
    // A relative base would put the progress wherever the game happened to be started from.
    std::string shared = System::setting("XDG_DATA_HOME");
    if (!fs::path(shared).is_absolute()) shared = homeFolder() + "/.local/share";
    return shared + "/mirelund";
}

void open(const std::string& folder) {
    ready = false;
    home = folder.empty() ? defaultFolder() : folder;
    values = Json::object();
    changed = unwritten = false;
    inTheWay.clear();
    hold(home);
    try {
        if (!read(currentFile())) read(previousFile());
    } catch (const std::runtime_error&) {
        values = Json::object();
        inTheWay.clear();
        release();
        throw;
    }
    if (heldFolder >= 0) clearStaleFreshFiles();
    ready = true;
}

const std::string& folder() { return home; }

void flush() {
    if (!ready || !std::exchange(changed, false)) return;
    try {
        write();
        unwritten = false;
    } catch (const std::system_error& failure) {
        unwritten = true;
        Log::error("The progress could not be saved: {}", failure.what());
    }
}

bool failing() { return ready && unwritten; }

void close() {
    changed |= unwritten;
    flush();
    ready = false;
    release();
}

}  // namespace mire::Prefs
