#pragma once
// A column of buttons scrolled up and down with the finger: it coasts on after a release, settles
// on whole rows, springs back at both ends, and still knows a short tap (the finger moving at most
// 0.3 units either way) on one button as a click, which it hands to the screen on the same object:
// the duplicates list or the album index.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"

namespace bamboo {

class Camera;

class Slajder_I_Kliker_Gore_Dole_Shop : public Component {
  BAMBOO_COMPONENT(Slajder_I_Kliker_Gore_Dole_Shop)
 public:
  static constexpr float kKorak = 2.17f;

  GameObject* objekat_koji_se_pomera = nullptr;
  GameObject* parent_od_dugmica = nullptr;
  GameObject* pozadina_za_kliktanje = nullptr;
  Camera* kamera = nullptr;  // the main camera when not set
  float granica_ = 0;
  float levo_kraj = 0, desno_kraj = 0;
  float korak = kKorak;
  float granicna_brzina = 2;
  float granica_za_klik = 0.3f;
  float brzina_kretanja = 0;
  bool prethodno_isao_na_desno = true;  // the last movement was toward smaller offsets
  bool prosao_kroz_petlju = false;
  // A finger is down on a list; shared by every list of the scene.
  static bool bool_prst_dole;
  bool bool_prst_gore = false;  // coasting
  bool potencijalni_klik = false;
  Vec3 pocetna_pozicija_misa, trenutna_pozicija_misa;
  Vec3 pocetna_pozicija_objekta_koji_se_pomera, trenutna_pozicija_objekta_koji_se_pomera;
  Vec3 krajnja_pozicija_objekta_koji_se_pomera;
  float razlika_po_x = 0, razlika_po_y = 0;

  static void RegisterMethods(auto& t) {
    using S = Slajder_I_Kliker_Gore_Dole_Shop;
    t.Add("Setuj_Vrednosti", &S::Setuj_Vrednosti);
    t.Add("Kliknuto_Dugme", &S::Kliknuto_Dugme);
    t.Add("Prst_Dole_Na_Dugme", &S::Prst_Dole_Na_Dugme);
    t.Add("Prst_Gore_Dugme", &S::Prst_Gore_Dugme);
    t.Add("Dugme_Selektovano", &S::Dugme_Selektovano);
    t.Add("Deselektuj_Sve_Dugmice", &S::Deselektuj_Sve_Dugmice);
    t.Add("Kliknuto_OK", &S::Kliknuto_OK);
    t.Add("Kliknuto_Back", &S::Kliknuto_Back);
  }
  void Bind(FieldBinder& b) override;
  void OnEnable() override { Setuj_Vrednosti(0); }
  void OnDisable() override;
  void Update() override;

  void Setuj_Vrednosti(int broj_elemenata);
  void Kliknuto_Dugme(int indeks_dugmeta);
  void Klik_na_dole_na_dugme(GameObject* dugme) { zadnjeDugme_ = dugme; }
  void Prst_Dole_Na_Dugme(int) {}
  void Prst_Gore_Dugme() {}
  void Dugme_Selektovano(int) {}
  void Deselektuj_Sve_Dugmice() {}
  void Kliknuto_OK() {}
  void Kliknuto_Back() {}
  // The bottom limit, for a list whose length changes.
  void PostaviGranicu(float granica);

  static void ResetShared() { bool_prst_dole = false; }

  // One frame of the list for a finger at `prst` (world), pressed, released or held this frame.
  // `dt` is the frame's time; `pogodjen` the button or background hit by a press or release.
  void Korak(bool pritisnut, bool pusten, Vec3 prst, GameObject* pogodjen, float dt);

 private:
  int IndeksDugmeta(const GameObject* o) const;
  float Gore(float y) const;  // the first step at or above y, counted from the top
  float Dole(float y) const;  // the first step at or below y, counted from the bottom

  GameObject* zadnjeDugme_ = nullptr;
};

}  // namespace bamboo
