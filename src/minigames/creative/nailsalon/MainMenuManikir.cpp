/*
 * Runs the manicure menu as a state machine: a quick press and release on one 3D object becomes a
 * click, the click picks the next state, and PodesiStanje derives the menu's flags from it. States
 * 0 to 5 are polish, 6 to 11 stickers and 12 rings; 0, 6 and 12 show the whole hand, the others
 * one finger. Code that changes trenutnoStanjeManikir has to call PodesiStanje afterwards, or the
 * flags still describe the old state.
 */
#include "minigames/creative/nailsalon/MainMenuManikir.h"

#include <cctype>
#include <cstdio>

namespace bamboo {

namespace {

bool Izmedju(int s, int od, int doo) { return s >= od && s <= doo; }

int HexCifra(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // tolower is undefined for negative values other than EOF, and a plain char above 127 can be
  // negative, hence the cast.
  c = char(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

void MainMenuManikir::PodesiStanje() {
  const int s = Stanje();
  stanjeMenija = s <= 5 ? 1 : s <= 11 ? 2 : 3;

  const bool celaRuka = s == 0 || s == 6 || s == 12;
  // Both sections number the fingers 1 to 5: state 3 gives 3, and state 9 gives 9 - 6 = 3.
  stanjeFingers = celaRuka ? 0 : s <= 5 ? s : s - 6;
  stanjeRuka = celaRuka ? 0 : 3;
  dugmeZaOdzumiranje = !celaRuka;
  dugmeZaZumiranje = celaRuka;

  offsetDistance = s == 6 ? 3.65f : 0.43f;

  if (Izmedju(s, 1, 5)) {
    kontrolaLakiranja = true;
    kolajderiPrsti = false;
  } else if (s == 12) {
    kolajderiPrsti = false;
  } else {
    kontrolaLakiranja = false;
    kolajderiPrsti = true;
  }

  // The sticker states 6 to 11 leave these flags alone, so the polish or ring set that was active
  // before stays active.
  if (s <= 5 || s == 12) {
    const bool lak = s <= 5;
    lakiranjeAktivno = prstenjeNeaktivno = lakiranjeObjekat = lakiranjeObjekat2 = lak;
    prstenjeAktivno = lakiranjeNeaktivno = prstenjeObjekat = !lak;
  }
}

void MainMenuManikir::PodesiExterno(StanjaManikir stanje) {
  trenutnoStanjeManikir = stanje;
  PodesiStanje();
}

void MainMenuManikir::KliknutoNaCetkicu(int cetkica) {
  tipCetkice = cetkica;
  stanjeCetkica = cetkica + 1;
}

void MainMenuManikir::Izadji() {
  tutorijalManikirAktivan = false;
  izlazak = true;
}

void MainMenuManikir::KlikNa3DObjekat(std::string_view ime) {
  // The state before the click: the branches keep testing this copy even after
  // trenutnoStanjeManikir has changed.
  const int s = Stanje();
  if (ime.find("PrstenDugme") != std::string_view::npos) {
    if (tutorijalManikirAktivan) return;
    // The first ring click marks that ring; the next one, on the same ring or another, only takes
    // the mark off.
    if (prstenZaBrisanje.empty())
      prstenZaBrisanje = std::string(ime);
    else
      prstenZaBrisanje.clear();
    return;
  }
  if (ime == "ObrisiPrstenjeDugme") {
    if (!tutorijalManikirAktivan) prstenZaBrisanje.clear();  // the scene removes the ring
    return;
  }
  // While a ring is marked, a click elsewhere is used up by removing the mark and does not reach
  // the buttons below.
  if (!prstenZaBrisanje.empty()) {
    prstenZaBrisanje.clear();
    return;
  }

  if (ime == "DugmeDoleLakovi" || ime == "HolderLakoviDugme") {
    if (!Dozvoljava(1)) return;
    if (tutorijalManikirAktivan) OtvorioLakoveTutorijal();
    // In a polish state the shelf opens without touching the zoom. From stickers or rings the view
    // first returns to the whole hand.
    if (s > 5) {
      porukeStikerima.push_back("ZavrshiSaStikerimaBezMat");
      kojiPrst = 1;
      trenutnoStanjeManikir = StanjaManikir::LakOdaljeno;
      PodesiStanje();
    }
    otvorenaPolica = 0;
  } else if (ime == "StikerHolderDugme") {
    if (tutorijalManikirAktivan && stanjeTutorijalaManikir != 7 && stanjeTutorijalaManikir != 8) return;
    if (tutorijalManikirAktivan) {
      if (stanjeTutorijalaManikir == 7) PresaoNaStikereTutorijal();
      OtvorioStikereTutorijal();
    }
    if (!Izmedju(s, 6, 10)) {
      trenutnoStanjeManikir = StanjaManikir::StikeriOdaljeno;
      PodesiStanje();
    }
    otvorenaPolica = 1;
  } else if (ime == "DugmeDolePrstenje" || ime == "HolderPrstenjeDugme") {
    if (tutorijalManikirAktivan && stanjeTutorijalaManikir != 11 && stanjeTutorijalaManikir != 12) return;
    if (tutorijalManikirAktivan) {
      if (stanjeTutorijalaManikir == 11) PresaoUPrstenje();
      OtvorioPrstenjeTutorijal();
    }
    if (s != 12) {
      porukeStikerima.push_back("ZavrshiSaStikerima");
      trenutnoStanjeManikir = StanjaManikir::Prstenje;
      PodesiStanje();
    }
    otvorenaPolica = 2;
  } else if (ime == "DugmeClose") {
    Izadji();
  } else if (ime == "DugmeReset") {
    if (!tutorijalManikirAktivan) resetPitanje = true;
  } else if (ime.starts_with("CetkicaColl")) {
    // The prefix is 11 characters long, and exactly one digit from 0 to 3 may follow it; other
    // endings do nothing.
    const std::string_view broj = ime.substr(11);
    if (broj.size() == 1 && broj[0] >= '0' && broj[0] <= '3') KliknutoNaCetkicu(broj[0] - '0');
  } else if (ime.starts_with("KolajderPrst") && ime.size() == 13 && ime[12] >= '0' && ime[12] <= '4') {
    const int k = ime[12] - '0';
    if (tutorijalManikirAktivan) {
      // The lesson accepts one finger only, number 2, and only at its step 5.
      if (k != 2 || stanjeTutorijalaManikir != 5) return;
      KliknuoNaDrugiPrstTutorijal();
    }
    // The same finger leads to a different state in each section: finger 2 goes to state 9 from
    // the stickers and to state 3 from the polish. Only the polish remembers it in kojiPrst, which
    // the zoom button uses later.
    if (s == 6) {
      trenutnoStanjeManikir = StanjaManikir(7 + k);
    } else if (s == 0) {
      kojiPrst = k;
      trenutnoStanjeManikir = StanjaManikir(1 + k);
    } else {
      return;
    }
    PodesiStanje();
  } else if (ime == "DugmeDoleZoom") {
    if (!Dozvoljava(4)) return;
    if (tutorijalManikirAktivan) OdzumiraoTutorijal();
    if (Izmedju(s, 1, 5)) {
      trenutnoStanjeManikir = StanjaManikir::LakOdaljeno;
    } else if (Izmedju(s, 7, 11)) {
      porukeStikerima.push_back("ZavrshiSaStikerima");
      trenutnoStanjeManikir = StanjaManikir::StikeriOdaljeno;
    } else if (s == 0) {
      // Zooming in by the button names no finger, so it goes back to the last one chosen: kojiPrst
      // 2 gives state 3.
      if (Izmedju(kojiPrst, 0, 4)) trenutnoStanjeManikir = StanjaManikir(1 + kojiPrst);
    } else {
      return;
    }
    PodesiStanje();
  } else if (ime == "DugmeDoleFinish") {
    if (tutorijalManikirAktivan) return;
    if (Izmedju(s, 1, 5)) {
      trenutnoStanjeManikir = StanjaManikir::LakOdaljeno;
      PodesiStanje();
    }
    poziranjeOtvoreno = true;
    // Has to follow PodesiStanje, which switches the finger colliders on again for the whole hand.
    kolajderiPrsti = false;
  }
}

// Takes back one thing per press: first a ring's mark, then the zoom on a finger, and only then
// leaves the scene, the one case that returns true.
bool MainMenuManikir::NazadTaster() {
  if (!prstenZaBrisanje.empty()) {
    prstenZaBrisanje.clear();
    return false;
  }
  const int s = Stanje();
  if (dugmeZaOdzumiranje && Izmedju(s, 1, 5)) {
    trenutnoStanjeManikir = StanjaManikir::LakOdaljeno;
  } else if (dugmeZaOdzumiranje && Izmedju(s, 7, 11)) {
    porukeStikerima.push_back("ZavrshiSaStikerima");
    trenutnoStanjeManikir = StanjaManikir::StikeriOdaljeno;
  } else {
    // Back leaves without ending the lesson: its key is already stored, so it does not come back.
    izlazak = true;
    return true;
  }
  PodesiStanje();
  return false;
}

void MainMenuManikir::Pritisak(std::string_view ime2d, std::string_view ime3d, double vreme) {
  rez2dKamera = std::string(ime2d);
  rez3dKamera = std::string(ime3d);
  vremeKlika = vreme;
  drziPristisnuto = true;
}

std::optional<std::string> MainMenuManikir::Pustanje(std::string_view ime2d, std::string_view ime3d,
                                                     double vreme) {
  drziPristisnuto = false;
  (void)ime2d;
  if (!rez2dKamera.empty()) return std::nullopt;  // an interface press only clicks
  // Two empty names are equal as well, so a quick click on no object still goes through and can
  // take the mark off a ring.
  if (ime3d != rez3dKamera) return std::nullopt;
  // A press held for kTrajanjeKlika or longer is no click, even on the same object.
  if (vreme - vremeKlika >= kTrajanjeKlika) return std::nullopt;
  const std::string ime(ime3d);
  KlikNa3DObjekat(ime);
  return ime;
}

// Odd indexes up to 23 are plain and the rest sparkle: 5 gives false, 6 and 25 give true.
bool MainMenuManikir::JeSjajniLak(int indeks) { return !(indeks <= 23 && indeks % 2 != 0); }

std::optional<BojaManikir> MainMenuManikir::hexToColor(std::string_view tekst) {
  std::string cist;
  for (size_t i = 0; i < tekst.size(); ++i) {
    if (tekst[i] == '#') continue;
    // A # or 0x is dropped wherever it stands, not only at the front.
    if (tekst[i] == '0' && i + 1 < tekst.size() && tekst[i + 1] == 'x') {
      ++i;
      continue;
    }
    cist += tekst[i];
  }
  // Alpha is required, so a six-digit colour is refused. "#FF006EFF" leaves eight digits and gives
  // 1, 0, 110/255 and 1.
  if (cist.size() != 8) return std::nullopt;
  float k[4];
  for (int i = 0; i < 4; ++i) {
    const int h = HexCifra(cist[2 * i]), l = HexCifra(cist[2 * i + 1]);
    if (h < 0 || l < 0) return std::nullopt;
    k[i] = float(h * 16 + l) / 255.0f;
  }
  return BojaManikir{k[0], k[1], k[2], k[3]};
}

std::string MainMenuManikir::colorToHex(const BojaManikir& boja) {
  auto bajt = [](float v) {
    // Limiting to 0..1 keeps each channel at two digits, so eight digits and the terminator fill
    // buf exactly.
    const float c = v < 0 ? 0 : v > 1 ? 1 : v;
    return int(c * 255.0f + 0.5f);
  };
  char buf[9];
  std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", bajt(boja.r), bajt(boja.g), bajt(boja.b), bajt(boja.a));
  return buf;
}

}  // namespace bamboo
