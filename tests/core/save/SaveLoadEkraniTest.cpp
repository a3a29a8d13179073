// The save system's dialogs in the real house scene: the rows of the slot screens, the press
// limit on slot taps, the overwrite and load questions, and the cloud dialog's requests.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "../KucaTest.h"
#include "bridge/GPlaySkripta.h"
#include "core/save/SaveGameEkran.h"
#include "core/state/SaveLoadControll.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/services/RecordingHost.h"
#include "platform/FileDataFolder.h"

namespace bamboo::test {
namespace {

namespace fs = std::filesystem;
constexpr double kFrame = 1.0 / 60.0;

// The game-services object, as far as the cloud dialog talks to it.
class GooglePlaySnimac : public Component {
  BAMBOO_COMPONENT(GooglePlaySnimac)
 public:
  static void RegisterMethods(auto& t) {
    t.Add("LogujSe", &GooglePlaySnimac::LogujSe);
    t.Add("_SaveToCloud", &GooglePlaySnimac::SaveToCloud);
    t.Add("_LoadFromCloud", &GooglePlaySnimac::LoadFromCloud);
    t.Add("SettingsProvera", &GooglePlaySnimac::SettingsProvera);
  }
  void LogujSe(bool save) { poruke.push_back(save ? "LogujSe(true)" : "LogujSe(false)"); }
  void SaveToCloud() { poruke.push_back("_SaveToCloud"); }
  void LoadFromCloud() { poruke.push_back("_LoadFromCloud"); }
  void SettingsProvera() { poruke.push_back("SettingsProvera"); }
  std::vector<std::string> poruke;
};

class SaveLoadEkrani : public KucaTest {
 protected:
  SaveLoadEkrani() : dir(fs::temp_directory_path() / ("bamboo-ekrani-" + std::to_string(::getpid()))) {
    fs::remove_all(dir);
    folder = engine.SetService<DataFolder>(std::make_unique<FileDataFolder>(dir));
    engine.SetService<Host>(std::make_unique<RecordingHost>());
    SaveLoadControll::control = nullptr;
    most->gameObject()->AddComponent<SaveLoadControll>();
    engine.DontDestroyOnLoad(most->gameObject());
    gplay = engine.CreateObject(GPlaySkripta::kObjectName)->AddComponent<GooglePlaySnimac>();
    engine.DontDestroyOnLoad(gplay->gameObject());
  }
  ~SaveLoadEkrani() override {
    SaveLoadControll::control = nullptr;
    fs::remove_all(dir);
  }
  void Run(double seconds) {
    for (long i = std::lround(seconds / kFrame); i > 0; --i) engine.Step(kFrame);
  }
  // Slots 1 to n, each with its own coins.
  void Sacuvaj(int n) {
    for (int k = 1; k <= n; ++k) {
      Konstante::brojKoina = 100 * k;
      SaveLoadControll::control->SaveGame(k);
    }
  }
  Vec2 Ekran(const std::string& ime) {
    GameObject* o = nullptr;
    for (GameObject* c : engine.FindAllNamed(ime))
      if (c->activeInHierarchy()) o = c;
    EXPECT_TRUE(o) << ime;
    auto* cam = engine.Find("InterfaceKamera")->GetComponent<Camera>();
    Vec3 s = cam->WorldToScreenPoint(o ? o->transform().position() : Vec3{});
    return {s.x, s.y};
  }
  // A finger on the object for `drzi` seconds.
  void Pritisni(const std::string& ime, double drzi = kFrame) {
    const Vec2 p = Ekran(ime);
    Input& in = Input::Of(engine);
    in.QueuePointerMove(p);
    in.QueuePointerDown(p);
    Run(drzi);
    in.QueuePointerUp(p);
    Run(3 * kFrame);
  }
  GameObject* Ekran28() const { return Objekat("28.SaveGameEkran"); }

