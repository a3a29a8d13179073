/*
 * Builds, merges and stores the lock, star and score records of missions. IzScene makes the
 * records of a first visit, and Spoji lays the stored ones over them and tells whether the result
 * has to be saved. UBinarni and UXml write the same records in two forms, which IzBinarnog and
 * IzXml read back. Both readers check values as they go and return either the whole list or
 * nothing, so a caller does not get half a file. Each writer and its reader must be changed
 * together, because they share the field order or the element names.
 */
#include "minigames/puzzle/drawlines/model/MissionRecords.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <sstream>

#include <pugixml.hpp>

namespace bamboo {

const MissionRecords::LevelData* MissionRecords::MissionData::FindLevelDataById(int id) const {
  for (const LevelData& l : levelsData)
    if (l.ID == id) return &l;
  return nullptr;
}

// The result points into the caller's vector, so it holds only while that vector lives and is not
// resized. With duplicate IDs the first record is found.
const MissionRecords::MissionData* MissionRecords::FindMissionDataById(int id, const std::vector<MissionData>& zapisi) {
  for (const MissionData& m : zapisi)
    if (m.ID == id) return &m;
  return nullptr;
}

std::vector<MissionRecords::MissionData> MissionRecords::IzScene(const std::vector<ScenskaMisija>& misije) {
  std::vector<MissionData> out;
  for (size_t i = 0; i < misije.size(); ++i) {
    MissionData m;
    m.ID = misije[i].ID;
    // Here the open mission is the first in the list whatever its ID, while Resetuj opens the one
    // with ID 1.
    m.isLocked = i != 0;
    for (int n = 1; n <= misije[i].brojNivoa; ++n) m.levelsData.push_back({n, n != 1, 0, kBezRezultata});
    out.push_back(std::move(m));
  }
  return out;
}

// The scene decides which missions exist and in what order, so a stored mission that the scene
// lacks is dropped without asking for a save. Only the number of levels is compared: a stored
// mission with 10 levels against 12 in the scene is replaced whole by the scene's record, and its
// stars and scores go with it.
MissionRecords::Spojeno MissionRecords::Spoji(const std::vector<MissionData>& scena,
                                              const std::vector<MissionData>& sacuvano) {
  Spojeno s;
  if (sacuvano.empty()) {
    s.zapisi = scena;
    s.needsToSaveNewData = true;
    return s;
  }
  for (const MissionData& m : scena) {
    const MissionData* stari = FindMissionDataById(m.ID, sacuvano);
    if (stari && stari->levelsData.size() == m.levelsData.size()) {
      s.zapisi.push_back(*stari);
    } else {
      s.zapisi.push_back(m);
      s.needsToSaveNewData = true;
    }
  }
  return s;
}

void MissionRecords::Resetuj(std::vector<MissionData>& zapisi) {
  for (MissionData& m : zapisi) {
    m.isLocked = m.ID != 1;
    for (LevelData& l : m.levelsData) {
      l.isLocked = l.ID != 1;
      l.starsNumber = 0;
      l.bestScore = kBezRezultata;
    }
  }
}

namespace {

constexpr char kZnak[4] = {'B', 'H', 'D', 'L'};
constexpr uint32_t kVerzija = 1;

// Writes the low byte first whatever the machine's byte order, so 258 becomes the bytes 2, 1, 0,
// 0. Citac::U32 puts them together in the same order.
void Upisi32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Reads numbers from a byte view without passing its end. A failed read yields 0 or false and
// clears ok, which is not set again, so callers may read several fields and test once. The view
// does not own the bytes, which must outlive the reader.
struct Citac {
  std::string_view b;
  size_t pos = 0;
  bool ok = true;
  uint32_t U32() {
    if (pos + 4 > b.size()) return ok = false, 0;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(b[pos + i])) << (8 * i);
    pos += 4;
    return v;
  }
  bool Bool() {
    if (pos + 1 > b.size()) return ok = false, false;
    unsigned char c = static_cast<unsigned char>(b[pos++]);
    if (c > 1) ok = false;
    return c == 1;
  }
};

std::string BrojUTekst(float f) {
  if (std::isinf(f)) return "INF";
  // Nine significant digits are enough for a float to come back from text with the same value.
  std::ostringstream s;
  s.precision(9);
  s << f;
  return s.str();
}

}  // namespace

