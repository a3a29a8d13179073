// The frame around the teeth game: every way out lands in the bathroom, whichever room opened it;
// the photo hides the interface only for the capture; a tap counts only where it began; the
// mirror fits the screen's shape; the room's label is interface text 68.
#include <gtest/gtest.h>

#include <string>

#include "../../core/CoreTest.h"
#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/state/Konstante.h"
#include "core/text/TekstoviFajla.h"
#include "engine/input/Input.h"
#include "engine/input/Physics.h"
#include "engine/kernel/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Text.h"
#include "engine/services/Resources.h"
#include "pet/photo/ScreenShotKontroler.h"
#include "platform/FileResources.h"
#include "rooms/teeth/PodesiPozadinePranjeZuba.h"
#include "rooms/teeth/PranjeZubaSobaPosebnaScena.h"
#include "rooms/teeth/xmlParserPranjeZuba.h"

namespace bamboo::test {
namespace {

// Sets up the room's 2D part with two real tap targets and a stand-alone 3D object. The
// screen-flow object stays switched off and only its methods are called; its effect is read from
// Konstante::kojaSoba.
class PranjeZubaSobaPosebnaScenaTest : public CoreTest {
 protected:
  PranjeZubaSobaPosebnaScenaTest() {
    engine.SetService<Resources>(std::make_unique<FileResources>(BAMBOO_RESOURCE_DIR));
    GameObject* h = engine.CreateObject(KontrolaProtokaKrozEkrane::kObjectName);
    h->SetActive(false);
    hub = h->AddComponent<KontrolaProtokaKrozEkrane>();
    GameObject* k = engine.CreateObject("InterfaceKamera");
    k->transform().setPosition({0, 0, -10});
    kamera = k->AddComponent<Camera>();
    kamera->orthographicSize = 8;

    GameObject* s = engine.CreateObject("12PranjeZuba2d");
    // Off until OtvoriIz, so the room is first enabled with its references and lists filled.
    s->SetActive(false);
    soba = s->AddComponent<PranjeZubaSobaPosebnaScena>();
    soba->kontrolaProtoka = hub;
    soba->HudCamera = kamera;
    zatvori = Dugme("CloseDugme", {3.45f, 7.05f});
    slikaj = Dugme("ScreenshotDugme", {3.45f, 5.25f});
    // What the photo has to hide and bring back.
    soba->stvariZaSlikanje = {zatvori, slikaj};
    igra3d = engine.CreateObject("12PranjeZuba3d");
    igra3d->SetActive(false);
    // Switched on and off together with the room, as the way-out test checks.
    soba->objektiPranjeZuba = {igra3d};
  }
  GameObject* Dugme(const char* ime, Vec2 gde) {
    GameObject* d = engine.CreateObject(ime, soba->gameObject());
    d->transform().setPosition({gde.x, gde.y, 0});
    // The buttons stand 1.8 apart in height and their boxes are 1.5 tall, so a tap cannot hit
    // both.
    d->AddComponent<BoxCollider>()->size = {1.5f, 1.5f, 0.2f};
    return d;
  }
  Vec2 Ekran(const GameObject* o) const {
    Vec3 s = kamera->WorldToScreenPoint(o->transform().position());
    return {s.x, s.y};
  }
  void Korak(double sekundi = 1.0 / 60) {
    for (int i = 0, n = std::max(1, int(sekundi * 60 + 0.5)); i < n; ++i) engine.Step(1.0 / 60);
  }
  // The room opened from `odakle` through the screen flow, as the room bar and the sink open it.
  void OtvoriIz(int odakle) {
    // The starting room must be current before the flow moves on to the teeth room. The flow holds
    // no reference to this room here, so the test switches the room on itself.
    hub->UpaliSobu(odakle);
    hub->PranjeZubaSoba();
    soba->gameObject()->SetActive(true);
    Korak();
  }

