#pragma once
// The game's one door to the host app's native layer. It lives on the object "Komunikacija" of the
// entry scene, which is kept across every scene load, so one bridge serves the whole run.
//
// Outgoing, it calls host methods by name (engine Host service). Incoming, the host calls the
// public methods below by name with one string (or none); other game code reaches it through
// `Komunikacija::instance` or by a message to "Komunikacija".
#include <string>

#include "bridge/ads/NativeInterstitialData.h"
#include "bridge/ads/SlikaReklame.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/DateTime.h"
#include "engine/services/Host.h"

namespace bamboo {

class Komunikacija : public Component {
  BAMBOO_COMPONENT(Komunikacija)

 public:
  static constexpr const char* kObjectName = "Komunikacija";

  static Komunikacija* instance;
  // A house scene (2 or 18) / the loader scene (1) has been loaded in this process.
  static bool inicijalnoProsao;
  static bool inicijalnoProsao2;
  // Process start values, for tests that begin a fresh launch.
  static void ResetProcessState();

  // --- scene data ---
  GameObject* loader = nullptr;
  std::string watermark;
  GameObject* mikrofonEkranAndroid = nullptr;
  GameObject* mikrofonEkranAndroid2 = nullptr;
  GameObject* xmlObjekat = nullptr;

  // --- native ads (scene data and what the host's ad network hands over) ---
  // The native interstitial, hidden until shown; kept with the bridge across scene loads.
  GameObject* nativeInterstitialObject = nullptr;
  NativeInterstitialData interstitialData1;
  bool unifiedNativeAdLoaded = false, unifiedNativeAdFullyLoaded = false;
  std::vector<SlikaReklame> textures;
  SlikaReklame icon;
  bool unifiedNativeAdLoadedMiniGames = false, unifiedNativeAdFullyLoadedMiniGames = false;
  std::vector<SlikaReklame> texturesMiniGames;
  SlikaReklame iconMiniGames;
  // The bubble advert: the house bubble, the mini-games list tile and the mini-game card share it.
  bool unifiedNativeAdLoadedBubble = false, unifiedNativeAdFullyLoadedBubble = false;
  std::vector<SlikaReklame> texturesBubble;
  SlikaReklame iconBubble;
  static std::string lokacijaNativeInterstitial;

  // --- interstitials and rewarded videos ---
  // Real time (seconds since the start) when an interstitial last appeared or closed.
  double vremeZadnjePrikazaReklame = -100;
  // The host has a "churn" advert ready; kept for the host, read by nothing.
  static bool churnAdLoaded;
  static constexpr double kRazmakIzmedjuReklama = 30;

  // --- state ---
  bool poceoUcitavanjeScene = false;
  bool pauza = false;
  DateTime firstEntryEverTime;
  std::string prefsKeyForFirstEntry = "TimeOfFirstEntryKomunikacija";
  int brojFajlova = 1;
  int brojNadjenih = 0;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t);

  // An engine going away frees its objects without OnDestroy; the shared pointer goes with this.
  ~Komunikacija() override;
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  // --- host-call primitives ---
  void PozoviEclipse(const std::string& imeFunkcije, const std::string& parametar);
  void RazneFunkcije(std::string arg);
  // Every outgoing call goes through here; nullopt when the call has no bool answer.
  static std::optional<bool> PozoviHost(std::string_view method, const std::vector<HostArg>& args);

  // --- operations for the rest of the game ---
  void LogujFlurryDogadjaj(std::string event);
  void ProveriNet();
  void OtkaziNotifikacije();
  void OnemoguciResume();
  void Toastuj(std::string text);
  void PozoviSnimanje();
  void OtvoriLeaderBoard(int index);
  void ScoreZaConnect(int score);
  void ScoreZaDrawLines(int score);
  void ScoreZaWatchOut(int score);
  void ScoreZaMajmune(int score);
  void ScoreZaTapTheColor(int score);
  void PosaljiGodineIPol(int godine, int pol);
  static bool CheckMicPermision();
  // Whether the host app has an advert network at all (a desktop has none).
  static bool ImaMrezuZaReklame();
  void PozoviPermisijuMicrophone();
  void GoToSettingsMicrophone();
  void PozoviPermisijuExternalStorage();
  void GoToSettingsExternalStorage();
  void ProveriPermisijuExternalStorage();
  static bool IsAppInstalled(const std::string& package);
  static void OpenExtern(const std::string& package);
  void PozoviAutosave();
  void SkloniChartboost();

