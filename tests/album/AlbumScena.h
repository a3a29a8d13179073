/*
 * Loads the real album scene for a test and drives it frame by frame. Ucitaj clears shared state,
 * loads the scene and fills the pointers the other helpers use, so it comes first; keys that the
 * load should see are stored before it. Finger and key helpers queue an event and step the engine
 * one frame, so its effect can be checked as soon as they return. Calls to the bridge end up as
 * text in MostAlbuma.
 */
#pragma once
// The real album scene (build index 11) in a test engine: the stored state set before it loads,
// the finger driven through the album camera as the runner's press, move and release are, the
// bridge a recorder, and a helper to write the album's arrays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/CoreTest.h"
#include "album/bags/StickerBagOpening.h"
#include "album/core/StickersMain.h"
#include "album/lists/Slajder_I_Kliker_Gore_Dole_Shop.h"
#include "album/pages/PageCompletedDialog.h"
#include "album/pages/PageInfoDialog.h"
#include "album/screen/MainPageInterface.h"
#include "album/screen/SwitchScene.h"
#include "core/flow/MedjuScenaLoader.h"
#include "core/screen/FixIphoneXCamera.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/ArrayStore.h"
#include "core/state/CoinsKontroler.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Text.h"
#include "platform/FileResources.h"

namespace bamboo::test {

// Takes the messages sent by name to "Komunikacija" and keeps them in order as text, with the
// argument in brackets, such as "PustiVideoReklame(x)".
class MostAlbuma : public Component {
  BAMBOO_COMPONENT(MostAlbuma)
 public:
  std::vector<std::string> pozivi;
  static void RegisterMethods(auto& t) {
    t.Add("LogujFlurryDogadjaj", &MostAlbuma::LogujFlurryDogadjaj);
    t.Add("PustiVideoReklame", &MostAlbuma::PustiVideoReklame);
  }
  void LogujFlurryDogadjaj(std::string e) { pozivi.push_back("LogujFlurryDogadjaj(" + e + ")"); }
  void PustiVideoReklame(std::string m) { pozivi.push_back("PustiVideoReklame(" + m + ")"); }
  // Counts whole matches only, so the argument and brackets must be part of the text asked for.
  int Broj(const std::string& poziv) const {
    int n = 0;
    for (const auto& p : pozivi) n += p == poziv;
    return n;
  }
};

class AlbumTest : public CoreTest {
 protected:
  static constexpr double kFrame = 1.0 / 60;
  static constexpr int kAlbum = 11;

  // The shared pointer outlives this fixture's engine, so it is cleared to keep the next test from
  // finding this one's object.
  ~AlbumTest() override { KontrolaZvuka::kontrolaZvuka = nullptr; }

