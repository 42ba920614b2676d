#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

// Runs the call, which must return: one that waits on a speech engine stuck
// for good never does. Should it not have returned after a limit far beyond
// any load (half a minute), the test fails at once with the message, instead
// of hanging until CTest's time-out. Whether the call waited at all is what
// the test's own checks say; the time it took is measured in bench/.
template <class Call> void mustReturn(const char* what, Call&& call)
{
    std::mutex mutex;
    std::condition_variable returned;
    bool done = false;
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (!returned.wait_for(lock, std::chrono::seconds(30), [&] { return done; })) {
            std::fprintf(stderr, "FAIL: %s did not return: it waits on the engine\n", what);
            std::fflush(stderr);
            std::_Exit(1);
        }
    });
    call();
    {
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
    }
    returned.notify_one();
    watchdog.join();
}
