#include "training/online/social.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/draw/label.h"
#include "engine/log.h"
#include "engine/system/system.h"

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

std::vector<Json> listAt(const Json& json, const char* key) {
    const auto found = json.find(key);
    if (found == json.end() || !found->is_array()) return {};
    return {found->begin(), found->end()};
}

/// A missing key leaves its field empty, and text that is no JSON object reads as one with no keys.
Json parse(const std::string& reply) {
    Json json = Json::parse(reply, nullptr, false);
    return json.is_object() ? json : Json::object();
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

}  // namespace

namespace SocialNetwork {

bool configured() { return !System::setting(kAddressSetting).empty(); }

std::string appId() { return System::setting(kAppIdSetting); }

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

void ZEPFacebook::show(const std::string& text) {
    if (report) report->setText(text);
}

void ZEPFacebook::fail(const std::string& why) {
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
    Log::info("{}", profile.text());
    me = readFriend(parse(profile.text()));
    id = me.id;

    const HttpRequest friends(graph("me/friends"));
    co_await friends.finished();
    if (friends.failed()) {
        show(friends.error());
        retry = true;
        co_return;
    }
    show(friends.text());
    Log::info("FRIENDS:{}", friends.text());
    std::vector<Friend> loaded;
    for (const Json& entry : listAt(parse(friends.text()), "data")) loaded.push_back(readFriend(entry));
    loaded.push_back(me);
    friendlist = std::move(loaded);
    co_await loadPictures();
}

// All at once, each matched to its entry by id whatever order they come back in.
Routine ZEPFacebook::loadPictures() {
    std::vector<std::unique_ptr<HttpRequest>> pending;
    for (const Friend& entry : friendlist) {
        const std::string path = HttpRequest::escape(entry.id) + "?fields=" + HttpRequest::escape("picture{url}");
        pending.push_back(std::make_unique<HttpRequest>(SocialNetwork::graph(path)));
    }
    while (!pending.empty()) {
        co_await nextFrame();
        std::erase_if(pending, [](const std::unique_ptr<HttpRequest>& request) {
            if (!request->isDone()) return false;
            if (request->failed()) return true;
            const Friend reply = readFriend(parse(request->text()));
            const auto entry = std::ranges::find(friendlist, reply.id, &Friend::id);
            if (entry == friendlist.end()) return true;
            entry->picture = reply.picture;
            entry->url = reply.picture.data.url;
            ++ImageUrlCount;
            if (ImageUrlCount >= static_cast<int>(friendlist.size())) success = true;
            return true;
        });
    }
}

Routine ZEPFacebook::GetNameFromID(std::string profileId, Ref<Label> nameText) {
    if (!SocialNetwork::configured() || profileId.empty()) co_return;
    const HttpRequest lookup(SocialNetwork::graph(HttpRequest::escape(profileId)));
    co_await lookup.finished();
    if (lookup.failed()) {
        Log::info("No name for a profile: {}", lookup.error());
        co_return;
    }
    if (nameText) nameText->setText(readNameFromID(parse(lookup.text())).name);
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
    for (const Json& entry : listAt(parse(list.text()), "data")) {
        const Friend user = readFriend(objectAt(entry, "user"));
        feedback(user.name, user.id, stringAt(entry, "score"));
    }
}

}  // namespace mire
