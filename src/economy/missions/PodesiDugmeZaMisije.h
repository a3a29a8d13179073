#pragma once
// One row of the missions screen, made from the prefab "Misije/DugmeMisije": the mission's title,
// its progress as text and as a bar, the reward (coins by default, diamonds or sticker bags by
// their icons) and the Collect button, which the row shows only in the ready look.
#include <string>

#include "economy/MisijeGlavnaKontrola.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class SpriteRenderer;
class TextMesh;

class PodesiDugmeZaMisije : public Component {
  BAMBOO_COMPONENT(PodesiDugmeZaMisije)
 public:
  // The bar's right end sits at fill x kDuzinaTrake + kPocetakTrake (bar units).
  static constexpr float kDuzinaTrake = 70.35f;
  static constexpr float kPocetakTrake = -54.42f;
  static constexpr float kVisinaTrake = -3.5f;

  TextMesh* imeMisije2TXT = nullptr;
  TextMesh* loaderOdnos2TXT = nullptr;
  TextMesh* rewardTXT = nullptr;
  TextMesh* collectTXT = nullptr;
  TextMesh* brojDijamanataTXT = nullptr;
  TextMesh* brojDijamanata2TXT = nullptr;
  TextMesh* brojDijamanata3TXT = nullptr;
  TextMesh* brojDijamanata4TXT = nullptr;
  SpriteRenderer* loaderBar = nullptr;
  GameObject* loaderBarDesno = nullptr;
  GameObject* grafikaNijeUzetaNagrada = nullptr;
  GameObject* grafikaUzetaNagrada = nullptr;
  GameObject* progressbarFull = nullptr;
  GameObject* progressbarNotFull = nullptr;
  GameObject* dijamantiNijePokupljena = nullptr;
  GameObject* dijamantiNijeIspunjena = nullptr;
  GameObject* stikeriNijePokupljena = nullptr;
  GameObject* stikeriNijeIspunjena = nullptr;
  GameObject* collectDugme = nullptr;
  std::string taiFont;
  std::string specijalniFont;
  std::string ObicanFont;

  // The bar's fill, 0 to 1 (its drawn width follows it).
  float popunjenost = 0;

  void Bind(FieldBinder& b) override;
  void InspectExtra(nlohmann::json& entry) const override { entry["popunjenost"] = popunjenost; }

  void PodesiImeMisije(const std::string& text);
  void LokalizujRewardICollect(const std::string& reward, const std::string& collect);
  void PodesiNagradu(MisijeGlavnaKontrola::tipNagradeZaMisije kind, int amount);
  void PodesiBrojDijamanataZaOsvajanje(const std::string& text);
  void PodesiCollectDugme(const std::string& name);
  void PodesiGrafiku(bool ready);
  void PodesiLoaderOdnosTekst(const std::string& text);
  void PodesiLoaderBar(float fraction);

 private:
  // The font family for the stored language.
  const std::string& Font() const;
  float velicinaNaslova_ = 0;  // the title's letter size from the row's data
};

}  // namespace bamboo
