#pragma once
// The side scenes that carry their own shop, loaded from the real scenes of the album and of the
// nail salon (still a placeholder): the coin counter opens the shop, taps go through the scene camera as a finger
// would, and the bridge is a recorder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../core/CoreTest.h"
#include "core/flow/MedjuScenaLoader.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/CoinsKontroler.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "economy/standalone/ShopZaCoinsPosebanEkran.h"
#include "engine/input/Input.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Text.h"
#include "platform/FileResources.h"

namespace bamboo::test {

class MostSporedneScene : public Component {
  BAMBOO_COMPONENT(MostSporedneScene)
 public:
  std::vector<std::string> pozivi;
  static void RegisterMethods(auto& t) {
    using M = MostSporedneScene;
    t.Add("LogujFlurryDogadjaj", &M::LogujFlurryDogadjaj);
    t.Add("ProveriVideoReklame", &M::ProveriVideoReklame);
    t.Add("SkloniChartboost", &M::SkloniChartboost);
    t.Add("RazneFunkcije", &M::RazneFunkcije);
    t.Add("InAppKupovina", &M::InAppKupovina);
  }
  void LogujFlurryDogadjaj(std::string e) { pozivi.push_back("LogujFlurryDogadjaj(" + e + ")"); }
  void ProveriVideoReklame(std::string m) { pozivi.push_back("ProveriVideoReklame(" + m + ")"); }
  void SkloniChartboost() { pozivi.push_back("SkloniChartboost"); }
  void RazneFunkcije(std::string k) { pozivi.push_back("RazneFunkcije(" + k + ")"); }
  void InAppKupovina(std::string p) { pozivi.push_back("InAppKupovina(" + p + ")"); }
  bool Bilo(const std::string& poziv) const {
    for (const auto& p : pozivi)
      if (p == poziv) return true;
    return false;
  }
};

constexpr int kAlbum = 11, kSalon = 15;

class PosebanShopTest : public CoreTest {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  // The scene's sound table goes with this engine; no later test may reach it.
  ~PosebanShopTest() override { KontrolaZvuka::kontrolaZvuka = nullptr; }

  void Ucitaj(int scena) {
    engine.SetService<Resources>(std::make_unique<FileResources>(BAMBOO_RESOURCE_DIR));
    MedjuScenaLoader::ResetLaunchState();
    KontrolaZvuka::kontrolaZvuka = nullptr;
    // A returning player: the album's first-visit panels would cover its coin counter.
    if (scena == kAlbum) KeyStore::SetString("StickersTutorialCompleted", "aa");
    ASSERT_TRUE(engine.scenes().LoadBuildTable());
    ASSERT_TRUE(engine.scenes().LoadSceneNow(scena)) << engine.scenes().lastError();
    most = engine.CreateObject("Komunikacija")->AddComponent<MostSporedneScene>();
    shop = Objekat("ShopZaCoinsPosebanEkran")->GetComponent<ShopZaCoinsPosebanEkran>();
    novcanik = engine.Find("CoinsControler")->GetComponent<CoinsKontroler>();
    // The album is a scene of its own now; the nail salon is still a placeholder.
    kamera = engine.Find(scena == kAlbum ? "Main Camera" : "PlaceholderCamera")->GetComponent<Camera>();
    Konstante::ImaNet = true;
    engine.Step(kFrame);
  }
  void Korak(double sekundi) {
    for (int i = 0; i < int(sekundi * 60 + 0.5); ++i) engine.Step(kFrame);
  }
  // The object of that name, shown or not.
  GameObject* Objekat(const std::string& ime) const {
    const auto& svi = engine.FindAllNamed(ime);
    return svi.empty() ? nullptr : svi.front();
  }
  bool Vidi(const std::string& ime) const {
    for (GameObject* o : engine.FindAllNamed(ime))
      if (o->activeInHierarchy()) return true;
    return false;
  }
  void Tapni(const std::string& ime) {
    GameObject* o = nullptr;
    for (GameObject* c : engine.FindAllNamed(ime))
      if (c->activeInHierarchy()) o = c;
    ASSERT_NE(o, nullptr) << "no shown " << ime;
    const Vec3 p = kamera->WorldToScreenPoint(o->transform().position());
    Input::Of(engine).QueuePointerDown({p.x, p.y});
    engine.Step(kFrame);
    Input::Of(engine).QueuePointerUp({p.x, p.y});
    engine.Step(kFrame);
  }
  void Nazad() {
    Input::Of(engine).QueueKeyDown(std::string(Input::kBackKey));
    engine.Step(kFrame);
    Input::Of(engine).QueueKeyUp(std::string(Input::kBackKey));
    engine.Step(kFrame);
  }
  // The shop as the scene's coin counter opens it.
  void Otvori() {
    Tapni("DugmeShop");
    Korak(0.1);
  }
  // The balances, as the wallet reads them again when the game comes back.
  void Novac(int koini, int dijamanti) {
    Konstante::brojKoina = koini;
    Konstante::brojDijamanata = dijamanti;
    KeyStore::SetInt("brojKoina", koini);
    KeyStore::SetInt("brojDijamanata", dijamanti);
  }
  std::string Tekst(const std::string& roditelj, const std::string& put) const {
    GameObject* o = Objekat(roditelj);
    o = o ? o->Find(put) : nullptr;
    TextMesh* t = o ? o->GetComponent<TextMesh>() : nullptr;
    return t ? t->text : "<no text " + roditelj + "/" + put + ">";
  }
  // The scene is still there: the placeholder did not start its way back to the house.
  bool UScenii() { return engine.scenes().activeIndex() == scena_; }

  LogCapture log;
  MostSporedneScene* most = nullptr;
  ShopZaCoinsPosebanEkran* shop = nullptr;
  CoinsKontroler* novcanik = nullptr;
  Camera* kamera = nullptr;
  int scena_ = kSalon;
};

}  // namespace bamboo::test