// Layout: a header of 12 bytes (mark, version, mission count), then 9 bytes per mission (ID, lock,
// level count), each followed by its levels at 13 bytes (ID, lock, stars, score). One mission with
// two levels takes 12 + 9 + 26 = 47 bytes.
std::string MissionRecords::UBinarni(const std::vector<MissionData>& zapisi) {
  std::string out(kZnak, 4);
  Upisi32(out, kVerzija);
  Upisi32(out, static_cast<uint32_t>(zapisi.size()));
  for (const MissionData& m : zapisi) {
    Upisi32(out, static_cast<uint32_t>(m.ID));
    out.push_back(m.isLocked ? 1 : 0);
    Upisi32(out, static_cast<uint32_t>(m.levelsData.size()));
    for (const LevelData& l : m.levelsData) {
      Upisi32(out, static_cast<uint32_t>(l.ID));
      out.push_back(l.isLocked ? 1 : 0);
      Upisi32(out, static_cast<uint32_t>(l.starsNumber));
      uint32_t bits;
      // The score is stored as its bit pattern, so the infinity that stands for no result survives
      // unchanged.
      std::memcpy(&bits, &l.bestScore, 4);
      Upisi32(out, bits);
    }
  }
  return out;
}

std::optional<std::vector<MissionRecords::MissionData>> MissionRecords::IzBinarnog(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != std::string_view(kZnak, 4)) return std::nullopt;
  Citac c{bytes, 4};
  if (c.U32() != kVerzija) return std::nullopt;
  const uint32_t n = c.U32();
  // Every record takes at least 9 bytes: a count past what the file can hold is damage.
  if (!c.ok || n > bytes.size() / 9) return std::nullopt;
  std::vector<MissionData> out;
  for (uint32_t i = 0; i < n && c.ok; ++i) {
    MissionData m;
    m.ID = static_cast<int32_t>(c.U32());
    m.isLocked = c.Bool();
    const uint32_t nivoa = c.U32();
    // A level takes 13 bytes, so a larger count cannot be true. Testing it here keeps a damaged
    // count from driving the loop below.
    if (!c.ok || nivoa > bytes.size() / 13) return std::nullopt;
    for (uint32_t k = 0; k < nivoa && c.ok; ++k) {
      LevelData l;
      l.ID = static_cast<int32_t>(c.U32());
      l.isLocked = c.Bool();
      l.starsNumber = static_cast<int32_t>(c.U32());
      uint32_t bits = c.U32();
      std::memcpy(&l.bestScore, &bits, 4);
      if (l.starsNumber < 0 || l.starsNumber > 3 || std::isnan(l.bestScore)) c.ok = false;
      m.levelsData.push_back(l);
    }
    out.push_back(std::move(m));
  }
  // Bytes left over after the last record also make the file invalid, so the counts must account
  // for its full length.
  if (!c.ok || c.pos != bytes.size()) return std::nullopt;
  return out;
}

std::string MissionRecords::UXml(const std::vector<MissionData>& zapisi) {
  pugi::xml_document doc;
  pugi::xml_node koren = doc.append_child("ArrayOfMissionData");
  for (const MissionData& m : zapisi) {
    pugi::xml_node e = koren.append_child("MissionData");
    e.append_child("ID").text().set(m.ID);
    e.append_child("isLocked").text().set(m.isLocked ? "true" : "false");
    pugi::xml_node nivoi = e.append_child("levelsData");
    for (const LevelData& l : m.levelsData) {
      pugi::xml_node n = nivoi.append_child("LevelData");
      n.append_child("ID").text().set(l.ID);
      n.append_child("isLocked").text().set(l.isLocked ? "true" : "false");
      static constexpr const char* kZvezdice[] = {"ZERO", "ONE", "TWO", "THREE"};
      // A star count outside 0 to 3 is written as ZERO, which keeps the index inside the table.
      n.append_child("starsNumber").text().set(kZvezdice[l.starsNumber >= 0 && l.starsNumber <= 3 ? l.starsNumber : 0]);
      n.append_child("bestScore").text().set(BrojUTekst(l.bestScore).c_str());
    }
  }
  std::ostringstream s;
  doc.save(s, "  ");
  return s.str();
}

