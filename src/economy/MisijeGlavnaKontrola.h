#pragma once
// The mission catalogue: the ordered list of missions (scene data), their progress, completion and
// collection in the key store, and the one entry through which the pet, the rooms and the
// mini-games report progress. It lives from its first start to the end of the run.
//
// How a report counts: it feeds the first record that carries its id; the amount is added to the
// progress kept under the record's key, never past the target. A mission of several different
// tasks counts each sub-key once (the sub-keys seen are kept beside the progress). A mission that
// reaches its target completes once; a collected mission counts no more. Every report is written
// to the log first ("IspunjenZadatak <id> <amount> <sub-key>"); an id no record carries is logged
// and ignored.
#include <array>
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class MisijeGlavnaKontrola : public Component {
  BAMBOO_COMPONENT(MisijeGlavnaKontrola)
 public:
  static constexpr const char* kObjectName = "MisijeGlavnaKontrola";

  enum imeZadatka : int {
    Mission0_Go_through_the_tutorial = 0,
    Mission1_Earn_20_coins_in_Draw_lines_game = 1,
    Mission2_Win_20_coins_by_playing_Tic_Tac_Toe = 2,
    Mission3_Level_up_3_times = 3,
    Mission4_Match_10_fruits_at_once_in_the_game_Plumdrop = 4,
    Mission5_Play_Scufflewood_game_10_times = 5,
    Mission6_Cuddle_with_your_pet_for_10_seconds = 6,
    Mission7_Catch_30_cakes_in_a_row_in_Crumbleroo_game = 7,
    Mission8_Reach_round_4_in_the_Huezzle_game = 8,
    Mission9_Make_your_pet_repeat_what_you_say_10_times = 9,
    Mission10_Earn_50_coins_by_playing_the_Plumdrop_game = 10,
    Mission11_Keep_yourself_busy_Earn_50_coins_in_Draw_lines_game = 11,
    Mission12_Earn_100_coins_in_Crumbleroo_game = 12,
    Mission13_Level_up_5_times = 13,
    Mission14_Win_5_times_in_a_row_in__Tic_Tac_Toe_game_in_easy_mode = 14,
    Mission15_Earn_3_stars_in_the_game_Plumdrop_5_times = 15,
    Mission16_Win_30_coins_in_Scufflewood_game = 16,
    Mission17_Catch_50_cakes_in_Crumbleroo_game = 17,
    Mission18_Reach_round_8_in_Huezzle = 18,
    Mission19_Level_up_5_times_in_a_row_in_the_Plumdrop_game = 19,
    Mission20_Its_time_for_some_brain_exercise_Earn_70_coins_in_the_game_Draw_lines = 20,
    Mission21_Make_your_pet_repeat_what_you_say_5_times = 21,
    Mission22_Earn_70_coins_by_playing_the_game_Plumdrop = 22,
    Mission23_Cuddle_your_pet_for_5_seconds = 23,
    Mission24_Win_10_times_in_a_row_in__Tic_Tac_Toe_game_in_easy_mode = 24,
    Mission25_Play_Crumbleroo_game_10_times = 25,
    Mission26_Reach_a_score_of_4000_in_the_game_Plumdrop = 26,
    Mission27_Win_70_coins_in_Huezzle_game = 27,
    Mission28_Play_the_game_Draw_lines_5_times = 28,
    Mission29_Use_each_potion_once = 29,
    Mission30_Play_the_Plumdrop_game_5_times = 30,
    Mission31_Win_5_times_in_the_game_Tic_Tac_Toe_in_medium_mode = 31,
    Mission32_Earn_100_coins_in_Draw_lines_game = 32,
    _Can_you_do_it = 33,
    Mission33_Reach_a_score_of_5000_in_the_game_Plumdrop = 34,
    Mission34_Change_all_the_furniture_in_the_living_room_once = 35,
    Mission35_Play_the_game_Tic_tac_Toe_5_times_today = 36,
    Mission36_Match_5_fruits_at_once_in_a_game_the_Plumdrop_game = 37,
    Mission37_Play_Scufflewood_game_20_times = 38,
    Mission38_Play_the_game_Draw_lines_10_times = 39,
    Mission39_Win_10_times_in_the_game_Tic_Tac_Toe_in_medium_mode = 40,
    Mission40_Win_150_coins_in_Huezzle_game = 41,
    Mission41_Play_Crumbleroo_game_20_times = 42,
    Mission42_Win_80_coins_in_Scufflewood_game = 43,
    Mission43_Complete_the_level_with_3_more_moves_left_in_the_Plumdrop_game = 44,
    Mission44_Show_us_what_youve_got_Complete_5_rounds_in_a_row_in_the_game_Draw_lines = 45,
    Mission45_Challenge_yourself_today_and_play_Tic_Tac_Toe_10_times = 46,
    Mission46_Take_a_picture_of_your_pet_in_5_different_outfits = 47,
    Mission47_Complete_level_with_5_more_moves_left_in_the_Plumdrop_game = 48,
    Mission48_Win_150_coins_in_Scufflewood_game = 49,
    Mission49_Catch_100_cakes_in_a_row_in_Crumbleroo_game = 50,
    Mission50_How_fast_are_you_Play_the_game_Huezzle_10_times_today_and_see_for_yourself = 51,
    Mission51_Have_3_victories_in_the_game_Tic_Tac_Toe_in_hard_mode = 52,
    Mission52_Earn_coins_and_get_your_pet_something_nice_Play_the_game_Draw_lines_15_times = 53,
    Mission53_Take_a_picture_of_your_pet_in_10_different_outfits = 54,
    Mission54_Earn_200_coins_in_Crumbleroo_game = 55,
    Mission55_Level_up_10_times_in_a_row_in_the_game_Plumdrop = 56,
    Mission56_Win_200_coins_in_Huezzle_game = 57,
    Mission57_Pet_your_little_monster_5_times_today = 58,
    Mission58_Play_the_Plumdrop_game_10_times = 59,
    Mission59_Are_you_up_for_the_challenge_Complete_10_rounds_in_a_row_in_the_game_Draw_lines = 60,
    Mission60_Catch_150_cakes_in_a_row_in_Crumbleroo_game = 61,
    Mission61_Take_a_picture_of_your_pet_in_every_room = 62,
    Mission62_Reach_a_score_of_7000_in_the_game_Plumdrop = 63,
    Mission63_Improve_your_speed_and_coordination_by_playing_the_game_Huezzle_20_times_today = 64,
    Mission64_Complete_15_rounds_in_a_row_in_the_game_Draw_lines = 65,
    Mission65_Earn_coins_and_get_your_pet_something_pretty_by_playing_the_game_Tic_Tac_Toe_15_times_today = 66,
    Mission66_Reach_a_score_of_10_000_in_the_game_Plumdrop = 67,
    Mission67_Change_the_way_your_kitchen_looks_at_least_once = 68,
    Mission68_Cuddle_your_pet_10_times_today = 69,
    Mission69_Play_the_Plumdrop_game_20_times = 70,
    Mission70_Complete_20_rounds_in_a_row_in_the_game_Draw_lines = 71,
    Mission71_Have_7_victories_in_the_game_Tic_Tac_Toe_in_hard_mode = 72,
    Mission72_Earn_100_coins_by_playing_the_game_Plumdrop = 73,
    Mission73_Change_all_the_furniture_in_the_bedroom_at_least_once = 74,
    Mission74_Match_15_fruits_at_once_in_the_game_Plumdrop = 75,
    Mission75_Keep_yourself_busy_and_play_Tic_tac_Toe_20_times_today = 76,
    Mission76_Complete_30_rounds_in_a_row_in_the_game_Draw_Lines = 77,
    Mission77_Reach_a_score_of_12_000_in_the_game_Plumdrop = 78,
    Mission78_Change_the_way_your_bathroom_looks_at_least_once = 79,
    Mission79_Win_50_coins_by_playing_Tic_Tac_Toe = 80,
    Mission80_Reach_a_score_of_14_000_in_the_game_Plumdrop = 81,
    Mission81_Complete_40_rounds_in_a_row_in_the_game_Draw_Lines = 82,
  };
  static constexpr int kBrojIdova = 83;

  enum tipNagradeZaMisije : int { Dijamanti = 0, Novcici = 1, Kesice = 2 };

  // One mission; every field but the last is scene data.
  struct Zadaci {
    std::string ime_zadatka;  // the key of its progress
    imeZadatka idZadatka = Mission0_Go_through_the_tutorial;
    int xmlBrojZaImeMisije = 0;
    bool samoJedanZadatak = false;
    bool viseIstihZadataka = false;
    bool viseRazlicitihZadataka = false;
    int brojMisijaKojeTrebaIzvrsiti = 1;
    tipNagradeZaMisije tipNagrade = Novcici;
    int kolicinaNagrade = 0;
    bool aktivnaMisija = false;  // one of the three on the missions screen
    void Bind(FieldBinder& b) {
      b("ime_zadatka", ime_zadatka)("idZadatka", idZadatka)("xmlBrojZaImeMisije", xmlBrojZaImeMisije);
      b("samoJedanZadatak", samoJedanZadatak)("viseIstihZadataka", viseIstihZadataka);
      b("viseRazlicitihZadataka", viseRazlicitihZadataka)("brojMisijaKojeTrebaIzvrsiti", brojMisijaKojeTrebaIzvrsiti);
      b("tipNagrade", tipNagrade)("kolicinaNagrade", kolicinaNagrade)("aktivnaMisija", aktivnaMisija);
    }
  };

  // What the missions screen shows of one mission.
  struct ElementiMisije {
    std::string ime_zadatka;
    int xmlBroj = 0;
    bool viseZadataka = false;
    int brojMisijaKojeTrebaIzvrsiti = 0;
    int brojZavrsenihMisija = 0;
    int brojNovcica = 0;  // the reward amount, whatever its kind
    tipNagradeZaMisije tipNagrade = Novcici;
  };

  static constexpr std::array<const char*, 20> kodoviAchivementIOS = {
      "quillon.levelup",        "quillon.gameison",          "quillon.spreadthelove", "quillon.caketime",
      "quillon.brokenrecord",   "quillon.rainingcake",       "quillon.tapthecolor",   "quillon.exerciseyourbrain",
      "quillon.sweettooth",     "quillon.magicpotion",       "quillon.drawlineschallenge", "quillon.fancydecorator",
      "quillon.reflextest",     "quillon.staybrainfit",      "quillon.photosession",  "quillon.cakeboss",
      "quillon.battleoffruits", "quillon.tictactoehardmode", "quillon.tictactoe20times", "quillon.proveyourself"};

  // The one catalogue; null while none exists, and callers report only while it is set.
  static inline MisijeGlavnaKontrola* kontrolaMisija = nullptr;

  std::vector<Zadaci> spisakZadataka;

  void Bind(FieldBinder& b) override { b("spisakZadataka", spisakZadataka); }
  static void RegisterMethods(auto& t) {
    t.Add("SetujDaJeZadatakIspunjen", &MisijeGlavnaKontrola::SetujDaJeZadatakIspunjen);
    t.Add("ResetujSveMisije", &MisijeGlavnaKontrola::ResetujSveMisije);
    t.Add("PodesiAktivnuMisiju", &MisijeGlavnaKontrola::PodesiAktivnuMisiju);
    t.Add("Prijavi", &MisijeGlavnaKontrola::Prijavi);
  }
  void InspectExtra(nlohmann::json& entry) const override;

  ~MisijeGlavnaKontrola() override;
  void Awake() override;

  void IspunjenZadatak(int kojaMisija2, int kolicina, int kojiZad);
  // For scripts: "ID:AMOUNT[:SUB-KEY]", as IspunjenZadatak takes them.
  void Prijavi(std::string prijava);
  // The first record with that id; 0 when none has it.
  int indeksMisije(int id) const;
  void SetujDaJeZadatakIspunjen(int index);
  static bool DaLiJeIspunjenaMisija(int index);
  static bool DaLiJePokupioNagradu(int index);
  ElementiMisije VratiElementeMisije3(int index) const;
  int UkupanBrojMisija() const { return static_cast<int>(spisakZadataka.size()); }
  void ResetujSveMisije();
  void PodesiAktivnuMisiju(int index);
  void IspunjenAchivement(int arg, bool jednom);

  static std::string KljucIspunjen(int index) { return "zadatak" + std::to_string(index); }
  static std::string KljucPokupljen(int index) { return "pokupioNagradu" + std::to_string(index); }
  // The key that marks a sub-key of a mission of different tasks as counted.
  static std::string KljucPodzadatka(const Zadaci& z, int kojiZad) {
    return z.ime_zadatka + "Uradjen" + std::to_string(kojiZad);
  }

 private:
  // The list index of the first record with that id; -1 when none has it.
  int NadjiIndeks(int id) const;
  // The stored progress of a mission: a count, never below 0.
  static int Napredak(const Zadaci& z);
  void Poruka(const char* objekat, const char* metoda, MessageArg arg = {}) const;
};

}  // namespace bamboo
