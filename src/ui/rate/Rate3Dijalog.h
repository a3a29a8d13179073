#pragma once
// Dialog 36, the last step of the rate funnel, beside the other dialogs: tell us why. It opens
// with an empty text field that has the keyboard; "Send_button" sends what was typed, with the
// language and the device, to the feedback service (an empty field counts as cancelling), the X and
// Back cancel. Both outcomes are analytics events; the typed text itself is never logged. Every
// release clicks.
#include "ui/dialogs/ModalniDijalog.h"

namespace bamboo {

class InputField;

class Rate3Dijalog : public ModalniDijalog {
  BAMBOO_COMPONENT(Rate3Dijalog)
 public:
  InputField* inputField = nullptr;
  std::string feedback;  // what the field starts from

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    DodajMetode<Rate3Dijalog>(t);
    t.Add("UpaliTastaturu", &Rate3Dijalog::UpaliTastaturu);
  }
  void KlikNa2DObjekat(std::string imeObjekta) override;
  void UpaliTastaturu();

 protected:
  void Prikazan() override;
  void Nazad() override { Odustani(); }

 private:
  void Odustani();
};

}  // namespace bamboo
