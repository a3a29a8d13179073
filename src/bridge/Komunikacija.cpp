/*
 * Links the game with its host app in both directions. Outgoing requests pass through PozoviHost,
 * as a method name with arguments; answers come back later as separate calls on this component,
 * which leave their results in Konstante, KeyStore or the ad fields, or pass them on as messages
 * to scene objects. Start prepares the saved defaults, the settings and the scene hook, and sets a
 * timer that starts the game if the host stays silent. The rest covers permissions, purchases,
 * native ads, interstitials and rewarded videos. Advert callbacks also stop game time and mute the
 * sound.
 */
#include "bridge/Komunikacija.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "core/startup/SnapujSlider.h"
#include "core/state/SaveLoadControll.h"
#include "core/text/Jezici.h"
#include "core/text/TekstoviFajla.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "bridge/GPlaySkripta.h"
#include "bridge/HostSettings.h"
#include "bridge/ads/MiniGamesListNative.h"
#include "bridge/ads/NativeInterstitialController.h"
#include "bridge/store/InAppProizvodi.h"
#include "bridge/video/VideoNagrade.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(Komunikacija);

Komunikacija* Komunikacija::instance = nullptr;
// Static, so the first-load work in ucitanaScena is done once per process and not again when a
// scene is reloaded.
bool Komunikacija::inicijalnoProsao = false;
bool Komunikacija::inicijalnoProsao2 = false;
std::string Komunikacija::lokacijaNativeInterstitial;
bool Komunikacija::churnAdLoaded = false;

namespace {

// Installed-app answers of the host: app name -> flag key.
struct AppFlag {
  const char* app;
  const char* key;
};
constexpr AppFlag kAppFlags[] = {
    {"Facebook", "ImaFacebook"}, {"Twitter", "ImaTwitter"},     {"vkontakte", "ImaVK"},
    {"youtube", "ImaYoutube"},   {"instagram", "ImaInstagram"}, {"tumblr", "ImaTumblr"},
    {"viber", "ImaViber"},       {"line", "ImaLine"},           {"telegram", "ImaTelegram"},
};

// Names are compared exactly, upper and lower case included: "Facebook" matches and "facebook"
// gives null, which the callers take as "ignore this app".
const char* FlagKeyFor(const std::string& app) {
  for (const auto& f : kAppFlags)
    if (app == f.app) return f.key;
  return nullptr;
}

constexpr int kOkvirniFrameRate = 300;

// The host app of the running game; null when none is installed.
Host* AktivniHost() {
  Engine* e = Engine::Current();
  return e ? e->Service<Host>() : nullptr;
}

}  // namespace

// The statics outlive both component and engine. Without this reset, a new engine in the same
// process would skip its first-load steps and could keep an old instance pointer.
void Komunikacija::ResetProcessState() {
  instance = nullptr;
  inicijalnoProsao = false;
  inicijalnoProsao2 = false;
  lokacijaNativeInterstitial.clear();
  churnAdLoaded = false;
}

void Komunikacija::Bind(FieldBinder& b) {
  b("loader", loader)("watermark", watermark)("mikrofonEkranAndroid", mikrofonEkranAndroid);
  b("mikrofonEkranAndroid2", mikrofonEkranAndroid2)("xmlObjekat", xmlObjekat);
  b("nativeInterstitialObject", nativeInterstitialObject);
}

void Komunikacija::Awake() {
  // A second bridge (the entry scene loaded again) is destroyed by its save controller at the end
  // of the frame; the kept one stays the instance, so no caller is left with a destroyed bridge.
  if (!instance) instance = this;
}

// Covers a bridge freed without OnDestroy. The comparison matters: a second bridge going away must
// not clear the pointer to the kept one.
Komunikacija::~Komunikacija() {
  if (instance == this) instance = nullptr;
}

void Komunikacija::OnDestroy() {
  // The hook holds this, so it has to go before the object does. The id is set in Start; a bridge
  // destroyed before that has nothing to remove.
  if (sceneHook_) engine().scenes().RemoveSceneLoadedHook(sceneHook_);
  if (instance == this) instance = nullptr;
}

// An empty result means there was no host to ask, which differs from a host that answered false.
// The permission and registration calls fold both into false with value_or.
std::optional<bool> Komunikacija::PozoviHost(std::string_view method, const std::vector<HostArg>& args) {
  Host* host = AktivniHost();
  if (!host) {
    Log::Error("no host app for the call " + DescribeHostCall(method, args));
    return std::nullopt;
  }
  return host->Call(method, args);
}

