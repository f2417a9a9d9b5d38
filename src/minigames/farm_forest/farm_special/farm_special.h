#pragma once

#include <array>
#include <vector>

#include "engine/behaviour.h"
#include "engine/draw/texture.h"

namespace mire {

class Animator;
class Bar;
class Collider;
class RenderTexture;
class Scene;

namespace KV_API {
class AnimationControl;
}
using KV_API::AnimationControl;

void buildFarmSpecial(Scene& scene);

namespace minigame_Special_1 {

/// The swinging arrow. It swings faster at every press; a press with its tip in the narrow green wedge pays XP and a
/// coin and feeds the fires, one in the yellow wedge around it pays less XP, and one outside both costs energy. The
/// wedges then move and the green one narrows. The energy drains all the time, and the run ends when it is gone.
class minigame_Special_1 : public Behaviour {
public:
    enum class Result { red, yellow, green };
    /// What the fires play in each state, and how long they take to change.
    static constexpr std::array kFireStates{"Special1_fire1", "Special1_fire2", "Special1_fire3"};
    static constexpr float kFireFadeSeconds = 0.5f;

    Ref<Object> arrow, arrowEnd;
    /// Each has a first child whose x scale sets its width, with the collider that is its area.
    Ref<Object> yellowTriangle, greenTriangle;
    /// The arrow's phase.
    float timer = 0;
    /// Phase a second, and what each press adds to it.
    float currentSpeed = 2, speedUpPerClick = 0.1f;
    /// Degrees: where the wedges are going, and where they are.
    float targetAngle = 0, gageRotation = 0;
    /// The green wedge's width, and the factor on it at each press.
    float innerWidth = 0.5f, shrinkAmount = 0.9f;
    /// The energy, 0 to 100, its drain a second, and what a green and a red press do to it.
    float startgage = 100, gageDownPerSec = 10, greenUp = 10, redDown = 20;
    /// 1, 2 or 3, from the most energy to the least.
    int currentFire = -1;
    std::vector<Ref<Animator>> fire;
    std::vector<Ref<Object>> light;
    /// The strike flashes, by result.
    Ref<Object> reff, yeff, geff;
    /// Where the flashes and coins appear.
    Ref<Object> hit;
    Ref<Bar> gage_green;
    /// What the energy bar shows, eased towards the energy.
    float fill = 1;
    /// Cheers a green strike and winces at a red one.
    Ref<AnimationControl> duck;

    // The values of the banded scoring, which the live game reads only through `updateTarget`.
    float red_rate = 60, rate_of_green = 40, rate_of_yellow = 40, green_rate = 10, yellow_rate = 30;
    float redAreaUpPerClick = 1, redAreaMax = 90, bar_shift = 0, min = 0.13f;
    /// The fill amounts of the five bands, from left to right.
    std::array<float, 5> colororder{};

    /// Scores a press by the arrow's angle against the five bands, then moves them.
    void click();
    void updateTarget();
    void smoothTarget();
    /// Moves band `i` a quarter of the way towards `pos`.
    void smooth(int i, float pos);
    void scoreAdd() {}

    /// Where the tip is now.
    Result judge() const;

    void start() override;
    void update() override;

private:
    void press();
    void reward(Result result);
    void turnWedges();
    void drainGauge();
    void setFire(int state);
    void swing();
    void growFlashes();
    Ref<Object> flashOf(Result result) const;

    TaskId calmDown_ = TaskId::none;
};

/// Shows on its own sprite what a `RenderTexture` draws, copied twenty times a second, so that it moves in small jerks.
class ApplyRenderTexture : public Behaviour {
public:
    static constexpr float kCopySeconds = 0.05f;

    Ref<RenderTexture> rawimage;
    /// A pixel wider and taller than `rawimage`; made when the scene starts.
    Texture texture;
    /// Seconds to the next copy.
    float delayupdate = kCopySeconds;

    void start() override;
    void update() override;
};

}  // namespace minigame_Special_1

}  // namespace mire
