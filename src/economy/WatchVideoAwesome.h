#pragma once
// The rewarded-video offer (dialog 37, "37.WatchVideoAwesome"): before a room's wheel button, the
// fridge, the dress-up or the gift box asks for a video, it says what the video gives and asks the
// child to confirm. Its "don't remind me" box is ticked at every showing; confirming with it ticked
// stores "DontRemindVideo" + the placement, and from then on that placement asks for the video at
// once (the screen flow's UpaliNoviWatchVideoAwesomeDijalog skips the dialog). The caller sets the
// placement before it opens the dialog; the bubbles wait while the dialog is shown.
#include <string>
#include <vector>

#include "core/flow/TapPattern.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Camera.h"

namespace bamboo {

class KontrolaProtokaKrozEkrane;
class KontrolaZvuka;

class WatchVideoAwesome : public Component {
  BAMBOO_COMPONENT(WatchVideoAwesome)
 public:
  static inline std::string lokacijaVideo = "kutija";
  static inline bool prikazanVideoAwesome = false;
  // The key the dialog writes when the player asks not to be reminded for a placement.
  static std::string KljucNePodsecaj(const std::string& placement) { return "DontRemindVideo" + placement; }
  // Which of the three texts a placement shows.
  static int TekstZa(const std::string& placement) {
    return placement == "food" ? 1 : placement == "dressup" ? 2 : 0;
  }

  KontrolaProtokaKrozEkrane* kontrolaProtoka = nullptr;
  KontrolaZvuka* kontrolaZvuka = nullptr;
  Camera* HudCamera = nullptr;
  bool remindOn = true;
  GameObject* remindObject = nullptr;
  std::vector<GameObject*> tekstovi;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    t.Add("ToggleRemind", &WatchVideoAwesome::ToggleRemind);
    t.Add("KlikNa2DObjekat", &WatchVideoAwesome::KlikNa2DObjekat);
  }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void ToggleRemind();
  void KlikNa2DObjekat(std::string name);

 private:
  void Zatvori();
  TapPattern taps_;
  int64_t upaljenFrame_ = -1;
};

}  // namespace bamboo
