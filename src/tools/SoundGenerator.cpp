// Writes the game's placeholder sounds (no recordings exist yet): short tones, chimes, clicks,
// purrs and the pet's voice (giggles, an ouch, a yawn, a sigh ...), synthesised so that anyone
// can make them again. Run through scripts/sounds.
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

// "Not now": two soft low notes going down, for a tap on something the pet does not need yet.
Wave Boop() {
  Wave w;
  Ping(w, 0, 523, 0.14, 0.35, 18);
  Ping(w, 0.12, 392, 0.2, 0.32, 14);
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

// A purr: a low rumble pulsing `pulse` times a second over a hum at `hum` Hz; 1.6 s, so that it
// loops on a pulse (a whole number of pulses in it).
Wave PurrOf(double pulse, double hum) {
  Wave w = Silence(1.6);
  Noise noise;
  float low = 0;
  for (size_t i = 0; i < w.size(); ++i) {
    double t = double(i) / kRate;
    low += 0.02f * (noise() - low);
    double beat = 0.55 + 0.45 * std::sin(2 * kPi * pulse * t);
    double edge = std::min(1.0, std::min(t, 1.6 - t) / 0.05);
    w[i] = float(edge * beat * (0.25 * std::sin(2 * kPi * hum * t) + 2.5 * low));
  }
  return w;
}

Wave Purr() { return PurrOf(25, 55); }

// The pet's voice: a high, soft syllable gliding from `from` to `to` Hz, with a little vibrato and
// two overtones for a round "oo" colour; attack and release keep it from clicking.
void Voice(Wave& w, double at, double from, double to, double seconds, double amplitude, double vibrato = 6) {
  size_t start = size_t(at * kRate), n = size_t(seconds * kRate);
  if (w.size() < start + n) w.resize(start + n, 0.0f);
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    double t = double(i) / kRate, u = t / seconds;
    double f = (from + (to - from) * u) * (1 + 0.02 * std::sin(2 * kPi * vibrato * t));
    phase += 2 * kPi * f / kRate;
    double env = std::min(1.0, t / 0.02) * std::min(1.0, (seconds - t) / 0.05);
    w[start + i] += float(amplitude * env * (std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase)));
  }
}

// Soft noise, low-passed by `smooth` (smaller: darker), shaped by a sine swell.
void Breath(Wave& w, double at, double seconds, double amplitude, float smooth) {
  size_t start = size_t(at * kRate), n = size_t(seconds * kRate);
  if (w.size() < start + n) w.resize(start + n, 0.0f);
  Noise noise;
  float low = 0;
  for (size_t i = 0; i < n; ++i) {
    low += smooth * (noise() - low);
    w[start + i] += float(amplitude * std::sin(kPi * double(i) / n) * low);
  }
}

Wave Giggle() {
  Wave w;
  const double f[] = {900, 860, 820, 760};
  for (int i = 0; i < 4; ++i) Voice(w, i * 0.13, f[i], f[i] + 120, 0.1, 0.3, 9);
  return w;
}

Wave Ouch() {
  Wave w;
  Voice(w, 0, 520, 880, 0.14, 0.35);
  Voice(w, 0.14, 880, 560, 0.22, 0.3);
  return w;
}

Wave Thud() {
  Wave w;
  Ping(w, 0.05, 85, 0.45, 0.6, 9);
  Breath(w, 0.05, 0.12, 1.2, 0.15f);
  Voice(w, 0, 640, 320, 0.4, 0.22, 4);
  return w;
}

Wave Kick() {
  Wave w;
  Breath(w, 0, 0.18, 1.0, 0.25f);
  Voice(w, 0.05, 520, 760, 0.16, 0.3);
  return w;
}

Wave Clap() {
  Wave w;
  Breath(w, 0, 0.05, 1.6, 0.6f);
  Breath(w, 0.18, 0.05, 1.6, 0.6f);
  Ping(w, 0.0, 1200, 0.05, 0.1, 60);
  return w;
}

Wave Purr2() { return PurrOf(22.5, 62); }
Wave Purr3() { return PurrOf(27.5, 50); }
Wave Purr4() { return PurrOf(20, 70); }

