#pragma once
// What the tutorial's rooms and dialogs share: the names under the finger through each of the two
// cameras, the step events sent to the bridge, the sound table, and the Back key of the four rooms
// that may be skipped.
#include <string>
#include <string_view>

#include "engine/kernel/Math.h"

namespace bamboo {

class Camera;
class Engine;
class GameObject;
class KontrolaProtokaKrozEkraneTut;
class KontrolaZvuka;

namespace tutorijal {

// The object under the finger as this camera sees it (only the layers it draws, through the tap
// gate), "" for nothing or no camera. The interface and the scene camera stand at one place, so
// each ray finds only what its own camera shows.
std::string ImeIspod(const Camera* kamera, Vec2 ekran);
// The finger's screen point.
Vec2 Prst(Engine& engine);

// A step event, as the message "LogujFlurryDogadjaj" to the bridge object "Komunikacija"; nothing
// happens without that object.
void Dogadjaj(Engine& engine, std::string_view ime);

// Sound n of the table as an interface sound; logged and skipped without a table.
void ZvukInterfejs(KontrolaZvuka* zvuk, int n);

// The Back key in the living room, the kitchen, the bathroom and the bedroom: under an advert it
// asks the bridge to take the advert away; otherwise it skips the tutorial, but never while a
// dialog is up. Call it each frame; it looks at the key itself.
void NazadPreskace(Engine& engine, KontrolaProtokaKrozEkraneTut* flow);

// Shows or hides an object; nothing for null.
void Prikazi(GameObject* o, bool da);

}  // namespace tutorijal
}  // namespace bamboo
