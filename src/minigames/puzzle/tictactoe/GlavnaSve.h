#pragma once
// The switcher of the tic-tac-toe scene's screens, on the object "GLAVNI": 0 the statistics, 1 the
// game, 2 the themes. It shows the game when the scene starts; "UkljuciEkran" with a number shows
// that screen alone (a number outside the list is logged and changes nothing).
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class GlavnaSve : public Component {
  BAMBOO_COMPONENT(GlavnaSve)
 public:
  std::vector<GameObject*> Ekrani;

  void Bind(FieldBinder& b) override { b("Ekrani", Ekrani); }
  static void RegisterMethods(auto& t) { t.Add("UkljuciEkran", &GlavnaSve::UkljuciEkran); }

  void Start() override { UkljuciEkran("1"); }
  void UkljuciEkran(std::string pom);
};

}  // namespace bamboo
