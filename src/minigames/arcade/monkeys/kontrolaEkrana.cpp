/*
 * Switches the scene's screens and runs the start and the end of a game. Start resets the static
 * state in kontrolaMajmuni before it picks the first screen, and restart tells it which one. The
 * end comes through UpaliNoviEkran or KrajIgreMajmuni into KrajSekvenca, where podesiEkran and the
 * result of Zavrsi decide whether it may run. From there glavnaKontrola plays the closing
 * animation while a delayed routine brings up the end screen.
 */
#include "minigames/arcade/monkeys/kontrolaEkrana.h"

#include "economy/MisijeGlavnaKontrola.h"
#include "engine/audio/AudioSource.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "minigames/arcade/monkeys/kontrolaMajmuni.h"
#include "minigames/arcade/monkeys/kontrolaZvukaMajmuni.h"
#include "minigames/puzzle/shell/MiniIgra.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(kontrolaEkrana);

void kontrolaEkrana::Bind(FieldBinder& b) {
  b("ekraniSvi", ekraniSvi)("glavnaKontrola", glavnaKontrola)("pustiZvuk", pustiZvuk);
  b("dimGoreEfekat", dimGoreEfekat)("dimDoleEfekat", dimDoleEfekat);
}

void kontrolaEkrana::Awake() { engine().time().setTimeScale(1); }

void kontrolaEkrana::Start() {
  using K = kontrolaMajmuni;
  miniigra::Mostu(engine(), "ProveriVideoReklame", std::string("minigames"));
  const bool startStop = K::igra.StartStopNivo;
  K::igra = MajmuniIgra{};
  K::igra.StartStopNivo = startStop;
  K::pauza = K::prviUdario = K::zastaniStartStop = K::animacijaZaKrajIgre = false;
  // The play screen may stand under the how-to card from the start.
  K::gamePlay = glavnaKontrola && glavnaKontrola->isActiveAndEnabled();
  if (MisijeGlavnaKontrola* m = MisijeGlavnaKontrola::kontrolaMisija)
    for (int id : MajmuniIgra::kMisijeIgranja) m->IspunjenZadatak(id, 1, 0);
  podesiEkran = false;
  if (pustiZvuk) {
    pustiZvuk->ZaustaviZvuk(kontrolaZvukaMajmuni::kKraj);
    if (AudioSource* m = pustiZvuk->Izvor(kontrolaZvukaMajmuni::kMuzika)) {
      // Pucaj changes the pitch of the music during play, so a new game puts it back to 1.
      m->setPitch(1);
      m->setVolume(1);
      m->setLoop(true);
    }
    pustiZvuk->PustiLoop(kontrolaZvukaMajmuni::kMuzika);
  }
  if (K::restart) {
    // The flag is used up here, so the next entry shows the how-to card again unless another
    // restart sets it.
    K::restart = K::pauza = K::tutorijal = false;
    K::gamePlay = true;
    UpaliEkran(kIgra);
  } else {
    UpaliEkran(kTutorijal);
  }
}

void kontrolaEkrana::UpaliEkran(int n) {
  if (n < 0 || n >= int(ekraniSvi.size())) return;
  // The how-to card is laid over whatever is on, so kontrolaMajmuni may be active under it, held
  // by the tutorijal flag.
  if (n != kTutorijal)
    for (int i = 0; i < int(ekraniSvi.size()); ++i)
      if (i != n && ekraniSvi[i]) ekraniSvi[i]->SetActive(false);
  if (ekraniSvi[n]) ekraniSvi[n]->SetActive(true);
}

void kontrolaEkrana::UpaliNoviEkran(int n) {
  miniigra::Mostu(engine(), "ProveriVideoReklame", std::string("minigames"));
  if (n == kKraj && !podesiEkran) KrajSekvenca();
}

void kontrolaEkrana::KrajIgreMajmuni() {
  if (podesiEkran) return;
  UpaliEkran(kIgra);
  KrajSekvenca();
}

void kontrolaEkrana::KrajSekvenca() {
  MajmuniIgra::Misije misije;
  // Zavrsi gets misije to fill, and they are reported at the bottom; when it returns false the
  // sequence is left with podesiEkran still false.
  if (!kontrolaMajmuni::igra.Zavrsi(misije)) return;
  if (glavnaKontrola) glavnaKontrola->Promasen();
  podesiEkran = true;
  Log::Info("******** Kraj Igre ******** ");
  if (glavnaKontrola) {
    glavnaKontrola->KretanjeMajmunaAnim(false);
    glavnaKontrola->KrajIgreAnimacija();
  }
  StartRoutine("UpaliEkranSaKasnjenjem", UpaliEkranSaKasnjenjem(kKasnjenjeKraja, kKraj));
  if (pustiZvuk) {
    if (AudioSource* m = pustiZvuk->Izvor(kontrolaZvukaMajmuni::kMuzika)) m->setPitch(1);
    pustiZvuk->ZaustaviZvuk(kontrolaZvukaMajmuni::kBombaCeka);
    pustiZvuk->PustiZvuk(kontrolaZvukaMajmuni::kKraj);
  }
  if (MisijeGlavnaKontrola* m = MisijeGlavnaKontrola::kontrolaMisija)
    for (const auto& [id, koliko] : misije) m->IspunjenZadatak(id, koliko, 0);
}

Routine kontrolaEkrana::UpaliEkranSaKasnjenjem(double sekundi, int n) {
  co_await Wait(sekundi);
  // The dim effects that Sleteo switches on for a bomb hit go off just before the end screen
  // appears.
  if (dimGoreEfekat) dimGoreEfekat->SetActive(false);
  if (dimDoleEfekat) dimDoleEfekat->SetActive(false);
  UpaliEkran(n);
}

void kontrolaEkrana::OdgledaoVideoMajmuni() {
  kontrolaMajmuni::igra.coinsBroj *= 2;
  UpaliEkran(kKraj);
}

}  // namespace bamboo
