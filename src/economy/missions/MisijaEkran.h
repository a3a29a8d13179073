#pragma once
// The missions screen's input, on the screen's root object (full-screen screen 14): each time the
// screen shows, the missions controller builds its rows; the close button and Back return to the
// room it came from; a Collect tap locks the taps, presses the button and half a second later
// collects that mission. Hiding the screen stops a pending collection and removes the rows.
#include <string>

#include "core/flow/TapPattern.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class Camera;
class KontrolaProtokaKrozEkrane;
class KontrolaZvuka;

class MisijaEkran : public Component {
  BAMBOO_COMPONENT(MisijaEkran)
 public:
  static constexpr double kPreSakupljanja = 0.5;
  static constexpr size_t kDuzinaImenaCollect = 12;  // "CollectDugme"

  Camera* HudCamera = nullptr;
  KontrolaZvuka* kojiZvuk = nullptr;
  KontrolaProtokaKrozEkrane* kontrolaProtoka = nullptr;
  bool blokirajKlik = false;
  std::string rez2dKamera;
  std::string pom;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void KlikNa2DObjekat(std::string name);
  // The house entry reaches the missions controller through the screen.
  void PodesiAktivneMisije();
  void ProveriZavrseneMisije();

 private:
  Routine Sakupljanje(int index);
  TapPattern taps_;
  // The frame it was shown in: the tap that opened it must not also press a row.
  int64_t upaljenFrame_ = -1;
};

void MisijaEkran::RegisterMethods(auto& t) {
  t.Add("KlikNa2DObjekat", &MisijaEkran::KlikNa2DObjekat);
  t.Add("PodesiAktivneMisije", &MisijaEkran::PodesiAktivneMisije);
  t.Add("ProveriZavrseneMisije", &MisijaEkran::ProveriZavrseneMisije);
}

}  // namespace bamboo