void Komunikacija::Start() {
  // The bridge survives scene loads, so it learns of them through this hook.
  sceneHook_ = engine().scenes().AddSceneLoadedHook([this](int index, const std::string&) { ucitanaScena(index); });
  engine().DontDestroyOnLoad(gameObject());
  ZadrziEkranUpaljen(engine());
  OtkaziNotifikacije();
  // Opens OnApplicationPause: a resume reported before this point is ignored, because the defaults
  // are not yet in place.
  pauza = true;
  PodesiNaPocetku();
  ProveriNet();
  ProveraDozvola();
  PodesiShopInstalirane();
  StartRoutine("SnimiFajloveSaClauda", SnimiFajloveSaClauda());
  // The fallback for a silent host. If PodesiJezik, UpaliIgru or one of the PrikaziMic calls
  // arrives within these 3 s, poceoUcitavanjeScene is set and the timer does nothing.
  Invoke("UcitajGlavnuScenuIzTavrel", 3);
  PozoviEclipse("PokrenutTavrelZaPaljenjeIgre", "ssss");
  PostaviFrameRate(engine(), kOkvirniFrameRate);
}

void Komunikacija::PodesiNaPocetku() {
  int s = KeyStore::GetInt("Sesija", 0);
  DateTime now = time().Now();
  if (KeyStore::HasKey(prefsKeyForFirstEntry)) {
    std::string stored = KeyStore::GetString(prefsKeyForFirstEntry, now.ToBinaryString());
    if (auto t = DateTime::ParseBinaryString(stored)) {
      firstEntryEverTime = *t;
    } else {
      // The unreadable text stays in the store and only the value in memory falls back to now, so
      // the warning returns at each start.
      Log::Warning("\"" + prefsKeyForFirstEntry + "\" holds no date: " + stored);
      firstEntryEverTime = now;
    }
  } else {
    firstEntryEverTime = now;
    KeyStore::SetString(prefsKeyForFirstEntry, now.ToBinaryString());
  }
  // Counts starts up to 4 and then stays there: 0 becomes 1, 3 becomes 4, 4 stays 4. During the
  // very first session the stored value is therefore 1, which UpaliIgru relies on.
  KeyStore::SetInt("Sesija", s >= 4 ? 4 : s + 1);
  // Below this line are the values of a new player, written once. The key's presence is what
  // counts, not its text; removing this test would reset the level, coins and diamonds at every
  // start.
  if (KeyStore::HasKey("PrviPut")) return;
  KeyStore::SetString("PrviPut", "sad");
  KeyStore::SetInt("TrenutniLevel", 1);
  KeyStore::SetInt("MuzikaOn", 1);
  KeyStore::SetInt("NotificationOn", 1);
  KeyStore::SetString("datumRodjenja", now.ToShortDateString());
  KeyStore::SetInt("brojKoina", 9999999);
  KeyStore::SetInt("brojDijamanata", 10000);
  KeyStore::SetString("OstavljenDaSpava", "ne");
}

void Komunikacija::ProveriNet() {
  Host* host = AktivniHost();
  // Without a host the game counts as online, because there is nobody to say otherwise.
  Konstante::ImaNet = !host || host->InternetReachability() != Host::NotReachable;
}

// Reads the two saved switches into Konstante; a missing key counts as on. Konstante::muzika later
// decides whether the advert callbacks may touch the volume.
void Komunikacija::ProveraDozvola() {
  Konstante::notifDozvojene = KeyStore::GetInt("NotificationOn", 1) == 1;
  bool on = KeyStore::GetInt("MuzikaOn", 1) == 1;
  PostaviJacinuSlusaoca(engine(), on ? 1.0f : 0.0f);
  Konstante::muzika = on;
}

void Komunikacija::PodesiShopInstalirane() { PozoviEclipse("ProveriInstaliraneAplikacije", "sss"); }

Routine Komunikacija::SnimiFajloveSaClauda() {
  // Gives the host 5 s to write files before the first count. SnimljeniSuFajloviSaClauda counts
  // again if more arrive later.
  co_await Wait(5);
  ProveriBrojSnimljenihFajlova();
}

void Komunikacija::UcitajGlavnuScenuIzTavrel() {
  if (poceoUcitavanjeScene) return;
  // For a returning player this does not change the language, since PodesiJezik writes the key
  // only when there is none.
  PodesiJezik("Engleski");
  UpaliIgru("sadsa");
}

// The first valid language wins: once the key exists, a later name is accepted but not stored. The
// text object is switched on even for a refused name, so startup goes on in either case.
void Komunikacija::PodesiJezik(std::string jezik) {
  poceoUcitavanjeScene = true;
  // The name comes from outside and becomes part of the text files' paths: only the game's own
  // languages are stored.
  if (!JeJezik(jezik)) {
    Log::Warning(Log::Cat("PodesiJezik: '", Log::Printable(jezik), "' is not one of the game's languages; not stored"));
  } else if (!KeyStore::HasKey("jezik")) {
    KeyStore::SetString("jezik", jezik);
  }
  if (xmlObjekat) xmlObjekat->SetActive(true);
}

