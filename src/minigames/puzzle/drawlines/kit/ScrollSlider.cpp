/*
 * Init collects the groups and their markers by tag and lays the groups out; after that each
 * change of group ends in GoToCurrentGroup. That method works out where the strip has to be, and
 * Update glides it there through SnapToGroup while isLerping is set. The turning methods dim the
 * old marker before they change currentGroupIndex, because GoToCurrentGroup lights only the new
 * one.
 */
#include "minigames/puzzle/drawlines/kit/ScrollSlider.h"

#include <cmath>
#include <limits>

#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"
#include "engine/ui/ScrollRect.h"
#include "minigames/puzzle/drawlines/kit/CommonUtil.h"
#include "minigames/puzzle/shell/MiniIgra.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(ScrollSlider);

void ScrollSlider::Bind(FieldBinder& b) {
  b("scrollRect", scrollRect)("scrollContent", scrollContent)("nextButton", nextButton)("previousButton", previousButton);
  b("currentGroupText", currentGroupText)("pointerEnabled", pointerEnabled)("pointerDisabled", pointerDisabled);
  b("lerpSpeed", lerpSpeed)("groupWidthRatio", groupWidthRatio)("groupHeightRatio", groupHeightRatio);
  b("groupSpacingRatio", groupSpacingRatio)("sirina", sirina)("InitOnStart", InitOnStart)("loop", loop);
  b("callBackHolder", callBackHolder)("changeGroupCallBack", changeGroupCallBack)("currentGroupIndex", currentGroupIndex);
}

void ScrollSlider::Start() {
  if (InitOnStart) Init();
}

void ScrollSlider::Init() {
  isRunning = false;
  pointers = CommonUtil::FindGameObjectsWithTag(engine(), "Pointer");
  groups = CommonUtil::FindGameObjectsWithTag(engine(), "Group");
  isLerping = true;
  if (groups.empty()) Log::Warning("No groups found");
  // The groups must stand in their places before GoToCurrentGroup measures the way to the current
  // one.
  CalculateGridLayoutsValues();
  SnapToGroup();
  GoToCurrentGroup();
  // Replaces the speed GoToCurrentGroup has just set, so the first glide is a jump: at 60 frames a
  // second 256 / 60 is over 1, and SnapToGroup covers the whole way in one step. The next
  // GoToCurrentGroup brings lerpSpeed back.
  tempLerpSpeed = 256;
  isRunning = true;
}

void ScrollSlider::CalculateGridLayoutsValues() {
  // The groups side by side, a group's width apart plus the spacing.
  const float korak = sirina * groupWidthRatio + sirina * groupSpacingRatio;
  // With the default fields the step is 6 * 1 + 6 * 0.3 = 7.8, so the groups stand at x 0, 7.8,
  // 15.6 and so on.
  for (size_t i = 0; i < groups.size(); ++i) {
    Vec3 p = groups[i]->transform().localPosition();
    groups[i]->transform().setLocalPosition({korak * static_cast<float>(i), p.y, p.z});
  }
}

// Gives the strip's x that brings the group onto the slider's own x: with the strip at 0 and the
// group 7.8 to the right it is -7.8. A local x and a world distance are mixed here, so the strip's
// parent must not be scaled.
float ScrollSlider::CalcualteGroupAnchoredPosition(const GameObject* group) const {
  const float sadrzaj = scrollContent ? scrollContent->transform().localPosition().x : 0;
  return sadrzaj - (group->transform().position().x - transform().position().x);
}

void ScrollSlider::Update() {
  if (!isRunning) return;
  if (isLerping) SnapToGroup();
  HandleInput();
}

void ScrollSlider::SnapToGroup() {
  if (groups.empty() || !scrollContent) return;
  // The share of the remaining way covered this frame, about 0.13 at speed 8 and 1/60 s, so the
  // glide slows towards its end. The cap at 1 keeps a long frame from overshooting.
  const float t = std::min(1.0f, tempLerpSpeed * static_cast<float>(time().deltaTime()));
  tempAnchoredPostion += (groupAnchoredPosition - tempAnchoredPostion) * t;
  Vec3 p = scrollContent->transform().localPosition();
  scrollContent->transform().setLocalPosition({tempAnchoredPostion, 0, p.z});
  if (std::abs(groupAnchoredPosition - tempAnchoredPostion) <= 5 * 0.01f) isLerping = false;
}

void ScrollSlider::Dugme(GameObject* dugme, bool ukljuceno) { miniigra::DugmeUkljuceno(dugme, ukljuceno); }

