#pragma once

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace mire {

/// An HTTP server on the loopback address, on a thread of its own, that answers each path as it is told and keeps
/// what it was sent.
class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        /// Held back this long first.
        std::chrono::milliseconds delay{0};
        /// The connection closes after the first half of the body.
        bool cutOff = false;
    };
    struct Received {
        std::string path, query, body, authorization;
        /// The form's fields in the order in which they were sent.
        std::vector<std::pair<std::string, std::string>> fields() const;
    };

    LoopbackServer() {
        server_.set_keep_alive_max_count(1);
        // Enough threads to answer at once whatever a test sends at once.
        server_.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
        const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            Reply reply;
            {
                std::unique_lock lock(mutex_);
                received_.push_back(
                    {request.path, queryOf(request), request.body, request.get_header_value("Authorization")});
                const auto found = replies_.find(request.path);
                reply = found == replies_.end() ? Reply{404, "not here"} : found->second;
                mostAtOnce_ = std::max(mostAtOnce_, ++atOnce_);
                // A server that is stopping answers at once, so that a test need not wait out a long delay.
                stopping_.wait_for(lock, reply.delay, [this] { return stopped_; });
                --atOnce_;
            }
            response.status = reply.status;
            if (!reply.cutOff) return response.set_content(reply.body, "text/plain");
            const std::string body = reply.body;
            response.set_content_provider(body.size(), "text/plain",
                                          [body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              if (offset > 0) return false;
                                              sink.write(body.data(), body.size() / 2);
                                              return true;
                                          });
        };
        server_.Get(".*", handle);
        server_.Post(".*", handle);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        {
            const std::scoped_lock lock(mutex_);
            stopped_ = true;
        }
        stopping_.notify_all();
        server_.stop();
        thread_.join();
    }

    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }

    void answer(const std::string& path, Reply reply) {
        const std::scoped_lock lock(mutex_);
        replies_[path] = std::move(reply);
    }
    std::vector<Received> received() const {
        const std::scoped_lock lock(mutex_);
        return received_;
    }
    /// The most requests that were being answered at one time (each for its reply's delay).
    int mostAtOnce() const {
        const std::scoped_lock lock(mutex_);
        return mostAtOnce_;
    }

private:
    static constexpr std::size_t kThreads = 32;

    static std::string queryOf(const httplib::Request& request) {
        std::string query;
        for (const auto& [name, value] : request.params) query += (query.empty() ? "" : "&") + name + "=" + value;
        return query;
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::vector<Received> received_;
    int atOnce_ = 0, mostAtOnce_ = 0;
    bool stopped_ = false;
    std::condition_variable stopping_;
};

inline std::vector<std::pair<std::string, std::string>> LoopbackServer::Received::fields() const {
    std::vector<std::pair<std::string, std::string>> fields;
    std::size_t at = 0;
    while (at < body.size()) {
        const std::size_t end = std::min(body.find('&', at), body.size());
        const std::string field = body.substr(at, end - at);
        const std::size_t equals = field.find('=');
        fields.emplace_back(httplib::detail::decode_url(field.substr(0, equals), true),
                            httplib::detail::decode_url(field.substr(equals + 1), true));
        at = end + 1;
    }
    return fields;
}

}  // namespace mire
