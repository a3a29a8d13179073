#pragma once
// The photo of the pet, on the house's object "ScreenShotKontroler". `Slikaj` (the rooms' camera
// buttons) hides the bubbles and the HUD, captures the screen at the end of a frame into the next
// free numbered file "/Tessgrove/Photo0" + n + ".png" of the data folder, tells the bridge so the
// device gallery lists it, and shows it on the share screen (screen 7). `Galerija` shows the last
// photo again.
//
// Numbers only grow: the next photo is "brojka" + 1 or the first number above it whose file does
// not exist (a side scene may have written some), and "brojka" holds the number taken. A capture
// that never reaches the disk is given up after 5 s of game time: the HUD comes back and another
// photo can be taken. On a letterboxed screen the stored photo is the 9:16 middle of the capture.
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Image.h"

namespace bamboo {

class MeshRenderer;

class ScreenShotKontroler : public Component {
  BAMBOO_COMPONENT(ScreenShotKontroler)
 public:
  static constexpr const char* kObjectName = "ScreenShotKontroler";
  static constexpr const char* kFolder = "/Tessgrove";
  static constexpr const char* kKljucBroja = "brojka";
  static constexpr double kNajduzeCekanje = 5;  // seconds of game time for the file to appear

  GameObject* slika = nullptr;               // the picture of the share screen
  MeshRenderer* MaterijalSlike = nullptr;    // ... and what draws it
  GameObject* HudKamera = nullptr;
  std::vector<GameObject*> DugmiciDnevnaZagasenje;
  GameObject* kontrolaProtoka = nullptr;    // the screen flow, told by message
  bool mozeSlika = true;
  std::string putanja;  // full path of the photo being taken (or shown)

  static inline bool izPranjaZuba = false;     // taken from the teeth room: the interface camera stays on
  static inline float odnosShareSlika = 0.5625f;  // width / height of the picture on the share screen

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    t.Add("Slikaj", &ScreenShotKontroler::Slikaj);
    t.Add("Galerija", &ScreenShotKontroler::Galerija);
    t.Add("PodesiScaleSlike", &ScreenShotKontroler::PodesiScaleSlike);
  }
  void Start() override;
  void InspectExtra(nlohmann::json& out) const override;

  void Slikaj();
  void Galerija();
  void PodesiScaleSlike();

  // The folder-relative file of photo n.
  static std::string FajlSlike(int n);
  // The middle 9:16 of a capture: the full width and the middle rows of a tall one, the full
  // height and the middle columns of a wide one.
  static Image IseciNa916(const Image& snimak);

 private:
  Routine Slikanje();
  void PodesiOdnos();
  // Reads the photo file, crops it when the screen is letterboxed (writing the cut back), and puts
  // it on the share picture. False when the file cannot be read.
  bool PrikaziSliku(const std::string& fajl, bool iseci);
  void VratiHud();
  void Poruka(const char* metoda) const;

  std::vector<GameObject*> sakriveni_;
};

}  // namespace bamboo
