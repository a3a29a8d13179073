// The friend list, the friend strip built from it, the look string and the outside ids.
#include "bridge/friends/FacebookSve.h"

#include <gtest/gtest.h>

#include "PrijateljiTest.h"
#include "bridge/friends/FirebaseSve.h"
#include "bridge/friends/PrijateljiSaHosta.h"
#include "bridge/friends/SigurniId.h"
#include "bridge/friends/SlikaPrijatelja.h"
#include "engine/kernel/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"

namespace bamboo::test {
namespace {

// Holds a strip whose invite button is already a child of the holder, as in the scene, so that
// rebuilding has something it must keep.
class FacebookSveTest : public PrijateljiTest {
 protected:
  FacebookSveTest() {
    GameObject* o = engine.CreateObject("FacebookSve");
    holder = engine.CreateObject("Sadrzaj");
    invite = engine.CreateObject("DugmeInvite", holder);
    sve = o->AddComponent<FacebookSve>();
    sve->facebookHolder = holder;
    sve->inviteScrollDugme = invite;
  }
  // The strip as it stands at the end of the frame (removed fields are gone then).
  std::vector<GameObject*> Traka() {
    sve->PodesiLevelePrijatelja();
    engine.Step(1.0 / 60);
    return holder->children();
  }
  // Reads the text of child j of part i of a field. The parts are 0 the button, 1 the name, 2 the
  // picture, 3 the initials and 4 the level, whose number is its second child.
  static std::string Tekst(GameObject* polje, size_t i, size_t j) {
    return polje->children()[i]->children()[j]->GetComponent<TextMesh>()->text;
  }

