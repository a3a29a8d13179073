// The interstitials and the video availability on the bridge.
#include "video/MostSaHostom.h"
#include "core/state/Konstante.h"
#include "engine/audio/Audio.h"

namespace bamboo::test {
namespace {

using ReklameTest = MostSaHostom;

TEST_F(ReklameTest, AnInterstitialStopsTimeAndSilencesTheMusicUntilItCloses) {
  AudioSystem& audio = AudioSystem::Of(engine);
  ASSERT_TRUE(Konstante::muzika);
  Javi("PrikazaoInterstitialReklamu");
  EXPECT_EQ(engine.time().timeScale(), 0);
  EXPECT_EQ(audio.listenerVolume(), 0);
  double prikazana = bridge->vremeZadnjePrikazaReklame;
  EXPECT_NEAR(prikazana, engine.time().realtimeSinceStartup(), 0.02);
  Run(2);  // real time goes on while the game stands still
  Javi("SklonioInterstitialReklamu");
  EXPECT_EQ(engine.time().timeScale(), 1);
  EXPECT_EQ(audio.listenerVolume(), 1);
  EXPECT_NEAR(bridge->vremeZadnjePrikazaReklame - prikazana, 2, 0.05);

  // With the music switched off the advert leaves the listener alone.
  Konstante::muzika = false;
  audio.setListenerVolume(0.25f);
  Javi("PrikazaoInterstitialReklamu");
  EXPECT_EQ(engine.time().timeScale(), 0);
  EXPECT_EQ(audio.listenerVolume(), 0.25f);
  Javi("SklonioInterstitialReklamu");
  EXPECT_EQ(engine.time().timeScale(), 1);
  EXPECT_EQ(audio.listenerVolume(), 0.25f);
}

// An interstitial is offered to the host at most once in 30 s of real time, counted from the
// moment the last one appeared or closed.
TEST_F(ReklameTest, InterstitialRequestsWaitThirtySecondsAfterTheLastAdvert) {
  EXPECT_TRUE(bridge->VremenskaBlokadaReklama());
  Javi("Reklame", "level_up");
  EXPECT_EQ(Pozivi("Reklame"), std::vector<std::string>{"level_up"});

  Javi("PrikazaoInterstitialReklamu");
  Run(5);
  Javi("SklonioInterstitialReklamu");
  struct Korak {
    double posle;  // seconds since the close
    bool slobodno;
  } koraci[] = {{10, false}, {29.9, false}, {31, true}};
  double zatvorena = engine.time().realtimeSinceStartup();
  for (const auto& k : koraci) {
    SCOPED_TRACE(k.posle);
    Run(k.posle - (engine.time().realtimeSinceStartup() - zatvorena));
    host->calls.clear();
    EXPECT_EQ(bridge->VremenskaBlokadaReklama(), k.slobodno);
    Javi("Reklame", "sleep");
    EXPECT_EQ(Pozivi("Reklame").size(), k.slobodno ? 1u : 0u);
  }
  EXPECT_TRUE(log.Contains("Reklame: sleep: an advert was on screen less than 30 s ago"));
}

TEST_F(ReklameTest, TheAdvertFlagFollowsTheHostAndClearsAFifthOfASecondAfterTheDelay) {
  struct Slucaj {
    const char* rec;
    bool prikazan;
  } slucajevi[] = {{"prikazan", true}, {"sklonjen", false}, {"prikazan", true}, {"Prikazan", false}};
  for (const auto& s : slucajevi) {
    Javi("Prikazan_Chartboost", s.rec);
    EXPECT_EQ(Konstante::Chartboost, s.prikazan) << s.rec;
  }
  Javi("Prikazan_Chartboost", "prikazan");
  Javi("PrikazaoInterstitialReklamu");  // game time stands still: the delay runs on real time
  bridge->ZakasniChartboost();
  Run(0.15);
  EXPECT_TRUE(Konstante::Chartboost);
  Run(0.1);
  EXPECT_FALSE(Konstante::Chartboost);
}

TEST_F(ReklameTest, TheBannerCommandsGoToTheHostAndHoldNotificationsBack) {
  struct Slucaj {
    const char* metoda;
    const char* arg;
    const char* komanda;
  } slucajevi[] = {{"UpaliBanerBojanke", "yes", "PrikaziBanerBojanka"},
                   {"UgasiBanerBojanke", "TurnOffBanner", "SkloniBanerBojanka"},
                   {"UpaliBanerBojanke", "no", "PrikaziBanerBojanka"}};
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.metoda);
    Konstante::moguNotifikacije = true;
    host->calls.clear();
    Javi(s.metoda, s.arg);
    EXPECT_EQ(Pozivi("RazneFunkcije"), std::vector<std::string>{s.komanda});
    EXPECT_FALSE(Konstante::moguNotifikacije);
  }
}

// A video offer shows only between the host's report of a ready video and the next check.
TEST_F(ReklameTest, VideoAvailabilityComesFromTheHostAndEveryCheckClearsIt) {
  struct Korak {
    const char* metoda;
    const char* arg;
    bool ima;
  } koraci[] = {{"UcitanaVideoReklama", "admob", true},  {"ProveriVideoReklame", "ostalo", false},
                {"UcitanaVideoReklama", "admob", true},  {"ProverioVideoReklame", "da", false},
                {"UcitanaVideoReklama", "", true},       {"TipVideoReklame", "unity", true}};
  for (const auto& k : koraci) {
    Javi(k.metoda, k.arg);
    EXPECT_EQ(Konstante::imaVideoReklame, k.ima) << k.metoda;
  }
  EXPECT_FALSE(Konstante::spremneReklameSuAdmob);
  Javi("TipVideoReklame", "admob");
  EXPECT_TRUE(Konstante::spremneReklameSuAdmob);
  // Checking asks the host nothing.
  EXPECT_TRUE(Pozivi("ProveriVideoReklame").empty());

  EXPECT_FALSE(Komunikacija::churnAdLoaded);
  Javi("UcitanaChurnRekalama");
  EXPECT_TRUE(Komunikacija::churnAdLoaded);
}

}  // namespace
}  // namespace bamboo::test
