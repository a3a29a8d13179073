// The four screen switchers on a small hand-built house: dialogs alone and on top, the return to
// play, the full-screen flag, the 3D rooms with and without the pet, and the room HUDs.
#include <gtest/gtest.h>

#include "core/KucaTest.h"
#include "core/flow/KontrolaDijaloga.h"
#include "core/flow/KontrolaEkrana3D.h"
#include "core/flow/KontrolaEkranaHUD.h"
#include "core/flow/KontrolaFullScreenEkrana.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/flow/PrivremeniEkran.h"

namespace bamboo::test {
namespace {

// Checks the four switchers by calling them directly on objects built in the fixture's
// constructor, with no scene loaded, and then reading activeSelf, the Konstante flags, the time
// scale and the recorded calls. The dialog switcher and the 3D room switcher share one sve3D
// object, so hiding it through one changes what the other works with. Sounds are read back from
// the captured log, so clearing the log also restarts the sound counts.
class PrekidaciTest : public CoreTest {
 protected:
  PrekidaciTest() {
    engine.CreateObject("KontrolaZvuka")->AddComponent<KontrolaZvuka>();
    ljubimac = engine.CreateObject("AnimationKontroler")->AddComponent<Snimac>();
    sve3D = engine.CreateObject("Sve3D");
    dijalozi = engine.CreateObject("KontrolaDijaloga")->AddComponent<KontrolaDijaloga>();
    dijalozi->sve3D = sve3D;
    dijalozi->animacije = ljubimac->gameObject();
    for (int n = 0; n < 38; ++n) {
      // These numbers stay in the list as null entries, because a dialog's index must equal its
      // number. Without the placeholders, dialog 9 would land at index 7.
      if (n == 7 || n == 8 || n == 15 || n == 33) {
        dijalozi->dijaloziSvi.push_back(nullptr);
        continue;
      }
      GameObject* d = engine.CreateObject(std::to_string(n) + ".Dijalog");
      d->AddComponent<PrivremeniEkran>()->dijalog = true;  // raises dialogActive while shown
      d->SetActive(false);
      dijalozi->dijaloziSvi.push_back(d);
    }
    fs = engine.CreateObject("KontrolaFullScreenEkrana")->AddComponent<KontrolaFullScreenEkrana>();
    // Sized first so that indices up to 19 can be assigned directly; numbers not listed below stay
    // null.
    fs->ekraniFullScreen.assign(20, nullptr);
    for (int n : {4, 6, 7, 9, 10, 11, 13, 14, 17, 18, 19}) {
      fs->ekraniFullScreen[n] = engine.CreateObject(std::to_string(n) + ".Ekran");
      fs->ekraniFullScreen[n]->SetActive(false);
    }
    e3d = engine.CreateObject("KontrolaEkrana3D")->AddComponent<KontrolaEkrana3D>();
    e3d->sve3D = sve3D;
    hud = engine.CreateObject("KontrolaEkranaHUD")->AddComponent<KontrolaEkranaHUD>();
    for (int n = 0; n < 14; ++n) {
      // Rooms 4 to 7 have no 3D object, while the 2D list lacks only 11. Unlike the dialogs and
      // screens, the rooms are not switched off here, so the first switch has to hide the others
      // itself.
      e3d->sobe3D.push_back(n >= 4 && n <= 7 ? nullptr : engine.CreateObject(std::to_string(n) + "Soba3d"));
      hud->sobe2D.push_back(n == 11 ? nullptr : engine.CreateObject(std::to_string(n) + "Soba2d"));
    }
  }
  // Has no null check, so n must not be one of the empty entries 7, 8, 15 and 33.
  bool D(int n) const { return dijalozi->dijaloziSvi[n]->activeSelf(); }

