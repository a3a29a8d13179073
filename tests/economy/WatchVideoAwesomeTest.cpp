// The video offer in the house: shown with its box ticked until a placement is confirmed with the
// box ticked, then skipped straight to the video; each placement keeps its own key; X and Back ask
// for nothing and store nothing.
#include "economy/WatchVideoAwesome.h"

#include "EkonomijaKuca.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"

namespace bamboo::test {
namespace {

class WatchVideoTest : public EkonomijaKuca {
 protected:
  void Ponudi(const std::string& placement) {
    WatchVideoAwesome::lokacijaVideo = placement;
    most->pozivi.clear();
    log.Clear();
    hub->UpaliNoviWatchVideoAwesomeDijalog();
    Sekundi(2.0 / 60);
  }
  bool Otvoren() const { return Vidi("37.WatchVideoAwesome"); }
};

TEST_F(WatchVideoTest, ConfirmedWithTheBoxTickedThePlacementSkipsTheDialog) {
  Ponudi("tocakDugme");
  ASSERT_TRUE(Otvoren());
  EXPECT_TRUE(WatchVideoAwesome::prikazanVideoAwesome);
  EXPECT_TRUE(Konstante::dialogActive);
  EXPECT_TRUE(Vidi("RemindKvaka")) << "the box is ticked at every showing";
  EXPECT_TRUE(Vidi("WatchTekstTocak"));
  EXPECT_FALSE(Vidi("WatchTekstHrana"));

  Tapni("OKDugme");
  EXPECT_FALSE(Otvoren());
  EXPECT_FALSE(WatchVideoAwesome::prikazanVideoAwesome);
  EXPECT_EQ(KeyStore::GetString("DontRemindVideotocakDugme", ""), "aaaa");
  EXPECT_EQ(most->Broj("PustiVideoReklame(tocakDugme)"), 1);

  Ponudi("tocakDugme");
  EXPECT_FALSE(Otvoren());
  EXPECT_EQ(most->Broj("PustiVideoReklame(tocakDugme)"), 1);
  EXPECT_TRUE(log.Contains("odmah pusti video"));

  // Another placement has its own key.
  Ponudi("food");
  EXPECT_TRUE(Otvoren());
  EXPECT_TRUE(Vidi("WatchTekstHrana"));
  EXPECT_FALSE(Vidi("WatchTekstTocak"));
}

TEST_F(WatchVideoTest, ClearedBoxAsksForTheVideoAndRemindsNextTime) {
  Ponudi("dressup");
  EXPECT_TRUE(Vidi("WatchTekstIzgled"));
  Tapni("ToggleRemind");
  EXPECT_FALSE(Vidi("RemindKvaka"));
  Tapni("OKDugme");
  EXPECT_EQ(most->Broj("PustiVideoReklame(dressup)"), 1);
  EXPECT_FALSE(KeyStore::HasKey("DontRemindVideodressup"));

  Ponudi("dressup");
  EXPECT_TRUE(Otvoren());
  EXPECT_TRUE(Vidi("RemindKvaka")) << "ticked again";
}

TEST_F(WatchVideoTest, XAndBackAskForNothingAndStoreNothing) {
  Ponudi("kutija");
  Tapni("xDugmeWatchDijalog");
  EXPECT_FALSE(Otvoren());
  Ponudi("kutija");
  Nazad();
  EXPECT_FALSE(Otvoren());
  EXPECT_EQ(most->Broj("PustiVideoReklame(kutija)"), 0);
  EXPECT_FALSE(KeyStore::HasKey("DontRemindVideokutija"));
  EXPECT_FALSE(Konstante::dialogActive);
}

}  // namespace
}  // namespace bamboo::test