Wave Rumble() {
  Wave w = Silence(0.8);
  Noise noise;
  float low = 0;
  for (size_t i = 0; i < w.size(); ++i) {
    double t = double(i) / kRate;
    low += 0.01f * (noise() - low);
    double wobble = 0.5 + 0.5 * std::sin(2 * kPi * 7 * t);
    w[i] = float(std::sin(kPi * t / 0.8) * wobble * (0.3 * std::sin(2 * kPi * (70 + 20 * std::sin(2 * kPi * 3 * t)) * t) + 3 * low));
  }
  return w;
}

Wave Chirp() {
  Wave w;
  Voice(w, 0, 420, 480, 0.14, 0.3);
  Voice(w, 0.2, 500, 560, 0.16, 0.3);
  return w;
}

Wave Yawn() {
  Wave w;
  Voice(w, 0, 520, 620, 0.35, 0.25, 3);
  Voice(w, 0.35, 620, 260, 0.8, 0.25, 3);
  Breath(w, 0.2, 0.9, 0.5, 0.05f);
  return w;
}

Wave Whimper() {
  Wave w;
  Voice(w, 0, 820, 700, 0.28, 0.25, 11);
  Voice(w, 0.33, 840, 690, 0.32, 0.25, 11);
  return w;
}

Wave Bleh() {
  Wave w;
  Voice(w, 0, 380, 300, 0.45, 0.3, 25);
  Breath(w, 0, 0.45, 0.4, 0.3f);
  return w;
}

Wave Sigh() {
  Wave w;
  Breath(w, 0, 0.9, 0.8, 0.04f);
  Voice(w, 0.1, 380, 250, 0.7, 0.18, 3);
  return w;
}

Wave Hey() {
  Wave w;
  Voice(w, 0, 620, 940, 0.26, 0.32);
  return w;
}


// --- the care reactions: eating, the toilet, washing, sleep, styling, potions ---

Wave Munch() {
  Wave w;
  for (int i = 0; i < 3; ++i) {
    Breath(w, i * 0.16, 0.07, 1.4, 0.5f);
    Voice(w, i * 0.16, 300, 240, 0.09, 0.12, 4);
  }
  return w;
}

Wave Yum() {
  Wave w;
  Voice(w, 0, 520, 600, 0.35, 0.22, 5);
  Voice(w, 0.38, 700, 980, 0.22, 0.28);
  return w;
}

Wave Nope() {
  Wave w;
  Voice(w, 0, 700, 640, 0.16, 0.28);
  Voice(w, 0.22, 640, 430, 0.26, 0.28);
  return w;
}

// A bite taken off the plate: a crisp crunch, then a small bright "done" of two rising notes.
Wave Chomp() {
  Wave w;
  Breath(w, 0, 0.06, 0.55, 0.8f);
  Breath(w, 0.09, 0.05, 0.45, 0.7f);
  Ping(w, 0.17, 1046.5, 0.12, 0.18, 14);
  Ping(w, 0.25, 1568.0, 0.22, 0.16, 11);
  return w;
}

// "Mm-mm", mouth closed: two low, soft hums that fall, the pet's no-thank-you when it is full.
Wave Full() {
  Wave w;
  Voice(w, 0, 360, 330, 0.2, 0.22, 3);
  Voice(w, 0.26, 340, 250, 0.3, 0.22, 3);
  return w;
}

// Locked: a dull little double knock, as on a closed door.
Wave Locked() {
  Wave w;
  for (int i = 0; i < 2; ++i) {
    Ping(w, i * 0.11, 196, 0.09, 0.4, 40);
    Breath(w, i * 0.11, 0.03, 0.5, 0.3f);
  }
  return w;
}

Wave Strain() {
  Wave w;
  Voice(w, 0, 330, 360, 0.7, 0.2, 14);
  return w;
}

Wave Tinkle() {
  Wave w;
  const double f[] = {1568, 1760, 1397, 1661, 1480, 1760};
  for (int i = 0; i < 6; ++i) Ping(w, i * 0.09, f[i], 0.2, 0.12, 18);
  return w;
}