  // Must stay declared before zvuk, which is constructed from it, since members are initialised in
  // declaration order.
  LogCapture log;
  ZvukIzLoga zvuk{log};
  Snimac* ljubimac;
  GameObject* sve3D;
  KontrolaDijaloga* dijalozi;
  KontrolaFullScreenEkrana* fs;
  KontrolaEkrana3D* e3d;
  KontrolaEkranaHUD* hud;
};

TEST_F(PrekidaciTest, ADialogAloneHidesTheOthersAndPlaysItsSoundOnce) {
  dijalozi->PrikaziDijalog(4);
  dijalozi->PrikaziDijalog(12);
  EXPECT_FALSE(D(4));
  EXPECT_TRUE(D(12));
  EXPECT_EQ(zvuk.Broj("PustiZvukInterface(20)"), 2);
  EXPECT_TRUE(Konstante::dialogActive);

  // A lower number over a higher one: the flag stays up for the dialog on screen.
  dijalozi->PrikaziDijalog(4);
  EXPECT_TRUE(D(4));
  EXPECT_FALSE(D(12));
  EXPECT_TRUE(Konstante::dialogActive);

  // An empty entry still plays the sound, and hides everything else.
  log.Clear();
  dijalozi->PrikaziDijalog(7);
  EXPECT_FALSE(D(4));
  // Comparing the whole list also rules out any other sound call since the log was cleared.
  EXPECT_EQ(zvuk.pozivi(), std::vector<std::string>{"PustiZvukInterface(20)"});
}

TEST_F(PrekidaciTest, ADialogOnTopLeavesTheOthersAndIsSilent) {
  dijalozi->PrikaziDijalogBezGasenjaOstalih(34);
  dijalozi->PrikaziDijalogBezGasenjaOstalih(35);
  dijalozi->PrikaziDijalogBezGasenjaOstalih(33);  // empty: nothing
  EXPECT_TRUE(D(34));
  EXPECT_TRUE(D(35));
  EXPECT_TRUE(zvuk.pozivi().empty());
}

TEST_F(PrekidaciTest, ClosingTheDialogsReturnsToPlayUnlessThePetSleepsOrIsHidden) {
  // The last column is the expected result: the idle call comes only when the pet is awake and
  // sve3D is visible, and the second and third rows each break one condition.
  const struct {
    bool spava, sve3DVidljivo, idle;
  } slucajevi[] = {{false, true, true}, {true, true, false}, {false, false, false}};
  for (const auto& s : slucajevi) {
    // The recorder accumulates, so without this the idle call of the first row would be counted
    // again in the second.
    ljubimac->pozivi.clear();
    Konstante::spavaAvatar = s.spava;
    sve3D->SetActive(s.sve3DVidljivo);
    dijalozi->PrikaziDijalog(9);
    // Stopped after the dialog opens, so the 1 expected below has to come from UgasiDijaloge.
    engine.time().setTimeScale(0);
    dijalozi->UgasiDijaloge();
    EXPECT_FALSE(D(9));
    EXPECT_FALSE(Konstante::dialogActive);
    EXPECT_EQ(engine.time().timeScale(), 1);
    EXPECT_EQ(ljubimac->Broj("PustiIdle(gasenjeDijaloga)"), s.idle ? 1 : 0);
  }
  // Hiding only: the time scale and the pet are left alone.
  Konstante::spavaAvatar = false;
  // The last row left sve3D hidden, which alone would hold back the idle call. With the pet
  // visible and awake, the empty list below shows that this method does not make it.
  sve3D->SetActive(true);
  dijalozi->PrikaziDijalog(9);
  engine.time().setTimeScale(0);
  ljubimac->pozivi.clear();
  dijalozi->UgasiDijalogeIzKrpelja();
  EXPECT_FALSE(D(9));
  EXPECT_EQ(engine.time().timeScale(), 0);
  EXPECT_TRUE(ljubimac->pozivi.empty());
}

TEST_F(PrekidaciTest, TheFullScreenSwitcherOwnsTheFullScreenFlag) {
  fs->UgasiSveEkrane();
  EXPECT_FALSE(Konstante::fullscreenActive);
  fs->UkljuciEkran(6);
  fs->UkljuciEkran(13);
  EXPECT_TRUE(Konstante::fullscreenActive);
  EXPECT_FALSE(fs->ekraniFullScreen[6]->activeSelf());
  EXPECT_TRUE(fs->ekraniFullScreen[13]->activeSelf());
  EXPECT_EQ(zvuk.Broj("PustiZvukInterface(20)"), 2);
  fs->UgasiSveEkrane();
  EXPECT_FALSE(Konstante::fullscreenActive);
  EXPECT_FALSE(fs->ekraniFullScreen[13]->activeSelf());
}

TEST_F(PrekidaciTest, TheRoomSwitchersShowOneRoomWithOrWithoutThePet) {
  // soba goes to both switchers and soba3D is the 3D room expected to show. Rooms 4 to 7 borrow
  // the 3D rooms 0 to 3 with the pet hidden, so 5 gives 3D room 1 but still 2D room 5.
  const struct {
    int soba;
    int soba3D;
    bool ljubimac;
  } slucajevi[] = {{0, 0, true},  {3, 3, true},   {4, 0, false},  {5, 1, false},  {6, 2, false},
                   {7, 3, false}, {8, 8, true},   {12, 12, false}, {13, 13, false}};
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.soba);
    e3d->PromeniSobu(s.soba);
    hud->PromeniSobu(s.soba);
    // State carries over between rows: room 7 hides sve3D and room 8 has to bring it back.
    EXPECT_EQ(sve3D->activeSelf(), s.ljubimac);
    for (int n = 0; n < 14; ++n) {
      if (e3d->sobe3D[n]) {
        EXPECT_EQ(e3d->sobe3D[n]->activeSelf(), n == s.soba3D) << n;
      }
      if (hud->sobe2D[n]) {
        EXPECT_EQ(hud->sobe2D[n]->activeSelf(), n == s.soba) << n;
      }
    }
  }
  // The table ended on room 13 with sve3D hidden, so the pet being visible below also shows that
  // it was switched on again.
  e3d->UkljuciSobu(8);
  e3d->UgasiSveSobe();
  EXPECT_TRUE(sve3D->activeSelf()) << "the rooms go, the pet stays";
  EXPECT_FALSE(e3d->sobe3D[8]->activeSelf());
  e3d->UgasiSve();
  EXPECT_FALSE(sve3D->activeSelf());
  hud->UkljuciSobu(12);
  hud->UgasiSve();
  EXPECT_FALSE(hud->sobe2D[12]->activeSelf());
}

}  // namespace
}  // namespace bamboo::test