void Komunikacija::UpaliIgru(std::string pom) {
  poceoUcitavanjeScene = true;
  Konstante::moguNotifikacije = true;
  // The screen needs both the exact word "pali" and a session other than the first. The fallback
  // passes another word and so leaves it off.
  Konstante::upaliVolumeEkran = pom == "pali" && KeyStore::GetInt("Sesija") != 1;
}

void Komunikacija::PrikaziMic(std::string) { poceoUcitavanjeScene = true; }

void Komunikacija::PrikaziMicGlavnaScena(std::string arg) {
  poceoUcitavanjeScene = true;
  Konstante::upaliMikrofonGlavnaScena = arg == "prikazi";
}

void Komunikacija::ucitanaScena(int buildIndex) {
  // The scene objects the bridge holds are the entry scene's, and a scene load has just destroyed
  // them; a late host answer must not switch on what is gone.
  loader = nullptr;
  xmlObjekat = nullptr;
  mikrofonEkranAndroid = nullptr;
  mikrofonEkranAndroid2 = nullptr;
  // Either index counts as the main scene, and whichever loads first uses up the flag. A later
  // load of 2 or 18 only clears the pointers above.
  if ((buildIndex == 2 || buildIndex == 18) && !inicijalnoProsao) {
    ProveriVideoReklame("");
    inicijalnoProsao = true;
    PozoviEclipse("UcitanaGlavnaScena", "ssss");
    // Unlike the flag above, this key is saved, so the first autosave is asked for once per
    // installation and not once per process.
    if (!KeyStore::HasKey("PozoviAutoSave")) {
      KeyStore::SetString("PozoviAutoSave", "sss");
      PozoviAutosave();
    }
    PostaviFrameRate(engine(), kOkvirniFrameRate);
  } else if (buildIndex == 1 && !inicijalnoProsao2) {
    inicijalnoProsao2 = true;
    RazneFunkcije("UcitajNativeADObican");
  }
}

void Komunikacija::OnApplicationPause(bool paused) {
  // Going to the background does nothing here; the need meters and the key index take care of it.
  if (!pauza || paused) return;
  StartRoutine("ProveravajNet", ProveravajNet());
  PozoviEclipse("ProveriInstaliraneAplikacije", "sss");
  // The listener comes back after a video advert muted it.
  if (Konstante::muzika) PostaviJacinuSlusaoca(engine(), 1.0f);
}

Routine Komunikacija::ProveravajNet() {
  // Checks at 1, 3, 4, 6, 7, 9, 10 and 15 s after the resume.
  static constexpr double kWaits[] = {1, 2, 1, 2, 1, 2, 1, 5};
  // The waits add up: 1, then 1+2=3, then 3+1=4, and so on to 10+5=15. Several checks are made
  // because the connection may take a while to return after a resume.
  for (double w : kWaits) {
    co_await Wait(w);
    ProveriNet();
  }
}

// --- host-call primitives ---

void Komunikacija::PozoviEclipse(const std::string& imeFunkcije, const std::string& parametar) {
  // Sends exactly one text argument and drops the host's direct answer; replies that matter arrive
  // as calls of their own.
  PozoviHost(imeFunkcije, {parametar});
}

void Komunikacija::RazneFunkcije(std::string arg) {
  // Every other request clears moguNotifikacije, the permission calls below included; UpaliIgru
  // sets it again. An ad preload or a toast does not.
  if (arg != "UcitajNativeADObican" && arg != "NemaNetToast") Konstante::moguNotifikacije = false;
  // Refreshes ImaNet as the "no network" toast goes out, so the flag matches what the player is
  // being told.
  if (arg == "NemaNetToast") ProveriNet();
  // The language the game shows, not a stored name that is none of the 26.
  PozoviHost("RazneFunkcije", {arg, lokalizacija::TrenutniJezik()});
}

// --- operations ---

void Komunikacija::LogujFlurryDogadjaj(std::string event) {
  Log::Debug("LogujFlurryDogadjaj: " + event);
  PozoviEclipse("LogujFlurryDogadjaj", event);
}

void Komunikacija::OtkaziNotifikacije() { PozoviEclipse("BrisiSveNotifikacije", "sss"); }

void Komunikacija::OnemoguciResume() {
  Konstante::moguNotifikacije = false;
  PozoviEclipse("OnemoguciResume", "sss");
}

void Komunikacija::Toastuj(std::string text) { PozoviEclipse("ToastujPoruku", text); }

void Komunikacija::ZaustaviSlusanje() {
  // The pet stops listening (its animation controller answers when it is in the scene).
  if (GameObject* pet = engine().Find("AnimationKontroler"))
    pet->SendMessage("UgasiSlushanje", {}, SendMessageOptions::DontRequireReceiver);
}

