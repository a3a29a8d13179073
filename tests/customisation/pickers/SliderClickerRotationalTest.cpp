// The colour wheel from its prefab over the house: how a palette fills the arc and which colour
// stands at the top, a tap turning the wheel to the tapped button, a drag gliding on and snapping,
// the arc staying full however far it turns, and the colour reported to the decoration screens in
// their order. The last test draws the wheel and the colour button into the temporary folder.
#include "customisation/pickers/SliderClickerRotational.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "../../economy/EkonomijaKuca.h"
#include "customisation/pickers/BojaDugmeMenjanjeBoja.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "engine/render/Renderer.h"
#include "platform/SdlFonts.h"
#include "platform/SdlGraphics.h"

namespace bamboo::test {
namespace {

std::vector<std::string> javljeno;

// Stand-ins for two decoration screens on one interface object, noting what they were told.
class DecorDnevnaInterfejs : public Component {
  BAMBOO_COMPONENT(DecorDnevnaInterfejs)
 public:
  static void RegisterMethods(auto& t) { t.Add("ColorStuff", &DecorDnevnaInterfejs::ColorStuff); }
  void ColorStuff(int i) { javljeno.push_back("dnevna " + std::to_string(i)); }
};
class DecorKupatiloInterfejs : public Component {
  BAMBOO_COMPONENT(DecorKupatiloInterfejs)
 public:
  static void RegisterMethods(auto& t) { t.Add("ColorStuff", &DecorKupatiloInterfejs::ColorStuff); }
  void ColorStuff(int i) { javljeno.push_back("kupatilo " + std::to_string(i)); }
};

const std::vector<Color> kPaleta = {{0.94f, 0.54f, 0.36f}, {0.30f, 0.69f, 0.48f}, {0.29f, 0.56f, 0.85f},
                                    {0.54f, 0.44f, 0.82f}, {0.85f, 0.38f, 0.61f}, {0.88f, 0.63f, 0.19f},
                                    {0.88f, 0.35f, 0.35f}, {0.23f, 0.69f, 0.66f}};

std::vector<Color> Paleta(int n) {
  std::vector<Color> p;
  for (int i = 0; i < n; ++i) p.push_back(kPaleta[static_cast<size_t>(i) % kPaleta.size()]);
  return p;
}

class PickerTest : public EkonomijaKuca {
 protected:
  PickerTest() {
    javljeno.clear();
    ekran = engine.CreateObject("DecorEkran");
    ekran->AddComponent<DecorDnevnaInterfejs>();
    ekran->AddComponent<DecorKupatiloInterfejs>();
    GameObject* k = engine.scenes().Instantiate("customisation/SliderClickerRotational");
    GameObject* d = engine.scenes().Instantiate("customisation/BojaDugmeMenjanjeBoja");
    EXPECT_TRUE(k && d);
    // In front of everything else in the house, so that the taps find them.
    k->transform().setLocalPosition({0, 0, -3});
    d->transform().setLocalPosition({0, 8, -3});
    krug = k->GetComponent<SliderClickerRotational>();
    dugme = d->GetComponent<BojaDugmeMenjanjeBoja>();
    krug->InterfejsSkripta = dugme->InterfejsSkripta = ekran;
    kamera = krug->HudCamera;
  }
  ~PickerTest() override { javljeno.clear(); }

