#pragma once
// The day labels of the calendar strip: label i shows interface text 153 with every "1" replaced
// by i + 1, in the font of the language. The labels follow a change of language each time the
// strip is shown again; with the developer keys on, Z and X step through the languages.
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class TextMesh;

class LokalizujDane : public Component {
  BAMBOO_COMPONENT(LokalizujDane)
 public:
  static constexpr int kTekstDana = 153;
  struct Texts {
    std::string description;
    TextMesh* textTransform = nullptr;
    int xmlIndex = kTekstDana;
    float textScale = 1;
  };

  std::vector<Texts> texts;
  int brojPom = 0;
  std::string trenutniJezik;
  bool prviPut = false;
  bool proveriLokalizaciju = false;

  void InspectExtra(nlohmann::json& e) const override;
  void Start() override;
  void OnEnable() override;
  void Update() override;

  void Lokalizuj();

 private:
  bool pocelo_ = false;
};

}  // namespace bamboo