void Komunikacija::PozoviSnimanje() {
  // Blocks the camera first and then stops the pet's listening. The block is lifted only when
  // ZavrsenoSnimanjeVidea receives "sklonjen".
  Konstante::blokirajPaljenjeKamereZbogSnimanja = true;
  ZaustaviSlusanje();
}

void Komunikacija::ZavrsenoSnimanjeVidea(std::string arg) {
  if (arg == "sklonjen") {
    Konstante::blokirajPaljenjeKamereZbogSnimanja = false;
    return;
  }
  // Any other word means the recording is still in the way, so the block is set again and
  // listening is stopped once more.
  Konstante::blokirajPaljenjeKamereZbogSnimanja = true;
  ZaustaviSlusanje();
}

namespace {
// Looked up afresh at each call and not cached; null when there is no engine, no such object, or
// no component on it.
GPlaySkripta* IgraServisi() {
  Engine* e = Engine::Current();
  GameObject* o = e ? e->Find(GPlaySkripta::kObjectName) : nullptr;
  return o ? o->GetComponent<GPlaySkripta>() : nullptr;
}

void PublishScore(int index, int score) {
  // Set before the lookup, so the played game counts even when the score reaches no leaderboard.
  Konstante::odigraoMiniIgricu = true;
  if (GPlaySkripta* g = IgraServisi())
    g->PublishScore(index, score);
  else
    Log::Warning("score " + std::to_string(score) + " of leaderboard " + std::to_string(index) + ": no object \"GooglePlay\"");
}
}  // namespace

void Komunikacija::OtvoriLeaderBoard(int index) {
  if (GPlaySkripta* g = IgraServisi()) g->ShowLeaderBoard(index);
}

// The fixed numbers 0 to 4 are positions in LeaderBoardIds. Reordering that list in the scene data
// sends scores to the wrong leaderboard unless these calls change with it.
void Komunikacija::ScoreZaConnect(int score) { PublishScore(0, score); }
void Komunikacija::ScoreZaDrawLines(int score) { PublishScore(1, score); }
void Komunikacija::ScoreZaWatchOut(int score) { PublishScore(2, score); }
void Komunikacija::ScoreZaMajmune(int score) { PublishScore(3, score); }
void Komunikacija::ScoreZaTapTheColor(int score) { PublishScore(4, score); }

// Here godine is a birth year, not an age. The host call at the end receives that year unchanged;
// the clamped age is used only for the logged event and the debug line.
void Komunikacija::PosaljiGodineIPol(int godine, int pol) {
  LogujFlurryDogadjaj(pol == 1 ? "PLAYER_GENDER_MALE" : "PLAYER_GENDER_FEMALE");
  // The age is reckoned from the device's current year, not from a year fixed in the code.
  int godina = SnapujSlider::ReferentnaGodina(time().Now());
  // Within the age list's own range, whatever year came in.
  int age = std::clamp(godina - godine, 0, SnapujSlider::kNajvecaStarost);
  if (age != godina - godine)
    Log::Warning(Log::Cat("godine: birth year ", godine, " gives the age ", godina - godine, "; counted as ", age));
  // Upper bounds are inclusive and tested in rising order, so the first match decides: 12 falls in
  // 0_TO_12, 13 in 13_TO_17, and 65 already in OVER_65.
  const char* bucket = age <= 12   ? "PLAYER_AGE_0_TO_12"
                       : age <= 17 ? "PLAYER_AGE_13_TO_17"
                       : age <= 24 ? "PLAYER_AGE_18_TO_24"
                       : age <= 34 ? "PLAYER_AGE_25_TO_34"
                       : age <= 44 ? "PLAYER_AGE_35_TO_44"
                       : age <= 54 ? "PLAYER_AGE_45_TO_54"
                       : age <= 64 ? "PLAYER_AGE_55_TO_64"
                                   : "PLAYER_AGE_OVER_65";
  LogujFlurryDogadjaj(bucket);
  Log::Debug("godine: " + std::to_string(age));
  Log::Debug("godiste: " + std::to_string(godine) + " pol: " + std::to_string(pol));
  PozoviHost("PodesiGodineIPol", {godine, pol});
}

// With no host to ask, the permission counts as missing.
bool Komunikacija::CheckMicPermision() { return PozoviHost("CheckMicPermision", {std::string("aaa")}).value_or(false); }
bool Komunikacija::ImaMrezuZaReklame() { return PozoviHost("ImaMrezuZaReklame", {std::string("sss")}).value_or(false); }

