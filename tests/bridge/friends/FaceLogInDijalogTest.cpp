// The log-in dialog: it marks a dialog as shown while it is on, and both its buttons close every
// dialog, the log-in button after asking the friends facade to log in.
#include "bridge/friends/FaceLogInDijalog.h"

#include <gtest/gtest.h>

#include "PrijateljiTest.h"

namespace bamboo::test {
namespace {

class Tok : public Component {
  BAMBOO_COMPONENT(Tok)
 public:
  int zatvaranja = 0;
  static void RegisterMethods(auto& t) { t.Add("UgasiSveDijaloge", &Tok::Zatvori); }
  void Zatvori() { ++zatvaranja; }
};

TEST(FaceLogInDijalogTest, BothButtonsCloseEveryDialog) {
  for (const char* dugme : {"LogInButton", "xDugme"}) {
    SCOPED_TRACE(dugme);
    Engine engine;
    Konstante::ResetToDefaults();
    auto* tok = engine.CreateObject("KontrolaProtokaKrozEkrane")->AddComponent<Tok>();
    GameObject* o = engine.CreateObject("18.FaceLogInDijalog");
    o->SetActive(false);
    auto* d = o->AddComponent<FaceLogInDijalog>();
    d->kontrolaProtoka = tok->gameObject();
    o->SetActive(true);
    EXPECT_TRUE(Konstante::dialogActive);
    d->KlikNaObjekat("Nesto");
    EXPECT_EQ(tok->zatvaranja, 0);
    d->KlikNaObjekat(dugme);
    EXPECT_EQ(tok->zatvaranja, 1);
    o->SetActive(false);
    EXPECT_FALSE(Konstante::dialogActive);
  }
}

}  // namespace
}  // namespace bamboo::test
