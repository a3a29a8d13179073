#pragma once
// The wheel of fortune's screen (full-screen 13, "13.TocakSreceEkran"): the eight fields and their
// draws, the field at rest and its payout, the five button states, collecting, spinning again
// after a video and leaving. The turning itself is the driver's (wheeloffortune, on the wheel).
//
// Field i covers the wheel angles from 45 i up to 45 (i + 1) degrees; any angle is first wrapped
// into 0..360, so a wheel that turned backwards or past a full turn still names a field.
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class Animator;
class CoinsKontroler;
class KontrolaProtokaKrozEkrane;
class KontrolaZvuka;
class PodesavanjePoljaNaTocku;

class tocakSrece : public Component {
  BAMBOO_COMPONENT(tocakSrece)
 public:
  static constexpr int kBrojPolja = 8;
  // Sounds of the scene's sound table.
  static constexpr int kZvukDugme = 0, kZvukPokazivac = 3, kZvukStao = 180, kZvukSakupio = 182;

  KontrolaProtokaKrozEkrane* kotrolaProtoka = nullptr;
  CoinsKontroler* kontrolaNovcica = nullptr;
  std::vector<GameObject*> polja;
  std::vector<GameObject*> holderNagrada;  // [0] coins, [1] diamonds; the amount is on child 1
  GameObject* nagrade = nullptr;
  GameObject* nagradJackPot = nullptr;
  int redniBrojDobitneNagrade = 0;
  bool mozeDaIzadje = false;
  std::vector<GameObject*> sviDugmici;  // the button groups of states 0 to 4
  GameObject* pivotTocak = nullptr;
  Animator* animReward = nullptr;
  int poljePoRedu = 0;
  // The stand-alone shop's copy only: its own sound table, and the objects it hides while the
  // wheel is up.
  KontrolaZvuka* kontrolaZvuka = nullptr;
  std::vector<GameObject*> zaGashenje;

  // The field for a rest angle in degrees.
  static int PoljeZaUgao(float stepeni);

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    using T = tocakSrece;
    t.Add("OdgledaoJeVideo", &T::OdgledaoJeVideo);
    t.Add("StaoJeTocak", &T::StaoJeTocak);
    t.Add("PodesiDugmice", &T::PodesiDugmice);
    t.Add("SakupiNagradu", &T::SakupiNagradu);
    t.Add("IzadjiIzEkrana", &T::IzadjiIzEkrana);
    t.Add("PodesiPolja", &T::PodesiPolja);
    t.Add("ResetujPoljaZaPonovnoOkretanje", &T::ResetujPoljaZaPonovnoOkretanje);
    t.Add("ProveriVideoReklame", &T::ProveriVideoReklame);
    t.Add("ProverioVideoReklame", &T::ProverioVideoReklame);
    t.Add("KliknuoStop", &T::KliknuoStop);
    t.Add("ZvukZaPokazivac", &T::ZvukZaPokazivac);
    t.Add("PustiZvukOkidanje", &T::PustiZvukOkidanje);
    t.Add("ResetujSve", &T::ResetujSve);
    t.Add("ProveraVidea", &T::ProveraVidea);
  }
  void InspectExtra(nlohmann::json& entry) const override;
  void OnEnable() override;
  void OnDisable() override;

  void ResetujSve();
  void OdgledaoJeVideo() { ResetujSve(); }
  void StaoJeTocak();
  void PodesiDugmice(int stanje);
  void SakupiNagradu();
  void IzadjiIzEkrana();
  void PodesiPolja();
  void ResetujPoljaZaPonovnoOkretanje() { PodesiPolja(); }
  int OdrediNagradu();
  int VratiDobitakKoini();
  int VratiDobitakDijamanti();
  int VratiKojeDeteUpaliti() const;
  void ProveriVideoReklame();
  void ProverioVideoReklame(bool imaVideo) { PodesiDugmice(imaVideo ? 3 : 4); }
  void KliknuoStop() { PodesiDugmice(1); }
  void ZvukZaPokazivac();
  void PustiZvukOkidanje() { ZvukZaPokazivac(); }
  // The once-a-second check while the screen is shown: after collecting, whether a video is ready.
  void ProveraVidea();

  int stanjeDugmica() const { return stanje_; }
  PodesavanjePoljaNaTocku* Polje(int i) const;
  bool posebanShop() const { return posebanShop_; }

 protected:
  // The stand-alone shop's copy: no dialogs to hide and no once-a-second check, the `zaGashenje`
  // objects hidden while it is shown, its own sound table, and leaving goes back to the shop.
  bool posebanShop_ = false;

 private:
  void Zvuk(int n);
  int stanje_ = 0;
};

// The wheel's screen in the stand-alone shop of the side scenes.
class tocakSrecePosebanShop : public tocakSrece {
  BAMBOO_COMPONENT(tocakSrecePosebanShop)
 public:
  tocakSrecePosebanShop() { posebanShop_ = true; }
  static void RegisterMethods(auto& t) { tocakSrece::RegisterMethods(t); }
};

}  // namespace bamboo
