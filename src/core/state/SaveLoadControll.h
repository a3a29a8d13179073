#pragma once
// The save-slot controller on the bridge object "Komunikacija", which lives for the whole run, so a
// restore started from any screen outlives the scene loads it causes. It keeps the key index
// (loaded when it is created, written back on pause and quit), copies every indexed key but the
// skip list into a saved-game record, writes records into the slot files "/playerInfo<n>.dat" of
// the data folder (n from 1 to 10) and hands them to the cloud as bytes, and restores them.
//
// A restore reads and checks the whole record before anything is touched: a missing, cut or
// damaged slot, or bad cloud bytes, leave the store as it was (logged) and the player where they
// are, in the house. Only a good record goes on through the restore splash (scene 12): the store
// is wiped, the saved keys are written back together with the key index, and the loader takes
// the player into the house, where every part reads its keys again.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/PlayerPrefsData.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/DateTime.h"

namespace bamboo {

class SaveLoadControll : public Component {
  BAMBOO_COMPONENT(SaveLoadControll)

 public:
  static constexpr int kBrojSlotova = 10;
  static constexpr int kScenaVracanja = 12;
  static constexpr double kCekanje = 0.2;

  static SaveLoadControll* control;
  // The slot last saved, or the slot whose header was read last.
  static inline int brojZaUcitavanjeVremenaFajla = 0;
  static const std::array<const char*, 12> meseci;

  // The last record read.
  PlayerPrefsData loadovani_podaci;

  static void RegisterMethods(auto& t) {
    t.Add("CallBackSnimljenFajlOsvezi", &SaveLoadControll::CallBackSnimljenFajlOsvezi);
  }

  // An engine going away frees its objects without OnDestroy; the shared pointer goes with this.
  ~SaveLoadControll() override;
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // "/playerInfo<n>.dat"
  static std::string PutanjaSlota(int brojka);
  static bool PostojiSlot(int brojka);
  // Counts on from slot `sledeci` while slot files exist, adding each to `nadjeno`: a count that
  // resumes where the last stopped.
  static void NastaviBrojanje(int& sledeci, int& nadjeno);

  void SaveGame(int brojka);
  // The same record as a slot holds, serialised, for the cloud.
  std::vector<uint8_t> GetPlayerData();
  // Restores the record in cloud bytes; false (logged, nothing changed) when they hold none.
  bool SetPlayerData(std::span<const uint8_t> bytes);
  void LoadGame(int brojka);
  // Restores loadovani_podaci.
  void LoadGameFromGoogle();
  // Counts the slot files into "brojSacuvanihProgresa" and copies the headers of slots 1 to `arg`
  // into the slot header keys.
  void PodesiLoadSaveEkranNaPocetku(int arg);
  // Copies the headers of the slot files 1 to `arg` that exist into the slot header keys (the
  // save screens call it when they show, so each row shows its own file).
  void ProcitajZaglavlja(int arg);
  void CallBackSnimljenFajlOsvezi(std::string arg);
  static bool DaLiDaSkipujeKljuc(std::string_view kljuc);
  std::string VratiFormatiranoVreme() const;
  // "March 3rd, 2024 @ 14:05:09"
  static std::string FormatirajVreme(const CivilTime& t);
  // The one-time save at the first load of the house: slot 1, so the save screens have a first
  // row (they write slots 2 to 10 themselves).
  void AutoSave();

  // The record of the store as it is now.
  PlayerPrefsData NapraviPodatke();
  // True while a restore is on its way.
  bool vracaSe() const { return vracaSe_; }

 private:
  // The slot's record, checked; nullopt (logged) when the file is missing or holds none.
  static std::optional<PlayerPrefsData> ProcitajSlot(int brojka, std::string_view zaSta);
  void PokreniVracanje(PlayerPrefsData podaci, std::string odakle);
  Routine Vracanje(PlayerPrefsData podaci);
  static void UpisiKljuceve(const PlayerPrefsData& podaci);

  bool vracaSe_ = false;
};

}  // namespace bamboo
