#pragma once
// A friend's picture: the file "SlikeSaFacebooka/" + id + ".png" in the data folder, which the
// social-network service leaves there. It is read into a 120 x 120 picture and handed to the
// graphics device under a key of its own, which a sprite then names. Only safe ids are used.
#include <optional>
#include <string>

#include "engine/render/Image.h"

namespace bamboo {

class Engine;
class GameObject;

class SlikaPrijatelja {
 public:
  static constexpr const char* kFolder = "SlikeSaFacebooka/";
  static constexpr int kStrana = 120;

  // The file's path in the data folder; nullopt (logged) for an id that is not safe.
  static std::optional<std::string> Putanja(const std::string& id);
  // The picture at 120 x 120; nullopt when the id is refused or the file is missing or broken.
  static std::optional<Image> Procitaj(Engine& engine, const std::string& id);
  // Reads the picture and gives the device it; the sprite key, or nullopt when there is none.
  static std::optional<std::string> Ucitaj(Engine& engine, const std::string& id);
  // Shows the friend's picture on the object's sprite (at the size the scene gives it) and switches
  // the object and its renderer on; false, and nothing changed, when there is no picture.
  static bool Prikazi(Engine& engine, const std::string& id, GameObject* slika);

  SlikaPrijatelja() = delete;
};

}  // namespace bamboo
