/*
 * Follows the player's progress from the static fields of the game into the saved text, the
 * preference store and the compressed code, and back again. Most cases fill the fields with
 * playAWhile, take the text from saved, call Clear, then restore with Load or LoadDataFromString
 * and compare the texts. Codes are also built and taken apart with the system's own tools through
 * shell. The rest covers the item database, the inventory, number formatting and damaged input.
 * Since the fields are static, the order of Save, Clear and Load decides what each comparison
 * proves.
 */
#include <climits>
#include <cstdio>
#include <regex>

#include "core/data_management.h"
#include "core/highscores.h"
#include "core/levels.h"
#include "core/overworld_globals.h"
#include "core/player_info.h"
#include "core/save_text.h"
#include "core/string_compression.h"
#include "engine/random.h"
#include "engine/system/prefs.h"
#include "engine/system/system.h"
#include "support/blank_icons.h"
#include "support/engine_test.h"
#include "text/translator.h"

namespace mire {
namespace {

using namespace DataManagement;
using Inventory::Types;
using StringCompression::CompressString;

// Runs the command and returns its standard output byte for byte; pclose runs when the pointer
// goes out of scope. The character is kept in an int so that a byte of 0xFF is not taken for EOF.
std::string shell(const std::string& command) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> output(popen(command.c_str(), "r"), pclose);
    std::string text;
    for (int c; (c = std::fgetc(output.get())) != EOF;) text += static_cast<char>(c);
    return text;
}

struct Progress : EngineTest {
    Progress() {
        scene().add("translator").with<Translator>();
        scene().add("duck").with<BlankIcons>();
        step();
        Translator::language = Translator::Language::english;
        Load();
    }

    // Writes the progress to the store as well, so a call replaces what an earlier save left
    // there, apart from XP, which a plain save does not lower.
    static std::string saved() {
        Save();
        return saveDataString;
    }

