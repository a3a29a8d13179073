#pragma once
// The spinner's speed rules without drawing: a fling adds less the faster the spinner already
// turns the same way, the speed never leaves -3600 to 3600 degrees a second, friction takes 5 off
// at every physics step, and the speed reads as a whole number "per minute" (a tenth of the
// degrees a second). A fling of unbounded strength (a swipe of no time) sets the full speed in its
// direction, and one of no direction adds nothing, so the speed always stays a finite number.
#include <string>

namespace bamboo::fidget {

inline constexpr float kNajvecaBrzina = 3600;
inline constexpr float kTrenje = 5;
// At or below this speed the spinner stops.
inline constexpr float kStaje = 10;

// The speed after a fling of strength s at speed v.
float Baci(float v, float s);
// What a fling of strength s would add at speed v.
float Dodatak(float v, float s);
// The speed after one physics step of friction.
float Uspori(float v);
// The speed text: the magnitude of v / 10, rounded to the nearest (halves to even), and "/min".
std::string Tekst(float v);
// The hum's pitch at speed v.
float Visina(float v);
// A strength from an amount over a time that may be 0: unbounded (infinite) with an amount, 0
// without one.
float Jacina(float kolicina, float vreme);

}  // namespace bamboo::fidget
