/*
 * Chooses a track from the current scene's name in every update and fades over to it. The
 * overworld goes by the current world, a battle by a number that holds still during it, and other
 * scenes by the table built in the constructor. The loudness is the product of two factors:
 * volume, which belongs to the change of tracks, and volumeMultiplier, which silences the music
 * for a while, so that neither disturbs the other.
 */
#include "shell/music.h"

#include "core/overworld_globals.h"
#include "core/training_game.h"
#include "engine/draw/sprite.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace mire {
namespace {

AudioClip tune(std::string_view name) { return AudioClip(fmt::format("music/{}.ogg", name)); }

}  // namespace

Music::Music()
    : farmMusic(tune("farm")),
      forestMusic(tune("forest")),
      mountainsMusic(tune("mountains")),
      desertMusic(tune("desert")),
      swampMusic(tune("swamp")),
      cityMusic(tune("city")),
      battleMusic(tune("battle")),
      battleMusic2(tune("battle2")) {
    const auto link = [this](AudioClip music, std::initializer_list<std::string> sceneNames) {
        for (const std::string& name : sceneNames) links.push_back({name, music});
    };
    link(tune("title"), {"Splash", "LanguageSelect", "TitleScreen", "Cutscene"});
    link(tune("shop"), {"DuckDesigner", "Shop", "Salon", "WonderWheel"});
    link(tune("training"), {"Training", "GrandDojo"});
    link(battleMusic2, {"Tournament", "Arena"});
    link(tune("ending"), {"EndCutscene"});
    // Each pair of world and skill has a training scene of its own. The names come from
    // TrainingGame, so they need no list here.
    for (int world = 0; world < TrainingGame::kWorlds; ++world) {
        for (const Levels::Skills skill : Levels::kSkills) {
            link(tune("training"), {TrainingGame{static_cast<Worlds>(world), skill}.sceneName()});
        }
    }
}

void Music::awake() {
    instance = this;
    volumeMultiplier = 1;
    raiseVolume = false;
    // Keeps the music playing through a change of scene, which fadeTo relies on to blend from one
    // scene's track to the next.
    object().keepAcrossScenes();
    source_ = object().attach<AudioSource>();
    source_->loop = true;
}

void Music::LowerVolumeForSeconds(float seconds) {
    if (!instance) return;
    Log::info("{}", seconds);
    volumeMultiplier = 0;
    // The silence is immediate and its length counts in real time, so pausing the game does not
    // prolong it.
    instance->invokeRealtime(seconds, RaiseVolume);
}

void Music::update() {
    if (raiseVolume) {
        // Rises by 1 per real second, so a return from silence takes one second; the flag drops
        // once full volume is reached.
        volumeMultiplier = moveTowards(volumeMultiplier, 1, Time::unscaledDeltaTime());
        raiseVolume = volumeMultiplier < 1;
    }

    const std::string& sceneName = scene().name();
    if (sceneName == "Overworld") {
        fadeTo(worldTrack());
    } else if (sceneName == "Battle") {
        // As good as a toss of a coin, but one that holds for the whole battle.
        fadeTo(repeat(Levels::healthXP, 1) > 0.5f ? battleMusic : battleMusic2);
    } else {
        // A scene without a link leaves the present track and its volume as they are. The loop
        // does not stop at a match, so a scene listed twice would step the fade twice per frame.
        for (const Link& link : links) {
            if (link.sceneName == sceneName) fadeTo(link.music);
        }
    }
    source_->volume = volume * volumeMultiplier;
}

AudioClip Music::worldTrack() const {
    const std::array tracks{farmMusic, forestMusic, mountainsMusic, desertMusic, swampMusic, cityMusic};
    // The order of the tracks must match the values of Worlds. A world beyond the sixth makes at()
    // throw.
    return tracks.at(static_cast<int>(OverworldGlobals::currentWorld));
}

void Music::fadeTo(AudioClip track) {
    const bool changing = track != currentlyPlaying;
    // One second down, then one second up. If the old track is wanted again while the volume is at
    // 0.4, it just climbs back from there without restarting.
    volume = clamp01(volume + (changing ? -1 : 1) * Time::unscaledDeltaTime());
    // The clip is swapped only in silence. clamp01 makes the volume land on exactly 0, so this
    // point is reached.
    if (!changing || volume > 0) return;
    source_->clip = currentlyPlaying = track;
    source_->play();
}

void MusicToggle::update() {
    // Looked up in every update, with the object's own sprite as the fallback when there is no
    // such descendant.
    const Ref<Object> icon = object().findDescendant("icon");
    (icon ? *icon : object()).get<Sprite>().image = Audio::listenerVolume > 0.5f ? on : off;
}

}  // namespace mire
