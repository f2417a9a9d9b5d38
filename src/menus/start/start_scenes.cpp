/*
 * Builds the scenes that a run passes through before the title screen. The start-up scene adds the
 * lasting services and a `StartCode`, whose transition leads to the splash or, for a system
 * language that is not supported, to the language choice. Splash and language choice both lead on
 * to "TitleScreen". The builders only lay out objects; the decisions are taken by the behaviours
 * attached to them.
 */
#include "menus/start/start_scenes.h"

#include "engine/camera.h"
#include "engine/draw/fill.h"
#include "engine/draw/video.h"
#include "engine/physics/collider.h"
#include "engine/scene.h"
#include "look/duck.h"
#include "menus/start/start_up.h"
#include "shell/backdrop.h"
#include "shell/cover/cover_art.h"
#include "shell/music.h"
#include "shell/save_notice.h"
#include "shell/sfx.h"
#include "shell/tween/animate.h"
#include "shell/widgets/widgets.h"

namespace mire {
namespace {

constexpr float kSplashFramesPerSecond = 15;
// Tied to the frame rate above: at 15 frames a second the sounds fall 15 and 21 frames in. Another
// rate needs other times here.
constexpr float kHatchSeconds = 1, kQuackSeconds = 1.4f;

class SplashSounds : public Behaviour {
public:
    void start() override {
        // Real time keeps the sounds independent of the time scale.
        invokeRealtime(kHatchSeconds, [] { SFX::PlayRandomSoundEffect(SFX::SoundEffect::poof); });
        invokeRealtime(kQuackSeconds, [] { SFX::PlaySoundEffectWithID(SFX::SoundEffect::npc, 0, 1, 1.4f); });
    }
};

/// A language, as its own speakers would look for it.
struct LanguageChoice {
    Translator::Language language;
    const char *object, *name, *greeting;
    DuckLook speaker;
};

void addLanguageChoice(Object& row, float x, const LanguageChoice& choice) {
    constexpr Vec2 kButtonSize{2.35f, 1.12f};
    constexpr float kDuckY = 1, kBubbleY = 4.25f;
    Object& button = addButton(row, choice.object, {x, 0}, {.text = choice.name, .size = kButtonSize});
    button.with<ClickToSetLanguage>(choice.language);

    // The duck and its greeting are part of the button.
    ClickArea& area = button.get<ClickArea>();
    // The area grows by the height of the bubble and moves up by half of that. It is 5.37 high
    // about 2.125, so it runs from the button's lower edge at -0.56 to 4.81, over the duck and the
    // greeting.
    area.setSize(kButtonSize + Vec2{0, kBubbleY});
    area.setOffset({0, kBubbleY / 2});
    makeDuck(button.add("duck", {0, kDuckY, 1}).scaled(0.92f),
             {.look = choice.speaker, .facing = Facing::down, .state = "talk_front"});
    Object& bubble = button.add("greeting", {0, kBubbleY}).with<Sprite>("ui/bubble", Vec2{2.2f, 0.96f});
    bubble.add("tail", {0, -0.48f}).with<Sprite>("ui/bubbleTail");
    addLabel(bubble, "text", {}, choice.greeting, bodyText({1.8f, 0.7f}));
    // The random start keeps the five bubbles from bobbing in step.
    bubble.with<Animate>(Tween::bounce(0.9f).yTo(kBubbleY + 0.12f).fromRandomStart());
}

}  // namespace

void buildStartup(Scene& scene) {
    // Each of these four services is added only while it has no `instance`, so building this scene
    // again does not double them.
    if (!Translator::instance) scene.add("translator").with<Translator>();
    if (!Music::instance) scene.add("music").with<Music>();
    if (!SFX::instance) scene.add("sound effects").with<SFX>();
    if (!SaveNotice::instance) scene.add("save notice").with<SaveNotice>();

    addCoverSheet(scene.add("cover", {0, 0, -1}));
    // `StartCode::start` builds the item database, which needs a duck in the scene, so this one
    // must be here by then.
    makeDuck(scene.add("icon source"), {.look = DuckLook{}});

    Object& start = scene.add("start");
    auto& startCode = start.attach<StartCode>();
    // "Splash" is only the usual destination. `StartCode::start` may replace it through this
    // reference, which has to happen before the transition sets off.
    startCode.firstTransition =
        start.attach<TransitionOnLoad>("Splash", Transition::Type::WIPE, Transition::Type::WIPE);
}

void buildSplash(Scene& scene) {
    scene.add("paper", {0, 0, 3}).with<Fill>(kWholeView, Palette::kCream, Color::hex(0xffe6b0));
    scene.add("rays", {0, 0.6f, 2})
        .scaled(3)
        .with<Sprite>("fx/rays", Palette::kYellow.withAlpha(0.4f))
        .with<Animate>(Tween::spin(-14));

    constexpr Vec2 kNest{0, -1.7f};
    constexpr float kVideoScale = 1.3f;
    // The two halves of the nest lie at depths 1 and -1 with the video at 0 between them, so the
    // picture seems to sit inside. All three share one scale and must keep it to fit together.
    scene.add("nest behind", {kNest, 1}).scaled(kVideoScale).with<Sprite>("splash/nestBack");
    scene.add("nest", {kNest, -1}).scaled(kVideoScale).with<Sprite>("splash/nestFront");

    Object& video = scene.add("video", kNest).scaled(kVideoScale);
    video.with<VideoPlayer>("splash/frame", kSplashFramesPerSecond).with<SplashSounds>();
    auto& splash = video.attach<ChangeSceneAfterSplash>();
    splash.level = "TitleScreen";
    // The still begins fully transparent and shows up only if `ChangeSceneAfterSplash` gives up on
    // the video and fades it in.
    splash.image = video.add("still").attach<Sprite>("splash/frame29", Color{}.withAlpha(0));

    addLabel(hud(Anchor::bottom), "tagline", {0, 1.35f}, Translator::GetTranslation("tagline"),
             bodyText({12, 1}, 0.62f));
}

void buildLanguageSelect(Scene& scene) {
    using enum Translator::Language;
    // Names and greetings are written out here and not translated, because no language has been
    // settled on yet.
    const LanguageChoice choices[] = {
        {english, "english", "English", "Hello!", {.hairId = 1, .colourId = 2}},
        {thai, "thai", "ไทย", "สวัสดี!", {.hairId = 5, .colourId = 18}},
        {french, "french", "Français", "Salut\u00a0!", {.hairId = 6, .colourId = 14}},
        {spanish, "spanish", "Español", "¡Hola!", {.hairId = 3, .colourId = 1, .eyeHue = 0.3f}},
        {german, "german", "Deutsch", "Hallo!", {.hairId = 2, .colourId = 16, .eyeHue = 0.1f}},
    };
    constexpr float kSpacing = 2.58f;

    addBackdrop(scene, "farm/stage");
    scene.add("logo", {0, 3.3f}).with<Sprite>("title/logo", Vec2{7, 2.6f}, DrawMode::fitted);
    Object& row = scene.add("languages", {0, -3.85f});
    for (int index = 0; index < std::ssize(choices); ++index) {
        // The 2 is the index of the middle one of five, so the row is centred: x runs from -5.16
        // through 0 to 5.16. A different number of languages needs a different middle.
        addLanguageChoice(row, (index - 2) * kSpacing, choices[index]);
    }
}

}  // namespace mire
