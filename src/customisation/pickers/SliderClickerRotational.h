#pragma once
// The colour wheel of the decoration screens: an arc of round colour buttons standing on a big
// wheel whose centre lies below the screen. The finger turns the wheel; let go, it glides on, slows
// down and snaps the button nearest the top exactly to the top, and that button's colour is the
// one chosen. A tap on a button turns the wheel until that button is at the top. Buttons leaving
// one end of the arc come back at the other with the next colour, so the palette repeats without
// end in both directions.
//
// Angles are in degrees about z; a positive turn is anticlockwise. Button i of the arc stands at
// (4 - i) steps left of the top, so the fifth entry of `indeksiBoja` is the colour at the top. Any
// palette from one colour up works: the arc keeps at least nine buttons and repeats the colours
// along it.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"

namespace bamboo {

class Camera;

class SliderClickerRotational : public Component {
  BAMBOO_COMPONENT(SliderClickerRotational)
 public:
  static constexpr float kPoluprecnik = 6.8744f;
  static constexpr int kGore = 4;                // the arc position at the top
  static constexpr int kNajmanjeDugmica = 9;     // four on each side of the top
  static constexpr const char* kAnimacija = "ColorButtonUp";

  GameObject* objekat_koji_se_rotira = nullptr;
  GameObject* parent_od_dugmica = nullptr;
  GameObject* pozadina_za_kliktanje = nullptr;
  Camera* HudCamera = nullptr;
  GameObject* InterfejsSkripta = nullptr;

  Vec3 centerPoint{100, -9.45f, 0};
  float radToDegrees = 57.2958f;
  float angleCheck = 6.5f;
  float granica_za_klik = 0.3f;
  float koeficijent_smanjenja_brzine = 0.02f;
  float koeficijent_smanjenja_brzine_2 = 0.07f;
  float granicna_vrednost_za_smanjenje_brzine = 4;
  float granicna_brzina_za_snep = 0.5f;

  std::vector<int> indeksiBoja;
  int indeksChildaLevo = 0;
  int indeksChildaDesno = 0;
  int brojElemenataGlobal = 0;
  float temp_granica_donja = -3.25f;
  float temp_granica_gornja = 3.25f;
  float brzina_kretanja = 0;
  float razlikaUglova = 0;
  float startRotation = 0;
  bool bool_prst_dole = false;
  bool bool_prst_gore = false;
  bool potencijalni_klik = false;
  bool klik = false;
  bool prosao_kroz_petlju = false;
  int indeksKliknutogDugmeta = -1;
  Vec3 pocetna_pozicija_misa, trenutna_pozicija_misa;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    t.Add("ObojiElement", &SliderClickerRotational::ObojiElement);
    t.Add("NormalizujKrug", &SliderClickerRotational::NormalizujKrug);
  }
  void Update() override;

  // Fills the arc with the palette and turns the wheel until the selected colour is at the top.
  void Setuj_Vrednosti(const std::vector<Color>& nizBoja, int selectedColorIndex);
  // Keeps the arc full after a turn: direction above 0 for a clockwise turn.
  void CheckAndSetElements(float direction);
  // Brings the highest button exactly to the top and reports its colour.
  void NormalizujKrug();
  // The shown button standing highest on screen; -1 for none.
  int VratiIndeksNajviseg() const;
  // Reports the colour at the top to the decoration screen.
  void ObojiElement();

  // The four cases of a frame. Update reads the finger and the rays and calls them; tests drive
  // them directly. `prst` is the finger's world position.
  void Pritisak(Vec3 prst, bool naDugme);
  void Prevuci(Vec3 prst, float frameTime);
  // `pogodjeno`: the name the release ray hits ("" for nothing).
  void Otpusti(const std::string& pogodjeno);
  void Klizi();

  float rotacija() const;
  int brojDugmica() const { return brojDugmica_; }
  // The colour index button i shows; -1 for a hidden or missing button.
  int BojaDugmeta(int i) const;

  // Calls ColorStuff(boja) on each decoration screen component of `interfejs`, asking the screens
  // in the order given by their component names.
  static void JaviEkranima(GameObject* interfejs, std::span<const std::string_view> redosled, int boja);

 private:
  GameObject* Dugme(int i) const;
  int IndeksDugmeta(const std::string& ime) const;
  void Okreni(float ugao);
  void Postavi(GameObject* dugme, float ugao);
  void Oboji(GameObject* dugme, int boja);
  void ResetujDugmice();
  void PustiAnimaciju(GameObject* dugme, bool iznova);
  float UgaoPrsta(Vec3 prst) const;

  std::vector<Color> paleta_;
  std::vector<int> boje_;  // the colour index of each button
  int brojDugmica_ = 0;    // buttons on the arc
};

}  // namespace bamboo
