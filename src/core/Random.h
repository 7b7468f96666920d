#pragma once
// Uniform random numbers for key and chord choice.

class IRandom {
public:
    virtual ~IRandom() = default;
    // A number in [0, 1).
    virtual double Rnd() = 0;
    // Mixes fresh entropy into the running state.
    virtual void Randomize() = 0;

    // A whole number 0 to n - 1 for n of at least 1, scaled from one Rnd() draw (n times a double below 1
    // stays below n, however it rounds).
    int below(int n) { return static_cast<int>(n * Rnd()); }
};
