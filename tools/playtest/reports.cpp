/*
 * Describes the running game as text and JSON: its scenes, its present state, and the results of
 * longer runs. The state is only read, while the band and bench reports play the game and so
 * change it. Most reports are built as JSON values and printed by `oneLine`.
 */
#include "playtest/reports.h"

#include <chrono>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/draw/graphics.h"
#include "engine/draw/label.h"
#include "engine/physics/pointer.h"
#include "playtest/band.h"
#include "playtest/game_hooks.h"
#include "playtest/playtest.h"

namespace mire {
namespace {

using Json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

// An indent of -1 keeps it all on one line. Text stays UTF-8 rather than being escaped, and
// malformed bytes are replaced, where the default would throw.
std::string oneLine(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Takes the strings and integers; for a `float` the plain overload below wins over the template.
template <class T>
Json toJson(const T& value) {
    return value;
}
/// By way of its shortest text, or 0.6 would be printed as 0.6000000238418579.
Json toJson(float value) { return std::stod(fmt::format("{}", value)); }

double toThousandths(double value) { return std::round(value * 1000) / 1000; }

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes a copy, since it sorts. The rank is rounded down: of 200 samples, p50 is at index 199 * 50
// / 100 = 99 and p99 at 197. The index cannot pass the end, and no samples give 0.
Json percentiles(std::vector<double> samples) {
    std::ranges::sort(samples);
    const auto at = [&](std::size_t percent) {
        return samples.empty() ? 0 : toThousandths(samples[(samples.size() - 1) * percent / 100]);
    };
    return {{"p50", at(50)}, {"p99", at(99)}};
}

}  // namespace

std::vector<std::string> visibleTexts() {
    std::vector<std::string> texts;
    for (const Ref<Label>& label : scene().findAll<Label>()) {
        std::string text = label->plainText();
        if (!text.empty() && label->isVisible() && label->shownColor().a > 0) texts.push_back(std::move(text));
    }
    return texts;
}

// Uses the same `pixelOver` as the player's click, so a name listed here is one that a click can
// reach by a proper press.
std::vector<std::string> clickableNames() {
    std::vector<std::string> names;
    for (const Ref<Object>& object : Pointer::clickableObjects()) {
        if (Pointer::pixelOver(*object)) names.push_back(object->name);
    }
    return names;
}

std::string scenesReport() { return oneLine(Scenes::names()); }

std::string stateReport() {
    // An explicit object, so that no progress is printed as {} and not as null.
    Json progress = Json::object();
    for (const auto& [key, value] : GameHooks::progress()) {
        // The type held in the variant picks the overload of `toJson`.
        progress[key] = std::visit([](const auto& held) { return toJson(held); }, value);
    }
    return oneLine({{"scene", scene().name()},
                    {"time", toThousandths(Time::unscaledTime())},
                    {"timeScale", toJson(Time::timeScale)},
                    {"objects", scene().objectCount()},
                    {"texts", visibleTexts()},
                    {"clickable", clickableNames()},
                    {"ended", GameHooks::hasEnded()},
                    {"progress", progress}});
}

std::string bandReport(Playtest& playtest, const std::string& sceneName) {
    const BandReport band = measureBand(playtest, sceneName);
    // Doubled braces stand for single ones in the output. Minutes keep one decimal, and the
    // seconds are rounded to whole ones.
    return fmt::format(
        R"({{"minutes":{:.1f},"runs":{},"coins":{},"first_run_s":{:.0f},"top_run_s":{:.0f},"idle_run_s":{:.0f}}})",
        band.minutes, band.runs, band.coins, band.firstRunSeconds, band.topRunSeconds, band.idleRunSeconds);
}

std::string benchReport(Playtest& playtest, float seconds) {
    // Opened before the first frame is timed, so that its opening is in no sample.
    Window& window = playtest.window();
    std::vector<double> logic, frame;
    int drawCalls = 0;
    // Takes the place of the plain step in `runBot` and `wait`. Both times run from the same
    // start: the first covers the step alone, the second also drawing and `finish`, so a frame's
    // time is never below its logic time.
    const auto timeFrame = [&] {
        const Clock::time_point start = Clock::now();
        playtest.step();
        logic.push_back(millisecondsSince(start));
        drawCalls = std::max(drawCalls, window.draw());
        Graphics::finish();
        frame.push_back(millisecondsSince(start));
    };
    // Without a bot the scene is timed while it is left to itself. A bot's run may end early,
    // which leaves fewer samples.
    if (playtest.hasBot()) {
        playtest.runBot(seconds, timeFrame);
    } else {
        playtest.wait(seconds, timeFrame);
    }
    return oneLine({{"logic_ms", percentiles(logic)}, {"frame_ms", percentiles(frame)}, {"draw_calls", drawCalls}});
}

}  // namespace mire