Wave Flush() {
  Wave w = Silence(1.1);
  Noise noise;
  float low = 0;
  for (size_t i = 0; i < w.size(); ++i) {
    double t = double(i) / kRate;
    low += float(0.05 + 0.1 * t) * (noise() - low);
    w[i] = float(1.4 * std::sin(kPi * t / 1.1) * low);
  }
  Ping(w, 0.8, 300, 0.3, 0.12, 8);
  return w;
}

Wave Rustle() {
  Wave w;
  for (int i = 0; i < 4; ++i) Breath(w, i * 0.07, 0.06, 0.9, 0.7f);
  return w;
}

Wave Sparkle() {
  Wave w;
  const double f[] = {1318.5, 1568, 1975.5, 2637};
  for (int i = 0; i < 4; ++i) Ping(w, i * 0.07, f[i], 0.4, 0.16, 8);
  return w;
}

Wave Tada() {
  Wave w;
  Ping(w, 0, 523.25, 0.14, 0.3, 6);
  Ping(w, 0.12, 659.25, 0.14, 0.3, 6);
  Ping(w, 0.24, 783.99, 0.7, 0.3, 3);
  Ping(w, 0.24, 1046.5, 0.7, 0.2, 3);
  return w;
}

Wave Bubbles() {
  Wave w;
  const double at[] = {0, 0.09, 0.15, 0.27, 0.34};
  for (int i = 0; i < 5; ++i) {
    Wave p = Pop();
    size_t start = size_t(at[i] * kRate);
    if (w.size() < start + p.size()) w.resize(start + p.size(), 0.0f);
    for (size_t j = 0; j < p.size(); ++j) w[start + j] += 0.6f * p[j];
  }
  return w;
}

// Foam under a sponge: a soft squishing rub, two strokes a loop of 1.2 s, with a few small pops.
Wave Scrub() {
  Wave w = Silence(1.2);
  Noise noise;
  float low = 0;
  for (size_t i = 0; i < w.size(); ++i) {
    double t = double(i) / kRate;
    low += 0.08f * (noise() - low);
    const double stroke = std::sin(kPi * std::fmod(t, 0.6) / 0.6);
    w[i] = float(0.5 * stroke * stroke * low);
  }
  const double at[] = {0.2, 0.55, 0.83, 1.0};
  for (double a : at) {
    Wave p = Pop();
    const size_t start = size_t(a * kRate);
    for (size_t j = 0; j < p.size() && start + j < w.size(); ++j) w[start + j] += 0.25f * p[j];
  }
  return w;
}

// Running shower water: an even, soft hiss with a gentle ripple; 2 s that loop without a seam.
Wave Shower() {
  Wave w = Silence(2.0);
  Noise noise;
  float low = 0, lower = 0;
  for (size_t i = 0; i < w.size(); ++i) {
    double t = double(i) / kRate;
    low += 0.35f * (noise() - low);
    lower += 0.05f * (low - lower);
    const double ripple = 0.85 + 0.15 * std::sin(2 * kPi * 3 * t);
    w[i] = float(0.45 * ripple * (low - 0.6 * lower));
  }
  return w;
}

// A soft snore, in and out; 2.4 s, so that it loops on a breath.
Wave Snore() {
  Wave w = Silence(2.4);
  Breath(w, 0.1, 1.0, 0.5, 0.03f);
  Voice(w, 0.2, 150, 130, 0.8, 0.1, 22);
  Voice(w, 1.5, 440, 520, 0.6, 0.08, 3);
  return w;
}

// A music box: a slow cradle tune of 4.8 s that loops.
Wave Lullaby() {
  Wave w = Silence(4.8);
  const double notes[] = {783.99, 659.25, 783.99, 659.25, 587.33, 659.25, 523.25, 0};
  for (int i = 0; i < 8; ++i)
    if (notes[i] > 0) Ping(w, i * 0.6, notes[i], 0.6, 0.09, 4);
  return w;
}

Wave Mumble() {
  Wave w;
  Voice(w, 0, 420, 380, 0.2, 0.14, 4);
  Voice(w, 0.24, 400, 460, 0.3, 0.14, 4);
  return w;
}

