#pragma once
// The launch's one-time "tap to continue" cover of the house: it shows the loader's splash picture
// with one big button, holds the house's taps back while it is up (as a dialog does), and on the
// first tap of its button offers the host an interstitial ("TapToContinue") and hides itself a
// second later. The house entry (and the tutorial) switch it on once per launch; on a host
// without an advert network it switches itself off at once.
#include <string>

#include "core/flow/TapPattern.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Camera.h"

namespace bamboo {

class LazniLoaderZaReklame : public Component {
  BAMBOO_COMPONENT(LazniLoaderZaReklame)
 public:
  static constexpr const char* kDugme = "LazniLoaderDugme";
  static constexpr double kSkrivanjePosleKlika = 1;

  Camera* hudCamera = nullptr;
  // The object under the finger when it went down ("" for none) and the one whose pressed flag is set.
  std::string rez;
  std::string pom;
  // The button still works.
  bool jednomPozovi = true;

  void Bind(FieldBinder& b) override { b("hudCamera", hudCamera); }
  static void RegisterMethods(auto& t) {
    t.Add("KlikNaTapToContinue", &LazniLoaderZaReklame::KlikNaTapToContinue);
    t.Add("Sakrij", &LazniLoaderZaReklame::Sakrij);
  }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void KlikNaTapToContinue();
  void Sakrij();
  void InspectExtra(nlohmann::json& out) const override;

 private:
  TapPattern taps_;
};

}  // namespace bamboo
