// The delivery notice in the real house scene: one notice per room and part in a run, shown when
// its time is up; the markers of every part of rooms 0 to 3 cleared when the house loads; a tap
// opening the decoration screen of the room, once.
#include <gtest/gtest.h>

#include <string>

#include "core/KucaTest.h"
#include "core/state/KeyStore.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Camera.h"
#include "rooms/upgrade/RoomFinished.h"

namespace bamboo {
namespace {

constexpr double kFrame = 1.0 / 60;

class RoomFinishedTest : public test::KucaTest {
 protected:
  RoomFinishedTest() : test::KucaTest(2) { Nadji(); }
  void Nadji() { notifikacija = engine.Find(RoomFinished::kObjectName)->GetComponent<RoomFinished>(); }
  void Sekunde(double s) {
    for (int i = 0; i < int(s * 60 + 0.5); ++i) engine.Step(kFrame);
  }
  std::string Stanje() const { return notifikacija->GetComponent<Animator>()->GetCurrentStateInfo().name; }
  int Ponavljanja() const {
    int n = 0;
    for (const std::string& l : log.Lines()) n += l.find("VEC JE ZAKAZAO NOTIFIKACIJU ZA TU SOBU!!!!!!!!!!") != std::string::npos;
    return n;
  }
  void Tapni() {
    const Vec3 p = Objekat("InterfaceKamera")->GetComponent<Camera>()->WorldToScreenPoint(
        Objekat(RoomFinished::kImeNotifikacije)->transform().position());
    Input::Of(engine).QueuePointerDown({p.x, p.y});
    engine.Step(kFrame);
    Input::Of(engine).QueuePointerUp({p.x, p.y});
    engine.Step(kFrame);
  }

  RoomFinished* notifikacija = nullptr;
};

TEST_F(RoomFinishedTest, OneNoticePerRoomAndPartShownWhenItsTimeIsUp) {
  log.Clear();
  notifikacija->RoomWillFinish(3, 10, 2);
  Sekunde(4);
  notifikacija->RoomWillFinish(3, 3, 2);  // the same room and part: only logged
  EXPECT_EQ(Ponavljanja(), 1);
  EXPECT_EQ(KeyStore::GetString("upgrade3part2"), "aaa");
  Sekunde(5.8);
  EXPECT_EQ(Stanje(), "Gore");
  Sekunde(0.4);
  EXPECT_EQ(Stanje(), "Spusta");
  EXPECT_EQ(notifikacija->roomToVisit, 3);
  // Another part of the same room, and the same part of another room, are notices of their own.
  notifikacija->RoomWillFinish(3, 1, 1);
  notifikacija->RoomWillFinish(1, 2, 2);
  EXPECT_EQ(Ponavljanja(), 1);
  Sekunde(1.1);
  EXPECT_EQ(notifikacija->roomToVisit, 3);
  Sekunde(1);
  EXPECT_EQ(notifikacija->roomToVisit, 1);  // the last one due decides
}

TEST_F(RoomFinishedTest, LoadingTheHouseClearsTheMarkersOfEveryPart) {
  struct Slucaj {
    const char* kljuc;
    bool ostaje;
  };
  const Slucaj slucajevi[] = {
      {"upgrade0part0", false}, {"upgrade3part3", false}, {"upgrade2part7", false}, {"upgrade1part12", false},
      {"upgrade4part0", true},  {"upgrade2partx", true},  {"upgrade2part", true},   {"upgrade12part1", true},
  };
  for (const Slucaj& s : slucajevi) KeyStore::SetString(s.kljuc, "aaa");
  ASSERT_TRUE(engine.scenes().LoadSceneNow(2));
  engine.Step(kFrame);
  Nadji();
  for (const Slucaj& s : slucajevi) EXPECT_EQ(KeyStore::HasKey(s.kljuc), s.ostaje) << s.kljuc;
  // So the same room and part can be scheduled again in the new run.
  log.Clear();
  notifikacija->RoomWillFinish(2, 1, 7);
  EXPECT_EQ(Ponavljanja(), 0);
}

TEST_F(RoomFinishedTest, ATapOpensTheRoomsDecorationOnce) {
  const char* dekor[] = {"4DecorDnevna2d", "5DecorKuhinja2d", "6DecorKupatilo2d", "7DecorSpavaca2d"};
  for (int soba = 0; soba < 4; ++soba) {
    SCOPED_TRACE(soba);
    Pozovi("UpaliSobuDnevnu");
    notifikacija->RoomWillFinish(soba, 0.5f, 0);
    Sekunde(1.2);
    ASSERT_EQ(Stanje(), "Spusta");
    Tapni();
    Sekunde(0.1);
    EXPECT_TRUE(Vidi(dekor[soba]));
    EXPECT_FALSE(notifikacija->mozeKlik);
    // A second tap before the next notice opens nothing.
    Pozovi("UpaliSobuDnevnu");
    Sekunde(0.1);
    Tapni();
    Sekunde(0.1);
    EXPECT_FALSE(Vidi(dekor[soba]));
  }
}

TEST_F(RoomFinishedTest, AScriptAsksForANoticeAsRoomTimePart) {
  struct Slucaj {
    const char* zahtev;
    bool zakazano;
  };
  const Slucaj slucajevi[] = {{"2:1.5:9", true}, {"2:1.5", false}, {"a:1:1", false}, {"1:-1:0", false}, {"1:nan:0", false}, {"1:inf:0", false}};
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.zahtev);
    notifikacija->ZakaziNotifikaciju(s.zahtev);
  }
  EXPECT_TRUE(KeyStore::HasKey("upgrade2part9"));
  EXPECT_FALSE(KeyStore::HasKey("upgrade1part0"));
  Sekunde(1.6);
  EXPECT_EQ(notifikacija->roomToVisit, 2);
}

}  // namespace
}  // namespace bamboo