Wave Wake() {
  Wave w;
  Voice(w, 0, 400, 760, 0.5, 0.24, 3);
  Voice(w, 0.55, 760, 600, 0.3, 0.22, 3);
  Breath(w, 0, 0.8, 0.4, 0.05f);
  return w;
}

Wave Shimmer() {
  Wave w = Whoosh();
  const double f[] = {1975.5, 2349.3, 2637};
  for (int i = 0; i < 3; ++i) Ping(w, 0.1 + i * 0.08, f[i], 0.3, 0.1, 10);
  return w;
}

Wave Wow() {
  Wave w;
  Voice(w, 0, 560, 900, 0.22, 0.3);
  Voice(w, 0.22, 900, 620, 0.3, 0.28);
  return w;
}

Wave Ooh() {
  Wave w;
  Voice(w, 0, 600, 720, 0.5, 0.26, 5);
  return w;
}

Wave Yay() {
  Wave w;
  Voice(w, 0, 700, 1000, 0.18, 0.3);
  Voice(w, 0.2, 1000, 1150, 0.35, 0.3, 8);
  return w;
}

Wave Blow() {
  Wave w;
  Breath(w, 0, 0.7, 1.2, 0.2f);
  return w;
}

Wave Hiccup() {
  Wave w;
  Voice(w, 0, 700, 1100, 0.08, 0.32);
  Voice(w, 0.35, 720, 1150, 0.08, 0.32);
  return w;
}

Wave Ting() {
  Wave w;
  Ping(w, 0, 2093, 0.5, 0.22, 7);
  Ping(w, 0, 2093 * 2.76, 0.3, 0.06, 14);
  return w;
}
// The potions and the fortune teller's magic ball.
Wave Grow() {
  Wave w;
  Voice(w, 0, 330, 880, 0.7, 0.22, 5);
  for (int i = 0; i < 4; ++i) Ping(w, 0.15 + i * 0.14, 880 + i * 220, 0.4, 0.12, 8);
  return w;
}

Wave Shrink() {
  Wave w;
  Voice(w, 0, 900, 420, 0.6, 0.2, 7);
  for (int i = 0; i < 4; ++i) Ping(w, 0.1 + i * 0.12, 2000 - i * 250, 0.35, 0.12, 9);
  return w;
}

Wave Gulp() {
  Wave w;
  Voice(w, 0, 260, 160, 0.16, 0.35, 2);
  Voice(w, 0.24, 240, 150, 0.18, 0.35, 2);
  Ping(w, 0.46, 520, 0.25, 0.15, 12);
  return w;
}

Wave Mystic() {
  Wave w;
  const double f[] = {392, 494, 587};
  for (double hz : f) Ping(w, 0, hz, 1.4, 0.14, 2.2);
  Ping(w, 0.2, 1175, 1.0, 0.06, 3);
  return w;
}

Wave Ooh1() {
  Wave w;
  Voice(w, 0, 300, 420, 0.5, 0.22, 5);
  Voice(w, 0.5, 420, 320, 0.6, 0.2, 5);
  return w;
}

Wave Ooh2() {
  Wave w;
  Voice(w, 0, 360, 360, 0.9, 0.22, 9);
  return w;
}

Wave Ooh3() {
  Wave w;
  Voice(w, 0, 440, 660, 0.35, 0.22, 6);
  Voice(w, 0.4, 520, 780, 0.35, 0.22, 6);
  return w;
}

// Soft scrubbing of a toothbrush: quick brushy strokes back and forth; 1.2 s, so that it loops on
// a stroke.
Wave Brush() {
  Wave w = Silence(1.2);
  for (int i = 0; i < 8; ++i) Breath(w, i * 0.15, 0.14, 0.45, 0.55f);
  return w;
}

// The suction tool's gentle hum with a little air in it; 1 s, so that it loops.
Wave Suck() {
  Wave w = Silence(1.0);
  const size_t n = w.size();
  for (size_t i = 0; i < n; ++i) {
    double t = double(i) / kRate;
    w[i] += float(0.1 * std::sin(2 * kPi * 180 * t) + 0.05 * std::sin(2 * kPi * 360 * t));
  }
  Breath(w, 0, 0.5, 0.12, 0.3f);
  Breath(w, 0.5, 0.5, 0.12, 0.3f);
  return w;
}

