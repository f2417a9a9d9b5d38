#pragma once

#include <deque>
#include <vector>

#include "engine/behaviour.h"
#include "engine/template.h"

namespace mire {

class Backdrop;
class Scene;

void buildSwampPower(Scene& scene);

/// The three-lane push up the boardwalk. Each task shows a column of arrows, one for each spiked ball to come; once
/// they have gone by, the balls follow in the same order, four times as fast. Power XP is paid by the distance covered.
class SwampPowerNew : public Behaviour {
public:
    struct Position {
        float x = 0;
        /// The duck's x scale in that lane.
        float scale = 1;
    };
    /// Where the balls come down, for the arrows' rotations 0, -90 and -180.
    static constexpr float kRightLaneX = 4.58f, kCentreLaneX = 0, kLeftLaneX = -4.58f;
    /// The background's picture repeats this often.
    static constexpr float kBackgroundRepeat = 10.8f;

    Ref<Object> player, bg, coin;
    /// Slides the far scenery by with the boardwalk.
    Ref<Backdrop> scenery;
    Template arrow, spikeBall;
    std::vector<Position> positions;
    int currentPosition = 0;
    float targetPosX = 0;
    /// Units a second.
    float speed = 5, speedMax = 5, speedIncreasePerSecond = 0;
    float taskLengthFloat = 1.4f, taskLengthMax = 1.4f, taskLengthIncreasePerSecond = 0;
    int taskLength = 1;
    float distance = 0, oldDistance = 0, lastDistanceFired = 0;
    std::vector<Ref<Object>> currentArrows, currentSpikeBalls;
    std::deque<float> currentBallPositionsX;
    std::vector<float> coinXPositions;
    bool readyToGo = true, fireBalls = false;
    int timeSinceLeft = 0, timeSinceRight = 0, timeSinceCentre = 0;
    /// The stick has come back to the middle since its last lane change.
    bool readys = true;

    void start() override;
    void update() override;

    void GenerateNewTask();
    void CreateNewArrow(int rotation, int yOffset);
    void CreateNewSpikeBall(float positionX);
    int GetRandomRotation();
    void ChangePosition(int amount);
    bool RightPressed();
    bool LeftPressed();

private:
    void scroll(float step);
    void runTasks();
};

/// Moves an arrow or a ball down the screen, and removes it below the view.
class SwampPowerObject : public Behaviour {
public:
    static constexpr float kGoneBelowY = -6.5f;
    float speed = 0;

    void Init(float newSpeed) { speed = newSpeed; }
    void update() override;
};

/// On the duck: a ball ends the run, the coin pays.
class SwampPowerDuck : public Behaviour {
public:
    std::vector<float> coinXPositions;

    void onTriggerEnter(Collider& other) override;
};

}  // namespace mire
