#pragma once

#include <optional>
#include <string>

#include "engine/system/http.h"

namespace mire {

/// The MD5 digest of a text's UTF-8 bytes, as 32 lower-case hex digits.
namespace MD5 {
std::string Encrypt(const std::string& strToEncrypt);
}

/// The game's own small score server: three scripts under "/api/mirelund_battle/" of the host in the setting
/// MIRELUND_SCORE_SERVER. Every request proves that it comes from the game by a "Key": the digest of one of its field
/// values followed by the secret in MIRELUND_SCORE_SECRET. With no host set the game makes no request.
namespace ScoreServer {

inline constexpr const char* kHostSetting = "MIRELUND_SCORE_SERVER";
inline constexpr const char* kSecretSetting = "MIRELUND_SCORE_SECRET";

/// The script's address, or empty while no host is set.
std::string address(const std::string& script);
std::string key(const std::string& value);

/// The duck that the arena fetches when it opens.
inline constexpr int kAnyOpponent = 2147483647;

/// A grand-dojo best, for the global list, or with "Facebook" (the friends' ids) for theirs. Empty without a host.
std::optional<HttpRequest::Options> scoreRequest(const std::string& facebookId, float score,
                                                 const std::string& gameName,
                                                 const std::optional<std::string>& friends = {});
/// The player's duck, for the online arena.
std::optional<HttpRequest::Options> addDuckRequest(const std::string& facebookId);
std::optional<HttpRequest::Options> getDuckRequest(int id);

/// "Error uploading duck: ..." and the like, logged for a failed request; true if it failed.
bool reportFailure(const HttpRequest& request, const char* what);

/// A duck that the server handed out: "look,name,number,power|speed|defence|health|special", with white space allowed
/// around each value.
struct OnlineDuck {
    std::string look, name;
    int totalLevel = 0;
};
std::optional<OnlineDuck> parseDuckReply(const std::string& reply);

}  // namespace ScoreServer
}  // namespace mire
