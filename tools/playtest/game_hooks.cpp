/*
 * Starts the game for a playtest, tells what holds it up or has ended it, and reads and writes its
 * saved progress. The functions keep no state of their own: each asks the running game or acts on
 * it at once, apart from the key tap, which waits for the next frame.
 */
#include "playtest/game_hooks.h"

#include <cstdlib>
#include <stdexcept>

#include "app/catalogue.h"
#include "core/data_management.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "shell/help.h"
#include "shell/transition.h"

namespace mire::GameHooks {

// The language comes by way of the system's, so that the start-up scene runs just as it does for a player.
void startUp(const std::string& language) {
    // Both variables take precedence over `LANG`, which would have no effect while either is set.
    for (const char* overriding : {"LC_ALL", "LC_MESSAGES"}) unsetenv(overriding);
    setenv("LANG", language.c_str(), /*overwrite=*/true);
    dropTransition();
    defineGame();
    Scenes::load(kStartupScene);
}

void dropTransition() { Transition::cancel(); }

bool isUncovered() { return !Transition::currentlyTransitioning; }

// Needs both: a pause alone may be the opening card, which `dismissOpeningCard` handles.
bool isHelpOpen() { return Time::paused() && scene().find<HelpMessageDialogue>(); }

void dismissOpeningCard(Player& player) {
    if (Time::paused()) player.tap(Key::space);
}

bool hasEnded() { return scene().findNamed("trainingOver") || scene().findNamed("ko"); }

std::vector<std::pair<std::string, SavedValue>> progress() {
    std::vector<std::pair<std::string, SavedValue>> values;
    for (const DataManagement::Record& record : DataManagement::records())
        values.emplace_back(record.key, record.value);
    return values;
}

void setProgress(const std::string& key, const std::string& value) {
    std::vector<DataManagement::Record> records = DataManagement::records();
    // Added by hand so that the search below finds the costume key as well. Should it be listed
    // already, the earlier entry is the one found.
    records.push_back({DataManagement::kCostumeKey, 0});
    const auto record = std::ranges::find(records, key, &DataManagement::Record::key);
    if (record == records.end()) throw std::runtime_error("there is no such saved key");
    if (!DataManagement::parseInto(record->value, value)) throw std::runtime_error("the key cannot hold that value");
    // `records` is a local copy, so this change reaches the game only through the `store` that
    // follows.
    record->riseOnly = false;
    DataManagement::store(*record);
    DataManagement::Load();
}

std::string exportCode() { return DataManagement::GetSaveDataString(); }

std::string importCode(const std::string& code) { return std::string(DataManagement::LoadDataFromString(code)); }

void saveOnQuit() { DataManagement::saveIfLoaded(); }

}  // namespace mire::GameHooks
