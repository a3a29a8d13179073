#pragma once
// Dialog 16, opened from the legal and support dialog: about the maker, with buttons to its web
// site, its store and social pages (configured addresses, opened by the host), more games, mail,
// rating, the update and sharing (commands to the host through the bridge). The rate button is
// left out once the player has rated ("Rejtovao"), and the more-games button then stands in the
// middle. The close button and Back lead back to the legal and support dialog. Only its own
// buttons click.
#include <vector>

#include "ui/dialogs/ModalniDijalog.h"

namespace bamboo {

class AboutDeveloper : public ModalniDijalog {
  BAMBOO_COMPONENT(AboutDeveloper)
 public:
  GameObject* MoreGamesDugme = nullptr;
  GameObject* rateUsDugme = nullptr;
  GameObject* updateDugmeDostupno = nullptr;
  GameObject* updateDugmeNeDostupno = nullptr;

  // Button name -> the address it opens.
  struct Adresa {
    std::string dugme, adresa;
    void Bind(FieldBinder& b) { b("dugme", dugme)("adresa", adresa); }
  };
  std::vector<Adresa> adrese;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    DodajMetode<AboutDeveloper>(t);
    t.Add("PodesiDugmice", &AboutDeveloper::PodesiDugmice);
  }
  void KlikNa2DObjekat(std::string imeObjekta) override;
  void PodesiDugmice();

 protected:
  void Prikazan() override { PodesiDugmice(); }
  void Nazad() override;
};

}  // namespace bamboo
