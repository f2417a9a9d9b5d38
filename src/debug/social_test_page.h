#pragma once

#include <string>

#include "engine/behaviour.h"
#include "engine/template.h"

namespace mire {

class Button;
class Scene;
class ZEPFacebook;

/// The scene "SocialTest": drives the social-network wrapper by hand.
void buildSocialTest(Scene& scene);

/// Logs in, posts a score and loads the friends' scores; once the friends are loaded it drops a card for each, with
/// their picture, into the page.
class TestFacebook : public Behaviour {
public:
    Ref<ZEPFacebook> facebookWrapper;
    Ref<Button> Facebook_Button;
    /// The first card, and where the others come from.
    Ref<Object> friendObject;
    Template friendCard;
    bool facebookmonitor = false;

    void Button_Facebook_Click();
    void Button_SendScore_Click();
    void Button_GetScore_Click();
    void _ScoreUPDATE(const std::string& name, const std::string& id, const std::string& score);

    void update() override;

private:
    Routine LoadFBImage(Ref<Object> card, std::string url);
};

}  // namespace mire