  GameObject* Dugme(int i) const { return krug->parent_od_dugmica->children()[static_cast<size_t>(i)]; }
  Vec3 Gde(int i) const { return Dugme(i)->transform().position(); }
  Vec2 Ekran(Vec3 svet) const {
    const Vec3 p = kamera->WorldToScreenPoint(svet);
    return {p.x, p.y};
  }
  // A point at `ugao` degrees around the wheel's centre, on the arc of the buttons' feet.
  Vec3 NaKrugu(float ugao) const {
    const Vec3 c = krug->centerPoint;
    return {c.x + 12.4f * std::cos(ugao * 0.0174533f), c.y + 12.4f * std::sin(ugao * 0.0174533f), 0};
  }
  Color BojaNa(int i) const {
    return Dugme(i)->children()[0]->children()[0]->GetComponent<SpriteRenderer>()->color;
  }
  // The shown buttons from left to right.
  std::vector<int> SlevaNadesno() const {
    std::vector<int> v;
    for (int i = 0; i < static_cast<int>(krug->parent_od_dugmica->children().size()); ++i)
      if (Dugme(i)->activeSelf()) v.push_back(i);
    std::sort(v.begin(), v.end(), [&](int a, int b) { return Gde(a).x < Gde(b).x; });
    return v;
  }
  // The arc as it must always be: the colours run on by one from left to right, each button wears
  // the colour its place names, and the top entry is the colour of the button nearest the top.
  void LukJeCeo(int n, const std::string& slucaj) const {
    const std::vector<int> luk = SlevaNadesno();
    ASSERT_EQ(luk.size(), krug->indeksiBoja.size()) << slucaj;
    for (size_t j = 0; j < luk.size(); ++j) {
      const int boja = krug->indeksiBoja[j];
      if (j > 0) {
        EXPECT_EQ(boja, (krug->indeksiBoja[j - 1] + 1) % n) << slucaj << " at " << j;
      }
      EXPECT_EQ(BojaNa(luk[j]), kPaleta[static_cast<size_t>(boja) % kPaleta.size()]) << slucaj << " at " << j;
    }
    EXPECT_EQ(krug->BojaDugmeta(krug->VratiIndeksNajviseg()), krug->indeksiBoja[4]) << slucaj;
  }
  // Glides frame by frame until the wheel rests (a minute of frames at most); the frames it took.
  int DoKraja() {
    int n = 0;
    while (krug->bool_prst_gore && n < 3600) Sekundi(1.0 / 60), ++n;
    EXPECT_FALSE(krug->bool_prst_gore) << "still turning";
    return n;
  }
  // The top button stands exactly at the top.
  void NaVrhu(const std::string& slucaj) const {
    const Vec3 gore = Gde(krug->VratiIndeksNajviseg());
    EXPECT_NEAR(gore.x, krug->centerPoint.x, 1e-3) << slucaj;
  }

  GameObject* ekran = nullptr;
  SliderClickerRotational* krug = nullptr;
  BojaDugmeMenjanjeBoja* dugme = nullptr;
  Camera* kamera = nullptr;
};

TEST_F(PickerTest, APaletteFillsTheArcWithTheSelectedColourAtTheTop) {
  ASSERT_NE(kamera, nullptr);
  krug->Setuj_Vrednosti(Paleta(8), 6);
  EXPECT_EQ(krug->indeksiBoja, (std::vector<int>{2, 3, 4, 5, 6, 7, 0, 1, 2}));
  EXPECT_FLOAT_EQ(krug->rotacija(), 13) << "two steps anticlockwise";
  EXPECT_EQ(SlevaNadesno(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 0, 1})) << "buttons 0 and 1 moved to the right end";
  EXPECT_EQ(krug->VratiIndeksNajviseg(), 6);
  EXPECT_FALSE(Dugme(9)->activeSelf());
  NaVrhu("8 at 6");
  EXPECT_TRUE(javljeno.empty()) << "filling reports nothing";

