#pragma once
// Dialog 0, from the settings: the 26 languages by their flags ("JezikDugme" + flag number). The
// flag of the stored language is drawn opaque with the selection marker on it, the others
// see-through; tapping another flag stores its language, marks it, refreshes the settings and has
// the potions drawer re-localise (tapping the current one changes nothing). The dialog stays open
// until its X or Back, which close the dialogs without their animation. While it is shown the
// drawer's name field is off. Only its own buttons click.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/kernel/Math.h"
#include "ui/dialogs/ModalniDijalog.h"

namespace bamboo {

class SettingsScreenController;

class JezikDijalog : public ModalniDijalog {
  BAMBOO_COMPONENT(JezikDijalog)
 public:
  static constexpr std::string_view kPrefiks = "JezikDugme";
  static const std::array<std::string_view, 26> ImenaLok;

  SettingsScreenController* settingsScreenController = nullptr;
  std::vector<GameObject*> zastaveDrzava;  // the flags' pictures, by flag number
  GameObject* Obelezivac = nullptr;
  Color Providna{1, 1, 1, 0.45f};
  Color Neprovidna{1, 1, 1, 1};
  std::string prethodniJezik;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    DodajMetode<JezikDijalog>(t);
    t.Add("ProveriJezik", &JezikDijalog::ProveriJezik);
    t.Add("PromeniJezik", &JezikDijalog::PromeniJezik);
  }
  void KlikNa2DObjekat(std::string imeObjekta) override;
  void ProveriJezik();
  void PromeniJezik(int jezikBroj);

  // The flag number in a button's name ("JezikDugme" + number); -1 when there is none or it is
  // outside the table.
  static int BrojIzImena(std::string_view ime);

 protected:
  void Prikazan() override;
  void Sakriven() override;
  void Nazad() override { ZatvoriSveBezAnimacije(); }

 private:
  void Oboji(int izabrana);
};

}  // namespace bamboo
