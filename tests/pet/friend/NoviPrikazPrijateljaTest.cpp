// The friend's pet dressed from its look string: the house pet's model and wardrobe in scene 16's
// friend view.
#include "pet/friend/NoviPrikazPrijatelja.h"

#include <gtest/gtest.h>

#include <tuple>

#include "../../bridge/friends/PrijateljiTest.h"
#include "customisation/dress/DressCharacter.h"
#include "engine/input/Physics.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Renderer.h"
#include "pet/friend/IzgledLjubimca.h"

namespace bamboo::test {
namespace {

// Dresses the friend's pet from a look string and reads the result off the model: sprite colours
// for eyes, skin and face paint, and active flags for costume parts. The string is decoded into
// shared state first, and switching the view on then applies it, so the order inside Obuci
// matters. Expected colours come from the same tables the game uses, which leaves the tests to
// check the choice of entry and not the colour values.
class NoviPrikazTest : public PrijateljiTest {
 protected:
  NoviPrikazTest() {
    root = engine.scenes().Instantiate("friend/PrikazPrijatelja");
    prikaz = root->Find("Prikaz");
    d = prikaz->GetComponent<NoviPrikazPrijatelja>()->logicDressUp;
  }
  // The view opened for a look string.
  void Obuci(const std::string& izgled) {
    // The view has to go off first, or a second look in the same test would not be applied by the
    // switch back on.
    prikaz->SetActive(false);
    Konstante::idPrikazanogPrijatelja = "ana";
    FacebookSve::Dekodiranje(izgled);
    prikaz->SetActive(true);
  }
  // The first plain (not pattern) sprite of a material.
  static GameObject* Sprajt(const std::vector<GameObject*>& materijal) {
    // A material's list may hold null entries and pattern sprites, whose names end in "Uzorak";
    // both are passed over.
    for (GameObject* o : materijal)
      if (o && !o->name().ends_with("Uzorak")) return o;
    ADD_FAILURE() << "a material without a plain sprite";
    return nullptr;
  }
  static Color Boja(const std::vector<GameObject*>& materijal) {
    return Sprajt(materijal)->GetComponent<SpriteRenderer>()->color;
  }
  // Whether the first part of element e of category c is switched on.
  bool Upaljen(int c, int e) const {
    // Only the first part stands for the whole element. at(0) throws for an element without parts,
    // whereas the two indexes before it are unchecked and must be in range.
    GameObject* o = d->catArray[size_t(c)].elements[size_t(e)].partsOfCostumes.at(0);
    return o && o->activeSelf();
  }
  Color IzTabele(const std::string& tabela, int n) { return *IzgledLjubimca::Boja(engine, tabela, n); }

