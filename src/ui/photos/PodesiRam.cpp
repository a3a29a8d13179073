/*
 * Picks one of five fixed frame sizes from the screen's height / width at start and applies it to
 * whichever of the three pieces are bound.
 */
#include "ui/photos/PodesiRam.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/render/Presentation.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PodesiRam);

PodesiRam::Mera PodesiRam::MeraZa(float r) {
  // The limits are strict and tested from tallest down: 1920 / 1080 = 1.78 takes the first row,
  // 1.5 the fourth, and 4:3 (1.33) the last, as does the 0 used when the width is unknown.
  if (r > 1.7f) return {1.16713f, 1.298461f};
  if (r > 1.61f) return {1.383f, 1.4274f};
  if (r > 1.59f) return {1.4976f, 1.496f};
  if (r > 1.49f) return {1.694f, 1.6136f};
  return {2.09f, 1.849587f};
}

void PodesiRam::Start() {
  const Presentation& p = Presentation::Of(engine());
  odnos = p.screenWidth() > 0 ? static_cast<float>(p.screenHeight()) / static_cast<float>(p.screenWidth()) : 0;
  const Mera m = MeraZa(odnos);
  if (sredinaRam) {
    Vec3 s = sredinaRam->transform().localScale();
    sredinaRam->transform().setLocalScale({m.sredina, s.y, s.z});
  }
  // Read before the left side moves, since both sides use its height and depth.
  Vec3 levo = levaStranaRam ? levaStranaRam->transform().localPosition() : Vec3{};
  if (levaStranaRam) levaStranaRam->transform().setLocalPosition({-m.strana, levo.y, levo.z});
  if (desnaStranaRam) desnaStranaRam->transform().setLocalPosition({m.strana, levo.y, levo.z});
}

}  // namespace bamboo