// This and the four calls below go through RazneFunkcije, so they carry the current language too.
// The answer comes back through ImaPermisiju, NemaPermisiju or one of the dialog calls.
void Komunikacija::PozoviPermisijuMicrophone() { RazneFunkcije("PozoviPermisijuMicrophone"); }
void Komunikacija::GoToSettingsMicrophone() { RazneFunkcije("GoToSettingsMicrophone"); }
void Komunikacija::PozoviPermisijuExternalStorage() { RazneFunkcije("PozoviPermisijuExternalStorage"); }
void Komunikacija::GoToSettingsExternalStorage() { RazneFunkcije("GoToSettingsExternalStorage"); }
void Komunikacija::ProveriPermisijuExternalStorage() { RazneFunkcije("ProveriPermisijuExternalStorage"); }

bool Komunikacija::IsAppInstalled(const std::string& package) {
  Host* host = AktivniHost();
  if (!host) {
    Log::Error("exception no host app to ask for " + package);
    return false;
  }
  return host->IsAppInstalled(package);
}

void Komunikacija::OpenExtern(const std::string& package) {
  Host* host = AktivniHost();
  if (!host || !host->OpenExtern(package)) Log::Error("exception cannot open " + package);
}

void Komunikacija::PozoviAutosave() {
  // Looks for the save controller on the bridge's own object; if it is not there, no save is made.
  if (auto* save = GetComponent<SaveLoadControll>()) save->AutoSave();
}

void Komunikacija::SkloniChartboost() {}

// --- answers of the host ---

void Komunikacija::ProverioUpdate() { Konstante::imaUpdate = true; }
void Komunikacija::ProverioSnimanje(std::string arg) { Konstante::podrzanoSnimanje = arg == "podrzano"; }
void Komunikacija::ProveriSnimanje(std::string) {}
void Komunikacija::OtvoriExternuIgru(std::string) {}
void Komunikacija::ProveriKojeEksterneIgriceSuInstalirane(std::string) {}

// New files may have been written, so the count goes on; the text that comes with the call is not
// used.
void Komunikacija::SnimljeniSuFajloviSaClauda(std::string) { ProveriBrojSnimljenihFajlova(); }

void Komunikacija::ProveriBrojSnimljenihFajlova() {
  // The count resumes where the last one stopped: files written since (from the cloud) add on.
  SaveLoadControll::NastaviBrojanje(brojFajlova, brojNadjenih);
  Log::Debug("broj sacuvanih progresa: " + std::to_string(brojNadjenih));
  // The total goes both to the store and straight to the save screen.
  KeyStore::SetInt("brojSacuvanihProgresa", brojNadjenih);
  if (auto* save = GetComponent<SaveLoadControll>()) save->PodesiLoadSaveEkranNaPocetku(brojNadjenih);
}

void Komunikacija::PorukaKontroliProtoka(const char* message) {
  // If the hub is not in the current scene, the message is dropped and not kept for later.
  if (GameObject* hub = engine().Find("KontrolaProtokaKrozEkrane")) hub->SendMessage(message);
}

void Komunikacija::UspesnoSnimljenoNaClaud(std::string) { PorukaKontroliProtoka("UspesnoSnimljenoNaClaud"); }
void Komunikacija::GreskaUSnimanju(std::string) { PorukaKontroliProtoka("GreskaUSnimanjuNaClaud"); }
void Komunikacija::NijeDostupanClaud(std::string) { PorukaKontroliProtoka("ProveriNetIliClaud"); }
void Komunikacija::UpaliPrviKameraPermisijaDijalog(std::string) { PorukaKontroliProtoka("KameraPermisijaDijalog1"); }
void Komunikacija::UpaliDrugiKameraPermisijaDijalog(std::string) { PorukaKontroliProtoka("KameraPermisijaDijalog2"); }
void Komunikacija::PokreniSelfieSekvencu(std::string) { PorukaKontroliProtoka("UpaliSlikanjeKameromSobu"); }

void Komunikacija::ImaPermisiju(std::string permisija) {
  Log::Info("ImaPermisiju: " + permisija);
  // Refusal switches the loader on as well, so the game goes on loading whatever the player chose.
  // After a scene load the pointer is null and a late answer is only logged.
  if (permisija == "microphone" && loader) loader->SetActive(true);
}

void Komunikacija::NemaPermisiju(std::string permisija) {
  Log::Info("NemaPermisiju: " + permisija);
  if (permisija == "microphone" && loader) loader->SetActive(true);
}

void Komunikacija::PrikaziPrviDijalog(std::string permisija) {
  Log::Info("PrikaziPrviDijalog: " + permisija);
  if (permisija == "microphone" && mikrofonEkranAndroid) mikrofonEkranAndroid->SetActive(true);
}

void Komunikacija::PrikaziDrugiDijalog(std::string permisija) {
  Log::Info("PrikaziDrugiDijalog: " + permisija);
  if (permisija == "microphone" && mikrofonEkranAndroid2) mikrofonEkranAndroid2->SetActive(true);
}

