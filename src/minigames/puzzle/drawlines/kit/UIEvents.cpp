/*
 * Update turns taps into handler calls by looking up the tapped object's name in dugmici and
 * sending the bound message, to this object or to another. The handlers are thin: they pass the
 * request to the GameManager, switch GameManager::isRunning, or show and hide dialogs by name
 * through Prikazi. The volume and language handlers also write their choice to KeyStore.
 */
#include "minigames/puzzle/drawlines/kit/UIEvents.h"

#include "core/state/KeyStore.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/render/Camera.h"
#include "minigames/puzzle/drawlines/board/GameManager.h"
#include "minigames/puzzle/drawlines/kit/AudioSourceSlider.h"
#include "minigames/puzzle/drawlines/kit/AudioSources.h"
#include "minigames/puzzle/drawlines/kit/BlackArea.h"
#include "minigames/puzzle/drawlines/kit/Dialog.h"
#include "minigames/puzzle/drawlines/kit/LocalizationScript.h"
#include "minigames/puzzle/drawlines/kit/ScrollSlider.h"
#include "minigames/puzzle/drawlines/records/Group.h"
#include "minigames/puzzle/drawlines/records/DataManager.h"
#include "minigames/puzzle/drawlines/records/Mission.h"
#include "minigames/puzzle/drawlines/records/TableLevel.h"
#include "minigames/puzzle/drawlines/run/Zvuci.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(UIEvents);

void UIEvents::Bind(FieldBinder& b) {
  b("kamera", kamera)("dugmici", dugmici)("pauzaEkran", pauzaEkran)("game", game)("winDialog", winDialog);
}

// The bound game comes first; without one the scene is searched on each call. The result may be
// null, so callers check it.
GameManager* UIEvents::Igra() { return game ? game : engine().FindObjectOfType<GameManager>(); }

void UIEvents::Update() {
  if (!kamera) return;
  taps_.Update(*kamera, [this](const std::string& ime) {
    // Without this an entry whose ime was left empty would answer a tap that has no name.
    if (ime.empty()) return;
    for (const Dugme& d : dugmici) {
      // The loop goes on after a match, so several entries with one name all fire, in list order.
      if (d.ime != ime) continue;
      if (d.cilj)
        d.cilj->SendMessage(d.dogadjaj);
      else
        SendMessage(d.dogadjaj);
    }
  });
}

void UIEvents::GameHelpButtonEvent() {
  if (GameManager* g = Igra()) g->Help();
}
void UIEvents::GameRefreshButtonEvent() {
  if (GameManager* g = Igra()) g->RefreshGrid();
}
void UIEvents::GameNextButtonEvent() {
  if (GameManager* g = Igra()) g->NextLevel();
}
void UIEvents::GameBackButtonEvent() {
  if (GameManager* g = Igra()) g->PreviousLevel();
}

// Only the flag and the screen change here; ResumeGameButtonEvent sets the flag back and unmutes
// the background source, but leaves pauzaEkran alone.
void UIEvents::PauseButtonEvent() {
  GameManager::isRunning = false;
  if (pauzaEkran) pauzaEkran->SetActive(true);
}

void UIEvents::ResumeGameButtonEvent() {
  if (AudioSource* s = AudioSources::Izvor(AudioSources::kPozadina)) s->setMute(false);
  GameManager::isRunning = true;
}

void UIEvents::Prikazi(const char* dijalog, bool prikazan) {
  // The name may belong to several objects, and each live one is switched. One with a Dialog goes
  // through its Show or Hide, the others are simply made active or inactive.
  for (GameObject* o : engine().FindAllNamed(dijalog)) {
    if (o->destroyed()) continue;
    if (Dialog* d = o->GetComponent<Dialog>()) prikazan ? d->Show() : d->Hide();
    else o->SetActive(prikazan);
  }
}

void UIEvents::OkRewardsDialog() {
  Prikazi("RewardReceived", false);
  GameManager::isRunning = true;
}

void UIEvents::CloseNoConnectionDialog() {
  GameManager::isRunning = true;
  Prikazi("NoConnectionDialog", false);
}

void UIEvents::RewaradsDialog() { Prikazi("RewardReceived", true); }

void UIEvents::WinDialogNextButtonEvent() {
  // The win dialog and its dark area are put away first, before the next level is asked for.
  BlackArea::Hide();
  if (winDialog) winDialog->SetActive(false);
  GameNextButtonEvent();
}

