#pragma once
// The button handlers of the draw-lines board and kit (object "EventSystem"). The scene binds its
// buttons to handlers by name (dugmici: a tap that goes down and up on the button calls the
// handler); other parts call them by message. The draw-lines game uses the hint, pause and resume
// handlers and the small dialogs; the kit's menu scenes are not in the game, so their loaders only
// log.
#include <string>
#include <vector>

#include "core/flow/TapPattern.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class AudioSourceSlider;
class Camera;
class GameManager;
class ScrollSlider;
class TableLevel;
class Mission;
class Pointer;

class UIEvents : public Component {
  BAMBOO_COMPONENT(UIEvents)
 public:
  struct Dugme {
    std::string ime;              // the button object
    std::string dogadjaj;         // the handler it calls
    GameObject* cilj = nullptr;   // another object whose method it calls instead (the how-to pages')
    void Bind(FieldBinder& b) { b("ime", ime)("dogadjaj", dogadjaj)("cilj", cilj); }
  };

  Camera* kamera = nullptr;
  std::vector<Dugme> dugmici;
  GameObject* pauzaEkran = nullptr;
  GameManager* game = nullptr;
  GameObject* winDialog = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    t.Add("GameHelpButtonEvent", &UIEvents::GameHelpButtonEvent);
    t.Add("GameRefreshButtonEvent", &UIEvents::GameRefreshButtonEvent);
    t.Add("GameNextButtonEvent", &UIEvents::GameNextButtonEvent);
    t.Add("GameBackButtonEvent", &UIEvents::GameBackButtonEvent);
    t.Add("PauseButtonEvent", &UIEvents::PauseButtonEvent);
    t.Add("ResumeGameButtonEvent", &UIEvents::ResumeGameButtonEvent);
    t.Add("OkRewardsDialog", &UIEvents::OkRewardsDialog);
    t.Add("CloseNoConnectionDialog", &UIEvents::CloseNoConnectionDialog);
    t.Add("RewaradsDialog", &UIEvents::RewaradsDialog);
    t.Add("WinDialogNextButtonEvent", &UIEvents::WinDialogNextButtonEvent);
    t.Add("ShowResetGameConfirmDialog", &UIEvents::ShowResetGameConfirmDialog);
    t.Add("ShowExitConfirmDialog", &UIEvents::ShowExitConfirmDialog);
    t.Add("ResetGameConfirmDialogEvent", &UIEvents::ResetGameConfirmDialogEvent);
    t.Add("CloseLockedDialog", &UIEvents::CloseLockedDialog);
    t.Add("LoadKitScene", &UIEvents::LoadKitScene);
    t.Add("LoadGameScene", &UIEvents::LoadGameScene);
    t.Add("LoadMainScene", &UIEvents::LoadMainScene);
    t.Add("AdMobLoaded", &UIEvents::LoadMainScene);
    t.Add("LoadMissionsScene", &UIEvents::LoadMissionsScene);
    t.Add("LoadOptionsScene", &UIEvents::LoadOptionsScene);
    t.Add("LoadLevelsScene", &UIEvents::LoadLevelsScene);
    t.Add("LoadLanguageScene", &UIEvents::LoadLanguageScene);
    t.Add("LanguageFlagPressed", &UIEvents::LanguageFlagPressed);
    t.Add("RateUsButtonEvent", &UIEvents::RateUsButtonEvent);
    t.Add("LoadHowToPlayScene", &UIEvents::LoadHowToPlayScene);
    t.Add("RateUs", &UIEvents::RateUs);
    t.Add("OpenLink", &UIEvents::OpenLink);
    for (const char* nista : {"ExitConfirmDialogEvent", "NeedHelpDialogEvent", "VisiotOurPage", "PrivacyPolicy",
                              "ShowAchievements", "ShowLeaderboard"})
      t.Add(nista, &UIEvents::Nista);
}
  void Update() override;

  void GameHelpButtonEvent();
  void GameRefreshButtonEvent();
  void GameNextButtonEvent();
  void GameBackButtonEvent();
  void PauseButtonEvent();
  void ResumeGameButtonEvent();
  void OkRewardsDialog();
  void CloseNoConnectionDialog();
  void RewaradsDialog();
  void WinDialogNextButtonEvent();
  void LevelButtonEvent(TableLevel* tableLevel);
  void MissionButtonEvent(Mission* mission);
  void ShowResetGameConfirmDialog();
  void ShowExitConfirmDialog();
  // The pressed button's name: "YesButton" resets the level records.
  void ResetGameConfirmDialogEvent(std::string dugme);
  void CloseLockedDialog();
  void LoadKitScene(std::string scena);
  void LoadGameScene() { LoadKitScene("Game"); }
  void LoadMainScene() { LoadKitScene("Main"); }
  void LoadMissionsScene() { LoadKitScene("Missions"); }
  void LoadOptionsScene() { LoadKitScene("Options"); }
  void LoadLevelsScene() { LoadKitScene("Levels"); }
  void LoadLanguageScene() { LoadKitScene("Language"); }
  // A group marker pressed: the group slider goes to the marker's group.
  void PointerButtonEvent(Pointer& pointer);
  // A flag of the kit's language screen: the kit's text table takes that language.
  void LanguageFlagPressed(int senderID);
  void RateUsButtonEvent(std::string appID);
  void LoadHowToPlayScene();
  // A volume slider's value becomes the music sources' (0, 2 and 3) or the effects source's (1)
  // volume, the slider's percentage, the kit's volume and its key.
  void ChangeMusicLevel(AudioSourceSlider& slider);
  void ChangeEffectsLevel(AudioSourceSlider& slider);
  void RateUs();
  void OpenLink(std::string link);
  void Nista() {}

 private:
  GameManager* Igra();
  void Prikazi(const char* dijalog, bool prikazan);
  TapPattern taps_;
};

}  // namespace bamboo
