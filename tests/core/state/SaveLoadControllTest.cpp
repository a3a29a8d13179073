/*
 * Exercises SaveLoadControll end to end: keys go into KeyStore, SaveGame turns them into a slot
 * file, and LoadGame or SetPlayerData brings them back over several frames while scenes change.
 * The fixture supplies a real folder on disk and a fixed clock, so tests can read the files
 * themselves and compare exact text. A restore needs engine frames after its call, so Run has to
 * step the engine before the result is read. The last test uses POSIX fork and kill to stop a real
 * process while it saves.
 */
#include "core/state/SaveLoadControll.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <thread>

#include "../CoreTest.h"
#include "core/flow/MedjuScenaLoader.h"
#include "core/state/SaveRecordCodec.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "engine/services/RecordingHost.h"
#include "platform/FileDataFolder.h"

namespace bamboo::test {
namespace {

namespace fs = std::filesystem;
constexpr double kFrame = 1.0 / 60.0;

// The save controller on a kept bridge object, over a data folder of its own, with empty scenes
// for the loader (1), the house (2) and the restore splash (12).
class SaveLoadControllTest : public CoreTest {
 protected:
  // The process id in the name keeps test processes that run side by side out of each other's
  // folder; remove_all clears what an earlier process with the same id left.
  SaveLoadControllTest() : dir(fs::temp_directory_path() / ("bamboo-slots-" + std::to_string(::getpid()))) {
    fs::remove_all(dir);
    folder = engine.SetService<DataFolder>(std::make_unique<FileDataFolder>(dir));
    engine.SetService<Host>(std::make_unique<RecordingHost>());
    const fs::path empty = dir / "empty-scene.json";
    std::ofstream(empty) << R"({"objects": []})";
    engine.scenes().SetBuildTable({{1, "1.Loader", empty.string()},
                                   {2, "2.House", empty.string()},
                                   {12, "12.RestoreSplash", empty.string()}});
    engine.time().SetNow(*DateTime::ParseIso("2024-03-03T14:05:09"));
    MedjuScenaLoader::ResetLaunchState();
    // A static pointer would carry the component of one test into the next, so it is cleared here
    // and again in the destructor.
    SaveLoadControll::control = nullptr;
    GameObject* bridge = engine.CreateObject("Komunikacija");
    // A restore passes through several scenes, so the object that runs it has to survive their
    // loading.
    engine.DontDestroyOnLoad(bridge);
    save = bridge->AddComponent<SaveLoadControll>();
  }
  ~SaveLoadControllTest() override {
    SaveLoadControll::control = nullptr;
    fs::remove_all(dir);
  }

