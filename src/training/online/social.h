#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/behaviour.h"
#include "engine/system/http.h"

namespace mire {

class Label;

/// The social network, reached over HTTP: Graph paths under the address in MIRELUND_SOCIAL_URL, each sent with the
/// token in MIRELUND_SOCIAL_TOKEN. Logging in succeeds when the service accepts that token. The token is sent only as
/// a header, and never logged, shown or stored.
namespace SocialNetwork {

inline constexpr const char* kAddressSetting = "MIRELUND_SOCIAL_URL";
inline constexpr const char* kAppIdSetting = "MIRELUND_SOCIAL_APP_ID";
inline constexpr const char* kTokenSetting = "MIRELUND_SOCIAL_TOKEN";
/// The first line of a login result's text form.
inline constexpr const char* kLoginResultType = "LoginResult";

/// The service's profile ids are digits, so this many are plenty.
inline constexpr std::size_t kMostIdDigits = 32;

bool configured();
/// Whether `id` has the form of the service's profile ids. Only such an id is put into a request's path: one such as
/// ".." would lead the request to another of the service's paths.
bool isProfileId(std::string_view id);
std::string appId();

/// `path` may hold a query ("me?fields=id"); a segment that came from outside must be `HttpRequest::escape`d.
HttpRequest::Options graph(const std::string& path, HttpRequest::Fields form = {});
HttpRequest::Options logIn(const std::vector<std::string>& permissions);

/// The answers that last for the run.
inline bool initialised = false, loggedIn = false;

}  // namespace SocialNetwork

/// Identifies the player by the social-network account: logs in, loads the player's profile, the friends and their
/// pictures, and then raises `success`. What it loads outlives its scene, for the scenes after it to read.
class ZEPFacebook : public Behaviour {
public:
    struct dat {
        std::string url;
    };
    struct pic {
        dat data;
    };
    /// A profile; "friend" in the replies.
    struct Friend {
        std::string name, first_name, id, url;
        pic picture;
    };
    /// The reply to a look-up of a profile's name.
    struct NameFromID {
        std::string name;
    };
    using score_dlg = std::function<void(const std::string& name, const std::string& id, const std::string& score)>;

    /// Diagnostic texts.
    Ref<Label> report;
    bool retry = true;
    bool error = false;
    score_dlg scoreFeedBack;

    /// Picture requests in flight at once, and friends read in one frame.
    static constexpr std::size_t kPicturesAtOnce = 8, kFriendsReadAtOnce = 500;

    /// The wrapper that started last; dead once its scene has gone, while what it loaded lives on below.
    static inline Ref<ZEPFacebook> instance;
    static inline std::string id;
    static inline Friend me;
    static inline std::vector<Friend> friendlist;
    static inline bool success = false;
    static inline int ImageUrlCount = 0;

    void start() override;

    /// Starts the connection chain, or goes on with it from the first step that is not done yet.
    void Init();
    /// The friends' ids and then the player's, joined by ",".
    static std::string GetFriendsListString();
    /// Shows the name of the profile `profileId` in `nameText` once the reply comes. Start it on the label's owner.
    static Routine GetNameFromID(std::string profileId, Ref<Label> nameText);
    void SendScore(int score);
    void LoadScore(score_dlg feedback);

private:
    Routine connect();
    Routine loadPictures();
    Routine sendScore(int score);
    Routine loadScores(score_dlg feedback);
    void show(std::string_view text);
    void fail(std::string_view why);
};

}  // namespace mire
