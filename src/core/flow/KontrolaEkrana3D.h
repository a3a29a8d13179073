#pragma once
// The 3D rooms of the house: one room object per room number (entries may be empty) and the shared
// 3D root with the pet. The decoration rooms show their plain room without the pet; the
// fortune-teller room shows its own object without the pet, and the teeth room its close-up of
// the pet's mouth instead of the whole pet.
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class KontrolaEkrana3D : public Component {
  BAMBOO_COMPONENT(KontrolaEkrana3D)
 public:
  static constexpr int kPrvaDekorSoba = 4;
  static constexpr int kPoslednjaDekorSoba = 7;
  static constexpr int kPranjeZubaSoba = 12;  // a close-up pet of its own
  static constexpr int kFortuneSoba = 13;

  std::vector<GameObject*> sobe3D;
  GameObject* sve3D = nullptr;

  void Bind(FieldBinder& b) override { b("sobe3D", sobe3D)("sve3D", sve3D); }
  static void RegisterMethods(auto& t) {
    t.Add("UkljuciSobu", &KontrolaEkrana3D::UkljuciSobu);
    t.Add("PromeniSobu", &KontrolaEkrana3D::PromeniSobu);
    t.Add("UgasiSveSobe", &KontrolaEkrana3D::UgasiSveSobe);
    t.Add("UgasiSve", &KontrolaEkrana3D::UgasiSve);
  }

  void UkljuciSobu(int room);
  void PromeniSobu(int room) { UkljuciSobu(room); }
  // Every room object hidden.
  void UgasiSveSobe();
  // Every room object and the shared 3D root hidden.
  void UgasiSve();

 private:
  void Upali(int room);
};

}  // namespace bamboo
