#pragma once
// Small helpers of the draw-lines kit.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/kernel/Math.h"

namespace bamboo {

class AudioClip;
class Engine;
class GameObject;
class Random;

struct CommonUtil {
  // Plays a clip once from a temporary object "one shot audio" that removes itself when the clip
  // is over; it lives on across a board load, so a sound is not cut by the next board.
  static void PlayOneShotClipAt(Engine& engine, std::shared_ptr<AudioClip> clip, Vec3 position, float volume);
  // The objects of a tag, active or not, sorted by name.
  static std::vector<GameObject*> FindGameObjectsWithTag(Engine& engine, std::string_view tag);
  static void EnableChildern(GameObject* o);
  static void DisableChildern(GameObject* o);
};

}  // namespace bamboo
