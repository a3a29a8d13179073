// The mini-game scenes' text readers: their texts exist in every language, each picks the font set
// of the language's script, the connect-three reader leaves its last mesh to the scene, the
// coloring readers skip empty entries, and Arabic is shaped after the scales are set.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../../core/CoreTest.h"
#include "BambooPaths.h"
#include "core/state/KeyStore.h"
#include "core/text/ArabicShaping.h"
#include "core/text/Jezici.h"
#include "core/text/TekstoviFajla.h"
#include "engine/render/Text.h"
#include "engine/services/Resources.h"
#include "minigames/arcade/texts/XMLWatchOut.h"
#include "minigames/arcade/texts/xmlParserColoringPages.h"
#include "minigames/arcade/texts/xmlParserColoringPages2.h"
#include "minigames/arcade/texts/xmlParserColoringPages3.h"
#include "minigames/arcade/texts/xmlParserConnect.h"
#include "minigames/arcade/texts/xmlParserMajmuni.h"
#include "minigames/arcade/texts/xmlParserManikir.h"
#include "platform/FileResources.h"

namespace bamboo::test {
namespace {

class CitaciMiniIgara : public CoreTest {
 protected:
  CitaciMiniIgara() { engine.SetService<Resources>(std::make_unique<FileResources>(BAMBOO_RESOURCE_DIR)); }

