// The level records of the missions: made on the first visit, merged with what is stored, kept
// in the data folder or the key store, and the shipped levels every mission plays.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "DrawLinesScena.h"
#include "minigames/puzzle/drawlines/model/MissionRecords.h"
#include "minigames/puzzle/drawlines/records/DataManager.h"
#include "minigames/puzzle/drawlines/records/LevelsManager.h"
#include "minigames/puzzle/drawlines/records/Mission.h"
#include "platform/FileDataFolder.h"
#include "support/TempDir.h"

namespace bamboo::test {
namespace {

using MD = MissionRecords::MissionData;
using LD = MissionRecords::LevelData;

// Points the engine's data folder at a temporary directory, so a test can plant a records file
// before Udji() loads the scene and decode what the scene wrote afterwards.
class LevelRecords : public DrawLinesScena {
 protected:
  LevelRecords() : dir("drawlines-records") {
    engine.SetService<DataFolder>(std::make_unique<FileDataFolder>(dir.path()));
  }
  // Reads the whole file as raw bytes. Bytes that do not decode give an empty list, so the tests
  // assert the size before they index into the result.
  std::vector<MD> Sacuvano() {
    std::ifstream f(dir / "draw-lines-extra.bin", std::ios::binary);
    std::string b((std::istreambuf_iterator<char>(f)), {});
    return MissionRecords::IzBinarnog(b).value_or(std::vector<MD>{});
  }
  // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
  // before a following Udji() reads them.
  void Sacuvaj(const std::vector<MD>& zapisi) {
    std::ofstream(dir / "draw-lines-extra.bin", std::ios::binary) << MissionRecords::UBinarni(zapisi);
  }
  TempDir dir;
};

TEST_F(LevelRecords, TheFirstVisitStoresTheFirstMissionAndEveryFirstLevelOpen) {
  Udji();
  std::vector<MD> z = Sacuvano();
  ASSERT_EQ(z.size(), 7u);
  for (size_t i = 0; i < z.size(); ++i) {
    SCOPED_TRACE(z[i].ID);
    EXPECT_EQ(z[i].ID, static_cast<int>(i) + 1);
    // Only index 0, the mission with ID 1, starts open. Inside each mission the same holds for the
    // level with ID 1, whether or not the mission itself is locked.
    EXPECT_EQ(z[i].isLocked, i != 0);
    ASSERT_EQ(z[i].levelsData.size(), 24u);
    for (const LD& l : z[i].levelsData) {
      EXPECT_EQ(l.isLocked, l.ID != 1);
      EXPECT_EQ(l.starsNumber, 0);
      // A level without a result holds infinity as its best score, not zero.
      EXPECT_TRUE(std::isinf(l.bestScore));
    }
  }
  // The list in memory must equal what the file decodes to, otherwise the next launch would start
  // from other records than this one used.
  EXPECT_EQ(DataManager::instance()->filterdMissionsData, z);
}

TEST_F(LevelRecords, AMissionWhoseLevelsChangedStartsOverAndTheOthersKeepTheirs) {
  // Each pair is a mission ID and its number of levels. Only mission 2 differs from the scene,
  // with 20 against 24.
  std::vector<MD> staro = MissionRecords::IzScene({{1, 24}, {2, 20}, {3, 24}, {4, 24}, {5, 24}, {6, 24}, {7, 24}});
  staro[1].levelsData[0].starsNumber = 3;  // mission 2 had 20 levels in an earlier build
  // The fields are ID, locked, stars and best score: level 4 of mission 3 is open with two stars
  // and a score of 120.
  staro[2].levelsData[3] = {4, false, 2, 120};
  Sacuvaj(staro);
  Udji();
  std::vector<MD> z = Sacuvano();
  ASSERT_EQ(z.size(), 7u);
  EXPECT_EQ(z[1].levelsData.size(), 24u);
  // The three stars are gone because a changed level count discards the mission's whole record;
  // the 20 old levels are not kept and padded with four new ones.
  EXPECT_EQ(z[1].levelsData[0].starsNumber, 0);
  EXPECT_EQ(z[2].levelsData[3], (LD{4, false, 2, 120}));
  EXPECT_TRUE(DataManager::instance()->needsToSaveNewData);
}

// Unreadable contents count as no records at all: the loss is logged, isNullOrEmpty is set and the
// seven missions of the scene are written over the file.
TEST_F(LevelRecords, AStoredFileThatCannotBeReadIsReplacedByTheScenesRecords) {
  std::ofstream(dir / "draw-lines-extra.bin", std::ios::binary) << "BHDL\x01\x00\x00\x00\xff\xff";
  LogCapture log;
  Udji();
  EXPECT_TRUE(log.Contains("cannot be read"));
  EXPECT_EQ(Sacuvano().size(), 7u);
  EXPECT_TRUE(DataManager::instance()->isNullOrEmpty);
}

TEST_F(LevelRecords, TheRecordsTravelWholeThroughBothFileFormsAndTheResetLocksAllButTheFirsts) {
  std::vector<MD> z = MissionRecords::IzScene({{1, 3}, {2, 2}});
  z[1].isLocked = false;
  // Values unlike the fresh ones, so a field dropped by either file form would show up in the
  // comparison.
  z[1].levelsData[1] = {2, false, 3, 17.5f};
  EXPECT_EQ(MissionRecords::IzBinarnog(MissionRecords::UBinarni(z)), z);
  EXPECT_EQ(MissionRecords::IzXml(MissionRecords::UXml(z)), z);
  // Damage of any kind reads as nothing.
  std::string b = MissionRecords::UBinarni(z);
  // One byte short, one byte too many and a bare header: the decoder accepts only input that it
  // uses up exactly.
  for (std::string zlo : {b.substr(0, b.size() - 1), b + "x", std::string("BHDL")})
    EXPECT_FALSE(MissionRecords::IzBinarnog(zlo).has_value());
  EXPECT_FALSE(MissionRecords::IzXml("<ArrayOfMissionData><MissionData><ID>x</ID>").has_value());
  MissionRecords::Resetuj(z);
  EXPECT_FALSE(z[0].isLocked);
  EXPECT_TRUE(z[1].isLocked);
  // The reset takes back the three stars and the 17.5 as well as the lock, while level 1 of the
  // relocked mission stays open.
  EXPECT_EQ(z[1].levelsData[1], (LD{2, true, 0, MissionRecords::kBezRezultata}));
  EXPECT_FALSE(z[1].levelsData[0].isLocked);
}

TEST_F(LevelRecords, TheKeyStoreFormWritesALockPerMissionAndALockAndStarsPerLevel) {
  // The flag is static and outlives this test's engine, so it is cleared here and again at the end
  // to keep the tests independent of their order.
  DataManager::saveAllPlayerPref = false;
  for (int id : {1, 2}) {
    GameObject* m = engine.CreateObject("Mission-" + std::to_string(id));
    m->setTag("Mission");
    // Mission 1 gets two levels and mission 2 one, so the keys checked below cover an open and a
    // locked level.
    m->AddComponent<LevelsManager>()->levels.resize(id == 1 ? 2 : 1);
    m->AddComponent<Mission>();
  }
  auto* d = engine.CreateObject("DataManager")->AddComponent<DataManager>();
  d->serilizationMethod = DataManager::PLAYER_PREFS;
  d->InitGameData();
  // The default of -1 tells a key that was never written from a stored 0, which means open.
  EXPECT_EQ(KeyStore::GetInt("Mission1_isLocked", -1), 0);
  EXPECT_EQ(KeyStore::GetInt("Mission2_isLocked", -1), 1);
  EXPECT_EQ(KeyStore::GetInt("Mission1_Level1_isLocked", -1), 0);
  EXPECT_EQ(KeyStore::GetInt("Mission1_Level2_isLocked", -1), 1);
  EXPECT_EQ(KeyStore::GetInt("Mission1_Level2_starsNumber", -1), 0);
  // Read back with a star count out of range, which counts as none.
  KeyStore::SetInt("Mission1_Level1_starsNumber", 7);
  // A count within range is the counterpart to the 7 above: it must survive the same read, so the
  // check cannot pass by dropping every star.
  KeyStore::SetInt("Mission2_Level1_starsNumber", 2);
  d->InitGameData();
  EXPECT_EQ(d->filterdMissionsData[0].levelsData[0].starsNumber, 0);
  EXPECT_EQ(d->filterdMissionsData[1].levelsData[0].starsNumber, 2);
  DataManager::saveAllPlayerPref = false;
}

TEST_F(LevelRecords, EveryShippedLevelIsSolvedByItsDisjointPathsThroughNeighbours) {
  Udji();
  std::vector<Mission*> misije = engine.FindObjectsOfType<Mission>(true);
  ASSERT_EQ(misije.size(), 7u);
  int prethodna = 0;
  for (Mission* m : misije) {
    SCOPED_TRACE(m->gameObject()->name());
    const LevelsManager* lm = m->levelsManagerComponent;
    ASSERT_NE(lm, nullptr);
    // Compares cell counts with the mission before, so a later mission may have an equal board but
    // not a smaller one.
    EXPECT_GE(lm->numberOfRows * lm->numberOfCols, prethodna);  // the kinds grow with the run
    prethodna = lm->numberOfRows * lm->numberOfCols;
    EXPECT_EQ(lm->levels.size(), 24u);
    std::set<std::string> razliciti;
    for (size_t i = 0; i < lm->levels.size(); ++i) {
      SCOPED_TRACE(i + 1);
      const Level& l = lm->levels[i];
      // ProveriNivo returns its complaints as texts. Comparing with an empty list makes a failure
      // print them.
      EXPECT_EQ(ProveriNivo(l, lm->numberOfRows, lm->numberOfCols), std::vector<std::string>{});
      EXPECT_GE(l.elementsPairs.size(), 2u);
      std::string kljuc;
      for (const auto& p : l.elementsPairs)
        for (int c : p.helpPath) kljuc += std::to_string(c) + ",";
      // The comma after each cell keeps paths such as 1,12 and 11,2 apart. Two levels with the
      // same paths in the same order collapse into one entry, which the size check after the loop
      // catches.
      razliciti.insert(kljuc);
    }
    EXPECT_EQ(razliciti.size(), lm->levels.size());
  }
}

}  // namespace
}  // namespace bamboo::test
