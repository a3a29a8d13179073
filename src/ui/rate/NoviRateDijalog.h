#pragma once
// The one-step rate dialog: the game's name in a text chosen by the store the game is built for,
// and a second line. It always shows its layout B. OK asks the host for the store page ("RateUS")
// and closes every dialog; the X and Back close every dialog. Showing it and OK are analytics
// events. Every release clicks. Nothing in the house opens it by itself (it stands in the dialog
// list for the scene).
#include "ui/dialogs/ModalniDijalog.h"

namespace bamboo {

class TextMesh;

class NoviRateDijalog : public ModalniDijalog {
  BAMBOO_COMPONENT(NoviRateDijalog)
 public:
  TextMesh* textIgre = nullptr;
  TextMesh* textIgre2 = nullptr;
  GameObject* verzijaA = nullptr;
  GameObject* verzijaB = nullptr;
  bool verzijaAAktivna = false;

  // The main text and the second line for a store type (Konstante::TipStora).
  struct Tekstovi {
    int glavni, drugi;
  };
  static Tekstovi TekstoviZaProdavnicu(int tipStora);

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) { DodajMetode<NoviRateDijalog>(t); }
  void KlikNa2DObjekat(std::string imeObjekta) override;

 protected:
  void Prikazan() override;
  void Nazad() override { ZatvoriSve(); }
};

}  // namespace bamboo
