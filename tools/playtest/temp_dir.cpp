/*
 * Ties a uniquely named folder under the system's temporary one to the life of an object.
 */
#include "playtest/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace mire {

TempDir::TempDir() : path_(std::filesystem::temp_directory_path() / "mirelund-XXXXXX") {
    // Replaces the X's in `path_` itself, so `path` returns the real name.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make a temporary folder");
}

TempDir::~TempDir() {
    // Taken so that a failed removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace mire
