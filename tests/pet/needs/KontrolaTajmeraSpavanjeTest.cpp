// The sleep timer: remaining time and price from the meters, both display forms, the countdown and
// the dialog it opens, in the house scene.
#include <gtest/gtest.h>

#include "../../core/KucaTest.h"
#include "core/state/Konstante.h"
#include "engine/render/Text.h"
#include "pet/needs/KontrolaEnergija.h"
#include "pet/needs/KontrolaTajmeraSpavanje.h"
#include "engine/render/Presentation.h"
#include "platform/SdlFonts.h"
#include "platform/SdlGraphics.h"
#include "support/Png.h"
#include "support/TempDir.h"

namespace bamboo::test {
namespace {

// Runs the sleep timer inside the house scene, mostly on a separate object with its own meters and
// text fields, so that the test sets the sleep value freely. PodesiTajmerZaSpavacu() turns the
// sleep meter and its tick counter into a remaining time and a price, written to the texts and to
// Konstante. UkljuciTajmer() opens the dialog that fits the player's diamonds, after which engine
// frames run the countdown. One test uses the scene's own timer instead and looks at the drawn
// picture.
class KontrolaTajmeraSpavanjeTest : public KucaTest {
 protected:
  KontrolaTajmeraSpavanjeTest() {
    GameObject* o = engine.CreateObject("SpavanjeTest");
    // Kept off until the references are set, so that neither component wakes with empty fields.
    o->SetActive(false);
    energije = o->AddComponent<KontrolaEnergija>();
    tajmer = o->AddComponent<KontrolaTajmeraSpavanje>();
    tajmer->energije = energije;
    tajmer->kontrolProtoka = hub;
    for (TextMesh** t : {&tajmer->tajmer, &tajmer->tajmer2, &tajmer->brojDijamanataTextUI, &tajmer->brojDijamanataText2UI})
      *t = engine.CreateObject("Tekst", o)->AddComponent<TextMesh>();
    o->SetActive(true);
    engine.Step(1.0 / 60);
  }
  KontrolaEnergija* energije = nullptr;
  KontrolaTajmeraSpavanje* tajmer = nullptr;
};

TEST_F(KontrolaTajmeraSpavanjeTest, TheRemainingTimeAndPriceFollowTheSleepMeter) {
  // Remaining time is the missing points times 9 s, less the ticks already counted, rounded up for
  // display: (100 - 66.7) * 9 - 3 = 296.7, shown as 297 s or 04:57. At 99.5 with 8 ticks the
  // result would be -3.5 and is held at 0. The prices fit one diamond per started 300 s, at least
  // one: 540 s cost 2, 900 s cost 3.
  struct Slucaj {
    float san;
    int brojac;
    const char* vreme;
    int cena;
    int brojacPosle;
  } slucajevi[] = {
      {40, 0, "09:00", 2, 0},
      {0, 0, "15:00", 3, 0},
      {99.5f, 8, "00:00", 1, 8},  // already rested: the next tick adds the missing point
      {95, 0, "00:45", 1, 0},
      {66.7f, 3, "04:57", 1, 3},
  };
  Konstante::spavaAvatar = true;
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.san);
    energije->energijaSpavacaSoba = s.san;
    energije->brojacSekundiSpavaca = s.brojac;
    tajmer->PodesiTajmerZaSpavacu();
    EXPECT_EQ(tajmer->tajmer->text, s.vreme);
    EXPECT_EQ(tajmer->tajmer2->text, s.vreme);
    EXPECT_EQ(Konstante::brojDijamanataZaBudjenje, s.cena);
    EXPECT_EQ(tajmer->brojDijamanataTextUI->text, std::to_string(s.cena));
    EXPECT_EQ(tajmer->brojDijamanataText2UI->text, std::to_string(s.cena));
    // Working out the time must only read the counter; changing it would shift the meter's next
    // point.
    EXPECT_EQ(energije->brojacSekundiSpavaca, s.brojacPosle);
    EXPECT_GE(tajmer->VratiVremeSpavanje(), 0);
  }
}

