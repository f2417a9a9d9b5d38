// Leaves a thread holding a block of dynamic TLS that begins 16 bytes into a page, and a block of the heap that only
// that TLS points to, then exits. The leak check at exit must scan the thread, finish, and find nothing: the sanitized
// build's settings are what let it. With --leak it also drops a block that nothing points to, which the check must
// still find.
#include <dlfcn.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

namespace {

constexpr std::uintptr_t kPageBytes = 4096;
constexpr std::uintptr_t kOffsetInPage = 16;
constexpr int kMostThreads = 100'000;
/// Where the block left with --leak is held until nothing holds it.
void* volatile lost = nullptr;

}  // namespace

int main(int argc, char** argv) {
    const bool leak = argc == 3 && std::string_view(argv[2]) == "--leak";
    if (argc != 2 && !leak) {
        std::fprintf(stderr, "usage: %s <library> [--leak]\n", argv[0]);
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_NOW);
    using Slot = long* (*)();
    const auto slotOfThisThread = library ? reinterpret_cast<Slot>(dlsym(library, "slotOfThisThread")) : nullptr;
    if (!slotOfThisThread) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }

    std::mutex mutex;
    std::condition_variable told;
    // Blocks of the heap between threads move where the next thread's block falls.
    std::vector<std::unique_ptr<char[]>> spacers;
    for (int attempt = 0; attempt < kMostThreads; ++attempt) {
        bool answered = false, landed = false;
        std::thread thread([&] {
            long* slot = slotOfThisThread();
            const bool here = reinterpret_cast<std::uintptr_t>(slot) % kPageBytes == kOffsetInPage;
            if (here) *slot = reinterpret_cast<long>(std::malloc(4000));
            {
                const std::lock_guard lock(mutex);
                answered = true;
                landed = here;
            }
            told.notify_one();
            if (here) {
                for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
            }
        });
        std::unique_lock lock(mutex);
        told.wait(lock, [&] { return answered; });
        if (landed) {
            thread.detach();
            if (leak) {
                lost = std::malloc(4000);
                lost = nullptr;
            }
            return 0;
        }
        lock.unlock();
        thread.join();
        spacers.push_back(std::make_unique<char[]>(16 * (1 + attempt % 7)));
    }
    std::fprintf(stderr, "no thread's block began %zu bytes into a page\n", static_cast<std::size_t>(kOffsetInPage));
    return 1;
}
