/*
 * Writes the live progress to Prefs, reads it back with range checks on the way, and builds the
 * text behind the transfer code. Save asks records() for the live values and passes each to store,
 * which picks the Save function for its type; that function appends the record to saveDataString
 * and then writes the key. Load reads the same keys plus the costume, and must fill the inventory
 * before the duck. Rise-only values pass through mayStore, which lets them fall only while Clear
 * has `clearing` set. saveIfLoaded depends on `loaded`, which Load sets at its end.
 */
#include "core/data_management.h"

#include <algorithm>
#include <cmath>

#include "core/highscores.h"
#include "core/items.h"
#include "core/levels.h"
#include "core/overworld_globals.h"
#include "core/player_info.h"
#include "core/save_text.h"
#include "core/string_compression.h"
#include "engine/log.h"
#include "engine/system/prefs.h"
#include "engine/system/system.h"

namespace mire::DataManagement {
namespace {

using Inventory::Types;
namespace Globals = OverworldGlobals;

// Generous bounds: anything beyond them was not written by the game.
constexpr Rect kMapBounds{{-200, -200}, {200, 200}};

bool loaded = false;

// Equal values are refused too, which costs nothing because the store already holds them: 1 over 1
// is skipped, 1 over 0 is written. `clearing` overrides the rule, so that Clear can write its
// zeros.
template <class T>
bool mayStore(const std::string& key, T value, T stored, bool riseOnly) {
    if (!riseOnly || clearing || value > stored) return true;
    Log::info("Not saving {} because it has not increased", key);
    return false;
}

// The device identifier follows straight after the last record's backtick. saveDataString must be
// complete by now, so this comes after the records have been stored.
std::string transferCode() { return StringCompression::CompressString(saveDataString + System::deviceIdentifier()); }

// Both bounds are allowed. The fallback is not checked itself, so it has to lie in range: a stored
// eyeId of 0 is below 1 and gives kDefaultEyeId, while a hairId of 0 stays.
int loadInt(const char* key, int low, int high, int fallback = 0) {
    const int value = Prefs::getInt(key, fallback);
    return value >= low && value <= high ? value : fallback;
}

float loadFloat(const char* key, float high, float fallback = 0) {
    const float value = Prefs::getFloat(key, fallback);
    // NaN fails both comparisons and so takes the fallback as well.
    return value >= 0 && value <= high ? value : fallback;
}

// The id has to exist in the item table but need not be owned. findKey reads the table alone, so
// this works before the items have been built.
int loadItemId(const char* key, Types type) {
    const int id = Prefs::getInt(key);
    return Items::findKey(id, type) ? id : 0;
}

// A bad rise-only value is mended in the store too: if it is high, it would keep every later save out.
bool loadAbility(const char* key) {
    const bool learnt = IntToBool(Prefs::getInt(key));
    if (Prefs::has(key)) Prefs::setInt(key, BoolToInt(learnt));
    return learnt;
}

float loadXP(const char* key) {
    const float xp = Levels::XPInRange(Prefs::getFloat(key));
    if (Prefs::has(key)) Prefs::setFloat(key, xp);
    return xp;
}

/// A short list is filled with zeros; one that is unreadable or too long is all zeros.
template <class T, std::size_t N>
void loadList(std::array<T, N>& list, const std::optional<std::vector<T>>& stored) {
    // Emptied first, so that nothing of the earlier progress stays behind the copied entries: 20
    // stored scores leave the last 5 of 25 at zero.
    list = {};
    if (stored && stored->size() <= N) std::ranges::copy(*stored, list.begin());
}

void loadOverworld() {
    loadList(Globals::NPCprogress, StringToIntArray(Prefs::getString("NPCprogress")));
    Log::info("NPCprogress: {}", Globals::NPCprogress.size());
    loadList(Globals::tournamentProgress, StringToIntArray(Prefs::getString("tournamentProgress")));
    Globals::currentWorld = static_cast<Worlds>(loadInt("currentWorld", 0, kWorldCount - 1));
    Globals::canFly = loadAbility("canFly");
    Globals::canClimb = loadAbility("canClimb");
    Globals::canJump = loadAbility("canJump");
    Globals::canSwim = loadAbility("canSwim");
    const std::optional<Vec2> position = StringToVector2(Prefs::getString("duckPosition"));
    Globals::duckPosition = position && kMapBounds.contains(*position) ? *position : Globals::kStartPosition;
    Globals::collectedCoinIds = StringToStringArray(Prefs::getString("collectedCoinIds"));
}

void loadDuck() {
    using namespace PlayerInfo;
    Levels::powerXP = loadXP("powerXP");
    Levels::speedXP = loadXP("speedXP");
    Levels::defenceXP = loadXP("defenceXP");
    Levels::healthXP = loadXP("healthXP");
    Levels::specialXP = loadXP("specialXP");
    coins = Prefs::getInt("coins");
    eyeId = loadInt("eyeId", 1, kEyeCount, kDefaultEyeId);
    hatId = loadItemId("hatId", Types::HAT);
    hairId = loadInt("hairId", 0, kHairCount);
    textureId = std::max(0, Prefs::getInt("textureId"));
    colourId = loadInt("colourId", 0, kColourCount - 1);
    weaponId = loadItemId("weaponId", Types::WEAPON);
    eyeHue = loadFloat("eyeHue", 1, kDefaultEyeHue);
    name = Prefs::getString("name");

    costumeId = Prefs::getInt(kCostumeKey);
    // Unlike the hat and the weapon, a costume must be owned to stay on, so the inventory has to
    // be filled by now.
    if (!Inventory::Contains(costumeId, Types::COSTUME)) costumeId = 0;
}

}  // namespace

// Takes copies of the live values at the moment of the call. The variant's type decides how a
// value is written, hence the cast of the world to int. A new saved value needs a line here and a
// matching read in Load.
std::vector<Record> records() {
    constexpr bool kRiseOnly = true;
    return {
        {"inventoryString", GetInventoryString()},
        {"NPCprogress", IntArrayToString(Globals::NPCprogress)},
        {"tournamentProgress", IntArrayToString(Globals::tournamentProgress)},
        {"currentWorld", static_cast<int>(Globals::currentWorld)},
        {"canFly", BoolToInt(Globals::canFly), kRiseOnly},
        {"canClimb", BoolToInt(Globals::canClimb), kRiseOnly},
        {"canJump", BoolToInt(Globals::canJump), kRiseOnly},
        {"canSwim", BoolToInt(Globals::canSwim), kRiseOnly},
        {"duckPosition", Vector2ToString(Globals::duckPosition)},
        {"collectedCoinIds", StringArrayToString(Globals::collectedCoinIds)},
        {"powerXP", Levels::powerXP, kRiseOnly},
        {"speedXP", Levels::speedXP, kRiseOnly},
        {"defenceXP", Levels::defenceXP, kRiseOnly},
        {"healthXP", Levels::healthXP, kRiseOnly},
        {"specialXP", Levels::specialXP, kRiseOnly},
        {"coins", PlayerInfo::coins},
        {"eyeId", PlayerInfo::eyeId},
        {"hatId", PlayerInfo::hatId},
        {"hairId", PlayerInfo::hairId},
        {"textureId", PlayerInfo::textureId},
        {"colourId", PlayerInfo::colourId},
        {"weaponId", PlayerInfo::weaponId},
        {"eyeHue", PlayerInfo::eyeHue},
        {"name", PlayerInfo::name},
        {"highscores", FloatArrayToString(Highscores::highscores)},
    };
}

void SaveString(const std::string& key, const std::string& value) {
    saveDataString += fmt::format("{}~{}~string`", key, value);
    Prefs::setString(key, value);
}

void SaveInt(const std::string& key, int value, bool riseOnly) {
    // Appended before the check, so the string carries the live value even if the store keeps a
    // higher one: with 1 stored and 0 live, canFly goes in as 0 and Prefs keeps the 1.
    saveDataString += fmt::format("{}~{}~int`", key, value);
    if (mayStore(key, value, Prefs::getInt(key), riseOnly)) Prefs::setInt(key, value);
}

void SaveFloat(const std::string& key, float value, bool riseOnly) {
    saveDataString += fmt::format("{}~{}~float`", key, floatToString(value));
    if (mayStore(key, value, Prefs::getFloat(key), riseOnly)) Prefs::setFloat(key, value);
}

void store(const Record& record) {
    if (const auto* text = std::get_if<std::string>(&record.value)) SaveString(record.key, *text);
    if (const auto* whole = std::get_if<int>(&record.value)) SaveInt(record.key, *whole, record.riseOnly);
    if (const auto* real = std::get_if<float>(&record.value)) SaveFloat(record.key, *real, record.riseOnly);
}

void Save() {
    // Without this the records of the last save would stay in front of the new ones.
    saveDataString.clear();
    for (const Record& record : records()) store(record);
    Prefs::setInt(kCostumeKey, PlayerInfo::costumeId);

    Log::info("saving inventory: {}", GetInventoryString());
    Log::info("saved");
    Log::info("{}", saveDataString);
    Log::info("{}", transferCode());
}

void Load() {
    const std::string inventory = Prefs::getString("inventoryString");
    Log::info("Loading inventory from string: {}", inventory);
    PopulateInventoryFromString(inventory);
    loadOverworld();
    loadDuck();
    loadList(Highscores::highscores, StringToFloatArray(Prefs::getString("highscores")));
    loaded = true;
    Log::info("loaded");
}

void Clear() {
    using namespace PlayerInfo;
    Globals::NPCprogress = {};
    Globals::tournamentProgress = {};
    Globals::currentWorld = Worlds::FARM;
    Globals::canFly = Globals::canClimb = Globals::canJump = Globals::canSwim = false;
    Globals::duckPosition = Globals::kStartPosition;
    Globals::collectedCoinIds.clear();
    Levels::powerXP = Levels::speedXP = Levels::defenceXP = Levels::healthXP = Levels::specialXP = 0;
    coins = costumeId = hatId = hairId = textureId = colourId = weaponId = 0;
    // Zero is no eye: Load accepts eye ids from 1 up.
    eyeId = kDefaultEyeId;
    eyeHue = kDefaultEyeHue;
    name.clear();
    Inventory::inventory.clear();

    // Without the flag mayStore would refuse a 0 over a stored 1 or over stored XP, and the next
    // Load would bring the old abilities back.
    clearing = true;
    Save();
    clearing = false;
}

void saveIfLoaded() {
    if (loaded) Save();
}

bool saveExists() { return !PlayerInfo::name.empty() || Levels::DuckHasTrainedSomething(); }

std::string GetSaveDataString() {
    Save();
    const std::string code = transferCode();
    Log::info("copied save data: {}", code);
    return code;
}

}  // namespace mire::DataManagement