std::optional<std::vector<MissionRecords::MissionData>> MissionRecords::IzXml(std::string_view text) {
  pugi::xml_document doc;
  if (!doc.load_buffer(text.data(), text.size())) return std::nullopt;
  pugi::xml_node koren = doc.child("ArrayOfMissionData");
  if (!koren) return std::nullopt;
  // Both helpers only ever clear ok, so one bad field anywhere is remembered until the test at the
  // end. A missing element reads as empty text and fails in the same way.
  auto Bul = [](pugi::xml_node n, bool& ok) {
    std::string v = n.text().get();
    if (v != "true" && v != "false") ok = false;
    return v == "true";
  };
  auto Ceo = [](pugi::xml_node n, bool& ok) {
    std::string v = n.text().get();
    char* end = nullptr;
    long x = std::strtol(v.c_str(), &end, 10);
    // The test on *end rejects trailing characters, so "12a" is refused although strtol reads 12
    // from it.
    if (v.empty() || *end || x < INT32_MIN || x > INT32_MAX) ok = false;
    return static_cast<int>(x);
  };
  bool ok = true;
  std::vector<MissionData> out;
  for (pugi::xml_node e : koren.children("MissionData")) {
    MissionData m;
    m.ID = Ceo(e.child("ID"), ok);
    m.isLocked = Bul(e.child("isLocked"), ok);
    for (pugi::xml_node n : e.child("levelsData").children("LevelData")) {
      LevelData l;
      l.ID = Ceo(n.child("ID"), ok);
      l.isLocked = Bul(n.child("isLocked"), ok);
      std::string z = n.child("starsNumber").text().get();
      static constexpr const char* kZvezdice[] = {"ZERO", "ONE", "TWO", "THREE"};
      // The value -1 marks a name that is not found in the table, so an unknown word fails instead
      // of passing as ZERO.
      l.starsNumber = -1;
      for (int i = 0; i < 4; ++i)
        if (z == kZvezdice[i]) l.starsNumber = i;
      if (l.starsNumber < 0) ok = false;
      std::string b = n.child("bestScore").text().get();
      // INF is the word BrojUTekst writes for an infinite score, and it is matched before the text
      // is parsed as a number.
      if (b == "INF") {
        l.bestScore = kBezRezultata;
      } else {
        char* end = nullptr;
        l.bestScore = std::strtof(b.c_str(), &end);
        if (b.empty() || *end || std::isnan(l.bestScore)) ok = false;
      }
      m.levelsData.push_back(l);
    }
    out.push_back(std::move(m));
  }
  if (!ok) return std::nullopt;
  return out;
}

std::string MissionRecords::Kljucevi::Misija(int misija) const {
  return missionPrefix + std::to_string(misija) + seperator + "isLocked";
}
// With the default prefixes, mission 2 and level 3 give "Mission2_Level3_isLocked". Changing a
// prefix or the separator changes the keys, so values stored under the old ones are no longer
// found.
std::string MissionRecords::Kljucevi::NivoZakljucan(int misija, int nivo) const {
  return missionPrefix + std::to_string(misija) + seperator + levelPrefix + std::to_string(nivo) + seperator + "isLocked";
}
std::string MissionRecords::Kljucevi::NivoZvezdice(int misija, int nivo) const {
  return missionPrefix + std::to_string(misija) + seperator + levelPrefix + std::to_string(nivo) + seperator +
         "starsNumber";
}

}  // namespace bamboo
