#pragma once
// The program's random source.

#include "core/Random.h"

#include <array>
#include <cstdint>

// xoshiro256** seeded once from a high-resolution clock and the system's entropy. A re-seed mixes new clock
// bits into the running state instead of restarting it, so two re-seeds within the same clock tick never
// replay the same draws; it is cheap enough to run before every chord.
class SystemRandom : public IRandom {
public:
    SystemRandom();
    double Rnd() override;
    void Randomize() override;

private:
    std::uint64_t Next();
    std::array<std::uint64_t, 4> state_{};
};
