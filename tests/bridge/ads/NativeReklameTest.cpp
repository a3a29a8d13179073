/*
 * Checks the native advert views (bubble, list tile, card and interstitial), the location names
 * and events of the bridge behind them, and the clickable text and picture. A test fills in the
 * bridge's fields or posts host callbacks, steps the engine, and then reads the scene objects and
 * the calls recorded by the host. The views read the bridge when their object is switched on, so
 * objects are built switched off, wired, and activated last. Komunikacija, Konstante and
 * MiniGamesListNative keep static state that outlives an engine, which is why the order of
 * resetting, setting and activating matters throughout.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../../core/CoreTest.h"
#include "bridge/Komunikacija.h"
#include "bridge/ads/ClickableImage.h"
#include "bridge/ads/ClickableText.h"
#include "bridge/ads/MiniGamesListNative.h"
#include "bridge/ads/NativeAdMiniGames.h"
#include "bridge/ads/NativeAdPrikaz.h"
#include "bridge/ads/NativeInterstitialController.h"
#include "bridge/ads/PodesiBubbleZaNativeAd.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/input/Physics.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Text.h"
#include "engine/services/RecordingHost.h"
#include "engine/ui/Interface.h"

namespace bamboo::test {
namespace {

// One frame in seconds. Tap spends two of these and Run divides by it, so waits in the tests come
// out as whole frames.
constexpr double kFrame = 1.0 / 60;

// The bridge with a recording host, a 540 x 960 interface camera (96 pixels a unit, centred) and
// the native-ad views built as a scene would hold them.
class NativeReklame : public CoreTest {
 protected:
  // The host is installed and the static state reset before the bridge is created, so the bridge
  // starts on both. The raw host pointer is taken before the move, because the engine owns the
  // host afterwards.
  NativeReklame() {
    auto h = std::make_unique<RecordingHost>();
    host = h.get();
    engine.SetService<Host>(std::move(h));
    Komunikacija::ResetProcessState();
    NativeInterstitialController::currentLocation.clear();
    MiniGamesListNative::isActive = false;
    bridge = engine.CreateObject("Komunikacija")->AddComponent<Komunikacija>();
    callbacks = &InstallHostCallbacks(engine);
    GameObject* cam = engine.CreateObject("HudCamera");
    cam->transform().setLocalPosition({0, 0, -10});
    camera = cam->AddComponent<Camera>();
    // The bridge and camera get one frame to start up, and the record is then cleared, so that
    // calls made during start-up do not show up in the exact lists the tests compare.
    engine.Step(kFrame);
    host->calls.clear();
  }
  // The static state is cleared on the way out as well, so a later test in the same process does
  // not inherit a loaded advert or an active list.
  ~NativeReklame() override {
    Komunikacija::ResetProcessState();
    MiniGamesListNative::isActive = false;
  }

  // Without a parent the object stays at the root. Pass active = false when a component added
  // later must find its fields filled in at the moment it is switched on.
  GameObject* Objekat(const std::string& ime, GameObject* parent = nullptr, bool active = true) {
    GameObject* o = engine.CreateObject(ime);
    if (parent) o->SetParent(parent);
    o->SetActive(active);
    return o;
  }
  // The old text "staro" makes an overwrite visible: a check for another value fails if the view
  // did not write to the mesh at all.
  GameObject* Tekst(const std::string& ime, GameObject* parent) {
    GameObject* o = Objekat(ime, parent);
    o->AddComponent<TextMesh>()->text = "staro";
    return o;
  }
  GameObject* Slika(const std::string& ime, GameObject* parent) {
    GameObject* o = Objekat(ime, parent);
    o->AddComponent<RectTransform>();
    o->AddComponent<UiImage>();
    return o;
  }
  // A collider at (x, y) units from the screen's centre.
  GameObject* Dugme(const std::string& ime, GameObject* parent, float x, float y) {
    GameObject* o = Objekat(ime, parent);
    o->transform().setLocalPosition({x, y, 0});
    o->AddComponent<BoxCollider>();
    return o;
  }
  // Takes the same units as Dugme, so Tap(2, 3) hits a button built at (2, 3): pixel 270 + 192 =
  // 462 across and 480 + 288 = 768 up. Press and release go into separate frames, so a tap lasts
  // two frames, about 0.03 seconds.
  void Tap(float x, float y) {
    Vec2 screen{270 + 96 * x, 480 + 96 * y};  // pointer pixels count up from the bottom
    Input::Of(engine).QueuePointerDown(screen);
    engine.Step(kFrame);
    Input::Of(engine).QueuePointerUp(screen);
    engine.Step(kFrame);
  }
  void Run(double seconds) {
    // Rounds to the nearest frame, so a quotient that lands just below a whole number does not
    // lose one: Run(0.6) is 36 steps and Run(0.2) is 12.
    for (long i = std::lround(seconds / kFrame); i > 0; --i) engine.Step(kFrame);
  }
  // Flurry event names in the order they were sent since the record was last cleared. The first
  // argument has to be a string, or std::get throws and the test fails.
  std::vector<std::string> Dogadjaji() const {
    std::vector<std::string> out;
    for (const auto& c : host->calls)
      if (c.method == "LogujFlurryDogadjaj") out.push_back(std::get<std::string>(c.args[0]));
    return out;
  }
  // The same for the general command channel: only the command's name is taken, and any further
  // arguments are ignored.
  std::vector<std::string> Komande() const {
    std::vector<std::string> out;
    for (const auto& c : host->calls)
      if (c.method == "RazneFunkcije") out.push_back(std::get<std::string>(c.args[0]));
    return out;
  }
  // The host's ad network registers every click area.
  void MrezaRegistruje() {
    for (const char* m : {"RegisterForBubble", "RegisterForMiniGame", "RegisterForInterstitial"})
      host->boolAnswers[m] = true;
  }

  // The native interstitial: layout 1 (a dialog) and layout 2 (full screen), each with its click
  // areas; the close, install and ad-choices buttons of both sit at the same places.
  NativeInterstitialController* Interstitial() {
    // The root stays switched off while it is being wired, so the controller is not activated with
    // half of its fields missing.
    GameObject* root = Objekat("NativeInterstitial", nullptr, false);
    auto* n = root->AddComponent<NativeInterstitialController>();
    n->HudCamera = camera;
    // Round 1 fills the fields of the first layout and round 2 their counterparts for the second.
    // Layout k ends up at dijalozi[k - 1], which the tests rely on when they index by
    // prikazanDijalog.
    for (int k = 1; k <= 2; ++k) {
      std::string s = std::to_string(k);
      GameObject* d = Objekat("Dijalog" + s, root, false);
      n->dijalozi.push_back(d);
      (k == 1 ? n->slikaNative : n->slikaNative2) = Slika("Ikona" + s, d);
      (k == 1 ? n->slikaBigNative : n->slikaBigNative2) = Slika("VelikaSlika" + s, d);
      (k == 1 ? n->titleTXT : n->titleTXTd2) = Tekst("Naslov" + s, d);
      (k == 1 ? n->callToActionTXT : n->callToActionTXTd2) = Tekst("Poziv" + s, d);
      (k == 1 ? n->descriptionTXT : n->descriptionTXTd2) = Tekst("Opis" + s, d);
      (k == 1 ? n->ctaButton : n->ctaButton2) = Dugme("Install" + s + "Dugme", d, 0, 0);
      (k == 1 ? n->closeDugme : n->closeDugmed2) = Dugme(k == 1 ? "xDugmeNativeInterstitial" : "closeDugme2", d, 2, 3);
      (k == 1 ? n->adchoicesButton : n->adchoicesButton2) = Dugme("adchoicesDugme", d, -2, 3);
    }
    // The bridge gets the root and switches it on itself when ReklamePosleChartboost arrives, so
    // tests post that callback instead of activating the object.
    bridge->nativeInterstitialObject = root;
    return n;
  }

  RecordingHost* host = nullptr;
  HostCallbacks* callbacks = nullptr;
  Komunikacija* bridge = nullptr;
  Camera* camera = nullptr;
  // Initialised before the constructor body runs, so lines logged while the bridge is being
  // created are captured too.
  LogCapture log;
};

// On a desktop the ad network registers nothing: every view hides itself and reports nothing.
TEST_F(NativeReklame, ViewsHideThemselvesWhileRegistrationFails) {
  // Everything else the views need is in place, which leaves the refused registration as the
  // reason for hiding.
  bridge->unifiedNativeAdFullyLoaded = true;
  bridge->unifiedNativeAdFullyLoadedBubble = true;
  bridge->iconBubble = {"slika", 10, 10};

  GameObject* bubble = Objekat("NativeBubble", nullptr, false);
  bubble->AddComponent<PodesiBubbleZaNativeAd>();
  bubble->SetActive(true);
  // Checked without a step in between: the bubble switches its own object off during activation.
  EXPECT_FALSE(bubble->activeSelf());

  GameObject* lista = Objekat("ListaNative", nullptr, false);
  auto* tile = lista->AddComponent<MiniGamesListNative>();
  tile->tile = Objekat("Plocica", lista);
  lista->SetActive(true);
  EXPECT_FALSE(tile->tile->activeSelf());
  // The flag follows the list object and not its tile, so it is set even though the tile has just
  // been hidden.
  EXPECT_TRUE(MiniGamesListNative::isActive);

  // A known volume, so the check further down shows that a failed show leaves the sound alone.
  AudioSystem::Of(engine).setListenerVolume(1);
  auto* n = Interstitial();
  callbacks->Post("ReklamePosleChartboost", std::string("level_end"));
  // Gives the engine a frame in which to handle the posted callback before anything is checked.
  engine.Step(kFrame);
  EXPECT_FALSE(n->gameObject()->activeSelf());
  EXPECT_FALSE(n->dijalozi[0]->activeSelf() || n->dijalozi[1]->activeSelf());
  EXPECT_FALSE(Konstante::Chartboost);
  EXPECT_EQ(AudioSystem::Of(engine).listenerVolume(), 1);
  EXPECT_EQ(engine.time().timeScale(), 1);

  EXPECT_TRUE(Dogadjaji().empty());
  // The counts show that registration was really attempted and refused, and that the views did not
  // simply skip it.
  EXPECT_EQ(host->Count("RegisterForBubble"), 2u);
  EXPECT_EQ(host->Count("RegisterForInterstitial"), 1u);
  // The failed show still ends with the command that a normal close sends, so the host is told to
  // drop the advert in both cases.
  EXPECT_EQ(Komande(), (std::vector<std::string>{"SkloniBanerBojanka", "unistiNativeInterstitialAd"}));
}

TEST_F(NativeReklame, TheCardShowsWhatTheBridgeHolds) {
  GameObject* karta = Objekat("Karta", nullptr, false);
  auto* c = karta->AddComponent<NativeAdMiniGames>();
  c->adTitle = Tekst("Naslov", karta);
  c->adDescription = Tekst("Opis", karta);
  c->callToAction = Tekst("Poziv", karta);
  c->adImage = Slika("Slika", karta);
  // The card fills itself during activation, so its four objects must be assigned before this
  // line.
  karta->SetActive(true);
  // The host has sent no texts yet. Title and description still lose their old text, while the
  // call to action falls back to words of its own.
  EXPECT_EQ(c->adTitle->GetComponent<TextMesh>()->text, "");
  EXPECT_EQ(c->adDescription->GetComponent<TextMesh>()->text, "");
  EXPECT_EQ(c->callToAction->GetComponent<TextMesh>()->text, "Install now");
  // With neither an icon nor a picture list the image object is switched off, so no blank picture
  // is shown.
  EXPECT_FALSE(c->adImage->activeSelf());
  EXPECT_TRUE(Dogadjaji().empty());

  // The host's texts, and a picture list without an icon: its first picture.
  for (auto [m, t] : {std::pair{"PodesiAdTitle", "Puzzle Land"}, {"PodesiAdDescription", "Fun shapes"},
                      {"PodesiCallToAction", "Get it"}})
    callbacks->Post(m, std::string(t));
  engine.Step(kFrame);
  bridge->texturesBubble = {{"prva", 64, 64}};
  // New bridge data does not reach a card that is already on, so the test switches it off and on
  // again to have it filled a second time.
  karta->SetActive(false);
  // The first activation switched the image off. The test turns it on by hand, so the check below
  // shows that the card leaves it on, not that the card would turn it on itself.
  c->adImage->SetActive(true);
  karta->SetActive(true);
  EXPECT_EQ(c->adTitle->GetComponent<TextMesh>()->text, "Puzzle Land");
  EXPECT_EQ(c->adDescription->GetComponent<TextMesh>()->text, "Fun shapes");
  EXPECT_EQ(c->callToAction->GetComponent<TextMesh>()->text, "Get it");
  EXPECT_TRUE(c->adImage->activeSelf());
  EXPECT_EQ(c->adImage->GetComponent<UiImage>()->sprite, "prva");
}

TEST_F(NativeReklame, TheLocationNameFollowsTheSceneTheListAndTheRoom) {
  struct Case {
    int scene;
    bool lista;
    int soba;
    bool spava;
    const char* ime;
  };
  // Rows are scene, list flag, room, sleeping, expected name. Scenes 4 to 9 have names of their
  // own, and the row for scene 5 shows that the list flag does not override them. In scene 2 the
  // list comes first, ahead of room and sleep: {2, true, 3, true} gives "mini_list", while the
  // same row without the list gives "sleep_bubble". Awake in room 3 it is "bubble_spavaca". Scene
  // 18 is named by its room as scene 2 is.
  const Case cases[] = {
      {4, false, 0, false, "Plumdrop"},     {5, true, 0, false, "Tic_Tac_Toe"}, {6, false, 0, false, "Scufflewood"},
      {7, false, 0, false, "Crumbleroo"},   {8, false, 0, false, "Huezzle"},     {9, false, 0, false, "Draw_Lines"},
      {2, true, 3, true, "mini_list"},      {2, false, 0, false, "bubble_dnevna"}, {2, false, 1, false, "bubble_kuhinja"},
      {18, false, 2, false, "bubble_kupatilo"}, {2, false, 3, true, "sleep_bubble"}, {2, false, 3, false, "bubble_spavaca"},
      {2, false, 8, false, ""},             {3, false, 12, false, ""},
  };
  // A scene file with no objects lets the test change the scene number and nothing else. It is
  // loaded once for each row under that row's number.
  auto file = std::filesystem::temp_directory_path() / "bamboo-native-empty-scene.json";
  std::ofstream(file) << R"({"objects": []})";
  for (const auto& c : cases) {
    // The bridge pointer is used after every load, so the bridge object has to survive a change of
    // scene.
    ASSERT_TRUE(engine.scenes().LoadSceneFile(file.string(), c.scene, "scena"));
    engine.Step(kFrame);
    // The static state is set after the load and its frame, so nothing that runs during them can
    // overwrite it before the name is asked for.
    MiniGamesListNative::isActive = c.lista;
    Konstante::kojaSoba = c.soba;
    Konstante::spavaAvatar = c.spava;
    EXPECT_EQ(bridge->VratiLokacijuZaReklame(), c.ime) << c.scene << " " << c.soba;
  }
  // The record is cleared because the scene loads above may have produced calls. The bridge still
  // has the state of the last row, scene 3 and room 12.
  host->calls.clear();
  bridge->PrikazanNativeBubbleAd();
  bridge->OtvoriNativeAd();
  // Showing and opening each send a total and an event for the location. The name goes between
  // "nt_" and the ending, so room 1 would give "nt_bubble_kuhinja_imp"; here nothing stands
  // between the two underscores.
  EXPECT_EQ(Dogadjaji(), (std::vector<std::string>{"nt_all_imp", "nt__imp", "nt_all_cl", "nt__cl"}));
  // Only showing the bubble sends a command to the host; opening the advert adds none.
  EXPECT_EQ(Komande(), (std::vector<std::string>{"PrikazanNativeBubbleAd"}));
  EXPECT_FALSE(Konstante::moguNotifikacije);
}

// Uklopi is static and works on plain numbers, so this test needs neither the engine nor the
// fixture.
TEST(NativeAdPrikaz, TheBigPictureFitsItsBox) {
  struct Case {
    int w, h;
    float W, H;
    Vec2 size;
  };
  // The picture keeps its proportions and the scaled side is cut to a whole number. For 1000 x 500
  // in 923 x 512, full height would need a width of 1024, so the width is 923 and the height 461.5
  // becomes 461. For 300 x 900 the height is full and 170.67 becomes 170. A picture with a zero
  // side gives a zero size instead of a division by zero.
  const Case cases[] = {
      {1000, 500, 1536, 642, {1284, 642}},  // narrower than the full-screen box: full height
      {1000, 500, 923, 512, {923, 461}},    // wider than the dialog's box: full width
      {923, 512, 923, 512, {923, 512}},
      {300, 900, 923, 512, {170, 512}},
      {0, 500, 923, 512, {0, 0}},
  };
  for (const auto& c : cases) {
    Vec2 s = NativeAdPrikaz::Uklopi(c.w, c.h, c.W, c.H);
    // Exact comparison of floats is fine here because the results are whole numbers.
    EXPECT_EQ(s.x, c.size.x) << c.w << "x" << c.h;
    EXPECT_EQ(s.y, c.size.y) << c.w << "x" << c.h;
  }
}

// Once the ad network registers, the interstitial shows one layout with the host's texts and the
// fitted picture, stops time and sound, and closes by its button, by the advert or on resume.
TEST_F(NativeReklame, TheInterstitialShowsALayoutAndEveryCloseRestoresTheGame) {
  // Must come before the first show, since registration is answered while the view is being
  // switched on.
  MrezaRegistruje();
  auto* n = Interstitial();
  AudioSystem::Of(engine).setListenerVolume(1);
  callbacks->Post("ReklamePosleChartboost", std::string("early"));  // not loaded yet: nothing
  callbacks->Post("UcitanNativeAdZaInterstitial", std::string("ima"));
  callbacks->Post("OglasJeSaVelikuSliku", std::string("da"));
  callbacks->Post("PodesiAdTitleInterstitial", std::string("Bubble Pop"));
  callbacks->Post("PodesiCallToActionInterstitial", std::string("Play"));
  callbacks->Post("PodesiDescriptionInterstitial", std::string("Pop them all"));
  engine.Step(kFrame);
  // The early request is dropped, not kept: the data that arrived after it in the same frame does
  // not bring the view up.
  EXPECT_FALSE(n->gameObject()->activeSelf());
  EXPECT_TRUE(bridge->interstitialData1.SpremnaReklamaSaSlikom());

  bridge->unifiedNativeAdFullyLoaded = true;
  // Only the picture list is set and no icon, so both image objects have to draw on this one
  // entry.
  bridge->textures = {{"velika", 1000, 500}};
  std::set<int> layouts;
  // The test does not decide which layout a show picks, so it repeats until both have been seen.
  // The limit of 40 turns a layout that does not come up into a failed check after the loop
  // instead of an endless test.
  for (int show = 0; show < 40 && layouts.size() < 2; ++show) {
    // Cleared in every round, so the exact lists below describe a single show.
    host->calls.clear();
    callbacks->Post("ReklamePosleChartboost", std::string("level_end"));
    engine.Step(kFrame);
    ASSERT_TRUE(n->gameObject()->activeSelf());
    int k = n->prikazanDijalog;
    layouts.insert(k);
    SCOPED_TRACE(k);
    // prikazanDijalog counts from 1. For k = 1 the shown layout is index 0 and the other is 2 - 1
    // = 1; for k = 2 they are 1 and 0.
    EXPECT_TRUE(n->dijalozi[size_t(k - 1)]->activeSelf());
    EXPECT_FALSE(n->dijalozi[size_t(2 - k)]->activeSelf());
    EXPECT_EQ(Komunikacija::lokacijaNativeInterstitial, "level_end");
    // The location sent with the callback becomes part of the event name, followed by the total
    // over all locations.
    EXPECT_EQ(Dogadjaji(), (std::vector<std::string>{"Int_level_end_native_imp", "Int_all_imp"}));
    EXPECT_TRUE(Konstante::Chartboost);
    EXPECT_EQ(engine.time().timeScale(), 0);
    EXPECT_EQ(AudioSystem::Of(engine).listenerVolume(), 0);
    GameObject* naslov = k == 1 ? n->titleTXT : n->titleTXTd2;
    GameObject* poziv = k == 1 ? n->callToActionTXT : n->callToActionTXTd2;
    EXPECT_EQ(naslov->GetComponent<TextMesh>()->text, "Bubble Pop");
    EXPECT_EQ(poziv->GetComponent<TextMesh>()->text, "Play");
    // Without an icon the icon shows the first picture; the big picture is fitted to its box.
    GameObject* velika = k == 1 ? n->slikaBigNative : n->slikaBigNative2;
    EXPECT_EQ(velika->GetComponent<UiImage>()->sprite, "velika");
    Vec2 size = velika->GetComponent<RectTransform>()->sizeDelta;
    // The two layouts have boxes of different size: 923 x 512 for the dialog and 1536 x 642 for
    // the full screen. The same 1000 x 500 picture therefore becomes 923 x 461 in one and 1284 x
    // 642 in the other.
    EXPECT_EQ(size.x, k == 1 ? 923 : 1284);
    EXPECT_EQ(size.y, k == 1 ? 461 : 642);

    // The ad-choices button does not close it; the layout's close button does, half a second later.
    Tap(-2, 3);
    EXPECT_TRUE(n->gameObject()->activeSelf());
    Tap(2, 3);
    // The tap itself took only two frames, well short of the half second, so the view must still
    // be there.
    EXPECT_TRUE(n->gameObject()->activeSelf());
    Run(0.6);
    EXPECT_FALSE(n->gameObject()->activeSelf());
    EXPECT_EQ(engine.time().timeScale(), 1);
    EXPECT_EQ(AudioSystem::Of(engine).listenerVolume(), 1);
    EXPECT_EQ(Komande().back(), "unistiNativeInterstitialAd");
    // The Chartboost flag is checked only after this further wait, because it may drop later than
    // the view. Waiting also keeps the next round from starting while the flag is still set.
    Run(0.2);
    EXPECT_FALSE(Konstante::Chartboost);
  }
  EXPECT_EQ(layouts, (std::set<int>{1, 2}));

  // Opening the advert: its events, then the close.
  host->calls.clear();
  callbacks->Post("ReklamePosleChartboost", std::string("level_end"));
  engine.Step(kFrame);
  // The install button of both layouts sits at the centre, so this tap works whichever one was
  // picked.
  Tap(0, 0);
  // The impression events come first and the click events are added after them, with the same
  // location in their names.
  EXPECT_EQ(Dogadjaji(), (std::vector<std::string>{"Int_level_end_native_imp", "Int_all_imp",
                                                   "Int_level_end_native_cl", "Int_all_cl"}));
  EXPECT_TRUE(log.Contains("OtvoriNativeInterstitialAd"));
  // Opening the advert closes the view after the same delay as the close button, so the wait is
  // the same.
  Run(0.6);
  EXPECT_FALSE(n->gameObject()->activeSelf());

  // The host hides it; a resume of the app closes it too.
  callbacks->Post("ReklamePosleChartboost", std::string("a"));
  // Show and hide are posted before one step, so they depend on being handled in the order of
  // posting; the other way round the view would end up visible.
  callbacks->Post("SkloniNativeAdInterstitial", std::string("x"));
  engine.Step(kFrame);
  EXPECT_FALSE(n->gameObject()->activeSelf());
  callbacks->Post("ReklamePosleChartboost", std::string("b"));
  engine.Step(kFrame);
  ASSERT_TRUE(n->gameObject()->activeSelf());
  // No step follows the resume, so the view has to close and time has to run again within the call
  // itself.
  engine.SetApplicationPaused(true);
  engine.SetApplicationPaused(false);
  EXPECT_FALSE(n->gameObject()->activeSelf());
  EXPECT_EQ(engine.time().timeScale(), 1);

  // A new advert is asked for: the flag clears at once.
  callbacks->Post("UcitajNoviNativeIntestitial");
  engine.Step(kFrame);
  EXPECT_FALSE(bridge->unifiedNativeAdFullyLoaded);
}

// Follows both small views through showing, clicking and closing. The bubble and the tile share
// the bridge's texts and icon, but only the tile is shown here to depend on
// unifiedNativeAdFullyLoadedBubble.
TEST_F(NativeReklame, TheBubbleAndTheTileShowTheAdvertOnceRegistered) {
  MrezaRegistruje();
  // The title has to reach the bridge before the bubble is switched on, since that is when the
  // bubble copies it.
  callbacks->Post("PodesiAdTitle", std::string("Color Fun"));
  engine.Step(kFrame);
  bridge->iconBubble = {"ikona", 32, 32};

  GameObject* b = Objekat("NativeBubble", nullptr, false);
  auto* bubble = b->AddComponent<PodesiBubbleZaNativeAd>();
  bubble->HudCamera = camera;
  bubble->titleTXT = Tekst("Naslov", b);
  bubble->callToActionTXT = Tekst("Poziv", b);
  bubble->ikonica = Slika("Ikonica", b);
  // Neither button is assigned to a field of the bubble; they are told apart by their object
  // names, so the names must stay exactly as they are.
  Dugme("nativeAdDugme", b, 0, 0);
  Dugme("adchoiceDugme", b, 2, 0);
  // Room 1 is what puts "bubble_kuhinja" into the event names below.
  Konstante::kojaSoba = 1;
  b->SetActive(true);
  EXPECT_TRUE(b->activeSelf());
  EXPECT_EQ(bubble->titleTXT->GetComponent<TextMesh>()->text, "Color Fun");
  EXPECT_EQ(bubble->callToActionTXT->GetComponent<TextMesh>()->text, "Install now");
  EXPECT_EQ(bubble->ikonica->GetComponent<UiImage>()->sprite, "ikona");
  EXPECT_EQ(Dogadjaji(), (std::vector<std::string>{"nt_all_imp", "nt_bubble_kuhinja_imp"}));
  Tap(2, 0);
  // The ad-choices button does not count as a click on the advert, so the two impression events
  // are still the whole list.
  EXPECT_EQ(Dogadjaji().size(), 2u);
  Tap(0, 0);
  EXPECT_EQ(Dogadjaji(), (std::vector<std::string>{"nt_all_imp", "nt_bubble_kuhinja_imp", "nt_all_cl",
                                                   "nt_bubble_kuhinja_cl"}));

  // The tile waits for a fully loaded advert.
  GameObject* lista = Objekat("ListaNative", nullptr, false);
  auto* tile = lista->AddComponent<MiniGamesListNative>();
  // The component sits on the list object and the tile is its child, so the tile can be hidden
  // while the component stays active.
  tile->tile = Objekat("Plocica", lista);
  tile->adTitle = Tekst("NaslovPlocice", tile->tile);
  tile->adImage = Slika("SlikaPlocice", tile->tile);
  lista->SetActive(true);
  // Registration would succeed here, so it is the missing loaded flag that keeps the tile hidden.
  EXPECT_FALSE(tile->tile->activeSelf());
  lista->SetActive(false);
  EXPECT_FALSE(MiniGamesListNative::isActive);
  bridge->unifiedNativeAdFullyLoadedBubble = true;
  // The tile makes its decision on activation; setting the flag alone would not bring it up, so
  // the list was switched off first.
  lista->SetActive(true);
  EXPECT_TRUE(tile->tile->activeSelf());
  EXPECT_EQ(tile->adTitle->GetComponent<TextMesh>()->text, "Color Fun");
  // Room 1 is still set, but the active list takes precedence over it.
  EXPECT_EQ(bridge->VratiLokacijuZaReklame(), "mini_list");
  tile->CloseAd();
  EXPECT_FALSE(tile->tile->activeSelf());
  callbacks->Post("UcitajNoviNativeBubble");
  engine.Step(kFrame);
  EXPECT_FALSE(bridge->unifiedNativeAdFullyLoadedBubble);
}

// A tap on a character of a clickable text hits that character, wherever the text stands.
TEST_F(NativeReklame, ATapOnACharacterOfAClickableTextHitsThatCharacter) {
  GameObject* o = Objekat("Tekst");
  auto* mesh = o->AddComponent<TextMesh>();
  mesh->text = "Tap a word";
  mesh->anchor = TextAnchor::MiddleCenter;
  mesh->characterSize = 0.5f;
  auto* ct = o->AddComponent<ClickableText>();
  ct->kamera = camera;
  int clicks = 0;
  // The lambda refers to a local counter, so no click may be delivered once the test body has
  // ended.
  ct->customEventOnTextClick.kod = [&] { ++clicks; };
  engine.Step(kFrame);
  // The component finds the text mesh on its own object; the test does not assign it.
  ASSERT_EQ(ct->_text, mesh);

  // The second place is off the centre: a hit test that ignored the object's position would pass
  // at the origin and fail there.
  for (Vec3 place : {Vec3{0, 0, 0}, Vec3{-1.5f, 2, 0}}) {
    o->transform().setLocalPosition(place);
    const auto quads = ct->CharacterQuads();
    // "Tap a word" has ten characters including its two spaces at 3 and 5, so a quad's index is
    // also the index into the string.
    ASSERT_EQ(quads.size(), 10u);
    for (size_t i = 0; i < quads.size(); ++i) {
      if (i == 3 || i == 5) continue;  // the spaces are characters too, but test the letters
      Vec2 c{(quads[i].topLeft.x + quads[i].bottomRight.x) / 2, (quads[i].topLeft.y + quads[i].bottomRight.y) / 2};
      // Quads are in the text's own space. The centre goes through the world matrix and then to
      // the screen, and CharacterIndex has to come back the same way from the ray.
      Vec3 screen = camera->WorldToScreenPoint(o->transform().worldMatrix().Apply({c.x, c.y, 0}));
      EXPECT_EQ(ct->CharacterIndex(camera->ScreenPointToRay({screen.x, screen.y, 0})), int(i)) << i;
    }
    // Beside the text: no character.
    Vec3 beside = camera->WorldToScreenPoint(o->transform().worldMatrix().Apply({quads.back().bottomRight.x + 0.5f, 0, 0}));
    EXPECT_EQ(ct->CharacterIndex(camera->ScreenPointToRay({beside.x, beside.y, 0})), -1);
  }

  // A click on the 'w' runs the scene's event and names the word.
  const auto quads = ct->CharacterQuads();
  // Index 6 is the 'w'. The quads are read again after the loop, and the world matrix below
  // accounts for the place the text was last moved to.
  Vec2 w{(quads[6].topLeft.x + quads[6].bottomRight.x) / 2, (quads[6].topLeft.y + quads[6].bottomRight.y) / 2};
  Vec3 s = camera->WorldToScreenPoint(o->transform().worldMatrix().Apply({w.x, w.y, 0}));
  Input::Of(engine).QueuePointerDown({s.x, s.y});
  engine.Step(kFrame);
  Input::Of(engine).QueuePointerUp({s.x, s.y});
  engine.Step(kFrame);
  EXPECT_EQ(clicks, 1);
  // The hit is a single character, yet the log names the whole word around it, up to the space or
  // the end of the text.
  EXPECT_TRUE(log.Contains("kliknuta rec: word"));
  EXPECT_TRUE(log.Contains("ovde zovi klik"));
}

// A click on a clickable picture sends the scene's message; a press that slides off it does not.
TEST_F(NativeReklame, AClickOnAClickablePictureRunsTheScenesEvent) {
  GameObject* slika = Dugme("KlikSlika", nullptr, 0, 0);
  auto* ci = slika->AddComponent<ClickableImage>();
  ci->kamera = camera;
  // The message has the form Object.Method: the name of a scene object, here the bridge made by
  // the fixture, then a method of it.
  ci->customEventOnImageClick.poruka = "Komunikacija.UcitajNoviNativeBubble";
  // This flag is the probe: UcitajNoviNativeBubble clears it, so it tells whether the message was
  // delivered.
  bridge->unifiedNativeAdFullyLoadedBubble = true;
  Input::Of(engine).QueuePointerDown({270, 480});
  engine.Step(kFrame);
  // The release is 192 pixels, or 2 units, to the right of the press and so no longer over the
  // picture.
  Input::Of(engine).QueuePointerUp({270 + 192, 480});
  engine.Step(kFrame);
  EXPECT_TRUE(bridge->unifiedNativeAdFullyLoadedBubble);
  Tap(0, 0);
  EXPECT_FALSE(bridge->unifiedNativeAdFullyLoadedBubble);

  // A message without a dot cannot be split into object and method; it is logged and nothing is
  // called.
  ci->customEventOnImageClick.poruka = "NoDot";
  Tap(0, 0);
  EXPECT_TRUE(log.Contains("event \"NoDot\" is not Object.Method"));
}

}  // namespace
}  // namespace bamboo::test
