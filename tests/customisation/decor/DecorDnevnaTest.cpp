// The living room's styles in the real house: the applied style is restored when the house starts
// and when the decoration screen closes; paging previews on the room; the select button applies.
#include <gtest/gtest.h>

#include <string>

#include "support/Colors.h"
#include "core/KucaTest.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "customisation/decor/DecorDnevnaInterfejs.h"
#include "customisation/decor/IzgledMaterijala.h"
#include "customisation/decor/IzgledPovrsine.h"
#include "customisation/decor/ViewElement.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace bamboo {
namespace {

constexpr double kFrame = 1.0 / 60;

class DecorDnevnaTest : public test::KucaTest {
 protected:
  DecorDnevnaTest() { stil = Objekat("DecorDnevnaStil")->GetComponent<ViewElement>(); }

  void Tapni(const std::string& ime) {
    const Vec3 p = Objekat("InterfaceKamera")->GetComponent<Camera>()->WorldToScreenPoint(
        Objekat(ime)->transform().position());
    Input::Of(engine).QueuePointerDown({p.x, p.y});
    engine.Step(kFrame);
    Input::Of(engine).QueuePointerUp({p.x, p.y});
    engine.Step(kFrame);
  }
  void Otvori() {
    hub->UpaliDecorSobuDnevnu();
    engine.Step(kFrame);
    engine.Step(kFrame);
  }
  IzgledPovrsine* Mat(const std::string& povrsina) {
    return Objekat(povrsina + IzgledMaterijala::kUzorak)->GetComponent<IzgledPovrsine>();
  }
  std::string Zid() { return Mat("0DnevnaSoba3dZid")->izgled; }
  bool Upaljen(const char* ime) {
    for (GameObject* o : engine.FindAllNamed(ime)) return o->activeSelf();
    return false;
  }
  int Aktivnih() const {
    int n = 0;
    for (const DecorElement& e : stil->katalog.catArray[0].elements) n += e.active;
    return n;
  }

  ViewElement* stil = nullptr;
};

TEST_F(DecorDnevnaTest, AFreshHouseShowsTheStyleTheDataMarksApplied) {
  EXPECT_FALSE(KeyStore::HasKey("dnevnaActive0"));
  EXPECT_EQ(Zid(), "MenjanjeSoba/ZidoviDnevna/1");
  EXPECT_EQ(Mat("0DnevnaSoba3dTepih")->tiling, (Vec2{3, 2}));
  EXPECT_TRUE(Upaljen("UkrasSlikaSunce"));
  EXPECT_FALSE(Upaljen("UkrasPolica"));
  // The ornaments show and hide with the room they belong to.
  EXPECT_EQ(Objekat("UkrasiDnevna")->parent()->name(), "0DnevnaSoba3d");
}

TEST_F(DecorDnevnaTest, APreviewNotAppliedIsTakenBackWhenTheScreenCloses) {
  Otvori();
  Tapni("btnRight");
  EXPECT_EQ(Zid(), "MenjanjeSoba/ZidoviDnevna/2");
  EXPECT_TRUE(Upaljen("UkrasPolica"));
  EXPECT_FALSE(Upaljen("UkrasSlikaSunce"));
  EXPECT_EQ(Objekat("ElementName")->GetComponent<TextMesh>()->text, "2 / 8");
  Tapni("btnExit");
  EXPECT_EQ(Konstante::kojaSoba, 0);
  EXPECT_EQ(Zid(), "MenjanjeSoba/ZidoviDnevna/1");
  EXPECT_TRUE(Upaljen("UkrasSlikaSunce"));
  EXPECT_FALSE(KeyStore::HasKey("dnevnaActive0"));
}

TEST_F(DecorDnevnaTest, AppliedStyleIsSavedAndComesBackAfterARestart) {
  Otvori();
  Tapni("btnRight");
  auto* ekran = Objekat("4DecorDnevna2d")->GetComponent<DecorDnevnaInterfejs>();
  EXPECT_EQ(ekran->stanje(), DecorInterfejs::Select);
  Tapni("btnSelect");
  EXPECT_EQ(ekran->stanje(), DecorInterfejs::Selected);
  EXPECT_EQ(KeyStore::GetInt("dnevnaActive0", -1), 1);
  EXPECT_TRUE(Konstante::promenioDecorSobe);
  Tapni("btnExit");
  EXPECT_EQ(Zid(), "MenjanjeSoba/ZidoviDnevna/2");

  ASSERT_TRUE(engine.scenes().LoadSceneNow(2));
  engine.Step(kFrame);
  stil = Objekat("DecorDnevnaStil")->GetComponent<ViewElement>();
  EXPECT_EQ(Zid(), "MenjanjeSoba/ZidoviDnevna/2");
  EXPECT_TRUE(stil->katalog.catArray[0].elements[1].active);
  EXPECT_EQ(Aktivnih(), 1);
}

TEST_F(DecorDnevnaTest, LockedAndBuyableStylesSayWhatTheButtonWillDo) {
  Konstante::level = 1;
  Otvori();
  auto* ekran = Objekat("4DecorDnevna2d")->GetComponent<DecorDnevnaInterfejs>();
  EXPECT_EQ(ekran->stanje(), DecorInterfejs::Selected);
  EXPECT_EQ(ekran->activeButtonIndex, 3);
  Tapni("btnRight");  // style 1, free
  Tapni("btnRight");  // style 2, a teaser above the level
  EXPECT_EQ(ekran->stanje(), DecorInterfejs::LockedUntil);
  EXPECT_EQ(Objekat("btnSelectLice")->GetComponent<TextMesh>()->text, "★ 2");
  Tapni("btnSelect");
  EXPECT_EQ(KeyStore::GetInt("dnevnaActive0", -1), -1);
  Tapni("btnLeft");
  EXPECT_EQ(stil->katalog.getCurrentElementIndex(0), 1);
  // Only the categories the catalogue has are offered.
  EXPECT_TRUE(Objekat("btn_Kanvasi_Dugme")->activeInHierarchy());
  EXPECT_FALSE(Objekat("btn_Zid_Dugme")->activeInHierarchy());
}

TEST_F(DecorDnevnaTest, TheBedroomsWallAndBeddingShareTheStylesNumber) {
  auto* spavaca = Objekat("DecorSpavacaStil")->GetComponent<ViewElement>();
  spavaca->Prikazi(0, 7);
  EXPECT_EQ(Mat("3SobaSpavaca3dZid")->izgled, "MenjanjeSoba/ZajednickiPaterniZid/7");
  EXPECT_EQ(Mat("Pokrivac")->izgled, "MenjanjeSoba/PaterniPosteljine/7");
  // A preview is not an apply, and the living room is untouched.
  EXPECT_FALSE(KeyStore::HasKey("spavacaActive0"));
  EXPECT_EQ(Zid(), "MenjanjeSoba/ZidoviDnevna/1");
  // A look that cannot be read leaves the surface in its own colour, without a pattern.
  spavaca->katalog.catArray[0].elements[7].materialID = 99;
  spavaca->Prikazi(0, 7);
  EXPECT_EQ(Mat("Pokrivac")->izgled, "");
  test::ExpectColor(Objekat("Pokrivac")->GetComponent<SpriteRenderer>()->color, test::Hex(0xF7B7C3), "bedding", 0.002f);
  EXPECT_FALSE(Objekat("PokrivacUzorak0")->activeSelf());
}

}  // namespace
}  // namespace bamboo
