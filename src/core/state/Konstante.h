/*
 * Turns one list of fields into public static members, so that scenes and components share values
 * without passing an object around. The list is expanded here to declare the fields and twice in
 * Konstante.cpp: once to define them with their defaults, once to put the defaults back in
 * ResetToDefaults. A writer assigns a field directly and nobody is told, so a reader that must
 * react, such as PodesiVelicinuTekstaCoins, compares the field with the last value it used. The
 * two build constants have to be set before the fields that copy them.
 */
#pragma once
// Process-wide game state: which room and overlay is up, requests carried from one scene to the
// next, the pet's need flags, the mirrors of level and money, economy tables, store price texts
// and the state of adverts and online services. Static fields only; every field starts from its
// default when the process starts and nothing here is saved as a whole: what must outlive a run
// lives in the key store and is copied in by its owner.
#include <array>
#include <string>
#include <vector>

namespace bamboo {

// Serves as a named scope for the fields. They are plain statics without a lock, so they have to
// be used from one thread. Assigning a money or level field does not touch the key store.
// SaveLoadControll fills the header of a saved game from level, brojKoina and brojDijamanata, so
// their stored values must be copied in before a save: with the defaults still in place the header
// would say level 1, 100 coins and 100 diamonds.
class Konstante {
 public:
  // The store a build is made for. Readers compare with the numbers.
  enum TipStora : int { GooglePlay = 0, Amazon = 1, Samsung = 2, iOS = 3, Windows = 4 };

  // The source that unlocks a catalogue item, or that a calendar reward names.
  enum DayType : int {
    // The numbers run from 0 to 19 without a gap and convert to int by themselves, so code or data
    // that holds the plain number depends on them: give a new source the next free number and
    // leave the others where they are. Zero is also what a zero-initialised DayType holds, so an
    // entry whose source was cleared to zero reads as Default. The names stand directly in the
    // class scope, next to the fields, so no field may be called Default or Diamonds.
    Default = 0,
    // For the calendar days the number is the day divided by 5: day 5 gives 1, day 20 gives 4, day
    // 30 gives 6. The way back, number times 5, holds for 1 to 6 only; 7 would give 35 but is
    // Chest1.
    Day5 = 1,
    Day10 = 2,
    Day15 = 3,
    Day20 = 4,
    Day25 = 5,
    Day30 = 6,
    // Chest n is 6 + n, so chests 1 to 3 take 7 to 9. A fourth chest could not follow on, because
    // 10 is taken by ColecctStones.
    Chest1 = 7,
    Chest2 = 8,
    Chest3 = 9,
    // A single source with no running number, so a range test for chests has to end at 9 and one
    // for installed games has to begin at 11.
    ColecctStones = 10,
    // Installed game n is 10 + n: game 1 is 11 and game 2 is 12.
    InstallGame1 = 11,
    InstallGame2 = 12,
    // Collection n is 12 + n, so collection 4 is 16. Check that a value lies within 13 to 17
    // before subtracting 12: WatchVideo, 18, would otherwise come out as a sixth collection.
    StickerCollection1 = 13,
    StickerCollection2 = 14,
    StickerCollection3 = 15,
    StickerCollection4 = 16,
    StickerCollection5 = 17,
    // The last two sources carry no number of their own; the next free value after Diamonds is 20.
    WatchVideo = 18,
    Diamonds = 19,
  };

  // One friend's entry from the online backend.
  struct PodaciSaFirebase {
    // Every member is text and starts empty, so an entry that was only partly filled in has empty
    // strings, not zeros, in the rest.
    std::string id;
    std::string data;
    // The two counts are text as well. Convert them before adding or ordering: as strings, "10"
    // sorts before "9".
    std::string likes;
    std::string dislikes;
    // Unlike Konstante::level, which is an int, this level is text and has to be converted before
    // the two can be compared.
    std::string level;
    // Compares the five strings exactly, so "7" and "07" count as different levels. Comparing two
    // Skorovi lists with == relies on this operator and also depends on the order of the entries.
    bool operator==(const PodaciSaFirebase&) const = default;
  };

  using Int3 = std::array<int, 3>;
  using Int7 = std::array<int, 7>;
  using Char10 = std::array<char, 10>;
  using String2 = std::array<std::string, 2>;
  using Skorovi = std::vector<PodaciSaFirebase>;

