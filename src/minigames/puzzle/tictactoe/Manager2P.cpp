/*
 * Runs a game between two people who share one board and one turn flag. A finished tap reaches
 * KlikNa2DObjekat by object name; a cell goes to Unesi, which places the mark of the side in
 * Igrac1, passes the turn, redraws and looks for an end. SacekajIResetuj then locks the cells,
 * counts and saves the result and shows the message, and NastaviIgru empties the board and unlocks
 * it. As in the game against the bot, the move count must stay in step with the marks, because it
 * decides a draw.
 */
#include "minigames/puzzle/tictactoe/Manager2P.h"

#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Random.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Text.h"
#include "minigames/puzzle/shell/MiniGamesSoundButton.h"
#include "minigames/puzzle/shell/MiniIgra.h"
#include "minigames/puzzle/tictactoe/IksOksStatistika.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(Manager2P);

namespace {

void Pokazi(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}


}  // namespace

void Manager2P::Bind(FieldBinder& b) {
  b("brojPoteza", brojPoteza)("Igrac1", Igrac1)("zakljucano", zakljucano)("rez", rez)("pom", pom);
  b("brojPobedaX", brojPobedaX)("brojPobedaO", brojPobedaO)("brojNereseno", brojNereseno)("Stanje", tabla_.Stanje);
  b("zvukPotez", zvukPotez)("DugmeZvuk", DugmeZvuk);
  b("Poruka", Poruka)("PobedioText", PobedioText)("NereshenoText", NereshenoText)("PorukaX", PorukaX)("PorukaY", PorukaY);
  b("Linije", Linije)("PoljaXPolja", PoljaXPolja)("PoljaYPolja", PoljaYPolja)("TurnZnakX", TurnZnakX)("TurnZnakY", TurnZnakY);
  b("Rezultati", Rezultati)("GornjiMulti", GornjiMulti)("SingleGornji", SingleGornji)("Singleplayer", Singleplayer);
  b("loader", loader)("pauzaDialog", pauzaDialog);
}

void Manager2P::Start() {
  UcitajStatistiku();
  Resetuj(1);
  // Only the first game's opener is drawn, with 0 to 49 of 100 for X. Resetuj has already shown
  // the turn sign for the old value, so it is shown again afterwards.
  Igrac1 = GameRandom(engine()).Range(0, 100) < 50;
  PrikaziRed();
}

