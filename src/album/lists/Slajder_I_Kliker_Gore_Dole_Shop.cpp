/*
 * Drags a list up and down with the finger, lets it coast and settles it on a row, while telling
 * clicks from drags. Update gathers the frame's input and Korak handles one phase of it: press,
 * release, hold or coast. bool_prst_dole means a valid press is being held, bool_prst_gore that
 * the list may still be moving by itself, and potencijalni_klik that the press can still become a
 * click. The moved object's local y runs between levo_kraj and desno_kraj.
 */
#include "album/lists/Slajder_I_Kliker_Gore_Dole_Shop.h"

#include <cmath>

#include "core/screen/ClickGate.h"
#include "engine/input/Input.h"
#include "engine/input/Physics.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Time.h"
#include "engine/render/Camera.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(Slajder_I_Kliker_Gore_Dole_Shop);

// Static, so all lists share it; OnDisable clears it, or a list hidden in mid-drag would leave the
// finger marked as down.
bool Slajder_I_Kliker_Gore_Dole_Shop::bool_prst_dole = false;

namespace {
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

void Slajder_I_Kliker_Gore_Dole_Shop::Bind(FieldBinder& b) {
  b("objekat_koji_se_pomera", objekat_koji_se_pomera)("parent_od_dugmica", parent_od_dugmica);
  b("pozadina_za_kliktanje", pozadina_za_kliktanje)("kamera", kamera)("granica_", granica_);
  b("levo_kraj", levo_kraj)("desno_kraj", desno_kraj)("korak", korak)("granicna_brzina", granicna_brzina);
  b("granica_za_klik", granica_za_klik)("brzina_kretanja", brzina_kretanja);
  b("prethodno_isao_na_desno", prethodno_isao_na_desno)("prosao_kroz_petlju", prosao_kroz_petlju);
  b("bool_prst_gore", bool_prst_gore)("potencijalni_klik", potencijalni_klik);
  b("pocetna_pozicija_misa", pocetna_pozicija_misa)("trenutna_pozicija_misa", trenutna_pozicija_misa);
  b("pocetna_pozicija_objekta_koji_se_pomera", pocetna_pozicija_objekta_koji_se_pomera);
  b("trenutna_pozicija_objekta_koji_se_pomera", trenutna_pozicija_objekta_koji_se_pomera);
  b("krajnja_pozicija_objekta_koji_se_pomera", krajnja_pozicija_objekta_koji_se_pomera);
  b("razlika_po_x", razlika_po_x)("razlika_po_y", razlika_po_y);
}

// Returns the list to its start and sets all three stored positions to that point, so no old
// target pulls it away. The limit comes from granica_, which keeps the value given to
// PostaviGranicu.
void Slajder_I_Kliker_Gore_Dole_Shop::Setuj_Vrednosti(int) {
  desno_kraj = granica_;
  korak = kKorak;
  levo_kraj = 0;
  if (!objekat_koji_se_pomera) return;
  Transform& t = objekat_koji_se_pomera->transform();
  Vec3 p = t.localPosition();
  p.y = 0;
  t.setLocalPosition(p);
  trenutna_pozicija_objekta_koji_se_pomera = pocetna_pozicija_objekta_koji_se_pomera =
      krajnja_pozicija_objekta_koji_se_pomera = p;
}

void Slajder_I_Kliker_Gore_Dole_Shop::PostaviGranicu(float granica) {
  granica_ = desno_kraj = granica < 0 ? 0 : granica;
}

void Slajder_I_Kliker_Gore_Dole_Shop::OnDisable() {
  bool_prst_dole = false;
  bool_prst_gore = true;
}

int Slajder_I_Kliker_Gore_Dole_Shop::IndeksDugmeta(const GameObject* o) const {
  if (!o || !parent_od_dugmica) return -1;
  const auto& deca = parent_od_dugmica->children();
  for (size_t i = 0; i < deca.size(); ++i)
    if (deca[i] == o) return static_cast<int>(i);
  return -1;
}

// Sends the child index to the screen component on the same object; StickersMultiples is tried
// first.
void Slajder_I_Kliker_Gore_Dole_Shop::Kliknuto_Dugme(int indeks_dugmeta) {
  if (gameObject()->GetComponentByType("StickersMultiples"))
    SendMessage("ClickedDuplicate", indeks_dugmeta);
  else if (gameObject()->GetComponentByType("StickersAlbumMain"))
    SendMessage("ClickedButton", indeks_dugmeta);
}

// The next row at or above y, counted from levo_kraj: with start 0 and step 2, 3.1 gives 4. The
// small tolerance keeps a y of 4.0001 on 4 instead of jumping to 6.
float Slajder_I_Kliker_Gore_Dole_Shop::Gore(float y) const {
  if (korak <= 0) return y;
  return levo_kraj + std::ceil((y - levo_kraj) / korak - 1e-4f) * korak;
}

// The next row at or below y, counted back from desno_kraj: with end 6 and step 2, 3.1 gives 6 - 2
// * 2 = 2.
float Slajder_I_Kliker_Gore_Dole_Shop::Dole(float y) const {
  if (korak <= 0) return y;
  return desno_kraj - std::ceil((desno_kraj - y) / korak - 1e-4f) * korak;
}

void Slajder_I_Kliker_Gore_Dole_Shop::Update() {
  Input& in = Input::Of(engine());
  const bool pritisnut = in.GetMouseButtonDown(0), pusten = in.GetMouseButtonUp(0);
  Camera* cam = kamera ? kamera : Camera::Main(engine());
  Vec3 prst;
  GameObject* pogodjen = nullptr;
  if (cam) {
    const Vec3 m = in.mousePosition();
    prst = cam->ScreenToWorldPoint({m.x, m.y, 0});
    if (pritisnut || pusten) {
      RaycastHit h;
      if (ClickGate::Raycast(cam->ScreenPointToRay({m.x, m.y, 0}), h)) pogodjen = h.gameObject();
    }
  }
  Korak(pritisnut, pusten, prst, pogodjen, static_cast<float>(time().deltaTime()));
}

void Slajder_I_Kliker_Gore_Dole_Shop::Korak(bool pritisnut, bool pusten, Vec3 prst, GameObject* pogodjen, float dt) {
  if (!objekat_koji_se_pomera) return;
  Transform& t = objekat_koji_se_pomera->transform();

  // 1. A press on a button or on the background.
  if (pritisnut) {
    if (pogodjen && (IndeksDugmeta(pogodjen) >= 0 || pogodjen == pozadina_za_kliktanje)) {
      // A press during coasting does not set the flag, so catching a list thrown by a drag is not
      // taken for a click.
      if (!bool_prst_gore) potencijalni_klik = true;
      bool_prst_dole = true;
      bool_prst_gore = false;
      pocetna_pozicija_misa = trenutna_pozicija_misa = prst;
      trenutna_pozicija_objekta_koji_se_pomera = pocetna_pozicija_objekta_koji_se_pomera = t.localPosition();
      brzina_kretanja = 0;
    }
    return;
  }

  // 2. A release: a click, or the end of a drag.
  if (pusten) {
    if (bool_prst_dole && potencijalni_klik) {
      bool_prst_dole = false;
      bool_prst_gore = true;
      const int i = IndeksDugmeta(pogodjen);
      if (i >= 0) Kliknuto_Dugme(i);
    } else if (bool_prst_dole) {
      prosao_kroz_petlju = false;
      const float y = t.localPosition().y;
      // A frame of no time gives no speed rather than an endless one.
      brzina_kretanja = dt > 0 ? (trenutna_pozicija_objekta_koji_se_pomera.y - y) * 0.05f / dt : 0.0f;
      bool_prst_dole = false;
      bool_prst_gore = true;
      if (y < levo_kraj) {
        krajnja_pozicija_objekta_koji_se_pomera.y = levo_kraj;
        brzina_kretanja = 0.1f;
        prethodno_isao_na_desno = false;
      } else if (y > desno_kraj) {
        krajnja_pozicija_objekta_koji_se_pomera.y = desno_kraj;
        brzina_kretanja = -0.1f;
        prethodno_isao_na_desno = true;
      } else {
        krajnja_pozicija_objekta_koji_se_pomera.y = y + brzina_kretanja;
        if (brzina_kretanja > 0)
          prethodno_isao_na_desno = false;
        else if (brzina_kretanja < 0)
          prethodno_isao_na_desno = true;
      }
      SendMessage("AktivanSlajder", false, SendMessageOptions::DontRequireReceiver);
    }
    return;
  }

  // 3. The finger held: a drag once it has moved more than a click may.
  if (bool_prst_dole) {
    trenutna_pozicija_misa = prst;
    razlika_po_x = prst.x - pocetna_pozicija_misa.x;
    razlika_po_y = prst.y - pocetna_pozicija_misa.y;
    if (potencijalni_klik && std::abs(razlika_po_x) <= granica_za_klik && std::abs(razlika_po_y) <= granica_za_klik)
      return;
    // Sent before the flag is cleared, so the screen hears of a drag once and ignores row clicks
    // meanwhile.
    if (potencijalni_klik) SendMessage("AktivanSlajder", true, SendMessageOptions::DontRequireReceiver);
    potencijalni_klik = false;
    float y = pocetna_pozicija_objekta_koji_se_pomera.y + razlika_po_y;
    // Lets the list be pulled a little past its ends: with levo_kraj 0, -1.2 stays, while -1.3
    // becomes -1.
    if (y < levo_kraj - 1.25f) y = levo_kraj - 1;
    if (y > desno_kraj + 1.25f) y = desno_kraj + 1;
    trenutna_pozicija_objekta_koji_se_pomera.y = y;
    const Vec3 cilj{trenutna_pozicija_objekta_koji_se_pomera.x, y, trenutna_pozicija_objekta_koji_se_pomera.z};
    t.setLocalPosition(Lerp(t.localPosition(), cilj, 0.2f));
    return;
  }

  // 4. Coasting, then settling on a row.
  if (!bool_prst_gore) return;
  Vec3& cilj = krajnja_pozicija_objekta_koji_se_pomera;
  // The speed only times the settling; the movement comes from easing toward cilj.
  brzina_kretanja = Lerp(brzina_kretanja, 0.0f, 0.1f);
  t.setLocalPosition(Lerp(t.localPosition(), cilj, 0.17f));
  const float v = std::abs(brzina_kretanja);
  // Picks the final row once per release, when the list has slowed and its target lies between the
  // ends.
  if (v < granicna_brzina && !prosao_kroz_petlju && cilj.y > levo_kraj && cilj.y < desno_kraj) {
    if (v > 0.2f) {
      cilj.y = brzina_kretanja > 0 ? Gore(cilj.y) : Dole(cilj.y);
    } else if (brzina_kretanja > 0 || (brzina_kretanja == 0 && !prethodno_isao_na_desno)) {
      // This raised speed buys time: losing a tenth per frame, 1.5 needs 22 frames to fall below
      // 0.15, and by then easing has covered about 98% of the way.
      brzina_kretanja = 1.5f;
      cilj.y = Gore(cilj.y);
    } else {
      brzina_kretanja = -1.5f;
      cilj.y = Dole(cilj.y);
    }
    prosao_kroz_petlju = true;
  } else if (v < 0.15f) {
    const float y = t.localPosition().y;
    if (y < levo_kraj - 0.001f) {
      cilj.y = levo_kraj;
    } else if (y > desno_kraj + 0.001f) {
      cilj.y = desno_kraj;
    } else {
      // Ends the coasting and closes the small remaining gap exactly; with bool_prst_gore off, the
      // next press can be a click.
      brzina_kretanja = 0;
      bool_prst_gore = false;
      if (!(t.localPosition() == cilj)) t.setLocalPosition(cilj);
    }
  }
  const Vec3 p = t.localPosition();
  // A hard stop two units past either end, for throws whose target lies far outside; the target
  // then returns to that end.
  if (p.y > desno_kraj + 2) {
    t.setLocalPosition({p.x, desno_kraj + 2, p.z});
    cilj.y = desno_kraj;
  } else if (p.y < levo_kraj - 2) {
    t.setLocalPosition({p.x, levo_kraj - 2, p.z});
    cilj.y = levo_kraj;
  }
}

}  // namespace bamboo