  // A returning player: the album was visited before (no tutorial panels), unless told otherwise.
  void Ucitaj(bool posetio = true) {
    engine.SetService<Resources>(std::make_unique<FileResources>(BAMBOO_RESOURCE_DIR));
    // These statics last across the tests of one process and must be reset before the scene loads,
    // or its objects would start from the previous test's state.
    MedjuScenaLoader::ResetLaunchState();
    FixIphoneXCamera::ResetShared();
    KontrolaZvuka::kontrolaZvuka = nullptr;
    StickersMain::ResetShared();
    SwitchScene::ResetShared();
    MainPageInterface::ResetShared();
    PageInfoDialog::ResetShared();
    PageCompletedDialog::ResetShared();
    Slajder_I_Kliker_Gore_Dole_Shop::ResetShared();
    // A value the test has stored itself is kept.
    if (posetio && !KeyStore::HasKey("StickersTutorialCompleted"))
      KeyStore::SetString("StickersTutorialCompleted", "aa");
    // A failed assertion leaves only Ucitaj, not the test, and the pointers below then stay null.
    ASSERT_TRUE(engine.scenes().LoadBuildTable());
    ASSERT_TRUE(engine.scenes().LoadSceneNow(kAlbum)) << engine.scenes().lastError();
    // The recorder is added after the load, so calls made during the load are not in pozivi.
    most = engine.CreateObject("Komunikacija")->AddComponent<MostAlbuma>();
    album = engine.Find("StickersMainHolder")->GetComponent<StickersMain>();
    kontroler = engine.Find("TempSwitchScene")->GetComponent<SwitchScene>();
    kamera = engine.Find("Main Camera")->GetComponent<Camera>();
    novcanik = engine.Find("CoinsControler")->GetComponent<CoinsKontroler>();
    engine.Step(kFrame);
  }
  void Korak(double sekundi) {
    // Rounds to the nearest frame: 0.5 s gives 30 frames, 0.01 s gives one, and 0.005 s gives
    // none.
    for (int i = 0; i < int(sekundi * 60 + 0.5); ++i) engine.Step(kFrame);
  }
  GameObject* Objekat(const std::string& ime) const {
    // Takes the first object of the name, shown or not; Vidi is the one that asks whether any is
    // active.
    const auto& svi = engine.FindAllNamed(ime);
    return svi.empty() ? nullptr : svi.front();
  }
  bool Vidi(const std::string& ime) const {
    for (GameObject* o : engine.FindAllNamed(ime))
      if (o->activeInHierarchy()) return true;
    return false;
  }
  Vec2 Ekran(Vec3 svet) const {
    const Vec3 p = kamera->WorldToScreenPoint(svet);
    return {p.x, p.y};
  }
  void Pritisni(Vec3 svet) {
    // The event is queued before the step, and each helper steps once, so press, moves and release
    // fall in separate frames.
    Input::Of(engine).QueuePointerDown(Ekran(svet));
    engine.Step(kFrame);
  }
  void Pomeri(Vec3 svet) {
    Input::Of(engine).QueuePointerMove(Ekran(svet));
    engine.Step(kFrame);
  }
  void Pusti(Vec3 svet) {
    Input::Of(engine).QueuePointerUp(Ekran(svet));
    engine.Step(kFrame);
  }
  // Press at `od`, move there in a few steps, release at `do_`.
  void Prevuci(Vec3 od, Vec3 do_, int koraka = 6) {
    Pritisni(od);
    // From x 0 to 3 in six steps the moves land on 0.5, 1, 1.5 and so on up to 3; with press and
    // release the drag takes eight frames.
    for (int k = 1; k <= koraka; ++k) Pomeri(od + (do_ - od) * (float(k) / koraka));
    Pusti(do_);
  }
  void Tapni(const std::string& ime) {
    GameObject* o = nullptr;
    for (GameObject* c : engine.FindAllNamed(ime))
      if (c->activeInHierarchy()) o = c;
    ASSERT_NE(o, nullptr) << "no shown " << ime;
    Pritisni(o->transform().position());
    // The position is read again because the frame of the press may have moved the object.
    Pusti(o->transform().position());
  }
  void Nazad() {
    Input::Of(engine).QueueKeyDown(std::string(Input::kBackKey));
    engine.Step(kFrame);
    Input::Of(engine).QueueKeyUp(std::string(Input::kBackKey));
    engine.Step(kFrame);
  }
  // The stored arrays, as the album reads them.
  static void Cuvaj(const char* kljuc, std::initializer_list<int> indeksi, int n = 120) {
    // Every index must lie below n, as the vector does not check it; {0, 2} with n = 4 stores
    // true, false, true, false.
    std::vector<bool> v(size_t(n), false);
    for (int i : indeksi) v[size_t(i)] = true;
    ArrayStore::WriteBoolArray(kljuc, v);
  }
  static std::vector<bool> Procitaj(const char* kljuc) { return ArrayStore::ReadBoolArray(kljuc, false, 0); }
  // An index past the stored length counts as not set, so a short or empty array needs no check of
  // its own; i must not be negative.
  static bool Ima(const std::vector<bool>& v, int i) { return i < int(v.size()) && v[size_t(i)]; }
  // Where sticker i lies and where its slot is, in the world.
  Vec3 Stiker(int i) const { return album->StickersList[size_t(i)].StickerToPlace->transform().position(); }
  Vec3 Mesto(int i) const { return album->StickersList[size_t(i)].PositionToPlace->transform().position(); }
  float TrakaX() const { return album->Traka()->transform().localPosition().x; }
  bool Svira(const std::string& izvor) const {
    GameObject* o = Objekat(izvor);
    // A missing object or audio source also gives false, so false alone does not prove that the
    // source exists.
    auto* a = o ? o->GetComponent<AudioSource>() : nullptr;
    return a && a->isPlaying();
  }
  void Dijamanti(int n) {
    // The live count and the stored key are set together so that they agree whichever one is read.
    Konstante::brojDijamanata = n;
    KeyStore::SetInt("brojDijamanata", n);
  }

  LogCapture log;
  MostAlbuma* most = nullptr;
  StickersMain* album = nullptr;
  SwitchScene* kontroler = nullptr;
  Camera* kamera = nullptr;
  CoinsKontroler* novcanik = nullptr;
};

}  // namespace bamboo::test
