/*
 * Drives a run from input to pay-out, leaving the numbers to igra_ and the looks to the frogs.
 * OnEnable deals the first board and starts the clock; Update then feeds presses to KlikNaElement,
 * which turns a frog and schedules ProveriKraj. That routine either deals the next board and adds
 * time or lets the tapped frog idle. StelujTimer ends each frame's work and calls Kraj when time
 * is out. The flags radiTimer and krajIgre are shared by all these paths: the first lets the clock
 * move, the second closes the board for good.
 */
#include "minigames/puzzle/tapthecolor/TapTheColorKontroler.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "bridge/HostSettings.h"
#include "core/state/CoinsKontroler.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "economy/MisijeGlavnaKontrola.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Text.h"
#include "minigames/puzzle/shell/MiniGamesSoundButton.h"
#include "minigames/puzzle/shell/MiniIgra.h"
#include "minigames/puzzle/shell/ReviveEkranTapTheColor.h"
#include "minigames/puzzle/tapthecolor/StanjeElementa.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(TapTheColorKontroler);

namespace {

using M = MisijeGlavnaKontrola;
constexpr int kRedova = 4;

void Pokazi(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

void Misija(int id, int kolicina) {
  // Without a mission controller the report is dropped.
  if (M* m = M::kontrolaMisija) m->IspunjenZadatak(id, kolicina, 0);
}

// A clock shown as a whole number: to the nearest, halves to the even one.
std::string Sekunde(float t) { return std::to_string(static_cast<int>(std::nearbyint(t))); }

}  // namespace

void TapTheColorKontroler::Bind(FieldBinder& b) {
  b("PaletaBoja", PaletaBoja)("PaletaBojaMasne", PaletaBojaMasne)("boje", boje)("finalBojaMasna", finalBojaMasna);
  b("holder", holder)("sirina", sirina)("visina", visina)("korakLoadera", korakLoadera);
  b("radiTimer", radiTimer)("krajIgre", krajIgre)("poginuoJeFinal", poginuoJeFinal)("pauza", pauza);
  b("brojNovcicaZaPrikaz", brojNovcicaZaPrikaz)("rez2dKamera", rez2dKamera)("pom", pom);
  b("HudCamera", HudCamera)("pozMuzika", pozMuzika)("tapSound", tapSound)("kadPogine", kadPogine)("zvukDugme", zvukDugme);
  b("scoreHudTXT", scoreHudTXT)("coinHudTXT", coinHudTXT)("timerText", timerText)("timerSkale", timerSkale)("tajmerGame", tajmerGame);
  b("ukupnoTXT", ukupnoTXT)("scoreKrajTXT", scoreKrajTXT)("highScoreKrajTXT", highScoreKrajTXT);
  b("pauzaObjekat", pauzaObjekat)("krajIgreEkran", krajIgreEkran)("revievEkran", revievEkran)("revievEkran2", revievEkran2);
}

void TapTheColorKontroler::InspectExtra(nlohmann::json& e) const {
  e["tezina"] = igra_.tezina;
  e["brojRunde"] = igra_.brojRunde;
  e["timer"] = igra_.timer;
  e["faktorUbrzanja"] = igra_.faktorUbrzanja;
  e["score"] = igra_.score;
  e["brojNovcica"] = igra_.brojNovcica;
  nlohmann::json stanja = nlohmann::json::array();
  // Gives each shown frog as its object name and state, such as "Zaba5:plavo", in the order of
  // holder.
  for (StanjeElementa* z : Prikazane()) stanja.push_back(z->gameObject()->name() + (z->VratiAktivnoStanjeElementa() ? ":plavo" : ":crveno"));
  e["zabe"] = stanja;
}

TapTheColorIgra::Kocka TapTheColorKontroler::Kocka() {
  Random* r = &GameRandom(engine());
  // The lambda keeps a pointer to the engine's generator, not a copy, so each draw advances the
  // shared sequence; the generator must outlive the Kocka.
  return [r](int n) { return r->Range(0, n); };
}

// Asks for visibility through all parents, whereas Prikazane looks at a frog's own switch.
bool TapTheColorKontroler::Prikazan(GameObject* o) const { return o && o->activeInHierarchy(); }

StanjeElementa* TapTheColorKontroler::Zaba(int kolona, int red) const {
  // Cells are stored column by column with four rows each: column 2, row 1 is 2 * 4 + 1 = 9. An
  // index past the end of holder gives null, so a short list is no error.
  const size_t i = static_cast<size_t>(kolona * kRedova + red);
  return i < holder.size() ? holder[i] : nullptr;
}

std::vector<StanjeElementa*> TapTheColorKontroler::Prikazane() const {
  std::vector<StanjeElementa*> v;
  for (StanjeElementa* z : holder)
    if (z && z->gameObject()->activeSelf()) v.push_back(z);
  return v;
}

void TapTheColorKontroler::OnEnable() {
  igra_.brojRunde = 0;
  // Colours come first because dealing the board paints the frogs with them.
  IzaberiBoje();
  PodesiElementeIBoje();
  UkljuciTimer();
}

void TapTheColorKontroler::Start() {
  for (TextMesh* t : {scoreHudTXT, coinHudTXT, ukupnoTXT})
    if (t) t->text = "0";
  // From here on OnApplicationPause may open the pause screen; before Start it ignores the return
  // to the game.
  pauza = true;
  miniigra::Mostu(engine(), "ProveriVideoReklame", std::string("minigames"));
  if (MiniGamesSoundButton::ZvukUkljucen()) {
    PostaviJacinuSlusaoca(engine(), 1);
    Konstante::muzika = true;
    if (pozMuzika && !pozMuzika->isPlaying()) pozMuzika->Play();
  } else {
    PostaviJacinuSlusaoca(engine(), 0);
    Konstante::muzika = false;
  }
  miniigra::Mostu(engine(), "ProveriVideoReklame", std::string("minigames"));
  Misija(M::Mission50_How_fast_are_you_Play_the_game_Huezzle_10_times_today_and_see_for_yourself, 1);
  Misija(M::Mission63_Improve_your_speed_and_coordination_by_playing_the_game_Huezzle_20_times_today, 1);
}

void TapTheColorKontroler::IzaberiBoje() {
  // One index is used in both palettes so that a colour and its counterpart stay matched, hence
  // the shorter list sets the range. With fewer than two entries the former pair is kept.
  const int n = static_cast<int>(std::min(PaletaBoja.size(), PaletaBojaMasne.size()));
  if (n < 2) return;
  const int a = GameRandom(engine()).Range(0, n);
  int b = GameRandom(engine()).Range(0, n);
  // An equal draw moves to a neighbour instead of drawing again: with five colours, 2 and 2 become
  // 2 and 3, while 4 and 4 become 4 and 3, as there is no index 5.
  if (a == b) b = a == n - 1 ? a - 1 : a + 1;
  boje = {PaletaBoja[a], PaletaBoja[b]};
  finalBojaMasna = {PaletaBojaMasne[a], PaletaBojaMasne[b]};
}

void TapTheColorKontroler::PodesiElementeIBoje() {
  StopRoutine("ProveriKraj");
  const TapTheColorIgra::Tabla t = igra_.IzaberiTablu(Kocka());
  // ProveriKraj later compares its count with sirina * visina, so these must describe the board
  // being shown.
  sirina = t.sirina;
  visina = t.visina;
  // A board's coins are counted when it is dealt, not when it is cleared.
  if (t.novcici > 0) {
    igra_.brojNovcica += t.novcici;
    if (coinHudTXT) coinHudTXT->text = std::to_string(igra_.brojNovcica);
  }
  if (t.misija4) Misija(M::Mission8_Reach_round_4_in_the_Huezzle_game, 1);
  if (t.misija8) Misija(M::Mission18_Reach_round_8_in_Huezzle, 1);
  if (t.noveBoje) IzaberiBoje();
  // Missions get just the coins added since the last report: with 6 in the run and 3 already
  // reported, 3 are sent. Setting brojNovcicaZaPrikaz afterwards keeps them from being counted
  // twice.
  const int dodato = igra_.brojNovcica - brojNovcicaZaPrikaz;
  for (int id : {M::Mission27_Win_70_coins_in_Huezzle_game, M::Mission40_Win_150_coins_in_Huezzle_game, M::Mission56_Win_200_coins_in_Huezzle_game})
    Misija(id, dodato);
  brojNovcicaZaPrikaz = igra_.brojNovcica;
  // The frogs must be switched on before painting, since PodesiBoje works on the shown ones.
  PodesiElemente(sirina, visina);
  PodesiBoje(sirina * visina);
}

void TapTheColorKontroler::UgasiSveElemente() {
  for (StanjeElementa* z : holder)
    if (z) z->gameObject()->SetActive(false);
}

void TapTheColorKontroler::UpaliOdredjenBrojElemenata(int red, int kolikoEl) {
  // A single frog in a row goes to column 1, which PodesiElemente puts at x = 0, so a one-wide
  // board stands in the middle.
  if (kolikoEl == 1) {
    if (StanjeElementa* z = Zaba(1, red)) z->gameObject()->SetActive(true);
    return;
  }
  for (int k = 0; k < kolikoEl; ++k)
    if (StanjeElementa* z = Zaba(k, red)) z->gameObject()->SetActive(true);
}

void TapTheColorKontroler::PodesiElemente(int s, int v) {
  // All frogs go off first, otherwise those of a larger former board would remain and be counted.
  UgasiSveElemente();
  if (v > 2) {
    for (int r = 0; r < v; ++r) UpaliOdredjenBrojElemenata(r, s);
  } else {
    // Low boards skip row 0: two rows use rows 1 and 2 of the four, one row uses row 1. Three or
    // four rows start at 0.
    for (int r = 1; r <= v; ++r) UpaliOdredjenBrojElemenata(r, s);
  }
  const auto& kolone = gameObject()->children();
  if (kolone.size() >= 2) {
    // Two columns stand evenly around the middle at -1 and 1; for other widths the first two
    // return to -1.62 and 0. The third is not moved here.
    const bool dve = s == 2;
    kolone[0]->transform().setLocalPosition({dve ? -1.0f : -1.62f, 0, 0});
    kolone[1]->transform().setLocalPosition({dve ? 1.0f : 0.0f, 0, 0});
  }
}

void TapTheColorKontroler::PodesiBoje(int brojElemanata) {
  const std::vector<StanjeElementa*> prikazane = Prikazane();
  // Limited to the frogs really shown, so a holder with gaps can't lead past the end of prikazane.
  const int n = std::min<int>(brojElemanata, static_cast<int>(prikazane.size()));
  const std::vector<bool> stanja = TapTheColorIgra::Podeli(n, Kocka());
  for (int i = 0; i < n; ++i) {
    StanjeElementa* z = prikazane[i];
    // Index 0 of both colour pairs belongs to "plavo" and index 1 to "crveno"; KlikNaElement
    // relies on the same order.
    const int boja = stanja[i] ? 0 : 1;
    z->PodesiStanje(stanja[i] ? "plavo" : "crveno");
    z->PodesiBojuMasne(finalBojaMasna[boja]);
    z->PodesiBojuElemntaNaPocetku(boje[boja]);
  }
}

void TapTheColorKontroler::UkljuciTimer() {
  if (timerSkale) timerSkale->transform().setLocalScale({kPunaTraka, 1, 1});
  krajIgre = false;
  radiTimer = true;
  if (timerText) timerText->text = Sekunde(igra_.timer);
  // The bar length that one second is worth: 11.55 / 10 = 1.155 at the start of a run.
  korakLoadera = kPunaTraka / igra_.timer;
}

void TapTheColorKontroler::Update() {
  Input& input = Input::Of(engine());
  Camera* kamera = HudCamera ? HudCamera : Camera::Main(engine());
  // Back uses up the frame's input: a press or release in the same frame is not looked at.
  if (input.BackPressed()) {
    if (Konstante::Chartboost) {
      miniigra::Mostu(engine(), "SkloniChartboost");
    } else if (!Prikazan(pauzaObjekat) && !Prikazan(krajIgreEkran) && !Prikazan(revievEkran) && !Prikazan(revievEkran2)) {
      Pokazi(pauzaObjekat, true);
      Zaustavi();
    }
  } else if (kamera) {
    if (input.GetMouseButtonDown(0)) {
      rez2dKamera = taps_.Press(*kamera);
      if (!rez2dKamera.empty()) pom = rez2dKamera;
      KlikNa2DObjekatDole(rez2dKamera);
    }
    if (input.GetMouseButtonUp(0)) {
      std::string ime;
      if (taps_.Release(*kamera, ime) && !ime.empty()) KlikNa2DObjekat(ime);
      taps_.ClearPressed(engine());
    }
  }
  // Runs after the input, so a tap in the frame that ends the run still scores.
  StelujTimer();
}

void TapTheColorKontroler::OnApplicationPause(bool paused) {
  // Acts on the return, not on leaving, and stays out of the way of the end and revive screens.
  if (paused || !pauza || Prikazan(krajIgreEkran) || Prikazan(revievEkran) || Prikazan(revievEkran2)) return;
  Pokazi(pauzaObjekat, true);
  Zaustavi();
}

int TapTheColorKontroler::BrojZabe(const std::string& ime) const {
  constexpr std::string_view kZaba = "Zaba";
  const size_t pocetak = ime.find(kZaba);
  int n = -1;
  if (pocetak != std::string::npos) {
    const char* od = ime.data() + pocetak + kZaba.size();
    const char* kraj = ime.data() + ime.size();
    // The number must fill the rest of the name: "Zaba7" gives 7, while "Zaba" and "Zaba7a" are
    // refused. An empty slot in holder is refused below as well, so a result of 0 or more can be
    // used as an index without another check.
    auto [p, ec] = std::from_chars(od, kraj, n);
    if (ec != std::errc() || p != kraj || od == kraj) n = -1;
  }
  if (n < 0 || n >= static_cast<int>(holder.size()) || !holder[n]) {
    Log::Warning("TapTheColor: no frog " + ime);
    return -1;
  }
  return n;
}

void TapTheColorKontroler::KlikNa2DObjekatDole(std::string imeObjekta) {
  // Other objects leave here quietly; BrojZabe would log a warning for each press on a button.
  if (imeObjekta.find("Zaba") == std::string::npos) return;
  const int koji = BrojZabe(imeObjekta);
  if (koji < 0) return;
  if (krajIgre) {
    StopRoutine("ProveriKraj");
    return;
  }
  KlikNaElement(koji);
}

void TapTheColorKontroler::KlikNa2DObjekat(std::string imeObjekta) {
  if (imeObjekta != "PauzaDugme" || krajIgre) return;
  miniigra::Klik(zvukDugme);
  Pokazi(pauzaObjekat, true);
  Zaustavi();
}

void TapTheColorKontroler::KlikNaElement(int koji) {
  // Needs an index that BrojZabe has accepted; neither the range nor null is checked here.
  StanjeElementa* z = holder[koji];
  z->Klik();
  // The state is read before it changes, so this branch turns "plavo" into "crveno"; the new
  // colour is passed first, the former one second.
  if (z->VratiAktivnoStanjeElementa()) {
    z->PodesiBojuMasne(finalBojaMasna[1]);
    z->PodesiBojuElemnta(boje[1], boje[0]);
    z->PodesiStanje("crveno");
  } else {
    z->PodesiBojuMasne(finalBojaMasna[0]);
    z->PodesiBojuElemnta(boje[0], boje[1]);
    z->PodesiStanje("plavo");
  }
  miniigra::Klik(tapSound);
  igra_.Tap();
  if (scoreHudTXT) scoreHudTXT->text = std::to_string(igra_.score);
  // Each tap restarts the wait, so during quick tapping the board is judged once, after the last
  // tap, and koji names that last frog.
  StopRoutine("ProveriKraj");
  StartRoutine("ProveriKraj", ProveriKraj(koji));
}

Routine TapTheColorKontroler::ProveriKraj(int koji) {
  co_await Wait(StanjeElementa::kTrajanjeKlika);
  const std::vector<StanjeElementa*> prikazane = Prikazane();
  const StanjeElementa* prvi = prikazane.empty() ? (holder.empty() ? nullptr : holder[0]) : prikazane[0];
  const bool stanje = prvi && prvi->VratiAktivnoStanjeElementa();
  int isti = 0;
  for (StanjeElementa* z : prikazane) isti += z->VratiAktivnoStanjeElementa() == stanje;
  // Compared with the planned size, not with the number shown: a 3 by 4 board needs 12 equal
  // frogs. With none shown isti is 0 and nothing is cleared.
  if (isti == sirina * visina) {
    // Must come before the new board is dealt, as it sets the difficulty that board is chosen by.
    igra_.Ociscena(Kocka());
    PodesiElementeIBoje();
    PovecajVreme(1);
  } else if (koji >= 0 && koji < static_cast<int>(holder.size()) && holder[koji]) {
    holder[koji]->Idle();
  }
}

void TapTheColorKontroler::PovecajVreme(float t) {
  // The clock rests while the bonus is shown; Nastavak starts it again after kNastavakTajmera
  // seconds.
  radiTimer = false;
  igra_.PovecajVreme(t);
  if (timerText) timerText->text = Sekunde(igra_.timer);
  if (timerSkale) {
    Vec3 s = timerSkale->transform().localScale();
    // The bar grows at its present length per second: at 5 s and 5.775 one second adds 1.155,
    // giving 6.93. The clamp keeps it within the full bar, as the clock is capped too.
    timerSkale->transform().setLocalScale({std::clamp(s.x + korakLoadera * t, 0.0f, kPunaTraka), 1, 1});
  }
  StopRoutine("Nastavak");
  StartRoutine("Nastavak", Nastavak());
}

Routine TapTheColorKontroler::Nastavak() {
  co_await Wait(kNastavakTajmera);
  NastaviTimer();
}

void TapTheColorKontroler::NastaviTimer() {
  // Under the pause screen the clock waits for the pause to close; after the end it stays off.
  if (krajIgre || Prikazan(pauzaObjekat)) return;
  radiTimer = true;
}

void TapTheColorKontroler::Zaustavi() { radiTimer = false; }

void TapTheColorKontroler::Odpauziraj() {
  if (krajIgre) return;
  radiTimer = true;
}

void TapTheColorKontroler::StelujTimer() {
  if (!radiTimer) return;
  const float dt = static_cast<float>(time().deltaTime());
  const bool isteklo = igra_.Otkucaj(dt);
  Vec3 s = timerSkale ? timerSkale->transform().localScale() : Vec3{kPunaTraka, 1, 1};
  // Worked out anew each frame from what is left of bar and clock, so the bar still shrinks
  // towards zero with the clock when faktorUbrzanja is above 1. The test avoids dividing by zero.
  if (igra_.timer != 0) korakLoadera = s.x / igra_.timer;
  if (isteklo && !poginuoJeFinal) {
    Kraj();
    return;
  }
  if (timerText) timerText->text = Sekunde(igra_.timer);
  if (timerSkale) timerSkale->transform().setLocalScale({s.x + (-korakLoadera) * dt, 1, 1});
}

void TapTheColorKontroler::Kraj() {
  // Keeps StelujTimer from ending the run a second time.
  poginuoJeFinal = true;
  radiTimer = false;
  krajIgre = true;
  // Nothing set up under the end screen: no board check, no clock restart.
  StopRoutine("ProveriKraj");
  StopRoutine("Nastavak");
  Pokazi(tajmerGame, false);
  miniigra::Mostu(engine(), "ProveriVideoReklame", std::string("minigames"));
  miniigra::Klik(kadPogine);
  brojNovcicaZaPrikaz = igra_.brojNovcica;
  PrikaziKraj();
}

void TapTheColorKontroler::PrikaziKraj() {
  Pokazi(krajIgreEkran, true);
  // This can run again through PoginuoSigurno after Kraj; the flag lets the wallet be credited
  // once, while the texts and the record are refreshed each time.
  if (!isplaceno_) {
    isplaceno_ = true;
    const int stanje = CoinsKontroler::Credit(KeyStore::GetInt("brojKoina", 0), brojNovcicaZaPrikaz);
    KeyStore::SetInt("brojKoina", stanje);
    Konstante::brojKoina = stanje;
  }
  if (ukupnoTXT) ukupnoTXT->text = std::to_string(brojNovcicaZaPrikaz);
  if (scoreKrajTXT) scoreKrajTXT->text = std::to_string(igra_.score);
  // The record is written first and read back for the text: with 40 stored, a score of 55 shows 55
  // and a score of 30 shows 40.
  if (KeyStore::GetInt(kKljucRekorda, 0) < igra_.score) KeyStore::SetInt(kKljucRekorda, igra_.score);
  if (highScoreKrajTXT) highScoreKrajTXT->text = std::to_string(KeyStore::GetInt(kKljucRekorda, 0));
  KeyStore::Save();
  miniigra::Mostu(engine(), "ScoreZaTapTheColor", igra_.score);
}

void TapTheColorKontroler::PoginuoSigurno() {
  Pokazi(revievEkran, false);
  Pokazi(revievEkran2, false);
  krajIgre = true;
  radiTimer = false;
  PrikaziKraj();
}

void TapTheColorKontroler::OdgledaoTapTheColorVideo() {
  // Doubling has to precede the pay-out in PoginuoSigurno: 12 coins are credited as 24. Once paid,
  // the number stays as it is.
  if (!isplaceno_) brojNovcicaZaPrikaz *= 2;
  PoginuoSigurno();
}

}  // namespace bamboo
