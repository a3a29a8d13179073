#pragma once
// The caption of the select button's premium look: each time the look is shown it names the chest
// that unlocks the shown element, asking the catalogue its flags choose (a later flag wins).
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class TextMesh;

class ProveriPremiumKovceg : public Component {
  BAMBOO_COMPONENT(ProveriPremiumKovceg)
 public:
  static constexpr int kTekstPrviKovceg = 289, kTekstDrugiKovceg = 291;

  TextMesh* textPremium = nullptr;
  GameObject* skripta = nullptr;
  bool dnevna = false, kuhinja = false, kupatilo = false, spavaca = false, dressUp = false;

  // The kind the flagged catalogue on `skripta` gives; 0 when no flag is set or it cannot answer.
  int TipKovcega() const;

  void Bind(FieldBinder& b) override;
  void OnEnable() override;
};

}  // namespace bamboo
