// The need notifications: which host calls a pass makes for the stored meters and the clock, the
// night rule, the spacing rule, the texts with their emojis, and the switches that stop a pass.
#include <gtest/gtest.h>

#include <set>

#include "PotrebeTest.h"
#include "bridge/Emojis.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Random.h"
#include "engine/services/RecordingHost.h"
#include "engine/services/Resources.h"
#include "pet/needs/KontrolaEnergija.h"
#include "pet/needs/KontrolaNotifikacija.h"
#include "pet/needs/NeVidjeniElementi.h"
#include "platform/FileResources.h"

namespace bamboo::test {
namespace {

struct Poziv {
  std::string tekst;
  int id, sekunde, broj;
};

// A catalogue with a fixed count of unseen items per category.
class Katalog : public Component, public NeVidjeniElementi {
  BAMBOO_COMPONENT(Katalog)
 public:
  std::vector<int> neVidjeni;
  std::vector<int> GetCategoryIndecesAndElementsNumberForUnseenElements() override { return neVidjeni; }
};

class KontrolaNotifikacijaTest : public PotrebeTest {
 protected:
  KontrolaNotifikacijaTest() {
    engine.SetService<Resources>(std::make_unique<FileResources>(BAMBOO_RESOURCE_DIR));
    auto h = std::make_unique<RecordingHost>();
    host = h.get();
    engine.SetService<Host>(std::move(h));
    most = Snimac("Komunikacija");
    GameObject* m = engine.CreateObject("Metri");
    m->SetActive(false);  // the copies are all the notifications read
    metri = m->AddComponent<KontrolaEnergija>();
    GameObject* o = engine.CreateObject("Notifikacije");
    emojis = o->AddComponent<Emojis>();
    emojis->notifEmotikoni.resize(36);
    emojis->notifEmotikoni[0].nizEmotikonaPreNotifikacije = {Emojis::panda_face};
    emojis->notifEmotikoni[0].nizEmotikonaPosleNotifikacije = {Emojis::heavy_black_heart, Emojis::sparkles};
    notif = o->AddComponent<KontrolaNotifikacija>();
    notif->kontrolEnergija = metri;
    engine.Step(1.0 / 60);
  }

  void Metri(int fun, int food, int toilet, float sleep, int clean, int teeth) {
    metri->energijaDnevnaSoba = fun;
    metri->energijaKuhinjaSoba = food;
    metri->energijaKupatiloSoba = toilet;
    metri->energijaSpavacaSoba = sleep;
    metri->trenutnaVrednostCistoce = clean;
    metri->trenutnaVrednostCistoceZuba = teeth;
  }
  // A pass at the given local time, right after entering the house.
  std::vector<Poziv> Prolaz(const char* sada) {
    SetNow(sada);
    KeyStore::SetString("VremeUlazaNotifikacije", Now().ToBinaryString());
    host->calls.clear();
    most->pozivi.clear();
    notif->ZakaziSveNotifikacije();
    std::vector<Poziv> out;
    for (const auto& c : host->calls)
      if (c.method == "NotifikacijaStandardna")
        out.push_back({std::get<std::string>(c.args[0]), std::get<int>(c.args[1]), std::get<int>(c.args[2]),
                       std::get<int>(c.args[3])});
    return out;
  }
  static std::vector<int> Idovi(const std::vector<Poziv>& p) {
    std::vector<int> out;
    for (const auto& c : p) out.push_back(c.id);
    return out;
  }
  static const Poziv* Nadji(const std::vector<Poziv>& p, int id) {
    for (const auto& c : p)
      if (c.id == id) return &c;
    return nullptr;
  }

