#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/scene.h"
#include "engine/time.h"
#include "playtest/player.h"

namespace mire {

/// Plays one scene as a person might: it may look at anything, but acts only through its `Player`. A bot is made once
/// its scene has started and lasts as long as the scene. Each has a file in bots/, which is all that it needs:
///
///     class HurdlesBot : public Bot {
///         void play(Player& player) override { player.hold(Key::space, reaction_(hurdleIsNear())); }
///         Reaction<bool> reaction_;
///     };
///     const BotFor<HurdlesBot> kBot("Hurdles");
class Bot {
public:
    using Maker = std::unique_ptr<Bot> (*)();

    virtual ~Bot() = default;

    /// Once before each frame, from when the opening card is dismissed until the run ends.
    virtual void play(Player& player) = 0;

    static void define(const std::string& sceneName, Maker maker);
    /// Null for a scene without one.
    static std::unique_ptr<Bot> make(const std::string& sceneName);
};

/// Registers `T` as the bot of a scene.
template <std::derived_from<Bot> T>
struct BotFor {
    explicit BotFor(const std::string& sceneName) {
        Bot::define(sceneName, []() -> std::unique_ptr<Bot> { return std::make_unique<T>(); });
    }
};

/// A person's delay between seeing and acting. Give it what is seen in every frame; it returns what was seen that long
/// ago, and `T{}` until then.
template <class T>
class Reaction {
public:
    static constexpr float kHumanSeconds = 0.2f;

    explicit Reaction(float seconds = kHumanSeconds) : seen_(roundToInt(seconds * Time::kFrameRate)) {}

    T operator()(T now) {
        seen_.push_back(std::move(now));
        T then = std::move(seen_.front());
        seen_.pop_front();
        return then;
    }

private:
    std::deque<T> seen_;
};

}  // namespace mire
