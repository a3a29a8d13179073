/*
 * Runs the launcher and turns input and landings into calls on the rules object igra. FixedUpdate
 * turns sfera; a press in Update calls Pucaj, which sends metak off at the current angle and halts
 * the launcher until Nastavi. When the shot meets a trigger, Sleteo asks igra for the outcome,
 * updates texts, sounds and the monkeys, hands an ending to upaliEkran and loads the next shot.
 * The static flags pauza, tutorijal and gamePlay gate both turning and shooting. At the end
 * kontrolaEkrana calls Promasen, KretanjeMajmunaAnim and KrajIgreAnimacija on this component.
 */
#include "minigames/arcade/monkeys/kontrolaMajmuni.h"

#include <cmath>

#include "core/state/Konstante.h"
#include "economy/MisijeGlavnaKontrola.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/input/Physics.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Text.h"
#include "minigames/arcade/monkeys/KretanjeBanana.h"
#include "minigames/arcade/monkeys/kontrolaEkrana.h"
#include "minigames/arcade/monkeys/kontrolaZvukaMajmuni.h"
#include "minigames/arcade/monkeys/kretanjeMajmuna.h"
#include "minigames/puzzle/shell/MiniIgra.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(kontrolaMajmuni);

namespace {

using Metak = MajmuniIgra::Metak;
constexpr const char* kPauzaDugme = "PauzaDugme";

// Builds the roll that igra uses for its random draws. It holds a bare pointer to the engine's
// random source, so it must not be kept longer than that source lives.
MajmuniIgra::Kocka Kocka(Engine& engine) {
  Random* r = &GameRandom(engine);
  return [r](int n) { return r->Range(0, n); };
}

void Pokazi(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

void kontrolaMajmuni::Bind(FieldBinder& b) {
  b("HudCamera", HudCamera)("grafikaKuglaObicna", grafikaKuglaObicna)("grafikaKuglaBomba", grafikaKuglaBomba)("metak", metak);
  b("MajmunGore", MajmunGore)("MajmunDole", MajmunDole)("sfera", sfera)("pozNisana", pozNisana);
  b("efekatGore", efekatGore)("efekatDole", efekatDole)("dimGoreEfekat", dimGoreEfekat)("dimDoleEfekat", dimDoleEfekat);
  b("shakeCamera", shakeCamera)("Hud", Hud)("HudScoreTXT", HudScoreTXT)("HudCoinsTXT", HudCoinsTXT);
  b("upaliEkran", upaliEkran)("pustiZvuk", pustiZvuk);
}

void kontrolaMajmuni::InspectExtra(nlohmann::json& e) const {
  e["brojMetkova"] = igra.brojMetkova;
  e["coinsBroj"] = igra.coinsBroj;
  e["brzinaOkretanja"] = igra.brzinaOkretanja;
  e["brzinaMajmuna"] = igra.brzinaMajmuna;
  e["napunjen"] = igra.Napunjen() == Metak::Bomba ? "bomba" : igra.Napunjen() == Metak::Smanjivanje ? "smanjivanje" : "kolac";
  e["blokirajPucanje"] = igra.blokirajPucanje;
  e["krajIgre"] = igra.krajIgre;
  e["ugaoLansera"] = sfera ? sfera->transform().localEulerAngles().z : 0.0f;
}

void kontrolaMajmuni::OnEnable() {
  gamePlay = true;
  Pokazi(Hud, true);
}

void kontrolaMajmuni::OnDisable() {
  gamePlay = false;
  Pokazi(Hud, false);
}

void kontrolaMajmuni::Start() { PodesiNaPocetku(); }

void kontrolaMajmuni::Zvuk(int n) {
  if (pustiZvuk) pustiZvuk->PustiZvuk(n);
}

void kontrolaMajmuni::PodesiNaPocetku() {
  Pokazi(sfera, true);
  // kontrolaEkrana::Start makes the same reset; both carry StartStopNivo over, so the order of the
  // two does not matter for it.
  const bool startStop = igra.StartStopNivo;
  igra = MajmuniIgra{};
  igra.StartStopNivo = startStop;
  smer = -1;
  stani = false;
  if (metak) metak->gameObject()->SetActive(false);
  PrikaziNapunjen();
  OsveziTekstove();
}

void kontrolaMajmuni::OsveziTekstove() {
  if (HudScoreTXT) HudScoreTXT->text = std::to_string(igra.scoreBroj);
  if (HudCoinsTXT) HudCoinsTXT->text = std::to_string(igra.coinsBroj);
}

void kontrolaMajmuni::PrikaziNapunjen() {
  const bool bomba = igra.aktivnaBomba;
  Pokazi(grafikaKuglaBomba, bomba);
  Pokazi(grafikaKuglaObicna, !bomba);
  if (GameObject* s = sfera ? sfera->Find("KuglaSmanjivanje") : nullptr) s->SetActive(!bomba && igra.aktivnoSmanjivanje);
  // A waiting bomb shakes and sounds only in a running game. If one is loaded during a pause,
  // UgasiPauzu starts both as the pause ends.
  if (bomba && !igra.krajIgre && !pauza) {
    Pokazi(shakeCamera, true);
    Zvuk(kontrolaZvukaMajmuni::kBombaCeka);
  }
}

bool kontrolaMajmuni::PauzaPrikazana() const {
  GameObject* p = engine().Find("PauzaEkran");
  return p && p->activeInHierarchy();
}

void kontrolaMajmuni::FixedUpdate() {
  if (stani || !gamePlay || pauza || tutorijal || !sfera) return;
  Vec3 e = sfera->transform().localEulerAngles();
  // smer -1 turns clockwise. std::fmod keeps the sign, so a negative result is lifted by 360: from
  // 1 degree, at 100 degrees per second and a 0.02 s step, the angle goes to -1 and is stored as
  // 359.
  e.z = std::fmod(e.z + igra.brzinaOkretanja * float(time().fixedDeltaTime()) * smer, 360.0f);
  if (e.z < 0) e.z += 360;
  sfera->transform().setLocalEulerAngles(e);
}

void kontrolaMajmuni::Update() {
  igra.Uspori(float(time().deltaTime()));
  if (time().frameCount() == frejmTutorijala) return;
  Input& input = Input::Of(engine());
  if (input.BackPressed()) {
    if (Konstante::Chartboost) {
      miniigra::Mostu(engine(), "SkloniChartboost");
    } else if (gamePlay && !pauza && !igra.krajIgre && !tutorijal && !PauzaPrikazana()) {
      Log::Info("Palim Pauzu iz gameplay");
      UpaliPauzu();
    }
    return;
  }
  Camera* kamera = HudCamera ? HudCamera : Camera::Main(engine());
  if (!kamera) return;
  if (input.GetMouseButtonDown(0)) {
    rez2dKamera = taps_.Press(*kamera);
    pom = rez2dKamera;
    // A shot leaves on the press, not the release, so the angle is the one at touch; the pause
    // button is ruled out by name here and acts on release below.
    if (rez2dKamera != kPauzaDugme && gamePlay && !pauza && !igra.krajIgre && !tutorijal && !igra.blokirajPucanje &&
        !PauzaPrikazana())
      Pucaj();
  }
  if (input.GetMouseButtonUp(0)) {
    std::string ime;
    if (taps_.Release(*kamera, ime) && ime == kPauzaDugme && !igra.krajIgre) {
      Zvuk(kontrolaZvukaMajmuni::kKlik);
      UpaliPauzu();
    }
    taps_.ClearPressed(engine());
  }
}

void kontrolaMajmuni::OnApplicationPause(bool paused) {
  if (paused && gamePlay && !igra.krajIgre && !tutorijal && !PauzaPrikazana()) UpaliPauzu();
}

void kontrolaMajmuni::Pucaj() {
  const MajmuniIgra::Pucanj p = igra.Pucaj(Kocka(engine()));
  OsveziTekstove();
  stani = true;
  ugao = sfera ? sfera->transform().localEulerAngles().z : 0;
  if (pustiZvuk) {
    // The music takes a new pitch when brojMetkova is a multiple of ten: at 20 it is set, at 21 it
    // stays.
    if (igra.brojMetkova % 10 == 0)
      if (AudioSource* m = pustiZvuk->Izvor(kontrolaZvukaMajmuni::kMuzika)) m->setPitch(igra.visinaMuzike);
    pustiZvuk->ZaustaviZvuk(kontrolaZvukaMajmuni::kBombaCeka);
  }
  if (p.metak == Metak::Bomba) Zvuk(kontrolaZvukaMajmuni::kBomba);
  else if (p.metak == Metak::Kolac) Zvuk(kontrolaZvukaMajmuni::kKolac);
  Pokazi(grafikaKuglaObicna, false);
  Pokazi(grafikaKuglaBomba, false);
  if (GameObject* s = sfera ? sfera->Find("KuglaSmanjivanje") : nullptr) s->SetActive(false);
  if (metak) {
    const Vec3 usta = pozNisana ? pozNisana->transform().position() : Vec3{};
    metak->KreciSe(ugao, p.metak, usta);
  }
  if (p.poceloTrcanje) KretanjeMajmunaAnim(true);
  // sfera stands still for 0.03 s, then Nastavi lets it turn and ends the shake that a bomb had
  // while waiting.
  Invoke("Nastavi", 0.03);
}

void kontrolaMajmuni::Nastavi() {
  stani = false;
  if (shakeCamera && shakeCamera->activeSelf()) shakeCamera->SetActive(false);
}

void kontrolaMajmuni::Prijavi(const MajmuniIgra::Misije& misije) {
  if (MisijeGlavnaKontrola* m = MisijeGlavnaKontrola::kontrolaMisija)
    for (const auto& [id, koliko] : misije) m->IspunjenZadatak(id, koliko, 0);
}

bool kontrolaMajmuni::Sleteo(const std::string& ime, Metak vrsta) {
  const bool gore = ime.find("MajmunGore") != std::string::npos;
  const bool dole = !gore && ime.find("MajmunDole") != std::string::npos;
  // Names are matched by a part of them, and the border test comes first, so the side borders
  // KolGranicaLevo and KolGranicaDesno count here too.
  if (ime.find("Granica") != std::string::npos) {
    const MajmuniIgra::Ishod i = igra.Granica(vrsta);
    OsveziTekstove();
    if (i.kraj && upaliEkran) upaliEkran->UpaliNoviEkran(1);
    ProveriKojiJeSledeciMetak();
    return true;
  }
  if (!gore && !dole) {
    // Something else on the way: the shot is a miss, put away, and the launcher throws again.
    Log::Info("Metak je stao na " + ime);
    ProveriKojiJeSledeciMetak();
    return true;
  }
  const MajmuniIgra::Majmun koji = gore ? MajmuniIgra::kGore : MajmuniIgra::kDole;
  const MajmuniIgra::Ishod i = igra.Pogodak(koji, vrsta);
  Prijavi(i.misije);
  OsveziTekstove();
  GameObject* majmun = gore ? MajmunGore : MajmunDole;
  kretanjeMajmuna* mover = majmun ? majmun->GetComponent<kretanjeMajmuna>() : nullptr;
  if (i.smanjio && mover) mover->PodesiBrzinu("smanji");
  if (i.porastao && mover) mover->PodesiBrzinu("povecaj");
  if (vrsta == Metak::Bomba) {
    Pokazi(gore ? dimGoreEfekat : dimDoleEfekat, true);
  } else {
    Zvuk(i.porastao ? kontrolaZvukaMajmuni::kPovecanje
                    : i.smanjio ? kontrolaZvukaMajmuni::kSmanjivanje : kontrolaZvukaMajmuni::kPogodak);
    if (vrsta == Metak::Kolac) {
      GameObject* efekat = gore ? efekatGore : efekatDole;
      if (efekat && majmun) {
        const Vec3 p = majmun->transform().position();
        // The effect moves to the monkey in x and y but keeps its own depth.
        efekat->transform().setPosition({p.x, p.y, efekat->transform().position().z});
      }
      // Off and on again, so an effect that is still on from an earlier hit starts afresh.
      if (efekat) efekat->SetActive(false), efekat->SetActive(true);
    }
  }
  if (majmun) StartRoutine(gore ? "PustiIdleGore" : "PustiIdleDole", OdskokMajmuna(majmun));
  if (i.kraj && upaliEkran) upaliEkran->UpaliNoviEkran(1);
  ProveriKojiJeSledeciMetak();
  return true;
}

Routine kontrolaMajmuni::OdskokMajmuna(GameObject* majmun) {
  // A happy hop of the monkey's look.
  GameObject* izgled = majmun->Find("Izgled/Skok");
  if (!izgled) co_return;
  // Half a sine wave: the look rises from 0 to 0.5 at i = 6, where t is 0.5, and is back near 0 at
  // i = 12. Thirteen waits of 1/60 s make about 0.22 s.
  for (int i = 0; i <= 12; ++i) {
    const float t = i / 12.0f;
    izgled->transform().setLocalPosition({0, 0.5f * std::sin(t * 3.14159265f), 0});
    co_await Wait(1.0 / 60);
  }
  izgled->transform().setLocalPosition({0, 0, 0});
}

void kontrolaMajmuni::ProveriKojiJeSledeciMetak() {
  igra.Sledeci(Kocka(engine()));
  if (pustiZvuk) pustiZvuk->ZaustaviZvuk(kontrolaZvukaMajmuni::kBombaCeka);
  // Pucaj hid the ball, and PrikaziNapunjen brings the loaded one back; with brojMetkova at 0 the
  // look is left as it is.
  if (igra.brojMetkova > 0) PrikaziNapunjen();
}

void kontrolaMajmuni::Promasen() {
  // A y scale of -1 turns the mouths upside down.
  for (GameObject* m : {MajmunGore, MajmunDole})
    if (m)
      if (GameObject* usta = m->Find("Izgled/Skok/Usta")) usta->transform().setLocalScale({1, -1, 1});
}

void kontrolaMajmuni::KretanjeMajmunaAnim(bool on) {
  for (GameObject* m : {MajmunGore, MajmunDole})
    if (kretanjeMajmuna* k = m ? m->GetComponent<kretanjeMajmuna>() : nullptr) k->trci = on;
}

// The colliders go off so that the side borders no longer turn the monkeys, which then keep
// running in their last direction.
void kontrolaMajmuni::KrajIgreAnimacija() {
  Pokazi(shakeCamera, false);
  for (GameObject* m : {MajmunGore, MajmunDole})
    if (kretanjeMajmuna* k = m ? m->GetComponent<kretanjeMajmuna>() : nullptr)
      if (k->kolMajmun) k->kolMajmun->setEnabled(false);
  StartRoutine("AnimKrajIgre", AnimKrajIgre());
}

// The movers wait for animacijaZaKrajIgre. It is set after 1 s and the end screen comes after
// kKasnjenjeKraja, 2 s, so the run-off has about one second.
Routine kontrolaMajmuni::AnimKrajIgre() {
  co_await Wait(1);
  animacijaZaKrajIgre = true;
}

void kontrolaMajmuni::UpaliPauzu() {
  if (upaliEkran) upaliEkran->UpaliEkran(kontrolaEkrana::kPauza);
}

}  // namespace bamboo
