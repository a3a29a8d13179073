// The pet in the dress-up room of the real house, at every size its house shows: while it poses
// and while it admires a new look, no part of it drawn on the screen reaches under a shown button.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/KucaTest.h"
#include "core/state/KeyStore.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "pet/pose/PodesavanjeModela.h"
#include "rooms/LjubimacNaEkranu.h"
#include "support/ScreenAreas.h"

namespace bamboo {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kInterfejs = 5;

class DressUpPoza : public test::KucaTest {
 protected:
  explicit DressUpPoza(int scena) : KucaTest(scena) {}

  // Opens the room at a size, has the pet's controller play `animacija` and checks the pet against
  // every shown button at each step over `sekundi` seconds.
  void Proveri(int velicina, int animacija, double sekundi) {
    SCOPED_TRACE("size " + std::to_string(velicina) + ", animation " + std::to_string(animacija));
    KeyStore::SetInt(PodesavanjeModela::kKljucVelicine, velicina);
    hub->UpaliDressUpSobu();
    for (int k = 0; k < 10; ++k) engine.Step(kFrame);  // the room has started its own pose by then
    ASSERT_TRUE(Vidi("10ChangeDressUp"));
    auto* anim = Objekat("MainModelParrent")->GetComponent<Animator>();
    ASSERT_NE(anim, nullptr);
    engine.Find("AnimationKontroler")->SendMessage("PustiAnimacijuBre", animacija);
    const Camera* kamera = test::CameraFor(engine, Objekat("Ljubimac")->layer());
    ASSERT_NE(kamera, nullptr);
    // The pet itself; the sparkles of its effects fly about on purpose.
    const GameObject* telo = test::TeloLjubimca(*Objekat("MainModelParrent"));
    ASSERT_NE(telo, nullptr);
    bool dodir = false;
    for (int f = 0; f < int(sekundi * 60) && !dodir; f += 4) {
      for (int k = 0; k < 4; ++k) engine.Step(kFrame);
      const auto dugmad = test::ShownButtons(engine, kInterfejs, 540);
      if (const std::string d = test::PrvoPreklapanje(test::TackeLjubimca(*telo, *kamera), dugmad); !d.empty()) {
        ADD_FAILURE() << d << " after " << (f + 4) / 60.0 << " s in \"" << anim->GetCurrentStateInfo().name << "\"";
        dodir = true;
      }
    }
    Pozovi("UpaliSobuDnevnu");
    engine.Step(kFrame);
  }
};

class DressUpPozaMali : public DressUpPoza {
 protected:
  DressUpPozaMali() : DressUpPoza(2) {}
};
class DressUpPozaVeliki : public DressUpPoza {
 protected:
  DressUpPozaVeliki() : DressUpPoza(18) {}
};

// What the pet does in the room: its pose, turning round and admiring a new style, and the jump
// for a new outfit.
constexpr int kAnimacije[] = {46, 47, 48, 51};

TEST_F(DressUpPozaMali, ThePetClearsEveryButtonAtSizesOneToThree) {
  for (int v : {1, 2, 3})
    for (int a : kAnimacije) Proveri(v, a, 3);
}

TEST_F(DressUpPozaVeliki, TheBigPetClearsEveryButtonAtSizesFourAndFive) {
  for (int v : {4, 5})
    for (int a : kAnimacije) Proveri(v, a, 3);
}

}  // namespace
}  // namespace bamboo
