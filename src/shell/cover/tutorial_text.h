#pragma once

#include "engine/behaviour.h"
#include "text/translation_list.h"

namespace mire {

/// The loading tip: the next one for the scene being entered, on the label below its object. It keeps the view covered
/// long enough to be read, and hides its children for a scene that has no tips.
class TutorialText : public Behaviour {
public:
    struct TransitionTutorial {
        Word tutorialText;
        /// Seconds.
        float minimumLoadTime;
    };

    /// The place of the next tip in each list, for the whole run.
    static inline int currentOverworld = 0, currentBattle = 0, currentTraining = 0, currentTournament = 0,
                      currentGrandDojo = 0;

    void start() override;

private:
    void showNext(const std::vector<TransitionTutorial>& tips, int& position);
};

}  // namespace mire
