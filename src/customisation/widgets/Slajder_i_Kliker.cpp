/*
 * Turns presses, drags and releases into the sideways position of one object. Update picks one
 * case per frame: a press starts a drag or arms an arrow, holding drags, releasing sets a speed
 * and a target, and Klizi then runs each free frame until it clears bool_prst_gore. The limits
 * from Setuj_Vrednosti have to be in place first; OnEnable sets them, or Zadnja_pozicija does when
 * setujSamVrednost is on. All motion is a blend per call, so its pace follows the frame rate.
 */
#include "customisation/widgets/Slajder_i_Kliker.h"

#include <cmath>

#include "core/screen/ClickGate.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Time.h"
#include "engine/render/Camera.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(Slajder_i_Kliker);

namespace {
constexpr float kTacnost = 1e-4f;  // steps are sums of floats: equal within this
// Covers the share t of the remaining distance, so repeated calls slow down as they near the goal.
float Ka(float od, float cilj, float t) { return od + (cilj - od) * t; }
}  // namespace

void Slajder_i_Kliker::Bind(FieldBinder& b) {
  b("objekat_koji_se_pomera", objekat_koji_se_pomera)("parent_od_dugmica", parent_od_dugmica);
  b("pozadina_za_kliktanje", pozadina_za_kliktanje)("strelicaLevoKategorije", strelicaLevoKategorije);
  b("strelicaDesnoKategorije", strelicaDesnoKategorije)("HUDCamera", HUDCamera);
  b("korak", korak)("granica_za_klik", granica_za_klik)("granicna_brzina", granicna_brzina);
  b("zadnja_zabelezena_pozicija", zadnja_zabelezena_pozicija)("setujSamVrednost", setujSamVrednost);
  b("prethodno_isao_na_desno", prethodno_isao_na_desno);
}

float Slajder_i_Kliker::x() const {
  return objekat_koji_se_pomera ? objekat_koji_se_pomera->transform().localPosition().x : 0;
}

void Slajder_i_Kliker::PostaviX(float nx) {
  if (!objekat_koji_se_pomera) return;
  Vec3 p = objekat_koji_se_pomera->transform().localPosition();
  p.x = nx;
  objekat_koji_se_pomera->transform().setLocalPosition(p);
}

void Slajder_i_Kliker::OnEnable() {
  // With setujSamVrednost on, the limits wait for Zadnja_pozicija, which also brings the position
  // to start from.
  if (!setujSamVrednost && parent_od_dugmica) Setuj_Vrednosti(static_cast<int>(parent_od_dugmica->children().size()));
}

void Slajder_i_Kliker::Setuj_Vrednosti(int n) {
  // Replaces whatever step the scene data bound.
  korak = 1;
  // Eight buttons give a range from -2.5 to 1.5, four steps; with four buttons both ends meet at
  // 1.5.
  levo_kraj = 5.5f - static_cast<float>(n);
  desno_kraj = 1.5f;
  Log::Info(Log::Cat("br elemenata = ", n));
  Log::Info(Log::Cat("Levi kraj = ", levo_kraj));
  PostaviX(zadnja_zabelezena_pozicija);
  const Vec3 p = objekat_koji_se_pomera ? objekat_koji_se_pomera->transform().localPosition() : Vec3{};
  trenutna_pozicija_objekta_koji_se_pomera = pocetna_pozicija_objekta_koji_se_pomera =
      krajnja_pozicija_objekta_koji_se_pomera = p;
}

// With setujSamVrednost off the value is only stored, and takes effect at the next
// Setuj_Vrednosti.
void Slajder_i_Kliker::Zadnja_pozicija(float nx) {
  zadnja_zabelezena_pozicija = nx;
  if (setujSamVrednost && parent_od_dugmica) Setuj_Vrednosti(static_cast<int>(parent_od_dugmica->children().size()));
}

// From rest at -0.5, a step of 1 gives speed 1 and target 0.5, and Klizi does the moving. A step
// during a glide adds to the speed still left.
void Slajder_i_Kliker::Korak(float brzina) {
  brzina_kretanja += brzina;
  krajnja_pozicija_objekta_koji_se_pomera.x = x() + brzina_kretanja;
  bool_prst_gore = true;
  potencijalni_klik = false;
}

void Slajder_i_Kliker::KliknutoLevoKategorije() { Korak(1); }
void Slajder_i_Kliker::KliknutoDesnoKategorije() { Korak(-1); }

int Slajder_i_Kliker::IndeksDugmeta(const std::string& ime) const {
  if (!parent_od_dugmica || ime.empty()) return -1;
  const auto& deca = parent_od_dugmica->children();
  for (size_t i = 0; i < deca.size(); ++i)
    if (deca[i]->name() == ime) return static_cast<int>(i);
  return -1;
}

