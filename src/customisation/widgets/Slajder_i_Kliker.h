#pragma once
// A horizontal strip of buttons that the finger drags sideways, that glides on after release and
// comes to rest on a whole step; two arrows move it one step. It moves the strip only: its buttons
// answer taps through their screen, and the strip merely tells a tap (a press that hardly moved)
// from a drag so that a tap leaves it where it is.
//
// Positions are the strip's local x. With n buttons the strip may stand from 5.5 - n to 1.5, on
// the steps counted from either end.
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"

namespace bamboo {

class Camera;

class Slajder_i_Kliker : public Component {
  BAMBOO_COMPONENT(Slajder_i_Kliker)
 public:
  GameObject* objekat_koji_se_pomera = nullptr;
  GameObject* parent_od_dugmica = nullptr;
  GameObject* pozadina_za_kliktanje = nullptr;
  GameObject* strelicaLevoKategorije = nullptr;
  GameObject* strelicaDesnoKategorije = nullptr;
  Camera* HUDCamera = nullptr;

  float korak = 1;
  float levo_kraj = 0, desno_kraj = 1.5f;
  float granica_za_klik = 0.2f;
  float granicna_brzina = 2;
  float zadnja_zabelezena_pozicija = 1.5f;
  bool setujSamVrednost = false;
  float brzina_kretanja = 0;
  bool prethodno_isao_na_desno = true;
  bool bool_prst_dole = false;
  bool bool_prst_gore = false;
  bool potencijalni_klik = false;
  bool prosao_kroz_petlju = false;
  Vec3 pocetna_pozicija_misa, trenutna_pozicija_misa;
  Vec3 pocetna_pozicija_objekta_koji_se_pomera, trenutna_pozicija_objekta_koji_se_pomera,
      krajnja_pozicija_objekta_koji_se_pomera;
  float razlika_po_x = 0, razlika_po_y = 0;
  GameObject* temp_transform = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    t.Add("Setuj_Vrednosti", &Slajder_i_Kliker::Setuj_Vrednosti);
    t.Add("Zadnja_pozicija", &Slajder_i_Kliker::Zadnja_pozicija);
    t.Add("KliknutoLevoKategorije", &Slajder_i_Kliker::KliknutoLevoKategorije);
    t.Add("KliknutoDesnoKategorije", &Slajder_i_Kliker::KliknutoDesnoKategorije);
  }
  void OnEnable() override;
  void Update() override;

  void Setuj_Vrednosti(int n);
  void Zadnja_pozicija(float x);
  void KliknutoLevoKategorije();
  void KliknutoDesnoKategorije();

  // The four cases of a frame, with the finger's world position where one is needed. Update reads
  // the finger and the rays and calls them; tests drive them directly.
  void PritisakNaTraku(Vec3 prst);
  void PritisakNaStrelicu(GameObject* strelica);
  // `pogodjeno`: the name the release ray hits ("" for nothing).
  void Otpusti(float frameTime, const std::string& pogodjeno);
  void Prevuci(Vec3 prst);
  void Klizi();

  float x() const;

 private:
  void Korak(float brzina);
  void PostaviX(float x);
  int IndeksDugmeta(const std::string& ime) const;
  float PrviKorakSleva(float cilj) const;
  float PrviKorakSdesna(float cilj) const;
  bool strelica_ = false;  // the press was on an arrow
};

}  // namespace bamboo
