#pragma once
// What the local save screen and the local load screen share: the rows of up to ten slots, each
// showing the device name, save time, level, coins and diamonds of its slot from the slot header
// keys; the count of the slot files when the screen opens (it resumes after the last file found,
// for as long as the scene lives); and taps that count only when the finger comes up over the
// same button within 0.15 s. The close buttons and the Back key go back to the cloud dialog.
#include <string>
#include <vector>

#include "core/flow/TapPattern.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Camera.h"
#include "engine/render/Text.h"

namespace bamboo {

class KontrolaProtokaKrozEkrane;

class SlotoviEkran : public Component {
 public:
  static constexpr double kNajduziPritisak = 0.15;

  // --- scene data ---
  Camera* HudCamera = nullptr;
  KontrolaProtokaKrozEkrane* kontrolaProtoka = nullptr;
  // One row object per slot, slot 1 first.
  std::vector<GameObject*> Slotovi;
  std::vector<TextMesh*> imenaUredjaja, level, brojKoina, brojDijamanata, vreme;

  // --- state ---
  std::string rez2dKamera;
  double vremeKlika = 0;
  int brojFajlova = 1;
  int brojNadjenih = 0;
  std::string pom;

  void Bind(FieldBinder& b) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  virtual void KlikNa2DObjekat(std::string name) = 0;

 protected:
  // Counts the slot files and lays the rows out for every count up to the number found.
  void Prebroj();
  // Lays the rows out for c slots found; fills row c - 1.
  virtual void Rasporedi(int c) = 0;
  // Row c - 1 from the header keys of slot c.
  void PopuniRed(int c);
  // The close buttons: sound 0 and the cloud dialog.
  bool Zatvori(const std::string& name);
  // The slot number of "<prefix><n>", 0 when the name is not one.
  static int BrojSlota(const std::string& name, std::string_view prefix, int prvi);

 private:
  TapPattern taps_;
  int64_t upaljenFrame_ = -1;
};

}  // namespace bamboo
