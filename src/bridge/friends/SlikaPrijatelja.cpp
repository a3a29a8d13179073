/*
 * Turns a friend's id into a picture that a sprite can name, each method building on the one
 * before: id to path, path to decoded image, image to device key, key to sprite. A failure in the
 * first two steps travels up as nullopt or false, and the sprite is written only once a key
 * exists.
 */
#include "bridge/friends/SlikaPrijatelja.h"

#include "bridge/friends/SigurniId.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/services/DataFolder.h"

namespace bamboo {

std::optional<std::string> SlikaPrijatelja::Putanja(const std::string& id) {
  if (!SigurniId::Dozvoljen(id, "a picture")) return std::nullopt;
  return std::string(kFolder) + id + ".png";
}

std::optional<Image> SlikaPrijatelja::Procitaj(Engine& engine, const std::string& id) {
  auto putanja = Putanja(id);
  auto* folder = engine.Service<DataFolder>();
  auto* codec = engine.Service<ImageCodec>();
  // An absent picture ends here without a log line of its own; a file that is there but does not
  // decode is logged below.
  if (!putanja || !folder || !codec || !folder->Exists(*putanja)) return std::nullopt;
  auto bytes = folder->Read(*putanja);
  if (!bytes) return std::nullopt;
  std::string why;
  auto image = codec->DecodePng(*bytes, &why);
  if (!image) {
    Log::Warning("friend picture " + *putanja + " is not a picture: " + why);
    return std::nullopt;
  }
  if (image->width() == kStrana && image->height() == kStrana) return image;
  return codec->Resize(*image, kStrana, kStrana);
}

std::optional<std::string> SlikaPrijatelja::Ucitaj(Engine& engine, const std::string& id) {
  auto image = Procitaj(engine, id);
  if (!image) return std::nullopt;
  // A key no resource path can have, so a friend's picture never stands in for one of the game's.
  std::string key = "data:" + std::string(kFolder) + id;
  // Without a graphics device the key is still returned.
  if (auto* device = engine.Service<GraphicsDevice>()) device->PutPicture(key, *image);
  return key;
}

bool SlikaPrijatelja::Prikazi(Engine& engine, const std::string& id, GameObject* slika) {
  auto* sprite = slika ? slika->GetComponent<SpriteRenderer>() : nullptr;
  // Checked before Ucitaj, so nothing is read or decoded for an object that cannot show it.
  if (!sprite) return false;
  auto key = Ucitaj(engine, id);
  if (!key) return false;
  sprite->sprite = *key;
  sprite->shape = ShapeKind::None;
  sprite->setEnabled(true);
  slika->SetActive(true);
  return true;
}

}  // namespace bamboo
