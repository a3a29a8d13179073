// The premium caption names the chest of the shown element, asking the catalogue its flags choose;
// the game stones offer one entry at every level.
#include "customisation/widgets/ProveriPremiumKovceg.h"

#include <string>

#include "../../core/KucaTest.h"
#include "core/text/TekstoviFajla.h"
#include "customisation/widgets/StonesColoringLevelControler.h"
#include "customisation/widgets/TipKovcega.h"
#include "engine/render/Text.h"

namespace bamboo::test {
namespace {

// The two catalogues sit on the same object and share the TipKovcega interface, so the interface
// alone cannot tell which one answered; giving them different types per row does.
class DecorDnevna : public Component, public TipKovcega {
  BAMBOO_COMPONENT(DecorDnevna)
 public:
  int tip = 0;
  int VratiTipKovcega() override { return tip; }
};
class DecorSpavaca : public Component, public TipKovcega {
  BAMBOO_COMPONENT(DecorSpavaca)
 public:
  int tip = 0;
  int VratiTipKovcega() override { return tip; }
};

using PremiumTest = KucaTest;

TEST_F(PremiumTest, TheCaptionNamesTheChest) {
  GameObject* skripta = engine.CreateObject("Katalozi");
  auto* dnevna = skripta->AddComponent<DecorDnevna>();
  auto* spavaca = skripta->AddComponent<DecorSpavaca>();
  // Expected captions come from the same text table as the widget's, so the test does not depend
  // on the wording.
  const std::string prvi = lokalizacija::TekstBezEntera(engine, lokalizacija::kInterfejs, 289);
  const std::string drugi = lokalizacija::TekstBezEntera(engine, lokalizacija::kInterfejs, 291);
  ASSERT_FALSE(prvi.empty());
  // If the two texts were equal, the rows below could not tell chest type 1 from types 2 and 3.
  ASSERT_NE(prvi, drugi);
  struct Slucaj {
    bool dnevnaZastavica, spavacaZastavica;
    int tipDnevna, tipSpavaca;
    std::string natpis;
  };
  // Type 1 gives the first text, 2 and 3 the second, and an unknown type such as 7 leaves the
  // caption alone. With both flags set, spavaca decides: types 1 and 3 give the second text. With
  // no flag, nothing is written.
  for (const Slucaj& s : {Slucaj{true, false, 1, 0, prvi}, Slucaj{true, false, 2, 0, drugi},
                          Slucaj{true, false, 3, 0, drugi}, Slucaj{true, true, 1, 3, drugi},
                          Slucaj{true, false, 7, 1, "staro"}, Slucaj{false, false, 1, 1, "staro"}}) {
    GameObject* o = engine.CreateObject("Natpis");
    // The caption is written when the object is shown, so it stays hidden until the flags, the
    // types and the old text are in place.
    o->SetActive(false);
    auto* p = o->AddComponent<ProveriPremiumKovceg>();
    p->textPremium = o->AddComponent<TextMesh>();
    // A marker text, so that "left unchanged" can be told from "written as empty".
    p->textPremium->text = "staro";
    p->skripta = skripta;
    p->dnevna = s.dnevnaZastavica;
    p->spavaca = s.spavacaZastavica;
    dnevna->tip = s.tipDnevna;
    spavaca->tip = s.tipSpavaca;
    o->SetActive(true);
    EXPECT_EQ(p->textPremium->text, s.natpis) << s.tipDnevna << " " << s.tipSpavaca;
  }
}

TEST(StonesColoring, OneGameStonesEntryAtEveryLevel) {
  StonesColoringLevelControler k;
  for (int level : {0, 1, 12}) {
    const auto l = k.ReturnElementsOnLevel(level);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].level, level);
    EXPECT_EQ(l[0].typeOfElement, TypeOfDressElement::GameStones);
    // Pins the number behind the enum name, so inserting or reordering members ahead of it fails
    // here.
    EXPECT_EQ(static_cast<int>(l[0].typeOfElement), 27);
    EXPECT_EQ(l[0].nameOfElementIndex, 113);
    EXPECT_FLOAT_EQ(l[0].sizeOfName, 1);
  }
}

}  // namespace
}  // namespace bamboo::test
