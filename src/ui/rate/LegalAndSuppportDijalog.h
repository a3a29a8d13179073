#pragma once
// Dialog 1, from the settings: the privacy policy, the credits, help and the ads settings (pages
// the host opens on the commands "PrivacyPolicy", "Credits", "CallFAQ", "OtvoriGoogleAdsSettings")
// and the about dialog. While it is shown the drawer's name field is switched off, so that the
// field does not take the taps under it. The X ("xDugmeLegal") and Back close the dialogs without
// their animation. Only its own buttons click.
#include "ui/dialogs/ModalniDijalog.h"

namespace bamboo {

class LegalAndSuppportDijalog : public ModalniDijalog {
  BAMBOO_COMPONENT(LegalAndSuppportDijalog)
 public:
  GameObject* naslov = nullptr;
  GameObject* interestBasedButt = nullptr;
  GameObject* faqButt = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) { DodajMetode<LegalAndSuppportDijalog>(t); }
  void KlikNa2DObjekat(std::string imeObjekta) override;

 protected:
  void Prikazan() override;
  void Sakriven() override;
  void Nazad() override { ZatvoriSveBezAnimacije(); }
};

}  // namespace bamboo