  // The store type and the partner apps' package ids are build settings (CMake cache variables).
  static const TipStora kBuildTipStora;
  // Only declared here; the value comes from the build settings in Konstante.cpp. The field
  // paketiEksternihIgara starts as a copy of it and may change during the run, while this constant
  // stays as built, which is what lets ResetToDefaults bring the original pair back. Its strings
  // may be set up at run time, so the definition has to stay above the field definitions in that
  // file: moved below them, it could be copied while still empty.
  static const String2 kBuildPaketiEksternihIgara;

// Every field once: type, name, default. Defaults with commas sit in parentheses.
#define BAMBOO_KONSTANTE_FIELDS(X)                                                        \
  /* navigation and overlays */                                                           \
  X(int, kojaSoba, 0)                                                                     \
  X(int, prethodnaSoba, 0)                                                                \
  X(bool, dialogActive, false)                                                            \
  X(bool, sleepDialogActive, false)                                                       \
  X(bool, drawerActive, false)                                                            \
  X(bool, fullscreenActive, false)                                                        \
  X(bool, zabranaKlika, false)                                                            \
  X(bool, levelUpAktivan, false)                                                          \
  X(bool, animacijaLevelUpUToku, false)                                                   \
  X(bool, Chartboost, false)                                                              \
  X(bool, dressUpSobaAktivna, false)                                                      \
  X(int, kojiEkranOtvoritiGameStone, 0)                                                   \
  X(bool, vratiMeNaDijalogSpavanja, false)                                                \
  /* where the shop was opened from, and the tab it opens on */                           \
  X(bool, shopIzDressUp, false)                                                           \
  X(bool, shopIzDnevne, false)                                                            \
  X(bool, shopIzKuhinje, false)                                                           \
  X(bool, shopIzKupatila, false)                                                          \
  X(bool, shopIzSpavace, false)                                                           \
  X(bool, shopIzFrizidera, false)                                                         \
  X(bool, coinsShop, false)                                                               \
  X(bool, diamondsShop, false)                                                            \
  /* requests carried into the house and across scenes */                                 \
  X(bool, izMiniIgrica, false)                                                            \
  X(bool, upaliShopIzStikera, false)                                                      \
  X(bool, upaliShopIzBojanke, false)                                                      \
  X(bool, upaliShopIzManikira, false)                                                     \
  X(bool, BioUManikir, false)                                                             \
  X(bool, upaliDnevnenagradeEkran, false)                                                 \
  X(bool, upaliVolumeEkran, false)                                                        \
  X(bool, upaliMikrofonGlavnaScena, false)                                                \
  X(bool, imaUpdate, false)                                                               \
  X(bool, omoguciLevelUpPosleTutorijala, false)                                           \
  X(bool, bioUTutorijal, false)                                                           \
  X(bool, jednomPrikaziLazniLoader, true)                                                 \
  X(bool, RasteSad, false)                                                                \
  X(bool, toTiredIzMiniGames, false)                                                      \
  X(bool, posleLevelUp, false)                                                            \
  X(bool, promenioOutFit, false)                                                          \
  X(bool, promenioDecorSobe, false)                                                       \
  X(bool, prikaziSpecial, true)                                                           \
  /* the pet, as the needs controller and the rooms publish it */                         \
  X(bool, spavaAvatar, false)                                                             \
  X(bool, mazisAvatara, false)                                                            \
  X(bool, uPranjeZubaJe, false)                                                           \
  X(bool, aktivanBubble, false)                                                           \
  X(bool, smorenJe, false)                                                                \
  X(bool, gladanJe, false)                                                                \
  X(bool, pishkiMuSe, false)                                                              \
  X(bool, umoranJe, false)                                                                \
  X(bool, prljavJe, false)                                                                \
  X(bool, prljaviZubi, false)                                                             \
  X(int, vremePovecanjaSpavanja1, 9)                                                      \
  X(int, konacnoVremePovecanjaSpavanja, 9)                                                \
  X(int, brojDijamanataZaBudjenje, 1)                                                     \
  /* credit for time spent outside the house */                                           \
  X(bool, poceoMiniIgricu, false)                                                         \
  X(bool, odigraoMiniIgricu, false)                                                       \
  X(float, vremePaljenjaMiniIgrice, 0.0f)                                                 \
  X(bool, igraoBojankice, false)                                                          \
  X(float, vremePaljenjaBojankice, 0.0f)                                                  \
  X(bool, namestioDragulje, false)                                                        \
  X(int, brojacPartijaMiniGames, 0)                                                       \
  /* progress and money mirrors */                                                        \
  X(int, level, 1)                                                                        \
  X(int, maksimalniLevel, 30)                                                             \
  X(int, brojKoina, 100)                                                                  \
  X(int, brojDijamanata, 100)                                                             \
  /* economy tables */                                                                    \
  X(Int7, dobitakCoinShop, (Int7{25000, 200, 4000, 10000, 20000, 40000, 100000}))          \
  X(Int7, dobitakDiamondsShop, (Int7{750, 20, 100, 300, 580, 1500, 5000}))                 \
  X(Int3, ceneKovcezi, (Int3{600, 1200, 0}))                                               \
  X(int, cenaNivoaUDijamantima, 6)                                                        \
  X(int, cenaDijamantaUKoinima, 80)                                                       \
  X(int, brojKoinaKojiFaleDoCene, 0)                                                      \
  X(int, brojDijamantaZaTrade, 0)                                                         \
  X(int, brojDijamanataZaUnlockNow, 0)                                                    \
  X(Char10, numpadFigures, (Char10{'1', '2', '3', 'A', 'B', 'C', 'D', 'E', 'F', 'G'}))    \
  /* store price texts until the host reports the store's own */                          \
  X(std::string, cenaSpecialOfferD, "$4.99")                                              \
  X(std::string, paketD1, "$1.99")                                                        \
  X(std::string, paketD2, "$4.99")                                                        \
  X(std::string, paketD3, "$9.99")                                                        \
  X(std::string, paketD4, "$19.99")                                                       \
  X(std::string, paketD5, "$49.99")                                                       \
  X(std::string, cenaSpecialOfferC, "$4.99")                                              \
  X(std::string, paketC1, "$1.99")                                                        \
  X(std::string, paketC2, "$4.99")                                                        \
  X(std::string, paketC3, "$9.99")                                                        \
  X(std::string, paketC4, "$19.99")                                                       \
  X(std::string, paketC5, "$49.99")                                                       \
  /* adverts and rewarded videos */                                                       \
  X(bool, imaVideoReklame, false)                                                         \
  X(bool, spremneReklameSuAdmob, true)                                                    \
  X(bool, highLtvDevice, false)                                                           \
  X(std::string, countryType, "low_country")                                              \
  X(bool, pustenVideoZaDressUp, false)                                                    \
  X(bool, pustenVideoZaJaja, false)                                                       \
  X(bool, pustenVideoZaHranu, false)                                                      \
  X(bool, pustenVideoZaDoubleReward, false)                                               \
  X(bool, pustenVideoZaSkipSleep, false)                                                  \
  X(bool, pustenVideoKutija, false)                                                       \
  X(bool, pustenVideoWheelIcon, false)                                                    \
  X(bool, pustenVideoSpinAgain, false)                                                    \
  X(bool, pustenVideoIzMiniIgrica, false)                                                 \
  X(bool, pustenVideoNaKutiju, false)                                                     \
  X(std::string, adtitleFace, "")                                                         \
  X(std::string, adDescription, "")                                                       \
  X(std::string, adCalltoActionFace, "Install now")                                       \
  X(std::string, adAdChoiceUrl, "")                                                       \
  /* platform, sound and online state */                                                  \
  X(TipStora, tipStora, kBuildTipStora)                                                   \
  X(bool, ImaNet, true)                                                                   \
  X(bool, moguNotifikacije, true)                                                         \
  X(bool, notifDozvojene, true)                                                           \
  X(bool, muzika, true)                                                                   \
  X(bool, podrzanoSnimanje, false)                                                        \
  X(bool, blokirajPaljenjeKamereZbogSnimanja, false)                                      \
  X(bool, prijavljenNaGoogle, false)                                                      \
  X(bool, imaSaveGame, false)                                                             \
  X(String2, paketiEksternihIgara, kBuildPaketiEksternihIgara)                            \
  X(std::string, idPrikazanogPrijatelja, "empty")                                         \
  X(Skorovi, listaSkorova, Skorovi{})

// Uses the type and the name and drops the default: X(int, level, 1) becomes "static int level;".
// The default takes effect in Konstante.cpp, so changing one in the list needs no edit elsewhere.
#define BAMBOO_KONSTANTE_DECLARE(T, name, value) static T name;
  // A new field takes one line in the list; declaration, definition and reset follow from it. The
  // preprocessor splits arguments at commas outside parentheses, and braces or angle brackets do
  // not protect them. That is why std::array<int, 7> goes by the alias Int7, and why the seven
  // prices of dobitakCoinShop sit in parentheses: without them X would receive 9 arguments instead
  // of 3.
  BAMBOO_KONSTANTE_FIELDS(BAMBOO_KONSTANTE_DECLARE)
#undef BAMBOO_KONSTANTE_DECLARE

  // Puts every field back to its default, as at the start of a process. Tests use it to begin
  // each case from a fresh launch.
  static void ResetToDefaults();

  // No object can be made, so the fields are reached as Konstante::name and their lifetime is that
  // of the process. String and vector fields may be set up at run time, so a static initialiser in
  // another source file must not read them: it may run first.
  Konstante() = delete;
};

}  // namespace bamboo
