/*
 * Hands out `values` in turn by a running counter taken modulo their count, so {0.2, 0.7} gives
 * 0.2, 0.7, 0.2, and so on. Randomize only counts calls, and an empty list throws.
 */
#pragma once

#include "core/Random.h"

#include <stdexcept>
#include <vector>

// Returns a fixed sequence of numbers in [0, 1), cycling; counts re-seeds.
class FakeRandom : public IRandom {
public:
    FakeRandom() = default;
    explicit FakeRandom(std::vector<double> values) : values(std::move(values)) {}

    std::vector<double> values{0.0};
    size_t next = 0;
    int reseeds = 0;

    double Rnd() override {
        if (values.empty())
            throw std::logic_error("FakeRandom has no values");
        const double v = values[next % values.size()];
        ++next;
        return v;
    }
    void Randomize() override { ++reseeds; }
};