void UIEvents::LevelButtonEvent(TableLevel* nivo) {
  Zvuci* z = engine().FindObjectOfType<Zvuci>();
  if (!nivo) return;
  // A locked level only plays its sound; the selected level stays what it was.
  if (nivo->isLocked) {
    if (z) z->PustiZvuk1();
    return;
  }
  if (z) z->PustiPlayZvuk();
  TableLevel::SetSelectedLevel(nivo);
  LoadKitScene("Game");
}

void UIEvents::MissionButtonEvent(Mission* m) {
  if (m && !m->isLocked) Mission::SetSelectedMission(m);
}

void UIEvents::ShowResetGameConfirmDialog() { Prikazi("ResetGameConfirmDialog", true); }
void UIEvents::ShowExitConfirmDialog() { Prikazi("ExitConfirmDialog", true); }

void UIEvents::ResetGameConfirmDialogEvent(std::string dugme) {
  // Any other button name just closes the dialog, and the records stay.
  if (dugme == "YesButton")
    if (DataManager* d = DataManager::instance()) d->ResetGameData();
  Prikazi("ResetGameConfirmDialog", false);
}

void UIEvents::CloseLockedDialog() { Prikazi("LockedDialog", false); }

void UIEvents::LoadKitScene(std::string scena) {
  Log::Info("draw lines: the kit's scene " + Log::Printable(scena) + " is not part of the game");
}

void UIEvents::PointerButtonEvent(Pointer& pointer) {
  ScrollSlider* s = engine().FindObjectOfType<ScrollSlider>(true);
  Group* g = pointer.group ? pointer.group->GetComponent<Group>() : nullptr;
  if (!s || !g) return;
  // The old marker has to be dimmed while currentGroupIndex still points at it. An Index outside
  // the groups is turned into 0 by GoToCurrentGroup.
  s->DisableCurrentPointer();
  s->currentGroupIndex = g->Index;
  s->GoToCurrentGroup();
}

void UIEvents::LanguageFlagPressed(int senderID) {
  // Checked before anything is stored, since the number is used below as an index into languages
  // and is kept under "FLAG".
  if (senderID < 0 || senderID >= static_cast<int>(LocalizationScript::languages.size())) {
    Log::Warning("draw lines: no language flag " + std::to_string(senderID));
    return;
  }
  // The choice is kept even when the scene has no LocalizationScript to apply it.
  KeyStore::SetInt("FLAG", senderID);
  if (LocalizationScript* l = engine().FindObjectOfType<LocalizationScript>())
    l->ChangeLanguage(std::string(LocalizationScript::languages[static_cast<size_t>(senderID)]));
}

void UIEvents::RateUsButtonEvent(std::string appID) {
  Log::Info("draw lines: the store page of " + Log::Printable(appID) + " is not opened on a desktop");
}

// Nothing happens unless both the canvas and the holder under it are found.
void UIEvents::LoadHowToPlayScene() {
  if (GameObject* o = engine().Find("UICanvas"))
    if (GameObject* t = o->Find("TutorialHolder")) t->SetActive(true);
}

void UIEvents::ChangeMusicLevel(AudioSourceSlider& slider) {
  // One slider drives three sources. A source that is not there is skipped, yet the volume and its
  // key are still set.
  for (int i : {AudioSources::kMuzika, AudioSources::kPozadina, AudioSources::kDugmad})
    if (AudioSource* s = AudioSources::Izvor(i)) s->setVolume(slider.slider);
  slider.SetVolumePercentageText(slider.slider);
  Zvuci::MusicVolume = slider.slider;
  KeyStore::SetFloat("MusicVolume", slider.slider);
}

void UIEvents::ChangeEffectsLevel(AudioSourceSlider& slider) {
  if (AudioSource* s = AudioSources::Izvor(AudioSources::kEfekti)) s->setVolume(slider.slider);
  slider.SetVolumePercentageText(slider.slider);
  Zvuci::EffectsVolume = slider.slider;
  KeyStore::SetFloat("EffectsVolume", slider.slider);
}

void UIEvents::RateUs() {
  GameObject* dugme = engine().Find("RateUsButton");
  // Without the button nothing else is done: the other two buttons stay in place and "R" is not
  // written.
  if (!dugme) return;
  dugme->SetActive(false);
  if (GameObject* o = engine().Find("VisitOurPageButton")) o->transform().setLocalPosition({1.6f, -185, 0});
  if (GameObject* o = engine().Find("PrivacyPolicyButton")) o->transform().setLocalPosition({1.6f, -255, 0});
  KeyStore::SetInt("R", 1);
}

void UIEvents::OpenLink(std::string link) {
  if (link.empty()) return;
  Log::Info("draw lines: the link " + Log::Printable(link) + " is not opened on a desktop");
}

}  // namespace bamboo
