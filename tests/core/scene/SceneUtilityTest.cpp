/*
 * Checks small scene components in a running engine: scrolling and loading textures, following
 * another transform, switching objects on and off, draw order, and methods called by name. Many
 * cases build an object asleep, set its component's fields and only then activate it, since waking
 * is the moment these components read them. Results are read back from materials, transforms,
 * active flags and text, not from the components themselves. Cases that load pictures first
 * replace the Resources service with a fake that knows a fixed set of paths. The last case takes
 * its objects and fields from a scene file instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "core/CoreTest.h"
#include "core/scene/GasiDugmice.h"
#include "core/scene/PodesiTekstureReward.h"
#include "core/scene/FreeShopDugme.h"
#include "core/scene/facebookDijamanti.h"
#include "core/scene/OcistiTekstureSaMaterijala.h"
#include "core/scene/AnimirajTiling.h"
#include "core/scene/OcistiTekstureSaSprajta.h"
#include "core/scene/PratiDrugiTransform.h"
#include "core/scene/UpaliObjekat.h"
#include "core/scene/IskopirajPodatkeSaTransforma.h"
#include "core/text/TextLayer.h"
#include "core/text/maska.h"
#include "core/text/SetRenderQueue.h"
#include "core/scene/VratiAnimaciju.h"
#include "core/scene/SliderHandleText.h"
#include "engine/anim/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/services/Resources.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Text.h"
#include "BambooPaths.h"

namespace bamboo {
namespace {

// Resources holding only the pictures named, and one text file.
class PoznateSlike : public Resources {
 public:
  // The transparent std::less<> lets contains() look up a string_view directly, without building a
  // std::string for the search.
  explicit PoznateSlike(std::set<std::string, std::less<>> slike) : slike_(std::move(slike)) {}
  std::optional<std::string> LoadText(std::string_view path) override {
    if (path == "Tekst") return "nije slika";
    return std::nullopt;
  }
  std::shared_ptr<const Image> LoadPicture(std::string_view path) override {
    // Any known path gives a fresh 2 x 2 image and an unknown one gives null. The tests compare
    // texture paths, so the pixels don't matter.
    return slike_.contains(path) ? std::make_shared<Image>(2, 2) : nullptr;
  }
  std::optional<std::string> LoadData(std::string_view) override { return std::nullopt; }
  // "Tekst" exists but has no picture, so a true result here does not promise that LoadPicture
  // returns an image.
  bool Exists(std::string_view path) const override { return slike_.contains(path) || path == "Tekst"; }
  void UnloadUnused() override {}

 private:
  std::set<std::string, std::less<>> slike_;
};

class SceneUtilityTest : public test::CoreTest {
 protected:
  // An inactive object, so that fields are set before it wakes.
  GameObject* Uspavan(std::string name) {
    GameObject* o = engine.CreateObject(std::move(name));
    // Switched off before the caller adds any component. Were the object active, a component would
    // be enabled inside AddComponent, with its fields still at their defaults.
    o->SetActive(false);
    return o;
  }
};

TEST_F(SceneUtilityTest, TilingScrollsByItsStepEveryFrameWhateverTheFrameLastsAndNeverWraps) {
  GameObject* o = engine.CreateObject("Voda");
  auto* mesh = o->AddComponent<MeshRenderer>();
  // mat stays unset here, and the offset is read from the mesh on the same object: without a named
  // renderer the component scrolls its own object's material.
  auto* dijagonalno = o->AddComponent<AnimirajTiling>();
  dijagonalno->addX = dijagonalno->addY = true;
  dijagonalno->speed = 0.3f;
  auto* drugi = engine.CreateObject("Nebo")->AddComponent<MeshRenderer>();
  auto* vodoravno = engine.CreateObject("NeboTiling")->AddComponent<AnimirajTiling>();
  // Here the renderer belongs to another object and is named through mat. The speed keeps its
  // default, which the expected 5 * 0.007 = 0.035 pins to a step of 0.007.
  vodoravno->mat = drugi;
  vodoravno->addX = true;
  // Five frames lasting 0.36 s in all. A step per frame gives 5 * 0.3 = 1.5, while a speed per
  // second would give 0.3 * 0.36 = 0.108. Passing 1 without dropping back to 0.5 shows that the
  // offset is not wrapped.
  for (double dt : {1.0 / 60, 0.2, 1.0 / 30, 0.1, 0.01}) engine.Step(dt);
  EXPECT_NEAR(mesh->material()->mainTextureOffset.x, 1.5f, 1e-5);
  EXPECT_NEAR(mesh->material()->mainTextureOffset.y, 1.5f, 1e-5);
  EXPECT_NEAR(drugi->material()->mainTextureOffset.x, 5 * 0.007f, 1e-6);
  EXPECT_EQ(drugi->material()->mainTextureOffset.y, 0);
}

TEST_F(SceneUtilityTest, MaterialTexturesLoadByKindWhenShownAndAreReleasedWhenHidden) {
  // The same picture name sits in several folders, so the path that ends up in the material tells
  // which folder the kind chose. The bare "Plocice" is known too, which shows that the Kupatilo
  // row does not fall back to it.
  engine.SetService<Resources>(std::make_unique<PoznateSlike>(std::set<std::string, std::less<>>{
      "SobeTexture/KuhinjaTexture/Plocice", "Avatar/OutFits/Plocice", "MenjanjeSoba/ZajednickiPaterniZid/Plocice",
      "Plocice"}));
  using Tip = OcistiTekstureSaMaterijala::Tip;
  struct Case {
    Tip tip;
    std::string ime;
    bool preskoci;
    std::string shown;   // main texture while shown ("Stara": untouched)
    std::string hidden;  // after hiding
  };
  // Kanvasi and Konzole load nothing when shown, so the old texture survives that step. Hiding
  // then clears it for Kanvasi, while the skip flag keeps it for Konzole. The flag works the same
  // way on a loaded texture, as the ZidoviZajednicki row shows.
  const Case cases[] = {
      {Tip::Kuhinja, "Plocice", false, "SobeTexture/KuhinjaTexture/Plocice", ""},
      {Tip::OutFit, "Plocice", false, "Avatar/OutFits/Plocice", ""},
      {Tip::ZidoviZajednicki, "Plocice", true, "MenjanjeSoba/ZajednickiPaterniZid/Plocice",
       "MenjanjeSoba/ZajednickiPaterniZid/Plocice"},
      {Tip::Kupatilo, "Plocice", false, "", ""},  // no such picture in that folder: no texture
      {Tip::Kanvasi, "Plocice", false, "Stara", ""},
      {Tip::Konzole, "Plocice", true, "Stara", "Stara"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.tip << ", skip on disable " << c.preskoci);
    GameObject* o = Uspavan("Zid");
    auto* r = o->AddComponent<MeshRenderer>();
    // A known old texture makes "left untouched" differ from "cleared", which reads as an empty
    // name.
    r->material()->mainTexture = "Stara";
    auto* t = o->AddComponent<OcistiTekstureSaMaterijala>();
    t->tip = c.tip;
    t->imeTeksture = c.ime;
    t->preskociNaDisable = c.preskoci;
    o->SetActive(true);
    EXPECT_EQ(r->material()->mainTexture, c.shown);
    // Hiding triggers the release. It empties the texture name unless preskociNaDisable is set.
    o->SetActive(false);
    EXPECT_EQ(r->material()->mainTexture, c.hidden);
  }

  // A material named by another object's renderer; the kinds by their names in scene data.
  auto* tepih = engine.CreateObject("Tepih")->AddComponent<MeshRenderer>();
  GameObject* o = Uspavan("TepihTekstura");
  auto* t = o->AddComponent<OcistiTekstureSaMaterijala>();
  // With mat set, the component's own object needs no renderer; the texture goes to the carpet's
  // material.
  t->mat = tepih;
  t->tip = Tip::Kuhinja;
  t->imeTeksture = "Plocice";
  o->SetActive(true);
  EXPECT_EQ(tepih->material()->mainTexture, "SobeTexture/KuhinjaTexture/Plocice");
  Tip tip{};
  EXPECT_TRUE(EnumFromString("PosteljineZajednicki", tip));
  EXPECT_EQ(tip, Tip::PosteljineZajednicki);
  // An unknown kind is reported through the return value, so a misspelt name in scene data can be
  // noticed.
  EXPECT_FALSE(EnumFromString("Garaza", tip));
}

TEST_F(SceneUtilityTest, ChestSpritesLoadFromTheRoomsOtherFolderAndLetGoWhenHidden) {
  engine.SetService<Resources>(
      std::make_unique<PoznateSlike>(std::set<std::string, std::less<>>{"SobeTexture/Ostalo/Kovceg1"}));
  GameObject* o = Uspavan("Kovceg");
  auto* sprite = o->AddComponent<SpriteRenderer>();
  auto* t = o->AddComponent<OcistiTekstureSaSprajta>();
  // Only the bare name is given. The fake knows just the full path, so the folder has to be put in
  // front for the load to succeed.
  t->imeTeksture = "Kovceg1";
  o->SetActive(true);
  // The sprite field was never set by the test: the component finds the renderer on its own object
  // as it wakes.
  EXPECT_EQ(t->sprite, sprite);
  EXPECT_EQ(sprite->material()->mainTexture, "SobeTexture/Ostalo/Kovceg1");
  o->SetActive(false);
  EXPECT_EQ(sprite->material()->mainTexture, "");
}

TEST_F(SceneUtilityTest, FollowersTakeWorldPlacementsOnceOrEveryFrame) {
  // A turned, scaled parent, so that world and local values differ.
  GameObject* root = engine.CreateObject("Soba");
  // The numbers below follow from this parent. The child's local (1, 0, 0) is scaled to (2, 0, 0),
  // turned by 90 degrees to (0, 2, 0) and shifted to the world position (10, 2, 0). Its world
  // angle is 90 + 30 = 120 and its world scale 2 * 1.5 = 3.
  root->transform().setLocalPosition({10, 0, 0});
  root->transform().setLocalEulerAngles({0, 0, 90});
  root->transform().setLocalScale({2, 2, 2});
  GameObject* izvor = engine.CreateObject("Izvor", root);
  izvor->transform().setLocalPosition({1, 0, 0});
  izvor->transform().setLocalEulerAngles({0, 0, 30});
  izvor->transform().setLocalScale({1.5f, 1.5f, 1.5f});

  GameObject* senka = Uspavan("Senka");
  // The follower hangs under another parent, turned by -45, so copying local values would give a
  // wrong result. To face 120 in the world it needs a local angle of 120 + 45 = 165.
  senka->SetParent(engine.CreateObject("Drugde"));
  senka->parent()->transform().setLocalEulerAngles({0, 0, -45});
  // This object has no offset of its own under izvor, so its world placement equals that of izvor.
  auto* upali = engine.CreateObject("Upali", izvor)->AddComponent<UpaliObjekat>();
  upali->objekat = senka;
  // The component was already enabled once inside AddComponent, before objekat was set. Switching
  // it off and on runs the enabling again with the field in place.
  upali->setEnabled(false);
  upali->setEnabled(true);  // showing it switches the follower on
  EXPECT_TRUE(senka->activeSelf());
  engine.Step(1.0 / 60);
  Vec3 p = senka->transform().position();
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.y, 2, 1e-4);
  EXPECT_NEAR(WorldEulerAngles(senka->transform()).z, 120, 1e-3);
  EXPECT_NEAR(senka->transform().localEulerAngles().z, 165, 1e-3);  // under its parent's -45

  GameObject* kopija = Uspavan("Kopija");
  kopija->AddComponent<IskopirajPodatkeSaTransforma>()->sourceTransform = izvor;
  kopija->SetActive(true);
  // No frame runs between waking and this check, so the copy is made as the object is activated.
  EXPECT_NEAR(kopija->transform().position().y, 2, 1e-4);
  EXPECT_NEAR(kopija->transform().localEulerAngles().z, 120, 1e-3);
  // The source's world scale goes into the local scale. The two agree here because the copy has no
  // parent.
  Vec3 s = kopija->transform().localScale();
  EXPECT_NEAR(s.x, 3, 1e-4);
  EXPECT_NEAR(s.z, 3, 1e-4);

  auto* prati = engine.CreateObject("Prati")->AddComponent<PratiDrugiTransform>();
  prati->targetTrans = izvor;
  engine.Step(1.0 / 60);
  // Only the grandparent moves. The source's offset of (0, 2, 0) from it stays, so its world
  // position becomes (-4, 3, 0), and the follower must pick that up in the next frame.
  root->transform().setLocalPosition({-4, 1, 0});
  engine.Step(1.0 / 60);
  EXPECT_NEAR(prati->transform().position().x, -4, 1e-4);
  EXPECT_NEAR(prati->transform().position().y, 3, 1e-4);
  EXPECT_EQ(prati->transform().localEulerAngles(), Vec3{});  // only the position follows
}

TEST_F(SceneUtilityTest, ShowingAndHidingOtherObjects) {
  GameObject* dugmici = engine.CreateObject("Dugmici");
  GameObject* dijalog = Uspavan("Dijalog");
  // The two objects are kept opposite: showing the dialog hides the buttons, and hiding it brings
  // them back.
  dijalog->AddComponent<GasiDugmice>()->dugmici = dugmici;
  dijalog->SetActive(true);
  EXPECT_FALSE(dugmici->activeSelf());
  dijalog->SetActive(false);
  EXPECT_TRUE(dugmici->activeSelf());

  // One index inside the list of three and two outside it, past the end and negative. Outside the
  // range no icon is chosen and nothing fails.
  for (int ikonica : {1, 3, -1}) {
    SCOPED_TRACE(ikonica);
    GameObject* o = Uspavan("Nagrada");
    auto* r = o->AddComponent<PodesiTekstureReward>();
    // The icons are created active, so those that end up off must have been switched off by the
    // component.
    for (const char* n : {"Koin", "Dijamant", "Kovceg"}) r->ikonice.push_back(engine.CreateObject(n));
    r->ikonica = ikonica;
    o->SetActive(true);
    // For 3 and -1 the comparison is false at each i, so all three icons are expected to be off.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(r->ikonice[i]->activeSelf(), i == ikonica) << i;
  }

  GameObject* besplatno = Uspavan("FreeShopDugme");
  besplatno->AddComponent<FreeShopDugme>();
  besplatno->SetActive(true);
  // The button switches itself off while it is being activated, so SetActive(true) does not leave
  // it active.
  EXPECT_FALSE(besplatno->activeSelf());

  // The order matters: the round without the key comes first, because the key stays in the store
  // once it is written.
  for (bool logovao : {false, true}) {
    if (logovao) KeyStore::SetString(facebookDijamanti::kLogovaoSe, "sss");
    GameObject* dijamanti = engine.CreateObject("Dijamanti");
    // The diamonds start hidden. Without the login key the component has to show them; with it
    // they simply stay hidden.
    dijamanti->SetActive(false);
    GameObject* o = Uspavan("FacebookDugme");
    o->AddComponent<facebookDijamanti>()->dijamanti = dijamanti;
    o->SetActive(true);
    EXPECT_EQ(dijamanti->activeSelf(), !logovao);
  }
}

TEST_F(SceneUtilityTest, DrawOrderFromSceneData) {
  GameObject* o = engine.CreateObject("Maska");
  auto* sprite = o->AddComponent<SpriteRenderer>();
  auto* m = o->AddComponent<maska>();
  m->imeLayera = "Prednji";
  m->no_sortingLayer = 7;
  GameObject* t = engine.CreateObject("Natpis");
  auto* text = t->AddComponent<TextMesh>();
  auto* layer = t->AddComponent<TextLayer>();
  layer->NazivLayera = "UI";
  layer->sortingOrder = 4;
  // The fields were set after AddComponent on active objects, so the values can only reach the
  // renderer and the text later, during this frame.
  engine.Step(1.0 / 60);
  EXPECT_EQ(sprite->sortingLayerName, "Prednji");
  EXPECT_EQ(sprite->sortingOrder, 7);
  EXPECT_EQ(text->sortingLayerName, "UI");
  EXPECT_EQ(text->sortingOrder, 4);
  // Both orders are changed and no frame follows, so the 9 can come only from the RefreshText
  // message.
  text->sortingOrder = 0;
  layer->sortingOrder = 9;
  t->SendMessage("RefreshText");
  EXPECT_EQ(text->sortingOrder, 9);

  // Queues go to as many materials as both lists hold.
  GameObject* jedan = Uspavan("JedanMaterijal");
  auto* r1 = jedan->AddComponent<MeshRenderer>();
  jedan->AddComponent<SetRenderQueue>()->m_queues = {3100, 3200};
  jedan->SetActive(true);
  // A new MeshRenderer holds one material, so the second queue, 3200, has no material to go to and
  // is dropped.
  ASSERT_EQ(r1->materials.size(), 1u);
  EXPECT_EQ(r1->materials[0].renderQueue, 3100);
  GameObject* tri = Uspavan("TriMaterijala");
  auto* r3 = tri->AddComponent<MeshRenderer>();
  r3->materials.resize(3);
  // A common starting queue makes it visible which materials were written. The default list
  // reaches only the first of the three, with 3000.
  for (auto& mat : r3->materials) mat.renderQueue = 2000;
  tri->AddComponent<SetRenderQueue>();
  tri->SetActive(true);
  EXPECT_EQ(r3->materials[0].renderQueue, 3000);
  EXPECT_EQ(r3->materials[1].renderQueue, 2000);
  EXPECT_EQ(r3->materials[2].renderQueue, 2000);
}

TEST_F(SceneUtilityTest, AnimationEventsAndSlidersCallByName) {
  GameObject* o = engine.CreateObject("Majmun");
  auto* animator = o->AddComponent<Animator>();
  AnimatorController c;
  // The parameter starts at 4, so adding the component can be told apart from its VratiAnim
  // message, which writes -1.
  c.parameters.push_back({VratiAnimaciju::kParametar, AnimatorParameterType::Int, 4});
  c.states.push_back({});
  c.states.back().name = "Miruje";
  c.defaultState = "Miruje";
  ASSERT_TRUE(animator->SetController(std::move(c)));
  o->AddComponent<VratiAnimaciju>();
  EXPECT_EQ(animator->GetInteger(VratiAnimaciju::kParametar), 4);
  o->SendMessage("VratiAnim");
  EXPECT_EQ(animator->GetInteger(VratiAnimaciju::kParametar), -1);

  GameObject* s = engine.CreateObject("Rucica");
  auto* text = s->AddComponent<Text>();
  s->AddComponent<SliderHandleText>();
  // The first element spells out std::pair because the type of the whole list is deduced from it.
  // The texts carry no padding zeros: 3.0 shows as "3", not "3.0".
  for (auto [value, shown] : {std::pair{0.5f, "0.5"}, {3.0f, "3"}, {0.25f, "0.25"}, {-1.75f, "-1.75"}}) {
    // The value travels as the message's argument, in the way a slider event would pass it to a
    // method found by name.
    s->SendMessage("SetText", value);
    EXPECT_EQ(text->text, shown);
  }
}

TEST_F(SceneUtilityTest, EveryBehaviourTakesItsFieldsFromSceneData) {
  const std::string file = std::string(BAMBOO_TEST_DIR) + "/core/fixtures/scenes/utilities.json";
  // Stops the test on failure, because the lines below use the found objects without a null check.
  ASSERT_TRUE(engine.scenes().LoadSceneFile(file)) << engine.scenes().lastError();
  engine.Step(1.0 / 60);
  auto* pod = engine.Find("Pod")->GetComponent<OcistiTekstureSaMaterijala>();
  EXPECT_EQ(pod->tip, OcistiTekstureSaMaterijala::Dnevna);
  EXPECT_EQ(engine.Find("Pod")->GetComponent<MeshRenderer>()->sortingLayerName, "Pod");
  EXPECT_TRUE(engine.Find("Senka"));
  // Hidden objects are expected not to be found. Of the two icons looked up only Ikonica1 is, so
  // the index from the file has been applied.
  EXPECT_FALSE(engine.Find("Dugmici"));
  EXPECT_FALSE(engine.Find("Ikonica0"));
  EXPECT_TRUE(engine.Find("Ikonica1"));
  EXPECT_TRUE(engine.Find("Dijamanti"));
  EXPECT_FALSE(engine.Find("FreeShopDugme"));
}

}  // namespace
}  // namespace bamboo
