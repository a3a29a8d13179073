// The house scenes (2 and 18) as the player meets them, drawn offscreen: the rooms and the HUD
// show, the room bar switches rooms, a dialog opens over the room and closes with its X and with
// the Back key; screenshots of each step go to the temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "core/state/Konstante.h"
#include "core/flow/KontrolaDijaloga.h"
#include "core/flow/KontrolaEkrana3D.h"
#include "core/flow/KontrolaEkranaHUD.h"
#include "core/flow/KontrolaFullScreenEkrana.h"
#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/text/Jezici.h"
#include "engine/kernel/Engine.h"
#include "engine/input/Input.h"
#include "engine/kernel/Log.h"
#include "engine/render/Presentation.h"
#include "engine/render/Text.h"
#include "engine/services/Resources.h"
#include "engine/kernel/SceneManager.h"
#include "platform/FileResources.h"
#include "platform/HeadlessRunner.h"
#include "platform/PresentationVerbs.h"
#include "platform/RunnerScript.h"
#include "platform/SdlFonts.h"
#include "platform/SdlGraphics.h"

namespace bamboo {
namespace {

// The bridge, as far as the Back key under an advert needs it.
class Most : public Component {
  BAMBOO_COMPONENT(Most)
 public:
  // Number of times the Back key reached this object; the advert test expects exactly one.
  int puta = 0;
  // The method is published under a string name, since the code that handles Back cannot know this
  // test's own type and has to reach it by message. The string must match the message that is
  // sent.
  static void RegisterMethods(auto& t) { t.Add("SkloniChartboost", &Most::SkloniChartboost); }
  void SkloniChartboost() { ++puta; }
};

// The test parameter is the index of the scene to load. GoogleTest builds a new fixture, and so a
// new Engine, for each test and parameter, while the statics of Konstante outlive both and are
// reset by hand.
class KucaScena : public ::testing::TestWithParam<int> {
 protected:
  // The order matters: resources, fonts and graphics are in place before the scene is loaded, so
  // its objects find them when they start. A fatal failure here makes GoogleTest skip the test
  // body, so the tests may rely on a loaded scene that has already run two frames.
  void SetUp() override {
    Konstante::ResetToDefaults();
    engine.SetService<Resources>(std::make_unique<FileResources>(BAMBOO_RESOURCE_DIR));
    InstallFonts(engine);
    ASSERT_NE(InstallOffscreenGraphics(engine, 540, 960), nullptr);
    ASSERT_TRUE(engine.scenes().LoadBuildTable());
    ASSERT_TRUE(engine.scenes().LoadSceneNow(GetParam())) << engine.scenes().lastError();
    Koraci(2);
  }
  // Leaves no flag behind for the next test in the process, such as Chartboost, which one test
  // below sets to true.
  void TearDown() override { Konstante::ResetToDefaults(); }

  void Koraci(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1.0 / 60);
  }
  // Several objects may share a name, so one active match is enough. An object that is switched on
  // under an inactive parent does not count, and an unknown name gives false rather than a
  // failure.
  bool Vidi(const std::string& ime) const {
    for (GameObject* o : engine.FindAllNamed(ime))
      if (o->activeInHierarchy()) return true;
    return false;
  }
  // A finger on the object's collider, as the runner's tap does.
  void Tapni(const std::string& ime) {
    // The fatal assertion leaves this helper but not the test that called it: a target that cannot
    // be tapped is reported by name, no input is queued, and the test goes on to its next line.
    auto p = TapPoint(engine, ime);
    ASSERT_TRUE(p) << ime;
    Input& in = Input::Of(engine);
    // Move, press and release are queued together, then three frames pass, so callers can check
    // the result of the tap straight away.
    in.QueuePointerMove(*p);
    in.QueuePointerDown(*p);
    in.QueuePointerUp(*p);
    Koraci(3);
  }
  // Queues press and release of the Back key as one stroke. The three frames after it leave room
  // for a second reaction to show up, which matters where a test expects exactly one.
  void Nazad() {
    Input& in = Input::Of(engine);
    in.QueueKeyDown(std::string(Input::kBackKey));
    in.QueueKeyUp(std::string(Input::kBackKey));
    Koraci(3);
  }
  // The scene index is part of the folder name, so the runs for scenes 2 and 18 do not overwrite
  // each other's pictures. A folder that exists already is fine for create_directories.
  std::filesystem::path Folder() const {
    auto dir = std::filesystem::temp_directory_path() / ("bamboo-kuca-" + std::to_string(GetParam()));
    std::filesystem::create_directories(dir);
    return dir;
  }

