/*
 * Runs a script of playtest commands, from a file or from standard input, against one engine and
 * turns the outcome into an exit code. Bad arguments and an unreadable script throw before the
 * engine is made, and end in the handler of `main`. A command that fails is reported with its line
 * number and the script goes on.
 */
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <span>

#include "engine/log.h"
#include "playtest/commands.h"
#include "playtest/playtest.h"
#include "playtest/temp_dir.h"
#include "text/translator.h"

namespace mire {
namespace {

constexpr const char* kUsage =
    "usage: playtest [--data-dir DIR] [--size WxH] [--seed N] [--language en|th|fr|es|de] [--window] [SCRIPT]";
constexpr int kMaxSide = 8192;

struct Arguments {
    Playtest::Options options;
    std::string dataDir;
    std::string script;
};

// Each bad argument ends in the same usage text, which `main` prints before it returns failure.
void require(bool condition) {
    if (!condition) throw std::runtime_error(kUsage);
}

// The whole text has to be the number: "12x" stops at the x and is refused, as are an empty text,
// a leading space or plus, and a number too large for `T`. For an unsigned `T` a minus is refused
// too.
template <class T>
T wholeNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    require(error == std::errc() && end == text.data() + text.size());
    return value;
}

// For "1280x720" the x is at 4, which leaves "1280" and "720". In "1280x720x2" the second part is
// "720x2", which `wholeNumber` refuses.
void readSize(std::string_view size, Playtest::Options& options) {
    const std::size_t by = size.find('x');
    require(by != size.npos);
    options.width = wholeNumber<int>(size.substr(0, by));
    options.height = wholeNumber<int>(size.substr(by + 1));
    // The smaller side is held against zero and the larger against the limit, which covers both:
    // 0x720 and 8193x720 fail, 8192x8192 passes.
    require(std::min(options.width, options.height) > 0 && std::max(options.width, options.height) <= kMaxSide);
}

Arguments readArguments(std::span<char*> words) {
    Arguments arguments;
    Playtest::Options& options = arguments.options;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string_view word = words[i];
        // Moves the loop's own index on, so that the loop does not read the value as a word of its
        // own. An option that comes last without its value throws.
        const auto value = [&] {
            require(++i < words.size());
            return words[i];
        };
        if (word == "--data-dir") {
            arguments.dataDir = value();
        } else if (word == "--size") {
            readSize(value(), options);
        } else if (word == "--seed") {
            options.seed = wholeNumber<std::uint64_t>(value());
        } else if (word == "--language") {
            options.language = value();
            require(languageOfCode(options.language).has_value());
        } else if (word == "--window") {
            options.visible = true;
        } else {
            // What is left is the script: a second one, or an option not known above, is an error.
            require(!word.starts_with('-') && arguments.script.empty());
            arguments.script = word;
        }
    }
    return arguments;
}

/// False if a command failed. The script goes on all the same, so that one run shows all that is wrong.
bool runScript(Playtest& playtest, std::istream& script) {
    bool passed = true;
    int number = 1;
    for (std::string line; std::getline(script, line); ++number) {
        try {
            // The flush lets a program at the other end of a pipe read each answer before it sends
            // the next line.
            if (const auto answer = runCommand(playtest, line)) std::cout << *answer << std::endl;
        } catch (const std::exception& failure) {
            std::cerr << "line " << number << ": " << line << ": " << failure.what() << '\n';
            passed = false;
        }
    }
    return passed;
}

bool play(const Arguments& arguments) {
    std::ifstream file;
    if (!arguments.script.empty()) file.open(arguments.script);
    // A stream that was never opened is still in a good state, so this throws only when opening
    // failed. With no script named, `runScript` reads standard input below.
    if (!file) throw std::runtime_error("cannot read " + arguments.script);

    // A store of its own only when none is named, so that a run killed on purpose leaves nothing behind.
    std::optional<TempDir> freshStore;
    // Declared before the engine and so destroyed after it: the folder stays for as long as the
    // engine lives.
    if (arguments.dataDir.empty()) freshStore.emplace();
    Engine engine({.seed = arguments.options.seed,
                   .dataDir = freshStore ? freshStore->path() : arguments.dataDir,
                   .sound = arguments.options.visible});
    Player player;
    Playtest playtest(engine, player, arguments.options);
    const bool passed = runScript(playtest, file.is_open() ? file : std::cin);
    if (arguments.options.visible) playtest.handOver();
    return passed;
}

}  // namespace
}  // namespace mire

// Catching here makes the stack unwind, so that `play` destroys the engine and removes its
// temporary folder even when something throws.
int main(int count, char** words) try {
    const bool passed = mire::play(mire::readArguments({words, words + count}));
    // An error in the log fails the run even if each command passed.
    return passed && mire::Log::takeErrors().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
}
