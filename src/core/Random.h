#pragma once
// Uniform random numbers for key and chord choice.

class IRandom {
public:
    virtual ~IRandom() = default;
    // A number in [0, 1).
    virtual double Rnd() = 0;
    // Mixes fresh entropy into the running state.
    virtual void Randomize() = 0;
};
