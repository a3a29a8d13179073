#pragma once
// The group slider of the draw-lines level table: the table's groups side by side on a strip
// (scrollContent), one marker per group, previous and next buttons. It glides the strip so that
// the current group sits in the middle, keeps the groups next to the current one filled and the
// others empty, and tells callBackHolder which group is current (changeGroupCallBack). A flick
// faster than 350 units a second turns the group; a slower drag snaps to the nearest group. The
// arrow keys turn the groups too.
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class ScrollRect;
class TextMesh;

class ScrollSlider : public Component {
  BAMBOO_COMPONENT(ScrollSlider)
 public:
  static constexpr float kBrzinaOkretanja = 350;

  ScrollRect* scrollRect = nullptr;
  GameObject* scrollContent = nullptr;
  GameObject* nextButton = nullptr;
  GameObject* previousButton = nullptr;
  TextMesh* currentGroupText = nullptr;
  std::string pointerEnabled, pointerDisabled;  // the markers' looks
  float lerpSpeed = 8;
  float groupWidthRatio = 1, groupHeightRatio = 1, groupSpacingRatio = 0.3f;
  float sirina = 6;  // the scroller's width in world units
  bool InitOnStart = true;
  bool loop = true;
  std::vector<GameObject*> groups;
  std::vector<GameObject*> pointers;
  GameObject* callBackHolder = nullptr;
  std::string changeGroupCallBack = "OnChangeGroup";
  int currentGroupIndex = 0;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    t.Add("Init", &ScrollSlider::Init);
    t.Add("NextGroup", &ScrollSlider::NextGroup);
    t.Add("PreviousGroup", &ScrollSlider::PreviousGroup);
    t.Add("GoToCurrentGroup", &ScrollSlider::GoToCurrentGroup);
    t.Add("OnDragBegin", &ScrollSlider::OnDragBegin);
    t.Add("OnDragEnd", &ScrollSlider::OnDragEnd);
  }

  void Start() override;
  void Update() override;

  void Init();
  void GoToCurrentGroup();
  void NextGroup();
  void PreviousGroup();
  void OnDragBegin() { isLerping = false; }
  void OnDragEnd();
  // The drag's end with its horizontal speed (units a second).
  void OnDragEndBrzinom(float brzina);
  void EnableCurrentPointer();
  void DisableCurrentPointer();
  void EnableLerping() { isLerping = true; }
  void DisableLerping() { isLerping = false; }
  void DisableFarGroups(int i);
  void CalculateGridLayoutsValues();
  float CalcualteGroupAnchoredPosition(const GameObject* group) const;
  void SnapToGroup();
  void HandleInput();

  bool isLerping = false, isRunning = false;
  float tempAnchoredPostion = 0, groupAnchoredPosition = 0, tempLerpSpeed = 0;

 private:
  void Dugme(GameObject* dugme, bool ukljuceno);
  void Marker(int i, bool ukljucen);
};

}  // namespace bamboo
