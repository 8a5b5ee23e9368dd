// The button click, synthesised: a brief knock of noise over two decaying tones.
#include "ClickSound.h"

#include "Noise.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace brixo::art {

Bytes ButtonClick() {
    constexpr int kRate = 22050;
    constexpr int kSamples = kRate * 40 / 1000;
    constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
    Scatter noise(157);
    std::vector<float> samples;
    float smoothed = 0;
    for (int i = 0; i < kSamples; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // Half a millisecond of rise avoids a crack at the start; the end fades to silence.
        const float attack = std::min(1.f, t / 0.0005f);
        const float release =
            std::min(1.f, static_cast<float>(kSamples - 1 - i) / (kRate * 0.004f));
        smoothed += 0.35f * (noise.Between(-1, 1) - smoothed);
        const float knock = smoothed * std::exp(-t / 0.0025f);
        const float high = std::sin(kTwoPi * 1900 * t) * std::exp(-t / 0.005f);
        const float low = std::sin(kTwoPi * 620 * t) * std::exp(-t / 0.011f);
        samples.push_back(attack * release * (0.5f * knock + 0.35f * high + 0.3f * low));
    }
    return Wav(samples, kRate);
}

} // namespace brixo::art
