#include "bridge/video/VideoNagrade.h"

#include "MostSaHostom.h"
#include "core/state/Konstante.h"

namespace bamboo::test {
namespace {

// Every screen the payouts reach: it writes down "object.method" for each call it takes.
std::vector<std::string> primljeno;

class Primalac : public Component {
  BAMBOO_COMPONENT(Primalac)
 public:
  static void RegisterMethods(auto& t) {
    for (const char* m : {"OdgledaoVideoZaItem", "OdgledaoVideoZaJaja", "OdgledaoVideoHrana", "DoubleReward",
                          "OdgledaoVideoReward", "OdgledaoVideoSkipSleep", "UpaliWheelOfFortuneEkran",
                          "OdgledaoVideoConncet", "OdgledaoVideoWatchOut", "OdgledaoVideoMajmuni",
                          "OdgledaoTapTheColorVideo", "OdgledaoVideoDrawLines"})
      t.Add(m, &Primalac::Primi);
  }
  // The engine passes no method name, so each object records the call under its own name and
  // the test knows which method it sent by the object.
  void Primi() { primljeno.push_back(gameObject()->name()); }
};

// The wheel's two components, under the type names the dispatcher looks for.
class tocakSrece : public Component {
  BAMBOO_COMPONENT(tocakSrece)
 public:
  static void RegisterMethods(auto& t) { t.Add("OdgledaoJeVideo", &tocakSrece::OdgledaoJeVideo); }
  void OdgledaoJeVideo() { primljeno.push_back("tocakSrece"); }
};
class wheeloffortunePosebanShop : public Component {
  BAMBOO_COMPONENT(wheeloffortunePosebanShop)
 public:
  static void RegisterMethods(auto& t) { t.Add("OdgledaoJeVideo", &wheeloffortunePosebanShop::OdgledaoJeVideo); }
  void OdgledaoJeVideo() { primljeno.push_back("wheeloffortunePosebanShop"); }
};

class VideoNagradeTest : public MostSaHostom {
 protected:
  VideoNagradeTest() { primljeno.clear(); }

  GameObject* Ekran(const std::string& ime) {
    GameObject* o = engine.CreateObject(ime);
    o->AddComponent<Primalac>();
    return o;
  }
  // Every screen a named payout can reach, all at once: only the right one may answer.
  void SviEkraniNagrada() {
    for (const char* ime : {"10ChangeDressUp", "TempSwitchScene", "9ShopFrizideriSviEkran", "ItemsContoller",
                            "NoviLevelUp", "5.SleepTajmerDijalogNormal", "6.SleepTajmerBezDijamanata"})
      Ekran(ime);
  }
  void Trazi(const char* placement) { Javi("PustiVideoReklame", placement); }
  void Odgledan() { Javi("OdgledaoVideoReklame", "done"); }
};

TEST_F(VideoNagradeTest, EachRequestedRewardIsPaidByItsOwnScreenAndClearsOnlyItsFlag) {
  struct Slucaj {
    const char* placement;
    bool* zastavica;
    const char* dogadjaj;
    std::vector<std::string> primaoci;  // in call order
  } slucajevi[] = {
      {"dressup", &Konstante::pustenVideoZaDressUp, "rw_dress_up_done", {"10ChangeDressUp"}},
      {"surprise_egg", &Konstante::pustenVideoZaJaja, "rw_surprise_egg_done", {"TempSwitchScene"}},
      {"food", &Konstante::pustenVideoZaHranu, "rw_unlock_food_done", {"9ShopFrizideriSviEkran"}},
      {"reward", &Konstante::pustenVideoZaDoubleReward, "rw_level_up_done", {"ItemsContoller", "NoviLevelUp"}},
      {"skipSleep", &Konstante::pustenVideoZaSkipSleep, "rw_skip_sleep_done",
       {"5.SleepTajmerDijalogNormal", "6.SleepTajmerBezDijamanata"}},
  };
  SviEkraniNagrada();
  Ekran("KontrolaProtokaKrozEkrane");  // the house: its wheel must stay shut
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.placement);
    primljeno.clear();
    host->calls.clear();
    Trazi(s.placement);
    EXPECT_TRUE(*s.zastavica);
    EXPECT_EQ(Pozivi("PustiVideoReklame"), std::vector<std::string>{s.placement});
    EXPECT_TRUE(log.Contains(std::string("PustiVideoReklame: ") + s.placement));
    Odgledan();
    EXPECT_EQ(primljeno, s.primaoci);
    EXPECT_FALSE(*s.zastavica);
    EXPECT_EQ(Dogadjaji(), (std::vector<std::string>{"rw_all_done", s.dogadjaj}));
  }
}