  void Run(double seconds) {
    // Rounds to whole frames, so a quotient that lands just under 12 for 0.2 seconds still gives
    // 12 steps.
    for (long i = std::lround(seconds / kFrame); i > 0; --i) engine.Step(kFrame);
  }
  PlayerPrefsData Slot(int n) {
    auto bytes = folder->Read(SaveLoadControll::PutanjaSlota(n));
    EXPECT_TRUE(bytes);
    // Decode throws on bytes it refuses, so a damaged slot fails the calling test here.
    return SaveRecordCodec::Decode(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
  }
  // A few keys of every kind, as a short game leaves them.
  void Play(int coins) {
    KeyStore::SetInt("brojKoina", coins);
    KeyStore::SetInt("TrenutniLevel", 6);
    KeyStore::SetFloat("EnergijaSobaIgra", 42.5f);
    KeyStore::SetString("jezik", "Srpski");
    // The record's own balances come from these fields, not from the keys: the first slot test
    // expects 12 diamonds in the record although no diamond key was written.
    Konstante::brojKoina = coins;
    Konstante::level = 6;
    Konstante::brojDijamanata = 12;
  }

  fs::path dir;
  DataFolder* folder = nullptr;
  SaveLoadControll* save = nullptr;
};

TEST_F(SaveLoadControllTest, SlotHoldsEveryIndexedKeyButTheSkipList) {
  Play(500);
  // One letter longer than the skipped NumOfGames, yet expected in the slot: the skip list matches
  // whole names, not prefixes.
  KeyStore::SetInt("NumOfGamesX", 3);
  for (const char* skipped : {"NumOfGames", "StaroVremeIzlaz", "versionMiniGames", "Stickerunlocked4", "progres2"})
    KeyStore::SetString(skipped, "x");
  // Written once and deleted since: saved with the empty value of its kind.
  KeyStore::SetString("GiftFlag", "sss");
  KeyStore::SetInt("staroBrojanje", 8);
  KeyStore::DeleteKey("GiftFlag");
  KeyStore::DeleteKey("staroBrojanje");

  save->SaveGame(3);
  PlayerPrefsData want;
  want.DeviceID = "Test tablet";
  want.vremeFajla = "March 3rd, 2024 @ 14:05:09";
  want.lvl_igraca = 6;
  want.brojKoina = 500;
  want.brojDijamanata = 12;
  // Keys stand in the order of their first write within each kind, and the skipped string keys
  // written between these two leave no gap.
  want.kljuceviString = {"jezik", "GiftFlag"};
  want.vrednostiString = {"Srpski", ""};
  want.kljuceviInt = {"brojKoina", "TrenutniLevel", "NumOfGamesX", "staroBrojanje"};
  want.vrednostiInt = {500, 6, 3, 0};
  want.kljuceviFloat = {"EnergijaSobaIgra"};
  want.vrednostiFloat = {42.5f};
  want.brojStringova = 2;
  want.brojIntova = 4;
  want.brojFloatova = 1;
  EXPECT_EQ(Slot(3), want);
  // The slot's header is in its keys at once.
  EXPECT_EQ(KeyStore::GetString("brojKoinaZaLoadSave3"), "500");
  EXPECT_EQ(KeyStore::GetString("VremeCuvanja3"), "March 3rd, 2024 @ 14:05:09");
  EXPECT_EQ(KeyStore::GetString("imeUredjaja3"), "Test tablet");

  // Saving again into the same slot replaces it, with nothing left beside it.
  KeyStore::SetInt("brojKoina", 9);
  save->SaveGame(3);
  // Writing an existing key keeps its place in the index, so brojKoina is still entry 0.
  EXPECT_EQ(Slot(3).vrednostiInt[0], 9);
  // The scene file comes from the fixture; a temporary file left by the second save would appear
  // here as a third name.
  EXPECT_EQ(folder->List(""), (std::vector<std::string>{"empty-scene.json", "playerInfo3.dat"}));
}

TEST_F(SaveLoadControllTest, GoodSlotReplacesTheStoreThroughTheSplashAndLandsInTheHouse) {
  Play(500);
  KeyStore::SetString("GiftFlag", "sss");
  KeyStore::DeleteKey("GiftFlag");
  save->SaveGame(1);
  Play(20);
  // Written after the save, so its absence later shows that the restore replaces the whole store
  // and does not merge the slot into it.
  KeyStore::SetString("posleCuvanja", "x");

  save->LoadGame(1);
  Run(kFrame);
  EXPECT_EQ(engine.scenes().activeIndex(), 12);
  EXPECT_EQ(KeyStore::GetInt("brojKoina"), 20);  // nothing is touched before the first wait
  Run(0.2);
  EXPECT_EQ(KeyStore::GetInt("brojKoina"), 500);
  EXPECT_EQ(KeyStore::GetInt("TrenutniLevel"), 6);
  EXPECT_FALSE(KeyStore::HasKey("posleCuvanja"));
  EXPECT_TRUE(KeyStore::HasKey("GiftFlag"));  // a deleted flag comes back
  EXPECT_EQ(store.GetString("LISTA0"), "brojKoina###2");  // the index is written back with the keys
  EXPECT_GT(store.saves, 0);
  // Fifteen more frames make 28 since LoadGame. By then the splash has handed over to the loader
  // scene, and the house is set as the loader's next target. Later tests run 30 frames at once to
  // cover the same path.
  Run(0.25);
  EXPECT_EQ(engine.scenes().activeIndex(), 1);
  EXPECT_EQ(MedjuScenaLoader::sceneForLoadMedjuscena, 2);
}

TEST_F(SaveLoadControllTest, BadSlotsAndCloudBytesLeaveTheStoreAndTheSceneAsTheyWere) {
  Play(500);
  save->SaveGame(1);
  const std::string good = *folder->Read("/playerInfo1.dat");
  folder->Write("/playerInfo2.dat", good.substr(0, good.size() / 2));
  std::string corrupt = good;
  // XOR with a non-zero value always changes the byte, and the length stays the same, so this slot
  // is damaged without being cut short.
  corrupt[corrupt.size() / 3] ^= 0x5A;
  corrupt[corrupt.size() / 2] ^= 0x5A;
  folder->Write("/playerInfo3.dat", corrupt);
  // Makes the live store differ from the saved 500 coins, so even a partial restore would show in
  // the comparison.
  Play(20);
  engine.scenes().LoadSceneNow(2);
  const auto before = store.values();

  struct Case {
    const char* what;
    std::function<void()> restore;
    const char* log;
  };
  const std::vector<uint8_t> garbage = {0, 1, 2, 3, 4, 5};
  const Case cases[] = {
      {"missing", [&] { save->LoadGame(7); }, "there is no slot file /playerInfo7.dat"},
      {"cut", [&] { save->LoadGame(2); }, "slot file /playerInfo2.dat holds no saved game"},
      {"corrupt", [&] { save->LoadGame(3); }, "slot file /playerInfo3.dat holds no saved game"},
      {"cloud bytes", [&] { EXPECT_FALSE(save->SetPlayerData(garbage)); }, "the cloud bytes hold no saved game"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh capture for each case, so a line logged by an earlier one cannot satisfy the check.
    LogCapture log;
    c.restore();
    // Sixty frames, about twice what a good restore takes, so a restore that starts late would be
    // noticed too.
    Run(1);
    EXPECT_TRUE(log.Contains(c.log));
    EXPECT_EQ(engine.scenes().activeIndex(), 2);
    EXPECT_EQ(store.values(), before);
  }
}

TEST_F(SaveLoadControllTest, CloudBytesRestoreWithoutTouchingTheSlots) {
  Play(500);
  save->SaveGame(1);
  const std::string slot = *folder->Read("/playerInfo1.dat");
  // Taken while the store still holds 500 coins; after Play(20) the bytes would carry 20 and the
  // check below would prove nothing.
  const std::vector<uint8_t> cloud = save->GetPlayerData();
  Play(20);
  EXPECT_TRUE(save->SetPlayerData(cloud));
  Run(0.5);
  EXPECT_EQ(KeyStore::GetInt("brojKoina"), 500);
  EXPECT_EQ(engine.scenes().activeIndex(), 1);
  EXPECT_EQ(*folder->Read("/playerInfo1.dat"), slot);
  EXPECT_FALSE(folder->Exists("/playerInfo2.dat"));
}

// A slot from outside with negative balances and level, or diamonds above the cap: the slot
// screen shows them within their ranges, and the restore writes them back so.
TEST_F(SaveLoadControllTest, RestoredBalancesAndLevelAreKeptWithinTheirRanges) {
  struct Case {
    int koini, dijamanti, level;
    const char *koiniPosle, *dijamantiPosle, *levelPosle;
  };
  // Coins and diamonds stop at 0 and the level at 1. In the second row 2,000,000,000 still fits an
  // int but exceeds the diamond cap of 99,999,999.
  const Case cases[] = {{-500, -7, -3, "0", "0", "1"},
                        {INT_MIN, 2'000'000'000, 0, "0", "99999999", "1"},
                        {1200, 30, 4, "1200", "30", "4"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.koini);
    Play(c.koini);
    // These overrides must follow Play, which sets the level to 6 and Konstante's diamonds to 12.
    KeyStore::SetInt("brojDijamanata", c.dijamanti);
    KeyStore::SetInt("TrenutniLevel", c.level);
    Konstante::brojDijamanata = c.dijamanti;
    Konstante::level = c.level;
    save->SaveGame(1);
    save->PodesiLoadSaveEkranNaPocetku(1);
    EXPECT_EQ(KeyStore::GetString("brojKoinaZaLoadSave1"), c.koiniPosle);
    EXPECT_EQ(KeyStore::GetString("brojDijamanataZaLoadSave1"), c.dijamantiPosle);
    EXPECT_EQ(KeyStore::GetString("TrenutniLevelZaLoadSave1"), c.levelPosle);
    // Moves coins to 20 and the level to 6, values no row expects, so a load that did nothing
    // would fail.
    Play(20);
    save->LoadGame(1);
    Run(0.5);
    EXPECT_EQ(std::to_string(KeyStore::GetInt("brojKoina")), c.koiniPosle);
    EXPECT_EQ(std::to_string(KeyStore::GetInt("brojDijamanata")), c.dijamantiPosle);
    EXPECT_EQ(std::to_string(KeyStore::GetInt("TrenutniLevel")), c.levelPosle);
  }
}

TEST_F(SaveLoadControllTest, SlotHeadersAreCountedUpToTheFirstGap) {
  // Slot 3 is left out, so the count has to stop at 2 although slot 4 exists. The coins, 100 times
  // the slot number, tell which slot a header was read from.
  for (int n : {1, 2, 4}) {
    Play(100 * n);
    save->SaveGame(n);
  }
  save->PodesiLoadSaveEkranNaPocetku(2);
  EXPECT_EQ(KeyStore::GetInt("brojSacuvanihProgresa"), 2);
  EXPECT_EQ(KeyStore::GetString("brojKoinaZaLoadSave1"), "100");
  EXPECT_EQ(KeyStore::GetString("brojKoinaZaLoadSave2"), "200");
  EXPECT_EQ(KeyStore::GetString("TrenutniLevelZaLoadSave2"), "6");
  EXPECT_EQ(KeyStore::GetString("brojDijamanataZaLoadSave2"), "12");
}

TEST(SaveLoadControllVreme, SuffixFollowsTheLastDigitOfTheDay) {
  struct Case {
    int day;
    const char* text;
  };
  // The last digit alone decides: 1, 11 and 31 take "st", 12 takes "nd", 13 takes "rd", while 4
  // and 20 take "th".
  const Case cases[] = {{3, "March 3rd, 2024 @ 14:05:09"},   {1, "March 1st, 2024 @ 14:05:09"},
                        {2, "March 2nd, 2024 @ 14:05:09"},   {4, "March 4th, 2024 @ 14:05:09"},
                        {11, "March 11st, 2024 @ 14:05:09"}, {12, "March 12nd, 2024 @ 14:05:09"},
                        {13, "March 13rd, 2024 @ 14:05:09"}, {20, "March 20th, 2024 @ 14:05:09"},
                        {31, "March 31st, 2024 @ 14:05:09"}};
  for (const Case& c : cases) EXPECT_EQ(SaveLoadControll::FormatirajVreme({2024, 3, c.day, 14, 5, 9}), c.text);
  // Short numbers are padded with zeros, the year to four digits and the hour to two.
  EXPECT_EQ(SaveLoadControll::FormatirajVreme({987, 12, 24, 7, 0, 0}), "December 24th, 0987 @ 07:00:00");
}

// A process killed at any moment of a slot write leaves a slot that reads: the old record or the
// new one.
TEST_F(SaveLoadControllTest, KillDuringASlotWriteLeavesTheOldOrTheNewSlot) {
  auto fill = [](int coins) {
    // All 3000 values carry one letter derived from the coins (1 gives 'b', 2 gives 'c', 27 gives
    // 'b' again), so a slot mixed from two neighbouring saves can be told from a whole one. The
    // bulk also makes each write take longer.
    for (int i = 0; i < 3000; ++i) KeyStore::SetString("kljuc" + std::to_string(i), std::string(64, char('a' + coins % 26)));
    KeyStore::SetInt("brojKoina", coins);
  };
  fill(1);
  save->SaveGame(1);
  for (int delayMs : {1, 3, 7, 15, 30}) {
    SCOPED_TRACE(delayMs);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Log::SetSink([](LogLevel, std::string_view) {});
      // Never returns: only the signal ends the child, so it cannot reach the fixture's destructor
      // and delete the folder that the parent still reads.
      for (int coins = 2;; ++coins) {
        fill(coins);
        save->SaveGame(1);
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    ::kill(child, SIGKILL);
    // The wait comes before the slot is read, so no writer is still at work on it.
    int status = 0;
    ::waitpid(child, &status, 0);
    // Whole: every key of one save, each with the letter of that save's coins.
    const PlayerPrefsData slot = Slot(1);
    ASSERT_GE(slot.brojStringova, 3000);
    // Which save survived depends on timing, so the expected letter is taken from the slot's own
    // coins.
    const int coins = slot.vrednostiInt[0];
    EXPECT_EQ(slot.kljuceviInt[0], "brojKoina");
    for (int i = 0; i < 3000; ++i) ASSERT_EQ(slot.vrednostiString[size_t(i)], std::string(64, char('a' + coins % 26)));
  }
}

}  // namespace
}  // namespace bamboo::test
