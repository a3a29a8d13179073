/*
 * Runs the slot rows and the tap handling that the derived save and load screens build on.
 * Enabling it reads the slot headers, then counts the slot files and lays out the rows through the
 * derived Rasporedi. The headers come first because PopuniRed takes its texts from KeyStore. After
 * that, Update turns a short press and release on one button into a call of the derived
 * KlikNa2DObjekat.
 */
#include "core/save/SlotoviEkran.h"

#include <charconv>

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/flow/ZvukIEkrani.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "core/state/SaveLoadControll.h"
#include "engine/input/Input.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"

namespace bamboo {

void SlotoviEkran::Bind(FieldBinder& b) {
  b("HudCamera", HudCamera)("kontrolaProtoka", kontrolaProtoka)("Slotovi", Slotovi);
  b("imenaUredjaja", imenaUredjaja)("level", level)("brojKoina", brojKoina)("brojDijamanata", brojDijamanata);
  b("vreme", vreme);
}

void SlotoviEkran::OnEnable() {
  upaljenFrame_ = time().frameCount();
  // Both screens hold the flag while they are shown, so the room beneath takes neither taps nor
  // the Back key meant for the screen.
  Konstante::dialogActive = true;
  // Each row shows its own file's header, whatever the store was given since (a restored record).
  if (SaveLoadControll::control) SaveLoadControll::control->ProcitajZaglavlja(SaveLoadControll::kBrojSlotova);
  Prebroj();
}

void SlotoviEkran::OnDisable() { Konstante::dialogActive = false; }

void SlotoviEkran::Prebroj() {
  SaveLoadControll::NastaviBrojanje(brojFajlova, brojNadjenih);
  Log::Debug("Broj nadjenih fajlova je " + std::to_string(brojNadjenih));
  KeyStore::SetInt("brojSacuvanihProgresa", brojNadjenih);
  // Runs from 0 up to and including the count: with 3 files found, Rasporedi gets 0, 1, 2 and 3.
  // With no files it still gets 0, so the empty layout is set too.
  for (int b = 0; b <= brojNadjenih; ++b) Rasporedi(b);
}

void SlotoviEkran::PopuniRed(int c) {
  // A count of 0 has no row to fill; c = 1 fills row 0 from the keys that end in "1".
  if (c < 1) return;
  const size_t red = size_t(c - 1);
  const std::string n = std::to_string(c);
  struct Kolona {
    const char* rec;
    const std::vector<TextMesh*>* tekstovi;
    std::string kljuc;
  };
  const Kolona kolone[] = {{"imeUredjaja", &imenaUredjaja, "imeUredjaja" + n},
                           {"vreme", &vreme, "VremeCuvanja" + n},
                           {"level", &level, "TrenutniLevelZaLoadSave" + n},
                           {"koini", &brojKoina, "brojKoinaZaLoadSave" + n},
                           {"dijamanti", &brojDijamanata, "brojDijamanataZaLoadSave" + n}};
  for (const Kolona& k : kolone) {
    const std::string vrednost = KeyStore::GetString(k.kljuc);
    Log::Info(Log::Cat(k.rec, " rb ", c, " vreme ", vrednost));
    // A column with fewer texts than slots, or with an empty entry, is passed over; its value has
    // still been logged.
    if (red < k.tekstovi->size() && (*k.tekstovi)[red]) (*k.tekstovi)[red]->text = vrednost;
  }
}

void SlotoviEkran::Update() {
  // The frame that enabled the screen is skipped, so the tap that opened it cannot also act on it.
  // Without a camera neither taps nor Back are handled.
  if (time().frameCount() == upaljenFrame_ || !HudCamera) return;
  Input& input = Input::Of(engine());
  if (input.GetMouseButtonDown(0)) {
    rez2dKamera = taps_.Press(*HudCamera);
    vremeKlika = time().realtimeSinceStartup();
  }
  if (input.GetMouseButtonUp(0)) {
    std::string name;
    const bool isti = taps_.Release(*HudCamera, name);
    // Measured in real time, so the game's time scale does not change the limit: a press at 10.00
    // s released at 10.10 s counts, one released at 10.20 s does not.
    const bool brz = time().realtimeSinceStartup() - vremeKlika < kNajduziPritisak;
    if (isti && brz) KlikNa2DObjekat(name);
    taps_.ClearPressed(engine());
  }
  // Back passes the close button's name, so both take the same path and play the same sound.
  if (input.BackPressed()) Zatvori("xDugmeSaveLoad");
}

// True tells the caller that the name was a close button and needs no further handling, even when
// no kontrolaProtoka is set and just the sound was played.
bool SlotoviEkran::Zatvori(const std::string& name) {
  if (name != "xDugmeSaveLoad" && name != "CloseDuggme") return false;
  ekrani::PustiZvukInterface(engine(), 0);
  if (kontrolaProtoka) kontrolaProtoka->UpaliSaveLoadDijalog();
  return true;
}

int SlotoviEkran::BrojSlota(const std::string& name, std::string_view prefix, int prvi) {
  if (!std::string_view(name).starts_with(prefix)) return 0;
  const std::string_view broj = std::string_view(name).substr(prefix.size());
  int n = 0;
  auto [end, ec] = std::from_chars(broj.data(), broj.data() + broj.size(), n);
  // The rest of the name must be a number and nothing else, without a leading zero: after the
  // prefix "Slot", "7" gives 7, while "07", "7a" and an empty rest give 0.
  if (ec != std::errc() || end != broj.data() + broj.size() || broj.starts_with("0")) return 0;
  return n >= prvi && n <= SaveLoadControll::kBrojSlotova ? n : 0;
}

}  // namespace bamboo
