#include "bridge/video/VideoNagrade.h"

#include "bridge/Komunikacija.h"
#include "core/state/Konstante.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"

namespace bamboo {

namespace {

struct Primalac {
  const char* objekat = nullptr;
  const char* metoda = nullptr;
};

// A reward that a screen asked for: its flag, its event, the screens that pay it (each that is
// there is called) and what is done once it is paid.
struct NamenskaNagrada {
  bool* zastavica;
  const char* placement;
  const char* dogadjaj;
  Primalac isplata[2];
  Primalac posle;
};

// Tested in this order; the first raised flag is the one paid.
const NamenskaNagrada kNamenske[] = {
    {&Konstante::pustenVideoZaDressUp, "dressup", "rw_dress_up_done", {{"10ChangeDressUp", "OdgledaoVideoZaItem"}}, {}},
    {&Konstante::pustenVideoZaJaja, "surprise_egg", "rw_surprise_egg_done", {{"TempSwitchScene", "OdgledaoVideoZaJaja"}}, {}},
    {&Konstante::pustenVideoZaHranu, "food", "rw_unlock_food_done", {{"9ShopFrizideriSviEkran", "OdgledaoVideoHrana"}}, {}},
    {&Konstante::pustenVideoZaDoubleReward, "reward", "rw_level_up_done", {{"ItemsContoller", "DoubleReward"}},
     {"NoviLevelUp", "OdgledaoVideoReward"}},
    {&Konstante::pustenVideoZaSkipSleep, "skipSleep", "rw_skip_sleep_done",
     {{"5.SleepTajmerDijalogNormal", "OdgledaoVideoSkipSleep"}, {"6.SleepTajmerBezDijamanata", "OdgledaoVideoSkipSleep"}},
     {}},
};

// Where a wheel video came from; these only choose the analytics event.
struct IzvorTocka {
  bool* zastavica;
  const char* placement;
  const char* dogadjaj;
};
const IzvorTocka kIzvoriTocka[] = {
    {&Konstante::pustenVideoKutija, "kutija", "rw_giftbox_done"},
    {&Konstante::pustenVideoWheelIcon, "tocakDugme", "rw_wheelIcon_done"},
    {&Konstante::pustenVideoSpinAgain, "tocakSrece", "rw_spin_again_done"},
};

// The mini-games pay their doubled reward themselves when told, by the scene's build index.
struct MiniIgra {
  int scena;
  const char* objekat;
  const char* poruka;
  const char* dogadjaj;
};
constexpr MiniIgra kMiniIgre[] = {
    {4, "MenuFailed", "OdgledaoVideoConncet", "rw_Plumdrop_done"},
    {6, "Kontrola", "OdgledaoVideoWatchOut", "rw_Scufflewood_done"},
    {7, "EkraniMajmuni", "OdgledaoVideoMajmuni", "rw_Crumbleroo_done"},
    {8, "HolderTapTheColor", "OdgledaoTapTheColorVideo", "rw_Huezzle_done"},
    {9, "SelectLevelManualy", "OdgledaoVideoDrawLines", "rw_Draw_Lines_done"},
};

// Calls the receiver when its object is there and takes the message; true when it was called.
bool Posalji(Engine& engine, const Primalac& p) {
  if (!p.objekat) return false;
  GameObject* o = engine.Find(p.objekat);
  if (!VideoNagrade::ImaPrimaoca(o, p.metoda)) return false;
  o->SendMessage(p.metoda);
  return true;
}

bool NekiIzvorTocka() {
  for (const IzvorTocka& i : kIzvoriTocka)
    if (*i.zastavica) return true;
  return false;
}

void DogadjajShopa(Komunikacija& most) {
  if (NekiIzvorTocka()) return;
  most.LogujFlurryDogadjaj(Konstante::coinsShop ? "rw_shop_coins_done" : "rw_shop_diamonds_done");
}

// The wheel that is open takes the video itself (another spin); true when it did.
bool OtvorenTocak(Engine& engine) {
  GameObject* tocak = engine.Find("13.TocakSreceEkran");
  if (!tocak) return false;
  for (const char* tip : {"tocakSrece", "wheeloffortunePosebanShop"}) {
    Component* c = tocak->GetComponentByType(tip);
    if (!c || !c->Methods() || !c->Methods()->Has("OdgledaoJeVideo")) continue;
    c->Methods()->Call(c, "OdgledaoJeVideo", {});
    return true;
  }
  return false;
}

}  // namespace

bool VideoNagrade::ImaPrimaoca(const GameObject* o, std::string_view metoda) {
  if (!o || o->destroyed() || !o->activeInHierarchy()) return false;
  for (const auto& c : o->components())
    if (!c->destroyed() && c->Methods() && c->Methods()->Has(metoda)) return true;
  return false;
}

bool* VideoNagrade::ZastavicaZa(std::string_view placement) {
  for (const NamenskaNagrada& n : kNamenske)
    if (placement == n.placement) return n.zastavica;
  for (const IzvorTocka& i : kIzvoriTocka)
    if (placement == i.placement) return i.zastavica;
  return nullptr;
}

void VideoNagrade::Isplati(Engine& engine, Komunikacija& most, const std::string& arg) {
  Log::Info("OdgledaoVideoReklame: " + arg);
  if (Konstante::highLtvDevice && Konstante::countryType == "high_country")
    most.LogujFlurryDogadjaj("device_high_ltv_buyer_rv_watched");
  else if (Konstante::highLtvDevice && Konstante::countryType == "low_country")
    most.LogujFlurryDogadjaj("device_high_ltv_world_rv_watched");
  most.LogujFlurryDogadjaj("rw_all_done");

  // One payout a video: the first raised reward whose screen takes it. A reward whose screen is
  // gone stays raised and is passed over, so it neither gets lost nor swallows the later videos.
  bool isplaceno = false;
  for (const NamenskaNagrada& n : kNamenske) {
    if (!*n.zastavica) continue;
    most.LogujFlurryDogadjaj(n.dogadjaj);
    for (const Primalac& p : n.isplata) isplaceno = Posalji(engine, p) || isplaceno;
    if (!isplaceno) {
      Log::Warning(Log::Cat("OdgledaoVideoReklame: no screen takes the \"", n.placement, "\" reward (",
                            n.isplata[0].objekat, "); it stays pending for the next video"));
      continue;
    }
    *n.zastavica = false;
    Posalji(engine, n.posle);
    break;
  }

  if (!isplaceno) {
    if (OtvorenTocak(engine)) return;
    if (GameObject* kuca = engine.Find("KontrolaProtokaKrozEkrane")) {
      kuca->SendMessage("UpaliWheelOfFortuneEkran");
      DogadjajShopa(most);
    }
    for (const IzvorTocka& i : kIzvoriTocka)
      if (*i.zastavica) {
        most.LogujFlurryDogadjaj(i.dogadjaj);
        break;
      }
    if (GameObject* shop = engine.Find("KontrolaZaShopProtoka")) {
      DogadjajShopa(most);
      shop->SendMessage("UpaliWheelOfFortuneEkran");
    }
  }

  for (const IzvorTocka& i : kIzvoriTocka) *i.zastavica = false;

  // A mini-game pays only the video its offer asked for: a repeated or unasked callback pays nothing.
  int scena = engine.scenes().activeIndex();
  for (const MiniIgra& m : kMiniIgre) {
    if (m.scena != scena) continue;
    most.LogujFlurryDogadjaj(m.dogadjaj);
    if (!Konstante::pustenVideoIzMiniIgrica) {
      Log::Info(Log::Cat("OdgledaoVideoReklame: no video of the mini-game was asked for; ", m.poruka, " is not sent"));
      break;
    }
    Konstante::pustenVideoIzMiniIgrica = false;
    if (GameObject* o = engine.Find(m.objekat)) o->SendMessage(m.poruka);
    break;
  }
}

}  // namespace bamboo