  RecordingHost* host = nullptr;
  Zapisnik* most = nullptr;
  KontrolaEnergija* metri = nullptr;
  Emojis* emojis = nullptr;
  KontrolaNotifikacija* notif = nullptr;
};

TEST_F(KontrolaNotifikacijaTest, AsleepOnlyTheWakeUpAndTheRemindersAreScheduled) {
  Konstante::spavaAvatar = true;
  Metri(50, 85, 30, 40, 35, 35);
  auto p = Prolaz("2024-03-04T14:00:00");
  EXPECT_EQ(Idovi(p), (std::vector<int>{106, 102, 103, 101}));
  EXPECT_EQ(p[0].sekunde, 540);
  EXPECT_TRUE(p[0].broj == 9 || p[0].broj == 10);
  EXPECT_EQ(p[1].sekunde, 1'209'600);
  EXPECT_EQ(p[2].sekunde, 2'592'000);
  EXPECT_EQ(p[3].sekunde, 864'000);
  EXPECT_EQ(p[3].broj, 0);
  EXPECT_EQ(most->Broj("OtkaziNotifikacije"), 1);
}

TEST_F(KontrolaNotifikacijaTest, AwakeTheSleepyReminderAndTheNeedThatRunsOutFirst) {
  struct Slucaj {
    const char* ime;
    const char* sada;
    int fun, food, toilet;
    float sleep;
    int clean, teeth;
    std::set<int> potreba;  // the need notification's id (three for the bored pet)
    int sekundePotrebe;
    int sekundeSna;
  } slucajevi[] = {
      // food 200, toilet 600, fun 1000, cleanliness 800, teeth 18,000: food, the second
      // conditional entry of the pass, is sent with its own 200 s.
      {"food first at 20:30", "2024-03-04T20:30:00", 50, 10, 30, 50, 20, 5, {104}, 200, 1000},
      {"food and toilet equal: food", "2024-03-04T12:00:00", 50, 10, 10, 80, 35, 35, {104}, 200, 1600},
      {"fun equal to cleanliness: fun", "2024-03-04T12:00:00", 20, 50, 50, 80, 10, 35, {110, 113, 118}, 400, 1600},
      {"toilet", "2024-03-04T12:00:00", 50, 50, 3, 80, 35, 35, {111}, 60, 1600},
      {"dirty", "2024-03-04T12:00:00", 50, 50, 50, 80, 5, 35, {112}, 200, 1600},
      {"teeth", "2024-03-04T10:00:00", 100, 100, 100, 80, 35, 0, {109}, 60, 1600},
      // At 23:10 the bored notification waits for 9:00 of the next morning.
      {"fun at 23:10", "2024-03-04T23:10:00", 5, 100, 100, 50, 35, 35, {110, 113, 118}, 35'400, 35'400},
      // At 21:30 the sleepy reminder arrives at 21:56:40 and stays.
      {"sleep at 21:30", "2024-03-04T21:30:00", 100, 100, 100, 80, 35, 35, {112}, 1400, 1600},
      // At 21:50 it would arrive at 22:16:40: it waits for 9:00 of the next day.
      {"sleep at 21:50", "2024-03-04T21:50:00", 100, 100, 100, 80, 35, 35, {112}, 40'200, 40'200},
  };
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.ime);
    KeyStore::DeleteKey("ZabranaNotifikacije");
    KeyStore::DeleteKey("VremeNotifikacije");
    Metri(s.fun, s.food, s.toilet, s.sleep, s.clean, s.teeth);
    auto p = Prolaz(s.sada);
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(p[0].id, 105);
    EXPECT_EQ(p[0].sekunde, s.sekundeSna);
    EXPECT_TRUE(p[0].broj == 7 || p[0].broj == 8);
    EXPECT_TRUE(s.potreba.contains(p[1].id)) << p[1].id;
    EXPECT_EQ(p[1].sekunde, s.sekundePotrebe);
    EXPECT_EQ((std::vector<int>{p[2].id, p[3].id, p[4].id}), (std::vector<int>{102, 103, 101}));
  }
}

TEST_F(KontrolaNotifikacijaTest, TheNightRuleLooksAtTheMomentOfDelivery) {
  struct Slucaj {
    const char* sada;
    int kasnjenje, ocekivano;
  } slucajevi[] = {
      {"2024-03-04T14:00:00", 3600, 3600},        // 15:00: kept
      {"2024-03-04T21:30:00", 1600, 1600},        // 21:56:40: kept
      {"2024-03-04T21:50:00", 1600, 40'200},      // 22:16:40: 9:00 of the next day
      {"2024-03-04T23:10:00", 100, 35'400},       // 23:11:40: 9:00 of the next day
      {"2024-03-04T06:00:00", 600, 10'800},       // 6:10: 9:00 of the same day
      {"2024-03-04T08:00:00", 14 * 3600, 90'000},  // 22:00 of the same day: 9:00 of the next, never earlier
      {"2024-03-04T23:00:00", 11 * 3600, 39'600},  // 10:00 of the next day: kept
      {"2024-03-04T20:00:00", 30 * 3600, 37 * 3600},  // 2:00 two days on moves to 9:00 that day
  };
  for (const Slucaj& s : slucajevi) {
    SetNow(s.sada);
    EXPECT_EQ(notif->PrilagodiNoci(s.kasnjenje), s.ocekivano) << s.sada << " + " << s.kasnjenje;
  }
}

TEST_F(KontrolaNotifikacijaTest, TheSpacingRuleKeepsNeedNotificationsAQuarterHourApart) {
  SetNow("2024-03-04T12:00:00");
  // The last pass stored a barrier 2000 s ahead and the house was entered after its notification
  // was due: a notification 1000 s from now waits for the barrier, which moves 900 s on.
  KeyStore::SetString("ZabranaNotifikacije", Now().AddSeconds(2000).ToBinaryString());
  KeyStore::SetString("VremeNotifikacije", Now().AddSeconds(-100).ToBinaryString());
  KeyStore::SetString("VremeUlazaNotifikacije", Now().AddSeconds(-10).ToBinaryString());
  EXPECT_EQ(notif->VratiVremeNotifikacije(1000), Now().AddSeconds(2000));
  EXPECT_EQ(DateTime::ParseBinaryString(KeyStore::GetString("ZabranaNotifikacije")), Now().AddSeconds(2900));
  EXPECT_EQ(DateTime::ParseBinaryString(KeyStore::GetString("VremeNotifikacije")), Now().AddSeconds(2000));
  // Later than the barrier: its own time, and a new barrier 900 s past it.
  EXPECT_EQ(notif->VratiVremeNotifikacije(5000), Now().AddSeconds(5000));
  EXPECT_EQ(DateTime::ParseBinaryString(KeyStore::GetString("ZabranaNotifikacije")), Now().AddSeconds(5900));
}

TEST_F(KontrolaNotifikacijaTest, TextsCarryTheirEmojisAndNeverComeSoonerThanAMinute) {
  Metri(50, 85, 30, 50, 35, 35);
  auto p = Prolaz("2024-03-04T14:00:00");
  const Poziv* deset = Nadji(p, 101);
  ASSERT_NE(deset, nullptr);
  EXPECT_EQ(deset->tekst, "%F0%9F%90%BC Your panda misses you! Come and play again.%E2%9D%A4%E2%9C%A8 ");
  const Poziv* san = Nadji(p, 105);
  ASSERT_NE(san, nullptr);
  EXPECT_EQ(san->tekst.front(), ' ');
  EXPECT_EQ(san->tekst.back(), ' ');

  KeyStore::SetString("jezik", "Nemacki");
  host->calls.clear();
  notif->ZakaziNotifikacijuPregled();
  ASSERT_EQ(host->calls.size(), 1u);
  EXPECT_EQ(std::get<int>(host->calls[0].args[1]), 107);
  EXPECT_EQ(std::get<int>(host->calls[0].args[2]), 60);
  EXPECT_NE(std::get<std::string>(host->calls[0].args[0]).find("Panda"), std::string::npos);

  // An empty meter still waits a minute.
  Metri(0, 0, 0, 0, 0, 0);
  KeyStore::DeleteKey("ZabranaNotifikacije");
  for (const Poziv& c : Prolaz("2024-03-04T14:00:00")) EXPECT_GE(c.sekunde, 60) << c.id;
}

TEST_F(KontrolaNotifikacijaTest, ABadEmojiEntryCostsOnlyThatNotificationItsEmojis) {
  emojis->notifEmotikoni.resize(5);  // no entries for the need texts
  Metri(50, 85, 30, 50, 35, 35);
  LogCapture log;
  auto p = Prolaz("2024-03-04T14:00:00");
  EXPECT_EQ(p.size(), 5u);
  const Poziv* san = Nadji(p, 105);
  ASSERT_NE(san, nullptr);
  EXPECT_TRUE(san->tekst == "Your panda is getting sleepy. Time for bed!" ||
              san->tekst == "Yawn! Your panda wants to go to sleep.")
      << san->tekst;
  EXPECT_TRUE(log.Contains("goes without emojis"));
  EXPECT_EQ(Nadji(p, 101)->tekst.substr(0, 13), "%F0%9F%90%BC ");
}

TEST_F(KontrolaNotifikacijaTest, NewItemsInACatalogueAddTheShopReminder) {
  GameObject* k = engine.CreateObject("DecorDnevna");
  auto* katalog = k->AddComponent<Katalog>();
  notif->livingControll = k;
  Metri(50, 85, 30, 50, 35, 35);
  katalog->neVidjeni = {0, 0, 0};
  EXPECT_EQ(Nadji(Prolaz("2024-03-04T14:00:00"), 108), nullptr);
  katalog->neVidjeni = {0, 2, 0};
  auto p = Prolaz("2024-03-04T14:00:00");
  ASSERT_NE(Nadji(p, 108), nullptr);
  EXPECT_EQ(Nadji(p, 108)->sekunde, 300);
  EXPECT_EQ(Nadji(p, 108)->broj, 13);
}

TEST_F(KontrolaNotifikacijaTest, SwitchedOffOrSuspendedAPassSchedulesAndCancelsNothing) {
  for (auto [mogu, dozvoljene] : {std::pair{false, true}, {true, false}}) {
    Konstante::moguNotifikacije = mogu;
    Konstante::notifDozvojene = dozvoljene;
    EXPECT_TRUE(Prolaz("2024-03-04T14:00:00").empty());
    EXPECT_EQ(most->Broj("OtkaziNotifikacije"), 0);
  }
}

}  // namespace
}  // namespace bamboo::test