  KontrolaProtokaKrozEkrane* hub = nullptr;
  Camera* kamera = nullptr;
  PranjeZubaSobaPosebnaScena* soba = nullptr;
  GameObject* zatvori = nullptr;
  GameObject* slikaj = nullptr;
  GameObject* igra3d = nullptr;
};

// Four starting rooms times three ways out, always ending in room 2. The direct call checks the
// button's handler, the tap adds pointer input and hit testing, and the third goes through the
// back key.
TEST_F(PranjeZubaSobaPosebnaScenaTest, EveryWayOutLandsInTheBathroom) {
  enum class Izlaz { Dugme, Tap, Nazad };
  for (int odakle : {0, 1, 2, 3}) {
    for (Izlaz izlaz : {Izlaz::Dugme, Izlaz::Tap, Izlaz::Nazad}) {
      OtvoriIz(odakle);
      ASSERT_EQ(Konstante::kojaSoba, 12);
      EXPECT_TRUE(Konstante::uPranjeZubaJe);
      EXPECT_TRUE(igra3d->activeSelf());
      Input& in = Input::Of(engine);
      switch (izlaz) {
        case Izlaz::Dugme: soba->KlikNa2DObjekat("CloseDugme"); break;
        case Izlaz::Tap:
          // Press and release are queued in separate frames, so the room sees the tap begin and
          // end.
          in.QueuePointerDown(Ekran(zatvori));
          Korak();
          in.QueuePointerUp(Ekran(zatvori));
          Korak();
          break;
        case Izlaz::Nazad:
          in.QueueKeyDown(std::string(Input::kBackKey));
          Korak();
          in.QueueKeyUp(std::string(Input::kBackKey));
          Korak();
          break;
      }
      EXPECT_EQ(Konstante::kojaSoba, 2) << "from room " << odakle << ", way out " << int(izlaz);
      // Switching the room off clears the flag and hides the 3D part, which also leaves a clean
      // start for the next round.
      soba->gameObject()->SetActive(false);
      EXPECT_FALSE(Konstante::uPranjeZubaJe);
      EXPECT_FALSE(igra3d->activeSelf());
    }
  }
}

// The press lands on the close button and the release on the photo button. Neither may act: the
// room stays 12 and the interface stays visible.
TEST_F(PranjeZubaSobaPosebnaScenaTest, ATapCountsOnlyWhereItBeganAndTheShopCountersOpenNothing) {
  OtvoriIz(1);
  Input& in = Input::Of(engine);
  in.QueuePointerDown(Ekran(zatvori));
  Korak();
  in.QueuePointerUp(Ekran(slikaj));
  Korak();
  EXPECT_EQ(Konstante::kojaSoba, 12);
  EXPECT_TRUE(zatvori->activeSelf()) << "no photo was taken either";
  for (const char* d : {"CoinsHolderDugme", "DiamondsHolderDugme"}) {
    soba->KlikNa2DObjekat(d);
    EXPECT_EQ(Konstante::kojaSoba, 12) << d;
    EXPECT_TRUE(soba->gameObject()->activeSelf()) << d;
  }
}

// The click hides both buttons at once, before any frame runs, and within 0.3 s, which is 18
// frames, they must be back.
TEST_F(PranjeZubaSobaPosebnaScenaTest, ThePhotoHidesTheInterfaceOnlyUntilTheCapture) {
  OtvoriIz(2);
  soba->KlikNa2DObjekat("ScreenshotDugme");
  EXPECT_TRUE(ScreenShotKontroler::izPranjaZuba);
  EXPECT_FALSE(zatvori->activeSelf());
  EXPECT_FALSE(slikaj->activeSelf());
  Korak(0.3);
  EXPECT_TRUE(zatvori->activeSelf()) << "the interface is back right after the capture";
  EXPECT_TRUE(slikaj->activeSelf());
  // The flag is static and would carry over into later tests.
  ScreenShotKontroler::izPranjaZuba = false;
}

// Without the shift flag the scale follows width / height: 0.5625 * 27.712765 - 12.984574 + 0.05 =
// 2.653856, the same for 1080x1920 and 540x960. With the flag set, both a taller and a wider
// screen are expected to give that same value, whatever their ratio.
TEST(PodesiPozadinePranjeZubaSkala, TheMirrorFitsTheScreenShape) {
  struct Slucaj {
    int w, h;
    bool pomerio;
    float skala;
  } slucajevi[] = {
      {1080, 1920, false, 2.653856f}, {540, 960, false, 2.653856f}, {1080, 2340, true, 2.653856f},
      {1536, 2048, true, 2.653856f},  {1000, 1780, false, 1000.0f / 1780 * 27.712765f - 12.984574f + 0.05f},
  };
  for (const Slucaj& s : slucajevi)
    EXPECT_NEAR(PodesiPozadinePranjeZuba::Skala(s.w, s.h, s.pomerio), s.skala, 2e-5) << s.w << "x" << s.h;
}

// The expected text is loaded from the same language files, so the test checks the choice of
// entry, the display form and the font, and not the wording.
TEST_F(PranjeZubaSobaPosebnaScenaTest, TheLabelIsInterfaceText68InEveryLanguage) {
  for (const char* jezik : {"Engleski", "Srpski", "Arapski", "Tajlandski", "Kineski"}) {
    // The language is stored before the label component is added, and each language gets a new
    // label, so none keeps the text of the one before.
    KeyStore::SetString("jezik", jezik);
    GameObject* o = engine.CreateObject(std::string("Natpis") + jezik);
    TextMesh* t = engine.CreateObject("Tekst", o)->AddComponent<TextMesh>();
    auto* r = o->AddComponent<xmlParserPranjeZuba>();
    r->Tekstovi = {t};
    Korak();
    const TekstoviFajla* f = lokalizacija::Ucitaj(engine, lokalizacija::kInterfejs, jezik);
    ASSERT_NE(f, nullptr);
    // An empty entry would make the comparison below pass with a blank label.
    EXPECT_FALSE(f->Tekst(68).empty()) << jezik;
    // Prikaz turns the stored text into the form that is drawn, so the label has to match that and
    // not the raw entry.
    EXPECT_EQ(t->text, f->Prikaz(f->Tekst(68))) << jezik;
    EXPECT_EQ(t->font, std::string(FontFamilije(FontKlasaZaJezik(jezik)))) << jezik;
  }
}

}  // namespace
}  // namespace bamboo::test
