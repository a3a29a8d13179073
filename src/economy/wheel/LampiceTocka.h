#pragma once
// A row of lamps on the wheel's rim (its children) and the ways it blinks, each a named clip with
// its own speed, as a clip player: "LampiceTocakSeOkrece" runs a light round the row,
// "LampiceTocakSeNeOkrece" swaps every other lamp, "LampiceKadTrebaKolektuje" and
// "LampiceKadTrebaKolektuje2" flash the whole row, the second on the off-beat of the first, so two
// rows take turns. A clip's speed stays with it between plays. With no clip playing every lamp
// glows softly.
#include <map>
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"

namespace bamboo {

class LampiceTocka : public Component {
  BAMBOO_COMPONENT(LampiceTocka)
 public:
  Color upaljena{1, 0.93f, 0.55f, 1};
  Color ugasena{0.93f, 0.72f, 0.45f, 1};
  float otkucajaPoSekundi = 4;  // pattern steps a second at speed 1

  void Bind(FieldBinder& b) override;
  void InspectExtra(nlohmann::json& entry) const override;
  void Update() override;

  void Play(const std::string& clip);
  void Stop(const std::string& clip);
  bool IsPlaying(const std::string& clip) const { return clip_ == clip; }
  float Brzina(const std::string& clip) const;
  void PodesiBrzinu(const std::string& clip, float speed) { brzine_[clip] = speed; }
  const std::string& clip() const { return clip_; }

 private:
  void Oboji();
  std::string clip_;
  std::map<std::string, float> brzine_;
  double vreme_ = 0;
};

}  // namespace bamboo
