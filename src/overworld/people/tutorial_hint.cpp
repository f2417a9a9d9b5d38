/*
 * Builds and runs the hint that follows the tutorial: an arrow circling the duck and a tapping
 * hand at the nearest trainer. Both halves are made inactive and handed to the continue button,
 * which activates them after the last page. From then on each places itself in every frame, until
 * the trainer shows its message.
 */
#include "overworld/people/tutorial_hint.h"

#include "engine/draw/sprite.h"
#include "engine/scene.h"
#include "overworld/movement/duck_movement.h"
#include "overworld/people/npc.h"
#include "overworld/people/speech_bubbles.h"
#include "shell/extension_methods.h"
#include "shell/tween/animate.h"

namespace mire {
namespace {

constexpr float kHintDepth = -5;
constexpr Vec2 kDuckMiddle{0, 0.45f};
constexpr float kArrowReach = 2.3f;

/// The two halves of the hint know their goal, and when they are done.
class TrainerHint : public Behaviour {
public:
    // The choice is made once and kept, even if the duck later comes nearer to another trainer.
    // The first trainer found is taken as it is, and later ones only if they are closer.
    void start() override {
        for (const Ref<NPC>& npc : scene().findAll<NPC>()) {
            if (npc->training && (!trainer_ || wayTo(*npc).length() < wayTo(*trainer_).length())) trainer_ = npc;
        }
    }

    void lateUpdate() override {
        // Also switches the hint off when the scene has no trainer.
        if (!trainer_ || trainer_->showingMessage) return object().setActive(false);
        place(*trainer_);
    }

protected:
    static Vec2 wayTo(const NPC& npc) { return npc.object().position().xy() - npc.duck->position(); }

private:
    virtual void place(const NPC& trainer) = 0;

    Ref<NPC> trainer_;
};

class TutorialArrow : public TrainerHint {
    void place(const NPC& trainer) override {
        const Vec2 way = wayTo(trainer);
        // The object sits on the duck and only turns. The arrow is a child 2.3 units along its x
        // axis, so the turn swings it round the duck towards the trainer.
        SetPos(object(), trainer.duck->position() + kDuckMiddle);
        SetRotation(object(), way.angle());
    }
};

class TapHighlight : public TrainerHint {
    void place(const NPC& trainer) override { SetPos(object(), trainer.object().position().xy() + kDown.centre()); }
};

}  // namespace

void addTutorialHint(ClickToContinueMessage& button) {
    Object& arrow = scene().add("tutorialArrow", {0, 0, kHintDepth}).with<TutorialArrow>().inactive();
    // Clear of whoever stands in a cell beside the duck: that is most often the guide who has just spoken.
    arrow.add("arrow", {kArrowReach, 0})
        .scaled(0.8f)
        .with<Sprite>("ui/arrow")
        .with<Animate>(Tween::bounce(0.4f).xTo(kArrowReach + 0.3f));
    button.tutorialArrow = arrow;

    Object& tap = scene().add("tapHighlight", {0, 0, kHintDepth}).with<TapHighlight>().inactive();
    // Halving the height makes the ring look as if it lay on the ground.
    tap.add("ground").scaled(1, 0.5f).add("ring").with<Sprite>("ui/ring").with<Animate>(Tween::pulse(1.25f, 0.4f));
    tap.add("hand", {0.05f, -0.3f}).with<Sprite>("ui/hand").with<Animate>(Tween::bounce(0.4f).yTo(0));
    button.tapHighlight = tap;
}

}  // namespace mire
