// The living room's video gift box in the real house scene: the three availability checks after
// the controller is shown and the box they set, the last answer standing, the box without the
// bridge, the tap rule (the 1.2 s block, open dialogs, the sleeping pet, the rate-us dialogs), and
// the box's own cycle of landing, idling and shaking. The bridge is a recorder that answers the
// check as the desktop does: it clears the flag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/KucaTest.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "economy/WatchVideoAwesome.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/kernel/Time.h"
#include "engine/render/Camera.h"
#include "rooms/giftbox/KutijaKontrola.h"
#include "rooms/giftbox/NoveVideoReklame.h"

namespace bamboo {
namespace {

constexpr double kFrame = 1.0 / 60;

class ProveraZapisnik : public Component {
  BAMBOO_COMPONENT(ProveraZapisnik)
 public:
  std::vector<double> kada;
  std::vector<std::string> mesta;
  bool brise = true;
  static void RegisterMethods(auto& t) { t.Add("ProveriVideoReklame", &ProveraZapisnik::ProveriVideoReklame); }
  void ProveriVideoReklame(std::string mesto) {
    kada.push_back(time().time());
    mesta.push_back(mesto);
    if (brise) Konstante::imaVideoReklame = false;
  }
};

class NoveVideoReklameTest : public test::KucaTest {
 protected:
  NoveVideoReklameTest() : test::KucaTest(2) {
    provera = most->gameObject()->AddComponent<ProveraZapisnik>();
    kontroler = Objekat("KutijaVideoDnevna")->GetComponent<NoveVideoReklame>();
    kovceg = kontroler->kovceg;
  }
  void Sekunde(double s) {
    for (int i = 0; i < int(s * 60 + 0.5); ++i) engine.Step(kFrame);
  }
  // Shows the controller afresh; returns the moment it was shown.
  double Prikazi() {
    kontroler->gameObject()->SetActive(false);
    kontroler->gameObject()->SetActive(true);
    provera->kada.clear();
    provera->mesta.clear();
    return engine.time().time();
  }
  // A tap on the middle of the box, where the room's camera shows it.
  void Tapni() {
    const Camera* kamera = Objekat("Main Camera")->GetComponent<Camera>();
    const Vec3 p = kamera->WorldToScreenPoint(kontroler->kutija->transform().position() + Vec3{0, 0.6f, 0});
    Input::Of(engine).QueuePointerDown({p.x, p.y});
    engine.Step(kFrame);
    Input::Of(engine).QueuePointerUp({p.x, p.y});
    engine.Step(kFrame);
  }

