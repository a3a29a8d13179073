/*
 * Declares a component that holds a sprite's texture only while it is enabled, and the parser for
 * its kind names.
 */
#pragma once
#include <string>
#include <string_view>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class SpriteRenderer;

class OcistiTekstureSaSprajta : public Component {
  BAMBOO_COMPONENT(OcistiTekstureSaSprajta)
 public:
  enum Tip : int { KovceziSoba = 0 };

  Tip tip = KovceziSoba;
  std::string imeTeksture;
  SpriteRenderer* sprite = nullptr;  // its own object's, found when enabled
  // Joined directly to imeTeksture, so the closing slash is needed: "Kovceg" gives
  // "SobeTexture/Ostalo/Kovceg".
  std::string pathToResourcesKanvasi = "SobeTexture/Ostalo/";

  // The sprite is left out because OnEnable looks it up and overwrites the member.
  void Bind(FieldBinder& b) override {
    b("tip", tip)("imeTeksture", imeTeksture)("pathToResourcesKanvasi", pathToResourcesKanvasi);
  }
  void OnEnable() override;
  void OnDisable() override;
};

// False, with out unchanged, for names other than "KovceziSoba".
bool EnumFromString(std::string_view s, OcistiTekstureSaSprajta::Tip& out);

}  // namespace bamboo
