#pragma once

#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace mire {

/// A label's text with its tags read.
struct RichText {
    /// It holds from its start to the next span's.
    struct Span {
        std::size_t start = 0;  ///< in bytes of `plain`
        bool bold = false;
        std::optional<Color> color;
    };

    /// Valid UTF-8: a byte that was not is a question mark.
    std::string plain;
    std::vector<Span> spans{1};

    /// A text of more than `mostCharacters` code points is cut there, as by `cutText`, and its time grows no further.
    static RichText parse(std::string_view source, bool readTags, int mostCharacters = INT_MAX);

    const Span& spanAt(std::size_t byte) const;
    /// The number of code points of `plain`.
    int characterCount() const { return characters_; }

private:
    void cut(int mostCharacters);

    int characters_ = 0;
};

}  // namespace mire