TEST_F(VideoNagradeTest, TwoPendingRewardsPayOnlyTheFirstInOrder) {
  SviEkraniNagrada();
  Trazi("food");
  Trazi("dressup");
  Odgledan();
  EXPECT_EQ(primljeno, std::vector<std::string>{"10ChangeDressUp"});
  EXPECT_FALSE(Konstante::pustenVideoZaDressUp);
  EXPECT_TRUE(Konstante::pustenVideoZaHranu);
  Odgledan();  // the next video pays the food
  EXPECT_EQ(primljeno, (std::vector<std::string>{"10ChangeDressUp", "9ShopFrizideriSviEkran"}));
  EXPECT_FALSE(Konstante::pustenVideoZaHranu);
}

// The child left the screen (or it is a screen without that payout) while the video played: the
// reward waits for the next video that ends on its screen instead of being lost, and meanwhile
// the videos pay what they would pay with nothing pending.
TEST_F(VideoNagradeTest, ARewardWhoseScreenIsGoneStaysPendingWithoutHoldingUpOtherVideos) {
  GameObject* dressUp = engine.CreateObject("10ChangeDressUp");  // the screen without its payout
  Trazi("dressup");
  Odgledan();
  EXPECT_TRUE(Konstante::pustenVideoZaDressUp);
  EXPECT_TRUE(primljeno.empty());
  EXPECT_EQ(Dogadjaji(), (std::vector<std::string>{"rw_all_done", "rw_dress_up_done"}));
  EXPECT_TRUE(log.Contains("no screen takes the \"dressup\" reward"));

  // In the house the next video, asked for by the wheel button, still opens the wheel; a reward
  // whose screen is there is paid past the waiting one.
  Ekran("KontrolaProtokaKrozEkrane");
  Trazi("tocakDugme");
  Odgledan();
  EXPECT_EQ(primljeno, std::vector<std::string>{"KontrolaProtokaKrozEkrane"});
  Ekran("9ShopFrizideriSviEkran");
  Trazi("food");
  Odgledan();
  EXPECT_EQ(primljeno, (std::vector<std::string>{"KontrolaProtokaKrozEkrane", "9ShopFrizideriSviEkran"}));
  EXPECT_FALSE(Konstante::pustenVideoZaHranu);
  EXPECT_TRUE(Konstante::pustenVideoZaDressUp);

  // Back on its screen, the next video pays it.
  primljeno.clear();
  dressUp->AddComponent<Primalac>();
  Odgledan();
  EXPECT_EQ(primljeno, std::vector<std::string>{"10ChangeDressUp"});
  EXPECT_FALSE(Konstante::pustenVideoZaDressUp);

  // The level-up window is there but the reward's payer is hidden: the window is not closed
  // unpaid, and the reward waits.
  primljeno.clear();
  Ekran("NoviLevelUp");
  GameObject* items = Ekran("ItemsContoller");
  items->SetActive(false);
  Trazi("reward");
  Odgledan();
  EXPECT_TRUE(Konstante::pustenVideoZaDoubleReward);
  EXPECT_EQ(primljeno, std::vector<std::string>{"KontrolaProtokaKrozEkrane"});
  primljeno.clear();
  items->SetActive(true);
  Odgledan();
  EXPECT_EQ(primljeno, (std::vector<std::string>{"ItemsContoller", "NoviLevelUp"}));
  EXPECT_FALSE(Konstante::pustenVideoZaDoubleReward);

  // One of the two sleep dialogs is enough.
  primljeno.clear();
  Ekran("6.SleepTajmerBezDijamanata");
  Trazi("skipSleep");
  Odgledan();
  EXPECT_EQ(primljeno, std::vector<std::string>{"6.SleepTajmerBezDijamanata"});
  EXPECT_FALSE(Konstante::pustenVideoZaSkipSleep);
}

