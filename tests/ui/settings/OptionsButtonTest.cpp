// The living room's options drop-down: the living room's tap opens a shut drop-down with its clip
// and snaps an open one shut; a request to open an open one plays the clip backwards; the clip and
// the recording button follow whether the platform records the screen.
#include <gtest/gtest.h>

#include "core/KucaTest.h"
#include "core/state/Konstante.h"
#include "engine/anim/Animation.h"
#include "pet/living/DnevnaSoba.h"
#include "ui/settings/OptionsButton.h"

namespace bamboo {
namespace {

class OptionsButtonTest : public test::KucaTest {
 protected:
  OptionsButtonTest() : test::KucaTest(2) {
    opcije = Objekat("OptionsDugme")->GetComponent<OptionsButton>();
    meni = Objekat("OptionsMeni")->GetComponent<Animation>();
  }
  void Sekunde(double s) {
    for (int i = 0; i < int(s * 60 + 0.5); ++i) engine.Step(1.0 / 60);
  }
  bool Otvoren() const { return Objekat("OptionsPadajuci")->activeSelf(); }

  OptionsButton* opcije = nullptr;
  Animation* meni = nullptr;
};

TEST_F(OptionsButtonTest, OpensShutsAndSnapsShut) {
  ASSERT_TRUE(opcije && meni);
  struct Korak {
    bool snimanje;    // the platform records the screen
    bool otvoren;     // the drop-down is open before
    bool arg;
    bool spustene;    // open after the call
    const char* klip;
    bool dugmeSnimanje;
  };
  const Korak koraci[] = {
      {false, false, true, true, "optionsDugmeKrace", false},
      {false, true, true, false, "optionsDugmeKrace", false},  // backwards
      {false, true, false, false, "optionsDugmeIdle", false},
      {true, false, true, true, "optionsDugme", true},
  };
  for (const Korak& k : koraci) {
    SCOPED_TRACE(testing::Message() << k.klip << " open " << k.otvoren << " arg " << k.arg);
    Konstante::podrzanoSnimanje = k.snimanje;
    opcije->OtvoriZatvoriOptionsDugme(false);
    Sekunde(0.1);
    if (k.otvoren) {
      opcije->OtvoriZatvoriOptionsDugme(true);
      Sekunde(0.5);
      ASSERT_TRUE(Otvoren());
    }
    opcije->OtvoriZatvoriOptionsDugme(k.arg);
    EXPECT_EQ(opcije->spusteneOptions, k.spustene);
    EXPECT_EQ(meni->currentClip(), k.klip);
    Sekunde(0.5);
    EXPECT_EQ(Otvoren(), k.spustene);
    EXPECT_EQ(Objekat("SnimanjeDugme")->activeSelf(), k.dugmeSnimanje);
  }
  // The living room's button: a shut drop-down opens with its clip, an open one snaps shut.
  Konstante::podrzanoSnimanje = false;
  opcije->OtvoriZatvoriOptionsDugme(false);
  DnevnaSoba* soba = Objekat("0DnevnaSoba2d")->GetComponent<DnevnaSoba>();
  soba->KlikNa2DObjekat("OptionsDugme");
  Sekunde(0.5);
  EXPECT_TRUE(Otvoren());
  soba->KlikNa2DObjekat("OptionsDugme");
  EXPECT_EQ(meni->currentClip(), "optionsDugmeIdle");
  Sekunde(0.1);
  EXPECT_FALSE(Otvoren());
}

}  // namespace
}  // namespace bamboo
