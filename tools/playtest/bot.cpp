#include "playtest/bot.h"

#include <map>

namespace mire {
namespace {

// Bots register while the program starts, in no fixed order.
std::map<std::string, Bot::Maker>& makers() {
    static std::map<std::string, Bot::Maker> byScene;
    return byScene;
}

}  // namespace

void Bot::define(const std::string& sceneName, Maker maker) { makers()[sceneName] = maker; }

std::unique_ptr<Bot> Bot::make(const std::string& sceneName) {
    const auto found = makers().find(sceneName);
    return found == makers().end() ? nullptr : found->second();
}

}  // namespace mire
