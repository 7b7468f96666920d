#pragma once
// A repeatable stream of uniform numbers for runs whose draws the test does not script one by one.

#include "core/Random.h"

#include <deque>
#include <random>

class SeededRandom : public IRandom {
public:
    explicit SeededRandom(unsigned seed = 1) : engine_(seed) {}
    int reseeds = 0;
    // Numbers handed out first, before the stream.
    std::deque<double> scripted;
    double Rnd() override {
        if (!scripted.empty()) {
            const double v = scripted.front();
            scripted.pop_front();
            return v;
        }
        return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
    }
    void Randomize() override { ++reseeds; }

private:
    std::mt19937_64 engine_;
};