  fs::path dir;
  DataFolder* folder = nullptr;
  GooglePlaySnimac* gplay = nullptr;
};

TEST_F(SaveLoadEkrani, RowsFollowTheSlotFilesOnBothScreens) {
  for (int n : {0, 2, 10}) {
    SCOPED_TRACE(n);
    fs::remove_all(dir);
    fs::create_directories(dir);
    Sacuvaj(n);
    ASSERT_TRUE(engine.scenes().LoadSceneNow(2));  // a new scene starts its counts from slot 1
    Run(kFrame);
    Pozovi("UpaliSaveGameEkran");
    Run(kFrame);
    for (int k = 1; k <= 10; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(Vidi("Dugme" + std::to_string(k)), k <= n);
      EXPECT_EQ(Vidi("EmptyDugme" + std::to_string(k)), k == n + 1);
      EXPECT_EQ(Vidi("Red" + std::to_string(k)), k <= n + 1);
    }
    EXPECT_EQ(KeyStore::GetInt("brojSacuvanihProgresa"), n);
    if (n > 0) {
      auto* ekran = Ekran28()->GetComponent<SaveGameEkran>();
      EXPECT_EQ(ekran->brojKoina[size_t(n - 1)]->text, std::to_string(100 * n));
      EXPECT_EQ(ekran->imenaUredjaja[size_t(n - 1)]->text, "Test tablet");
    }
    Pozovi("UpaliLoadGameEkran");
    Run(kFrame);
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(Vidi("Dugme" + std::to_string(k)), k <= n) << k;
  }
}

TEST_F(SaveLoadEkrani, TheFreeRowSavesAndASavedRowAsksFirst) {
  Sacuvaj(2);  // the auto-save's slot 1 and one more
  Pozovi("UpaliSaveGameEkran");
  Run(kFrame);
  Pritisni("EmptyDugme3", 0.3);  // held too long: nothing
  EXPECT_FALSE(SaveLoadControll::PostojiSlot(3));
  Pritisni("EmptyDugme3");
  EXPECT_TRUE(SaveLoadControll::PostojiSlot(3));
  EXPECT_EQ(KeyStore::GetInt("brojSacuvanihProgresa"), 3);
  EXPECT_TRUE(Vidi("Dugme3"));  // the new save's row at once
  EXPECT_TRUE(Vidi("EmptyDugme4"));

  // A saved row asks; yes overwrites it and the screen comes back.
  Konstante::brojKoina = 777;
  Pritisni("Dugme2");
  EXPECT_TRUE(Vidi("22.OverWriteDijalog"));
  EXPECT_EQ(KeyStore::GetString("brojKoinaZaLoadSave2"), "200");
  Pritisni("YesDugme");
  EXPECT_EQ(KeyStore::GetString("brojKoinaZaLoadSave2"), "777");
  EXPECT_TRUE(Vidi("28.SaveGameEkran"));
  // Slot 1 is the auto-save's: its button is not the screen's to overwrite.
  Pritisni("Dugme1");
  EXPECT_FALSE(Vidi("22.OverWriteDijalog"));
  // The close button goes back to the cloud dialog.
  Pritisni("xDugmeSaveLoad");
  EXPECT_TRUE(Vidi("17.SaveLoadEkran"));
}

TEST_F(SaveLoadEkrani, LoadAsksAndTheAnswerRestoresTheSlot) {
  Sacuvaj(2);
  KeyStore::SetInt("brojKoina", 5);
  Pozovi("UpaliLoadGameEkran");
  Run(kFrame);
  Pritisni("Dugme2");
  ASSERT_TRUE(Vidi("23.AreYouSureToLoad"));
  Pritisni("NoDugme");
  EXPECT_TRUE(Vidi("29.LoadGameEkran"));
  EXPECT_EQ(KeyStore::GetInt("brojKoina"), 5);
  Pritisni("Dugme2");
  Pritisni("YesDugme");
  EXPECT_EQ(engine.scenes().activeIndex(), SaveLoadControll::kScenaVracanja);
}

TEST_F(SaveLoadEkrani, TheCloudDialogSignsInFirstOrSavesAndOffersLoadSignedOutOrWithACloudSave) {
  Pozovi("UpaliSaveLoadDijalog");
  Run(kFrame);
  EXPECT_EQ(gplay->poruke, (std::vector<std::string>{"SettingsProvera"}));
  // Signed out, nobody knows whether the cloud holds a save: Load is offered (it signs in first).
  EXPECT_TRUE(Vidi("LoadDugme"));
  EXPECT_FALSE(Vidi("LoadDugmeNeAktivno"));

  // Signed out: sign in, then save; the indicator stays up (held long: the cloud dialog has no
  // press limit).
  Pritisni("SaveDugme", 0.3);
  EXPECT_EQ(gplay->poruke.back(), "LogujSe(true)");
  EXPECT_TRUE(Vidi("LoaderCekanje"));
  Konstante::prijavljenNaGoogle = true;
  Pritisni("SaveDugme");
  EXPECT_EQ(gplay->poruke.back(), "_SaveToCloud");
  engine.SetApplicationPaused(true);
  engine.SetApplicationPaused(false);
  EXPECT_FALSE(Vidi("LoaderCekanje"));

  // Signed in, the services say whether there is a cloud save: none, then one.
  engine.Find("17.SaveLoadEkran")->SendMessage("ImaSaveove", false);
  EXPECT_FALSE(Vidi("LoadDugme"));
  EXPECT_TRUE(Vidi("LoadDugmeNeAktivno"));
  engine.Find("17.SaveLoadEkran")->SendMessage("ImaSaveove", true);
  EXPECT_TRUE(Vidi("LoadDugme"));
  EXPECT_FALSE(Vidi("LoadDugmeNeAktivno"));
  Pritisni("LoadDugme");
  EXPECT_EQ(gplay->poruke.back(), "_LoadFromCloud");

  // The local screens open from here.
  Pritisni("SaveGameDugme");
  EXPECT_TRUE(Vidi("28.SaveGameEkran"));
  Pritisni("xDugmeSaveLoad");
  Pritisni("xDugme");
  EXPECT_FALSE(Vidi("17.SaveLoadEkran"));
  EXPECT_FALSE(Konstante::dialogActive);
}

}  // namespace
}  // namespace bamboo::test
