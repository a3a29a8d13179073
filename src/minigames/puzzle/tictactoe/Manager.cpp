/*
 * Runs a game against the bot from tap to result. Update turns a finished tap into an object name,
 * and KlikNa2DObjekat sends it to a cell, a tab or a button. Unesi places the player's mark,
 * closes the board through mozeDaIgra and starts BotPotez, which opens it again after the bot's
 * answer. A line or a full board goes to SacekajIResetuj, whose Rezultat routine pays, counts,
 * saves and shows the message; NastaviIgru then sets up the next game. The cells in tabla_ and
 * brojPoteza must change together, since a draw is read from the count alone.
 */
#include "minigames/puzzle/tictactoe/Manager.h"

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
#include "engine/kernel/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Text.h"
#include "minigames/puzzle/shell/MiniGamesSoundButton.h"
#include "minigames/puzzle/shell/MiniIgra.h"
#include "minigames/puzzle/tictactoe/IksOksStatistika.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(Manager);

namespace {

using M = MisijeGlavnaKontrola;

void Pokazi(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

void Postavi(GameObject* o, Vec3 p) {
  if (o) o->transform().setLocalPosition(p);
}


}  // namespace

void Manager::Bind(FieldBinder& b) {
  b("mozeDaIgra", mozeDaIgra)("Tezina", Tezina)("brojPoteza", brojPoteza)("BotPobedio", BotPobedio)("rez", rez)("pom", pom);
  b("brojPobeda", brojPobeda)("brojPobedaMediumMod", brojPobedaMediumMod)("statistika", statistika);
  b("Stanje", tabla_.Stanje);
  b("zvukPotez", zvukPotez)("zvukPobedioSi", zvukPobedioSi)("zvukIzgubioSi", zvukIzgubioSi)("DugmeZvuk", DugmeZvuk);
  b("ZvukEasy", ZvukEasy)("ZvukMedium", ZvukMedium)("ZvukHard", ZvukHard);
  b("Poruka", Poruka)("PobedioText", PobedioText)("NereshenoText", NereshenoText)("PorukaX", PorukaX)("PorukaY", PorukaY);
  b("WonCoins", WonCoins)("porukaCoins", porukaCoins)("ukupnoCoins", ukupnoCoins)("tabovi", tabovi);
  b("GornjiSingle", GornjiSingle)("GornjiMulti", GornjiMulti)("Multiplayer", Multiplayer);
  b("pauzaDialog", pauzaDialog)("loader", loader)("mainCamera", mainCamera);
  b("Linije", Linije)("PoljaXPolja", PoljaXPolja)("PoljaYPolja", PoljaYPolja);
}

IksOksTabla::Kocka Manager::Kocka() {
  // The upper end is exclusive, as the board's draws require: n = 9 gives 0 to 8. The function
  // holds only a pointer, so the generator must outlive it.
  Random* r = &GameRandom(engine());
  return [r](int n) { return r->Range(0, n); };
}

void Manager::Klik(AudioSource* zvuk) { miniigra::Klik(zvuk); }

void Manager::PrijaviMisiju(int id, int kolicina) {
  if (M* m = M::kontrolaMisija) m->IspunjenZadatak(id, kolicina, 0);
}

void Manager::Start() {
  PostaviJacinuSlusaoca(engine(), MiniGamesSoundButton::ZvukUkljucen() ? 1.0f : 0.0f);
  if (ukupnoCoins) ukupnoCoins->text = std::to_string(KeyStore::GetInt("brojKoina", 0));
  UcitajStatistiku();
  Resetuj(IksOksTabla::kEasy);
  PostaviTezinu(1);
  for (int id : {M::Mission35_Play_the_game_Tic_tac_Toe_5_times_today, M::Mission45_Challenge_yourself_today_and_play_Tic_Tac_Toe_10_times,
                 M::Mission65_Earn_coins_and_get_your_pet_something_pretty_by_playing_the_game_Tic_Tac_Toe_15_times_today,
                 M::Mission75_Keep_yourself_busy_and_play_Tic_tac_Toe_20_times_today})
    PrijaviMisiju(id, 1);
}

// The two-player controller sends Resetuj with 1 when it hands back, so the first tab is lit to
// match Easy.
void Manager::OnEnable() { PostaviTezinu(1); }

void Manager::OnDisable() { Pokazi(WonCoins, false); }

void Manager::Update() {
  Camera* kamera = mainCamera ? mainCamera : Camera::Main(engine());
  if (!kamera) return;
  Input& input = Input::Of(engine());
  if (input.GetMouseButtonDown(0)) {
    rez = taps_.Press(*kamera);
    if (!rez.empty()) pom = rez;
  }
  if (input.GetMouseButtonUp(0)) {
    std::string ime;
    if (taps_.Release(*kamera, ime)) KlikNa2DObjekat(ime);
    taps_.ClearPressed(engine());
  }
}

void Manager::OtkaziBotPotez() {
  if (!botNaPotezu()) return;
  StopRoutine("BotPotez");
  mozeDaIgra = true;
}

void Manager::KlikNa2DObjekat(std::string name) {
  if (name.empty()) return;
  if (const int polje = IksOksTabla::BrojPolja(name); polje >= 0) {
    if (mozeDaIgra && tabla_.Prazno(polje)) Unesi(polje, IksOksTabla::kIgrac);
    return;
  }
  struct Tab {
    const char* ime;
    int tezina, tab;
    AudioSource* zvuk;
  };
  for (const Tab& t : {Tab{"Easy", IksOksTabla::kEasy, 1, ZvukEasy}, Tab{"Medium", IksOksTabla::kMedium, 2, ZvukMedium},
                       Tab{"Expert", IksOksTabla::kExpert, 3, ZvukHard}}) {
    if (name != t.ime) continue;
    if (Tezina == t.tezina) return;
    PostaviTezinu(t.tab);
    Klik(t.zvuk);
    // The waiting bot move is dropped before the board is emptied; otherwise it would land in the
    // new game, out of turn.
    OtkaziBotPotez();
    Resetuj(t.tezina);
    return;
  }
  if (name == "2PL") {
    Klik(DugmeZvuk);
    OtkaziBotPotez();
    // OtkaziBotPotez opens the board only when a bot move was waiting. This also covers leaving
    // while a result is shown, so the board takes taps on return.
    mozeDaIgra = true;
    Pokazi(Poruka, false);
    Pokazi(Multiplayer, true);
    Pokazi(GornjiSingle, false);
    Pokazi(GornjiMulti, true);
    if (Multiplayer) {
      Multiplayer->SendMessage("Resetuj", 1, SendMessageOptions::DontRequireReceiver);
      Multiplayer->SendMessage("UcitajStatistiku", {}, SendMessageOptions::DontRequireReceiver);
    }
    gameObject()->SetActive(false);
  } else if (name == "ExitDugme") {
    Klik(DugmeZvuk);
    Pokazi(loader, true);
  } else if (name == "OKDugme") {
    NastaviIgru();
  } else if (name == "SoundOnOffDugme") {
    MiniGamesSoundButton::PritisniRegistrovani();
    Klik(DugmeZvuk);
  } else if (name == "PauseDugme") {
    Klik(DugmeZvuk);
    StartRoutine("Pauza", Pauza());
  } else if (name == "ResumeDugme1" || name == "ResumeDugme") {
    Klik(DugmeZvuk);
    Pokazi(pauzaDialog, false);
  } else if (name == "RestartDugme") {
    Klik(DugmeZvuk);
    StopRoutine("BotPotez");
    engine().scenes().LoadScene(engine().scenes().activeName());
  }
}

Routine Manager::Pauza() {
  co_await Wait(kKasnjenjePauze);
  Pokazi(pauzaDialog, true);
}

void Manager::Unesi(int polje, int igrac) {
  if (!tabla_.Prazno(polje)) return;
  tabla_.Stanje[polje] = igrac;
  PromeniPolja();
  ++brojPoteza;
  // The line is tested before the count because the ninth mark can also complete one: that is a
  // win, not a draw. The ninth mark is the player's when he opened the game and the bot's when it
  // did, so BotIgra makes the same two tests.
  if (ProveriKrajIgre(IksOksTabla::kIgrac)) {
    SacekajIResetuj(2, 3);
  } else if (brojPoteza == 9) {
    SacekajIResetuj(2, 2);
  } else {
    // Closed while the bot thinks, or the player could place two marks in a row.
    mozeDaIgra = false;
    StartRoutine("BotPotez", BotPotez());
  }
}

Routine Manager::BotPotez() {
  co_await Wait(kBotMisli);
  BotIgra();
  if (!BotPobedio) mozeDaIgra = true;
}

void Manager::BotIgra() {
  if (tabla_.BotIgra(Tezina, Kocka()) < 0) return;
  PromeniPolja();
  ++brojPoteza;
  if (ProveriKrajIgre(IksOksTabla::kBot)) {
    // Three places depend on this flag: BotPotez keeps the board closed, Rezultat picks the
    // message positions, and Resetuj gives the bot the next opening before clearing it.
    BotPobedio = true;
    SacekajIResetuj(2, 1);
  } else if (brojPoteza == 9) {
    SacekajIResetuj(2, 2);
  }
}

bool Manager::ProveriKrajIgre(int vrednost) {
  // The line's number is also its index in Linije, so the scene's list must follow kLinije: cells
  // 2, 4, 6 show object 7. When one mark completes row 0 and column 0 together, only the row is
  // shown. A missing line object does not change the answer.
  const int linija = tabla_.PunaLinija(vrednost);
  if (linija < 0) return false;
  if (linija < static_cast<int>(Linije.size())) Pokazi(Linije[linija], true);
  return true;
}

void Manager::PromeniPolja() {
  for (int p = 0; p < 9; ++p) {
    if (p < static_cast<int>(PoljaXPolja.size())) Pokazi(PoljaXPolja[p], tabla_.Stanje[p] == IksOksTabla::kIgrac);
    if (p < static_cast<int>(PoljaYPolja.size())) Pokazi(PoljaYPolja[p], tabla_.Stanje[p] == IksOksTabla::kBot);
  }
  Klik(zvukPotez);
}

void Manager::SacekajIResetuj(float t, int rezultat) {
  // The result codes are 3 for the player's win, 2 for a draw and 1 for the bot's win. The board
  // stays closed until the next game.
  mozeDaIgra = false;
  StartRoutine("Rezultat", Rezultat(t, rezultat));
}

void Manager::PrikaziPoruku(bool pobedio, bool nereseno, bool x, bool y) {
  Pokazi(PobedioText, pobedio);
  Pokazi(NereshenoText, nereseno);
  Pokazi(PorukaX, x);
  Pokazi(PorukaY, y);
}

Routine Manager::Rezultat(float /*t*/, int rezultat) {
  const int grupa = (Tezina >= 1 && Tezina <= 4) ? Tezina : IksOksTabla::kExpert;
  if (rezultat == 3) {
    Pokazi(WonCoins, true);
    Klik(zvukPobedioSi);
    PrikaziPoruku(true, false, true, false);
    // A result is counted twice, in the total group 0 and in the group of its difficulty.
    ++statistika[0][IksOksStatistika::kPobedaX];
    ++statistika[grupa][IksOksStatistika::kPobedaX];
    const int novcici = IksOksTabla::Novcici(grupa);
    if (porukaCoins) porukaCoins->text = "+" + std::to_string(novcici);
    // The stored balance, its copy in Konstante and the text on screen all take the credited
    // balance, while the message and the missions take the full prize. At Easy a balance of 100
    // becomes 102.
    const int stanje = CoinsKontroler::Credit(KeyStore::GetInt("brojKoina", 0), novcici);
    KeyStore::SetInt("brojKoina", stanje);
    Konstante::brojKoina = stanje;
    if (grupa == IksOksTabla::kEasy) ++brojPobeda;
    if (grupa == IksOksTabla::kMedium) ++brojPobedaMediumMod;
    if (ukupnoCoins) ukupnoCoins->text = std::to_string(stanje);
    PrijaviMisiju(M::Mission2_Win_20_coins_by_playing_Tic_Tac_Toe, novcici);
    PrijaviMisiju(M::Mission79_Win_50_coins_by_playing_Tic_Tac_Toe, novcici);
    if (grupa == IksOksTabla::kExpert) {
      PrijaviMisiju(M::Mission51_Have_3_victories_in_the_game_Tic_Tac_Toe_in_hard_mode, 1);
      PrijaviMisiju(M::Mission71_Have_7_victories_in_the_game_Tic_Tac_Toe_in_hard_mode, 1);
    }
    if (grupa == IksOksTabla::kEasy && brojPobeda >= 5)
      PrijaviMisiju(M::Mission14_Win_5_times_in_a_row_in__Tic_Tac_Toe_game_in_easy_mode, 5);
    if (grupa == IksOksTabla::kMedium && brojPobedaMediumMod >= 5)
      PrijaviMisiju(M::Mission31_Win_5_times_in_the_game_Tic_Tac_Toe_in_medium_mode, 5);
  } else if (rezultat == 2) {
    PrikaziPoruku(false, true, false, false);
    ++statistika[0][IksOksStatistika::kNereseno];
    ++statistika[grupa][IksOksStatistika::kNereseno];
  } else {
    Klik(zvukIzgubioSi);
    // A loss is counted and saved only after this pause, together with its message.
    co_await Wait(kPauzaPreBotPoruke);
    PrikaziPoruku(true, false, false, true);
    ++statistika[0][IksOksStatistika::kPobedaO];
    ++statistika[grupa][IksOksStatistika::kPobedaO];
  }
  SacuvajStatistiku();
  Postavi(PobedioText, {-0.101f, BotPobedio ? 0.0f : 0.582f, 0.6757492f});
  Postavi(PorukaY, {-2.334f, BotPobedio ? -0.309f : 0.21f, 0});
  Pokazi(Poruka, true);
}

void Manager::NastaviIgru() {
  Pokazi(Poruka, false);
  Pokazi(WonCoins, false);
  miniigra::Reklama(engine());
  // Resetuj comes before the board is opened, because the bot may place its opening mark inside
  // it.
  Resetuj(Tezina);
  mozeDaIgra = true;
  Konstante::odigraoMiniIgricu = true;
  ++Konstante::brojacPartijaMiniGames;
}

void Manager::Resetuj(int tez) {
  tabla_.Isprazni();
  for (GameObject* o : PoljaXPolja) Pokazi(o, false);
  for (GameObject* o : PoljaYPolja) Pokazi(o, false);
  for (GameObject* o : Linije) Pokazi(o, false);
  // The difficulty and the zeroed count must be in place before BotIgra, which reads the one and
  // raises the other to 1. Draws 0 to 29 of 100 give the bot the opening. A closed board or a
  // waiting bot move is left to the caller.
  Tezina = tez;
  brojPoteza = 0;
  if (GameRandom(engine()).Range(0, 100) < 30 || BotPobedio) BotIgra();
  BotPobedio = false;
}

void Manager::UcitajStatistiku() {
  // The key of the total X wins stands for the whole set: when it is absent, all counts start at
  // zero and are written at once.
  if (!KeyStore::HasKey(IksOksStatistika::Kljuc(IksOksStatistika::kPobedaX, ""))) {
    statistika = {};
    SacuvajStatistiku();
    return;
  }
  for (size_t g = 0; g < IksOksStatistika::kGrupe.size(); ++g)
    for (int i = 0; i < 3; ++i)
      statistika[g][i] = KeyStore::GetInt(IksOksStatistika::Kljuc(IksOksStatistika::Ishod(i), IksOksStatistika::kGrupe[g]), 0);
}

void Manager::SacuvajStatistiku() {
  for (size_t g = 0; g < IksOksStatistika::kGrupe.size(); ++g)
    for (int i = 0; i < 3; ++i)
      KeyStore::SetInt(IksOksStatistika::Kljuc(IksOksStatistika::Ishod(i), IksOksStatistika::kGrupe[g]), statistika[g][i]);
}

void Manager::ResetujStatistiku() {
  statistika = {};
  SacuvajStatistiku();
}

void Manager::PostaviTezinu(int t) {
  // Takes the tab's number, not the difficulty: Expert is difficulty 4 but tab 3. So 1 lights
  // index 0, 2 lights index 1, and any other number lights index 2.
  const int koji = t == 1 ? 0 : t == 2 ? 1 : 2;
  for (int i = 0; i < static_cast<int>(tabovi.size()); ++i) Pokazi(tabovi[i], i == koji);
}

}  // namespace bamboo