void ScrollSlider::GoToCurrentGroup() {
  if (groups.empty()) return;
  if (currentGroupIndex < 0 || currentGroupIndex >= static_cast<int>(groups.size())) currentGroupIndex = 0;
  tempLerpSpeed = lerpSpeed;
  DisableFarGroups(currentGroupIndex);
  const int n = static_cast<int>(groups.size());
  Dugme(previousButton, n > 1 && currentGroupIndex > 0);
  Dugme(nextButton, n > 1 && currentGroupIndex < n - 1);
  if (currentGroupText) currentGroupText->text = std::to_string(currentGroupIndex + 1) + "/" + std::to_string(n);
  if (scrollRect) scrollRect->setVelocity({0, 0});
  groupAnchoredPosition = CalcualteGroupAnchoredPosition(groups[currentGroupIndex]);
  // A drag may have moved the strip since the last step, so the glide starts from where it is now.
  tempAnchoredPostion = scrollContent ? scrollContent->transform().localPosition().x : 0;
  EnableCurrentPointer();
  isLerping = true;
  // Sent on each call, even when the index has not changed, so the receiver must bear repeats.
  if (callBackHolder && !changeGroupCallBack.empty())
    callBackHolder->SendMessage(changeGroupCallBack, currentGroupIndex, SendMessageOptions::DontRequireReceiver);
}

void ScrollSlider::NextGroup() {
  if (groups.empty()) return;
  if (currentGroupIndex + 1 < static_cast<int>(groups.size())) {
    DisableCurrentPointer();
    ++currentGroupIndex;
  } else if (loop) {
    DisableCurrentPointer();
    currentGroupIndex = 0;
  }
  // Called without a change of index too: at the last group with loop off it glides a dragged
  // strip back.
  GoToCurrentGroup();
}

void ScrollSlider::PreviousGroup() {
  if (groups.empty()) return;
  if (currentGroupIndex > 0) {
    DisableCurrentPointer();
    --currentGroupIndex;
  } else if (loop) {
    DisableCurrentPointer();
    currentGroupIndex = static_cast<int>(groups.size()) - 1;
  }
  GoToCurrentGroup();
}

void ScrollSlider::OnDragEnd() { OnDragEndBrzinom(scrollRect ? scrollRect->velocity().x : 0); }

void ScrollSlider::OnDragEndBrzinom(float brzina) {
  if (groups.empty()) return;
  // A strip moving left has a negative speed and brings the next group. Exactly 350 either way
  // still counts as slow.
  if (brzina < -kBrzinaOkretanja) return NextGroup();
  if (brzina > kBrzinaOkretanja) return PreviousGroup();
  int najblizi = 0;
  float razmak = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < groups.size(); ++i) {
    float d = std::abs(groups[i]->transform().position().x - transform().position().x);
    // On a tie the group with the lower index wins.
    if (d < razmak) razmak = d, najblizi = static_cast<int>(i);
  }
  DisableCurrentPointer();
  currentGroupIndex = najblizi;
  GoToCurrentGroup();
}

// Markers match groups by index alone; an index with no marker is ignored, and an empty look
// leaves the sprite as it is.
void ScrollSlider::Marker(int i, bool ukljucen) {
  if (i < 0 || i >= static_cast<int>(pointers.size())) return;
  if (auto* s = pointers[i]->GetComponent<SpriteRenderer>()) {
    s->color.a = ukljucen ? 1.0f : 0.3f;
    const std::string& izgled = ukljucen ? pointerEnabled : pointerDisabled;
    if (!izgled.empty()) s->sprite = izgled;
  }
}

void ScrollSlider::EnableCurrentPointer() { Marker(currentGroupIndex, true); }
void ScrollSlider::DisableCurrentPointer() { Marker(currentGroupIndex, false); }

void ScrollSlider::DisableFarGroups(int i) {
  for (int g = 0; g < static_cast<int>(groups.size()); ++g) {
    // The window does not wrap, even with loop on: of five groups, index 2 fills 1 to 3 and index
    // 0 fills 0 and 1.
    if (g >= i - 1 && g <= i + 1)
      CommonUtil::EnableChildern(groups[g]);
    else
      CommonUtil::DisableChildern(groups[g]);
  }
}

void ScrollSlider::HandleInput() {
  Input& in = Input::Of(engine());
  if (in.GetKeyDown("right")) NextGroup();
  else if (in.GetKeyDown("left")) PreviousGroup();
}

}  // namespace bamboo