// The house's own timer, drawn offscreen: the sleep dialog shows the countdown and the price.
TEST_F(KontrolaTajmeraSpavanjeTest, TheHouseSleepDialogShowsTheCountdownAndThePrice) {
  InstallFonts(engine);
  ASSERT_NE(InstallOffscreenGraphics(engine, 540, 960), nullptr);
  auto* kucni = engine.Find("KontrolaTajmeraSpavanje")->GetComponent<KontrolaTajmeraSpavanje>();
  auto* metri = engine.Find("KontrolaEnergija")->GetComponent<KontrolaEnergija>();
  Konstante::spavaAvatar = true;
  // More than the price of 3, so the normal dialog opens and not the one for too few diamonds.
  Konstante::brojDijamanata = 10;
  metri->energijaSpavacaSoba = 0;
  metri->brojacSekundiSpavaca = 0;
  kucni->UkljuciTajmer(true);
  engine.Step(1.0 / 60);
  // One frame has passed, but the time is rounded up, so 899.98 s still reads 15:00.
  EXPECT_EQ(engine.Find("5.SleepTajmerVreme")->GetComponent<TextMesh>()->text, "15:00");
  EXPECT_EQ(engine.Find("5.SleepTajmerCena")->GetComponent<TextMesh>()->text, "3");
  test::TempDir dir("sleep-dialog");
  const std::string png = (dir / "sleep-dialog.png").string();
  ASSERT_TRUE(Presentation::Of(engine).CaptureScreenshot(png));
  uint32_t dijamant = test::PixelRgb(png, 125, 336);  // the diamond on the wake-up button
  // The low byte is blue and the high one red: the pixel has to be strongly blue, which a missing
  // picture on a light or red ground would not give.
  EXPECT_GT(dijamant & 0xFF, 0xC0u) << std::hex << dijamant;
  EXPECT_LT(dijamant >> 16, 0x80u) << std::hex << dijamant;
}

TEST_F(KontrolaTajmeraSpavanjeTest, BothDisplayForms) {
  // Rounding up comes before the choice of form: 3599.5 becomes 3600 and gets the form with hours.
  // Hours do not wrap at a day, so 90061 s is 25:01:01.
  for (auto [sekunde, tekst] : {std::pair{0.0f, "00:00"}, {59.2f, "01:00"}, {3599.0f, "59:59"},
                                {3599.5f, "01:00:00"}, {3725.0f, "01:02:05"}, {90061.0f, "25:01:01"}})
    EXPECT_EQ(KontrolaTajmeraSpavanje::Prikaz(sekunde), tekst) << sekunde;
}

TEST_F(KontrolaTajmeraSpavanjeTest, SwitchingOnOpensTheDialogThePlayersDiamondsAllowAndTheCountdownRuns) {
  Konstante::spavaAvatar = true;
  energije->energijaSpavacaSoba = 40;  // 540 s, 2 diamonds
  // The price is 2, so holding exactly 2 is enough and 1 is not.
  for (auto [dijamanti, dijalog] : {std::pair{2, "5.SleepTajmerDijalogNormal"}, {1, "6.SleepTajmerBezDijamanata"}}) {
    SCOPED_TRACE(dijamanti);
    Konstante::brojDijamanata = dijamanti;
    tajmer->UkljuciTajmer(true);
    EXPECT_TRUE(Vidi(dijalog));
    EXPECT_FALSE(Vidi("ZajednickoZaSobe"));
    EXPECT_TRUE(tajmer->ukljuciTajmer);
    // Closing also brings the shared room controls back, so the second case starts from the same
    // view.
    tajmer->UkljuciTajmer(false);
    EXPECT_FALSE(Vidi(dijalog));
    EXPECT_TRUE(Vidi("ZajednickoZaSobe"));
  }
  Konstante::brojDijamanata = 5;
  tajmer->UkljuciTajmer(true);
  for (int i = 0; i < 90; ++i) engine.Step(1.0 / 60);
  // 90 frames take 1.5 s off 540; the 538.5 s left round up to 539, which is 08:59.
  EXPECT_NEAR(tajmer->vremePunjenjaSec, 538.5, 0.05);
  EXPECT_EQ(tajmer->tajmer->text, "08:59");
}

}  // namespace
}  // namespace bamboo::test
