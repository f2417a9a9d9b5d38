/*
 * Swaps matching objects for copies of a template, once, by a case-sensitive search for part of
 * the name.
 */
#include "shell/behaviours/replacer.h"

#include "engine/scene.h"

namespace mire {

void Replacer::start() {
    for (const Ref<Object>& old : scene().activeObjects()) {
        if (old->isDoomed() || old->name.find(oldObject) == std::string::npos) continue;
        Object& copy = instantiate(newObject, old->position());
        copy.setAngles(old->angles());
        copy.setLocalScale(old->localScale());
        copy.setParent(old->parent());
        // Takes the old object out of play at once, whenever its destruction takes effect.
        old->setActive(false);
        old->destroy();
    }
}

}  // namespace mire
