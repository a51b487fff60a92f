// The only way in which these tests let time pass.
#pragma once

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

/// Returns once `condition()` holds. Throws, which fails the test, when it has not after a generous time.
void await(const std::string& what, auto condition) {
    using namespace std::chrono;
    for (auto deadline = steady_clock::now() + 40s; !condition(); std::this_thread::sleep_for(20ms))
        if (steady_clock::now() > deadline) throw std::runtime_error("waited in vain for " + what);
}