  GameObject* root;
  GameObject* prikaz;
  DressCharacter* d = nullptr;
};

// The parts are read by position: 2 is the eyes, 3 the skin of both body and head, then 1, 2, 1, 2
// the elements of categories 2 to 5, and 4 the face paint. The last number, 12, has no effect
// checked here. Neighbouring elements are checked as off, since a category should show just the
// chosen one.
TEST_F(NoviPrikazTest, EachPartOfTheLookIsApplied) {
  ASSERT_TRUE(d);
  Obuci("2#3#1#2#1#2#4#12");
  EXPECT_EQ(Boja(d->eyesMat), IzTabele(d->pathToResourcesEyes, 2));
  EXPECT_EQ(Boja(d->avatarMatTelo), IzTabele("Avatar/Skinovi/Baby/", 3));
  EXPECT_EQ(Boja(d->avatarMatGlava), IzTabele("Avatar/Skinovi/Head/", 3));
  for (auto [c, e, upaljen] : {std::tuple{2, 0, false}, {2, 1, true}, {2, 2, false}, {3, 2, true}, {3, 0, false},
                               {4, 1, true}, {5, 2, true}, {5, 0, false}})
    EXPECT_EQ(Upaljen(c, e), upaljen) << c << "," << e;
  EXPECT_TRUE(d->projektorFacePaint->activeSelf());
  EXPECT_EQ(Boja(d->facePaintMat), IzTabele(d->pathToResourcesFacePaint, 4));

  Obuci("0#0#0#0#0#0#0#12");
  EXPECT_FALSE(d->projektorFacePaint->activeSelf()) << "face paint 0 hides the projector";
  EXPECT_TRUE(Upaljen(2, 0));
}

TEST_F(NoviPrikazTest, ThePetHasNoCollidersSoADragOnItTurnsItAndNoMud) {
  GameObject* ljubimac = prikaz->Find("Ljubimac");
  ASSERT_TRUE(ljubimac);
  // The true argument makes the search cover inactive children too, so a collider on a hidden part
  // would also be found.
  EXPECT_EQ(ljubimac->GetComponentInChildren<Collider>(true), nullptr);
  GameObject* blato = ljubimac->Find("ModelPozicija/ModelVelicina/ModelRotacija/MainModelParrent/Telo/PrljavstinaKrzna");
  ASSERT_TRUE(blato);
  EXPECT_FALSE(blato->activeSelf()) << "only the house's needs tint the mud";
}

// Five numbers are out of range: 99, -1, 700, 1000000 and 77, hence at least five log lines. Paint
// 77 falls back to 0, and paint 0 means a hidden projector.
TEST_F(NoviPrikazTest, NumbersOutsideTheirTablesAreDrawnAsElementZero) {
  LogCapture log;
  Obuci("99#-1#700#3#1000000#5#77#1");
  EXPECT_EQ(Boja(d->eyesMat), IzTabele(d->pathToResourcesEyes, 0));
  EXPECT_EQ(Boja(d->avatarMatTelo), IzTabele("Avatar/Skinovi/Baby/", 0));
  for (int c : {2, 4}) EXPECT_TRUE(Upaljen(c, 0)) << c;
  EXPECT_FALSE(d->projektorFacePaint->activeSelf());
  EXPECT_GE(log.Count("element 0 is shown"), 5u);
}

// The result counts the parts applied before the first unusable one. "1#x#..." gives 1, the empty
// string 0, and "1#2# 1#1" gives 2 because a leading space already spoils a number. Seven parts
// give 7, so a missing eighth does not stop the dressing.
TEST_F(NoviPrikazTest, ABadPartStopsTheDressingThere) {
  struct Slucaj {
    const char* izgled;
    int primenjeno;
  };
  for (Slucaj s : {Slucaj{"1#2", 2}, {"1#x#1#1#1#1#1#1", 1}, {"", 0}, {"1#2#1#1#1#1#1", 7}, {"1#2# 1#1", 2}}) {
    SCOPED_TRACE(s.izgled);
    FacebookSve::Dekodiranje(s.izgled);
    // This is the component's own Obuci, which dresses from the decoded parts and returns the
    // count, not the fixture's helper of the same name.
    EXPECT_EQ(prikaz->GetComponent<NoviPrikazPrijatelja>()->Obuci(), s.primenjeno);
  }
}

// The stored choices win over the string: category 2 shows element 2 and the eyes take colour 1,
// where the string says 1 and 5. Category 3 has no key and falls to element 0, not to the string's
// 1.
TEST_F(NoviPrikazTest, TheOwnPetWearsThePlayersOwnChoices) {
  FacebookSve::mojFBuserID = "ana";
  KeyStore::SetInt("characterActive2", 2);
  KeyStore::SetInt("characterActive0", 1);
  Obuci("5#5#1#1#1#1#1#9");
  EXPECT_TRUE(Upaljen(2, 2));
  EXPECT_TRUE(Upaljen(3, 0)) << "no stored choice: element 0";
  EXPECT_EQ(Boja(d->eyesMat), IzTabele(d->pathToResourcesEyes, 1));
}

}  // namespace
}  // namespace bamboo::test
