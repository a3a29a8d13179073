/*
 * Plays whole launches of the game against the Komunikacija bridge, with a recording host in place
 * of the platform. The test owns the key store and a Launch owns everything else, so a second
 * Launch over the same store acts as a restart of the process. Answers of the host are posted
 * through HostCallbacks, and the engine is stepped before their effects are read from the store,
 * the Konstante flags or the recorded calls. Time moves only through these steps, which lets the
 * tests check delays to within a few frames.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "bridge/Komunikacija.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "core/state/SaveLoadControll.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/services/RecordingHost.h"
#include "engine/kernel/SceneManager.h"
#include "platform/FileDataFolder.h"

namespace bamboo {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// One launch of the game: a fresh process (static state back to its start) over a store that
// may hold what earlier launches wrote.
class Launch {
 public:
  // The static state outlives an engine, so it is reset before the new bridge exists; otherwise a
  // flag left by the previous launch would leak into this one. Services and clock are set before
  // the components are added, so whatever these read at creation is already this launch's. The
  // store must outlive the launch, and the clock text must parse, since the result is dereferenced
  // directly.
  explicit Launch(MemoryKeyValueStore& store, const char* clock = "2026-06-01T10:00:00") {
    Konstante::ResetToDefaults();
    Komunikacija::ResetProcessState();
    SaveLoadControll::control = nullptr;
    engine.SetService<KeyValueStore>(std::make_unique<Forward>(store));
    auto recording = std::make_unique<RecordingHost>();
    // The pointer is taken before the move: the engine owns the host from then on, and the tests
    // only look at it.
    host = recording.get();
    engine.SetService<Host>(std::move(recording));
    callbacks = &InstallHostCallbacks(engine);
    engine.time().SetNow(*DateTime::ParseIso(clock));
    GameObject* o = engine.CreateObject("Komunikacija");
    bridge = o->AddComponent<Komunikacija>();
    o->AddComponent<SaveLoadControll>();
  }

  void Run(double seconds) {
    // Rounds to the nearest whole step, because 0.1 / kFrame may come out just under 6 and
    // truncation would lose a frame.
    for (long i = std::lround(seconds / kFrame); i > 0; --i) engine.Step(kFrame);
  }

  // Scene loads as the loader would make them, with an empty scene.
  void LoadScene(int index) {
    auto file = std::filesystem::temp_directory_path() / "bamboo-empty-scene.json";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the engine reads it. The scene has no objects; the index is what the loads differ in.
    std::ofstream(file) << R"({"objects": []})";
    ASSERT_TRUE(engine.scenes().LoadSceneFile(file.string(), index, "scene" + std::to_string(index)));
  }

  // Passes everything through to the store of the test, which outlives the launch.
  struct Forward : KeyValueStore {
    // The engine destroys its services when the launch ends. This wrapper goes with it, while the
    // store it refers to keeps its values for the next launch.
    explicit Forward(MemoryKeyValueStore& s) : s(s) {}
    void SetInt(std::string_view k, int v) override { s.SetInt(k, v); }
    void SetFloat(std::string_view k, float v) override { s.SetFloat(k, v); }
    void SetString(std::string_view k, std::string_view v) override { s.SetString(k, v); }
    int GetInt(std::string_view k, int d) const override { return s.GetInt(k, d); }
    float GetFloat(std::string_view k, float d) const override { return s.GetFloat(k, d); }
    std::string GetString(std::string_view k, std::string_view d) const override { return s.GetString(k, d); }
    bool HasKey(std::string_view k) const override { return s.HasKey(k); }
    void DeleteKey(std::string_view k) override { s.DeleteKey(k); }
    void DeleteAll() override { s.DeleteAll(); }
    // Nothing to flush, as each write has already reached the store. A test therefore cannot tell
    // from the store whether Save was called.
    void Save() override {}
    std::optional<ValueKind> KindOf(std::string_view k) const override { return s.KindOf(k); }
    std::vector<std::string> Keys() const override { return s.Keys(); }
    MemoryKeyValueStore& s;
  };

  // Owns what the three pointers below refer to; they are valid only as long as this launch.
  Engine engine;
  RecordingHost* host = nullptr;
  HostCallbacks* callbacks = nullptr;
  Komunikacija* bridge = nullptr;
};

TEST(Komunikacija, FirstStartWritesTheFirstRunValuesAndFallsBackToEnglishAfter3s) {
  MemoryKeyValueStore store;
  Launch l(store);
  l.Run(0.05);
  EXPECT_EQ(store.GetInt("Sesija"), 1);
  EXPECT_EQ(store.GetString("PrviPut"), "sad");
  EXPECT_EQ(store.GetInt("TrenutniLevel"), 1);
  EXPECT_EQ(store.GetInt("MuzikaOn"), 1);
  EXPECT_EQ(store.GetInt("NotificationOn"), 1);
  // The launch's clock, 2026-06-01, written as month/day/year.
  EXPECT_EQ(store.GetString("datumRodjenja"), "06/01/2026");
  EXPECT_EQ(store.GetInt("brojKoina"), 9999999);
  EXPECT_EQ(store.GetInt("brojDijamanata"), 10000);
  EXPECT_EQ(store.GetString("OstavljenDaSpava"), "ne");
  EXPECT_TRUE(store.HasKey("TimeOfFirstEntryKomunikacija"));
  // The start's host calls, in order.
  ASSERT_GE(l.host->calls.size(), 3u);
  EXPECT_EQ(l.host->calls[0].method, "BrisiSveNotifikacije");
  EXPECT_EQ(l.host->calls[1].method, "ProveriInstaliraneAplikacije");
  EXPECT_EQ(l.host->calls[2].method, "PokrenutTavrelZaPaljenjeIgre");
  EXPECT_EQ(std::get<std::string>(l.host->calls[2].args[0]), "ssss");
  EXPECT_FALSE(store.HasKey("jezik"));
  // Brackets the 3 s delay: 3 + 174 steps reach 2.95 s with no language stored, and 6 more reach
  // 3.05 s, when English is there.
  l.Run(2.9);
  EXPECT_FALSE(store.HasKey("jezik"));
  l.Run(0.1);
  EXPECT_EQ(store.GetString("jezik"), "Engleski");
  EXPECT_FALSE(Konstante::upaliVolumeEkran);
  // The index of the keys written this run is stored when the game goes to the background.
  l.engine.SetApplicationPaused(true);
  EXPECT_TRUE(store.HasKey("LISTA0"));
}

TEST(Komunikacija, SessionCountStopsAt4AndFirstRunValuesAreWrittenOnce) {
  MemoryKeyValueStore store;
  std::string firstEntry;
  // Six launches over one store count 1, 2, 3, 4, 4, 4.
  for (int start = 1; start <= 6; ++start) {
    Launch l(store);
    l.Run(0.05);
    EXPECT_EQ(store.GetInt("Sesija"), std::min(start, 4)) << start;
    if (start == 1) {
      firstEntry = store.GetString("TimeOfFirstEntryKomunikacija");
      // A value unlike the first-run 9999999: if a later start wrote the first-run values again,
      // the 12 would be gone.
      store.SetInt("brojKoina", 12);  // the player spent coins
    }
    EXPECT_EQ(store.GetInt("brojKoina"), 12);
    EXPECT_EQ(store.GetString("TimeOfFirstEntryKomunikacija"), firstEntry);
  }
}

TEST(Komunikacija, StartAnswersOfTheHost) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> answers;  // before the fallback
    const char* storedLanguage;                               // before the start, or null
    int sesijaBefore;
    const char* expectedLanguage;                             // null: no key
    bool expectedVolumeDialog;
  };
  // A null language means that 3.5 s after the start there is still no key, not even English. In
  // those rows the host did answer, so any of these answers, even a refused language name, also
  // stops the fallback.
  const Case cases[] = {
      {"host language stored", {{"PodesiJezik", "Ruski"}, {"UpaliIgru", "pali"}}, nullptr, 2, "Ruski", true},
      {"stored language wins", {{"PodesiJezik", "Ruski"}}, "Srpski", 2, "Srpski", false},
      {"no volume dialog on the first start", {{"UpaliIgru", "pali"}}, nullptr, 0, nullptr, false},
      {"other word, no dialog", {{"UpaliIgru", "nemoj"}}, nullptr, 3, nullptr, false},
      {"PrikaziMic stops the fallback", {{"PrikaziMic", "x"}}, nullptr, 2, nullptr, false},
      {"fallback keeps a stored language", {}, "Nemacki", 2, "Nemacki", false},
      // A name from outside becomes part of file paths: only the game's languages are stored.
      {"a path is no language", {{"PodesiJezik", "../../etc/passwd"}}, nullptr, 2, nullptr, false},
      {"an unknown name is no language", {{"PodesiJezik", "Klingonski"}}, nullptr, 2, nullptr, false},
      {"the case must match", {{"PodesiJezik", "ruski"}}, nullptr, 2, nullptr, false},
  };
  for (const auto& c : cases) {
    MemoryKeyValueStore store;
    // A count of 0 leaves the store empty, as on a first start. Otherwise the count and the
    // PrviPut mark make it look like one that an earlier launch has used.
    if (c.sesijaBefore) store.SetInt("Sesija", c.sesijaBefore);
    if (c.sesijaBefore) store.SetString("PrviPut", "sad");
    if (c.storedLanguage) store.SetString("jezik", c.storedLanguage);
    Launch l(store);
    // Half a second lets the start finish and is still well before the fallback at 3 s. The 3 s
    // after the answers then carry the launch past that moment, to 3.5 s.
    l.Run(0.5);
    for (auto [method, arg] : c.answers) l.callbacks->Post(method, std::string(arg));
    l.Run(3.0);
    if (c.expectedLanguage)
      EXPECT_EQ(store.GetString("jezik"), c.expectedLanguage) << c.name;
    else
      EXPECT_FALSE(store.HasKey("jezik")) << c.name;
    EXPECT_EQ(Konstante::upaliVolumeEkran, c.expectedVolumeDialog) << c.name;
  }
  // A late language answer is ignored: the fallback stored English first.
  MemoryKeyValueStore store;
  Launch l(store);
  // Past the 3 s delay, so English is already stored when the host's answer arrives.
  l.Run(3.1);
  l.callbacks->Post("PodesiJezik", std::string("Ruski"));
  l.Run(0.1);
  EXPECT_EQ(store.GetString("jezik"), "Engleski");
}

TEST(Komunikacija, HouseAndLoaderLoadsAreAnnouncedOncePerProcess) {
  MemoryKeyValueStore store;
  {
    Launch l(store);
    l.Run(0.05);
    l.LoadScene(1);
    l.LoadScene(2);
    l.LoadScene(1);
    // Four loads with three different indices, one of them repeated, lead to a single announcement
    // and a single RazneFunkcije call.
    l.LoadScene(18);
    EXPECT_EQ(l.host->Count("UcitanaGlavnaScena"), 1u);
    EXPECT_EQ(std::get<std::string>(l.host->Last("UcitanaGlavnaScena")->args[0]), "ssss");
    EXPECT_EQ(store.GetString("PozoviAutoSave"), "sss");
    const auto* native = l.host->Last("RazneFunkcije");
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(l.host->Count("RazneFunkcije"), 1u);
    EXPECT_EQ(std::get<std::string>(native->args[0]), "UcitajNativeADObican");
    // Only 0.05 s were stepped, so the fallback has stored no language yet; the host is told
    // English all the same.
    EXPECT_EQ(std::get<std::string>(native->args[1]), "Engleski");
    EXPECT_TRUE(Konstante::moguNotifikacije);  // that command leaves notifications alone
  }
  // The store still holds what the first launch wrote, PozoviAutoSave included. That the
  // announcement comes again shows that the guard lives in the process state and not in the store.
  Launch next(store);
  next.Run(0.05);
  next.LoadScene(2);
  EXPECT_EQ(next.host->Count("UcitanaGlavnaScena"), 1u);  // a new process announces again
}

TEST(Komunikacija, ResumeRechecksTheNetworkOnTheScheduleAndAsksForApps) {
  MemoryKeyValueStore store;
  Launch l(store);
  l.Run(0.5);
  l.engine.SetApplicationPaused(true);
  l.engine.SetApplicationPaused(false);
  // Sampled after the resume, so that queries made by the start or by the resume call itself are
  // not counted as part of the schedule.
  int before = l.host->reachabilityQueries;
  size_t appChecks = l.host->Count("ProveriInstaliraneAplikacije");
  EXPECT_EQ(appChecks, 2u);  // start and resume
  std::vector<int> seconds;
  for (int frame = 1; frame <= 20 * 60; ++frame) {
    l.engine.Step(kFrame);
    if (l.host->reachabilityQueries != before) {
      // Rounding to whole seconds absorbs a few frames of drift: a query seen in frame 61, at
      // 1.017 s, counts as second 1.
      seconds.push_back(static_cast<int>(std::lround(frame * kFrame)));
      before = l.host->reachabilityQueries;
    }
  }
  // The waits between the queries are 1, 2, 1, 2, 1, 2, 1 and 5 s. The loop runs on to 20 s, so a
  // ninth query in the last five seconds would fail the comparison.
  EXPECT_EQ(seconds, (std::vector<int>{1, 3, 4, 6, 7, 9, 10, 15}));
  l.host->reachability = Host::NotReachable;
  l.bridge->ProveriNet();
  EXPECT_FALSE(Konstante::ImaNet);
}

TEST(Komunikacija, AgeAndGenderGoToAnalyticsAndTheHost) {
  struct Case {
    const char* clock;
    int year, gender;
    const char* genderEvent;
    const char* ageEvent;
  };
  // Age is the clock's year minus the birth year: 2017 - 2005 = 12 is the top of the first group,
  // and 2017 - 1952 = 65 already counts as over 65. The same birth year 2005 gives 21 under the
  // 2026 clock, and 1996 gives 30.
  const Case cases[] = {
      {"2017-05-05T10:00:00", 2005, 1, "PLAYER_GENDER_MALE", "PLAYER_AGE_0_TO_12"},
      {"2017-05-05T10:00:00", 1952, 2, "PLAYER_GENDER_FEMALE", "PLAYER_AGE_OVER_65"},
      // The reference year is the device's current year.
      {"2026-05-05T10:00:00", 2005, 2, "PLAYER_GENDER_FEMALE", "PLAYER_AGE_18_TO_24"},
      {"2026-05-05T10:00:00", 1996, 2, "PLAYER_GENDER_FEMALE", "PLAYER_AGE_25_TO_34"},
  };
  for (const auto& c : cases) {
    MemoryKeyValueStore store;
    Launch l(store, c.clock);
    l.bridge->PosaljiGodineIPol(c.year, c.gender);
    std::vector<std::string> events;
    for (const auto& call : l.host->calls)
      if (call.method == "LogujFlurryDogadjaj") events.push_back(std::get<std::string>(call.args[0]));
    // The whole list is compared, so the gender event must come before the age event and neither
    // may be sent twice.
    EXPECT_EQ(events, (std::vector<std::string>{c.genderEvent, c.ageEvent})) << c.year;
    const auto* sent = l.host->Last("PodesiGodineIPol");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(std::get<int>(sent->args[0]), c.year);
    EXPECT_EQ(std::get<int>(sent->args[1]), c.gender);
  }
}

TEST(Komunikacija, InstalledAppFlags) {
  MemoryKeyValueStore store;
  Launch l(store);
  l.callbacks->Post("PodesavamAkoImaInstalirane", std::string("line"));
  l.callbacks->Post("PodesavamAkoImaInstalirane", std::string("Facebook"));
  l.callbacks->Post("PodesavamAkoImaInstalirane", std::string("myspace"));
  // One step is enough for the posted answers to take effect.
  l.Run(kFrame);
  EXPECT_EQ(store.GetString("ImaLine"), "sadsad");
  EXPECT_EQ(store.GetString("ImaFacebook"), "sadsad");
  l.callbacks->Post("PodesavamAkoNemaInstalirane", std::string("line"));
  l.Run(kFrame);
  // The key's presence is the flag: the answer that an app is missing deletes its key and leaves
  // the other app's alone.
  EXPECT_FALSE(store.HasKey("ImaLine"));
  EXPECT_TRUE(store.HasKey("ImaFacebook"));
}

TEST(Komunikacija, SaveFileCountResumesWhereItStopped) {
  auto dir = std::filesystem::temp_directory_path() / "bamboo-bridge-slots";
  // Slots left in the temporary folder by an earlier run would be counted too.
  std::filesystem::remove_all(dir);
  MemoryKeyValueStore store;
  Launch l(store);
  // Set before the first step, so the count, 5 s into the run, already looks in this folder.
  auto* folder = l.engine.SetService<DataFolder>(std::make_unique<FileDataFolder>(dir));
  // Slot 3 is missing, so the count stops at 2 although slot 4 exists.
  for (int n : {1, 2, 4}) folder->Write("playerInfo" + std::to_string(n) + ".dat", "x");
  l.Run(5.1);  // the count runs 5 s after the start
  EXPECT_EQ(store.GetInt("brojSacuvanihProgresa"), 2);
  // Closes the gap: slots 1 to 4 are now unbroken, and the next count, set off by the host's
  // message, reaches 4.
  folder->Write("playerInfo3.dat", "x");
  l.callbacks->Post("SnimljeniSuFajloviSaClauda", std::string("sss"));
  l.Run(kFrame);
  EXPECT_EQ(store.GetInt("brojSacuvanihProgresa"), 4);
}

TEST(Komunikacija, GenericCommandsAndPermissionAnswers) {
  MemoryKeyValueStore store;
  store.SetString("jezik", "Francuski");
  Launch l(store);
  GameObject* loader = l.engine.CreateObject("Loader");
  // Both objects start switched off, so finding them active at the end proves that an answer
  // turned them on.
  loader->SetActive(false);
  GameObject* prompt = l.engine.CreateObject("MikrofonAndroid");
  prompt->SetActive(false);
  l.bridge->loader = loader;
  l.bridge->mikrofonEkranAndroid = prompt;

  Konstante::moguNotifikacije = true;
  // Called directly and not posted, so its effect can be read without a step.
  l.bridge->RazneFunkcije("RateUS");
  EXPECT_FALSE(Konstante::moguNotifikacije);
  const auto* call = l.host->Last("RazneFunkcije");
  EXPECT_EQ(std::get<std::string>(call->args[1]), "Francuski");
  // A stored name that is none of the languages is shown as English, and English is what the host hears.
  store.SetString("jezik", "Klingonski");
  l.bridge->RazneFunkcije("RateUS");
  EXPECT_EQ(std::get<std::string>(l.host->Last("RazneFunkcije")->args[1]), "Engleski");
  // Set again because RateUS cleared it; otherwise the next check could not show that NemaNetToast
  // leaves the flag alone.
  Konstante::moguNotifikacije = true;
  l.bridge->RazneFunkcije("NemaNetToast");
  EXPECT_TRUE(Konstante::moguNotifikacije);

  l.callbacks->Post("PrikaziPrviDijalog", std::string("camera"));
  // A granted camera permission must bring up neither the microphone prompt nor the loader.
  l.callbacks->Post("ImaPermisiju", std::string("camera"));
  l.Run(kFrame);
  EXPECT_FALSE(prompt->activeSelf());
  EXPECT_FALSE(loader->activeSelf());
  l.callbacks->Post("PrikaziPrviDijalog", std::string("microphone"));
  // The refused microphone is the case that shows both objects.
  l.callbacks->Post("NemaPermisiju", std::string("microphone"));
  l.Run(kFrame);
  EXPECT_TRUE(prompt->activeSelf());
  EXPECT_TRUE(loader->activeSelf());

  // The recording host answers by method name. CheckMicPermision is static, so the call goes
  // through no bridge pointer and still reaches this launch's host, as the recorded argument
  // shows.
  l.host->boolAnswers["CheckMicPermision"] = true;
  EXPECT_TRUE(Komunikacija::CheckMicPermision());
  EXPECT_EQ(std::get<std::string>(l.host->Last("CheckMicPermision")->args[0]), "aaa");
}

}  // namespace
}  // namespace bamboo