void Komunikacija::PodesavamAkoImaInstalirane(std::string app) {
  // Presence of the key is the flag and its text means nothing; the opposite answer deletes the
  // key.
  if (const char* key = FlagKeyFor(app)) KeyStore::SetString(key, "sadsad");
}

void Komunikacija::PodesavamAkoNemaInstalirane(std::string app) {
  if (const char* key = FlagKeyFor(app)) KeyStore::DeleteKey(key);
}

void Komunikacija::VracaNakonProvere(std::string rezultat) {
  if (GameObject* menu = engine().Find("4MiniGamesScreenController"))
    menu->SendMessage("ProverioDonwload", rezultat);
}

// --- store prices and purchases ---

void Komunikacija::InAppKupovina(std::string proizvod) { Log::Info("InAppKupovina: " + proizvod); }

void Komunikacija::KupioInApp(std::string proizvod) {
  const InAppProizvodi::Proizvod* p = InAppProizvodi::Nadji(proizvod);
  // The lookup comes first, so an unknown product name from outside leaves the balance alone and
  // logs no purchase event.
  if (!p) {
    Log::Warning("KupioInApp: no product \"" + proizvod + "\"; nothing credited");
    return;
  }
  if (p->dogadjaj) LogujFlurryDogadjaj(p->dogadjaj);
  InAppProizvodi::Kredituj(engine(), *p);
}

// Prices are kept as the text the host sends, here and in the setters below; nothing parses them
// or calculates with them.
void Komunikacija::CenaSpecialOfferCoini(std::string cena) { Konstante::cenaSpecialOfferC = cena; }
void Komunikacija::PaketKoini1(std::string cena) { Konstante::paketC1 = cena; }
void Komunikacija::PaketKoini2(std::string cena) { Konstante::paketC2 = cena; }
void Komunikacija::PaketKoini3(std::string cena) { Konstante::paketC3 = cena; }
void Komunikacija::PaketKoini4(std::string cena) { Konstante::paketC4 = cena; }
void Komunikacija::PaketKoini5(std::string cena) { Konstante::paketC5 = cena; }
void Komunikacija::CenaSpecialOfferDijamanti(std::string cena) { Konstante::cenaSpecialOfferD = cena; }
void Komunikacija::PaketDijamanti1(std::string cena) { Konstante::paketD1 = cena; }
void Komunikacija::PaketDijamanti2(std::string cena) { Konstante::paketD2 = cena; }
void Komunikacija::PaketDijamanti3(std::string cena) { Konstante::paketD3 = cena; }
void Komunikacija::PaketDijamanti4(std::string cena) { Konstante::paketD4 = cena; }
void Komunikacija::PaketDijamanti5(std::string cena) { Konstante::paketD5 = cena; }

// --- native ads ---

void Komunikacija::PodesiAdTitle(std::string text) { Konstante::adtitleFace = text; }
void Komunikacija::PodesiCallToAction(std::string text) { Konstante::adCalltoActionFace = text; }
void Komunikacija::PodesiAdChoiceUrl(std::string text) { Konstante::adAdChoiceUrl = text; }
void Komunikacija::PodesiAdDescription(std::string text) { Konstante::adDescription = text; }

void Komunikacija::SkloniNativeAd(std::string) {
  if (GameObject* hub = engine().Find("KontrolaProtokaKrozEkrane")) hub->SendMessage("SkloniObeBubble");
}

void Komunikacija::UcitanNativeAdZaInterstitial(std::string arg) {
  // Anything but the exact word "ima" means there is no advert, which also clears an earlier yes.
  interstitialData1.imaNativeAdInterstitial = arg == "ima";
}
void Komunikacija::PodesiAdTitleInterstitial(std::string text) { interstitialData1.adtitleFaceInterstitial = text; }
void Komunikacija::PodesiCallToActionInterstitial(std::string text) {
  interstitialData1.adCalltoActionFaceInterstitial = text;
}
void Komunikacija::PodesiDescriptionInterstitial(std::string text) { interstitialData1.adDescriptionInterstitial = text; }

void Komunikacija::OglasJeSaVelikuSliku(std::string arg) {
  Log::Info("OglasJeSaVelikuSliku: " + arg);
  // The call itself is the signal; its argument is only logged.
  interstitialData1.imaVelikuSlikuNativeIntersititial = true;
}

void Komunikacija::SkloniNativeAdInterstitial(std::string) {
  if (nativeInterstitialObject) nativeInterstitialObject->SetActive(false);
}

void Komunikacija::ReklamePosleChartboost(std::string location) {
  // Without a loaded advert neither the location nor the object changes, so no empty advert screen
  // appears.
  if (!unifiedNativeAdFullyLoaded) return;
  Log::Info("ReklamePosleChartboost: " + location);
  lokacijaNativeInterstitial = location;
  // Both locations are written before the object is switched on, so code that runs on activation
  // finds the new one.
  NativeInterstitialController::currentLocation = location;
  if (nativeInterstitialObject) nativeInterstitialObject->SetActive(true);
}