// With no named reward pending the wheel of fortune takes the video: the open wheel spins again,
// the house or the stand-alone shop opens its wheel, with the event of where the video came from.
TEST_F(VideoNagradeTest, WithNothingPendingTheWheelTakesTheVideo) {
  enum Tocak { kNema, kKucni, kShopa, kBezTocka };  // the wheel screen: none, with either component, empty
  struct Slucaj {
    const char* ime;
    std::vector<std::string> hubovi;
    Tocak tocak;
    const char* izvor;  // the placement that asked, or ""
    bool coinsShop;
    std::vector<std::string> primaoci;
    std::vector<std::string> dogadjaji;
  } slucajevi[] = {
      {"house, coins tab", {"KontrolaProtokaKrozEkrane"}, kNema, "", true, {"KontrolaProtokaKrozEkrane"},
       {"rw_all_done", "rw_shop_coins_done"}},
      {"house, diamonds tab", {"KontrolaProtokaKrozEkrane"}, kNema, "", false, {"KontrolaProtokaKrozEkrane"},
       {"rw_all_done", "rw_shop_diamonds_done"}},
      {"house, gift box", {"KontrolaProtokaKrozEkrane"}, kNema, "kutija", true, {"KontrolaProtokaKrozEkrane"},
       {"rw_all_done", "rw_giftbox_done"}},
      {"house, wheel icon", {"KontrolaProtokaKrozEkrane"}, kNema, "tocakDugme", false, {"KontrolaProtokaKrozEkrane"},
       {"rw_all_done", "rw_wheelIcon_done"}},
      {"side scene's shop", {"KontrolaZaShopProtoka"}, kNema, "", false, {"KontrolaZaShopProtoka"},
       {"rw_all_done", "rw_shop_diamonds_done"}},
      {"side scene's shop, spin again", {"KontrolaZaShopProtoka"}, kNema, "tocakSrece", false,
       {"KontrolaZaShopProtoka"}, {"rw_all_done", "rw_spin_again_done"}},
      {"open wheel", {"KontrolaProtokaKrozEkrane"}, kKucni, "kutija", true, {"tocakSrece"}, {"rw_all_done"}},
      {"open shop wheel", {}, kShopa, "", true, {"wheeloffortunePosebanShop"}, {"rw_all_done"}},
      {"wheel screen without a wheel", {"KontrolaProtokaKrozEkrane"}, kBezTocka, "", true,
       {"KontrolaProtokaKrozEkrane"}, {"rw_all_done", "rw_shop_coins_done"}},
      {"nothing to open", {}, kNema, "tocakDugme", true, {}, {"rw_all_done", "rw_wheelIcon_done"}},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.ime);
    Konstante::ResetToDefaults();
    UcitajScenu(8);  // a mini-game scene: an open wheel ends the payout before the game's message
    Ekran("HolderTapTheColor");
    for (const std::string& hub : s.hubovi) Ekran(hub);
    if (s.tocak != kNema) {
      GameObject* w = engine.CreateObject("13.TocakSreceEkran");
      if (s.tocak == kKucni) w->AddComponent<tocakSrece>();
      if (s.tocak == kKucni || s.tocak == kShopa) w->AddComponent<wheeloffortunePosebanShop>();
    }
    Konstante::coinsShop = s.coinsShop;
    if (*s.izvor) Trazi(s.izvor);
    Konstante::pustenVideoIzMiniIgrica = true;  // the game's offer asked for this video
    primljeno.clear();
    host->calls.clear();
    Odgledan();
    bool otvorenTocak = s.tocak == kKucni || s.tocak == kShopa;
    std::vector<std::string> ocekivano = s.primaoci;
    std::vector<std::string> dogadjaji = s.dogadjaji;
    if (!otvorenTocak) {
      ocekivano.push_back("HolderTapTheColor");
      dogadjaji.push_back("rw_Huezzle_done");
    }
    EXPECT_EQ(primljeno, ocekivano);
    EXPECT_EQ(Dogadjaji(), dogadjaji);
    // The open wheel leaves the source flags as they were; every other path clears them.
    if (*s.izvor) {
      EXPECT_EQ(*VideoNagrade::ZastavicaZa(s.izvor), otvorenTocak);
    }
  }
}