    static void playAWhile() {
        Inventory::grant(1, Types::WEAPON, 2);
        Inventory::grant(7, Types::COSTUME);
        PlayerInfo::weaponId = 1;
        PlayerInfo::costumeId = 7;
        // Letters outside ASCII show that the name passes through the text, the compression and
        // the shell tools unharmed.
        PlayerInfo::name = "Ærø เป็ด";
        Levels::powerXP = 1000.f / 3;
        OverworldGlobals::canSwim = true;
        OverworldGlobals::currentWorld = Worlds::DESERT;
        OverworldGlobals::NPCprogress[54] = 2;
        Highscores::highscores[24] = 57;
    }
};

TEST_F(Progress, TheDatabaseHoldsEveryItemInOrderAndFollowsTheLanguage) {
    const auto costume = Items::getArmour(14, Types::COSTUME);
    ASSERT_EQ(Items::items.size(), 91u);
    EXPECT_EQ(Items::items[53], costume);
    EXPECT_EQ(Items::items[78]->itemId, 30);
    EXPECT_EQ(costume->cost, 170);
    EXPECT_EQ(costume->electricityProtection, -0.2f);
    EXPECT_FALSE(Items::GetItemFromIDAndType(26, Types::HAT));
    EXPECT_TRUE(Log::contains("Could not find HAT with id 26"));

    Inventory::grant(19, Types::WEAPON, 3);
    const auto gloves = Items::getWeapon(19);
    EXPECT_EQ(gloves->GetUpgradedStat(gloves->baseDamage), 35);

    // InitItems builds the items anew, while gloves still holds the old object with its English
    // name. That is what the new name is compared with; weapon 0 keeps one name in both languages.
    Translator::language = Translator::Language::german;
    Items::InitItems();
    EXPECT_NE(Items::getWeapon(19)->name, gloves->name);
    EXPECT_EQ(Items::getWeapon(0)->name, "No Weapon");

    // An empty scene lacks the duck that the fixture added. The missing template is reported, yet
    // the database is still complete.
    load([](Scene&) {});
    Items::InitItems();
    expectError("no duck template");
    EXPECT_EQ(Items::items.size(), 91u);
}

TEST_F(Progress, AGrantNeverLowersALevelNorAddsASecondEntry) {
    Inventory::grant(1, Types::HAT, 3);
    Inventory::grant(1, Types::HAT, 1);
    Inventory::grant(1, Types::WEAPON, 1);
    Inventory::grant(1, Types::WEAPON, 9);
    Inventory::grant(0, Types::WEAPON);
    Inventory::grant(26, Types::HAT);
    // An entry reads id, type, level, with 0 for a weapon, 1 for a costume and 2 for a hat. The
    // hat stays at 3, the weapon's 9 is cut to 5, and weapon 0 and the unknown hat 26 add nothing.
    EXPECT_EQ(GetInventoryString(), "1,2,3|1,0,5");

    // A grant after Clear must start from level 1 again and not find the level 3 that the same hat
    // had before.
    Clear();
    EXPECT_EQ(Inventory::grant(1, Types::HAT)->level, 1);
}

TEST_F(Progress, EverythingSurvivesARestartAndOnlyHighScoresSurviveAClear) {
    playAWhile();
    const std::string played = saved();
    EXPECT_TRUE(played.starts_with("inventoryString~1,0,2|7,1,1~string`NPCprogress~0,0,"));
    EXPECT_NE(played.find("`currentWorld~3~int`"), played.npos);
    EXPECT_NE(played.find("`powerXP~333.3333~float`"), played.npos);
    // A record reads key~value~type and ends with a backtick, so counting backticks counts
    // records. A newly saved field changes this number.
    EXPECT_EQ(std::ranges::count(played, '`'), 25);
    step();

    Clear();
    Load();
    EXPECT_FALSE(saveExists() || OverworldGlobals::canSwim || PlayerInfo::costumeId);
    EXPECT_EQ(Highscores::highscores[24], 57);

    Prefs::open(dataDir.path());  // the clear has not reached the file
    Load();
    EXPECT_EQ(saved(), played);
    EXPECT_EQ(PlayerInfo::costumeId, 7);

    // The costume's id is still in the store, but a costume that is no longer in the inventory may
    // not be worn, so Load falls back to 0.
    Prefs::setString("inventoryString", "");
    Load();
    EXPECT_EQ(PlayerInfo::costumeId, 0);
}

TEST_F(Progress, XPOnlyRisesInTheStoreUnlessACodeIsImported) {
    const std::string untrained = GetSaveDataString();
    Levels::powerXP = 500;
    Save();
    // The text follows the field down to 0 while the store keeps 500. Importing a code is the one
    // way here that lowers the stored value.
    Levels::powerXP = 0;
    EXPECT_NE(saved().find("powerXP~0~float"), std::string::npos);
    EXPECT_EQ(Prefs::getFloat("powerXP"), 500);

    EXPECT_EQ(LoadDataFromString(untrained), "success");
    EXPECT_EQ(Prefs::getFloat("powerXP"), 0);
}

TEST_F(Progress, XPAboveTheHighestLoadsAsTheHighest) {
    constexpr float kHighest = 1'000'000;
    const std::string fresh = saved();
    // The appended records repeat keys that the text already has, and the later record wins. Both
    // values are finite floats above the limit, so they are lowered to it and not replaced by the
    // default.
    EXPECT_EQ(LoadDataFromString(CompressString(fresh + "powerXP~1E+07~float`healthXP~1e30~float`")), "success");
    EXPECT_EQ(Levels::powerXP, kHighest);
    EXPECT_EQ(Levels::healthXP, kHighest);
    EXPECT_NE(saved().find("`powerXP~1000000~float`"), std::string::npos);

    // The same limit has to hold when the value comes from the store and not from a code.
    Prefs::setFloat("speedXP", 3e9f);
    Prefs::setFloat("defenceXP", kHighest);
    Load();
    EXPECT_EQ(Levels::speedXP, kHighest);
    EXPECT_EQ(Levels::defenceXP, kHighest);
    EXPECT_EQ(Prefs::getFloat("speedXP"), kHighest) << "a higher stored value would keep later saves out";
}

TEST_F(Progress, TheInventoryStringKeepsOrderAndRepeatsAndHoldsLevelsFromOneToFive) {
    // Levels are brought into the range 1 to 5, and weapon 0 is dropped. Two entries with id 14
    // but different types are separate items. In the last row both entries name the same item, so
    // the second level, 3, shows in both places.
    const std::pair<std::string_view, std::string_view> readAndWritten[] = {
        {"14,2,9", "14,2,5"},
        {"14,2,0", "14,2,1"},
        {"0,0,1", ""},
        {"", ""},
        {"1,0,2|14,2,1|7,3,1|14,1,4", "1,0,2|14,2,1|7,3,1|14,1,4"},
        {"1,0,2|1,0,3", "1,0,3|1,0,3"},
    };
    for (const auto& [read, written] : readAndWritten) {
        PopulateInventoryFromString(read);
        EXPECT_EQ(GetInventoryString(), written) << read;
    }
    EXPECT_EQ(Inventory::inventory[0], Inventory::inventory[1]) << "a repeated item is one object";
}

TEST(SaveText, FloatsKeepSevenDigitsAndTurnToExponentsOnlyAtTheEnds) {
    // The bounds are tested from both sides: 9999999 still fits seven digits and 1e7 does not,
    // 0.0001 is written out and 1e-5 is not.
    const std::pair<float, std::string_view> cases[] = {
        {0.5f, "0.5"},          {2040, "2040"},  {12.25f, "12.25"},   {1.f / 3, "0.3333333"}, {-3.82f, "-3.82"},
        {9'999'999, "9999999"}, {1e7f, "1E+07"}, {0.0001f, "0.0001"}, {1e-5f, "1E-05"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(floatToString(value), text) << value;

    std::vector<std::string> coins = StringToStringArray("");
    coins.push_back("farm3");
    EXPECT_EQ(StringArrayToString(coins), ",farm3") << "the empty list as loaded holds one empty id";
}

TEST_F(Progress, ThePurseNeverOverflows) {
    PlayerInfo::coins = INT_MAX - 1;
    // Only one more coin fits, so the purse stops at INT_MAX where plain addition would overflow.
    PlayerInfo::addCoins(5);
    EXPECT_EQ(PlayerInfo::coins, INT_MAX);
}

TEST_F(Progress, BadValuesTakeTheirDefaultsAndTheOthersStillLoad) {
    const std::string fresh = saved();
    // Each record is well formed as text but wrong for its key: a list too short or too long, a
    // number out of range, an item that does not exist, a wrong type name or an unknown key. In
    // the inventory string all five entries fail, each for its own reason, so none is kept.
    const std::string bad[] = {
        "inventoryString~1,0|x,0,1|26,2,1|1,9,1|0,0,1~string",
        "NPCprogress~1,x~string",
        "NPCprogress~0,0~string",
        "tournamentProgress~1,2,3,4,5,6~string",
        "currentWorld~6~int",
        "canFly~7~int",
        "duckPosition~4~string",
        "duckPosition~1e30,2~string",
        "powerXP~NaN~float",
        "speedXP~1e39~float",
        "defenceXP~-5~float",
        "eyeId~0~int",
        "hatId~26~int",
        "hairId~13~int",
        "colourId~-1~int",
        "weaponId~26~int",
        "eyeHue~2~float",
        "highscores~inf~string",
        "coins~5~string",
        "deviceIdentifier~x~string",
        "MyDuck~x~string",
    };
    for (const std::string& record : bad) {
        // The record follows a full set of good ones and overrides its own key. The textureId
        // after it shows that reading goes on past the bad value.
        EXPECT_EQ(LoadDataFromString(CompressString(fresh + record + "`textureId~3~int`")), "success") << record;
        // The exchange puts textureId back to 0, without which the next line would differ from the
        // fresh text.
        EXPECT_EQ(std::exchange(PlayerInfo::textureId, 0), 3) << record;
        EXPECT_EQ(saved(), fresh) << record;
        EXPECT_EQ(Prefs::getInt("canFly") + Prefs::getFloat("healthXP"), 0) << "would keep later saves out";
    }
    EXPECT_FALSE(Prefs::has("MyDuck"));
    EXPECT_NE(System::deviceIdentifier(), "x");
}

TEST_F(Progress, AnInvalidCodeChangesNothing) {
    const std::string fresh = saved(), code = CompressString(fresh);
    playAWhile();
    const std::string played = saved();
    // Unlike a bad value, damage to the code or to a number's spelling refuses the whole code. The
    // cases include a code that is cut short, one whose first three bytes, part of the stated
    // length, become 0xFF, a text that ends before textureId, a number with a letter in it, one
    // too large for an int, and a text above the size limit.
    const std::string invalid[] = {
        "",
        "hello there",
        "AAA=",
        "====",
        code.substr(0, code.size() - 60),
        "////" + code.substr(4),
        CompressString(fresh.substr(0, fresh.find("textureId")) + "device"),
        CompressString(fresh + "coins~12x~int`"),
        CompressString(fresh + "coins~99999999999~int`"),
        CompressString(fresh + std::string(StringCompression::kMaxTextBytes, ' ')),
    };
    for (const std::string& text : invalid) {
        EXPECT_EQ(LoadDataFromString(text), "invalid") << text;
        // Load reads the store again, so the comparison shows that the refused code wrote nothing
        // there.
        Load();
        EXPECT_EQ(saved(), played) << text;
    }
    // A text that ends just before colourId is still accepted, so the records from there on may be
    // absent.
    EXPECT_EQ(LoadDataFromString(CompressString(fresh.substr(0, fresh.find("colourId")) + "device")), "success");
}

TEST_F(Progress, CodesAgreeWithTheSystemsOwnGzipAndBase64) {
    playAWhile();
    // The order matters: GetSaveDataString fills saveDataString, which the second initialiser then
    // copies. The code's text also carries the device identifier at its end, which saveDataString
    // lacks.
    const std::string code = GetSaveDataString(), played = saveDataString;
    // The code is base64 over four length bytes and a gzip stream; tail -c +5 starts at the fifth
    // byte and so skips the length.
    EXPECT_EQ(shell("echo " + code + " | base64 -d | tail -c +5 | gzip -d"), played + System::deviceIdentifier());

    Clear();
    // Builds a code by hand: the length as four bytes, lowest first, written in octal, then the
    // gzip stream. A text of 700 bytes gives 188 and 2, since 2 * 256 + 188 = 700. Two bytes are
    // enough below 65536. The doubled braces are how fmt writes single ones.
    const std::string foreign =
        shell(fmt::format(R"({{ printf '\{:o}\{:o}\0\0'; printf %s '{}' | gzip -1; }} | base64 -w0)",
                          played.size() % 256, played.size() / 256, played));
    EXPECT_EQ(LoadDataFromString(" \n" + foreign + "\r\n"), "success");
    EXPECT_EQ(saved(), played);
}

// A code comes back from mail and chat programs wrapped and spaced out, and some writers leave the checksum off.
TEST_F(Progress, SpacesAnywhereAndAMissingChecksumAreOverlooked) {
    playAWhile();
    const std::string code = GetSaveDataString(), played = saveDataString;
    const std::string spaced = std::regex_replace(code, std::regex(".{4}"), "$& ");
    // In turn: lines of 76 characters with carriage returns, blanks after every fourth character
    // plus a tab and empty lines, the whole 8-byte trailer missing, and just the last 3 bytes of
    // it missing.
    const std::string forms[] = {
        shell("echo " + code + " | base64 -d | base64 -w 76 | sed 's/$/\\r/'"),
        "\t" + spaced.substr(0, 40) + "\n\n" + spaced.substr(40),
        shell("echo " + code + " | base64 -d | head -c -8 | base64 -w 60"),
        shell("echo " + code + " | base64 -d | head -c -3 | base64 -w0"),
    };
    for (const std::string& form : forms) {
        Clear();
        EXPECT_EQ(LoadDataFromString(form), "success") << form;
        EXPECT_EQ(saved(), played) << form;
    }
    Clear();
    const std::string cleared = saved();
    // Twelve bytes are the trailer and the last four of the compressed data, so this cut reaches
    // the progress itself.
    EXPECT_EQ(LoadDataFromString(shell("echo " + code + " | base64 -d | head -c -12 | base64 -w 60")), "invalid")
        << "the data itself is cut short";
    EXPECT_EQ(saved(), cleared);
}

// A chat program or a slip of the hand changes one character: the checksum must catch whatever the change garbles.
TEST_F(Progress, EveryOneCharacterSlipIsRefusedOrLoadsTheSameProgress) {
    playAWhile();
    Levels::healthXP = 5000;
    PlayerInfo::coins = 1234;
    const std::string code = GetSaveDataString(), played = saved();
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    int slips = 0, refused = 0;
    for (std::size_t at = 0; at < code.size(); ++at) {
        const std::size_t digit = kDigits.find(code[at]);
        // The next digit, one far off, and a slip of the shift key.
        const char others[] = {
            kDigits[(digit + 1) % 64], kDigits[(digit + 37) % 64],
            std::isalpha(static_cast<unsigned char>(code[at])) ? static_cast<char>(code[at] ^ 0x20) : '='};
        for (const char other : others) {
            // The padding sign is no base64 digit: find gives npos for it, and the place is
            // skipped.
            if (digit == std::string_view::npos || other == code[at]) continue;
            std::string slipped = code;
            slipped[at] = other;
            Clear();
            // Each slip starts from cleared progress, so a refusal that had written something
            // would differ from this text, and a success has to restore everything.
            const std::string cleared = saved();
            ++slips;
            if (LoadDataFromString(slipped) == kInvalid) {
                ++refused;
                EXPECT_EQ(saved(), cleared) << "a refused code wrote progress, at " << at;
            } else {
                EXPECT_EQ(saved(), played) << "a changed code loaded other progress, at " << at << ": " << other;
            }
        }
    }
    RecordProperty("refused", fmt::format("{} of {}", refused, slips));
    // Some slips change nothing in the progress and may load, so the test asks for more than nine
    // in ten to be refused, not for all.
    EXPECT_GT(refused, slips * 9 / 10);
}

TEST_F(Progress, AWrongChecksumOrLengthIsRefusedAndAMissingOneIsNot) {
    playAWhile();
    const std::string code = GetSaveDataString(), played = saved();
    // The trailer's last 8 bytes: the text's checksum, then its length, each 4 bytes little-endian.
    const auto withTrailerByte = [&](int fromEnd, int flip) {
        // With -0777 perl reads the whole input as one string, and substr with a negative offset
        // picks a byte from the end. A flip of 1 turns over its lowest bit.
        return shell(fmt::format("echo {} | base64 -d | perl -0777 -pe 'substr($_, -{}, 1) ^= chr({})' | base64 -w0",
                                 code, fromEnd, flip));
    };
    // Counted from the end, 8 and 5 are the first and last bytes of the checksum, 4 and 1 those of
    // the length.
    for (const int fromEnd : {8, 5, 4, 1}) {
        Clear();
        const std::string cleared = saved();
        EXPECT_EQ(LoadDataFromString(withTrailerByte(fromEnd, 1)), kInvalid) << fromEnd << " bytes from the end";
        EXPECT_EQ(saved(), cleared);
    }
    Clear();
    EXPECT_EQ(LoadDataFromString(shell("echo " + code + " | base64 -d | head -c -8 | base64 -w0")), kSuccess);
    EXPECT_EQ(saved(), played);
}

TEST_F(Progress, GarbledCodesAreRefusedOrLeaveSoundValues) {
    playAWhile();
    const std::string played = saved();
    const auto garble = [](std::string text) {
        // The explicit length of 28 keeps the final zero byte, at which a plain literal would end.
        constexpr std::string_view kLetters("0123456789-+.,|~`eEnaif=/ \xff\0", 28);
        for (int edits = Random::integer(1, 6); edits > 0 && !text.empty(); --edits) {
            const int at = Random::integer(0, std::ssize(text) - 1);
            // Removes up to two characters and puts in up to two copies of another, so an edit can
            // delete, insert, overwrite or do nothing.
            text.replace(at, Random::integer(0, 2), Random::integer(0, 2), Random::pick(kLetters));
        }
        return text;
    };
    for (int round = 0, rounds = std::stoi(System::setting("MIRELUND_FUZZ_ROUNDS", "2000")); round < rounds; ++round) {
        // Three rounds in four garble the text before compression, so the damage gets past the
        // checksum and reaches the parser. The fourth garbles the code itself. Progress carries
        // over from round to round, and the result is ignored since both outcomes are allowed.
        LoadDataFromString(round % 4 ? CompressString(garble(played)) : garble(CompressString(played)));
        ASSERT_TRUE(OverworldGlobals::duckPosition.isFinite() && Levels::GetTotalLevel() >= 0);
        ASSERT_TRUE(Items::getWeapon(PlayerInfo::weaponId));
        // As an unsigned number a negative world becomes huge and fails too.
        ASSERT_LT(static_cast<unsigned>(OverworldGlobals::currentWorld), 6u);
    }
}

}  // namespace
}  // namespace mire
