/*
 * Runs HTTP transfers on one libcurl multi handle that all requests share. The constructor sets up
 * an easy handle and adds it. `poll` then moves the transfers on and passes each one that ended to
 * `Transfer::finish`, which records the outcome and frees the handle, and `isDone` reads that null
 * handle as the end. The multi handle and the count have no lock, so requests and `poll` belong on
 * one thread.
 */
#include "engine/system/http.h"

#include <curl/curl.h>

#include <algorithm>

#include <fmt/core.h>

namespace mire {
namespace {

// Transfers not yet released. While it is zero, `poll` returns before it would create the multi
// handle.
int running = 0;

// Made at the first request: a game that stays offline never starts the network library.
CURLM* multi() {
    static CURLM* const handle = (curl_global_init(CURL_GLOBAL_DEFAULT), curl_multi_init());
    return handle;
}

// The fields {"id", "7"} and {"q", "a b"} give id=7&q=a%20b. Escaping keeps an & or = inside a
// value from splitting it.
std::string encode(const HttpRequest::Fields& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", HttpRequest::escape(name), HttpRequest::escape(value));
    }
    return body;
}

}  // namespace

struct HttpRequest::Transfer {
    CURL* easy = nullptr;  ///< null once it has ended
    curl_slist* headers = nullptr;
    std::size_t maxBytes = 0;
    std::string text, error;

    ~Transfer() { release(); }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // The text never outgrows `maxBytes`, so the subtraction cannot wrap. Taking fewer bytes
        // than offered makes libcurl stop with CURLE_WRITE_ERROR, which `finish` reports as an
        // oversized reply.
        if (count > transfer.maxBytes - transfer.text.size()) return 0;
        transfer.text.append(bytes, count);
        return count;
    }

    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        if (result == CURLE_WRITE_ERROR) {
            error = "The reply is too large";
        } else if (result != CURLE_OK) {
            error = curl_easy_strerror(result);
        } else if (status / 100 != 2) {
            error = fmt::format("HTTP status {}", status);
        }
        release();
    }

    // The destructor calls this again after `finish`, and the null handle then makes it do
    // nothing. The header list is freed last, since libcurl uses it without copying it.
    void release() {
        if (!easy) return;
        curl_multi_remove_handle(multi(), easy);
        curl_easy_cleanup(std::exchange(easy, nullptr));
        curl_slist_free_all(headers);
        --running;
    }
};

HttpRequest::HttpRequest(const Options& options) : transfer_(std::make_unique<Transfer>()) {
    CURLM* const pool = multi();
    CURL* const easy = transfer_->easy = curl_easy_init();
    transfer_->maxBytes = options.maxReplyBytes;
    for (const std::string& line : options.headers) {
        transfer_->headers = curl_slist_append(transfer_->headers, line.c_str());
    }

    curl_easy_setopt(easy, CURLOPT_URL, options.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer_->headers);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // abandoning a request must not wait for its name lookup
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer_.get());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer_.get());
    // libcurl copies the body here, so the temporary string may end with this statement.
    if (!options.form.empty()) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, encode(options.form).c_str());

    curl_multi_add_handle(pool, easy);
    ++running;
}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::isDone() const { return !transfer_->easy; }
const std::string& HttpRequest::error() const { return transfer_->error; }
const std::string& HttpRequest::text() const { return transfer_->text; }

Wait HttpRequest::finished() const {
    // The condition captures `this`, so the request must outlive the wait.
    return until([this] { return isDone(); });
}

std::string HttpRequest::escape(std::string_view text) {
    std::string escaped;
    // Bytes are taken as unsigned so that those above 127 give two hex digits: é in UTF-8 becomes
    // %C3%A9.
    for (const unsigned char c : text) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           std::string_view("-._~").find(static_cast<char>(c)) != text.npos;
        escaped += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

void HttpRequest::poll() {
    if (running == 0) return;
    int left = 0;
    curl_multi_perform(multi(), &left);
    while (const CURLMsg* message = curl_multi_info_read(multi(), &left)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The result is passed by value because `finish` removes the easy handle, which
        // invalidates `message`.
        if (message->msg == CURLMSG_DONE) transfer->finish(message->data.result);
    }
}

}  // namespace mire
