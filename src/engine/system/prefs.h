#pragma once

#include <string>

/// The player-preferences store: texts, integers and floats by key, kept in one file.
///
/// The file is replaced atomically at the end of each frame in which a value changed, and the one before it is kept.
/// A damaged file is set aside, never overwritten, and the one before it is used.
namespace mire::Prefs {

/// A missing key, or one that holds another type, gives the fallback.
std::string getString(const std::string& key, const std::string& fallback = "");
int getInt(const std::string& key, int fallback = 0);
float getFloat(const std::string& key, float fallback = 0);

void setString(const std::string& key, const std::string& value);
void setInt(const std::string& key, int value);
/// A value that is not finite cannot be stored, and removes the key.
void setFloat(const std::string& key, float value);

bool has(const std::string& key);
void remove(const std::string& key);

/// $MIRELUND_DATA_DIR, or else the user's data folder.
std::string defaultFolder();
/// Reads the store in `folder`, or in the default one if it is empty, and holds it: one process at a time keeps a
/// folder. Throws a `std::runtime_error` with one sentence for the player, having read and written nothing, if another
/// process holds it, or if the store is there but cannot be read, which makes it neither new nor damaged.
void open(const std::string& folder);
/// The folder of the open store.
const std::string& folder();
/// Writes the file if anything changed. A failed write is logged, and tried again at the next change.
void flush();
/// The last write failed, and none has succeeded since.
bool failing();
/// Writes whatever the file lacks, even after a failed write, and lets the folder go.
void close();

}  // namespace mire::Prefs
