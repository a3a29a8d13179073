#pragma once
// The driver of a draw-lines run (object "SelectLevelManualy"). Every board is a fresh load of the
// scene: 0.2 s after it starts, the driver picks the board's kind from the boards already played
// in the run, the mission of that kind and, once the level table is built, a random level of it;
// then it shows the how-to pages (the first visit after installation only) or the board with its
// clock. A completed board loads the scene again; the run's counters (DrawLinesRun) carry over.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "minigames/puzzle/drawlines/model/DrawLinesRun.h"

namespace bamboo {

class SelectLevelManualy : public Component {
  BAMBOO_COMPONENT(SelectLevelManualy)
 public:
  static constexpr const char* kObjectName = "SelectLevelManualy";
  static constexpr const char* kKljucTutorijala = "tutorijalDrawLines";

  // The run, across the board loads; the end and pause screens reset it.
  static inline DrawLinesRun run;

  GameObject* misijeHolder = nullptr;
  GameObject* leveliHolder = nullptr;
  GameObject* sveOstalo = nullptr;
  GameObject* tutorijal = nullptr;
  GameObject* noviCanvas = nullptr;
  GameObject* tajmer = nullptr;
  GameObject* krajEkran = nullptr;
  GameObject* revievEkranPrvi = nullptr;
  GameObject* revievEkranDrugi = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    t.Add("Pokreni", &SelectLevelManualy::Pokreni);
    t.Add("MozeUcitavanje", &SelectLevelManualy::MozeUcitavanje);
    t.Add("UpaliTutorijal", &SelectLevelManualy::UpaliTutorijal);
    t.Add("UpaliIgru", &SelectLevelManualy::UpaliIgru);
    t.Add("PromeniMisiju", &SelectLevelManualy::PromeniMisiju);
    t.Add("OdgledaoVideoDrawLines", &SelectLevelManualy::OdgledaoVideoDrawLines);
  }
  void InspectExtra(nlohmann::json& entry) const override;

  void Start() override;
  void Pokreni();
  void MozeUcitavanje();
  void UpaliTutorijal();
  void UpaliIgru();
  void PromeniMisiju();
  void OdgledaoVideoDrawLines();
};

}  // namespace bamboo
