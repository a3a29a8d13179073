/*
 * Shows the stored settings and carries out the taps on them. Values go from KeyStore to the
 * shared Konstante flags and from there to the check marks, so a switch writes flag and key
 * together before the marks are redrawn. Taps arrive by object name in KlikNa2DObjekat, which
 * either changes a setting here, opens a dialog through kontrolaProtoka or sends a message by name
 * to another object. OnEnable and OsveziPosleLoad both rebuild what is shown.
 */
#include "ui/settings/SettingsScreenController.h"

#include "bridge/HostSettings.h"
#include "bridge/friends/FacebookSve.h"
#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/flow/ZvukIEkrani.h"
#include "core/save/SaveLoadDijalog.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "core/text/ArabicShaping.h"
#include "core/text/Jezici.h"
#include "core/text/TekstoviFajla.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/render/Text.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(SettingsScreenController);

const std::array<std::string_view, 26> SettingsScreenController::ImenaLok = kJezici;
// The order must match kJezici: one number picks the stored name, the shown name and the flag.
const std::array<std::string_view, 26> SettingsScreenController::Imena = {
    "English",  "FRANÇAIS", "ESPAÑOL",    "PУССКИЙ",  "PORTUGUÊS", "DEUTSCH",  "العربية",    "NEDERLANDS", "TÜRK",
    "DANSKE",   "ITALIANO", "VIỆT",       "MELAYU",   "INDONESIA", "ภาษาไทย", "POLSKA",   "SRPSKI",     "HRVATSKI",
    "中文",     "NORSK",    "SVENSKA",    "日本語",   "ČEŠTINA",   "한국어",   "MAGYAR",   "ROMÂNĂ"};

namespace {
constexpr int kPrviTekstVelicine = 102;
}

void SettingsScreenController::Bind(FieldBinder& b) {
  b("kontrolaProtoka", kontrolaProtoka)("screenShootKontroler", screenShootKontroler)("kontrolaZvuka", kontrolaZvuka);
  b("checkMuzika", checkMuzika)("checkNotif", checkNotif)("zastaveDrzava", zastaveDrzava)("imeJezika", imeJezika);
  b("ObicanFont", ObicanFont)("taiFont", taiFont)("istocnjackiFont", istocnjackiFont)("prijavljen", prijavljen);
  b("facebookEkran", facebookEkran)("misijeNotif", misijeNotif)("saveloadDijalog", saveloadDijalog);
  b("dateOfBirthTextMesh", dateOfBirthTextMesh)("modelSizeTextMesh", modelSizeTextMesh);
}

int SettingsScreenController::BrojJezika(std::string_view jezik) {
  int n = -1;
  for (size_t i = 0; i < ImenaLok.size(); ++i)
    if (ImenaLok[i] == jezik) n = static_cast<int>(i);
  return n;
}

void SettingsScreenController::OnEnable() {
  SetDateOfBirthAndSize();
  // Only 1 means on; a missing key falls back to 1, and 2 or any other number reads as off.
  Konstante::muzika = KeyStore::GetInt("MuzikaOn", 1) == 1;
  Konstante::notifDozvojene = KeyStore::GetInt("NotificationOn", 1) == 1;
  if (!Konstante::notifDozvojene)
    // The house's notification controller cancels what the bridge has scheduled.
    ekrani::Pozovi(engine().Find("KontrolaNotifikacija"), "ObrishiStareNotifikacije");
  SrediFontZaJezik();
  SrediChecks();
  SrediJezik();
}

// Reads the keys again like OnEnable but leaves scheduled notifications alone. The language dialog
// calls it too, after storing a new language.
void SettingsScreenController::OsveziPosleLoad() {
  SetDateOfBirthAndSize();
  Konstante::muzika = KeyStore::GetInt("MuzikaOn", 1) == 1;
  Konstante::notifDozvojene = KeyStore::GetInt("NotificationOn", 1) == 1;
  SrediChecks();
  SrediJezik();
}