  ProveraZapisnik* provera = nullptr;
  NoveVideoReklame* kontroler = nullptr;
  GameObject* kovceg = nullptr;
};

TEST_F(NoveVideoReklameTest, ChecksAtOneFourAndSevenSecondsAndKeepsTheLastAnswer) {
  // When the host reports a ready video (seconds after the showing; < 0: never), and whether the
  // box is shown just after each setting (2, 5 and 8 s) and long after.
  struct Fall {
    double spremanPosle;
    bool most;  // the bridge is there to check
    bool posle2, posle5, posle8, posle20;
  };
  const Fall slucajevi[] = {
      {-1, true, false, false, false, false},   // no video, whatever the timers
      {0.5, true, false, false, false, false},  // the first check clears it before the box is set
      {1.5, true, true, false, false, false},   // shown, then the check at 4 s finds none
      {7.5, true, false, false, true, true},    // the last answer stands
      {9.0, true, false, false, false, false},  // too late: waits for the next showing
      {0.5, false, true, true, true, true},     // no bridge: the box follows the flag
  };
  for (const Fall& f : slucajevi) {
    SCOPED_TRACE(testing::Message() << "ready at " << f.spremanPosle << (f.most ? "" : " without the bridge"));
    Konstante::imaVideoReklame = false;
    most->gameObject()->SetActive(f.most);
    const double t0 = Prikazi();
    std::vector<bool> vidi;
    for (double t : {2.05, 5.05, 8.05, 20.0}) {
      while (engine.time().time() - t0 < t - 1e-9) {
        if (f.spremanPosle >= 0 && !Konstante::imaVideoReklame && engine.time().time() - t0 >= f.spremanPosle &&
            engine.time().time() - t0 < f.spremanPosle + kFrame)
          Konstante::imaVideoReklame = true;
        engine.Step(kFrame);
      }
      vidi.push_back(kovceg->activeSelf());
    }
    EXPECT_EQ(vidi, (std::vector<bool>{f.posle2, f.posle5, f.posle8, f.posle20}));
    if (f.most) {
      ASSERT_EQ(provera->kada.size(), 3u);
      for (int i = 0; i < 3; ++i) EXPECT_NEAR(provera->kada[size_t(i)] - t0, 1 + 3 * i, 0.04);
      EXPECT_EQ(provera->mesta, (std::vector<std::string>(3, "ostalo")));
    }
  }
  most->gameObject()->SetActive(true);
  // A video ready at 9 s comes at the next showing.
  Konstante::imaVideoReklame = true;
  provera->brise = false;
  Prikazi();
  EXPECT_FALSE(kovceg->activeSelf());
  Sekunde(2.1);
  EXPECT_TRUE(kovceg->activeSelf());
}

TEST_F(NoveVideoReklameTest, TapOpensTheOfferForTheBoxUnlessBlocked) {
  provera->brise = false;
  // The player chose not to be reminded: each accepted tap asks the bridge for the video at once.
  KeyStore::SetString(WatchVideoAwesome::KljucNePodsecaj("kutija"), "aaaa");
  struct Fall {
    const char* opis;
    bool dijalog, spava, rate;
    double drugiPosle;  // seconds between two taps
    int videa;
  };
  const Fall slucajevi[] = {
      {"a second tap within 1.2 s", false, false, false, 0.5, 1},
      {"a second tap after 1.2 s", false, false, false, 1.5, 2},
      {"an open dialog", true, false, false, 1.5, 0},
      {"asleep over the sleep dialog", true, true, false, 0.5, 2},
      {"asleep under a rate-us dialog", true, true, true, 1.5, 0},
  };
  for (const Fall& f : slucajevi) {
    SCOPED_TRACE(f.opis);
    Konstante::imaVideoReklame = true;
    Konstante::dialogActive = Konstante::spavaAvatar = false;
    Prikazi();
    Sekunde(3.5);  // shown at 2 s, on the floor 0.9 s later
    ASSERT_TRUE(kovceg->activeSelf());
    Objekat("35.Rate2Dijalog")->SetActive(f.rate);
    Konstante::dialogActive = f.dijalog;
    Konstante::spavaAvatar = f.spava;
    WatchVideoAwesome::lokacijaVideo.clear();
    most->pozivi.clear();
    log.Clear();
    Tapni();
    Sekunde(f.drugiPosle);
    Tapni();
    Sekunde(0.5);
    EXPECT_EQ(most->Broj("PustiVideoReklame(kutija)"), f.videa);
    EXPECT_EQ(zvuk.Broj("PustiZvukInterface(19)"), f.videa);
    EXPECT_EQ(WatchVideoAwesome::lokacijaVideo, f.videa ? "kutija" : "");
    Objekat("35.Rate2Dijalog")->SetActive(false);
  }
  Konstante::dialogActive = Konstante::spavaAvatar = false;
  // Without the reminder choice the tap opens dialog 37.
  KeyStore::DeleteKey(WatchVideoAwesome::KljucNePodsecaj("kutija"));
  Sekunde(1.5);
  Tapni();
  EXPECT_TRUE(Vidi("37.WatchVideoAwesome"));
}

TEST_F(NoveVideoReklameTest, TheBoxLandsThenIdlesAndShakesInTurn) {
  provera->brise = false;
  Konstante::imaVideoReklame = true;
  Prikazi();
  Sekunde(2.05);  // shown at 2 s
  ASSERT_TRUE(kovceg->activeSelf());
  KutijaKontrola* kutija = kontroler->kutija;
  Animator* animator = kutija->GetComponent<Animator>();
  // The fall lands at 0.9 s; the landing lasts 1.33 s, the idle 2 s, a shake 1.33 s.
  struct Trenutak {
    double posle;
    int od, doBroja;
  };
  const Trenutak cikl[] = {{0.5, 0, 0}, {1.2, 1, 1}, {2.5, 0, 0}, {4.5, 2, 4}, {5.8, 0, 0}, {8.2, 2, 4}};
  double proteklo = 0.05;
  for (const Trenutak& t : cikl) {
    Sekunde(t.posle - proteklo);
    proteklo = t.posle;
    SCOPED_TRACE(t.posle);
    EXPECT_GE(kutija->broj(), t.od);
    EXPECT_LE(kutija->broj(), t.doBroja);
    EXPECT_EQ(animator->GetInteger(KutijaKontrola::kParametar), kutija->broj());
  }
  EXPECT_TRUE(animator->IsInState("Tres1") || animator->IsInState("Tres2") || animator->IsInState("Tres3"));
  // The tap reaction replaces what was pending and returns to idle.
  kutija->KliknuoNaKutiju();
  Sekunde(0.1);
  EXPECT_TRUE(animator->IsInState("Klik"));
  Sekunde(1.3);
  EXPECT_EQ(kutija->broj(), KutijaKontrola::kIdle);
  EXPECT_TRUE(kutija->IsInvoking("Shake"));
  // Hidden, nothing is pending.
  kovceg->SetActive(false);
  EXPECT_FALSE(kutija->IsInvoking());
}

}  // namespace
}  // namespace bamboo
