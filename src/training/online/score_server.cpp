/*
 * Builds the form requests for the score server and reads the duck that it sends back. Each
 * builder signs one of its own field values with the shared secret, then joins the script to the
 * configured host, and gives nothing when no host is set. Sending is left to the caller, who can
 * pass the finished request to reportFailure before reading its text.
 */
#include "training/online/score_server.h"

#include <cmath>

#include <glib.h>

#include "core/levels.h"
#include "core/parse.h"
#include "core/player_info.h"
#include "engine/log.h"
#include "engine/system/system.h"

namespace mire {

std::string MD5::Encrypt(const std::string& strToEncrypt) {
    // GLib allocates the digest, so it is copied into a string and then released with g_free. The
    // size is passed so that the whole text is hashed, even past a zero byte.
    gchar* digest =
        g_compute_checksum_for_string(G_CHECKSUM_MD5, strToEncrypt.data(), static_cast<gssize>(strToEncrypt.size()));
    std::string hex(digest);
    g_free(digest);
    return hex;
}

namespace ScoreServer {
namespace {

/// A whole number without a point; anything else as short as it reads back.
std::string decimal(float value) { return fmt::format("{}", value); }

// Rounded to a whole number first, since std::to_string on a float would write six decimals.
std::string wholeXP(Levels::Skills skill) {
    return std::to_string(static_cast<long long>(std::nearbyint(Levels::GetXP(skill))));
}

std::optional<HttpRequest::Options> post(const std::string& script, HttpRequest::Fields fields) {
    std::string url = address(script);
    if (url.empty()) return {};
    return HttpRequest::Options{.url = std::move(url), .form = std::move(fields)};
}

}  // namespace

std::string address(const std::string& script) {
    std::string host = System::setting(kHostSetting);
    if (host.empty()) return {};
    while (host.ends_with('/')) host.pop_back();
    return host + "/api/mirelund_battle/" + script;
}

// The value comes before the secret, and swapping them would give another digest.
std::string key(const std::string& value) { return MD5::Encrypt(value + System::setting(kSecretSetting)); }

std::optional<HttpRequest::Options> scoreRequest(const std::string& facebookId, float score,
                                                 const std::string& gameName,
                                                 const std::optional<std::string>& friends) {
    HttpRequest::Fields fields{{"FacebookID", facebookId}, {"Score", decimal(score)}, {"GameName", gameName}};
    // Only an absent list leaves the field out; a list that is present but empty is still sent,
    // with an empty value.
    if (friends) fields.emplace_back("Facebook", *friends);
    fields.emplace_back("Key", key(gameName));
    return post("battlescores.php", std::move(fields));
}

std::optional<HttpRequest::Options> addDuckRequest(const std::string& facebookId) {
    using Levels::Skills;
    const std::string& duckName = PlayerInfo::name;
    // The key is made from the same name that goes out as DuckName, so the two must change
    // together. The eye hue is rounded to hundredths: 0.4567 is sent as "0.46".
    return post("addduckinfo.php", {{"FacebookID", facebookId},
                                    {"DuckName", duckName},
                                    {"CostumeID", std::to_string(PlayerInfo::costumeId)},
                                    {"EyeID", std::to_string(PlayerInfo::eyeId)},
                                    {"HatID", std::to_string(PlayerInfo::hatId)},
                                    {"HairID", std::to_string(PlayerInfo::hairId)},
                                    {"TextureID", std::to_string(PlayerInfo::textureId)},
                                    {"ColourID", std::to_string(PlayerInfo::colourId)},
                                    {"EyeHue", decimal(std::nearbyint(PlayerInfo::eyeHue * 100) / 100)},
                                    {"WeaponID", std::to_string(PlayerInfo::weaponId)},
                                    {"PowerXP", wholeXP(Skills::power)},
                                    {"HealthXP", wholeXP(Skills::health)},
                                    {"SpeedXP", wholeXP(Skills::speed)},
                                    {"DefenceXP", wholeXP(Skills::defence)},
                                    {"SpecialXP", wholeXP(Skills::special)},
                                    {"Key", key(duckName)}});
}

std::optional<HttpRequest::Options> getDuckRequest(int id) {
    const std::string text = std::to_string(id);
    return post("getduckinfo.php", {{"id", text}, {"Key", key(text)}});
}

// The error follows `what` directly, so `what` must bring its own colon and space.
bool reportFailure(const HttpRequest& request, const char* what) {
    if (!request.failed()) return false;
    Log::info("{}{}", what, request.error());
    return true;
}

// Any part that cannot be read rejects the whole reply. The views point into `reply`, and the look
// and name are copied out only at the end.
std::optional<OnlineDuck> parseDuckReply(const std::string& reply) {
    std::vector<std::string_view> parts;
    std::string_view rest = reply;
    // Takes off three parts, each ended by a comma, and leaves the XP list in `rest`.
    for (std::size_t comma = rest.find(','); parts.size() < 3 && comma != std::string_view::npos;
         comma = rest.find(',')) {
        parts.push_back(Parse::trim(rest.substr(0, comma)));
        rest.remove_prefix(comma + 1);
    }
    // The third part must be a whole number, though its value is not kept.
    if (parts.size() < 3 || !Parse::integer(parts[2])) return {};

    std::array<float, 5> xp{};
    for (float& value : xp) {
        const std::string_view field = rest.substr(0, rest.find('|'));
        const std::optional<int> whole = Parse::integer(field);
        if (!whole) return {};
        // Read as a save's XP is, so that a duck beyond any that the game can train has the highest level.
        value = Levels::XPInRange(static_cast<float>(*whole));
        // Skips the field and its bar. The last field may have no bar after it, so the step is
        // limited to what is left: with "10|20|30|40|50" it drops 3 characters four times, then 2.
        rest.remove_prefix(std::min(rest.size(), field.size() + 1));
    }
    // The names are bound by position and must follow the reply's order, in which defence comes
    // before health.
    const auto [power, speed, defence, health, special] = xp;
    return OnlineDuck{std::string(parts[0]), std::string(parts[1]),
                      Levels::GetTotalLevel(power, speed, defence, health, special)};
}

}  // namespace ScoreServer
}  // namespace mire
