#pragma once
// The settings inside the drawer ("0SettingsEkran", beside its Drawer, which hands it every tap it
// does not take itself): the pet's birth date and size, the sound and notification switches, the
// chosen language with its flag and name, and buttons to the language dialog, the photo gallery,
// the legal and support dialog, the how-to-play tutorial, more games, the cloud save and load, the
// social log in and out, the progress sync dialog and the promo codes. Its keys are read afresh
// each time it is shown.
//
//   "MuzikaOn"        1 sound on, 2 off (default 1): the listener's volume and Konstante::muzika
//   "NotificationOn"  1 on, 2 off (default 1): Konstante::notifDozvojene; while off, each showing
//                     cancels the scheduled notifications
//   "DateOfBirth"     the first showing's date, as a short date, never changed later
//   "velicinaModela"  the pet's size, shown as interface text 102 + size
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class KontrolaProtokaKrozEkrane;
class KontrolaZvuka;
class SaveLoadDijalog;
class TextMesh;

class SettingsScreenController : public Component {
  BAMBOO_COMPONENT(SettingsScreenController)
 public:
  static constexpr const char* kObjectName = "0SettingsEkran";

  // The stored language names and the names shown, by flag number.
  static const std::array<std::string_view, 26> ImenaLok;
  static const std::array<std::string_view, 26> Imena;

  KontrolaProtokaKrozEkrane* kontrolaProtoka = nullptr;
  GameObject* screenShootKontroler = nullptr;  // the pet's photo (its Galerija)
  KontrolaZvuka* kontrolaZvuka = nullptr;
  GameObject* checkMuzika = nullptr;
  GameObject* checkNotif = nullptr;
  std::vector<GameObject*> zastaveDrzava;  // by flag number
  TextMesh* imeJezika = nullptr;
  std::string ObicanFont, taiFont, istocnjackiFont;
  bool prijavljen = false;
  GameObject* facebookEkran = nullptr;
  GameObject* misijeNotif = nullptr;
  SaveLoadDijalog* saveloadDijalog = nullptr;
  TextMesh* dateOfBirthTextMesh = nullptr;
  TextMesh* modelSizeTextMesh = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    using S = SettingsScreenController;
    t.Add("KlikNa2DObjekat", &S::KlikNa2DObjekat);
    t.Add("OsveziPosleLoad", &S::OsveziPosleLoad);
    t.Add("ProverioGoogle", &S::ProverioGoogle);
    t.Add("ImaSaveove", &S::ImaSaveove);
    t.Add("ToggleSound", &S::ToggleSound);
    t.Add("ToggleNotif", &S::ToggleNotif);
  }
  void OnEnable() override;

  void KlikNa2DObjekat(std::string imeObjekta);
  void OsveziPosleLoad();
  void SetDateOfBirthAndSize();
  void SrediChecks();
  void SrediJezik();
  void SrediFontZaJezik();
  void ToggleSound();
  void ToggleNotif();
  void ProverioGoogle(std::string pom);
  void ImaSaveove(bool ima);

  // The flag number of a stored language name (the last match), -1 for a name outside the table.
  static int BrojJezika(std::string_view jezik);

 private:
  void Zvuk(bool interfejs) const;
  void PorukaMostu(const char* metoda, const std::string& arg) const;
  void PorukaIgrickimServisima(const char* metoda, MessageArg arg = {}) const;
};

}  // namespace bamboo
