#include <fmt/format.h>

#include "core/overworld_globals.h"
#include "engine/camera.h"
#include "engine/data.h"
#include "engine/draw/label.h"
#include "engine/draw/texture.h"
#include "engine/scene.h"
#include "look/duck.h"
#include "shell/scene_buttons.h"
#include "shell/tween/animate.h"
#include "shell/widgets/skill_bar.h"
#include "shell/widgets/widgets.h"
#include "text/translator.h"
#include "training/dojo/grand_dojo.h"
#include "training/dojo/hall.h"
#include "training/dojo/training_button.h"
#include "training/online/social.h"
#include "training/trainer.h"

namespace mire {
namespace {

constexpr std::array kWorldWords{Word::farm, Word::forest, Word::mountains, Word::desert, Word::swamp};
/// The columns, in the order in which the world dojos list the skills.
constexpr std::array kColumns{Levels::Skills::power, Levels::Skills::speed, Levels::Skills::defence,
                              Levels::Skills::health, Levels::Skills::special};

constexpr Vec3 kBoardPlace{-2.55f, -0.45f, -1}, kDetailsPlace{4.1f, -0.45f, -1};
constexpr Vec2 kBoardSize{7.7f, 8.5f}, kDetailsSize{4.9f, 8.5f};
constexpr Vec2 kCellSize{0.96f, 0.96f};
constexpr float kCellPitch = 1.04f, kRowPitch = 1.3f, kFirstRowY = 2.45f, kFirstColumnX = -0.95f;
constexpr Vec2 kPictureSize{4.3f, 2.42f};
/// Half the width that the two panels and the back button in the corner need.
constexpr float kLayoutHalfWidth = 7.2f;

/// Shrinks the panels in a view too narrow for them, so that they clear the back button.
class FitToView : public Behaviour {
public:
    void update() override { object().scaled(std::min(1.f, Camera::main().halfSize().x / kLayoutHalfWidth)); }
};

/// The picture of a game in play that the build takes, or none.
Image pictureOf(const TrainingGame& game) {
    // Taken in each language, since the game's own labels are in the picture.
    const std::string file = fmt::format("screens/{}/{}.png", codeOf(Translator::language), game.sceneName());
    return Assets::exists(file) ? Image(Texture::load(file, 640 / kPictureSize.x)) : Image();
}

void addWorldRow(Object& board, std::size_t row, TrainingDetails& details) {
    const float y = kFirstRowY - kRowPitch * static_cast<float>(row);
    const auto world = static_cast<Worlds>(row);
    // Narrow enough that a long name shrinks before it meets the first column.
    addLabel(board, "world", {-2.65f, y}, kWorldWords.at(row), bodyText({1.9f, 0.6f}, TextSize::kButton, Align::left));
    for (std::size_t column = 0; column < kColumns.size(); ++column) {
        const TrainingGame game{world, kColumns.at(column)};
        Object& cell = addButton(board, game.sceneName(), {kFirstColumnX + kCellPitch * static_cast<float>(column), y},
                                 {.icon = skillIcon(game.skill), .color = ButtonColor::white, .size = kCellSize});
        cell.attach<TrainingButton>(game, pictureOf(game), details);
    }
}

/// The master's greeting, until a game is chosen.
Object& addIntroduction(Object& details) {
    Object& intro = details.add("intro");
    makeDuck(intro.add("master", {0, -2.5f}).scaled(1.05f), {.look = trainerLook(Worlds::CITY)});
    addLabel(intro, "welcome", {0, 2.2f}, Word::grandDojoDescription, bodyText({kDetailsSize.x - 0.6f, 2.8f}));
    return intro;
}

Object& addChosen(Object& details, TrainingDetails& chosen) {
    Object& side = details.add("chosen").inactive();
    Object& frame =
        side.add("picture", Depth::raised({0, 2.2f})).with<Sprite>("ui/slot", kPictureSize + Vec2{0.3f, 0.3f});
    chosen.screenshotSR = frame.add("screenshot", {0, 0, -0.01f}).attach<Sprite>();

    Object& band = side.add("title", Depth::raised({0, 0.45f}));
    chosen.titleBGSR = band.attach<Sprite>("ui/rounded", Vec2{kDetailsSize.x - 0.4f, 0.95f});
    chosen.iconSR = band.add("icon", {-1.7f, 0, -0.01f}).attach<Sprite>();
    chosen.title = addLabel(band, "text", {0.45f, 0}, "", outlinedText(0.36f, {3.3f, 0.8f}));

    chosen.yourBest =
        addLabel(side, "best", {0, -0.55f}, "", bodyText({kDetailsSize.x - 0.5f, 0.6f}, TextSize::kButton));
    // On a plate, since the rank letters' colours are too bright for the sheet.
    chosen.worldRanking = addPlate(side, "ranking", Depth::raised({0, -1.3f}), {kDetailsSize.x - 0.5f, 0.6f});
    Object& play =
        addButton(side, "play", {0, -2.75f},
                  {.text = Word::play, .icon = "ui/play", .color = ButtonColor::green, .size = {3.4f, 1.12f}});
    chosen.playButton = play.attach<ClickToTransitionToScene>("", Transition::Type::WIPE, Transition::Type::WIPE);
    return side;
}

}  // namespace

void buildGrandDojo(Scene& scene) {
    addDojoHall(scene, Worlds::CITY);
    // Nobody stands on the mat here, and the board would only half hide it.
    scene.findNamed("hall")->child("mat").setActive(false);
    // What the social network gave in an earlier scene lives on; this one only reports.
    scene.camera().object().add("online").inactive().with<ZEPFacebook>();

    Object& layout = scene.add("layout").with<FitToView>();
    Object& board = addPanel(layout.add("games", kBoardPlace), "board", {}, {kBoardSize, Word::pickATrainingGame});
    Object& details = addPanel(layout.add("details", kDetailsPlace), "panel", {}, {kDetailsSize});

    TrainingDetails chosen;
    chosen.introRightSide = addIntroduction(details);
    chosen.rightSide = addChosen(details, chosen);
    chosen.highlight =
        board.add("highlight", {0, 0, -0.02f}).with<Sprite>("ui/highlight", kCellSize + Vec2{0.18f, 0.18f});
    chosen.highlight->setPosition({0, 0, 100});
    for (const Levels::Skills skill : Levels::kSkills) {
        const auto number = static_cast<std::size_t>(skill);
        chosen.skillIcons[number] = skillIcon(skill);
        chosen.skillBGs[number] = "ui/rounded";
        chosen.skillTextColours[number] = Palette::kWhite;
    }
    for (std::size_t row = 0; row < kWorldWords.size(); ++row) addWorldRow(board, row, chosen);

    addBackButton(hud(Anchor::topLeft), {kCornerInset, -kCornerInset}, "Overworld", Transition::Type::TRAINING_ZOOM);
}

}  // namespace mire
