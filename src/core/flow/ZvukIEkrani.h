#pragma once
// What the house's screens ask of the scene's sound table and of the interface texts, each behind
// one small function, so that every screen-flow class reaches them the same way.
#include <string>
#include <string_view>

#include "engine/kernel/Message.h"

namespace bamboo {

class Engine;
class GameObject;
class KontrolaProtokaKrozEkrane;

namespace ekrani {

// Sound n of the sound table as an interface sound (button clicks, opening screens).
void PustiZvukInterface(Engine& engine, int n);
// Sound n of the sound table.
void PustiZvuk(Engine& engine, int n);
// Every sound of the sound table stops.
void ZaustaviSveZvuke(Engine& engine);
// Interface text n in the current language (shaped for Arabic); empty when the file lacks it.
std::string TekstInterfejs(Engine& engine, int n);
// A placeholder such as "[APP NAME]" replaced by a value; in Arabic the bare word is replaced.
std::string ZameniOznaku(std::string tekst, const std::string& oznaka, const std::string& vrednost,
                         const std::string& jezik);

// The Back key on a dialog: under an advert it asks the bridge to take the advert away
// ("SkloniChartboost"), otherwise every dialog closes without its animation (nothing for null).
void NazadNaDijalogu(Engine& engine, KontrolaProtokaKrozEkrane* kontrolaProtoka);

// Calls a method by name on every component of the object that has it, whether or not the object
// is active, as a direct call would (messages skip inactive objects). For the controllers that are
// reached by name (the pet's animation controller, the friends screen). Nothing happens for null.
void Pozovi(GameObject* object, std::string_view metoda, const MessageArg& arg = {});

}  // namespace ekrani
}  // namespace bamboo
