/*
 * Turns a data file into clips that do not change afterwards. Each top-level key is a state:
 * `readClip` takes its settings first, then hands each table inside it to `readTrack` as one
 * target object with its properties. `readKeys` settles the times and the shape while the values
 * stay raw, and `Keys::curve` converts them once the property is known. Times are stored as
 * fractions of the clip's length, so the length has to be read before any key or event.
 */
#include "engine/animation/detail/clip.h"

#include <map>

#include <fmt/core.h>

#include "engine/data.h"

namespace mire {
namespace {

using Property = Track::Property;

/// A track as it is written, before its values are read as numbers, colours or names.
struct Keys {
    // Runs parallel to `values`: both get one entry for each key.
    std::vector<float> times;
    std::vector<Data> values;
    Curve::Shape shape = Curve::Shape::smooth;

    template <class Read>
    Curve curve(Read read) const {
        std::vector<Curve::Key> keys;
        // `read` is called once for each key, in order; the sprite track counts on that to number
        // its images.
        for (std::size_t i = 0; i < times.size(); ++i) keys.push_back({times[i], static_cast<float>(read(values[i]))});
        return {std::move(keys), shape};
    }
};

float normalisedTime(const Data& seconds, const Clip& clip) {
    const float time = seconds.number() / clip.length;
    // Put as a negation so that a time that is not a number fails too. In a clip of 2 seconds, 0.5
    // becomes 0.25 and 2.5 is refused.
    if (!(time >= 0 && time <= 1)) seconds.fail(fmt::format("expected a time from 0 to {}", clip.length));
    return time;
}

// Takes a single value, a list of values, or a list of [seconds, value] pairs, each of them bare
// or inside a table whose one key names the shape.
Keys readKeys(Data list, const Clip& clip, bool alwaysSteps) {
    Keys keys;
    if (list.isTable()) {
        const std::vector<std::string> names = list.keys();
        if (names.size() != 1 || (names[0] != "linear" && names[0] != "step")) list.fail("expected linear or step");
        keys.shape = names[0] == "linear" ? Curve::Shape::linear : Curve::Shape::step;
        list = list[names[0]];
    }
    // Has to come before the spacing below, which depends on the shape.
    if (alwaysSteps) keys.shape = Curve::Shape::step;

    const std::vector<Data> items = list.isArray() ? list.items() : std::vector{list};
    if (items.empty()) list.fail("expected at least one key");
    // Keys without times are spread evenly. Four steps start at 0, 0.25, 0.5 and 0.75, so that the
    // last one is held as long as the others; four keys of another shape lie at 0, 1/3, 2/3 and 1.
    // The lower bound of 1 keeps a single key from dividing 0 by 0.
    const float spans = std::max(1.f, items.size() - (keys.shape == Curve::Shape::step ? 0.f : 1.f));
    for (const Data& item : items) {
        // An array is taken as a timed pair, so mixed forms would leave some keys without a place
        // in time.
        if (item.isArray() != items[0].isArray()) item.fail("either every key has a time, or none");
        if (item.isArray()) {
            const std::vector<Data> pair = item.items();
            if (pair.size() != 2) item.fail("expected [seconds, value]");
            keys.times.push_back(normalisedTime(pair[0], clip));
            keys.values.push_back(pair[1]);
        } else {
            keys.times.push_back(keys.times.size() / spans);
            keys.values.push_back(item);
        }
    }
    // Two keys at the same time pass this check.
    if (!std::ranges::is_sorted(keys.times)) list.fail("the keys are not in time order");
    return keys;
}

void readTrack(Clip& clip, const std::string& target, const std::string& name, const Data& list) {
    static const std::map<std::string, Property> kNumbers = {{"x", Property::x},           {"y", Property::y},
                                                             {"z", Property::z},           {"angle", Property::angle},
                                                             {"scaleX", Property::scaleX}, {"scaleY", Property::scaleY},
                                                             {"alpha", Property::alpha}};

    // An image or an on/off flag has no values in between, so these step whatever shape the file
    // names.
    const Keys keys = readKeys(list, clip, name == "sprite" || name == "active");
    const auto set = [&](Property property, auto read) -> Track& {
        // One property of one object has at most one track in a clip, and the one read last wins.
        // That is how a state overrides a track copied through `like`, or one of the two tracks
        // that `scale` makes.
        std::erase_if(clip.tracks, [&](const Track& old) { return old.target == target && old.property == property; });
        return clip.tracks.emplace_back(Track{target, property, keys.curve(read), {}});
    };
    const auto number = [](const Data& value) { return value.number(); };

    if (kNumbers.contains(name)) {
        set(kNumbers.at(name), number);
    } else if (name == "scale") {
        set(Property::scaleX, number);
        set(Property::scaleY, number);
    } else if (name == "color") {
        set(Property::red, [](const Data& value) { return value.color().r; });
        set(Property::green, [](const Data& value) { return value.color().g; });
        set(Property::blue, [](const Data& value) { return value.color().b; });
    } else if (name == "active") {
        set(Property::active, [](const Data& value) { return value.flag(); });
    } else if (name == "sprite") {
        // The curve holds 0, 1, 2 and so on instead of the values, which go into `images` in the
        // same order. `Pose` uses the curve's value as an index there.
        int index = 0;
        Track& track = set(Property::sprite, [&](const Data&) { return index++; });
        for (const Data& value : keys.values) track.images.emplace_back(value.text());
    } else {
        list.fail(fmt::format("\"{}\" is no property that can be animated", name));
    }
}

std::vector<Clip::Event> readEvents(const Data& list, const Clip& clip) {
    std::vector<Clip::Event> events;
    for (const Data& item : list.items()) {
        const std::vector<Data> fields = item.items();
        if (fields.size() != 2 && fields.size() != 3) item.fail("expected [seconds, message] and an optional text");
        events.push_back(
            {normalisedTime(fields[0], clip), fields[1].text(), fields.size() > 2 ? fields[2].text() : ""});
    }
    // Events are sent in this order; the stable sort keeps those of the same time as they are in
    // the file.
    std::ranges::stable_sort(events, {}, &Clip::Event::time);
    return events;
}

Clip copyOf(const Data& name, const Clips& earlier) {
    const auto found = std::ranges::find(earlier, name.text(), &Clip::name);
    if (found == earlier.end()) name.fail("expected the name of an earlier state");
    // A full copy, with tracks and events, which the caller may change without touching the
    // earlier state.
    return **found;
}

Clip readClip(const std::string& name, const Data& table, const Clips& earlier) {
    Clip clip = table.has("like") ? copyOf(table["like"], earlier) : Clip{};
    clip.name = name;
    // Copied tracks and events keep their fractions, so a new length stretches them: a key at 1
    // second of 2 moves to 2 seconds of 4.
    clip.length = table.number("length", clip.length);
    // The animator divides by the length; the negation also turns down a value that is not a
    // number.
    if (!(clip.length > 0)) table.fail("the length must be above 0");
    clip.loop = table.flag("loop", clip.loop);
    clip.next = table.text("next", clip.next);
    // Both settings may come from the copied state, so a state like a looping one must switch
    // `loop` off before it can name a next one.
    if (clip.loop && !clip.next.empty()) table.fail("a state that loops has no next one");

    for (const std::string& key : table.keys()) {
        const Data value = table[key];
        if (value.isTable()) {
            for (const std::string& property : value.keys()) readTrack(clip, key, property, value[property]);
        } else if (key == "events") {
            // Replaces the copied events as a whole, whereas tracks are replaced one by one.
            clip.events = readEvents(value, clip);
        } else if (key != "like" && key != "length" && key != "loop" && key != "next") {
            value.fail(fmt::format("\"{}\" is neither a setting nor <object>.<property>", key));
        }
    }
    return clip;
}

}  // namespace

Clips parseClips(const Data& file) {
    Clips clips;
    for (const std::string& name : file.keys()) {
        // Only the states read so far are passed on, so `like` cannot point forwards or at the
        // state itself.
        clips.push_back(std::make_shared<const Clip>(readClip(name, file[name], clips)));
    }
    return clips;
}

const Clips& loadClips(std::string_view file) {
    // Map entries stay where they are as others are added, so the returned reference remains good.
    // `std::less<>` allows the lookup by view without building a string.
    static std::map<std::string, Clips, std::less<>> cache;
    if (const auto found = cache.find(file); found != cache.end()) return found->second;
    // A file that fails to parse throws before anything is stored, so the next call reads it
    // again.
    return cache.emplace(file, parseClips(Data::load(fmt::format("animations/{}.toml", file)))).first->second;
}

}  // namespace mire
