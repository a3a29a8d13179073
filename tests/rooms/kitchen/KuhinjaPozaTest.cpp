// The pet in the kitchen of the real house, at every size its house shows: while it plays what it
// plays in the kitchen (waiting, eating, following the finger with food, refusing, the open mouth),
// no part of it drawn on the screen reaches under a shown button of the left column, with or
// without the wheel offer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/KucaTest.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/anim/Animator.h"
#include "pet/pose/PodesavanjeModela.h"
#include "rooms/LjubimacNaEkranu.h"
#include "support/ScreenAreas.h"

namespace bamboo {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kInterfejs = 5;

// Idle, eating and after it, the finger with food (glad and sad), refusing and the open mouth.
const std::vector<int> kAnimacije{0, 14, 16, 200, 300, 400, 500};

class KuhinjaPoza : public test::KucaTest {
 protected:
  explicit KuhinjaPoza(int scena) : KucaTest(scena) {}

  void Proveri(int velicina, bool video) {
    KeyStore::SetInt(PodesavanjeModela::kKljucVelicine, velicina);
    Konstante::imaVideoReklame = video;
    Pozovi("UpaliSobuKuhinju");
    for (int k = 0; k < 66; ++k) engine.Step(kFrame);  // the wheel check runs once a second
    ASSERT_TRUE(Vidi("1Kuhinja2d"));
    ASSERT_EQ(Vidi("SpinTheWheelDugme"), video);
    const auto dugmad = [&] {
      // The left column, which the kitchen's pose stands nearer to; the food lies on the plates
      // in front of the pet on purpose.
      std::vector<test::ScreenArea> d = test::ShownButtons(engine, kInterfejs, 540);
      std::erase_if(d, [](const test::ScreenArea& b) { return b.name.rfind("Hrana", 0) == 0 || b.centre.x > 270; });
      return d;
    };
    for (const std::string& d :
         test::LjubimacPodDugmadima(engine, *Objekat("MainModelParrent"), *Objekat("Ljubimac"), kAnimacije, dugmad))
      ADD_FAILURE() << "size " << velicina << (video ? " with" : " without") << " the wheel, " << d;
    Pozovi("UpaliSobuDnevnu");
    engine.Step(kFrame);
  }
};

class KuhinjaPozaMali : public KuhinjaPoza {
 protected:
  KuhinjaPozaMali() : KuhinjaPoza(2) {}
};
class KuhinjaPozaVeliki : public KuhinjaPoza {
 protected:
  KuhinjaPozaVeliki() : KuhinjaPoza(18) {}
};

TEST_F(KuhinjaPozaMali, ThePetClearsEveryButtonAtSizesOneToThree) {
  for (int v : {1, 2, 3})
    for (bool video : {false, true}) Proveri(v, video);
}

TEST_F(KuhinjaPozaVeliki, TheBigPetClearsEveryButtonAtSizesFourAndFive) {
  for (int v : {4, 5})
    for (bool video : {false, true}) Proveri(v, video);
}

}  // namespace
}  // namespace bamboo
