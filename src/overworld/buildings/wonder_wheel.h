#pragma once

#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/draw/image.h"
#include "engine/math.h"

namespace mire {

class Animate;
class Data;
class GamepadButtonSelector;
class Label;

/// The prize wheel. It follows a drag, spins on when it is let go, and pays the prize under its clicker: once in each
/// visit. Angles are in degrees and speeds in degrees a frame.
class WonderWheel : public Behaviour {
public:
    enum class PrizeTypes { COINS, ITEM, LEVELS };

    struct Prize {
        /// For the log.
        std::string name;
        PrizeTypes type = PrizeTypes::COINS;
        /// An item prize pays its `coinValue` when there is no item left to win.
        int coinValue = 0, itemLevel = 0, levelCount = 0;
        Color color;
    };

    /// The art has this many wedges.
    static constexpr int kSegmentCount = 12;
    static constexpr float kRestingCameraSize = 5.4f;

    /// For each segment: the wheel's angle at which it ends, and what it pays.
    std::vector<float> segmentAngles;
    std::vector<Prize> prizes;

    Ref<Object> clicker;
    float clickerRotation = 0;
    /// Played when the spin starts, and when the prize is paid.
    Ref<Animate> speechBubble, congratsBubble;
    Ref<Label> congratText;
    Ref<GamepadButtonSelector> selector;

    bool dragging = false, spinning = false, cameraZoom = false;
    /// The prize has been paid.
    bool span = false;
    /// The wheel's angle less the pointer's, during a drag.
    float startRotation = 0;
    float rotationSpeed = 0;
    /// The segment that the clicker was last in.
    int currentLocation = 0;
    /// What was paid, as a picture.
    Image wonIcon;

    /// Throws, naming the line, unless there is one sound prize for each wedge.
    static std::vector<Prize> readPrizes(const Data& table);

    /// The segment under the clicker; -1 beyond the last bound.
    int GetLocation() const;
    void WinPrize(int id);
    /// Gives a winnable item that the player lacks; false if there is none.
    bool CollectRandomItem(int level);
    /// Knows no cap.
    void IncreaseRandomSkillLevel(int amount);

    static float normalisedRotation(float input) { return repeat(input, 360); }
    static float EditorRotation(float input) { return deltaAngle(0, input); }

    void awake() override;
    void update() override;

private:
    void moveCamera() const;
    void followPointer();
    void startSpin();
    void flapClicker();
    void stopAndPay();
    void payCoins(int amount);
};

/// A wedge of the wheel's picture. It keeps to the world's origin, and turns with its parent in steps of 0.2 degrees.
class WheelSegment : public Behaviour {
public:
    void awake() override;
    void lateUpdate() override;

private:
    float restAngle_ = 0;
};

}  // namespace mire
