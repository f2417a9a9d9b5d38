#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Saving, loading, clearing and transferring the player's progress. Nothing else touches its keys in the store.
namespace mire::DataManagement {

/// Every record of the last save, each as "key~value~type`".
inline std::string saveDataString;
/// True only while `Clear` runs; it lets rise-only values fall.
inline bool clearing = false;

void Save();
/// A value that is missing, unreadable or out of range takes its default, but XP above the highest is the highest;
/// the others still load.
void Load();
/// Starts the game afresh, but for the high scores.
void Clear();

/// For closing the window: saves, unless nothing has been loaded yet and the defaults would replace the progress.
void saveIfLoaded();
/// Whether there is a duck to go on with.
bool saveExists();

/// Saves, and returns the transfer code.
std::string GetSaveDataString();

inline constexpr std::string_view kSuccess = "success", kInvalid = "invalid";
/// Replaces the progress with a transfer code's. `kInvalid` leaves it as it was.
std::string_view LoadDataFromString(std::string_view code);

/// These append a record to the save string and store the value. A rise-only value never lowers the stored one.
void SaveString(const std::string& key, const std::string& value);
void SaveInt(const std::string& key, int value, bool riseOnly);
void SaveFloat(const std::string& key, float value, bool riseOnly);

struct Record {
    using Value = std::variant<std::string, int, float>;

    std::string key;
    Value value;
    bool riseOnly = false;
};
/// The 25 records of the save string with their live values, in order.
std::vector<Record> records();
/// `text` as a value of the same type as `like`; false, and `like` untouched, if it is none.
bool parseInto(Record::Value& like, std::string_view text);
/// Writes a record to the store, as its `Save…` function does.
void store(const Record& record);

/// The worn costume is stored too, but is no part of the save string.
inline constexpr const char* kCostumeKey = "costumeId";

}  // namespace mire::DataManagement