void Slajder_i_Kliker::PritisakNaTraku(Vec3 prst) {
  strelica_ = false;
  // A press that catches a gliding strip keeps the old flag, which is false after a drag or an
  // arrow step, so stopping the strip does not count as a tap.
  if (!bool_prst_gore) potencijalni_klik = true;
  bool_prst_dole = true;
  bool_prst_gore = false;
  pocetna_pozicija_misa = trenutna_pozicija_misa = prst;
  const Vec3 p = objekat_koji_se_pomera ? objekat_koji_se_pomera->transform().localPosition() : Vec3{};
  // Taken together with the finger's start, so that Prevuci can move the strip by the finger's
  // offset without a jump.
  pocetna_pozicija_objekta_koji_se_pomera = trenutna_pozicija_objekta_koji_se_pomera = p;
  razlika_po_x = razlika_po_y = 0;
}

void Slajder_i_Kliker::PritisakNaStrelicu(GameObject* strelica) {
  strelica_ = true;
  bool_prst_dole = false;
  bool_prst_gore = false;
  potencijalni_klik = true;
  temp_transform = strelica;
}

void Slajder_i_Kliker::Otpusti(float frameTime, const std::string& pogodjeno) {
  if (strelica_) {
    strelica_ = false;
    // The arrow acts only if the release hits the same name as the press; sliding off it cancels
    // the step.
    if (temp_transform && pogodjeno == temp_transform->name()) {
      if (temp_transform == strelicaLevoKategorije) KliknutoLevoKategorije();
      else if (temp_transform == strelicaDesnoKategorije) KliknutoDesnoKategorije();
    }
    return;
  }
  if (!bool_prst_dole) return;
  if (potencijalni_klik) {
    bool_prst_dole = false;
    bool_prst_gore = true;
    if (int i = IndeksDugmeta(pogodjeno); i >= 0) Log::Info(Log::Cat("Kliknuto dugme sa indeksom : ", i));
    return;
  }
  prosao_kroz_petlju = false;
  const float sx = x();
  // The strip lags behind the drag target, and that gap becomes the speed: target 0.5, strip at
  // 0.1 and a frame of 0.02 s give 0.4 * 0.05 / 0.02 = 1. A zero frame time gives speed 0 instead
  // of a division by zero.
  brzina_kretanja = frameTime > 0 ? (trenutna_pozicija_objekta_koji_se_pomera.x - sx) * 0.05f / frameTime : 0;
  bool_prst_dole = false;
  bool_prst_gore = true;
  // Past an end the target is that end itself, which Klizi does not snap, and 0.1 is already below
  // its settling speed of 0.15.
  if (sx < levo_kraj) {
    krajnja_pozicija_objekta_koji_se_pomera.x = levo_kraj;
    brzina_kretanja = 0.1f;
    prethodno_isao_na_desno = false;
  } else if (sx > desno_kraj) {
    krajnja_pozicija_objekta_koji_se_pomera.x = desno_kraj;
    brzina_kretanja = -0.1f;
    prethodno_isao_na_desno = true;
  } else {
    krajnja_pozicija_objekta_koji_se_pomera.x = sx + brzina_kretanja;
    // Klizi uses this direction to choose a side when the speed is exactly 0.
    if (brzina_kretanja < 0) prethodno_isao_na_desno = true;
    else if (brzina_kretanja > 0) prethodno_isao_na_desno = false;
  }
}

void Slajder_i_Kliker::Prevuci(Vec3 prst) {
  trenutna_pozicija_misa = prst;
  razlika_po_x = prst.x - pocetna_pozicija_misa.x;
  razlika_po_y = prst.y - pocetna_pozicija_misa.y;
  if (potencijalni_klik) {
    // Movement on either axis ends the tap, and the flag stays cleared even if the finger returns
    // to its start.
    if (std::abs(razlika_po_x) <= granica_za_klik && std::abs(razlika_po_y) <= granica_za_klik) return;
    potencijalni_klik = false;
    Log::Info("a ovde a je li bre");
  }
  float cilj = pocetna_pozicija_objekta_koji_se_pomera.x + razlika_po_x;
  // With the left end at -2.5, a target of -2.7 passes unchanged, while one below -2.75 becomes
  // -2.6.
  if (cilj < levo_kraj - 0.25f) cilj = levo_kraj - 0.1f;
  else if (cilj > desno_kraj + 0.25f) cilj = desno_kraj + 0.1f;
  trenutna_pozicija_objekta_koji_se_pomera.x = cilj;
  PostaviX(Ka(x(), cilj, 0.1f));
}

