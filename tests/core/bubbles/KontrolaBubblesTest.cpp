/*
 * Drives the bubble controller in a small fixture scene and reads back what it did: which bubble
 * objects are active, which room buttons have their pulse flag set and which sound numbers reached
 * the log. The controller takes its conditions from static state and the key store, so a test sets
 * the room, the blockers or the model size first and then asks for a bubble. Sounds are seen
 * through a log capture that Pusteni empties on reading, which makes a call with an ignored result
 * a reset. The last test needs no scene and checks the position table by itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreTest.h"
#include "core/bubbles/KontrolaBubbles.h"
#include "core/bubbles/SrediTekstZaBubble.h"
#include "core/bubbles/pozicijaBubles.h"
#include "economy/WatchVideoAwesome.h"
#include "engine/anim/Animator.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Text.h"
#include "pet/potions/PotionsDijalog.h"
#include "platform/FileResources.h"
#include "rooms/UgasiGameObjekatNaVreme.h"
#include "BambooPaths.h"

namespace bamboo {

// Stands in for the pet's animation controller: counts the calls that stop its listening.
class ZapisSlushanja : public Component {
  BAMBOO_COMPONENT(ZapisSlushanja)
 public:
  // The controller knows nothing of this test class and can reach it only by message, so the name
  // registered here must match the one it sends.
  static void RegisterMethods(auto& t) { t.Add("UgasiSlushanje", &ZapisSlushanja::UgasiSlushanje); }
  void UgasiSlushanje() { ++puta; }
  int puta = 0;
};
// SetUp finds this component already on its object after the scene file is loaded, so the loader
// has to be able to create it by name.
BAMBOO_REGISTER_COMPONENT(ZapisSlushanja);

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(BAMBOO_TEST_DIR) / "core" / "fixtures";

class KontrolaBubblesTest : public test::CoreTest {
 protected:
  void SetUp() override {
    // These flags are static and outlive the engine. One left raised by an earlier test would
    // block every room bubble here, so they are lowered both before and after each test.
    PotionsDijalog::prikazanEkran = false;
    WatchVideoAwesome::prikazanVideoAwesome = false;
    engine.SetService<Resources>(std::make_unique<FileResources>(kFixtures / "bubbles"));
    // A fatal assertion in SetUp skips the test body, so a fixture that fails to load never leads
    // to the null pointers below being used.
    ASSERT_TRUE(engine.scenes().LoadSceneFile((kFixtures / "scenes" / "bubbles.json").string()))
        << engine.scenes().lastError();
    kontrola = engine.Find("Bubbles")->GetComponent<KontrolaBubbles>();
    slushanje = engine.Find("AnimationKontroler")->GetComponent<ZapisSlushanja>();
    ASSERT_TRUE(kontrola && slushanje);
  }
  void TearDown() override {
    PotionsDijalog::prikazanEkran = false;
    WatchVideoAwesome::prikazanVideoAwesome = false;
  }

  // The names of the bubbles of both sets that are shown.
  std::vector<std::string> Prikazani() const {
    std::vector<std::string> out;
    // The room set is read before the bedroom set, which fixes the order of the names. Entries may
    // be empty, as in the tests with numbers 1 of both sets, so null is skipped.
    for (const auto* list : {&kontrola->bubbles, &kontrola->bubblesZaSpavacu})
      for (GameObject* b : *list)
        if (b && b->activeSelf()) out.push_back(b->name());
    return out;
  }
  GameObject* Bubble(std::string_view name) const {
    return engine.FindAllNamed(name).empty() ? nullptr : engine.FindAllNamed(name).front();
  }
  // The room buttons that pulse, by number.
  std::vector<int> Pulsiraju() const {
    std::vector<int> out;
    // The index in dugmiciSobe is the room number. Buttons are not checked for null, so each entry
    // of the fixture needs its animator.
    for (size_t i = 0; i < kontrola->dugmiciSobe.size(); ++i)
      if (kontrola->dugmiciSobe[i]->GetBool(KontrolaBubbles::kTreperi)) out.push_back(static_cast<int>(i));
    return out;
  }
  std::string TekstOf(std::string_view bubble) const {
    return Bubble(std::string(bubble) + "Tekst")->GetComponent<TextMesh>()->text;
  }

  KontrolaBubbles* kontrola = nullptr;
  // The sounds played since the last call, by number (the sound table logs every interface sound).
  std::vector<int> Pusteni() {
    std::vector<int> out;
    const std::string kTrag = "PustiZvukInterface------------------------ ";
    // The number is what follows the trace: a line ending in the dashes, a space and 6 gives 6.
    // Lines without the trace are passed over.
    for (const std::string& line : log_->Lines())
      if (auto at = line.find(kTrag); at != std::string::npos) out.push_back(std::stoi(line.substr(at + kTrag.size())));
    // Drops the other log lines too, so a check on the log text must come before the next call of
    // Pusteni.
    log_->Clear();
    return out;
  }
  std::unique_ptr<LogCapture> log_ = std::make_unique<LogCapture>();
  ZapisSlushanja* slushanje = nullptr;
};

using Strings = std::vector<std::string>;

TEST_F(KontrolaBubblesTest, EachBlockerHidesTheShownBubbleAndShowsNoneWithoutSoundASleepDialogDoesNotBlock) {
  struct Case {
    const char* what;
    bool potions, listening, dialog, sleepDialog, watchVideo;
    bool blocked;
  };
  // Each blocker is raised alone. The sleep dialog row raises two flags: dialogActive alone
  // blocks, but together with sleepDialogActive it does not.
  const Case cases[] = {
      {"nothing else on screen", false, false, false, false, false, false},
      {"the potions screen", true, false, false, false, false, true},
      {"talk-back listening", false, true, false, false, false, true},
      {"a dialog (the language dialog)", false, false, true, false, false, true},
      {"a sleep dialog", false, false, true, true, false, false},
      {"the watch-video dialog", false, false, false, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A bubble is put up before the blockers are raised, so that a refused request can be seen to
    // hide it and not merely to show nothing.
    kontrola->UpaliBubble(0);
    ASSERT_EQ(Prikazani(), Strings{"OpstiBubble"});
    Pusteni();
    slushanje->puta = 0;

    PotionsDijalog::prikazanEkran = c.potions;
    engine.FindAllNamed("Slushanje").front()->SetActive(c.listening);
    Konstante::dialogActive = c.dialog;
    Konstante::sleepDialogActive = c.sleepDialog;
    WatchVideoAwesome::prikazanVideoAwesome = c.watchVideo;
    EXPECT_EQ(kontrola->ProveriZaBubble(), c.blocked);

    kontrola->UpaliBubble(5);
    if (c.blocked) {
      EXPECT_EQ(Prikazani(), Strings{});
      EXPECT_EQ(Pusteni(), std::vector<int>{});
      EXPECT_EQ(slushanje->puta, 0);
    } else {
      EXPECT_EQ(Prikazani(), Strings{"UmoranBubble"});
      EXPECT_EQ(Pusteni(), std::vector<int>{6});
      EXPECT_EQ(slushanje->puta, 1);  // the pet stops listening before the bubble shows
    }

    // The next round starts by showing bubble 0, which any flag still raised would refuse.
    PotionsDijalog::prikazanEkran = false;
    engine.FindAllNamed("Slushanje").front()->SetActive(false);
    Konstante::dialogActive = Konstante::sleepDialogActive = false;
    WatchVideoAwesome::prikazanVideoAwesome = false;
  }
}

TEST_F(KontrolaBubblesTest, OneBubbleOfBothSetsAtATimeAndTheBedroomSetIgnoresTheBlockers) {
  kontrola->UpaliBubble(3);
  kontrola->UpaliBubble(2);
  EXPECT_EQ(Prikazani(), Strings{"ZubiBubble"});

  Konstante::dialogActive = true;  // the sleep dialogs show the bedroom bubbles themselves
  kontrola->UpaliBubbleZaSpavacu(0);
  EXPECT_EQ(Prikazani(), Strings{"SpavaBubble"});
  EXPECT_TRUE(log_->Contains("UgasiSveBubblesZaSpavacu"));
  Konstante::dialogActive = false;

  kontrola->UpaliBubble(0);
  EXPECT_EQ(Prikazani(), Strings{"OpstiBubble"});

  // An empty bedroom entry shows nothing, hides the room bubble, and the sound still plays.
  Pusteni();
  kontrola->UpaliBubbleZaSpavacu(1);
  EXPECT_EQ(Prikazani(), Strings{});
  EXPECT_EQ(Pusteni(), std::vector<int>{6});

  // An empty room entry or a number past the list shows nothing and plays nothing.
  Pusteni();
  kontrola->UpaliBubble(1);
  kontrola->UpaliBubble(40);
  EXPECT_EQ(Prikazani(), Strings{});
  EXPECT_EQ(Pusteni(), std::vector<int>{});

  kontrola->UpaliBubbleZaSpavacu(0);
  kontrola->UgasiSveBubblesZaSpavacu();
  kontrola->UpaliBubble(4);
  kontrola->UgasiSveBubbles();
  EXPECT_EQ(Prikazani(), Strings{});
}

TEST_F(KontrolaBubblesTest, TheBubbleTakesItsRoomsTableAtTheStepOfTheModelSize) {
  struct Case {
    int soba;
    int velicina;  // 0: no stored size
    Vec3 pozicija;  // x: the room of the table, y: the step + 1
    bool greskaSobe;
  };
  // The fixture's positions spell out their own source. Room 2 at size 3 is step 2, hence {2, 3,
  // 0}; sizes 4 and 5 start over at steps 0 and 1, so room 3 at size 5 gives {3, 2, 0}.
  const Case cases[] = {
      {0, 0, {0, 1, 0}, false}, {0, 1, {0, 1, 0}, false}, {1, 2, {1, 2, 0}, false},
      {2, 3, {2, 3, 0}, false}, {3, 4, {3, 1, 0}, false}, {3, 5, {3, 2, 0}, false},  // 5 is like 2
      {1, 6, {1, 1, 0}, false},  // sizes beyond 5 do not exist: step 0
      {2, -3, {2, 1, 0}, false},
      {8, 2, {0, 2, 0}, true},  // the toilet is not a main room: the living room's table
      {13, 1, {0, 1, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "room " << c.soba << ", size " << c.velicina);
    // Size 0 removes the key instead of storing a zero, so the row covers a launch in which no
    // size was ever saved.
    if (c.velicina == 0)
      KeyStore::DeleteKey("velicinaModela");
    else
      KeyStore::SetInt("velicinaModela", c.velicina);
    Konstante::kojaSoba = c.soba;
    // A capture of its own for each row, so the complaint about room 8 cannot be counted for a
    // later row.
    LogCapture log;
    kontrola->UpaliBubble(5);
    EXPECT_EQ(Bubble("UmoranBubble")->transform().localPosition(), c.pozicija);
    EXPECT_EQ(log.Contains("Greska...nije u sobe a pali se"), c.greskaSobe);
  }
}

TEST_F(KontrolaBubblesTest, ABubblePointingToAnotherRoomPulsesThatRoomsButtonWhileItIsShown) {
  struct Case {
    int bubble;
    int soba;
    std::vector<int> pulsiraju;
  };
  const Case cases[] = {
      {4, 0, {1}}, {4, 1, {}}, {4, 2, {1}}, {4, 3, {1}},  // hunger points to the kitchen
      {6, 0, {2}}, {6, 1, {2}}, {6, 2, {}}, {6, 3, {2}},  // toilet points to the bathroom
      {4, 9, {}},  {6, 8, {}},                            // outside the main rooms: no pulse
      {0, 0, {}},  {5, 3, {}},                            // the other bubbles never pulse
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "bubble " << c.bubble << " in room " << c.soba);
    Konstante::kojaSoba = c.soba;
    kontrola->UpaliBubble(c.bubble);
    EXPECT_EQ(Pulsiraju(), c.pulsiraju);
    kontrola->UgasiSveBubbles();  // hiding the bubble ends the pulse
    EXPECT_EQ(Pulsiraju(), std::vector<int>{});
  }

  // Replacing a pointing bubble by another also ends its pulse.
  Konstante::kojaSoba = 3;
  kontrola->UpaliBubble(4);
  kontrola->UpaliBubble(0);
  EXPECT_EQ(Pulsiraju(), std::vector<int>{});

  kontrola->PulsirajSobu(3);
  // Number 7 must leave the pulse of button 3 alone, which is why 3 is started first and still
  // expected afterwards.
  kontrola->PulsirajSobu(7);  // no such button: logged, nothing else
  EXPECT_EQ(Pulsiraju(), std::vector<int>{3});
  kontrola->ZavrshiPulsiranje();
  EXPECT_EQ(Pulsiraju(), std::vector<int>{});
}

TEST_F(KontrolaBubblesTest, TheToiletBubbleStaysEightSecondsInTheBedroomAndFiveElsewhere) {
  for (int soba : {3, 0, 1}) {
    SCOPED_TRACE(soba);
    double zivot = soba == 3 ? 8 : 5;
    Konstante::kojaSoba = soba;
    kontrola->UpaliBubble(6);
    GameObject* bubble = Bubble("KupatiloAvatar");
    EXPECT_TRUE(Konstante::aktivanBubble);
    double proslo = 0;
    // Steps of 0.1 s up to about 0.2 s before the end, then four more to about 0.2 s past it: near
    // 4.8 and 5.2 s for a life of 5. The margin keeps rounding of the summed steps from deciding
    // the result.
    while (proslo < zivot - 0.2) {
      engine.Step(0.1);
      proslo += 0.1;
    }
    EXPECT_TRUE(bubble->activeSelf());
    EXPECT_FALSE(Pulsiraju().empty());
    for (int i = 0; i < 4; ++i) engine.Step(0.1);
    EXPECT_FALSE(bubble->activeSelf());
    EXPECT_FALSE(Konstante::aktivanBubble);
    EXPECT_EQ(Pulsiraju(), std::vector<int>{});  // the timed hide ends the pulse too
  }
}

TEST_F(KontrolaBubblesTest, TheTextIsTheInterfaceTextWrappedToTenCharactersSetAnewEachTimeABubbleShows) {
  kontrola->UpaliBubble(4);
  // Text 2: the comment before it takes number 1.
  EXPECT_EQ(TekstOf("KuhinjaBubble"), "Hungry!\nTake me to\nthe\nkitchen\nplease");
  kontrola->UpaliBubble(0);
  EXPECT_EQ(TekstOf("OpstiBubble"), "Hello");

  KeyStore::SetString("jezik", "Srpski");
  EXPECT_EQ(TekstOf("KuhinjaBubble"), "Hungry!\nTake me to\nthe\nkitchen\nplease");  // until shown again
  kontrola->UpaliBubble(4);
  EXPECT_EQ(TekstOf("KuhinjaBubble"), "Gladan\nsam! Vodi\nme u\nkuhinju");

  KeyStore::SetString("jezik", "Klingonski");  // no such file: the English one
  kontrola->UpaliBubble(0);
  EXPECT_EQ(TekstOf("OpstiBubble"), "Hello");
}

TEST(PodesavanjaBubbles, RecordsTransformsAsPositionsGivingAnEmptyTableItsThree) {
  Engine engine;
  GameObject* o = engine.CreateObject("Bubble");
  o->transform().setLocalPosition({1, 2, 3});
  PodesavanjaBubbles tabela;
  // Writing index 2 into an empty table makes three entries; the two not written stay at zero, as
  // the check of entry 0 shows.
  tabela.SetPositionData(o->transform(), 2);
  ASSERT_EQ(tabela.position.size(), 3u);
  EXPECT_EQ(tabela.GetPosition(2), (Vec3{1, 2, 3}));
  EXPECT_EQ(tabela.GetPosition(0), (Vec3{}));
  LogCapture log;
  // Reading past the end gives the zero position and a log line, so a caller cannot tell it from a
  // stored zero by the value alone.
  EXPECT_EQ(tabela.GetPosition(3), (Vec3{}));
  EXPECT_TRUE(log.Contains("nema pozicije 3"));
}

}  // namespace
}  // namespace bamboo