  // --- answers of the host ---
  void PodesiJezik(std::string jezik);
  void UpaliIgru(std::string pom);
  void PrikaziMic(std::string arg);
  void PrikaziMicGlavnaScena(std::string arg);
  void ProverioUpdate();
  void ProverioSnimanje(std::string arg);
  void ProveriSnimanje(std::string arg);
  void ZavrsenoSnimanjeVidea(std::string arg);
  void SnimljeniSuFajloviSaClauda(std::string arg);
  void UspesnoSnimljenoNaClaud(std::string arg);
  void GreskaUSnimanju(std::string arg);
  void NijeDostupanClaud(std::string arg);
  void UpaliPrviKameraPermisijaDijalog(std::string arg);
  void UpaliDrugiKameraPermisijaDijalog(std::string arg);
  void PokreniSelfieSekvencu(std::string arg);
  void ImaPermisiju(std::string permisija);
  void NemaPermisiju(std::string permisija);
  void PrikaziPrviDijalog(std::string permisija);
  void PrikaziDrugiDijalog(std::string permisija);
  void PodesavamAkoImaInstalirane(std::string app);
  void PodesavamAkoNemaInstalirane(std::string app);
  void VracaNakonProvere(std::string rezultat);
  void OtvoriExternuIgru(std::string arg);
  void ProveriKojeEksterneIgriceSuInstalirane(std::string arg);

  // --- store prices and purchases ---
  // The shop's purchase request. The store is the host's; a desktop has none, so it is only logged.
  void InAppKupovina(std::string proizvod);
  // A completed purchase: analytics for diamond packs, the reward dialog and the credit. An
  // unknown key (compared exactly) is logged and credits nothing.
  void KupioInApp(std::string proizvod);
  // The store's own price texts, kept unchanged.
  void CenaSpecialOfferCoini(std::string cena);
  void PaketKoini1(std::string cena);
  void PaketKoini2(std::string cena);
  void PaketKoini3(std::string cena);
  void PaketKoini4(std::string cena);
  void PaketKoini5(std::string cena);
  void CenaSpecialOfferDijamanti(std::string cena);
  void PaketDijamanti1(std::string cena);
  void PaketDijamanti2(std::string cena);
  void PaketDijamanti3(std::string cena);
  void PaketDijamanti4(std::string cena);
  void PaketDijamanti5(std::string cena);

  // --- native ads ---
  void PodesiAdTitle(std::string text);
  void PodesiCallToAction(std::string text);
  void PodesiAdChoiceUrl(std::string text);
  void PodesiAdDescription(std::string text);
  void SkloniNativeAd(std::string arg);
  void UcitanNativeAdZaInterstitial(std::string arg);
  void PodesiAdTitleInterstitial(std::string text);
  void PodesiCallToActionInterstitial(std::string text);
  void PodesiDescriptionInterstitial(std::string text);
  void OglasJeSaVelikuSliku(std::string arg);
  void SkloniNativeAdInterstitial(std::string arg);
  void ReklamePosleChartboost(std::string location);
  void UcitajNoviNativeIntestitial();
  void UcitajNoviNativeBubble();
  // The advert's click areas are registered with the host's ad network; a host that has none
  // (the desktop) declines, and the view hides itself.
  bool RegisterForBubble(GameObject* cta, GameObject* ico, GameObject* adchoice);
  bool RegisterForMiniGame(GameObject* cta, GameObject* ico, GameObject* adchoice);
  bool RegisterForInterstitial(GameObject* cta, GameObject* ico, GameObject* adchoice, GameObject* bigImage,
                               GameObject* headlineText, GameObject* bodyText);
  void PrikazanNativeBubbleAd();
  void OtvoriNativeAd();
  void OtvoriNativeInterstitialAd();
  void UcitajNoviNativeInterstitialAd();
  bool ProveriSpremnostNativeInterstitial() const { return unifiedNativeAdFullyLoaded; }
  void RequestNativeAd() {}
  void RequestNativeAdMiniGames() {}
  void RequestNativeAdBubble() {}
  void NativeAwake() {}
  void PrikazanNativeIntersititialDialog() {}
  void PrikazanNativeIntersititialFullscreen() {}
  // Where an advert shows, for the analytics events: the mini-game, the list, the room, or "".
  std::string VratiLokacijuZaReklame();

