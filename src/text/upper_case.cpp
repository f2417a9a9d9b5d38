/*
 * Leaves the case mapping to GLib, whose buffer is copied before it is freed.
 */
#include "text/upper_case.h"

#include <memory>

#include <glib.h>

namespace mire {

std::string upperCase(const std::string& text) {
    const std::unique_ptr<char, decltype(&g_free)> upper(g_utf8_strup(text.c_str(), -1), g_free);
    return upper.get();
}

}  // namespace mire