// A music box turning while a chest is open: a soft rising and falling arpeggio that loops
// without a seam (every note has died away before the end).
Wave MusicBox() {
  Wave w = Silence(2.4);
  const double f[] = {784, 988, 1175, 1568, 1175, 988, 1319, 988};
  for (int i = 0; i < 8; ++i) Ping(w, i * 0.28, f[i], 0.3, 0.08, 12);
  w.resize(size_t(2.4 * kRate), 0.0f);
  return w;
}

// A chest lid popping open: a soft wooden knock and a quick rising chime.
Wave Lid() {
  Wave w;
  Ping(w, 0, 180, 0.12, 0.35, 30);
  Ping(w, 0.0, 360, 0.08, 0.15, 40);
  const double f[] = {1046.5, 1318.5, 1568};
  for (int i = 0; i < 3; ++i) Ping(w, 0.06 + i * 0.05, f[i], 0.25, 0.12, 12);
  return w;
}

// Draw lines: a soft water drop for each step of a line, a little two-note chime when a line is
// joined, and a friendly "time's up" of three falling notes with a bell.
Wave Kap() {
  Wave w;
  const size_t n = size_t(0.09 * kRate);
  w.resize(n, 0.0f);
  double faza = 0;
  for (size_t i = 0; i < n; ++i) {
    double t = double(i) / kRate;
    double f = 520 + 900 * t / 0.09;  // the drop's pitch rises
    faza += 2 * kPi * f / kRate;
    double env = std::min(1.0, t / 0.006) * std::exp(-38 * t);
    w[i] = float(0.4 * env * std::sin(faza));
  }
  return w;
}

Wave Spoj() {
  Wave w;
  Ping(w, 0, 1046.5, 0.35, 0.3, 9);
  Ping(w, 0.09, 1568, 0.5, 0.32, 7);
  Ping(w, 0.09, 1568 * 2.0, 0.3, 0.06, 12);
  return w;
}

Wave Isteklo() {
  Wave w;
  const double f[] = {784, 659.25, 523.25};
  for (int i = 0; i < 3; ++i) Ping(w, i * 0.16, f[i], 0.3, 0.3, 9);
  Ping(w, 0.5, 1046.5, 0.9, 0.22, 4);
  Ping(w, 0.5, 1046.5 * 2.76, 0.6, 0.06, 8);
  return w;
}

// Connect three: a rising note for each fruit taken into a chain (k from 0 to 9).
Wave M3Select(int k) {
  Wave w;
  const double f = 523.25 * std::pow(2.0, 2.0 * k / 12.0);
  Ping(w, 0, f, 0.16, 0.32, 16);
  Ping(w, 0, f * 2, 0.1, 0.06, 30);
  return w;
}

// Two quick high beeps: only a few moves are left.
Wave M3Alert() {
  Wave w;
  Ping(w, 0, 1318.5, 0.12, 0.3, 12);
  Ping(w, 0.16, 1318.5, 0.16, 0.3, 10);
  return w;
}

// A soft tick-tock: the time is running out.
Wave M3TimeOut() {
  Wave w;
  for (int i = 0; i < 4; ++i) Ping(w, i * 0.25, i % 2 ? 1400 : 1900, 0.05, 0.3, 80);
  return w;
}

// A cage bursting: a bright crack of noise over a falling ping.
Wave M3Crack() {
  Wave w = Silence(0.3);
  Noise n;
  for (size_t i = 0; i < size_t(0.12 * kRate); ++i) w[i] += 0.35f * n() * float(std::exp(-30.0 * double(i) / kRate));
  Ping(w, 0, 2200, 0.25, 0.18, 14);
  return w;
}

