/*
 * Runs one line of playtest script against a `Playtest`: the first word picks an entry from one of
 * two tables, and the entry's function takes its own arguments from the words left. Questions
 * return a text, while actions return nothing and show their effect in the game. Arguments are
 * consumed from left to right, so the order of reads in a handler is the syntax of its command. A
 * bad line ends in an exception, and reading stops at the first problem.
 */
#include "playtest/commands.h"

#include <stdexcept>

#include "core/parse.h"
#include "playtest/campaign.h"
#include "playtest/game_hooks.h"
#include "playtest/playtest.h"
#include "playtest/reports.h"

namespace mire {
namespace {

using Answer = std::optional<std::string>;

// Being noreturn, it lets a caller dereference an optional right after the check that calls it.
[[noreturn]] void fail(const std::string& problem) { throw std::runtime_error(problem); }

/// The words of a line, taken from the left.
class Words {
public:
    // For a blank line the search gives npos, and npos + 1 wraps to 0, so the rest is empty.
    // Trimming the end here means a trailing "\r" never sticks to the last argument.
    explicit Words(std::string_view line) : rest_(line.substr(0, line.find_last_not_of(kBlanks) + 1)) { skipBlanks(); }

    bool empty() const { return rest_.empty(); }

    std::string word() {
        if (empty()) fail("an argument is missing");
        const std::string taken(rest_.substr(0, rest_.find_first_of(kBlanks)));
        rest_.remove_prefix(taken.size());
        skipBlanks();
        return taken;
    }
    /// All that is left, spaces included.
    std::string text() { return std::string(std::exchange(rest_, {})); }
    /// The same, where it may not be empty.
    std::string name() { return empty() ? word() : text(); }

    float number() { return toNumber(word()); }
    // Takes the whole rest as the number, so it must be the last read. With nothing left, `name()`
    // goes through `word()` to raise the missing argument error.
    float lastNumber() { return toNumber(name()); }
    float seconds() {
        const float value = lastNumber();
        if (value < 0) fail("a time cannot be negative");
        return value;
    }

private:
    static constexpr std::string_view kBlanks = " \t\r";

    static float toNumber(const std::string& text) {
        const std::optional<float> value = Parse::number(text);
        if (!value || !std::isfinite(*value)) fail(text + " is not a number");
        return *value;
    }
    // With only blanks left the search gives npos, and the minimum cuts that to the length, as
    // `remove_prefix` may not go past the end.
    void skipBlanks() { rest_.remove_prefix(std::min(rest_.size(), rest_.find_first_not_of(kBlanks))); }

    std::string_view rest_;
};

void until(Playtest& playtest, Words& words) {
    const std::string name = words.word();
    if (playtest.until(name, words.seconds())) return;
    fail("the scene is still " + scene().name() + (GameHooks::isUncovered() ? "" : ", covered"));
}

void pointer(Playtest& playtest, Words& words) {
    const std::string action = words.word();
    if (action != "down" && action != "move" && action != "up") fail("expected down, move or up");
    const float x = words.number();
    // x is read in its own statement because C++ does not fix the order in which arguments are
    // evaluated; two reads inside the call could swap x and y.
    const Vec2 pixel = Player::inView(x, words.lastNumber());
    // The move comes first for all three actions, so a press or release happens after the pointer
    // has been sent to the given place.
    playtest.player.moveTo(pixel);
    if (action == "down") playtest.player.press(pixel);
    if (action == "up") playtest.player.release();
    playtest.settle();
}

void click(Playtest& playtest, Words& words) {
    playtest.player.click(words.name());
    playtest.settle();
}

void key(Playtest& playtest, Words& words) {
    const std::string action = words.word();
    if (action != "down" && action != "up" && action != "press") fail("expected down, up or press");
    const std::optional<Key> named = keyNamed(words.name());
    if (!named) fail("there is no such key");
    if (action == "press") {
        playtest.player.tap(*named);
    } else {
        playtest.player.hold(*named, action == "down");
    }
    playtest.settle();
}

void type(Playtest& playtest, Words& words) {
    playtest.player.type(words.name());
    playtest.settle();
}

void set(Playtest&, Words& words) {
    const std::string savedKey = words.word();
    // The value may be empty: "set a" passes an empty text, while "set a b c" passes "b c".
    GameHooks::setProgress(savedKey, words.text());
}

template <class Result>
struct Command {
    // The word that must match exactly, case included.
    std::string_view name;
    Result (*run)(Playtest&, Words&);
};

constexpr Command<void> kActions[] = {
    {"scene", [](Playtest& playtest, Words& words) { playtest.open(words.name()); }},
    {"wait", [](Playtest& playtest, Words& words) { playtest.wait(words.seconds()); }},
    {"until", until},
    {"pointer", pointer},
    {"click", click},
    {"key", key},
    {"type", type},
    {"set", set},
    {"bot", [](Playtest& playtest, Words& words) { playtest.runBot(words.seconds()); }},
    {"monkey", [](Playtest& playtest, Words& words) { playtest.runMonkey(words.seconds()); }},
    {"shot", [](Playtest& playtest, Words& words) { playtest.shoot(words.name()); }},
};

constexpr Command<std::string> kQuestions[] = {
    {"scenes", [](Playtest&, Words&) { return scenesReport(); }},
    {"state", [](Playtest&, Words&) { return stateReport(); }},
    {"export", [](Playtest&, Words&) { return GameHooks::exportCode(); }},
    {"import", [](Playtest&, Words& words) { return GameHooks::importCode(words.text()); }},
    {"band", [](Playtest& playtest, Words& words) { return bandReport(playtest, words.name()); }},
    {"bench", [](Playtest& playtest, Words& words) { return benchReport(playtest, words.seconds()); }},
    {"campaign", [](Playtest& playtest, Words&) { return playCampaign(playtest); }},
};

}  // namespace

// Blank lines, lines whose first word starts with '#', and actions all give an empty optional;
// only a question gives a text, which may itself be empty.
Answer runCommand(Playtest& playtest, std::string_view line) {
    Words words(line);
    if (words.empty()) return {};
    const std::string name = words.word();
    if (name.starts_with('#')) return {};

    for (const auto& question : kQuestions) {
        if (question.name == name) return question.run(playtest, words);
    }
    const auto* action = std::ranges::find(kActions, name, &Command<void>::name);
    if (action == std::end(kActions)) fail("there is no such command");
    action->run(playtest, words);
    return {};
}

}  // namespace mire
