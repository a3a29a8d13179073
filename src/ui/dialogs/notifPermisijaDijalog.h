#pragma once
// Dialog 27, shown beside the others: why the game wants to send notifications. The tick
// ("OkDugme") stores "NotifDijalogPrikazan", so the explainer never comes again, and switches the
// dialog off; its X only switches it off, so it may come again. Back is ignored. Every release
// clicks.
#include "ui/dialogs/ModalniDijalog.h"

namespace bamboo {

class notifPermisijaDijalog : public ModalniDijalog {
  BAMBOO_COMPONENT(notifPermisijaDijalog)
 public:
  static constexpr const char* kKljuc = "NotifDijalogPrikazan";

  static void RegisterMethods(auto& t) { DodajMetode<notifPermisijaDijalog>(t); }
  void KlikNa2DObjekat(std::string imeObjekta) override;

 protected:
  bool PrimaNazad() const override { return false; }
};

}  // namespace bamboo
