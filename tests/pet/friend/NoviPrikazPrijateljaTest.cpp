// The friend's pet dressed from its look string on the real model of scene 16's friend view.
#include "pet/friend/NoviPrikazPrijatelja.h"

#include <gtest/gtest.h>

#include "../../bridge/friends/PrijateljiTest.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Renderer.h"
#include "pet/friend/IzgledLjubimca.h"

namespace bamboo::test {
namespace {

constexpr const char* kTelo = "Prikaz/ModelPozicija/ModelRotacija/Telo/";
constexpr const char* kGlava = "Prikaz/ModelPozicija/ModelRotacija/Telo/Glava/";

class NoviPrikazTest : public PrijateljiTest {
 protected:
  NoviPrikazTest() {
    root = engine.scenes().Instantiate("friend/PrikazPrijatelja");
    prikaz = root->Find("Prikaz");
  }
  // The view opened for a look string.
  void Obuci(const std::string& izgled) {
    prikaz->SetActive(false);
    Konstante::idPrikazanogPrijatelja = "ana";
    FacebookSve::Dekodiranje(izgled);
    prikaz->SetActive(true);
  }
  GameObject* Deo(const std::string& putanja) const {
    GameObject* o = root->Find(putanja);
    EXPECT_TRUE(o) << putanja;
    return o;
  }
  Color Boja(const std::string& putanja) const { return Deo(putanja)->GetComponent<SpriteRenderer>()->color; }
  bool Upaljen(const std::string& putanja) const { return Deo(putanja)->activeSelf(); }
  Color IzTabele(const char* tabela, int n) { return *IzgledLjubimca::Boja(engine, tabela, n); }

  GameObject* root;
  GameObject* prikaz;
};

TEST_F(NoviPrikazTest, EachPartOfTheLookIsApplied) {
  Obuci("2#3#1#2#1#2#4#12");
  EXPECT_EQ(Boja(std::string(kGlava) + "OkoLevo/ZenicaLeva"), IzTabele("Avatar/Eyes/", 2));
  EXPECT_EQ(Boja(std::string(kTelo) + "RukaDesna"), IzTabele("Avatar/Skinovi/Baby/", 3));
  EXPECT_EQ(Boja(std::string(kGlava) + "UvoLevo"), IzTabele("Avatar/Skinovi/Head/", 3));
  for (auto [deo, upaljen] : {std::pair{"Kostim0", false}, {"Kostim1", true}, {"Kostim2", false}, {"Outfit2", true},
                              {"Outfit0", false}, {"Glava/Naocare1", true}, {"Glava/Kosa2", true}, {"Glava/Kosa0", false}})
    EXPECT_EQ(Upaljen(std::string(kTelo) + deo), upaljen) << deo;
  EXPECT_TRUE(Upaljen(std::string(kGlava) + "FacePaint"));
  EXPECT_EQ(Boja(std::string(kGlava) + "FacePaint/FacePaintCelo"), IzTabele("Avatar/FacePaint/", 4));

  Obuci("0#0#0#0#0#0#0#12");
  EXPECT_FALSE(Upaljen(std::string(kGlava) + "FacePaint")) << "face paint 0 hides the projector";
  EXPECT_TRUE(Upaljen(std::string(kTelo) + "Kostim0"));
}

TEST_F(NoviPrikazTest, NumbersOutsideTheirTablesAreDrawnAsElementZero) {
  LogCapture log;
  Obuci("99#-1#7#3#1000000#5#77#1");
  EXPECT_EQ(Boja(std::string(kGlava) + "OkoDesno/ZenicaDesna"), IzTabele("Avatar/Eyes/", 0));
  EXPECT_EQ(Boja(std::string(kTelo) + "NogaLeva"), IzTabele("Avatar/Skinovi/Baby/", 0));
  for (const char* deo : {"Kostim0", "Outfit0", "Glava/Naocare0", "Glava/Kosa0"}) EXPECT_TRUE(Upaljen(std::string(kTelo) + deo)) << deo;
  EXPECT_FALSE(Upaljen(std::string(kGlava) + "FacePaint"));
  EXPECT_GE(log.Count("element 0 is shown"), 7u);
}

TEST_F(NoviPrikazTest, ABadPartStopsTheDressingThere) {
  struct Slucaj {
    const char* izgled;
    int primenjeno;
  };
  for (Slucaj s : {Slucaj{"1#2", 2}, {"1#x#1#1#1#1#1#1", 1}, {"", 0}, {"1#2#1#1#1#1#1", 7}, {"1#2# 1#1", 2}}) {
    SCOPED_TRACE(s.izgled);
    FacebookSve::Dekodiranje(s.izgled);
    EXPECT_EQ(prikaz->GetComponent<NoviPrikazPrijatelja>()->Obuci(), s.primenjeno);
  }
}

TEST_F(NoviPrikazTest, TheOwnPetWearsThePlayersOwnChoices) {
  FacebookSve::mojFBuserID = "ana";
  KeyStore::SetInt("characterActive2", 2);
  KeyStore::SetInt("characterActive0", 1);
  Obuci("5#5#1#1#1#1#1#9");
  EXPECT_TRUE(Upaljen(std::string(kTelo) + "Kostim2"));
  EXPECT_TRUE(Upaljen(std::string(kTelo) + "Outfit0")) << "no stored choice: element 0";
  EXPECT_EQ(Boja(std::string(kGlava) + "OkoLevo/ZenicaLeva"), IzTabele("Avatar/Eyes/", 1));
}

}  // namespace
}  // namespace bamboo::test
