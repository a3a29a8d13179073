// Writes the game's placeholder sounds (no recordings exist yet): short tones, chimes, clicks and
// a purr, synthesised so that anyone can make them again. Run through scripts/sounds.
//
//   bamboo_sounds DIR     writes DIR/<name>.wav (mono, 16-bit, 22,050 Hz)
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Wave = std::vector<float>;

Wave Silence(double seconds) { return Wave(size_t(seconds * kRate), 0.0f); }

// A sine with an exponential decay and a few milliseconds of attack, so that nothing clicks.
void Ping(Wave& w, double at, double hertz, double seconds, double amplitude, double decay) {
  size_t start = size_t(at * kRate), n = size_t(seconds * kRate);
  if (w.size() < start + n) w.resize(start + n, 0.0f);
  for (size_t i = 0; i < n; ++i) {
    double t = double(i) / kRate;
    double attack = std::min(1.0, t / 0.004);
    double release = std::min(1.0, (seconds - t) / 0.01);
    w[start + i] += float(amplitude * attack * release * std::exp(-decay * t) * std::sin(2 * kPi * hertz * t));
  }
}

// Noise that is the same on every machine.
struct Noise {
  uint32_t state = 0x9E3779B9u;
  float operator()() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return float(state) / 4294967295.0f * 2 - 1;
  }
};

Wave Click() {
  Wave w;
  Ping(w, 0, 1800, 0.05, 0.6, 90);
  return w;
}

Wave Tick() {
  Wave w;
  Ping(w, 0, 3200, 0.03, 0.4, 160);
  return w;
}

Wave Chime() {
  Wave w;
  // A bell's partials.
  Ping(w, 0, 880, 0.9, 0.4, 4);
  Ping(w, 0, 880 * 2.76, 0.9, 0.15, 7);
  Ping(w, 0, 880 * 5.40, 0.5, 0.06, 12);
  return w;
}

Wave Reward() {
  Wave w;
  const double notes[] = {523.25, 659.25, 783.99, 1046.5};
  for (int i = 0; i < 4; ++i) Ping(w, i * 0.12, notes[i], i == 3 ? 0.6 : 0.3, 0.4, i == 3 ? 5 : 9);
  return w;
}

Wave Coin() {
  Wave w;
  Ping(w, 0, 987.77, 0.08, 0.35, 6);
  Ping(w, 0.07, 1318.5, 0.25, 0.35, 10);
  return w;
}

Wave Pop() {
  Wave w = Silence(0.12);
  double phase = 0;
  for (size_t i = 0; i < w.size(); ++i) {
    double t = double(i) / kRate;
    double f = 900 * std::exp(-18 * t) + 180;
    phase += 2 * kPi * f / kRate;
    w[i] = float(0.5 * std::exp(-25 * t) * std::min(1.0, t / 0.002) * std::sin(phase));
  }
  return w;
}

Wave Whoosh() {
  Wave w = Silence(0.4);
  Noise noise;
  float low = 0;
  for (size_t i = 0; i < w.size(); ++i) {
    double t = double(i) / w.size();
    low += 0.08f * (noise() - low);  // a gentle low-pass
    w[i] = float(1.6 * std::sin(kPi * t) * low);
  }
  return w;
}

Wave Purr() {
  // A low rumble pulsing about 25 times a second; 1.6 s, so that it loops on a pulse.
  Wave w = Silence(1.6);
  Noise noise;
  float low = 0;
  for (size_t i = 0; i < w.size(); ++i) {
    double t = double(i) / kRate;
    low += 0.02f * (noise() - low);
    double pulse = 0.55 + 0.45 * std::sin(2 * kPi * 25 * t);
    double edge = std::min(1.0, std::min(t, 1.6 - t) / 0.05);
    w[i] = float(edge * pulse * (0.25 * std::sin(2 * kPi * 55 * t) + 2.5 * low));
  }
  return w;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: bamboo_sounds DIR\n";
    return 2;
  }
  std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const std::pair<const char*, std::function<Wave()>> sounds[] = {
      {"click", Click}, {"tick", Tick}, {"chime", Chime},   {"reward", Reward},
      {"coin", Coin},   {"pop", Pop},   {"whoosh", Whoosh}, {"purr", Purr},
  };
  for (const auto& [name, make] : sounds) {
    auto bytes = bamboo::EncodeWav16(make(), kRate);
    std::ofstream out(dir / (std::string(name) + ".wav"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) {
      std::cerr << "bamboo_sounds: cannot write " << (dir / name).string() << ".wav\n";
      return 1;
    }
  }
  return 0;
}
