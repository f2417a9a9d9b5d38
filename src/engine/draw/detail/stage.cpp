/*
 * Keeps track of renderers and groups, and on each paint picks, sorts and draws the renderers in
 * view. A renderer starts in the loose list; the next paint notes the groups above it and may move
 * it to a cull group's list, and a change of groups sends it back. Painting has two steps:
 * `gather` fills `entries_`, `masks_` and `order_`, then `emit` draws from them. Those three are
 * rebuilt by each `gather`.
 */
#include "engine/draw/detail/stage.h"

#include "engine/camera.h"
#include "engine/draw/sprite_mask.h"
#include "engine/world.h"

namespace mire {
namespace {

/// Less than this rounds to nothing in a byte.
constexpr float kMinAlpha = 0.5f / 255;

}  // namespace

Stage& Stage::get() {
    static Stage stage;
    return stage;
}

// The renderer remembers its list and its index there, so that `remove` needs no search.
void Stage::insert(Renderer& renderer, std::vector<Renderer*>& list) {
    renderer.list_ = &list;
    renderer.place_ = list.size();
    list.push_back(&renderer);
}

void Stage::add(Renderer& renderer) {
    renderer.filed_ = false;
    insert(renderer, loose_);
}

void Stage::remove(Renderer& renderer) {
    std::vector<Renderer*>& list = *std::exchange(renderer.list_, nullptr);
    // The last entry fills the gap, which takes constant time but changes the list's order. A
    // renderer that is itself last is copied onto itself and then popped.
    list.back()->place_ = renderer.place_;
    list[renderer.place_] = list.back();
    list.pop_back();
}

void Stage::unfile(Renderer& renderer) {
    if (!renderer.list_ || !renderer.filed_) return;
    remove(renderer);
    add(renderer);
}

void Stage::add(DrawGroup& group) {
    groups_.emplace(&group.object(), &group);
    if (group.kind_ == DrawGroup::Kind::cull) cullGroups_.push_back(static_cast<CullGroup*>(&group));
    if (group.kind_ == DrawGroup::Kind::texture) renderTextures_.push_back(static_cast<RenderTexture*>(&group));
    unfileBelow(group);
}

void Stage::remove(DrawGroup& group) {
    const auto [first, last] = groups_.equal_range(&group.object());
    // An object may hold several groups, so the entry is matched by pointer; the group must have
    // been added under this same object.
    groups_.erase(std::find_if(first, last, [&](const auto& entry) { return entry.second == &group; }));
    std::erase(cullGroups_, &group);
    std::erase(renderTextures_, &group);
    // Renderers below may still sit in the group's `members_` or hold it in `groups_`, so they go
    // back to be filed anew.
    unfileBelow(group);
}

void Stage::unfileBelow(const DrawGroup& group) {
    for (const Ref<Renderer>& renderer : group.object().findAllInChildren<Renderer>()) unfile(*renderer);
}

// Nearest first, starting with the object itself; `describe` and `fileLoose` rely on this to pick
// the nearest group of a kind.
std::vector<DrawGroup*> Stage::groupsAbove(const Object& object) const {
    std::vector<DrawGroup*> found;
    for (const Object* above = &object; above; above = above->parent().get()) {
        for (auto [entry, last] = groups_.equal_range(above); entry != last; ++entry) found.push_back(entry->second);
    }
    return found;
}

Color Stage::tintOf(const Object& object) const {
    Color tint;
    for (const DrawGroup* group : groupsAbove(object)) {
        if (group->kind_ == DrawGroup::Kind::tint) tint = tint * static_cast<const TintGroup*>(group)->color;
    }
    return tint;
}

// Backwards, because taking a renderer out moves the last one into its place.
void Stage::fileLoose() {
    for (std::size_t i = loose_.size(); i-- > 0;) {
        Renderer& renderer = *loose_[i];
        // A renderer without a cull group stays in this list, and is passed over here until it is
        // unfiled.
        if (std::exchange(renderer.filed_, true)) continue;
        renderer.isMask_ = dynamic_cast<SpriteMask*>(&renderer) != nullptr;
        renderer.groups_ = groupsAbove(renderer.object());
        const auto cull = std::ranges::find(renderer.groups_, DrawGroup::Kind::cull, &DrawGroup::kind_);
        if (cull == renderer.groups_.end()) continue;
        remove(renderer);
        insert(renderer, static_cast<CullGroup*>(*cull)->members_);
    }
}

Stage::Entry Stage::describe(Renderer& renderer) {
    Entry entry{.renderer = &renderer, .color = renderer.tint() * renderer.material.color, .masking = renderer.masking};
    for (const DrawGroup* group : renderer.groups_) {
        if (group->kind_ == DrawGroup::Kind::tint) {
            entry.color = entry.color * static_cast<const TintGroup*>(group)->color;
        } else if (group->kind_ == DrawGroup::Kind::mask && !entry.scope) {
            // The nearest mask group sets the scope, but its `contents` apply only where the
            // renderer has no masking of its own.
            entry.scope = static_cast<const MaskGroup*>(group);
            if (entry.masking == Masking::none) entry.masking = entry.scope->contents;
        } else if (group->kind_ == DrawGroup::Kind::texture && !entry.target) {
            entry.target = static_cast<const RenderTexture*>(group);
        }
    }
    return entry;
}

void Stage::paint(DrawList& list, const View& view, const Camera& camera) {
    // A shake of (3, 4) shifts what is drawn by 5, so the bounds grow by 5: `consider` tests
    // renderers where they stand, before the shift.
    gather({.bounds = view.bounds().grown(camera.shakeOffset().length()), .camera = &camera});
    emit(list, view);
}

void Stage::paint(DrawList& list, const View& view, const RenderTexture& target) {
    gather({.bounds = view.bounds(), .target = &target});
    emit(list, view);
}

void Stage::gather(const Pass& pass) {
    // Filing comes first, as the cull lists and each renderer's `groups_` may be out of date until
    // then.
    fileLoose();
    entries_.clear();
    masks_.clear();
    order_.clear();
    for (Renderer* renderer : loose_) consider(*renderer, pass);
    for (const CullGroup* group : cullGroups_) {
        // A group out of view costs one test however many members it has; members that reach
        // beyond `area` vanish with it.
        if (!transformed(group->area, group->object().matrix()).overlaps(pass.bounds)) continue;
        for (Renderer* renderer : group->members_) consider(*renderer, pass);
    }
    // Largest z first, so that nearer things are painted over farther ones. Ties go by id, because
    // the lists' own order shifts with removals.
    std::ranges::sort(order_, [](const SortKey& a, const SortKey& b) { return a.z != b.z ? a.z > b.z : a.id < b.id; });
}

void Stage::consider(Renderer& renderer, const Pass& pass) {
    Entry entry = describe(renderer);
    // A camera's pass has a null target, so it skips what lies below a render texture. Masks pass
    // whatever their alpha.
    if (entry.target != pass.target || !(renderer.isMask_ || entry.color.a >= kMinAlpha)) return;
    if (!renderer.bounds().overlaps(pass.bounds)) return;

    const Object& object = renderer.object();
    const Camera* const camera = pass.camera;
    // The camera never moves when it shakes: all that is not attached to it moves the other way.
    if (camera && camera->shakeOffset() != Vec2{} && !object.isInside(camera->object())) {
        entry.offset = -camera->shakeOffset();
    }
    // Masks leave before the depth test and are not sorted, so one behind the camera still counts.
    if (renderer.isMask_) return masks_.push_back(entry);

    const float z = object.position().z;
    if (camera && z < camera->object().position().z) return;
    // The index is that of the entry pushed next, so this line must come first.
    order_.push_back({z, static_cast<std::uint32_t>(entries_.size()), renderer.id()});
    entries_.push_back(entry);
}

// The stencil buffer holds the masks of one scope at a time; they are written just before they are needed.
void Stage::emit(DrawList& list, const View& view) {
    list.clear();
    // Empty means that nothing is written yet, unlike a null scope, which belongs to masks in no
    // group. Entries come in depth order, so scopes met as A, B, A are written three times.
    std::optional<const MaskGroup*> written;
    for (const SortKey& key : order_) {
        const Entry& entry = entries_[key.entry];
        if (entry.masking == Masking::none) {
            list.stencil = Stencil::none;
        } else {
            if (written != entry.scope) writeMasks(list, view, entry.scope);
            written = entry.scope;
            // Set after `writeMasks`, which leaves the stencil in its writing mode.
            list.stencil = entry.masking == Masking::inside ? Stencil::inside : Stencil::outside;
        }
        emit(list, view, entry);
    }
}

void Stage::writeMasks(DrawList& list, const View& view, const MaskGroup* scope) {
    list.forgetMasks();
    list.stencil = Stencil::write;
    for (const Entry& mask : masks_) {
        if (mask.scope != scope) continue;
        list.alphaCutoff = static_cast<const SpriteMask*>(mask.renderer)->alphaCutoff;
        emit(list, view, mask);
    }
}

void Stage::emit(DrawList& list, const View& view, const Entry& entry) {
    Renderer& renderer = *entry.renderer;
    Matrix toWorld = renderer.inWorldSpace() ? Matrix{} : renderer.object().matrix();
    // Added to the finished matrix's origin, so the shift is in world units whatever the object's
    // scale or rotation.
    toWorld.origin += entry.offset;
    Painter painter(list, view, renderer, toWorld, entry.color);
    World::get().call(renderer, [&] { renderer.draw(painter); });
}

}  // namespace mire
