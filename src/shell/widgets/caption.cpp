/*
 * Adds a named child, raised in depth, and returns the label on it, not the child.
 */
#include "shell/widgets/caption.h"

#include "shell/widgets/depth.h"

namespace mire {

Label& addLabel(Object& parent, std::string name, Vec3 position, const Caption& caption, const TextStyle& style) {
    return parent.add(std::move(name), Depth::raised(position)).attach<Label>(caption.text, style);
}

}  // namespace mire
