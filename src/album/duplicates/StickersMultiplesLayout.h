#pragma once
// The duplicates list's grid: its shown rows three to a line, and each row's background variant,
// which belongs to the sticker (three neighbours always differ), not to the grid cell.
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class StickersMultiplesLayout : public Component {
  BAMBOO_COMPONENT(StickersMultiplesLayout)
 public:
  static constexpr float kX0 = -1.675f, kY0 = 2.97f, kRed = 2.17f;

  std::vector<int> listBckg = Pocetna();

  static void RegisterMethods(auto& t) { t.Add("Arrange", &StickersMultiplesLayout::Arrange); }
  void Bind(FieldBinder& b) override { b("listBckg", listBckg); }
  void SetListBckg(std::vector<int> list);
  void Arrange();
  // The lines the shown rows take.
  int BrojRedova() const;
  // The column step for the album's screen class.
  static float Korak();

 private:
  static std::vector<int> Pocetna();
};

}  // namespace bamboo
