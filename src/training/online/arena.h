#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/template.h"
#include "shell/input/gamepad_control.h"

namespace mire {

class AnimationAvatarNoXML;
class Label;
class Scene;
class ZEPFacebook;

/// The scene "Arena": the lobby of online battles, once the player's social-network account is connected.
void buildArena(Scene& scene);

/// Waits for the player's profile and friends, then greets the player and offers the way in.
class Arena : public Behaviour {
public:
    Ref<ZEPFacebook> mfb;
    Ref<Object> enterButton, welcomeBubble, facebookBubble, noFacebookBubble, connectFacebook, main;
    Ref<Label> welcomeText;

    void Enter();
    void Continue() {}

    void start() override;
    void update() override;

private:
    Routine greet();
};

/// Starts the connection again at each press.
class ClickToConnectFacebook : public Behaviour {
public:
    Ref<ZEPFacebook> mfb;
    Ref<Object> welcomeBubble;
    /// A direction, which never counts as going down.
    std::vector<GamepadControl::Button> associatedGamepadButtons{GamepadControl::Button::LEFT};
    bool done = false;

    void Connect();

    void start() override;
    void update() override;
    void onMouseDown() override;

private:
    void connect();
};

/// Stores the player's duck on the score server, and fetches one to show.
class LoadOpponents : public Behaviour {
public:
    /// Longer than a server that works takes, and short enough for a player to be still waiting.
    static constexpr float kOpponentWaitSeconds = 5;

    Template opponent;
    /// Where the card goes.
    Ref<Object> cards;
    /// Says that the arena cannot be reached, in place of a card; hidden until then.
    Ref<Object> unreachable;

    void start() override;

    Routine UploadDuck();
    Routine LoadOpponent(int id);

private:
    void sayUnreachable();
};

/// A card of another player's duck.
class Opponent : public Behaviour {
public:
    Ref<AnimationAvatarNoXML> duck;
    Ref<Label> playerNameText, playerLevelText;
    int playerID = 0;

    void Init(const std::string& duckString, const std::string& playerName, int playerLevel, int facebookID);
};

/// Lists the friends' names, the player's last, once they are loaded.
class facebookfriendlist : public Behaviour {
public:
    /// As many names as the list has room for.
    static constexpr std::size_t kMostListed = 9;

    Ref<ZEPFacebook> mfb;
    Ref<Label> outputtext;

    void start() override;

private:
    Routine list();
};

}  // namespace mire