void SettingsScreenController::SetDateOfBirthAndSize() {
  // Written only while the key is missing, so later showings keep the first date.
  if (!KeyStore::HasKey("DateOfBirth")) KeyStore::SetString("DateOfBirth", time().Now().ToShortDateString());
  if (dateOfBirthTextMesh) dateOfBirthTextMesh->text = KeyStore::GetString("DateOfBirth");
  // With no stored size the default 1 picks text 103; size 3 would pick 105.
  if (modelSizeTextMesh)
    modelSizeTextMesh->text = ekrani::TekstInterfejs(engine(), kPrviTekstVelicine + KeyStore::GetInt("velicinaModela", 1));
}

void SettingsScreenController::SrediFontZaJezik() {
  if (!imeJezika) return;
  const std::string jezik = lokalizacija::TrenutniJezik();
  // A font named by the scene wins; an empty name falls back to the constant of the same class.
  // istocnjackiFont serves the standard class and ObicanFont the special one.
  switch (FontKlasaZaJezik(jezik)) {
    case FontKlasa::Tajlandski: imeJezika->font = taiFont.empty() ? std::string(kThaiFont) : taiFont; break;
    case FontKlasa::Standardni:
      imeJezika->font = istocnjackiFont.empty() ? std::string(kStandardFont) : istocnjackiFont;
      break;
    case FontKlasa::Specijalni: imeJezika->font = ObicanFont.empty() ? std::string(kSpecijalniFont) : ObicanFont; break;
  }
}

// Draws from the Konstante flags, not from the keys, so callers must refresh the flags first.
void SettingsScreenController::SrediChecks() {
  if (checkMuzika) checkMuzika->SetActive(Konstante::muzika);
  if (checkNotif) checkNotif->SetActive(Konstante::notifDozvojene);
}

void SettingsScreenController::SrediJezik() {
  const std::string jezik = lokalizacija::TrenutniJezik();
  const int n = BrojJezika(jezik);
  // For a language outside the table n is -1: every flag goes off and the name keeps its previous
  // text.
  for (size_t i = 0; i < zastaveDrzava.size(); ++i)
    if (zastaveDrzava[i]) zastaveDrzava[i]->SetActive(static_cast<int>(i) == n);
  if (imeJezika && n >= 0) {
    const std::string ime(Imena[n]);
    // The Arabic name passes through ShapeArabic before it is shown; the others are shown as they
    // stand in the table.
    imeJezika->text = jezik == kArapski ? ShapeArabic(ime) : ime;
  }
  SrediFontZaJezik();
  // The message goes to this object by method name, so its components can re-localise their texts;
  // the two other screens get the same call.
  ekrani::Pozovi(gameObject(), "PromeniJezik");
  ekrani::Pozovi(facebookEkran, "PromeniJezik");
  ekrani::Pozovi(misijeNotif, "PromeniJezik");
}

void SettingsScreenController::ToggleSound() {
  Konstante::muzika = !Konstante::muzika;
  // Off is stored as 2, not 0, which is what OnEnable's comparison with 1 expects. The listener's
  // volume changes in the same call, without waiting for the next showing.
  KeyStore::SetInt("MuzikaOn", Konstante::muzika ? 1 : 2);
  PostaviJacinuSlusaoca(engine(), Konstante::muzika ? 1.0f : 0.0f);
  SrediChecks();
}

// Only the flag, the key and the check mark change here; the cancelling of scheduled notifications
// is OnEnable's part.
void SettingsScreenController::ToggleNotif() {
  Konstante::notifDozvojene = !Konstante::notifDozvojene;
  KeyStore::SetInt("NotificationOn", Konstante::notifDozvojene ? 1 : 2);
  SrediChecks();
}

// Only the exact text "logovan" counts as logged in; any other answer clears the flag, and the
// save button then asks for a login.
void SettingsScreenController::ProverioGoogle(std::string pom) { prijavljen = pom == "logovan"; }