  // --- interstitials: the request, the banner, the time stop and the sound around an advert ---
  // An interstitial chance at a place in the game ("level_up", "sleep", "mini_game_..."). It is
  // passed to the host, which decides whether one shows, unless one was on screen less than
  // 30 s ago.
  void Reklame(std::string location);
  // True once more than 30 s of real time have passed since an interstitial appeared or closed.
  bool VremenskaBlokadaReklama() const;
  // The host: an advert covers the screen ("prikazan") or no longer does (any other word).
  void Prikazan_Chartboost(std::string pom);
  void UcitanaChurnRekalama(std::string arg);
  // The coloring pages' banner; the argument is ignored.
  void UpaliBanerBojanke(std::string arg);
  void UgasiBanerBojanke(std::string arg);
  void PrikazaoInterstitialReklamu(std::string arg);
  void SklonioInterstitialReklamu(std::string arg);
  void UgasiZvukZaVideoReklame(std::string arg);
  void UpaliZvukZaVideoReklame(std::string arg);
  // The advert flag clears 0.2 s later.
  void ZakasniChartboost();
  void SklonjenCH();

  // --- rewarded videos ---
  // The availability check of a screen before it offers a video: it clears the availability
  // flag, so an offer shows only after the host reports a video again.
  void ProveriVideoReklame(std::string placement);
  // The host: its availability answer (clears the flag, as the check does), a video that became
  // ready (raises it), and which network serves the videos.
  void ProverioVideoReklame(std::string arg);
  void UcitanaVideoReklama(std::string arg);
  void TipVideoReklame(std::string arg);
  // The request to play a video for a placement: raises the placement's pending reward and asks
  // the host to play it.
  void PustiVideoReklame(std::string placement);
  // The host: a video was watched to the end; pays the pending reward (VideoNagrade).
  void OdgledaoVideoReklame(std::string arg);

  void InspectExtra(nlohmann::json& out) const override;

  // The steps of the start sequence, in the order it runs them.
  void PodesiNaPocetku();
  void ProveraDozvola();
  void PodesiShopInstalirane();
  void UcitajGlavnuScenuIzTavrel();
  void ProveriBrojSnimljenihFajlova();
  // Called after every scene load.
  void ucitanaScena(int buildIndex);

 private:
  Routine SnimiFajloveSaClauda();
  Routine ProveravajNet();
  Routine CekajSklonjenCH();
  // The hub of the house, when the current scene has it.
  void PorukaKontroliProtoka(const char* message);
  void ZaustaviSlusanje();

  int sceneHook_ = 0;
};

