#pragma once

#include <sys/resource.h>

#include <csignal>

namespace mire {

/// While it lasts, no file of this process can grow, as if the disk were full, and a write fails with EFBIG. It works
/// for root too, where a read-only folder would not stop a write.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before_);
        ignoredSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = before_;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, ignoredSignal_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit before_{};
    void (*ignoredSignal_)(int) = nullptr;
};

}  // namespace mire
