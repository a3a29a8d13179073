#pragma once
// The game's facade for the platform's game services, on the object "GooglePlay", which it keeps
// across every scene load; the save screens, the settings screen, the level-up screen and the
// bridge reach it by that name. It signs the local player in (polling for a late sign-in after a
// failure), reports the final scores of five mini-games to their leaderboards, takes the cloud
// save and load requests of the save screens and hands cloud bytes to the save-slot controller.
// Achievements, the leaderboard display and the automatic save only write to the log.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class GameServices;
class Komunikacija;

class GPlaySkripta : public Component {
  BAMBOO_COMPONENT(GPlaySkripta)

 public:
  static constexpr const char* kObjectName = "GooglePlay";
  static constexpr int kBrojProvera = 10;
  static constexpr double kRazmakProvera = 0.5;

  // --- scene data ---
  Komunikacija* kom = nullptr;
  // By mini-game: 0 match-3, 1 draw lines, 2 watch-out, 3 monkeys, 4 tap the color.
  std::vector<std::string> LeaderBoardIds;
  std::vector<std::string> AchIDs;

  // --- state ---
  bool Logovan = false;
  // Where the last sign-in request came from ("settings", "minigames"); nothing reads it.
  std::string izvorPrijave;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    t.Add("LogujSe", &GPlaySkripta::LogujSe);
    t.Add("LogujSeIzSettings", &GPlaySkripta::LogujSeIzSettings);
    t.Add("LogujSeIzMiniGames", &GPlaySkripta::LogujSeIzMiniGames);
    t.Add("ShowLeaderBoard", &GPlaySkripta::ShowLeaderBoard);
    t.Add("OtkljucajAch", &GPlaySkripta::OtkljucajAch);
    t.Add("PrikaziAchivmente", &GPlaySkripta::PrikaziAchivmente);
    t.Add("ProveriSignIn", &GPlaySkripta::ProveriSignIn);
    t.Add("IzlogujSe", &GPlaySkripta::IzlogujSe);
    t.Add("SettingsProvera", &GPlaySkripta::SettingsProvera);
    t.Add("_SaveToCloud", &GPlaySkripta::_SaveToCloud);
    t.Add("_LoadFromCloud", &GPlaySkripta::_LoadFromCloud);
    t.Add("AutoSave", &GPlaySkripta::AutoSave);
    t.Add("ImaSaveove", &GPlaySkripta::ImaSaveove);
  }

  void Awake() override;

  // Signs in; with `save`, the cloud save request follows a successful sign-in.
  void LogujSe(bool save);
  void LogujSeIzSettings(bool save);
  void LogujSeIzMiniGames(bool save);
  void PublishScore(int index, int score);
  void ShowLeaderBoard(int index);
  void OtkljucajAch(int broj);
  void PodesiProgress(int koraci, int broj);
  void PrikaziAchivmente();
  void ProveriSignIn();
  void IzlogujSe();
  void SettingsProvera();
  void _SaveToCloud();
  // Reads the cloud save; a player not signed in is signed in first, without a save before it.
  void _LoadFromCloud();
  void AutoSave();
  void ImaSaveove(bool ima);
  void ProcessCloudData(std::span<const uint8_t> bytes);

  // A string as UTF-16 code units, two bytes each, low byte first, and back (a lone surrogate or
  // an odd last byte reads as U+FFFD).
  static std::vector<uint8_t> GetBytes(const std::string& text);
  static std::string GetString(std::span<const uint8_t> bytes);

 private:
  // What follows a successful sign-in.
  enum class Posle { Nista, Sacuvaj, Ucitaj };
  void Prijavi(Posle posle);
  void Ucitaj();
  GameServices* servisi() const;
  void Prijavljen();
  void Odjavljen();
  Routine ProveravajPrijavu();
};

}  // namespace bamboo
