#include "content/art/sound_art.h"

#include <algorithm>
#include <cmath>

#include "content/art/file_formats.h"
#include "content/art/random.h"

namespace morvane::art {
namespace {

constexpr double kRate = kSampleRate;

// Sounds are built as floating-point signals in -1..1, then written as 16-bit samples.
using Signal = std::vector<double>;

Signal Silence(double seconds) {
  return Signal(static_cast<std::size_t>(seconds * kRate), 0.0);
}

double Time(std::size_t i) {
  return static_cast<double>(i) / kRate;
}

// White noise, fixed seed: the same sound on every build.
double Noise(Random& r) {
  return RandomBelow(r, 20001) / 10000.0 - 1.0;
}

// A burst of noise through a one-pole low-pass, decaying with time constant `decay`, added
// at `start`.
void AddBurst(Signal& s, Random& r, double start, double length, double decay, double amount,
              double smoothing) {
  double state = 0;
  std::size_t from = static_cast<std::size_t>(start * kRate);
  for (std::size_t i = from; i < s.size() && Time(i - from) < length; ++i) {
    state += (Noise(r) - state) * smoothing;
    s[i] += amount * state * std::exp(-Time(i - from) / decay);
  }
}

// A struck tone with partials, as a small bell or a resonating body.
void AddTone(Signal& s, double start, double freq, double decay, double amount,
             std::initializer_list<double> partials) {
  std::size_t from = static_cast<std::size_t>(start * kRate);
  for (std::size_t i = from; i < s.size(); ++i) {
    double t = Time(i - from), v = 0, weight = 1;
    for (double p : partials) {
      v += weight * std::sin(2 * M_PI * freq * p * t) * std::exp(-t * p / decay);
      weight *= 0.5;
    }
    s[i] += amount * v;
  }
}

Samples ToSamples(const Signal& s) {
  // Short fades at both ends keep the edges free of clicks of their own.
  Samples out(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    double edge = std::min({1.0, i / 40.0, (s.size() - i) / 200.0});
    out[i] = static_cast<std::int16_t>(std::clamp(s[i] * edge, -1.0, 1.0) * 32000);
  }
  return out;
}

}  // namespace

Samples ClickSound() {
  Signal s = Silence(0.04);
  Random r{1};
  AddBurst(s, r, 0, 0.02, 0.003, 0.5, 0.6);
  AddTone(s, 0, 1800, 0.006, 0.25, {1.0});
  return ToSamples(s);
}

Samples ShutterSound() {
  Signal s = Silence(0.22);
  Random r{2};
  for (double at : {0.0, 0.11}) {
    AddBurst(s, r, at, 0.05, 0.008, 0.7, 0.7);
    AddTone(s, at, 1250, 0.02, 0.3, {1.0, 2.3});
  }
  // The spring whirr between the two blades.
  AddBurst(s, r, 0.01, 0.1, 0.05, 0.08, 0.2);
  return ToSamples(s);
}

Samples ChimeSound() {
  Signal s = Silence(1.0);
  AddTone(s, 0, 988, 0.35, 0.32, {1.0, 2.76, 5.4});
  AddTone(s, 0.22, 784, 0.45, 0.32, {1.0, 2.76, 5.4});
  return ToSamples(s);
}

Samples DrawerSound() {
  Signal s = Silence(0.45);
  Random r{4};
  // Rollers: low rumble with a rattle, growing, then the stop.
  double state = 0;
  for (std::size_t i = 0; i < s.size() && Time(i) < 0.32; ++i) {
    double t = Time(i);
    state += (Noise(r) - state) * 0.08;
    double rattle = 0.6 + 0.4 * std::sin(2 * M_PI * 28 * t);
    s[i] += state * rattle * std::min(1.0, t / 0.1) * 0.55;
  }
  AddBurst(s, r, 0.32, 0.12, 0.02, 0.4, 0.3);
  AddTone(s, 0.32, 95, 0.05, 0.4, {1.0, 1.9});
  return ToSamples(s);
}

Samples PageTurnSound() {
  Signal s = Silence(0.32);
  Random r{5};
  double low = 0, prev = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    double t = Time(i) / 0.32;
    // A swell of bright noise (noise minus its low part) shaped like one stroke of the hand.
    low += (Noise(r) - low) * 0.15;
    double bright = low - prev;
    prev = low;
    double swell = std::sin(M_PI * t) * std::sin(M_PI * t);
    double crinkle = RandomBelow(r, 1000) < 4 ? Noise(r) * 0.6 : 0;
    s[i] += (bright * 2.2 + crinkle) * swell * 0.8;
  }
  return ToSamples(s);
}

}  // namespace morvane::art
