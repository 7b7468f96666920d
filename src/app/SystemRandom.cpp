#include "app/SystemRandom.h"

#include <chrono>
#include <random>

namespace {

std::uint64_t ClockBits() {
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

// Spreads any input over all 64 bits, so that nearby clock readings give unrelated values.
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

} // namespace

SystemRandom::SystemRandom() {
    std::random_device device;
    std::uint64_t seed = ClockBits() ^ (static_cast<std::uint64_t>(device()) << 32) ^ device();
    for (auto& word : state_)
        word = SplitMix(seed);
}

std::uint64_t SystemRandom::Next() {
    const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

double SystemRandom::Rnd() {
    // 53 random bits give every double in [0, 1) that a double can hold at that spacing; never 1.0.
    return static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

void SystemRandom::Randomize() {
    std::uint64_t mix = ClockBits() ^ Next();
    state_[0] ^= SplitMix(mix);
    state_[2] ^= SplitMix(mix);
    // The all-zero state is the one state the generator never leaves.
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0)
        state_[0] = 1;
}
