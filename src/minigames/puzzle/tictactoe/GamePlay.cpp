/*
 * Turns the Back key and taps into changes of the tic-tac-toe scene. Update hands a released tap's
 * object name to KlikNa2DObjekat, which translates it into a screen number and sends that as text
 * to "GLAVNI".
 */
#include "minigames/puzzle/tictactoe/GamePlay.h"

#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/render/Camera.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(GamePlay);

namespace {

void Ekran(Engine& engine, const char* broj) {
  // A scene without "GLAVNI", or one where nothing takes the message, is accepted silently.
  if (GameObject* glavni = engine.Find("GLAVNI")) glavni->SendMessage("UkljuciEkran", std::string(broj), SendMessageOptions::DontRequireReceiver);
}

}  // namespace

void GamePlay::Start() {
  if (Singleplayer) Singleplayer->SetActive(true);
}

void GamePlay::Update() {
  Input& input = Input::Of(engine());
  if (input.BackPressed() && pauza) {
    pauza->SetActive(!pauza->activeSelf());
    // Taps are skipped in the frame that toggles the panel.
    return;
  }
  Camera* kamera = Camera::Main(engine());
  if (!kamera) return;
  if (input.GetMouseButtonDown(0)) rez = taps_.Press(*kamera);
  if (input.GetMouseButtonUp(0)) {
    std::string ime;
    if (taps_.Release(*kamera, ime)) KlikNa2DObjekat(ime);
    taps_.ClearPressed(engine());
  }
}

void GamePlay::KlikNa2DObjekat(std::string name) {
  if (name == "Stats")
    Ekran(engine(), "0");
  else if (name == "Themes")
    Ekran(engine(), "2");
  else if (name == "NazadDugme")
    Ekran(engine(), "1");
}

}  // namespace bamboo