  // Makes a reader with the given number of blank meshes. Nothing is filled in until the engine
  // steps, so a test can still change fonts, meshes or entries after this call.
  template <class T>
  T* Citac(int meshes) {
    auto* c = engine.CreateObject("Tekstovi")->AddComponent<T>();
    for (int k = 0; k < meshes; ++k) c->Tekstovi.push_back(engine.CreateObject("T" + std::to_string(k))->template AddComponent<TextMesh>());
    return c;
  }
  const TekstoviFajla& Fajl(std::string_view folder, const char* jezik) {
    const TekstoviFajla* f = lokalizacija::Ucitaj(engine, folder, jezik);
    EXPECT_NE(f, nullptr);
    // Compares the language the file itself carries, so a file of another language cannot pass for
    // the one asked for.
    EXPECT_EQ(f->jezik, jezik);
    return *f;
  }
};

TEST_F(CitaciMiniIgara, EveryListedOrLookedUpTextExistsInEveryLanguageWithItsScale) {
  struct Vrsta {
    std::string_view folder;
    std::vector<int> brojke;
  };
  // The readers' own number lists are used where they have one, so a number added there is checked
  // here too. The list written out by hand covers texts fetched by number, such as 59 and 79, and
  // the goal descriptions, such as 80, 86 and 101. A new lookup of that kind must be added by
  // hand.
  std::vector<Vrsta> vrste = {
      {xmlParserConnect::kFolder, {xmlParserConnect::kBrojke.begin(), xmlParserConnect::kBrojke.end()}},
      {lokalizacija::kMiniIgrice, {75, 76, 79, 80, 81, 82, 83, 84, 85, 86, 101, 59}},
      {xmlParserMajmuni::kFolder, {xmlParserMajmuni::kBrojke.begin(), xmlParserMajmuni::kBrojke.end()}},
      {XMLWatchOut::kFolder, {XMLWatchOut::kBrojke.begin(), XMLWatchOut::kBrojke.end()}},
      {xmlParserManikir::kFolder, {xmlParserManikir::kBrojke.begin(), xmlParserManikir::kBrojke.end()}},
      {xmlParserColoringPages::kFolder, {xmlParserColoringPages::kBrojke.begin(), xmlParserColoringPages::kBrojke.end()}},
      {xmlParserColoringPages2::kFolder, {xmlParserColoringPages2::kBrojke.begin(), xmlParserColoringPages2::kBrojke.end()}},
      {xmlParserColoringPages3::kFolder, {xmlParserColoringPages3::kBrojke.begin(), xmlParserColoringPages3::kBrojke.end()}},
  };
  for (std::string_view jezik : kJezici)
    for (const Vrsta& v : vrste) {
      const TekstoviFajla* f = lokalizacija::Ucitaj(engine, v.folder, jezik);
      // These checks stop the test at once, since the lines after them use the pointer, the index
      // and the optional value.
      ASSERT_NE(f, nullptr) << v.folder << jezik;
      ASSERT_EQ(f->jezik, jezik) << v.folder;
      for (int n : v.brojke) {
        ASSERT_LT(size_t(n), f->broj()) << v.folder << jezik;
        EXPECT_FALSE(f->tekstovi[size_t(n)].empty()) << v.folder << jezik << " " << n;
        ASSERT_TRUE(f->prviAtributi[size_t(n)].has_value()) << v.folder << jezik << " " << n;
        // The scale is stored as text: std::stof throws if it does not start with a number, and a
        // scale of 0 would make the text vanish.
        EXPECT_GT(std::stof(*f->prviAtributi[size_t(n)]), 0.0f) << v.folder << jezik << " " << n;
      }
    }
  // The score goal's description carries both of its placeholders.
  for (std::string_view jezik : kJezici) {
    // Text 86 is the one that SetUpMissions puts at place 6. Only the presence of %n and %s is
    // checked, so a translation may put them in either order.
    const std::string t = lokalizacija::Ucitaj(engine, lokalizacija::kMiniIgrice, jezik)->tekstovi[86];
    EXPECT_NE(t.find("%n"), std::string::npos) << jezik;
    EXPECT_NE(t.find("%s"), std::string::npos) << jezik;
  }
}

// The same language can need different sets in different readers: Russian takes the plain set in
// the games but the eastern one in the first coloring reader, and French the special set in the
// games but the plain one in the coloring readers.
TEST_F(CitaciMiniIgara, EachReaderGivesALanguageTheFontSetOfItsScript) {
  // Distinct fonts per set, so the set chosen shows in the mesh.
  auto fontovi = [](auto* c) {
    c->tai.font = "tai";
    // Not every reader has this set or the next, so each is named only where the type has the
    // member; otherwise the generic lambda would not compile for the others.
    if constexpr (requires { c->specijalniFont; }) c->specijalniFont.font = "specijalni";
    if constexpr (requires { c->istocnjackiFont; }) c->istocnjackiFont.font = "istocnjacki";
    c->ObicanFont.font = "obican";
  };
  struct Slucaj {
    const char* jezik;
    const char* igre;        // connect three, monkeys, watch-out, nail salon
    const char* bojanka;     // the first coloring reader
    const char* bojanka23;   // the other two
  } slucajevi[] = {
      {"Tajlandski", "tai", "tai", "tai"},
      {"Ruski", "obican", "istocnjacki", "obican"},
      {"Arapski", "obican", "istocnjacki", "obican"},
      {"Francuski", "specijalni", "obican", "obican"},
      {"Engleski", "specijalni", "obican", "obican"},
  };
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.jezik);
    // Stored before the readers run, since they choose their font set by this key during the step
    // below.
    KeyStore::SetString(kKljucJezik, s.jezik);
    std::vector<std::pair<CitacMiniIgre*, const char*>> citaci;
    auto dodaj = [&](auto* c, const char* ocekivan) {
      fontovi(c);
      citaci.push_back({c, ocekivan});
    };
    // The connect-three reader needs two meshes because it leaves its last one alone; with a
    // single mesh, mesh 0 would be that last one.
    dodaj(Citac<xmlParserConnect>(2), s.igre);
    dodaj(Citac<xmlParserMajmuni>(1), s.igre);
    dodaj(Citac<XMLWatchOut>(1), s.igre);
    dodaj(Citac<xmlParserManikir>(1), s.igre);
    dodaj(Citac<xmlParserColoringPages>(1), s.bojanka);
    dodaj(Citac<xmlParserColoringPages2>(1), s.bojanka23);
    dodaj(Citac<xmlParserColoringPages3>(1), s.bojanka23);
    engine.Step(1.0 / 60);
    for (auto [c, ocekivan] : citaci) {
      EXPECT_EQ(c->Tekstovi[0]->font, ocekivan) << c->TypeName();
      // Each round ends by destroying its readers and running a frame, so the next language is
      // read by new ones.
      engine.Destroy(c->gameObject());
    }
    engine.Step(1.0 / 60);
  }
}

