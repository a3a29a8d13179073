#pragma once
// The game's one door to the host app's native layer. It lives on the object "Komunikacija" of the
// entry scene, which is kept across every scene load, so one bridge serves the whole run.
//
// Outgoing, it calls host methods by name (engine Host service). Incoming, the host calls the
// public methods below by name with one string (or none); other game code reaches it through
// `Komunikacija::instance` or by a message to "Komunikacija".
#include <string>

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

  // --- state ---
  bool poceoUcitavanjeScene = false;
  bool pauza = false;
  DateTime firstEntryEverTime;
  std::string prefsKeyForFirstEntry = "TimeOfFirstEntryKomunikacija";
  int brojFajlova = 1;
  int brojNadjenih = 0;
  // The native ads: whether one is loaded for the pet's thought bubble, and the native
  // interstitial's view. Nothing loads them on a desktop.
  bool unifiedNativeAdFullyLoadedBubble = false;
  GameObject* nativeInterstitialObject = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t);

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
  void PozoviPermisijuMicrophone();
  void GoToSettingsMicrophone();
  void PozoviPermisijuExternalStorage();
  void GoToSettingsExternalStorage();
  void ProveriPermisijuExternalStorage();
  static bool IsAppInstalled(const std::string& package);
  static void OpenExtern(const std::string& package);
  void PozoviAutosave();
  void SkloniChartboost();
  void ProveriVideoReklame(std::string placement);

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
}

}  // namespace bamboo
