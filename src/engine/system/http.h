#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/routine.h"

namespace mire {

/// One HTTP or HTTPS request, carried on between frames. Destroying it abandons it, so a request that is a local of a
/// routine ends with that routine's owner.
///
///     const HttpRequest request({.url = address, .form = {{"id", "7"}}});
///     co_await request.finished();
///     if (!request.failed()) show(request.text());
class HttpRequest {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    struct Options {
        std::string url;
        /// Sent URL-encoded and in order as a POST; without any the request is a GET.
        Fields form;
        /// Whole lines: "Name: value".
        std::vector<std::string> headers;
        float timeoutSeconds = 15;
        std::size_t maxReplyBytes = 1 << 20;
    };

    explicit HttpRequest(const Options& options);
    ~HttpRequest();

    bool isDone() const;
    Wait finished() const;

    /// A network error, a time-out, an oversized reply or any status but success. Redirects are not followed.
    bool failed() const { return !error().empty(); }
    /// Never holds the address or the fields.
    const std::string& error() const;
    /// The reply's body.
    const std::string& text() const;

    /// Percent-encodes `text` so that it is one field value or one path segment.
    static std::string escape(std::string_view text);

    /// Moves every request on, without blocking. The engine calls it once a frame.
    static void poll();

private:
    struct Transfer;
    std::unique_ptr<Transfer> transfer_;
};

}  // namespace mire
