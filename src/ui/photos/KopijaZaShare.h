#pragma once
// What a share step hands the bridge: a fresh copy of the picture at "/Share/Share.png" in the data
// folder (and "/Share/Share.igo" for Instagram), replacing the last one, so that the bridge stamps
// the copy and the stored photo or card is never rewritten. The copy is made at the moment it is
// sent, so every shared picture carries exactly one stamp.
#include <optional>
#include <string>

namespace bamboo {

class Engine;

namespace share {

inline constexpr const char* kFolder = "/Share";
inline constexpr const char* kKopija = "/Share/Share.png";
inline constexpr const char* kKopijaInstagram = "/Share/Share.igo";

// Copies the picture (a data-folder path) and returns the copy's full path; nullopt (logged) when
// the picture cannot be read or the copy written.
std::optional<std::string> Kopiraj(Engine& engine, const std::string& slika, bool instagram);

// The share message to the bridge for a share step's name ("ShareSlikeStaroInstagram" ...), empty
// for a name that is none.
std::string PorukaZaKorak(const std::string& korak);
bool JeInstagram(const std::string& korak);

// The share step started by each share button of the screens.
std::string KorakZaDugme(const std::string& dugme);

}  // namespace share
}  // namespace bamboo
