#pragma once
// The run of tap the color, on the object "HolderTapTheColor", whose children are the columns of
// frogs ("Zaba<n>", n = the frog's place in `holder`). Every board shows frogs of two colours; a
// tap (on the press) turns a frog to the other colour, and when all show one colour the next,
// usually larger board comes at once with its coins and a second back on the clock (never past
// 10 s). One clock runs for the whole run; when it runs out the end screen shows, the run's coins
// go into "brojKoina" (once, never past the wallet's cap), the best score into
// "scoreTapTheColor" and the score to the bridge. After the end nothing on the board moves.
//
// The pause button ("PauzaDugme"), the Back key and the return from the background open the
// shared pause screen and stop the clock; its closing sends "Odpauziraj", which starts it again.
#include <string>
#include <vector>

#include "core/flow/TapPattern.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "minigames/puzzle/tapthecolor/TapTheColorIgra.h"

namespace bamboo {

class AudioSource;
class Camera;
class StanjeElementa;
class TextMesh;

class TapTheColorKontroler : public Component {
  BAMBOO_COMPONENT(TapTheColorKontroler)
 public:
  static constexpr const char* kKljucRekorda = "scoreTapTheColor";
  // The clock bar's full length.
  static constexpr float kPunaTraka = 11.55f;
  static constexpr double kNastavakTajmera = 0.2;

  std::vector<Color> PaletaBoja, PaletaBojaMasne;
  std::vector<Color> boje{Color{}, Color{}}, finalBojaMasna{Color{}, Color{}};
  std::vector<StanjeElementa*> holder;
  int sirina = 1, visina = 2;
  float korakLoadera = 0;
  bool radiTimer = false, krajIgre = false, poginuoJeFinal = false, pauza = false;
  int brojNovcicaZaPrikaz = 0;
  std::string rez2dKamera, pom;

  Camera* HudCamera = nullptr;
  AudioSource *pozMuzika = nullptr, *tapSound = nullptr, *kadPogine = nullptr, *zvukDugme = nullptr;
  TextMesh *scoreHudTXT = nullptr, *coinHudTXT = nullptr, *timerText = nullptr;
  GameObject *timerSkale = nullptr, *tajmerGame = nullptr;
  TextMesh *ukupnoTXT = nullptr, *scoreKrajTXT = nullptr, *highScoreKrajTXT = nullptr;
  GameObject *pauzaObjekat = nullptr, *krajIgreEkran = nullptr, *revievEkran = nullptr, *revievEkran2 = nullptr;

  void Bind(FieldBinder& b) override;
  void InspectExtra(nlohmann::json& entry) const override;
  static void RegisterMethods(auto& t) {
    t.Add("Odpauziraj", &TapTheColorKontroler::Odpauziraj);
    t.Add("OdgledaoTapTheColorVideo", &TapTheColorKontroler::OdgledaoTapTheColorVideo);
    t.Add("PoginuoSigurno", &TapTheColorKontroler::PoginuoSigurno);
    t.Add("KlikNa2DObjekat", &TapTheColorKontroler::KlikNa2DObjekat);
    t.Add("NastaviTimer", &TapTheColorKontroler::NastaviTimer);
  }

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  void Odpauziraj();
  void OdgledaoTapTheColorVideo();
  void PoginuoSigurno();

  void IzaberiBoje();
  void PodesiElementeIBoje();
  void PodesiElemente(int sirina, int visina);
  void UgasiSveElemente();
  void UpaliOdredjenBrojElemenata(int red, int kolikoEl);
  void PodesiBoje(int brojElemanata);
  void UkljuciTimer();
  void StelujTimer();
  void KlikNa2DObjekatDole(std::string imeObjekta);
  void KlikNa2DObjekat(std::string imeObjekta);
  void KlikNaElement(int koji);
  void PovecajVreme(float time);
  void NastaviTimer();

  TapTheColorIgra& igra() { return igra_; }
  const TapTheColorIgra& igra() const { return igra_; }
  // The frog's index in `holder` from its object's name, or -1 (logged) for any other name.
  int BrojZabe(const std::string& ime) const;

 private:
  Routine ProveriKraj(int koji);
  Routine Nastavak();
  void Kraj();
  void PrikaziKraj();
  void Zaustavi();
  bool Prikazan(GameObject* o) const;
  std::vector<StanjeElementa*> Prikazane() const;
  TapTheColorIgra::Kocka Kocka();
  // The cell of a column and row, or null.
  StanjeElementa* Zaba(int kolona, int red) const;

  TapTheColorIgra igra_;
  TapPattern taps_;
  bool isplaceno_ = false;
};

}  // namespace bamboo
