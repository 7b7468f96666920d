/*
 * Draws uniform doubles from a 64-bit Mersenne Twister seeded from the clock and the system's
 * random device.
 */
#include "app/Random.h"

#include <chrono>

namespace {
std::uint64_t ClockBits() {
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}
} // namespace

SystemRandom::SystemRandom() {
    std::random_device device;
    std::seed_seq seq{static_cast<std::uint32_t>(ClockBits()), static_cast<std::uint32_t>(ClockBits() >> 32),
                      device(), device()};
    engine_.seed(seq);
}

// The largest result is (2^53 − 1) × 2^-53, that is 1 − 2^-53.
double SystemRandom::Rnd() {
    // 53 random bits give every double in [0, 1) that the generator can reach; never 1.0.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

void SystemRandom::Randomize() {
    // The engine's next draw carries its running state into the new seed.
    std::seed_seq seq{static_cast<std::uint32_t>(engine_()), static_cast<std::uint32_t>(engine_() >> 32),
                      static_cast<std::uint32_t>(ClockBits()), static_cast<std::uint32_t>(ClockBits() >> 32)};
    engine_.seed(seq);
}