void Komunikacija::RegisterMethods(auto& t) {
  // Operations other code sends by name.
  t.Add("LogujFlurryDogadjaj", &Komunikacija::LogujFlurryDogadjaj);
  t.Add("RazneFunkcije", &Komunikacija::RazneFunkcije);
  t.Add("ProveriNet", &Komunikacija::ProveriNet);
  t.Add("OtkaziNotifikacije", &Komunikacija::OtkaziNotifikacije);
  t.Add("OnemoguciResume", &Komunikacija::OnemoguciResume);
  t.Add("Toastuj", &Komunikacija::Toastuj);
  t.Add("PozoviSnimanje", &Komunikacija::PozoviSnimanje);
  t.Add("OtvoriLeaderBoard", &Komunikacija::OtvoriLeaderBoard);
  t.Add("ScoreZaConnect", &Komunikacija::ScoreZaConnect);
  t.Add("ScoreZaDrawLines", &Komunikacija::ScoreZaDrawLines);
  t.Add("ScoreZaWatchOut", &Komunikacija::ScoreZaWatchOut);
  t.Add("ScoreZaMajmune", &Komunikacija::ScoreZaMajmune);
  t.Add("ScoreZaTapTheColor", &Komunikacija::ScoreZaTapTheColor);
  t.Add("PozoviPermisijuMicrophone", &Komunikacija::PozoviPermisijuMicrophone);
  t.Add("GoToSettingsMicrophone", &Komunikacija::GoToSettingsMicrophone);
  t.Add("PozoviPermisijuExternalStorage", &Komunikacija::PozoviPermisijuExternalStorage);
  t.Add("GoToSettingsExternalStorage", &Komunikacija::GoToSettingsExternalStorage);
  t.Add("ProveriPermisijuExternalStorage", &Komunikacija::ProveriPermisijuExternalStorage);
  t.Add("PozoviAutosave", &Komunikacija::PozoviAutosave);
  t.Add("SkloniChartboost", &Komunikacija::SkloniChartboost);
  t.Add("ProveriVideoReklame", &Komunikacija::ProveriVideoReklame);
  t.Add("ProverioVideoReklame", &Komunikacija::ProverioVideoReklame);
  t.Add("UcitanaVideoReklama", &Komunikacija::UcitanaVideoReklama);
  t.Add("TipVideoReklame", &Komunikacija::TipVideoReklame);
  t.Add("PustiVideoReklame", &Komunikacija::PustiVideoReklame);
  t.Add("OdgledaoVideoReklame", &Komunikacija::OdgledaoVideoReklame);
  t.Add("UcitajGlavnuScenuIzTavrel", &Komunikacija::UcitajGlavnuScenuIzTavrel);
  // Answers of the host.
  t.Add("PodesiJezik", &Komunikacija::PodesiJezik);
  t.Add("UpaliIgru", &Komunikacija::UpaliIgru);
  t.Add("PrikaziMic", &Komunikacija::PrikaziMic);
  t.Add("PrikaziMicGlavnaScena", &Komunikacija::PrikaziMicGlavnaScena);
  t.Add("ProverioUpdate", &Komunikacija::ProverioUpdate);
  t.Add("ProverioSnimanje", &Komunikacija::ProverioSnimanje);
  t.Add("ProveriSnimanje", &Komunikacija::ProveriSnimanje);
  t.Add("ZavrsenoSnimanjeVidea", &Komunikacija::ZavrsenoSnimanjeVidea);
  t.Add("SnimljeniSuFajloviSaClauda", &Komunikacija::SnimljeniSuFajloviSaClauda);
  t.Add("UspesnoSnimljenoNaClaud", &Komunikacija::UspesnoSnimljenoNaClaud);
  t.Add("GreskaUSnimanju", &Komunikacija::GreskaUSnimanju);
  t.Add("NijeDostupanClaud", &Komunikacija::NijeDostupanClaud);
  t.Add("UpaliPrviKameraPermisijaDijalog", &Komunikacija::UpaliPrviKameraPermisijaDijalog);
  t.Add("UpaliDrugiKameraPermisijaDijalog", &Komunikacija::UpaliDrugiKameraPermisijaDijalog);
  t.Add("PokreniSelfieSekvencu", &Komunikacija::PokreniSelfieSekvencu);
  t.Add("ImaPermisiju", &Komunikacija::ImaPermisiju);
  t.Add("NemaPermisiju", &Komunikacija::NemaPermisiju);
  t.Add("PrikaziPrviDijalog", &Komunikacija::PrikaziPrviDijalog);
  t.Add("PrikaziDrugiDijalog", &Komunikacija::PrikaziDrugiDijalog);
  t.Add("PodesavamAkoImaInstalirane", &Komunikacija::PodesavamAkoImaInstalirane);
  t.Add("PodesavamAkoNemaInstalirane", &Komunikacija::PodesavamAkoNemaInstalirane);
  t.Add("VracaNakonProvere", &Komunikacija::VracaNakonProvere);
  t.Add("OtvoriExternuIgru", &Komunikacija::OtvoriExternuIgru);
  t.Add("ProveriKojeEksterneIgriceSuInstalirane", &Komunikacija::ProveriKojeEksterneIgriceSuInstalirane);
  // Native ads.
  t.Add("PodesiAdTitle", &Komunikacija::PodesiAdTitle);
  t.Add("PodesiCallToAction", &Komunikacija::PodesiCallToAction);
  t.Add("PodesiAdChoiceUrl", &Komunikacija::PodesiAdChoiceUrl);
  t.Add("PodesiAdDescription", &Komunikacija::PodesiAdDescription);
  t.Add("SkloniNativeAd", &Komunikacija::SkloniNativeAd);
  t.Add("UcitanNativeAdZaInterstitial", &Komunikacija::UcitanNativeAdZaInterstitial);
  t.Add("PodesiAdTitleInterstitial", &Komunikacija::PodesiAdTitleInterstitial);
  t.Add("PodesiCallToActionInterstitial", &Komunikacija::PodesiCallToActionInterstitial);
  t.Add("PodesiDescriptionInterstitial", &Komunikacija::PodesiDescriptionInterstitial);
  t.Add("OglasJeSaVelikuSliku", &Komunikacija::OglasJeSaVelikuSliku);
  t.Add("SkloniNativeAdInterstitial", &Komunikacija::SkloniNativeAdInterstitial);
  t.Add("ReklamePosleChartboost", &Komunikacija::ReklamePosleChartboost);
  t.Add("UcitajNoviNativeIntestitial", &Komunikacija::UcitajNoviNativeIntestitial);
  t.Add("UcitajNoviNativeBubble", &Komunikacija::UcitajNoviNativeBubble);
  t.Add("PrikazanNativeBubbleAd", &Komunikacija::PrikazanNativeBubbleAd);
  t.Add("OtvoriNativeAd", &Komunikacija::OtvoriNativeAd);
  t.Add("OtvoriNativeInterstitialAd", &Komunikacija::OtvoriNativeInterstitialAd);
  t.Add("UcitajNoviNativeInterstitialAd", &Komunikacija::UcitajNoviNativeInterstitialAd);
  t.Add("RequestNativeAd", &Komunikacija::RequestNativeAd);
  t.Add("RequestNativeAdMiniGames", &Komunikacija::RequestNativeAdMiniGames);
  t.Add("RequestNativeAdBubble", &Komunikacija::RequestNativeAdBubble);
  t.Add("NativeAwake", &Komunikacija::NativeAwake);
  t.Add("PrikazanNativeIntersititialDialog", &Komunikacija::PrikazanNativeIntersititialDialog);
  t.Add("PrikazanNativeIntersititialFullscreen", &Komunikacija::PrikazanNativeIntersititialFullscreen);
  t.Add("Reklame", &Komunikacija::Reklame);
  t.Add("Prikazan_Chartboost", &Komunikacija::Prikazan_Chartboost);
  t.Add("UcitanaChurnRekalama", &Komunikacija::UcitanaChurnRekalama);
  t.Add("UpaliBanerBojanke", &Komunikacija::UpaliBanerBojanke);
  t.Add("UgasiBanerBojanke", &Komunikacija::UgasiBanerBojanke);
  t.Add("PrikazaoInterstitialReklamu", &Komunikacija::PrikazaoInterstitialReklamu);
  t.Add("SklonioInterstitialReklamu", &Komunikacija::SklonioInterstitialReklamu);
  t.Add("UgasiZvukZaVideoReklame", &Komunikacija::UgasiZvukZaVideoReklame);
  t.Add("UpaliZvukZaVideoReklame", &Komunikacija::UpaliZvukZaVideoReklame);
  t.Add("ZakasniChartboost", &Komunikacija::ZakasniChartboost);
  t.Add("SklonjenCH", &Komunikacija::SklonjenCH);
  // Store prices and purchases.
  t.Add("InAppKupovina", &Komunikacija::InAppKupovina);
  t.Add("KupioInApp", &Komunikacija::KupioInApp);
  t.Add("CenaSpecialOfferCoini", &Komunikacija::CenaSpecialOfferCoini);
  t.Add("PaketKoini1", &Komunikacija::PaketKoini1);
  t.Add("PaketKoini2", &Komunikacija::PaketKoini2);
  t.Add("PaketKoini3", &Komunikacija::PaketKoini3);
  t.Add("PaketKoini4", &Komunikacija::PaketKoini4);
  t.Add("PaketKoini5", &Komunikacija::PaketKoini5);
  t.Add("CenaSpecialOfferDijamanti", &Komunikacija::CenaSpecialOfferDijamanti);
  t.Add("PaketDijamanti1", &Komunikacija::PaketDijamanti1);
  t.Add("PaketDijamanti2", &Komunikacija::PaketDijamanti2);
  t.Add("PaketDijamanti3", &Komunikacija::PaketDijamanti3);
  t.Add("PaketDijamanti4", &Komunikacija::PaketDijamanti4);
  t.Add("PaketDijamanti5", &Komunikacija::PaketDijamanti5);
}

}  // namespace bamboo
