#pragma once
// What the follow-offers and share-offers dialogs share, in the house and in the stand-alone shop
// of the side scenes: one row per offer that is not yet paid and whose social app the player has,
// a frame as tall as its rows, a tap on a row that asks the host app (through the bridge) to open
// a page or share a picture, and the payment once the game comes back to the foreground with the
// dialog still shown. A payment marks the offer for good, credits its value in the currency of
// the shop's open tab and shows the reward notice in place of the dialog. With no offer left the
// dialog closes itself one frame after it is shown.
//
// The offers themselves (tap target, host command, done key, name) are fixed by each dialog; their
// values, app keys and rows are scene data in `sorter` and `sveponude`.
#include <optional>
#include <string>
#include <vector>

#include "core/flow/TapPattern.h"
#include "economy/shop/PonudeZaShop.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Camera.h"
#include "engine/kernel/Math.h"

namespace bamboo {

class CoinsKontroler;
class KontrolaZvuka;
class TextMesh;

class PonudeDijalog : public Component, public PonudeZaShop {
 public:
  // One offer as the scene sets it up; record i has RedniBroj i.
  struct Sorter {
    std::string ime_Elementa;
    int RedniBroj = 0;
    int vrednostNovcici = 0;
    int vrednostDijmanti = 0;
    TextMesh* vrednostTXT = nullptr;
    GameObject* icoCoin = nullptr;
    GameObject* icoDiamonds = nullptr;
    std::string kljucZaApp;
    bool imaAppInstaliranu = false;
    void Bind(FieldBinder& b);
  };

  // One offer as the dialog fixes it.
  struct Ponuda {
    const char* polje;     // the row's tap target, "Polje1" ...
    const char* komanda;   // what goes to the bridge on an online tap
    const char* ime;       // the name its value is looked up by
    bool poruka;           // true: komanda is a bridge method of its own; false: "RazneFunkcije" with komanda
    bool cekaPovratak;     // true: a tap makes it pending and the return to the game pays it
    const char* log;       // logged on the tap first, or null
  };

  KontrolaZvuka* kontrolaZvuka = nullptr;
  CoinsKontroler* coinsKontroler = nullptr;
  Camera* HudCamera = nullptr;
  // The screen flow (the house's, or the stand-alone shop's "KontrolaZaShopProtoka"), called by
  // name: the reward notice and closing.
  GameObject* kontrolaProtoka = nullptr;
  // The shop, refreshed by name when the dialog hides.
  GameObject* shopZaCoins = nullptr;
  std::vector<GameObject*> sveponude;
  std::vector<Sorter> sorter;
  Color textColorForNumbers{1, 1, 1, 1};
  Color outlineColorForNumbers{0, 0, 0, 1};
  bool pauza = false;
  // Distance between two shown rows, in the dialog's units.
  float razmakRedova = 0.78f;

  // The frame height for m shown rows: rows past `najvise` take the height of `najvise` (0: no cap).
  static float Visina(int m, int najvise);

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t);
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void InspectExtra(nlohmann::json& entry) const override;

  // --- what the shop asks ---
  void ProveriInstaliraneApp() override;
  int PrebrojAktivnePonude() override;
  std::string VratiBrojKoina() override { return std::to_string(VratiVrednostSvihDostupnihPonuda(true)); }
  std::string VratiBrojDijamanata() override { return std::to_string(VratiVrednostSvihDostupnihPonuda(false)); }

  int VratiVrednostSvihDostupnihPonuda(bool koini);
  // The value of the offer of that name in the open tab's currency; 0 (logged) for an unknown name.
  int NadjiIndkesDugmetaIVratiVrednost(std::string ime);
  void PodesiPonude();
  void PodesiKoineIliDijamantPonudu();
  void KlikNa2DObjekat(std::string imeObjekta);

  // Offer n's state.
  bool Placena(int n) const;
  bool Ceka(int n) const { return n >= 0 && n < static_cast<int>(ceka_.size()) && ceka_[n]; }
  const std::vector<Ponuda>& ponude() const { return ponude_; }
  // The frame height the shown rows were given last.
  float visina() const { return poslednjaVisina_; }

 protected:
  // `samoNaTabovima`: the labels change only on the coins or the diamonds tab. `bojeNaDijamantu`:
  // the diamond label takes textColorForNumbers. `stalniKljucevi` are created when missing, so
  // offers that need no app are always listed. `osvezavanjeShopa` is the shop's refresh.
  PonudeDijalog(std::vector<Ponuda> ponude, std::string kljuc, int najviseRedova, bool samoNaTabovima,
                bool bojeNaDijamantu, std::vector<std::string> stalniKljucevi, const char* osvezavanjeShopa);
  // Pays offer n once: marks it, credits it, refreshes the rows and shows the notice. A report for
  // an offer already paid is logged and pays nothing.
  void Isplati(int n);
  // A host report of offer n: clears its pending flag and pays it, while the dialog is shown.
  void Izvestaj(int n);
  std::string Kljuc(int n) const { return kljuc_ + std::to_string(n); }

 private:
  void Posalji(const std::string& metoda, const std::string& arg = "");
  void ZapocniZatvaranje();
  Routine zatvoriDijalog();
  void Protok(const char* metoda, int vrednost = -1);

  std::vector<Ponuda> ponude_;
  std::string kljuc_;
  int najviseRedova_;
  bool samoNaTabovima_;
  bool bojeNaDijamantu_;
  std::vector<std::string> stalniKljucevi_;
  const char* osvezavanjeShopa_;
  std::vector<bool> ceka_;
  TapPattern taps_;
  int64_t upaljenFrame_ = -1;
  float poslednjaVisina_ = 0;
};

void PonudeDijalog::RegisterMethods(auto& t) {
  using P = PonudeDijalog;
  t.Add("PodesiPonude", &P::PodesiPonude);
  t.Add("PodesiKoineIliDijamantPonudu", &P::PodesiKoineIliDijamantPonudu);
  t.Add("ProveriInstaliraneApp", &P::ProveriInstaliraneApp);
  t.Add("KlikNa2DObjekat", &P::KlikNa2DObjekat);
}

}  // namespace bamboo
