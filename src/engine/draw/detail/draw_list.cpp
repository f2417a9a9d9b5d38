#include "engine/draw/detail/draw_list.h"

namespace mire {

void DrawList::clear() {
    points.clear();
    indices.clear();
    commands.clear();
    stencil = Stencil::none;
    stencilValue_ = 0;
}

void DrawList::use(DrawState state) {
    state.stencil = stencil;
    state.stencilValue = stencil == Stencil::none ? 0 : stencilValue_;
    if (!commands.empty() && commands.back().kind == Command::Kind::triangles && commands.back().state == state) return;
    commands.push_back({.kind = Command::Kind::triangles,
                        .state = state,
                        .firstIndex = indices.size(),
                        .keptAlive = state.page ? state.page->shared_from_this() : nullptr});
}

// Each set of masks writes a value of its own, so the buffer is cleared only before the first and when values run out.
void DrawList::forgetMasks() {
    if (stencilValue_ == UINT8_MAX) stencilValue_ = 0;
    if (stencilValue_++ == 0) commands.push_back({.kind = Command::Kind::clearStencil, .firstIndex = indices.size()});
}

// Two Gaussian blurs make one, whose radius is the root of the sum of their squares.
void DrawList::blurView(float radiusPixels) {
    if (commands.empty() || commands.back().kind != Command::Kind::blurView) {
        commands.push_back({.kind = Command::Kind::blurView, .firstIndex = indices.size()});
    }
    commands.back().blurPixels = std::hypot(commands.back().blurPixels, radiusPixels);
}

}  // namespace mire
