#pragma once
// The nail salon's bottom-menu controller: which mode (polish, stickers, rings) and whether the whole
// paw or one finger is shown, what that means for the paw's and the menu's animation numbers and for
// the buttons, how a tap on a scene object changes it, and the first-visit lesson's gating. It keeps
// only the view numbers and switches as plain fields; the salon scene copies them onto its objects.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bamboo {

enum class StanjaManikir : int32_t {
  LakOdaljeno = 0,
  LakZumirano0 = 1,
  LakZumirano1 = 2,
  LakZumirano2 = 3,
  LakZumirano3 = 4,
  LakZumirano4 = 5,
  StikeriOdaljeno = 6,
  StikeriZumirano0 = 7,
  StikeriZumirano1 = 8,
  StikeriZumirano2 = 9,
  StikeriZumirano3 = 10,
  StikeriZumirano4 = 11,
  Prstenje = 12,
};

// A colour with channels from 0 to 1.
struct BojaManikir {
  float r = 0, g = 0, b = 0, a = 0;
  bool operator==(const BojaManikir&) const = default;
};

class MainMenuManikir {
 public:
  // A press shorter than this (real time, pausing aside) is a tap; a longer one only clicks.
  static constexpr double kTrajanjeKlika = 0.15;
  // A press held this long on the ring or sticker holder starts a drag.
  static constexpr double kDrzanje = 0.2;

  // The lesson of the first visit (its steps 1 to 15), shared with the painting and the shelves.
  static inline bool tutorijalManikirAktivan = false;
  static inline int stanjeTutorijalaManikir = 1;
  static constexpr int kKrajTutorijala = 15;

  // The lesson's steps, each reported by the part of the salon where the child did it; step 15
  // means the lesson is over.
  static void OtvorioLakoveTutorijal() { stanjeTutorijalaManikir = 2; }
  static void KliknuoNaLakTutorijal() { stanjeTutorijalaManikir = 3; }
  static void BojioPrviPrstTutorijal() { stanjeTutorijalaManikir = 4; }
  static void OdzumiraoTutorijal() { stanjeTutorijalaManikir = 5; }
  static void KliknuoNaDrugiPrstTutorijal() { stanjeTutorijalaManikir = 6; }
  static void BojioDrugiPrstTutorijal() { stanjeTutorijalaManikir = 7; }
  static void PresaoNaStikereTutorijal() { stanjeTutorijalaManikir = 8; }
  static void OtvorioStikereTutorijal() { stanjeTutorijalaManikir = 9; }
  static void KliknuoNaPrviStikerTutorijal() { stanjeTutorijalaManikir = 10; }
  static void PrevukaoStikerTutorijal() { stanjeTutorijalaManikir = 11; }
  static void PresaoUPrstenje() { stanjeTutorijalaManikir = 12; }
  static void OtvorioPrstenjeTutorijal() { stanjeTutorijalaManikir = 13; }
  static void KliknuoNaPrviPrstenTutorijal() { stanjeTutorijalaManikir = 14; }
  static void PrevukaoPrstenTutorijal() { stanjeTutorijalaManikir = kKrajTutorijala; }

  StanjaManikir trenutnoStanjeManikir = StanjaManikir::LakZumirano1;

  // Animation numbers of the bottom menu, the paw holder, the paw and the brush picker.
  int stanjeMenija = 0;
  int stanjeFingers = 0;
  int stanjeRuka = 0;
  int stanjeCetkica = 1;

  // Switches of the view.
  bool dugmeZaOdzumiranje = false;
  bool dugmeZaZumiranje = false;  // with it the next button
  bool kolajderiPrsti = true;
  bool kontrolaLakiranja = false;
  bool lakiranjeAktivno = true, lakiranjeNeaktivno = false;
  bool prstenjeAktivno = false, prstenjeNeaktivno = true;
  bool lakiranjeObjekat = true, lakiranjeObjekat2 = true, prstenjeObjekat = false;
  float offsetDistance = 0.43f;

  // What a tap opened: the shelf (0 polish, 1 stickers, 2 rings), the photo screen, the reset
  // question, or the way home. Each is taken by the scene.
  std::optional<int> otvorenaPolica;
  bool poziranjeOtvoreno = false;
  bool resetPitanje = false;
  bool izlazak = false;

  // The painting's brush and finger (the last finger chosen for polish, 1 before any choice).
  int tipCetkice = 0;
  int kojiPrst = 1;

  // Messages to the sticker controller, in order ("ZavrshiSaStikerima", ...), taken by the scene.
  std::vector<std::string> porukeStikerima;
  // A ring on a finger waiting to be deleted (its button's name), "" for none.
  std::string prstenZaBrisanje;

  void PodesiStanje();
  void PodesiExterno(StanjaManikir stanje);
  void KlikNa3DObjekat(std::string_view ime);
  void KliknutoNaCetkicu(int cetkica);
  // The Back key: true when it leaves the salon.
  bool NazadTaster();

  // The press and release of a finger on the scene, with the real time of each; gives the name of
  // a completed tap, which has already run KlikNa3DObjekat. A press that started on the interface
  // never taps the scene.
  void Pritisak(std::string_view ime2d, std::string_view ime3d, double vreme);
  std::optional<std::string> Pustanje(std::string_view ime2d, std::string_view ime3d, double vreme);

  // Polish i is plain when it is odd and at most 23; every other one sparkles.
  static bool JeSjajniLak(int indeks);
  // Which bottle the polish holder shows (0 to 2 plain shapes, 3 to 5 sparkling ones) and which
  // ring the ring holder shows (0 heart, 1 diamond, 2 gold).
  static int IzgledLaka(int indeks) { return Mod3(indeks) + (JeSjajniLak(indeks) ? 3 : 0); }
  static int IzgledPrstena(int indeks) { return Mod3(indeks); }
  // Eight hexadecimal digits, red, green, blue, alpha, after removing every "0x" and "#"; nothing
  // for any other text.
  static std::optional<BojaManikir> hexToColor(std::string_view tekst);
  static std::string colorToHex(const BojaManikir& boja);

  int Stanje() const { return int(trenutnoStanjeManikir); }

 private:
  static int Mod3(int i) { return (i % 3 + 3) % 3; }
  bool Dozvoljava(int korak) const { return !tutorijalManikirAktivan || stanjeTutorijalaManikir == korak; }
  void Izadji();

  std::string rez2dKamera, rez3dKamera;
  double vremeKlika = 0;
  bool drziPristisnuto = false;
};

}  // namespace bamboo
