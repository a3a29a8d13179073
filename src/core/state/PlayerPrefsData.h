#pragma once
// The saved-game record: a copy of every indexed key of the key store, with a small header for the
// save screens. Slot files and cloud saves hold it serialised by SaveRecordCodec.
#include <string>
#include <vector>

namespace bamboo {

struct PlayerPrefsData {
  std::string DeviceID;    // name of the device that saved
  std::string vremeFajla;  // save time, as the save screens show it
  int lvl_igraca = 0;
  int brojKoina = 0;
  int brojDijamanata = 0;
  int brojStringova = 0;
  int brojIntova = 0;
  int brojFloatova = 0;
  std::vector<std::string> kljuceviString;
  std::vector<std::string> vrednostiString;
  std::vector<std::string> kljuceviInt;
  std::vector<int> vrednostiInt;
  std::vector<std::string> kljuceviFloat;
  std::vector<float> vrednostiFloat;

  bool operator==(const PlayerPrefsData&) const = default;
};

}  // namespace bamboo