TEST_F(VideoNagradeTest, InAMiniGameTheGameItselfPaysItsDoubledReward) {
  struct Slucaj {
    int scena;
    const char* objekat;
    const char* dogadjaj;
  } slucajevi[] = {
      {4, "MenuFailed", "rw_Plumdrop_done"},      {6, "Kontrola", "rw_Scufflewood_done"},
      {7, "EkraniMajmuni", "rw_Crumbleroo_done"}, {8, "HolderTapTheColor", "rw_Huezzle_done"},
      {9, "SelectLevelManualy", "rw_Draw_Lines_done"},
  };
  const char* svi[] = {"MenuFailed", "Kontrola", "EkraniMajmuni", "HolderTapTheColor", "SelectLevelManualy"};
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.scena);
    UcitajScenu(s.scena);
    for (const char* ime : svi) Ekran(ime);
    // Paid once, only when the game's offer asked for the video: a repeated callback, or one
    // nobody in the game asked for, pays nothing.
    for (bool trazen : {true, false}) {
      Konstante::pustenVideoIzMiniIgrica = trazen;
      primljeno.clear();
      host->calls.clear();
      Odgledan();
      EXPECT_EQ(primljeno, trazen ? std::vector<std::string>{s.objekat} : std::vector<std::string>{});
      EXPECT_EQ(Dogadjaji(), (std::vector<std::string>{"rw_all_done", s.dogadjaj}));
      EXPECT_FALSE(Konstante::pustenVideoIzMiniIgrica);
      primljeno.clear();
      Odgledan();
      EXPECT_TRUE(primljeno.empty());
    }
  }
  // Tic-tac-toe has no video reward; the house scene's objects of the same names are not games.
  for (int scena : {5, 2}) {
    SCOPED_TRACE(scena);
    UcitajScenu(scena);
    for (const char* ime : svi) Ekran(ime);
    Konstante::pustenVideoIzMiniIgrica = true;
    primljeno.clear();
    host->calls.clear();
    Odgledan();
    EXPECT_TRUE(primljeno.empty());
    EXPECT_EQ(Dogadjaji(), std::vector<std::string>{"rw_all_done"});
  }
  // The game's object gone: the event still goes out, and nothing else happens.
  UcitajScenu(4);
  host->calls.clear();
  Odgledan();
  EXPECT_EQ(Dogadjaji(), (std::vector<std::string>{"rw_all_done", "rw_Plumdrop_done"}));
}

TEST_F(VideoNagradeTest, HighValueDevicesAddTheirEventFirst) {
  struct Slucaj {
    bool highLtv;
    const char* country;
    std::vector<std::string> dogadjaji;
  } slucajevi[] = {
      {true, "high_country", {"device_high_ltv_buyer_rv_watched", "rw_all_done"}},
      {true, "low_country", {"device_high_ltv_world_rv_watched", "rw_all_done"}},
      {true, "mid_country", {"rw_all_done"}},
      {false, "high_country", {"rw_all_done"}},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.country);
    Konstante::highLtvDevice = s.highLtv;
    Konstante::countryType = s.country;
    host->calls.clear();
    Odgledan();
    EXPECT_EQ(Dogadjaji(), s.dogadjaji);
  }
  EXPECT_TRUE(log.Contains("OdgledaoVideoReklame: done"));
}

TEST_F(VideoNagradeTest, PlacementsWithoutANamedRewardRaiseNoFlag) {
  for (const char* p : {"minigames", "shopCoins", "shopDiamonds", "ostalo", "", "reward "}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(VideoNagrade::ZastavicaZa(p), nullptr);
  }
}

}  // namespace
}  // namespace bamboo::test
