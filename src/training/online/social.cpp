#include "training/online/social.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/draw/cut_text.h"
#include "engine/draw/label.h"
#include "engine/log.h"
#include "engine/system/system.h"
#include "training/online/server_text.h"

namespace mire {
namespace {

using Json = nlohmann::json;

std::string stringAt(const Json& json, const char* key) {
    const auto found = json.find(key);
    return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
}

const Json& objectAt(const Json& json, const char* key) {
    static const Json kNone = Json::object();
    const auto found = json.find(key);
    return found != json.end() && found->is_object() ? *found : kNone;
}

const Json& listAt(const Json& json, const char* key) {
    static const Json kNone = Json::array();
    const auto found = json.find(key);
    return found != json.end() && found->is_array() ? *found : kNone;
}

/// A missing key leaves its field empty, and text that is no JSON object reads as one with no keys.
Json parse(const std::string& reply) {
    Json json = Json::parse(reply, nullptr, false);
    return json.is_object() ? json : Json::object();
}

/// A key that is missing, or that holds a text.
bool mayReadAsText(const Json& json, const char* key) {
    const auto found = json.find(key);
    return found == json.end() || found->is_string();
}

ZEPFacebook::Friend readFriend(const Json& json) {
    return {.name = stringAt(json, "name"),
            .first_name = stringAt(json, "first_name"),
            .id = stringAt(json, "id"),
            .url = stringAt(json, "url"),
            .picture = {.data = {.url = stringAt(objectAt(objectAt(json, "picture"), "data"), "url")}}};
}

ZEPFacebook::NameFromID readNameFromID(const Json& json) { return {.name = stringAt(json, "name")}; }

std::string_view firstLine(std::string_view text) { return text.substr(0, text.find('\n')); }

/// The player's profile, when the reply is the JSON object that was asked for: an id of the service's, and the names
/// as texts where they are given.
std::optional<ZEPFacebook::Friend> readProfile(const std::string& reply) {
    const Json json = Json::parse(reply, nullptr, false);
    if (!json.is_object() || !mayReadAsText(json, "first_name") || !mayReadAsText(json, "name")) return {};
    ZEPFacebook::Friend profile = readFriend(json);
    if (!SocialNetwork::isProfileId(profile.id)) return {};
    return profile;
}

/// An id that is not one of the service's, as far as a log line holds it.
void logNotAnId(const char* what, std::string_view id) {
    Log::info("{} has no profile id: \"{}\"", what, cutText(id, ServerText::kNameCharacters));
}

}  // namespace

namespace SocialNetwork {

bool configured() { return !System::setting(kAddressSetting).empty(); }

std::string appId() { return System::setting(kAppIdSetting); }

bool isProfileId(std::string_view id) {
    return !id.empty() && id.size() <= kMostIdDigits &&
           std::ranges::all_of(id, [](char c) { return c >= '0' && c <= '9'; });
}

HttpRequest::Options graph(const std::string& path, HttpRequest::Fields form) {
    std::string base = System::setting(kAddressSetting);
    while (base.ends_with('/')) base.pop_back();
    return {.url = base + "/" + path,
            .form = std::move(form),
            .headers = {"Authorization: Bearer " + System::setting(kTokenSetting)}};
}

HttpRequest::Options logIn(const std::vector<std::string>& permissions) {
    std::string scope;
    for (const std::string& permission : permissions) scope += (scope.empty() ? "" : ",") + permission;
    return graph("me/permissions?scope=" + HttpRequest::escape(scope));
}

}  // namespace SocialNetwork

void ZEPFacebook::start() {
    instance = *this;
    retry = true;
    if (!report) report = object().attach<Label>("", TextStyle{.size = 0.25f, .box = {8, 1.5f}, .plain = true});
}

void ZEPFacebook::Init() {
    retry = false;
    startRoutine(connect());
}

std::string ZEPFacebook::GetFriendsListString() {
    std::string ids;
    for (const Friend& entry : friendlist) ids += (ids.empty() ? "" : ",") + entry.id;
    return ids;
}

// It may be handed a whole reply, and shows only its beginning.
void ZEPFacebook::show(std::string_view text) {
    if (report) report->setText(cutText(text, ServerText::kReportCharacters));
}

void ZEPFacebook::fail(std::string_view why) {
    error = true;
    retry = true;
    show(why);
}

Routine ZEPFacebook::connect() {
    using namespace SocialNetwork;
    if (!configured()) {
        fail("Online play is not set up.");
        co_return;
    }
    if (!initialised) {
        initialised = true;
        show(fmt::format("IsLoggedIn ='{}' IsInitialized='True'", loggedIn ? "True" : "False"));
    }
    if (!loggedIn) {
        const HttpRequest login(logIn({"public_profile", "email", "user_friends"}));
        co_await login.finished();
        if (login.failed()) co_return fail(login.error());
        error = false;
        const std::string textForm = std::string(kLoginResultType) + "\n" + login.text();
        show("LOGINFEEDBACK:" + std::string(firstLine(textForm)) + "//" + login.text());
        if (firstLine(textForm) != kLoginResultType) co_return;
        loggedIn = true;
        show("Login :" + login.text());
    }

    const HttpRequest profile(graph("me?fields=" + HttpRequest::escape("id,first_name,name")));
    co_await profile.finished();
    if (profile.failed()) co_return fail(profile.error());
    Log::info("{}", cutText(profile.text(), ServerText::kLogCharacters));
    const std::optional<Friend> profileRead = readProfile(profile.text());
    if (!profileRead) co_return fail("The profile could not be read.");
    me = *profileRead;
    id = me.id;

    const HttpRequest friends(graph("me/friends"));
    co_await friends.finished();
    if (friends.failed()) {
        show(friends.error());
        retry = true;
        co_return;
    }
    show(friends.text());
    Log::info("FRIENDS:{}", cutText(friends.text(), ServerText::kLogCharacters));
    // A long list takes longer to read than a frame lasts: it is parsed beside the frame loop, and its entries are
    // read a slice a frame. A scene that is left meanwhile waits for the parse, which is short beside a frame's stall.
    std::future<Json> parsing = std::async(std::launch::async, [reply = friends.text()] { return parse(reply); });
    co_await until([&parsing] { return parsing.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    const Json list = parsing.get();
    // A friend whose id is not one of the service's is left out: its id would go into the requests' paths.
    std::vector<Friend> loaded;
    for (std::size_t read = 0; const Json& entry : listAt(list, "data")) {
        if (++read % kFriendsReadAtOnce == 0) co_await nextFrame();
        Friend loadedFriend = readFriend(entry);
        if (SocialNetwork::isProfileId(loadedFriend.id)) {
            loaded.push_back(std::move(loadedFriend));
        } else {
            logNotAnId("A friend", loadedFriend.id);
        }
    }
    loaded.push_back(me);
    friendlist = std::move(loaded);
    ImageUrlCount = 0;
    co_await loadPictures();
}

// A few at a time, so that a long list neither floods the service nor stalls a frame. Every answer counts, with a
// picture or without one: a friend whose picture could not be had is shown without it. A reply is matched to the
// friend whose request it answers, and one about another profile gives nobody a picture.
Routine ZEPFacebook::loadPictures() {
    struct Pending {
        std::string id;
        std::unique_ptr<HttpRequest> request;
    };
    std::vector<std::string> toAsk;
    for (const Friend& entry : friendlist) toAsk.push_back(entry.id);
    std::vector<Pending> pending;
    std::size_t next = 0;
    while (next < toAsk.size() || !pending.empty()) {
        for (; next < toAsk.size() && pending.size() < kPicturesAtOnce; ++next) {
            const std::string path = toAsk[next] + "?fields=" + HttpRequest::escape("picture{url}");
            pending.push_back({toAsk[next], std::make_unique<HttpRequest>(SocialNetwork::graph(path))});
        }
        co_await nextFrame();
        std::erase_if(pending, [](const Pending& asked) {
            if (!asked.request->isDone()) return false;
            if (asked.request->failed()) {
                Log::info("No picture for a friend: {}", asked.request->error());
            } else if (const Friend reply = readFriend(parse(asked.request->text())); reply.id != asked.id) {
                Log::info("No picture for a friend: the reply is about another profile");
            } else if (const auto entry = std::ranges::find(friendlist, asked.id, &Friend::id);
                       entry != friendlist.end()) {
                entry->picture = reply.picture;
                entry->url = reply.picture.data.url;
            }
            ++ImageUrlCount;
            if (ImageUrlCount >= static_cast<int>(friendlist.size())) success = true;
            return true;
        });
    }
}

Routine ZEPFacebook::GetNameFromID(std::string profileId, Ref<Label> nameText) {
    if (!SocialNetwork::configured() || profileId.empty()) co_return;
    if (!SocialNetwork::isProfileId(profileId)) co_return logNotAnId("A ranking's row", profileId);
    const HttpRequest lookup(SocialNetwork::graph(profileId));
    co_await lookup.finished();
    if (lookup.failed()) {
        Log::info("No name for a profile: {}", lookup.error());
        co_return;
    }
    if (nameText) nameText->setText(cutText(readNameFromID(parse(lookup.text())).name, ServerText::kNameCharacters));
}

void ZEPFacebook::SendScore(int score) {
    if (success) startRoutine(sendScore(score));
}

void ZEPFacebook::LoadScore(score_dlg feedback) {
    if (success) startRoutine(loadScores(std::move(feedback)));
}

Routine ZEPFacebook::sendScore(int score) {
    const HttpRequest post(SocialNetwork::graph("me/scores", {{"score", std::to_string(score)}}));
    co_await post.finished();
    show(post.failed() ? post.error() : post.text());
}

Routine ZEPFacebook::loadScores(score_dlg feedback) {
    const HttpRequest list(SocialNetwork::graph(HttpRequest::escape(SocialNetwork::appId()) + "/scores"));
    co_await list.finished();
    show(list.failed() ? list.error() : list.text());
    if (list.failed() || !feedback) co_return;
    const Json scores = parse(list.text());
    for (const Json& entry : listAt(scores, "data")) {
        const Friend user = readFriend(objectAt(entry, "user"));
        feedback(user.name, user.id, stringAt(entry, "score"));
    }
}

}  // namespace mire