void SettingsScreenController::ImaSaveove(bool ima) {
  // The flag is set before the dialog is told to refresh, so the new answer is already in place.
  Konstante::imaSaveGame = ima;
  if (saveloadDijalog) saveloadDijalog->OsveziPosleSnimanja();
}

void SettingsScreenController::Zvuk(bool interfejs) const {
  // The bound sound controller goes first, the shared one stands in when none is bound, and
  // without either the click is silent.
  KontrolaZvuka* z = kontrolaZvuka ? kontrolaZvuka : KontrolaZvuka::kontrolaZvuka;
  if (!z) return;
  if (interfejs)
    z->PustiZvukInterface(0);
  else
    z->PustiZvuk(0);
}

void SettingsScreenController::PorukaMostu(const char* metoda, const std::string& arg) const {
  // When the scene has no such object the message is dropped, so the settings also work without
  // the bridge.
  if (GameObject* k = engine().Find("Komunikacija")) k->SendMessage(metoda, arg, SendMessageOptions::DontRequireReceiver);
}

void SettingsScreenController::PorukaIgrickimServisima(const char* metoda, MessageArg arg) const {
  if (GameObject* g = engine().Find("GooglePlay")) g->SendMessage(metoda, std::move(arg), SendMessageOptions::DontRequireReceiver);
}

void SettingsScreenController::KlikNa2DObjekat(std::string imeObjekta) {
  const std::string& n = imeObjekta;
  // The login pair is handled before the table because it clicks with the interface sound, and it
  // clicks even when there is no Facebook object.
  if (n == "LogInButton" || n == "LogOutButton") {
    Zvuk(true);
    if (FacebookSve* f = FacebookSve::facebooksve) n == "LogInButton" ? f->CallFBLogin() : f->CallFBLogout();
    return;
  }
  // A name must stand both here and in the chain below: one missing here returns before its branch
  // and makes no sound.
  static constexpr std::string_view kDugmici[] = {
      "xSettingsDugme", "SoundButton",    "NotificationButton", "LanguageButton", "GalleryButton",
      "LegalAndSupportButton", "HowToPlayButton", "MoreGamesButton", "SaveButton", "LoadButton",
      "ProgressSyncButton", "PromoCodesButton"};
  bool poznato = false;
  for (std::string_view d : kDugmici) poznato |= n == d;
  if (!poznato) return;
  Zvuk(false);
  if (n == "xSettingsDugme") {
    if (kontrolaProtoka) kontrolaProtoka->UpaliPrethodnuSobu();
  } else if (n == "SoundButton") {
    ToggleSound();
  } else if (n == "NotificationButton") {
    ToggleNotif();
  } else if (n == "LanguageButton") {
    if (kontrolaProtoka) kontrolaProtoka->PromenaJezikaDijalog();
  } else if (n == "GalleryButton") {
    ekrani::Pozovi(screenShootKontroler, "Galerija");
  } else if (n == "LegalAndSupportButton") {
    if (kontrolaProtoka) kontrolaProtoka->LegalSupportDijalog();
  } else if (n == "HowToPlayButton") {
    if (kontrolaProtoka) kontrolaProtoka->UpaliHowToPlay();
  } else if (n == "MoreGamesButton") {
    PorukaMostu("LogujFlurryDogadjaj", "More_Games_Click");
    PorukaMostu("RazneFunkcije", "MoreGames");
  } else if (n == "SaveButton") {
    // Without a login this tap sends only the login request, not the save. Loading has no such
    // check and always sends its message.
    if (prijavljen)
      PorukaIgrickimServisima("_SaveToCloud");
    else
      PorukaIgrickimServisima("LogujSe", true);
  } else if (n == "LoadButton") {
    PorukaIgrickimServisima("_LoadFromCloud");
  } else if (n == "ProgressSyncButton") {
    if (kontrolaProtoka) kontrolaProtoka->UpaliSaveLoadDijalog();
  } else if (n == "PromoCodesButton") {
    if (kontrolaProtoka) kontrolaProtoka->UpaliPromoCodesDijalog();
  }
}

}  // namespace bamboo