  FacebookSve* sve;
  GameObject* holder;
  GameObject* invite;
};

TEST_F(FacebookSveTest, TheStripShowsEachEntryInOrderAndEndsWithTheInviteButton) {
  // Only 17 has a stored name, so the other two fields show what happens without one: no name and
  // no initials.
  KeyStore::SetString("imenaPrijatelja17", "ana maria");
  KeyStore::SetString("idPrijatelja17", "17");
  KeyStore::SetString("idPrijatelja42", "42");
  KeyStore::SetString("idPrijateljaja", "ja");
  // The player's own entry is in the list with level 2, but the strip must show the current level
  // from Konstante, 9.
  Konstante::level = 9;
  FacebookSve::mojFBuserID = "ja";
  FacebookSve::NapuniListu("17", "1#2#0#0#0#0#0#4", "3", "1", "7");
  FacebookSve::NapuniListu("42", "", "0", "0", "12");
  FacebookSve::NapuniListu("ja", "", "0", "0", "2");

  auto traka = Traka();
  ASSERT_EQ(traka.size(), 4u);
  EXPECT_EQ(traka.back(), invite);
  struct Polje {
    const char* dugme;
    const char* ime;
    const char* inicijali;
    const char* level;
  };
  const Polje ocekivano[] = {{"DugmeFacebook17", "ana maria", "AM", "7"}, {"DugmeFacebook42", "", "", "12"},
                             {"DugmeFacebookja", "", "", "9"}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(ocekivano[i].dugme);
    EXPECT_EQ(traka[i]->children()[0]->name(), ocekivano[i].dugme);
    EXPECT_EQ(Tekst(traka[i], 1, 0), ocekivano[i].ime);
    EXPECT_EQ(Tekst(traka[i], 3, 0), ocekivano[i].inicijali);
    EXPECT_EQ(Tekst(traka[i], 4, 1), ocekivano[i].level);
    EXPECT_FALSE(traka[i]->children()[2]->children()[0]->activeSelf()) << "no picture, none shown";
  }
  // The strip remembers the text that shows the player's own level, which is found by comparing
  // ids with mojFBuserID.
  EXPECT_EQ(sve->mojBrojLevelaFBText, traka[2]->children()[4]->children()[1]->GetComponent<TextMesh>());
  // Each field sits below the one before; the invite button last.
  EXPECT_GT(traka[0]->transform().localPosition().y, traka[1]->transform().localPosition().y);
  EXPECT_GT(traka[2]->transform().localPosition().y, invite->transform().localPosition().y);

  // Built again from the same list: the same four, not a second set.
  EXPECT_EQ(Traka().size(), 4u);
}

TEST_F(FacebookSveTest, AnEmptyListLeavesOnlyTheInviteButton) {
  FacebookSve::NapuniListu("1", "", "0", "0", "1");
  // Built once with a friend in it, so that the second build really has a field to remove.
  Traka();
  Konstante::listaSkorova.clear();
  EXPECT_EQ(Traka(), std::vector<GameObject*>{invite});
}

TEST_F(FacebookSveTest, AFriendsPictureIsShownAt120By120) {
  Slika("17", 64);
  FacebookSve::NapuniListu("17", "", "0", "0", "1");
  GameObject* slika = Traka()[0]->children()[2]->children()[0];
  EXPECT_TRUE(slika->activeSelf());
  EXPECT_EQ(slika->GetComponent<SpriteRenderer>()->sprite, "data:SlikeSaFacebooka/17");
  auto image = SlikaPrijatelja::Procitaj(engine, "17");
  // The picture was set up with 64, so the size of 120 comes from scaling and not from the source.
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width(), 120);
  EXPECT_EQ(image->height(), 120);
}

TEST_F(FacebookSveTest, IdsThatAreNotSafeNeverReachAPathOrAKey) {
  for (const char* id : {"123", "A_b-9", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"})
    EXPECT_TRUE(SigurniId::Ispravan(id)) << id;
  // One character over the longest accepted length.
  const std::string predug(65, 'x');
  for (std::string id : {std::string("../prefs"), std::string("a/b"), std::string(""), predug, std::string("a b"),
                         std::string("x\n"), std::string("..")}) {
    SCOPED_TRACE(id);
    Konstante::listaSkorova.clear();
    // A bait stored under the key the refused id would form: if the strip read that key, "stolen"
    // would appear as the name.
    KeyStore::SetString("imenaPrijatelja" + id, "stolen");
    FacebookSve::NapuniListu(id, "", "0", "0", "1");
    LogCapture log;
    // Cleared right before the strip is built, so that any file lookup recorded afterwards belongs
    // to this id.
    folder.pitano.clear();
    auto traka = Traka();
    EXPECT_TRUE(log.Contains("friend id refused")) << "a log line names the refusal";
    EXPECT_TRUE(folder.pitano.empty()) << "no file was looked at: " << (folder.pitano.empty() ? "" : folder.pitano[0]);
    // The refused friend still gets a field in the strip, just without a name or picture.
    EXPECT_EQ(Tekst(traka[0], 1, 0), "") << "no key made from the id was read";
    EXPECT_FALSE(SlikaPrijatelja::Procitaj(engine, id));
  }
}

TEST_F(FacebookSveTest, NamesAndLevelsOfIdsInAndOutOfTheList) {
  KeyStore::SetString("imenaPrijatelja5", "Mia");
  FacebookSve::NapuniListu("5", "", "0", "0", "4");
  FacebookSve::NapuniListu("6", "", "0", "0", "8");
  struct Slucaj {
    const char* id;
    const char* ime;
    const char* level;
  };
  // Being in the list and having a stored name are separate things: 6 is listed without a name and
  // keeps its level 8, while an id outside the list gets the defaults "NAME" and "1".
  for (Slucaj s : {Slucaj{"5", "Mia", "4"}, {"6", "", "8"}, {"7", "NAME", "1"}, {"", "NAME", "1"}}) {
    SCOPED_TRACE(s.id);
    EXPECT_EQ(FacebookSve::VratiImePrijatelja(s.id), s.ime);
    EXPECT_EQ(FacebookSve::VratiLevelPrijatelja(s.id), s.level);
  }
}

TEST_F(FacebookSveTest, PreparingAFriendDecodesItsLookAndCounts) {
  FacebookSve::NapuniListu("5", "3#1#0#2#1#0#4#12", "7", "2", "12");
  FacebookSve::PodesiStanjeModelaZaFbId("5");
  // The look is split at '#' into eight texts, not numbers or single digits, so the last part
  // stays "12".
  EXPECT_EQ(FacebookSve::delovi, (std::vector<std::string>{"3", "1", "0", "2", "1", "0", "4", "12"}));
  EXPECT_EQ(FacebookSve::likesPrijatelja, "7");
  EXPECT_EQ(FacebookSve::dislikesPrijatelja, "2");
  // An id not in the list leaves what was prepared last.
  FacebookSve::PodesiStanjeModelaZaFbId("9");
  EXPECT_EQ(FacebookSve::likesPrijatelja, "7");
  EXPECT_EQ(FacebookSve::delovi.size(), 8u);
}

TEST_F(FacebookSveTest, TheHostReportFillsTheListWithSafeIdsOnly) {
  LogCapture log;
  // Entries are separated by ';' and fields by '|', with an optional name after the level. Of the
  // four, "ana" is complete, "../x" is refused for its id, "bo" is accepted without a name and
  // "broken" has too few fields, so the result is 2.
  int n = PrijateljiSaHosta::Primi("ana|1#1#1#1#1#1#1#3|4|0|3|Ana;../x|0#0#0#0#0#0#0#1|0|0|1|Bad;bo|0|1|1|2;broken|1");
  EXPECT_EQ(n, 2);
  ASSERT_EQ(Konstante::listaSkorova.size(), 2u);
  EXPECT_EQ(Konstante::listaSkorova[0], (Konstante::PodaciSaFirebase{"ana", "1#1#1#1#1#1#1#3", "4", "0", "3"}));
  EXPECT_EQ(Konstante::listaSkorova[1].id, "bo");
  EXPECT_EQ(KeyStore::GetString("imenaPrijateljaana"), "Ana");
  EXPECT_EQ(KeyStore::GetString("idPrijateljabo"), "bo");
  // A refused entry must not leave a key behind either, so the id is tested before anything is
  // stored.
  EXPECT_FALSE(KeyStore::HasKey("imenaPrijatelja../x"));
  EXPECT_TRUE(log.Contains("friend id refused"));
  // The line for the malformed entry names the expected fields.
  EXPECT_TRUE(log.Contains("id|data|likes|dislikes|level"));
}

TEST(FirebaseSifra, TheCreationMomentIsReadOnlyFromAWholeNumber) {
  struct Slucaj {
    std::map<std::string, std::string> polja;
    const char* sifra;
    int64_t ms;
    const char* trenutak;
  };
  // 86400000 milliseconds is exactly one day, hence the second of January 1970. Text, digits with
  // a letter after them, and a number too large for 64 bits all give 0 instead of a partial or
  // wrapped value, and a bad time does not affect the code beside it.
  const Slucaj slucajevi[] = {
      {{{"sifra", "AB12"}, {"utcCreatedUnix", "86400000"}}, "AB12", 86400000, "1970-01-02T00:00:00"},
      {{{"sifra", "AB12"}, {"utcCreatedUnix", "tomorrow"}}, "AB12", 0, nullptr},
      {{{"utcCreatedUnix", "12x"}}, "", 0, nullptr},
      {{{"utcCreatedUnix", "99999999999999999999"}}, "", 0, nullptr},
      {{}, "", 0, nullptr},
  };
  for (const Slucaj& s : slucajevi) {
    FirebaseSve::Sifra sifra(s.polja);
    EXPECT_EQ(sifra.sifra, s.sifra);
    EXPECT_EQ(sifra.utcCreatedTimestamp, s.ms);
    // Rows without a valid time leave the moment unchecked; only the timestamp of 0 is required of
    // them.
    if (s.trenutak) {
      EXPECT_EQ(sifra.utcCreated.ToIso(), s.trenutak);
    }
  }
  EXPECT_EQ(FirebaseSve::Sifra().sifra, "");
}

}  // namespace
}  // namespace bamboo::test
