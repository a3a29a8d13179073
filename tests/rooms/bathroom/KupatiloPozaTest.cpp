// The pet in the bathroom of the real house, at every size its house shows: while it plays what it
// plays in the bathroom, no part of it drawn on the screen reaches under the toilet sign (the
// room's button to the toilet) or under a shown button of the bar's left column, with or without
// the wheel offer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/KucaTest.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/anim/Animator.h"
#include "engine/input/Physics.h"
#include "pet/pose/PodesavanjeModela.h"
#include "rooms/LjubimacNaEkranu.h"
#include "support/ScreenAreas.h"

namespace bamboo {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kInterfejs = 5;

// Idle, the wee dance, the teeth, and the relief after the toilet.
const std::vector<int> kAnimacije{0, 10, 11, 12, 70, 19};

class KupatiloPoza : public test::KucaTest {
 protected:
  explicit KupatiloPoza(int scena) : KucaTest(scena) {}

  void Proveri(int velicina, bool video) {
    KeyStore::SetInt(PodesavanjeModela::kKljucVelicine, velicina);
    Konstante::imaVideoReklame = video;
    Pozovi("UpaliSobuKupatilo");
    for (int k = 0; k < 66; ++k) engine.Step(kFrame);  // the wheel check runs once a second
    ASSERT_TRUE(Vidi("2Kupatilo2d"));
    ASSERT_EQ(Vidi("SpinTheWheelDugme"), video);
    const GameObject* znak = Objekat("WC_Znak");
    ASSERT_NE(znak, nullptr);
    ASSERT_TRUE(znak->activeInHierarchy());
    const auto* box = znak->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    const test::ScreenArea wc = test::OnScreen(engine, *znak, {box->size.x, box->size.y}, {box->center.x, box->center.y}, false);
    const auto dugmad = [&] {
      // The toilet sign and the left column, on the side the pet's left ear reaches to.
      std::vector<test::ScreenArea> d = test::ShownButtons(engine, kInterfejs, 540);
      std::erase_if(d, [](const test::ScreenArea& b) { return b.centre.x > 270; });
      d.push_back(wc);
      return d;
    };
    for (const std::string& d :
         test::LjubimacPodDugmadima(engine, *Objekat("MainModelParrent"), *Objekat("Ljubimac"), kAnimacije, dugmad))
      ADD_FAILURE() << "size " << velicina << (video ? " with" : " without") << " the wheel, " << d;
    Pozovi("UpaliSobuDnevnu");
    engine.Step(kFrame);
  }
};

class KupatiloPozaMali : public KupatiloPoza {
 protected:
  KupatiloPozaMali() : KupatiloPoza(2) {}
};
class KupatiloPozaVeliki : public KupatiloPoza {
 protected:
  KupatiloPozaVeliki() : KupatiloPoza(18) {}
};

TEST_F(KupatiloPozaMali, ThePetClearsTheToiletSignAndEveryButtonAtSizesOneToThree) {
  for (int v : {1, 2, 3})
    for (bool video : {false, true}) Proveri(v, video);
}

TEST_F(KupatiloPozaVeliki, TheBigPetClearsTheToiletSignAndEveryButtonAtSizesFourAndFive) {
  for (int v : {4, 5})
    for (bool video : {false, true}) Proveri(v, video);
}

}  // namespace
}  // namespace bamboo
