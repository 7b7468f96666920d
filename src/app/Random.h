#pragma once
// Uniform random numbers for key and chord choice.

#include <cstdint>
#include <random>

class IRandom {
public:
    virtual ~IRandom() = default;
    // A number in [0, 1).
    virtual double Rnd() = 0;
    // Mixes fresh entropy into the running state.
    virtual void Randomize() = 0;
};

// Seeded once from a high-resolution clock. A re-seed mixes new clock bits into the running state instead of
// restarting it, so two re-seeds within the same clock tick never replay the same draws.
class SystemRandom : public IRandom {
public:
    SystemRandom();
    double Rnd() override;
    void Randomize() override;

private:
    std::mt19937_64 engine_;
};
