#pragma once

#include <optional>
#include <unordered_map>

#include "engine/draw/detail/draw_list.h"
#include "engine/draw/detail/view.h"
#include "engine/draw/groups.h"

namespace mire {

class Camera;

/// Keeps the live renderers and groups, and turns those in view into a draw list.
///
/// A renderer is filed, that is told of the groups above it and put in the list of its nearest `CullGroup`, when a
/// frame is next drawn. Until then it lies in the loose list, so a run that never draws pays nothing for groups.
class Stage {
public:
    static Stage& get();

    void add(Renderer& renderer);
    void remove(Renderer& renderer);
    /// The groups above it may have changed.
    void unfile(Renderer& renderer);
    void add(DrawGroup& group);
    void remove(DrawGroup& group);

    /// The product of the tint groups on and above `object`.
    Color tintOf(const Object& object) const;
    const std::vector<RenderTexture*>& renderTextures() const { return renderTextures_; }

    void paint(DrawList& list, const View& view, const Camera& camera);
    void paint(DrawList& list, const View& view, const RenderTexture& target);

private:
    /// A renderer in view, with what its groups make of it.
    struct Entry {
        Renderer* renderer;
        Color color;
        Masking masking;
        const MaskGroup* scope = nullptr;
        const RenderTexture* target = nullptr;
        Vec2 offset;
    };
    struct SortKey {
        float z;
        std::uint32_t entry;
        std::uint64_t id;
    };
    /// Exactly one of `camera` and `target` is set.
    struct Pass {
        Rect bounds;
        const Camera* camera = nullptr;
        const RenderTexture* target = nullptr;
    };

    static void insert(Renderer& renderer, std::vector<Renderer*>& list);
    static Entry describe(Renderer& renderer);
    std::vector<DrawGroup*> groupsAbove(const Object& object) const;
    void unfileBelow(const DrawGroup& group);
    void fileLoose();

    void gather(const Pass& pass);
    void consider(Renderer& renderer, const Pass& pass);
    void emit(DrawList& list, const View& view);
    void writeMasks(DrawList& list, const View& view, const MaskGroup* scope);
    static void emit(DrawList& list, const View& view, const Entry& entry);

    std::vector<Renderer*> loose_;
    std::unordered_multimap<const Object*, DrawGroup*> groups_;
    std::vector<CullGroup*> cullGroups_;
    std::vector<RenderTexture*> renderTextures_;

    std::vector<Entry> entries_, masks_;
    std::vector<SortKey> order_;
};

}  // namespace mire