// The connect-three music: a light two-voice tune of eight bars at 120 beats a minute that loops.
Wave M3Music() {
  const double beat = 0.5;
  Wave w = Silence(32 * beat);
  const double C = 523.25, D = 587.33, E = 659.25, F = 698.46, G = 783.99, A = 880.0, c2 = 1046.5;
  const double melody[32] = {E, G, A, G, E, D, C, D, E, G, c2, A, G, 0, G, 0,
                             F, A, c2, A, G, E, C, D, E, D, C, D, C, 0, 0, 0};
  for (int i = 0; i < 32; ++i)
    if (melody[i] > 0) Ping(w, i * beat, melody[i], beat * 0.95, 0.12, 5);
  const double bass[8] = {130.81, 196.0, 174.61, 196.0, 174.61, 130.81, 196.0, 130.81};
  for (int bar = 0; bar < 8; ++bar)
    for (int b = 0; b < 4; b += 2) Ping(w, (bar * 4 + b) * beat, bass[bar] * (b ? 1.5 : 1), beat * 1.9, 0.1, 2.5);
  return w;
}

}  // namespace

// The spinner's hum: a low, soft whir of three harmonics with a gentle flutter, exactly one
// second long and made of whole cycles, so that it loops without a click; the game bends its
// pitch with the speed.
Wave Hum() {
  Wave w(kRate, 0.0f);
  for (size_t i = 0; i < w.size(); ++i) {
    double t = double(i) / kRate;
    double flutter = 0.8 + 0.2 * std::sin(2 * kPi * 12 * t);
    w[i] = float(flutter * (0.16 * std::sin(2 * kPi * 110 * t) + 0.08 * std::sin(2 * kPi * 220 * t) +
                            0.04 * std::sin(2 * kPi * 330 * t)));
  }
  return w;
}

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
      {"boop", Boop},
      // the pet's voice and body
      {"giggle", Giggle}, {"ouch", Ouch}, {"thud", Thud}, {"kick", Kick}, {"clap", Clap},
      {"purr2", Purr2}, {"purr3", Purr3}, {"purr4", Purr4}, {"rumble", Rumble}, {"chirp", Chirp},
      {"yawn", Yawn}, {"whimper", Whimper}, {"bleh", Bleh}, {"sigh", Sigh}, {"hey", Hey},
      // the care reactions
      {"munch", Munch}, {"yum", Yum}, {"nope", Nope}, {"chomp", Chomp}, {"full", Full}, {"locked", Locked}, {"strain", Strain}, {"tinkle", Tinkle},
      {"flush", Flush}, {"rustle", Rustle}, {"sparkle", Sparkle}, {"tada", Tada}, {"bubbles", Bubbles},
      {"snore", Snore}, {"lullaby", Lullaby}, {"mumble", Mumble}, {"wake", Wake}, {"shimmer", Shimmer},
      {"wow", Wow}, {"ooh", Ooh}, {"yay", Yay}, {"blow", Blow}, {"hiccup", Hiccup}, {"ting", Ting},
      // potions and the magic ball
      {"grow", Grow}, {"shrink", Shrink}, {"gulp", Gulp}, {"mystic", Mystic},
      {"ooh1", Ooh1}, {"ooh2", Ooh2}, {"ooh3", Ooh3},
      // teeth brushing
      {"brush", Brush}, {"suck", Suck},
      // the chest screen
      {"musicbox", MusicBox}, {"lid", Lid},
      // the shower
      {"scrub", Scrub}, {"shower", Shower},
      // draw lines
      {"kap", Kap}, {"spoj", Spoj}, {"isteklo", Isteklo},
      // the fidget spinner
      {"hum", Hum},
      // connect three
      {"m3alert", M3Alert}, {"m3timeout", M3TimeOut}, {"m3crack", M3Crack}, {"m3music", M3Music},
      {"m3select0", [] { return M3Select(0); }}, {"m3select1", [] { return M3Select(1); }},
      {"m3select2", [] { return M3Select(2); }}, {"m3select3", [] { return M3Select(3); }},
      {"m3select4", [] { return M3Select(4); }}, {"m3select5", [] { return M3Select(5); }},
      {"m3select6", [] { return M3Select(6); }}, {"m3select7", [] { return M3Select(7); }},
      {"m3select8", [] { return M3Select(8); }}, {"m3select9", [] { return M3Select(9); }},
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
