// Writes the test fixture "voice": a short spoken-sounding phrase of three syllables ("ba-ni-no"),
// synthesised so that no recording is needed. A child's voice is a buzz of harmonics of about
// 260 Hz shaped by the vowel's resonances (formants); each syllable rises, holds and falls with a
// soft consonant at its start, and the pitch glides a little as in speech. Run through scripts/voice.
//
//   bamboo_voice FILE.wav     writes FILE.wav (mono, 16-bit, 44,100 Hz, about 1.1 s)
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

struct Vowel {
  double f1, f2, f3;  // formant centres (Hz) of a child's vowel
};

// A resonance's gain at a frequency: 1 at its centre, falling off over its bandwidth.
double Resonance(double hertz, double centre, double bandwidth) {
  double d = (hertz - centre) / (bandwidth / 2);
  return 1.0 / (1.0 + d * d);
}

struct Syllable {
  double start, length;
  Vowel vowel;
  double pitch;  // fundamental at the syllable's start (Hz); it glides down 8 % across it
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: bamboo_voice FILE.wav\n";
    return 2;
  }
  const Syllable syllables[] = {
      {0.05, 0.28, {1000, 1500, 3100}, 280},  // "ba"
      {0.40, 0.26, {420, 2900, 3600}, 300},   // "ni"
      {0.74, 0.32, {620, 1100, 3000}, 250},   // "no"
  };
  std::vector<float> out(size_t(1.15 * kRate), 0.0f);
  for (const Syllable& s : syllables) {
    const size_t from = size_t(s.start * kRate), n = size_t(s.length * kRate);
    double phase = 0;
    for (size_t i = 0; i < n && from + i < out.size(); ++i) {
      const double t = double(i) / kRate, u = t / s.length;
      // A slight vibrato and the falling glide of a spoken syllable.
      const double f0 = s.pitch * (1 - 0.08 * u) * (1 + 0.01 * std::sin(2 * kPi * 5.5 * t));
      phase += 2 * kPi * f0 / kRate;
      double v = 0;
      for (int h = 1; h * f0 < 5000; ++h) {
        const double hz = h * f0;
        const double shape = Resonance(hz, s.vowel.f1, 120) + 0.7 * Resonance(hz, s.vowel.f2, 160) +
                             0.35 * Resonance(hz, s.vowel.f3, 220);
        v += (0.15 + shape) / h * std::sin(h * phase);
      }
      // Syllable envelope: a 30-ms onset (the consonant), a hold, a 70-ms fall.
      const double attack = std::min(1.0, t / 0.03), release = std::min(1.0, (s.length - t) / 0.07);
      out[from + i] += float(v * attack * release);
    }
  }
  float peak = 0;
  for (float v : out) peak = std::max(peak, std::fabs(v));
  for (float& v : out) v *= 0.6f / peak;
  std::vector<uint8_t> wav = bamboo::EncodeWav16(out, kRate);
  std::ofstream f(argv[1], std::ios::binary);
  f.write(reinterpret_cast<const char*>(wav.data()), std::streamsize(wav.size()));
  if (!f) {
    std::cerr << "bamboo_voice: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
