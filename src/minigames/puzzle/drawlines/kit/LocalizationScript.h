#pragma once
// The draw-lines kit's own text table ("Localization/" + an English language name): the captions
// "Level", "Score" and "Best Score" that the board and its dialogs read, and the kit's listed
// texts. The game stores its language under "jezik" by a Serbian name; the table maps it to its own
// English name (an unknown name reads English), so that Thai, Cyrillic and Arabic texts get their
// fonts too.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/Jezici.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class TextMesh;

class LocalizationScript : public Component {
  BAMBOO_COMPONENT(LocalizationScript)
 public:
  static constexpr std::array<std::string_view, 26> languages = {
      "English", "French",    "Russian",   "Spanish", "Italian", "Portugese",  "German",     "Turkish",  "Chinese",
      "Japanese", "Korean",   "Malay",     "Norwegian", "Swedish", "Polish",   "Dutch",      "Serbian",  "Croatian",
      "Hungarian", "Romanian", "Viatnamese", "Thai",   "Indonesian", "Danish", "Czech",      "Arabic"};
  static inline std::string levelText = "Level";
  static inline std::string scoreText = "Score";
  static inline std::string bestScoreText = "Best Score";
  static constexpr int kLevel = 24, kScore = 29, kBestScore = 30;

  struct Texts {
    std::string description;
    GameObject* textTransform = nullptr;
    int xmlIndex = 0;
    void Bind(FieldBinder& b) { b("description", description)("textTransform", textTransform)("xmlIndex", xmlIndex); }
  };

  std::string StandardFont{kStandardFont};
  std::string thaiFont{kThaiFont};
  std::string CyrilicFont{kStandardFont};
  std::vector<Texts> texts;
  int counter = 0;
  std::string pathToLocalizationFile = "Localization/";

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    t.Add("ChangeLanguage", &LocalizationScript::ChangeLanguage);
    t.Add("RefreshLanguage", &LocalizationScript::RefreshLanguage);
  }

  void OnEnable() override;
  void Update() override;

  // The kit's English name of the game's language; "English" for a name outside the 26.
  static std::string_view KitNameFor(std::string_view jezik);
  void ChangeLanguage(std::string language);
  void RefreshLanguage();
  void SetFiledDescription();
};

}  // namespace bamboo