  Engine engine;
};

// Other code picks screens by number, so an object in the wrong slot would open the wrong screen.
// The test compares the hub's references with the controllers in the scene, then checks the slots
// of each list.
TEST_P(KucaScena, TheSwitchersHoldAnObjectForEveryNumberTheHubShows) {
  auto* hub = engine.Find("KontrolaProtokaKrozEkrane")->GetComponent<KontrolaProtokaKrozEkrane>();
  ASSERT_NE(hub, nullptr);
  auto* dijalozi = engine.Find("KontrolaDijaloga")->GetComponent<KontrolaDijaloga>();
  auto* fs = engine.Find("KontrolaFullScreenEkrana")->GetComponent<KontrolaFullScreenEkrana>();
  auto* e3d = engine.Find("KontrolaEkrana3D")->GetComponent<KontrolaEkrana3D>();
  auto* hud = engine.Find("KontrolaEkranaHUD")->GetComponent<KontrolaEkranaHUD>();
  EXPECT_EQ(hub->ekrani3d, e3d);
  EXPECT_EQ(hub->hudEkrani, hud);
  EXPECT_EQ(hub->fullscreenEkrani, fs);
  EXPECT_EQ(hub->dijalozi, dijalozi);
  // Fatal, because the loop below indexes 0 to 40 without a bounds check.
  ASSERT_EQ(dijalozi->dijaloziSvi.size(), 41u);
  for (int n = 0; n < 41; ++n) {
    // These four numbers have no dialog, and the comparison below works both ways: an object in
    // slot 7 fails just as a null in slot 12 does.
    bool prazan = n == 7 || n == 8 || n == 15 || n == 33;
    GameObject* d = dijalozi->dijaloziSvi[n];
    EXPECT_EQ(d == nullptr, prazan) << n;
    if (d) {
      // The dot is part of the prefix, so that slot 1 does not accept "12.QuitDijalog". Slot 12
      // needs a name that begins with "12." and a child called "12.QuitDijalogKartica".
      EXPECT_TRUE(d->name().starts_with(std::to_string(n) + ".")) << d->name();
      EXPECT_FALSE(d->activeSelf()) << d->name();
      EXPECT_NE(d->Find(d->name() + "Kartica"), nullptr) << d->name();
    }
  }
  for (int n : {4, 6, 7, 9, 10, 11, 13, 14, 17, 18, 19}) {
    // at() checks the index, so a list that is too short ends the test with an exception; the
    // plain index on the next line is then known to be in range.
    ASSERT_NE(fs->ekraniFullScreen.at(n), nullptr) << n;
    EXPECT_TRUE(fs->ekraniFullScreen[n]->name().starts_with(std::to_string(n))) << n;
  }
  // The two lists number their screens independently: 6 is the shop among the full-screen screens
  // but a sleep timer dialog among the dialogs. Pinning some full names catches two entries
  // swapped between the lists, which a check of the number alone would let through.
  EXPECT_EQ(fs->ekraniFullScreen[6]->name(), "6.ShopZaCoinsEkran");
  EXPECT_EQ(fs->ekraniFullScreen[13]->name(), "13.TocakSreceEkran");
  EXPECT_EQ(dijalozi->dijaloziSvi[17]->name(), "17.SaveLoadEkran");
  EXPECT_EQ(dijalozi->dijaloziSvi[28]->name(), "28.SaveGameEkran");
  EXPECT_EQ(dijalozi->dijaloziSvi[2]->name(), "2.SharePonude");
  EXPECT_EQ(dijalozi->dijaloziSvi[5]->name(), "5.SleepTajmerDijalogNormal");
  EXPECT_EQ(dijalozi->dijaloziSvi[6]->name(), "6.SleepTajmerBezDijamanata");
  for (int n = 0; n < 14; ++n) {
    // The two room lists share their numbers but have different gaps: 11 has no 2D part, and 4 to
    // 7 have no 3D part. Code that uses a room number has to expect null in either list.
    EXPECT_EQ(hud->sobe2D.at(n) == nullptr, n == 11) << n;
    EXPECT_EQ(e3d->sobe3D.at(n) == nullptr, n >= 4 && n <= 7) << n;
  }
  EXPECT_EQ(hud->sobe2D[3]->name(), "3SobaSpavaca2d");
  EXPECT_EQ(hud->sobe2D[10]->name(), "10ChangeDressUp");
  // The objects the thought bubbles need are in place for their controller.
  for (const char* ime : {"KontrolaBubbles", "KuhinjaBubble", "KupatiloAvatar", "SlushanjeObjekat", "SpavacaBubble4"})
    EXPECT_FALSE(engine.FindAllNamed(ime).empty()) << ime;
  EXPECT_EQ(engine.FindAllNamed("KuhinjaBubble")[0]->parent()->parent()->name(), "KontrolaBubbles");
}

TEST_P(KucaScena, TheRoomBarSwitchesRoomsAndADialogClosesWithItsXAndWithBack) {
  // A failed screenshot is recorded without stopping the walk, as the later steps do not depend on
  // it.
  auto shot = [&](const char* ime) {
    EXPECT_TRUE(Presentation::Of(engine).CaptureScreenshot((Folder() / ime).string()));
  };
  // The living room and its HUD.
  EXPECT_TRUE(Vidi("0DnevnaSoba3d"));
  EXPECT_TRUE(Vidi("0DnevnaSoba2d"));
  EXPECT_TRUE(Vidi("Ljubimac"));
  EXPECT_TRUE(Vidi("ZajednickoZaSobe"));
  shot("1-dnevna.png");

  // The walk starts and ends in the living room, so each tap is a real change of room, and the
  // Back key further down is pressed in the room where it asks about quitting.
  for (auto [dugme, soba, soba3D] : {std::tuple{"KuhinjaSobaDugme", 1, "1Kuhinja3d"},
                                     {"KupatiloSobaDugme", 2, "2Kupatilo3d"},
                                     {"SpavacaSobaDugme", 3, "3SobaSpavaca3d"},
                                     {"DnevnaSobaDugme", 0, "0DnevnaSoba3d"}}) {
    SCOPED_TRACE(dugme);
    Tapni(dugme);
    EXPECT_EQ(Konstante::kojaSoba, soba);
    EXPECT_TRUE(Vidi(soba3D));
    // The number and the ending together give the name of the 2D room: 1 becomes "1Kuhinja2d" and
    // 3 becomes "3SobaSpavaca2d".
    EXPECT_TRUE(Vidi(std::to_string(soba) + (soba == 0   ? "DnevnaSoba2d"
                                             : soba == 1 ? "Kuhinja2d"
                                             : soba == 2 ? "Kupatilo2d"
                                                         : "SobaSpavaca2d")));
    if (soba == 1) shot("2-kuhinja.png");
  }

  // The hunger bubble over the pet in the living room, with its text.
  engine.Find("KontrolaProtokaKrozEkrane")->GetComponent<KontrolaProtokaKrozEkrane>()->UpaliBubble(4);
  Koraci(1);
  EXPECT_TRUE(Vidi("KuhinjaBubble"));
  shot("2-bubble.png");

  // Back in the living room asks whether to quit; the dialog's X closes it.
  Nazad();
  EXPECT_TRUE(Vidi("12.QuitDijalog"));
  EXPECT_TRUE(Konstante::dialogActive);
  shot("3-quit.png");
  Tapni("DnevnaSobaDugme");  // covered by the dialog: nothing happens underneath
  EXPECT_TRUE(Vidi("12.QuitDijalog"));
  Tapni("xDugme");
  EXPECT_FALSE(Vidi("12.QuitDijalog"));
  EXPECT_FALSE(Konstante::dialogActive);
  // The dialog lay over the room without replacing it, so the room must still be active once the
  // dialog has gone.
  EXPECT_TRUE(Vidi("0DnevnaSoba2d"));
  shot("4-zatvoren.png");

  // Back opens it and Back closes it again, without opening it anew.
  Nazad();
  EXPECT_TRUE(Vidi("12.QuitDijalog"));
  Nazad();
  EXPECT_FALSE(Vidi("12.QuitDijalog"));
  EXPECT_FALSE(Konstante::dialogActive);

  // A full-screen screen over the rooms, closed with its X back to the room.
  Tapni("PremiumShopDugme");
  EXPECT_TRUE(Vidi("6.ShopZaCoinsEkran"));
  // Unlike a dialog, a full-screen screen switches the 3D room off while it is open, and closing
  // it has to switch the room on again.
  EXPECT_FALSE(Vidi("0DnevnaSoba3d"));
  shot("5-shop.png");
  Tapni("CloseDuggme");
  EXPECT_FALSE(Vidi("6.ShopZaCoinsEkran"));
  EXPECT_TRUE(Vidi("0DnevnaSoba3d"));
  EXPECT_TRUE(Vidi("ZajednickoZaSobe"));

  // A room of its own (decorating the living room) and back with Back.
  Tapni("DecorDugme");
  EXPECT_TRUE(Vidi("4DecorDnevna2d"));
  EXPECT_FALSE(Vidi("Ljubimac"));
  shot("6-decor.png");
  Nazad();
  EXPECT_TRUE(Vidi("0DnevnaSoba2d"));
  // Back in a side room leads to the living room and stops there; the same key stroke must not go
  // on to raise the quit question.
  EXPECT_FALSE(Vidi("12.QuitDijalog"));
}

// With the advert flag set, one stroke of Back must send one message to the bridge and leave the
// house alone. The test creates the object "Komunikacija" itself, because the message is delivered
// to an object of that name.
TEST_P(KucaScena, BackUnderAnAdvertGoesToTheBridge) {
  GameObject* k = engine.CreateObject("Komunikacija");
  Most* most = k->AddComponent<Most>();
  Konstante::Chartboost = true;
  Nazad();
  EXPECT_EQ(most->puta, 1);
  EXPECT_FALSE(Vidi("12.QuitDijalog"));
}

TEST_P(KucaScena, TheRunnerDrivesTheHouse) {
  std::ostringstream out;
  HeadlessRunner runner(engine, out);
  InstallPresentationVerbs(runner, engine);
  std::string err;
  auto shot = (Folder() / "7-runner-dijalog.png").string();
  // Bedroom, living room, Back: the steps are spaced in time so that each has taken effect before
  // the next. The picture and the dump come last, while the quit dialog is open.
  auto script = ParseRunnerScript("0.1 tap SpavacaSobaDugme\n"
                                  "0.3 tap DnevnaSobaDugme\n"
                                  "0.5 key back\n"
                                  "0.7 screenshot " + shot + "\n"
                                  "0.8 dump\n",
                                  err);
  ASSERT_TRUE(script) << err;
  LogCapture log;
  EXPECT_EQ(runner.Run(1, *script, false), 0);
  EXPECT_TRUE(log.Contains("screenshot: " + shot));
  // The run's end took the house down through the quit path; the dump saw the dialog open.
  EXPECT_TRUE(engine.hasQuit());
  // The leading slash and the line break pin the match to a dumped path that ends in the dialog,
  // so a line for one of its children would not do.
  EXPECT_NE(out.str().find("/12.QuitDijalog\n"), std::string::npos) << out.str();
  // The taps went from 0 to 3 and back to 0, which leaves 3 as the previous room.
  EXPECT_EQ(Konstante::kojaSoba, 0);
  EXPECT_EQ(Konstante::prethodnaSoba, 3);
}

TEST_P(KucaScena, TheCountersShowTheStoredMoneyAndRollToACredit) {
  auto text = [this](const char* ime) { return engine.Find(ime)->GetComponent<TextMesh>(); };
  ASSERT_TRUE(Vidi("KoiniBrojTekst") && Vidi("DijamantiBrojTekst"));
  EXPECT_EQ(text("KoiniBrojTekst")->text, "2500");
  EXPECT_EQ(text("DijamantiBrojTekst")->text, "100");
  EXPECT_EQ(text("KoiniBrojTekst")->font, kSpecijalniFont) << "the font of the language, English";
  EXPECT_FLOAT_EQ(text("KoiniBrojTekst")->characterSize, 0.0425f) << "four digits";

  // A mini-game wrote the amounts while the game was away.
  engine.SetApplicationPaused(true);
  // The amounts change between pause and resume, so the counters can show them one frame later
  // only if resuming reads the store again.
  engine.prefs().SetInt("brojKoina", 1000);
  engine.prefs().SetInt("brojDijamanata", 40);
  engine.SetApplicationPaused(false);
  Koraci(1);
  EXPECT_EQ(text("KoiniBrojTekst")->text, "1000");
  EXPECT_EQ(text("DijamantiBrojTekst")->text, "40");

  GameObject* novcanik = engine.Find("CoinsControler");
  // The large credit is still rolling after three frames: the text stands at 2200, which is 1200
  // above the start, while the real amount is 1,000 + 12,345,000 = 12,346,000. The small credit
  // has arrived in full, 40 + 3 = 43.
  novcanik->SendMessage("PovecajBrojKoina", 12'345'000);
  novcanik->SendMessage("PovecajBrojDijamanata", 3);
  Koraci(3);
  EXPECT_EQ(text("KoiniBrojTekst")->text, "2200");
  EXPECT_EQ(text("DijamantiBrojTekst")->text, "43");
  // The size follows the final amount, not the four digits on display, so the text does not shrink
  // in steps while it rolls.
  EXPECT_FLOAT_EQ(text("KoiniBrojTekst")->characterSize, 0.0325f) << "sized for the real amount's eight digits";
  ASSERT_TRUE(Presentation::Of(engine).CaptureScreenshot((Folder() / "8-koini-rastu.png").string()));
}

TEST_P(KucaScena, APulsingRoomButtonGrowsAndShrinksOnScreen) {
  auto* device = dynamic_cast<SdlGraphics*>(engine.Service<GraphicsDevice>());
  ASSERT_NE(device, nullptr);
  // Just outside the kitchen button's resting edge, on the room bar: inside it while it swells.
  const int x = 270 + int((-1.7f + 0.79f) * 60), y = 480 + 7 * 60;
  // The sample point works out to pixel (216, 900): -0.91 units times 60 is -54.6, cut to -54 from
  // the centre at 270. A frame is rendered before each reading, so the colour belongs to the
  // current state of the button.
  auto green = [&] {
    Presentation::Of(engine).Render();
    Color c = device->PixelAt(x, y);
    return c.g > 0.55f && c.r < 0.5f;
  };
  EXPECT_FALSE(green());
  engine.Find("KontrolaBubbles")->SendMessage("PulsirajSobu", 1);
  // shrank can be set only after grew, so a button that never swells fails, and so does one that
  // swells and stays large.
  bool grew = false, shrank = false;
  for (int i = 0; i < 60; ++i) {
    Koraci(1);
    if (green()) grew = true;
    else if (grew) shrank = true;
  }
  EXPECT_TRUE(grew && shrank) << "one pulse within a second";
  ASSERT_TRUE(Presentation::Of(engine).CaptureScreenshot((Folder() / "9-pulsira.png").string()));
  engine.Find("KontrolaBubbles")->SendMessage("ZavrshiPulsiranje");
  // A second is allowed for the button to settle before the same pixel is read again.
  Koraci(60);
  EXPECT_FALSE(green()) << "back at rest";
}

TEST_P(KucaScena, InspectShowsTheHubsFieldsAndAButtonsAnimatorState) {
  std::ostringstream out;
  HeadlessRunner runner(engine, out);
  std::string err;
  auto script = ParseRunnerScript("0.1 inspect KontrolaProtokaKrozEkrane\n"
                                  "0.1 inspect HUD/ZajednickoZaSobe/DnevnaSobaDugme\n"
                                  "0.1 inspect 12.QuitDijalog\n",
                                  err);
  ASSERT_TRUE(script) << err;
  ASSERT_EQ(runner.Run(0.2, *script, false), 0);
  std::istringstream lines(out.str());
  std::string line;
  std::vector<nlohmann::json> seen;
  while (std::getline(lines, line)) seen.push_back(nlohmann::json::parse(line));
  // Each inspect command must print one JSON line, in script order; the fixed indexes below rely
  // on that.
  ASSERT_EQ(seen.size(), 3u) << out.str();

  const nlohmann::json& hub = seen[0];
  EXPECT_EQ(hub["path"], "KontrolaProtokaKrozEkrane");
  EXPECT_EQ(hub["activeInHierarchy"], true);
  ASSERT_EQ(hub["components"].size(), 1u);
  EXPECT_EQ(hub["components"][0]["type"], "KontrolaProtokaKrozEkrane");
  const nlohmann::json& f = hub["components"][0]["fields"];
  // A reference to another object is printed as that object's path, even when it lies inside a
  // dialog that is closed, as with the install button.
  EXPECT_EQ(f["ekrani3d"], "KontrolaEkrana3D");
  EXPECT_EQ(f["kojiZvuk"], "KontrolaZvuka");
  EXPECT_EQ(f["dugmeZaInstallGame"], "Dijalozi/13.InstallGameDijalog/InstallDugme");
  EXPECT_EQ(f["lvlKontroler"], "LevelKontroler");

  const nlohmann::json& dugme = seen[1];
  EXPECT_EQ(dugme["layer"], 5);
  // The JSON library compares numbers by value, so the integer 0 matches a printed 0.0.
  EXPECT_EQ(dugme["position"], nlohmann::json::parse("[-3.4, -7.0, 0]"));
  // Found by type, so the order of the button's components does not matter. The pointer refers
  // into seen, which is not changed after this.
  const nlohmann::json* animator = nullptr;
  for (const auto& c : dugme["components"])
    if (c["type"] == "Animator") animator = &c;
  ASSERT_NE(animator, nullptr) << dugme.dump();
  EXPECT_EQ((*animator)["state"], "Miruje");
  EXPECT_EQ((*animator)["parameters"], nlohmann::json::parse(R"({"treperiDugme": false, "dugmePritisnuto": false})"));

  // An inactive dialog is not found, as with tap.
  EXPECT_EQ(seen[2]["error"], "no active object");
}

// GoogleTest allows letters, digits and underscores in these suffixes and needs them to be unique;
// the two runs are called scena2 and scena18.
INSTANTIATE_TEST_SUITE_P(Kuce, KucaScena, ::testing::Values(2, 18),
                         [](const ::testing::TestParamInfo<int>& info) { return "scena" + std::to_string(info.param); });

}  // namespace
}  // namespace bamboo