  // Any palette from one colour up, and a selected index outside it wraps round.
  struct Slucaj {
    int n, izabrana, gore;
  };
  for (const Slucaj& s : {Slucaj{8, 0, 0}, Slucaj{8, 7, 7}, Slucaj{12, 11, 11}, Slucaj{15, 1, 1}, Slucaj{1, 0, 0},
                          Slucaj{2, 1, 1}, Slucaj{3, 2, 2}, Slucaj{3, 5, 2}, Slucaj{4, -1, 3}}) {
    const std::string slucaj = std::to_string(s.n) + " at " + std::to_string(s.izabrana);
    krug->Setuj_Vrednosti(Paleta(s.n), s.izabrana);
    EXPECT_EQ(krug->indeksiBoja[4], s.gore) << slucaj;
    EXPECT_EQ(krug->indeksiBoja.size(), static_cast<size_t>(std::max(s.n + 1, 9))) << slucaj;
    LukJeCeo(s.n, slucaj);
    NaVrhu(slucaj);
  }
}

TEST_F(PickerTest, ATapTurnsTheWheelOneDegreeAFrameUntilTheButtonIsHighest) {
  struct Slucaj {
    const char* ime;
    int boja;
    float prviKorak;
  };
  for (const Slucaj& s : {Slucaj{"Boja2", 2, -1}, Slucaj{"Boja7", 7, 1}, Slucaj{"Boja0", 0, -1}}) {
    krug->Setuj_Vrednosti(Paleta(8), 4);
    javljeno.clear();
    log.Clear();
    const Vec3 p = Gde(s.boja);
    Pritisni(Ekran(p));
    Pomeri(Ekran(p + Vec3{0.2f, -0.2f, 0}));  // a finger that hardly moves still taps
    EXPECT_FLOAT_EQ(krug->rotacija(), 0) << s.ime;
    Pusti(Ekran(p + Vec3{0.2f, -0.2f, 0}));
    EXPECT_TRUE(log.Contains(std::string("OVO JE KLIK ") + (s.ime + 4))) << s.ime;
    Sekundi(1.0 / 60);
    EXPECT_FLOAT_EQ(krug->rotacija(), s.prviKorak) << s.ime;
    DoKraja();
    EXPECT_EQ(krug->VratiIndeksNajviseg(), s.boja) << s.ime;
    EXPECT_EQ(krug->indeksiBoja[4], s.boja) << s.ime;
    NaVrhu(s.ime);
    const std::string b = std::to_string(s.boja);
    EXPECT_EQ(javljeno, (std::vector<std::string>{"dnevna " + b, "kupatilo " + b})) << s.ime;
    LukJeCeo(8, s.ime);
  }
}

TEST_F(PickerTest, ADragGlidesOnAndSnapsTheNearestButtonToTheTop) {
  krug->Setuj_Vrednosti(Paleta(8), 4);
  // A quick flick to the left on the wheel's rim turns it anticlockwise, and it glides on.
  Pritisni(Ekran(NaKrugu(90)));
  for (float ugao : {93.0f, 97.0f, 101.0f, 105.0f}) Pomeri(Ekran(NaKrugu(ugao)));
  Pusti(Ekran(NaKrugu(105)));
  const float pustena = krug->rotacija();
  EXPECT_NEAR(pustena, 15, 0.05);
  const int kadrova = DoKraja();
  EXPECT_GT(kadrova, 10) << "it glides before it snaps";
  EXPECT_GT(krug->rotacija(), pustena + 6.5f);
  EXPECT_NEAR(std::remainder(krug->rotacija(), 6.5f), 0, 1e-3) << krug->rotacija();
  NaVrhu("after the glide");
  LukJeCeo(8, "after the glide");
  ASSERT_EQ(javljeno.size(), 2u);
  EXPECT_EQ(javljeno[0], "dnevna " + std::to_string(krug->indeksiBoja[4]));

  // A slow drag that stops before the release snaps at once, and so does a tap on the wheel's
  // background while it stands still.
  const int gore = krug->indeksiBoja[4];
  javljeno.clear();
  Pritisni(Ekran(NaKrugu(90)));
  Pomeri(Ekran(NaKrugu(92)));
  Pomeri(Ekran(NaKrugu(92)));
  Pusti(Ekran(NaKrugu(92)));
  EXPECT_EQ(DoKraja(), 1);
  NaVrhu("slow drag");
  EXPECT_EQ(krug->indeksiBoja[4], gore) << "two degrees keep the same button nearest the top";
  EXPECT_EQ(javljeno.size(), 2u);
  javljeno.clear();
  const Vec3 pozadina = NaKrugu(90) + Vec3{0, -0.3f, 0};
  Pritisni(Ekran(pozadina));
  Pusti(Ekran(pozadina));
  EXPECT_EQ(DoKraja(), 1);
  EXPECT_EQ(javljeno, (std::vector<std::string>{"dnevna " + std::to_string(gore), "kupatilo " + std::to_string(gore)}));
}

TEST_F(PickerTest, TheArcStaysFullHoweverFarTheWheelTurns) {
  for (int n : {8, 3}) {
    krug->Setuj_Vrednosti(Paleta(n), 0);
    krug->Pritisak(NaKrugu(90), false);
    float ugao = 90;
    for (float cilj : {150.0f, 20.0f, 95.0f}) {
      while (ugao != cilj) {
        ugao = cilj > ugao ? std::min(cilj, ugao + 1.5f) : std::max(cilj, ugao - 1.5f);
        krug->Prevuci(NaKrugu(ugao), 1.0f / 60);
      }
      LukJeCeo(n, std::to_string(n) + " colours turned to " + std::to_string(cilj));
    }
    krug->Otpusti("");
    DoKraja();
    LukJeCeo(n, std::to_string(n) + " colours at rest");
    NaVrhu(std::to_string(n) + " colours at rest");
  }
}

TEST_F(PickerTest, TheColourButtonStepsToTheNextColourAndWraps) {
  struct Slucaj {
    int n, izabrana, tapova, posle;
  };
  for (const Slucaj& s : {Slucaj{3, 2, 1, 0}, Slucaj{3, 0, 2, 2}, Slucaj{8, 7, 1, 0}, Slucaj{1, 0, 2, 0},
                          Slucaj{3, 5, 1, 0}}) {
    const std::string slucaj = std::to_string(s.n) + " at " + std::to_string(s.izabrana);
    dugme->Setuj_Vrednosti(Paleta(s.n), s.izabrana);
    EXPECT_EQ(dugme->bojaIkonice->color, kPaleta[static_cast<size_t>(dugme->trenutniIndeks)]) << slucaj;
    javljeno.clear();
    log.Clear();
    for (int i = 0; i < s.tapova; ++i) Tapni("BojaDuggme");
    EXPECT_EQ(dugme->trenutniIndeks, s.posle) << slucaj;
    EXPECT_EQ(dugme->bojaIkonice->color, kPaleta[static_cast<size_t>(s.posle)]) << slucaj;
    const std::string b = std::to_string(s.posle);
    ASSERT_EQ(javljeno.size(), static_cast<size_t>(2 * s.tapova)) << slucaj;
    EXPECT_EQ(javljeno[javljeno.size() - 2], "kupatilo " + b) << slucaj << ": the bathroom screen is asked first";
    EXPECT_EQ(javljeno.back(), "dnevna " + b) << slucaj;
    EXPECT_EQ(zvuk.Broj("PustiZvuk(0)"), s.tapova) << slucaj;
  }
  dugme->SimulirajKlikNaProzor();
  EXPECT_EQ(dugme->trenutniIndeks, 1) << "the same step as a tap";
}

TEST_F(PickerTest, DrawnTheSelectedColourStandsUnderTheRingAtTheTop) {
  InstallFonts(engine);
  SdlGraphics* ekranSlike = InstallOffscreenGraphics(engine, 540, 960);
  ASSERT_NE(ekranSlike, nullptr);
  krug->Setuj_Vrednosti(Paleta(8), 6);
  dugme->Setuj_Vrednosti(Paleta(8), 1);
  Sekundi(0.5);
  const auto putanja = std::filesystem::temp_directory_path() / "bamboo-krug-boja.png";
  ASSERT_TRUE(Presentation::Of(engine).CaptureScreenshot(putanja.string()));
  Presentation::Of(engine).Render();
  // The top button pops up above its place on the arc.
  const Vec3 gore = Gde(6) + Vec3{0, 0.68f, 0};
  const Vec2 px = Ekran(gore);
  const Color c = ekranSlike->PixelAt(static_cast<int>(px.x), 960 - static_cast<int>(px.y));
  EXPECT_NEAR(c.r, kPaleta[6].r, 0.02f);
  EXPECT_NEAR(c.g, kPaleta[6].g, 0.02f);
  EXPECT_NEAR(c.b, kPaleta[6].b, 0.02f);
}

}  // namespace
}  // namespace bamboo::test
