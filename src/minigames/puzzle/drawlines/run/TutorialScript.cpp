/*
 * Glides a strip of pages towards the page the buttons chose. The two move methods change only
 * currentPosition, and Update brings the holder there frame by frame. Closing the pages hands over
 * to the run's driver by a message to its object.
 */
#include "minigames/puzzle/drawlines/run/TutorialScript.h"

#include <cmath>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(TutorialScript);

void TutorialScript::Bind(FieldBinder& b) {
  b("tutorialHolder", tutorialHolder)("sliderSpeed", sliderSpeed)("jedinica", jedinica)("currentPosition", currentPosition);
  b("mozePoziv", mozePoziv);
}

void TutorialScript::OnEnable() {
  currentPosition = 0;
  // Puts the strip on the first page at once, without a glide, and keeps its depth.
  if (tutorialHolder) tutorialHolder->transform().setLocalPosition({0, 0, tutorialHolder->transform().localPosition().z});
}

void TutorialScript::Update() {
  if (!tutorialHolder) return;
  // Straight towards the current page, at most the strip's speed.
  const Vec3 p = tutorialHolder->transform().localPosition();
  const Vec2 d{currentPosition * jedinica - p.x, -p.y};
  const float korak = std::abs(sliderSpeed * jedinica) * static_cast<float>(time().deltaTime());
  const float duzina = d.Length();
  // The last stretch is taken whole, so the strip lands on the page and never passes it. With
  // sliderSpeed 1200, jedinica 0.01 and a frame of 0.02 s the step is 0.24: 6 units away it moves
  // 0.24, 0.1 away it moves 0.1.
  const Vec2 pomak = duzina <= korak || duzina <= 0 ? d : Vec2{d.x / duzina * korak, d.y / duzina * korak};
  tutorialHolder->transform().setLocalPosition({p.x + pomak.x, p.y + pomak.y, p.z});
}

// True when the press may act, and then locks for half a second. A press at either end of the
// strip takes the lock too, though the page stays.
bool TutorialScript::Zakljucaj() {
  if (!mozePoziv) return false;
  mozePoziv = false;
  Invoke("OmoguciPoziv", 0.5);
  return true;
}

void TutorialScript::MoveTutorialRight() {
  if (!Zakljucaj()) return;
  // Pages lie at 0, -600, -1200 and -1800; stepping only from above the last one stops exactly on
  // it.
  if (currentPosition > kPoslednja) currentPosition -= kStrana;
}

void TutorialScript::MoveTutorialLeft() {
  if (!Zakljucaj()) return;
  if (currentPosition < 0) currentPosition += kStrana;
}

void TutorialScript::CloseTutaMutaButo() {
  if (GameObject* o = engine().Find("SelectLevelManualy")) o->SendMessage("UpaliIgru");
}

}  // namespace bamboo