// Finds the first step at or above cilj, counted from the left end: with ends -2.5 and 1.5 and
// step 1, 0.2 gives 0.5. A step of 0 or less returns the end at once instead of looping forever.
float Slajder_i_Kliker::PrviKorakSleva(float cilj) const {
  float s = levo_kraj;
  for (int k = 0; s < cilj - kTacnost && s < desno_kraj + kTacnost && korak > 0; ++k) s = levo_kraj + korak * (k + 1);
  return s;
}

// The mirror case, the first step at or below cilj counted from the right end: 0.2 gives -0.5.
float Slajder_i_Kliker::PrviKorakSdesna(float cilj) const {
  float s = desno_kraj;
  for (int k = 0; s > cilj + kTacnost && s > levo_kraj - kTacnost && korak > 0; ++k) s = desno_kraj - korak * (k + 1);
  return s;
}

void Slajder_i_Kliker::Klizi() {
  brzina_kretanja = Ka(brzina_kretanja, 0, 0.1f);
  // A reference, so each assignment below moves the stored target for the following frames too.
  float& cilj = krajnja_pozicija_objekta_koji_se_pomera.x;
  PostaviX(Ka(x(), cilj, 0.17f));
  const float v = brzina_kretanja;
  // Snaps the target to a step once per drag release, when the speed has dropped enough and the
  // target lies strictly between the ends. prosao_kroz_petlju blocks a second snap until Otpusti
  // clears it.
  if (std::abs(v) < granicna_brzina && !prosao_kroz_petlju && cilj > levo_kraj && cilj < desno_kraj) {
    if (std::abs(v) > 0.2f) {
      cilj = v > 0 ? PrviKorakSleva(cilj) : PrviKorakSdesna(cilj);
    } else if (v > 0 || (v == 0 && !prethodno_isao_na_desno)) {
      // A slow release gets a new speed so that the settling branch does not stop it early: 1.5
      // needs 22 calls to fall below 0.15, by when the strip has covered about 98 percent of the
      // way.
      brzina_kretanja = 1.5f;
      cilj = PrviKorakSleva(cilj);
    } else {
      brzina_kretanja = -1.5f;
      cilj = PrviKorakSdesna(cilj);
    }
    Log::Info(Log::Cat("krajnja_pozicija_objekta_koji_se_pomera : ", cilj));
    prosao_kroz_petlju = true;
  } else if (std::abs(v) < 0.15f) {
    const float sx = x();
    // The blend never quite reaches an end, so 0.001 of slack lets the glide finish.
    if (sx < levo_kraj - 0.001f) {
      cilj = levo_kraj;
    } else if (sx > desno_kraj + 0.001f) {
      cilj = desno_kraj;
    } else {
      brzina_kretanja = 0;
      bool_prst_gore = false;
      PostaviX(cilj);
    }
  }
  // An arrow step from 1.5 aims at 2.5; the strip is held at 2 and sent back to 1.5.
  if (x() > desno_kraj + 0.5f) {
    PostaviX(desno_kraj + 0.5f);
    cilj = desno_kraj;
  } else if (x() < levo_kraj - 0.5f) {
    PostaviX(levo_kraj - 0.5f);
    cilj = levo_kraj;
  }
}

void Slajder_i_Kliker::Update() {
  Input& in = Input::Of(engine());
  const Vec3 ekran = in.mousePosition();
  if (in.GetMouseButtonDown(0) && HUDCamera) {
    const std::string ime = ClickGate::ImeObjekta(*HUDCamera, {ekran.x, ekran.y});
    const bool pozadina = pozadina_za_kliktanje && ime == pozadina_za_kliktanje->name();
    if (IndeksDugmeta(ime) >= 0 || pozadina) {
      PritisakNaTraku(HUDCamera->ScreenToWorldPoint(ekran));
    } else if (strelicaLevoKategorije && ime == strelicaLevoKategorije->name()) {
      PritisakNaStrelicu(strelicaLevoKategorije);
    } else if (strelicaDesnoKategorije && ime == strelicaDesnoKategorije->name()) {
      PritisakNaStrelicu(strelicaDesnoKategorije);
    }
  } else if (in.GetMouseButtonUp(0) && (bool_prst_dole || strelica_)) {
    // Without a camera the name is empty, so no arrow fires, but the press still ends.
    const std::string ime = HUDCamera ? ClickGate::ImeObjekta(*HUDCamera, {ekran.x, ekran.y}) : std::string();
    Otpusti(static_cast<float>(time().deltaTime()), ime);
  } else if (in.GetMouseButton(0) && bool_prst_dole) {
    if (HUDCamera) Prevuci(HUDCamera->ScreenToWorldPoint(ekran));
  } else if (bool_prst_gore) {
    Klizi();
  }
}

}  // namespace bamboo