void Komunikacija::UcitajNoviNativeIntestitial() {
  // Dropped at once, not when the request goes out, so ReklamePosleChartboost cannot show the used
  // advert during the second in between.
  unifiedNativeAdFullyLoaded = false;
  Invoke("RequestNativeAd", 1);
}

void Komunikacija::UcitajNoviNativeBubble() {
  unifiedNativeAdFullyLoadedBubble = false;
  Invoke("RequestNativeAdBubble", 1);
}

namespace {
// Objects travel to the host by name. A null one becomes an empty text, so the arguments after it
// keep their positions.
std::string ImeObjekta(const GameObject* o) { return o ? o->name() : std::string(); }
}  // namespace

bool Komunikacija::RegisterForBubble(GameObject* cta, GameObject* ico, GameObject* adchoice) {
  return PozoviHost("RegisterForBubble", {ImeObjekta(cta), ImeObjekta(ico), ImeObjekta(adchoice)}).value_or(false);
}

bool Komunikacija::RegisterForMiniGame(GameObject* cta, GameObject* ico, GameObject* adchoice) {
  return PozoviHost("RegisterForMiniGame", {ImeObjekta(cta), ImeObjekta(ico), ImeObjekta(adchoice)}).value_or(false);
}

bool Komunikacija::RegisterForInterstitial(GameObject* cta, GameObject* ico, GameObject* adchoice, GameObject* bigImage,
                                           GameObject* headlineText, GameObject* bodyText) {
  return PozoviHost("RegisterForInterstitial", {ImeObjekta(cta), ImeObjekta(ico), ImeObjekta(adchoice),
                                                ImeObjekta(bigImage), ImeObjekta(headlineText), ImeObjekta(bodyText)})
      .value_or(false);
}

void Komunikacija::PrikazanNativeBubbleAd() {
  LogujFlurryDogadjaj("nt_all_imp");
  // Counted twice, once overall and once by place: in scene 7 the second event is
  // "nt_Crumbleroo_imp".
  LogujFlurryDogadjaj("nt_" + VratiLokacijuZaReklame() + "_imp");
  RazneFunkcije("PrikazanNativeBubbleAd");
}

void Komunikacija::OtvoriNativeAd() {
  Log::Info("OtvoriNativeAd");
  LogujFlurryDogadjaj("nt_all_cl");
  LogujFlurryDogadjaj("nt_" + VratiLokacijuZaReklame() + "_cl");
  // The next bubble advert is asked for half a second after the tap, not during it.
  Invoke("RequestNativeAdBubble", 0.5);
}

void Komunikacija::OtvoriNativeInterstitialAd() { Log::Info("OtvoriNativeInterstitialAd"); }

void Komunikacija::UcitajNoviNativeInterstitialAd() {
  Log::Info("UcitajNoviNativeInterstitialAd");
  RazneFunkcije("unistiNativeInterstitialAd");
}

// The first match decides: a mini-game scene, then the open game list, then the room. In scene 2
// with the list closed, room 3 gives "sleep_bubble" while the avatar sleeps and "bubble_spavaca"
// otherwise; an unknown room gives an empty text. The results are part of event names, so changing
// one splits its statistics.
std::string Komunikacija::VratiLokacijuZaReklame() {
  switch (engine().scenes().activeIndex()) {
    case 4: return "Plumdrop";
    case 5: return "Tic_Tac_Toe";
    case 6: return "Scufflewood";
    case 7: return "Crumbleroo";
    case 8: return "Huezzle";
    case 9: return "Draw_Lines";
    default: break;
  }
  if (MiniGamesListNative::isActive) return "mini_list";
  switch (Konstante::kojaSoba) {
    case 0: return "bubble_dnevna";
    case 1: return "bubble_kuhinja";
    case 2: return "bubble_kupatilo";
    case 3: return Konstante::spavaAvatar ? "sleep_bubble" : "bubble_spavaca";
    default: return "";
  }
}

// --- interstitials ---

void Komunikacija::Reklame(std::string location) {
  if (!VremenskaBlokadaReklama()) {
    Log::Info(Log::Cat("Reklame: ", Log::Printable(location), ": an advert was on screen less than ",
                       kRazmakIzmedjuReklama, " s ago; none asked for"));
    return;
  }
  Log::Info("Reklame: " + Log::Printable(location));
  // Asking does not restart the interval; only the reports that an advert was shown or closed do.
  PozoviHost("Reklame", {location});
}

// Returns true when an advert may be shown, that is, when the interval has passed; at exactly
// kRazmakIzmedjuReklama it is still false. Real time is used because game time stands still during
// an advert.
bool Komunikacija::VremenskaBlokadaReklama() const {
  return time().realtimeSinceStartup() - vremeZadnjePrikazaReklame > kRazmakIzmedjuReklama;
}