// The meshes do not follow the order of the texts: mesh 0 shows text 75 and mesh 12 shows text 0.
TEST_F(CitaciMiniIgara, TheConnectThreeReaderFillsThirteenMeshesAndShapesTheFourteenthInArabic) {
  for (const char* jezik : {"Engleski", "Arapski"}) {
    SCOPED_TRACE(jezik);
    KeyStore::SetString(kKljucJezik, jezik);
    auto* c = Citac<xmlParserConnect>(14);
    // The last mesh gets its own text and a scale of 0.7 before the reader runs. Afterwards the
    // scale must be untouched and the text the same, except that in Arabic it is shaped.
    TextMesh* zadnji = c->Tekstovi[13];
    zadnji->text = "سلام";
    zadnji->transform().setLocalScale({0.7f, 0.7f, 0.7f});
    engine.Step(1.0 / 60);
    const TekstoviFajla& f = Fajl(lokalizacija::kMiniIgrice, jezik);
    const bool arapski = std::string(jezik) == "Arapski";
    auto prikaz = [&](const std::string& t) { return arapski ? ShapeArabic(t) : t; };
    EXPECT_EQ(c->Tekstovi[0]->text, prikaz(f.tekstovi[75]));
    EXPECT_EQ(c->Tekstovi[12]->text, prikaz(f.tekstovi[0]));
    EXPECT_EQ(c->Tekstovi[0]->transform().localScale().x, f.Velicina(75));
    EXPECT_EQ(zadnji->text, prikaz("سلام"));
    EXPECT_EQ(zadnji->transform().localScale().x, 0.7f);
    // The English words are written out so that the test does not only compare the reader with the
    // file it reads from.
    if (!arapski) {
      EXPECT_EQ(c->Tekstovi[0]->text, "Moves");
      EXPECT_EQ(c->Tekstovi[12]->text, "How to play");
    }
    engine.Destroy(c->gameObject());
    engine.Step(1.0 / 60);
  }
}

TEST_F(CitaciMiniIgara, ColoringReadersSkipAnEmptyEntryAndTheNextMeshKeepsItsOwnNumber) {
  auto* c = Citac<xmlParserColoringPages3>(2);
  // The entry is emptied before the first step. Mesh 1 must still get the text of its own place in
  // the list, so a skipped entry uses up its number.
  c->Tekstovi[0] = nullptr;
  engine.Step(1.0 / 60);
  EXPECT_EQ(c->Tekstovi[1]->text, "Coloring book");  // text 147, not 146
}

TEST_F(CitaciMiniIgara, LookupsAndGoalDescriptionsAreShapedOnlyInArabic) {
  std::array<std::string, 8> opisi;
  // Asked for before any language is stored, which also covers the default.
  xmlParserConnect::SetUpMissions(engine, opisi);  // no language stored: English
  EXPECT_EQ(opisi[1], "Clear the caramel tiles!");
  EXPECT_EQ(opisi[6], "Get %n points for %s stars!");
  EXPECT_EQ(opisi[7], "Get a star!");
  EXPECT_EQ(xmlParserConnect::VratiMiTekst(engine, 79), "Level");

  KeyStore::SetString(kKljucJezik, "Arapski");
  xmlParserConnect::SetUpMissions(engine, opisi);
  const TekstoviFajla& f = Fajl(lokalizacija::kMiniIgrice, "Arapski");
  EXPECT_EQ(opisi[0], ShapeArabic(f.tekstovi[80]));
  EXPECT_EQ(opisi[7], ShapeArabic(f.tekstovi[101]));
  // Makes sure shaping changes this text at all; otherwise the comparison above would also hold
  // for an unshaped one.
  EXPECT_NE(opisi[7], f.tekstovi[101]);
  EXPECT_EQ(xmlParserConnect::VratiMiVelicinu(engine, 75), f.Velicina(75));
  // No meshes and no step are needed, because the lookup fetches the language's texts by itself.
  auto* bojanka = Citac<xmlParserColoringPages>(0);
  EXPECT_EQ(bojanka->VratiMiTekstBojanka(59), ShapeArabic(f.tekstovi[59]));
  // Compares addresses: the reader must hold the very object that Ucitaj returned here, not a
  // second copy.
  EXPECT_EQ(bojanka->aset, &f);

  KeyStore::SetString(kKljucJezik, "Russki/../Engleski");  // not a language: English, never a path
  // The same reader already holds the Arabic texts, so this also shows that a lookup follows a
  // change of the stored language.
  EXPECT_EQ(bojanka->VratiMiTekstBojanka(59), "Opens at level");
}

}  // namespace
}  // namespace bamboo::test
