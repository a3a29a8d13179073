#pragma once
// What the mini-game screens share beyond their classes: messages to the bridge, which are sent
// only while the bridge object exists, the click of a button, and a button switched off.
#include <string>
#include <string_view>

#include "engine/kernel/Message.h"

namespace bamboo {

class AudioSource;
class Engine;
class GameObject;

namespace miniigra {

inline constexpr const char* kMost = "Komunikacija";

// Sends the message to the object "Komunikacija"; nothing when it is missing.
void Mostu(Engine& engine, std::string_view metoda, MessageArg arg = {});
// The analytics event through the bridge.
void Dogadjaj(Engine& engine, const std::string& dogadjaj);
// Plays the click when there is one.
void Klik(AudioSource* zvuk);
// Switches the colliders of a button on or off, so that taps pass it by.
void DugmeUkljuceno(GameObject* dugme, bool ukljuceno);
// The interstitial of a restart or a quit: "Reklame" with "mini_game_" and the scene's name.
void Reklama(Engine& engine);

}  // namespace miniigra
}  // namespace bamboo
