#pragma once
// Measures of rendered or recorded sound.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

inline double Frequency(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Power of one frequency in the signal (Goertzel), normalised by length.
inline double PowerAt(const std::vector<float>& samples, double frequency, double sampleRate = 44100.0) {
    const double w = 2.0 * std::numbers::pi * frequency / sampleRate;
    const double coeff = 2.0 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // A Hann window keeps the neighbouring semitones' energy out of each other's bins.
        const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / (samples.size() - 1));
        const double s0 = samples[i] * hann + coeff * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - coeff * s1 * s2;
    return power / (samples.size() * samples.size());
}

inline double Rms(const std::vector<float>& samples, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i)
        sum += static_cast<double>(samples[i]) * samples[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

// How far the weakest pitch of C3 G3 E4 C5 stands above the strongest of the notes between them, on which
// no tone of that chord (nor a low harmonic of one) lands: a power ratio.
inline double CMajorChordClarity(const std::vector<float>& samples) {
    const int chord[] = {48, 55, 64, 72};
    const int absent[] = {49, 54, 61, 66, 70};
    double strongestAbsent = 0;
    for (int note : absent)
        strongestAbsent = std::max(strongestAbsent, PowerAt(samples, Frequency(note)));
    double weakestPresent = PowerAt(samples, Frequency(chord[0]));
    for (int note : chord)
        weakestPresent = std::min(weakestPresent, PowerAt(samples, Frequency(note)));
    return strongestAbsent > 0 ? weakestPresent / strongestAbsent : weakestPresent > 0 ? 1e9 : 0;
}

// The longest run of exact digital silence in [from, to): where the sound stopped because no samples came.
inline std::size_t LongestSilence(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    std::size_t longest = 0, run = 0;
    for (std::size_t i = from; i < to; ++i) {
        run = samples[i] == 0.0f ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}
