// The looks on the pet model: previews start from the worn look (a worn costume survives them),
// costume 0 brings the worn items back, face paint 0 hides the projector, a missing table entry
// gives the authored colours back, patterns show only with a pattern colour, the small and the
// big pet's fur tables, one element on a display model, and the shower's stripping and restoring.
#include "customisation/dress/OdevanjeModela.h"

#include <gtest/gtest.h>

#include "GarderobaTest.h"
#include "engine/kernel/Log.h"

namespace bamboo::test {
namespace {

// Nothing is loaded in SetUp here: a test first writes its keys or picks its scene and then calls
// Ucitaj itself, because the stored look is put on during loading.
class OdevanjeModelaTest : public GarderobaTest {
 protected:
  // Wears element e of category c as the dress-up screen does.
  void Obuci(int c, int e) {
    d->SetElement(c, e);
    d->SetActiveDataForCategory(c);
  }
  // Which of the wearables are switched on, in a fixed order.
  std::string Upaljeni() const {
    // Expected strings are compared whole, so the order of this list is part of every expectation.
    // Each name is judged by its own switch, not by whether its parents are on.
    std::string s;
    for (const char* o : {"Kostim1", "Kostim2", "Outfit0", "Outfit1", "Outfit2", "Naocare1", "Naocare2", "Kosa0", "Kosa1",
                          "Kosa2", "Projektor"})
      if (Upaljen(o)) s += std::string(s.empty() ? "" : " ") + o;
    return s;
  }
};

TEST_F(OdevanjeModelaTest, TheStoredLookIsWornAtLoad) {
  KeyStore::SetInt("characterActive2", 0);
  KeyStore::SetInt("characterActive3", 1);
  KeyStore::SetInt("characterActive4", 2);
  KeyStore::SetInt("characterActive6", 2);
  KeyStore::SetInt("characterActive0", 1);
  Ucitaj();
  EXPECT_EQ(Upaljeni(), "Outfit1 Naocare2 Kosa0 Projektor");
  EXPECT_EQ(Boja("Oko"), Hex("#2020A0"));
  EXPECT_EQ(Boja("Projektor/Boja"), Hex("#80FF80"));

  // The other keys are still stored from the first load: outfit 1 and glasses 2 are hidden by the
  // costume, while face paint isn't covered by the costume rule and keeps its projector.
  KeyStore::SetInt("characterActive2", 2);
  Ucitaj();
  EXPECT_EQ(Upaljeni(), "Kostim2 Projektor") << "a stored costume hides what the earlier categories showed";
  EXPECT_EQ(Boja("Kostim2/Kostim2Boja"), Hex("#AA00AA"));
}

TEST_F(OdevanjeModelaTest, AWornCostumeSurvivesPreviewsOfEyesFurAndFacePaint) {
  Ucitaj();
  d->costumeSelected = true;
  Obuci(2, 1);
  Obuci(6, 1);
  // Each preview starts again from the worn look. Previewing face paint 0 switches the projector
  // off, and the eyes preview after it shows the projector again because face paint 1 is still
  // worn.
  for (auto [c, e] : {std::pair{0, 1}, {1, 2}, {6, 2}, {6, 0}, {0, 0}}) {
    d->ViewElement(c, e);
    const bool boja = !(c == 6 && e == 0);
    EXPECT_EQ(Upaljeni(), boja ? "Kostim1 Projektor" : "Kostim1") << "preview " << c << "," << e;
  }
}

TEST_F(OdevanjeModelaTest, ViewingCostumeZeroShowsTheWornItemsAgain) {
  Ucitaj();
  d->SetActiveProp(4, 2);
  d->SetActiveProp(5, 1);
  d->SetActiveProp(2, 1);
  d->costumeSelected = true;
  d->ViewElement(2, 1);
  EXPECT_EQ(Upaljeni(), "Kostim1");
  // Glasses 2 and hair 1 kept their worn marks under the costume, so previewing costume 0 can show
  // them again without any key being read.
  d->ViewElement(2, 0);
  EXPECT_EQ(Upaljeni(), "Outfit0 Naocare2 Kosa1");
}

TEST_F(OdevanjeModelaTest, ACatalogueThatMarksNoCostumeWornWearsNone) {
  Ucitaj();
  // The costume category now reports kNema, which has to be treated like costume 0, both on the
  // model and in the selected test.
  E(2, 0).active = false;
  d->ViewElement(0, 1);
  EXPECT_EQ(Upaljeni(), "Outfit0 Kosa0");
  Pokazi(3, 0);
  EXPECT_TRUE(d->IsCurrentElementSelected());
}

TEST_F(OdevanjeModelaTest, PreviewsOfGlassesHatsAndOutfitsWithAndWithoutCostumeMode) {
  struct Slucaj {
    bool costumeSelected;
    int c, e;
    const char* upaljeni;
  };
  for (Slucaj s : {Slucaj{true, 4, 1, "Kostim1 Naocare1"}, {false, 4, 1, "Outfit0 Naocare1 Kosa0"},
                   {true, 3, 1, "Kostim1 Outfit1"}, {false, 5, 2, "Outfit0 Kosa2"}}) {
    SCOPED_TRACE(testing::Message() << s.costumeSelected << " " << s.c << "," << s.e);
    // Loading again for each row drops the marks and objects the previous preview left behind.
    // With costumeSelected true the previewed item is added to the worn costume; with false the
    // costume is left out and the worn outfit and hair appear, except where the preview replaces
    // them.
    Ucitaj();
    d->SetActiveProp(2, 1);
    d->costumeSelected = s.costumeSelected;
    d->ViewElement(s.c, s.e);
    EXPECT_EQ(Upaljeni(), s.upaljeni);
  }
  d->costumeSelected = false;
  d->SetActiveProp(2, 0);
  d->ViewElement(3, 1);
  EXPECT_EQ(Boja("Outfit1/Outfit1Boja"), Hex("#AAAA00")) << "the outfit's style";
  d->ViewElement(5, 1);
  EXPECT_EQ(Boja("Kosa1/Kosa1Boja"), Hex("#00AA00")) << "the hat's style";
}

TEST_F(OdevanjeModelaTest, LookTablesColourMaterialsAndAMissingEntryGivesTheAuthoredColoursBack) {
  Ucitaj();
  struct Slucaj {
    int c, e;
    const char* objekat;
    const char* boja;
    bool uzorak;  // the body fur's pattern shows
  };
  for (Slucaj s : {Slucaj{0, 1, "Oko", "#2020A0", false}, {0, 2, "Oko", "#333333", false},
                   {1, 1, "Telo", "#C08040", true}, {1, 1, "TeloUzorak", "#603010", true},
                   {1, 2, "Telo", "#E0E0E0", false}, {1, 0, "Glava", "#FAFAFA", false}}) {
    SCOPED_TRACE(testing::Message() << s.c << "," << s.e << " " << s.objekat);
    d->ViewElement(s.c, s.e);
    EXPECT_EQ(Boja(s.objekat), Hex(s.boja));
    // This is checked in every row, so fur 2 also proves that the pattern shown by fur 1 is
    // switched off again.
    EXPECT_EQ(Vidljiv("TeloUzorak"), s.uzorak);
  }
  // The eyes are coloured first, so that the call with kNema has a change to undo.
  d->ViewElement(0, 1);
  d->PodesiOci(DressCharacter::kNema);
  EXPECT_EQ(Boja("Oko"), Hex("#333333")) << "nothing worn: no table entry";
}

TEST_F(OdevanjeModelaTest, TheBigPetsHouseTakesItsFurFromTheAdultTables) {
  // The same fur element is viewed in both houses; only the scene number decides which tables are
  // read.
  for (auto [scena, telo, glava] : {std::tuple{2, "#C08040", "#C08040"}, {18, "#FF0000", "#FFFFFF"}}) {
    SCOPED_TRACE(scena);
    Ucitaj(scena);
    d->ViewElement(1, 1);
    EXPECT_EQ(Boja("Telo"), Hex(telo));
    EXPECT_EQ(Boja("Glava"), Hex(glava)) << "the big pet's head table is missing: authored colour";
  }
}

TEST_F(OdevanjeModelaTest, ADisplayModelShowsOneElement) {
  Ucitaj();
  struct Slucaj {
    int c, e;
    const char* upaljeni;
  };
  // Glasses and hats bring the standard outfit along, outfits and glasses the standard hair, while
  // a costume stands alone. Eyes and face paint switch on none of the listed objects, not even the
  // projector. Index 7 is past the three outfits and falls back to the standard look.
  for (Slucaj s : {Slucaj{2, 2, "Kostim2"}, {3, 2, "Outfit2 Kosa0"}, {4, 1, "Outfit0 Naocare1 Kosa0"},
                   {5, 2, "Outfit0 Kosa2"}, {0, 1, ""}, {6, 1, ""}, {3, 7, "Outfit0 Kosa0"}}) {
    SCOPED_TRACE(testing::Message() << s.c << "," << s.e);
    d->PrikaziSamoJedanElement(s.c, s.e);
    EXPECT_EQ(Upaljeni(), s.upaljeni);
  }
  // The eye colour comes from the {0, 1} row; the rows after it leave the eyes alone.
  EXPECT_EQ(Boja("Oko"), Hex("#2020A0"));
}

TEST_F(OdevanjeModelaTest, TheShowerStripsThePetAndLeavingPutsTheWornLookBack) {
  KeyStore::SetInt("characterActive4", 1);
  KeyStore::SetInt("characterActive5", 2);
  Ucitaj(18);
  GameObject* o = d->gameObject();
  // These operations are reached by name, so renaming a method breaks them without a compile
  // error. Stripping touches only the model: the stored keys remain, and GetActiveData rebuilds
  // glasses 1 and hair 2 from them.
  o->SendMessage("DisableAllEllements");
  EXPECT_EQ(Upaljeni(), "");
  o->SendMessage("PodesiStandardniOutfitAdult");
  EXPECT_EQ(Upaljeni(), "Outfit0");
  o->SendMessage("GetActiveData");
  EXPECT_EQ(Upaljeni(), "Outfit0 Naocare1 Kosa2");
}

}  // namespace
}  // namespace bamboo::test
