#pragma once

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/game_test.h"
#include "support/loopback_server.h"
#include "training/online/score_server.h"
#include "training/online/social.h"

namespace mire {

/// The whole game, with its online settings pointing at a server of the test's own.
class OnlineGameTest : public GameTest {
protected:
    static constexpr const char* kSecret = "0123456789abc";
    static constexpr const char* kToken = "token-that-stays-secret";

    OnlineGameTest() {
        setenv(ScoreServer::kHostSetting, server.address().c_str(), 1);
        setenv(ScoreServer::kSecretSetting, kSecret, 1);
        setenv(SocialNetwork::kAddressSetting, server.address().c_str(), 1);
        setenv(SocialNetwork::kAppIdSetting, "77", 1);
        setenv(SocialNetwork::kTokenSetting, kToken, 1);
    }

    /// Steps frames until `condition` holds, for as long in real time: the server answers in real time.
    bool waitForServer(const std::function<bool()>& condition, float seconds = 10) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    void settle(float seconds) {
        waitForServer([] { return false; }, seconds);
    }

    std::vector<LoopbackServer::Received> sentTo(const std::string& path) const {
        std::vector<LoopbackServer::Received> found;
        for (const auto& request : server.received()) {
            if (request.path == path) found.push_back(request);
        }
        return found;
    }

    LoopbackServer server;
};

}  // namespace mire
