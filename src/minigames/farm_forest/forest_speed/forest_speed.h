#pragma once

#include <array>
#include <map>

#include "engine/behaviour.h"
#include "engine/template.h"
#include "shell/game_object_pool.h"

namespace mire {

class FS_Basket;
class FS_Wheel;
class Rigidbody;
class Scene;
class Sprite;

void buildForestSpeed(Scene& scene);

enum class FS_Color { RED, BLUE, GREEN, YELLOW };

/// Drops coloured balls and coins on the left or the right, ever more often, and keeps the run's score.
class FS_LevelController : public Behaviour {
public:
    static inline Ref<FS_LevelController> instance;
    static inline GameObjectPool ball_pool, coin_pool;
    static inline float ball_spawn_x = 0, ball_spawn_y = 0;
    static inline bool game_is_running = false;
    /// Caught balls and coins; it is only written to the log.
    static inline int score = 0;

    /// How each `FS_Color` is shown; `awake` copies them into `color_dict`.
    static inline std::map<FS_Color, Color> color_dict;

    Template ball, coin;
    Color red, blue, green, yellow;
    /// Drops a second: at the start, and after `seconds_to_max_freq` seconds.
    float start_freq = 0, final_freq = 1, seconds_to_max_freq = 60;
    float coin_prob = 0;
    float cam_height = 0, cam_width = 0;

    static void UpdateScoreBy(int points);
    static void EndGame();
    static FS_Color RandomColour();

    void awake() override;
    void start() override { Init(); }
    void Init();

private:
    Routine dropper();
    void drop();
};

/// A falling ball. Once low enough it follows its side's basket, and as it sinks in, pays or ends the run.
class FS_Ball : public Behaviour {
public:
    Ref<Sprite> renderer, mark;
    Ref<Rigidbody> rigidbody;
    /// Made where a ball is caught, and tinted as the basket.
    Template collectFX;
    /// Units a second, downwards.
    float start_speed = 0;
    FS_Color colour = FS_Color::RED;
    Ref<FS_Basket> basket;

    void Setup(FS_Color newColour);
    /// The controller's display colour of `colour`; white for a value that names no colour.
    static Color GetColor(FS_Color colour);
    bool InCorrectBasket() const;
    void Reset();

    void update() override;

private:
    void land();
};

/// A falling coin: it pays whichever basket it falls into.
class FS_Coin : public Behaviour {
public:
    void Reset();
    void update() override;
};

/// A basket on one side. It takes its new colour at once, and shows it as it ducks out of view and back.
class FS_Basket : public Behaviour {
public:
    enum class Side { LEFT, RIGHT };

    static inline float y_pos = -3.2f;
    static inline FS_Color colour_left = FS_Color::RED, colour_right = FS_Color::RED;

    /// The band that takes the colour, and the sign of the colour on it.
    Ref<Sprite> renderer, mark;
    Side side = Side::LEFT;
    float cam_width = 0;
    Vec3 startPos;

    static constexpr float kSlideUnits = 5, kSwitchSeconds = 0.25f;

    void awake() override;
    void SetColour(FS_Color colour);

private:
    Routine slide(FS_Color colour);
};

/// A colour wheel. Its turn eases by half of what is left in each frame.
class FS_Wheel : public Behaviour {
public:
    static constexpr std::array<FS_Color, 4> colours{FS_Color::BLUE, FS_Color::RED, FS_Color::YELLOW, FS_Color::GREEN};

    int current_colour_index = 0;
    float rotation = 0, desired_rotation = 45;

    FS_Color current_colour() const { return colours[current_colour_index]; }
    /// Aims a quarter turn further, counter-clockwise for a positive `direction`, and moves on that many colours.
    void Rotate(int direction);

    void update() override;
};

/// The two wheels turn at a tap on their half of the view, an arrow key or a face button.
class FS_PlayerInput : public Behaviour {
public:
    Ref<FS_Wheel> wheel_left, wheel_right;
    Ref<FS_Basket> basket_left, basket_right;
    /// Looks up from the one wheel to the other.
    Ref<Object> duck;

    void ShiftLeft();
    void ShiftRight();

    void start() override;
    void update() override;
};

/// The tint and the sign of each colour, so that no ball is told by its colour alone.
const char* markOf(FS_Color colour);

}  // namespace mire