void Manager2P::Update() {
  Camera* kamera = Camera::Main(engine());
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

void Manager2P::KlikNa2DObjekat(std::string name) {
  if (name.empty()) return;
  if (const int polje = IksOksTabla::BrojPolja(name); polje >= 0) {
    if (!zakljucano && tabla_.Prazno(polje)) Unesi(polje, Igrac1 ? IksOksTabla::kIgrac : IksOksTabla::kBot);
    return;
  }
  if (name == "OKDugme") {
    NastaviIgru();
  } else if (name == "1PL") {
    miniigra::Klik(DugmeZvuk);
    Pokazi(Poruka, false);
    Pokazi(GornjiMulti, false);
    Pokazi(Singleplayer, true);
    Pokazi(SingleGornji, true);
    if (Singleplayer) {
      // The bot's controller gets difficulty 1 and reads its counts again. This object is switched
      // off last, after the other one is on and has its messages.
      Singleplayer->SendMessage("Resetuj", 1, SendMessageOptions::DontRequireReceiver);
      Singleplayer->SendMessage("UcitajStatistiku", {}, SendMessageOptions::DontRequireReceiver);
    }
    gameObject()->SetActive(false);
  } else if (name == "ExitDugme") {
    miniigra::Klik(DugmeZvuk);
    Pokazi(loader, true);
  } else if (name == "ResumeDugme" || name == "ResumeDugme1") {
    miniigra::Klik(DugmeZvuk);
    Pokazi(pauzaDialog, false);
  } else if (name == "RestartDugme") {
    miniigra::Klik(DugmeZvuk);
    engine().scenes().LoadScene(engine().scenes().activeName());
  } else if (name == "SoundOnOffDugme") {
    MiniGamesSoundButton::PritisniRegistrovani();
    miniigra::Klik(DugmeZvuk);
  }
}

void Manager2P::Unesi(int polje, int igrac) {
  if (!tabla_.Prazno(polje)) return;
  tabla_.Stanje[polje] = igrac;
  // The turn passes before the redraw, because PromeniPolja also shows whose turn it is: after X's
  // mark Igrac1 is false and the O sign lights.
  Igrac1 = igrac == IksOksTabla::kBot;
  PromeniPolja();
  ++brojPoteza;
  // Only the side that has just moved can complete a line, so at most one of the two tests
  // succeeds. The count comes last, so a ninth mark that completes a line is a win.
  if (ProveriKrajIgre(IksOksTabla::kIgrac))
    SacekajIResetuj(2, 3);
  else if (ProveriKrajIgre(IksOksTabla::kBot))
    SacekajIResetuj(2, 1);
  else if (brojPoteza == 9)
    SacekajIResetuj(2, 2);
}

bool Manager2P::ProveriKrajIgre(int vrednost) {
  const int linija = tabla_.PunaLinija(vrednost);
  if (linija < 0) return false;
  if (linija < static_cast<int>(Linije.size())) Pokazi(Linije[linija], true);
  return true;
}

void Manager2P::PrikaziRed() {
  Pokazi(TurnZnakX, Igrac1);
  Pokazi(TurnZnakY, !Igrac1);
}

void Manager2P::PromeniPolja() {
  for (int p = 0; p < 9; ++p) {
    if (p < static_cast<int>(PoljaXPolja.size())) Pokazi(PoljaXPolja[p], tabla_.Stanje[p] == IksOksTabla::kIgrac);
    if (p < static_cast<int>(PoljaYPolja.size())) Pokazi(PoljaYPolja[p], tabla_.Stanje[p] == IksOksTabla::kBot);
  }
  PrikaziRed();
  miniigra::Klik(zvukPotez);
}

void Manager2P::SacekajIResetuj(float /*t*/, int rezultat) {
  // The message comes at once; the time passed in is not used. Result 3 is X's win, 1 is O's and 2
  // a draw.
  zakljucano = true;
  Pokazi(PobedioText, rezultat != 2);
  Pokazi(NereshenoText, rezultat == 2);
  Pokazi(PorukaX, rezultat == 3);
  Pokazi(PorukaY, rezultat == 1);
  if (rezultat == 3)
    ++brojPobedaX;
  else if (rezultat == 1)
    ++brojPobedaO;
  else
    ++brojNereseno;
  PrikaziRezultate();
  SacuvajStatistiku();
  Pokazi(Poruka, true);
}

void Manager2P::NastaviIgru() {
  Pokazi(Poruka, false);
  Resetuj(1);
  // Unlocked only once the board is empty and the count is back at zero.
  zakljucano = false;
  miniigra::Dogadjaj(engine(), "KrajPartijeIksOksMultiPlayer");
  Konstante::odigraoMiniIgricu = true;
  ++Konstante::brojacPartijaMiniGames;
}

void Manager2P::Resetuj(int /*tez*/) {
  tabla_.Isprazni();
  for (GameObject* o : PoljaXPolja) Pokazi(o, false);
  for (GameObject* o : PoljaYPolja) Pokazi(o, false);
  for (GameObject* o : Linije) Pokazi(o, false);
  // Igrac1 is left as the last mark set it, and that decides who opens the next game.
  brojPoteza = 0;
  PrikaziRezultate();
  PrikaziRed();
}

void Manager2P::PrikaziRezultate() {
  const int brojevi[3] = {brojPobedaX, brojPobedaO, brojNereseno};
  // The texts go by position: X's wins, O's wins, draws. Counts of 3, 1 and 2 fill them in that
  // order, and a shorter list simply shows fewer.
  for (int i = 0; i < 3 && i < static_cast<int>(Rezultati.size()); ++i)
    if (Rezultati[i]) Rezultati[i]->text = std::to_string(brojevi[i]);
}

void Manager2P::UcitajStatistiku() {
  using S = IksOksStatistika;
  // X's key stands for all three: without it the counts start at zero and are stored.
  if (!KeyStore::HasKey(S::Kljuc(S::kPobedaX, S::kMulti))) {
    brojPobedaX = brojPobedaO = brojNereseno = 0;
    SacuvajStatistiku();
  } else {
    brojPobedaX = KeyStore::GetInt(S::Kljuc(S::kPobedaX, S::kMulti), 0);
    brojPobedaO = KeyStore::GetInt(S::Kljuc(S::kPobedaO, S::kMulti), 0);
    brojNereseno = KeyStore::GetInt(S::Kljuc(S::kNereseno, S::kMulti), 0);
  }
  PrikaziRezultate();
}

void Manager2P::SacuvajStatistiku() {
  using S = IksOksStatistika;
  KeyStore::SetInt(S::Kljuc(S::kPobedaX, S::kMulti), brojPobedaX);
  KeyStore::SetInt(S::Kljuc(S::kPobedaO, S::kMulti), brojPobedaO);
  KeyStore::SetInt(S::Kljuc(S::kNereseno, S::kMulti), brojNereseno);
}

}  // namespace bamboo