void Komunikacija::Prikazan_Chartboost(std::string pom) { Konstante::Chartboost = pom == "prikazan"; }

void Komunikacija::UcitanaChurnRekalama(std::string) { churnAdLoaded = true; }

void Komunikacija::UpaliBanerBojanke(std::string) { RazneFunkcije("PrikaziBanerBojanka"); }
void Komunikacija::UgasiBanerBojanke(std::string) { RazneFunkcije("SkloniBanerBojanka"); }

void Komunikacija::PrikazaoInterstitialReklamu(std::string) {
  // Stops everything that runs on scaled time while the advert covers the game.
  engine().time().setTimeScale(0);
  vremeZadnjePrikazaReklame = time().realtimeSinceStartup();
  UgasiZvukZaVideoReklame("");
}

void Komunikacija::SklonioInterstitialReklamu(std::string) {
  engine().time().setTimeScale(1);
  // Stamped again on closing, so the interval runs from the end of the advert and a long one does
  // not use it up.
  vremeZadnjePrikazaReklame = time().realtimeSinceStartup();
  UpaliZvukZaVideoReklame("");
}

void Komunikacija::UgasiZvukZaVideoReklame(std::string) {
  // Leaves the volume alone when the player has the sound off; the counterpart below has the same
  // test, so an advert cannot switch the sound on.
  if (Konstante::muzika) PostaviJacinuSlusaoca(engine(), 0.0f);
}

void Komunikacija::UpaliZvukZaVideoReklame(std::string) {
  if (Konstante::muzika) PostaviJacinuSlusaoca(engine(), 1.0f);
}

// Unscaled: the advert has stopped game time.
void Komunikacija::ZakasniChartboost() { StartRoutine("SklonjenCH", CekajSklonjenCH()); }

Routine Komunikacija::CekajSklonjenCH() {
  // An ordinary Wait would not end while the time scale is 0.
  co_await WaitRealtime(0.2);
  SklonjenCH();
}

void Komunikacija::SklonjenCH() { Konstante::Chartboost = false; }

// --- rewarded videos ---

void Komunikacija::ProveriVideoReklame(std::string) { Konstante::imaVideoReklame = false; }
// Whatever the host reports here, videos count as unavailable; only UcitanaVideoReklama sets the
// flag to true.
void Komunikacija::ProverioVideoReklame(std::string) { Konstante::imaVideoReklame = false; }

void Komunikacija::UcitanaVideoReklama(std::string) {
  Log::Info("UcitanaVideoReklama: a rewarded video is ready");
  Konstante::imaVideoReklame = true;
}

void Komunikacija::TipVideoReklame(std::string arg) { Konstante::spremneReklameSuAdmob = arg == "admob"; }

void Komunikacija::PustiVideoReklame(std::string placement) {
  Log::Info("PustiVideoReklame: " + Log::Printable(placement));
  // The mark is set before the host is asked, so that it is already in place when the answer
  // comes, however fast. A placement without a mark is still sent on.
  if (bool* zastavica = VideoNagrade::ZastavicaZa(placement)) *zastavica = true;
  PozoviHost("PustiVideoReklame", {placement});
}

// The reward is worked out in VideoNagrade; the text from the host is made printable first.
void Komunikacija::OdgledaoVideoReklame(std::string arg) { VideoNagrade::Isplati(engine(), *this, Log::Printable(arg)); }

// Writes a snapshot of the advert state and changes nothing in the game. The pustenVideo entries
// show which rewards are still marked as waiting for a video.
void Komunikacija::InspectExtra(nlohmann::json& out) const {
  out["Chartboost"] = Konstante::Chartboost;
  out["imaVideoReklame"] = Konstante::imaVideoReklame;
  out["vremeZadnjePrikazaReklame"] = vremeZadnjePrikazaReklame;
  out["VremenskaBlokadaReklama"] = VremenskaBlokadaReklama();
  out["timeScale"] = time().timeScale();
  nlohmann::json& pending = out["pustenVideo"];
  pending["ZaDressUp"] = Konstante::pustenVideoZaDressUp;
  pending["ZaJaja"] = Konstante::pustenVideoZaJaja;
  pending["ZaHranu"] = Konstante::pustenVideoZaHranu;
  pending["ZaDoubleReward"] = Konstante::pustenVideoZaDoubleReward;
  pending["ZaSkipSleep"] = Konstante::pustenVideoZaSkipSleep;
  pending["Kutija"] = Konstante::pustenVideoKutija;
  pending["WheelIcon"] = Konstante::pustenVideoWheelIcon;
  pending["SpinAgain"] = Konstante::pustenVideoSpinAgain;
}

}  // namespace bamboo
