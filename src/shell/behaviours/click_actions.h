#pragma once

// What a press on the object's collider does.
#include <string>

#include "engine/behaviour.h"

namespace mire {

class Animate;

class ClickToSetActive : public Behaviour {
public:
    Ref<Object> objectToActivate;

    explicit ClickToSetActive(Ref<Object> target) : objectToActivate(target) {}

    void onMouseDown() override { objectToActivate->setActive(true); }
};

using ClickToShow = ClickToSetActive;

/// Hides first, then shows.
class ClickToShowAndHide : public Behaviour {
public:
    Ref<Object> objectToShow, objectToHide;

    ClickToShowAndHide(Ref<Object> show, Ref<Object> hide) : objectToShow(show), objectToHide(hide) {}

    void onMouseDown() override;
};

/// Lets time run again, and hides a menu and its backdrop.
class ClickToCloseMenu : public Behaviour {
public:
    Ref<Object> menu, blur;

    ClickToCloseMenu(Ref<Object> openMenu, Ref<Object> backdrop) : menu(openMenu), blur(backdrop) {}

    void onMouseDown() override;
};

/// Opens and closes a drawer of buttons, by playing their tween and its own object's forwards and backwards in turn.
class ClickToSettings : public Behaviour {
public:
    Ref<Animate> buttons;
    bool open = false;

    explicit ClickToSettings(Ref<Animate> drawer) : buttons(drawer) {}

    void onMouseDown() override;
};

/// Opens the game's store page.
class ClickToAppStore : public Behaviour {
public:
    std::string playStoreURL;
    /// Gives the first label below it the store's caption.
    bool changeButtonText;

    explicit ClickToAppStore(std::string url, bool setCaption = false)
        : playStoreURL(std::move(url)), changeButtonText(setCaption) {}

    void start() override;
    void onMouseDown() override;
};

/// Sends a named message (see `Behaviour::receive`).
class ClickToCallFunctionOnGameObject : public Behaviour {
public:
    Ref<Object> objectToCallOn;
    std::string functionName;

    ClickToCallFunctionOnGameObject(Ref<Object> target, std::string message)
        : objectToCallOn(target), functionName(std::move(message)) {}

    void onMouseDown() override { objectToCallOn->sendMessage(functionName); }
};

}  // namespace mire
