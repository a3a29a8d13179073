#pragma once
// A small wardrobe loaded from fixture/Garderoba.json (three elements in each category, a pet of
// plain shapes) with the look tables of fixture/, as the house of the small pet (scene 2) or of the
// big pet (scene 18) would load it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../core/CoreTest.h"
#include "customisation/dress/DressCharacter.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/services/DataFiles.h"
#include "BambooPaths.h"

namespace bamboo::test {

class GarderobaTest : public CoreTest {
 protected:
  static constexpr const char* kFixture = BAMBOO_TEST_DIR "/customisation/dress/fixture";

  GarderobaTest() { engine.SetService<DataFiles>(std::make_unique<DataFiles>(kFixture)); }

  // Loads the wardrobe as scene `scena`; the catalogue loads the stored look on enabling.
  void Ucitaj(int scena = 2) {
    ASSERT_TRUE(engine.scenes().LoadSceneFile(std::string(kFixture) + "/Garderoba.json", scena, "Garderoba"))
        << engine.scenes().lastError();
    d = engine.Find("DressCharacter")->GetComponent<DressCharacter>();
  }
  DressCharacter::Element& E(int c, int e) { return d->catArray[size_t(c)].elements[size_t(e)]; }
  GameObject* O(const std::string& ime) const {
    GameObject* o = engine.Find("Ljubimac")->Find(ime);
    EXPECT_TRUE(o) << ime;
    return o;
  }
  bool Upaljen(const std::string& ime) const { return O(ime)->activeSelf(); }
  Color Boja(const std::string& ime) const { return O(ime)->GetComponent<SpriteRenderer>()->color; }
  bool Vidljiv(const std::string& ime) const { return O(ime)->GetComponent<SpriteRenderer>()->enabled(); }
  // The element on view of category c is e and nothing else.
  void Pokazi(int c, int e) {
    for (auto& el : d->catArray[size_t(c)].elements) el.current = false;
    E(c, e).current = true;
    d->currentCategoryIndex = c;
  }

  DressCharacter* d = nullptr;
};

inline Color Hex(const char* s) {
  Color c;
  detail::ParseColor(nlohmann::json(s), c);
  return c;
}

}  // namespace bamboo::test
