#pragma once

#include <queue>
#include <string>

#include "engine/curve.h"
#include "look/duck.h"

namespace mire {

class ClickToBattle;
class Label;
class Sprite;

/// `text` with its bold spans in a colour that is set off against the speaker's body.
std::string tintBold(std::string text, const DuckLook& speaker);

/// The panel that slides up from the bottom of the view: a portrait, a page of text and a set of buttons.
class BigSpeechBubble : public Behaviour {
public:
    /// It holds a text; the speaker clears this when the duck walks off.
    bool showing = false;
    /// It has been dismissed, and stays down although it is `showing`.
    bool hide = false;
    Curve animationIn = Curve::overshoot();
    /// 0 is down, 1 is up.
    float i = 0;

    /// All that is drawn; inactive while the panel is down.
    Ref<Object> sheet;
    Ref<Object> battleButtons, trainingButtons, wonderButtons, multiButtons, emptyButtons, saveTransferButtons;
    Ref<ClickToBattle> battleButton;
    Ref<Label> textBox;
    Ref<AnimationAvatarNoXML> duckImage;

    std::string text;
    std::queue<std::string> messagesToShow;
    /// What the end of the long talk does. They are cleared when it has been done.
    bool tutorial = false, ramble = false, agent = false;
    int agentID = 0;

    bool isOpen() const { return showing && !hide; }

    /// One page, with the button sets that the flags ask for.
    void ShowMessage(const std::string& message, const DuckLook& anim, bool battle, bool training, bool wonder,
                     bool mallard, bool saveTransfer);
    /// A long talk of at least one page. It is ignored while the panel is `showing`.
    void ShowMultiMessage(std::queue<std::string> messages, const DuckLook& anim, bool tutorialMessage, bool rambler,
                          bool agentMessage, int agentId);

    void update() override;

private:
    void portray(const DuckLook& speaker);
    void showPage();

    /// Seconds for which the portrait's beak still moves.
    float talking_ = 0;
};

/// The remark above a speaker's head.
class SmallSpeechBubble : public Behaviour {
public:
    Ref<Sprite> bubble;
    Ref<Label> text;
    /// The tail.
    Ref<Object> point;

    bool showing = false;
    Curve animationIn = Curve::overshoot(), animationOut = Curve::easeInOut();
    /// 0 is gone, 1 is full size.
    float i = 0;
    std::string textString;
    float width = 4, height = 1.4f;

    void ShowMessage(const std::string& message, const AnimationAvatarNoXML& anim);

    void update() override;

private:
    void growTo(float share);
};

/// Turns the page of a long talk and, after the last, does what the talk ends in.
class ClickToContinueMessage : public Behaviour {
public:
    /// The hint that the tutorial ends in.
    Ref<Object> tutorialArrow, tapHighlight;

    void onMouseUpAsButton() override;
};

class ClickToCloseSpeechBubble : public Behaviour {
public:
    Ref<BigSpeechBubble> bigSpeechBubble;

    explicit ClickToCloseSpeechBubble(BigSpeechBubble& panel) : bigSpeechBubble(panel) {}

    void onMouseUpAsButton() override { bigSpeechBubble->hide = true; }
};

/// These add one each to the loaded scene.
BigSpeechBubble& addBigSpeechBubble();
SmallSpeechBubble& addSmallSpeechBubble();

}  // namespace mire
