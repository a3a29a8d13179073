// Writes the draw-lines levels the game ships: for each of the seven missions (one per kind of
// board) a file of levels made by the game's own level generator, from fixed seeds so that anyone
// can make the same files again, with the pair looks of resources/DrawLines/Izgled.json. Every
// level is checked (help paths disjoint, stepping between neighbours, covering the grid) and no
// level of a mission repeats another. Run through scripts/drawlines-levels.
//
//   bamboo_drawlines_levels RESOURCES   writes RESOURCES/DrawLines/Levels/Mission-<n>.json
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Random.h"
#include "minigames/puzzle/drawlines/model/Level.h"
#include "minigames/puzzle/drawlines/model/RandomLevelGenerator.h"

namespace {

using namespace bamboo;

struct Misija {
  int id, rows, cols, nivoa;
  uint64_t seme;
};
// Kinds 0 to 6: a small first board, then bigger ones as a run goes on.
constexpr Misija kMisije[] = {{1, 3, 3, 24, 101}, {2, 4, 4, 24, 202}, {3, 4, 4, 24, 303}, {4, 5, 5, 24, 404},
                              {5, 5, 5, 24, 505}, {6, 6, 6, 24, 606}, {7, 6, 6, 24, 707}};

std::string Kljuc(const Level& l) {
  std::ostringstream s;
  for (const auto& p : l.elementsPairs) {
    for (int c : p.helpPath) s << c << ',';
    s << ';';
  }
  return s.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: bamboo_drawlines_levels RESOURCES\n";
    return 2;
  }
  const std::filesystem::path res = argv[1];
  std::ifstream in(res / "DrawLines" / "Izgled.json");
  nlohmann::json izgledJson = nlohmann::json::parse(in, nullptr, false);
  if (izgledJson.is_discarded()) {
    std::cerr << "bamboo_drawlines_levels: cannot read DrawLines/Izgled.json\n";
    return 1;
  }
  RandomLevelGenerator::Izgled izgled;
  std::vector<std::string> greske;
  FieldBinder b(izgledJson, "DrawLines/Izgled.json", nullptr, &greske);
  b.Ignore("comment");
  b("colorsSequence", izgled.colorsSequence)("spritesSequence", izgled.spritesSequence);
  b("connectSpritesSequence", izgled.connectSpritesSequence);
  b.CheckUnknown();
  izgled.defaultSprite = "Krug";
  for (const std::string& g : greske) std::cerr << g << "\n";
  if (!greske.empty()) return 1;

  std::filesystem::create_directories(res / "DrawLines" / "Levels");
  for (const Misija& m : kMisije) {
    Random r(m.seme);
    std::set<std::string> vidjeni;
    std::ostringstream out;
    out << "{\"comment\": \"Mission " << m.id << ": " << m.nivoa << " levels of " << m.rows << "x" << m.cols
        << ", written by bamboo_drawlines_levels (scripts/drawlines-levels).\",\n \"numberOfRows\": " << m.rows
        << ", \"numberOfCols\": " << m.cols << ",\n \"levels\": [\n";
    for (int n = 0; n < m.nivoa;) {
      Level l;
      if (!RandomLevelGenerator::Generate(l, m.rows, m.cols, izgled, r)) {
        std::cerr << "bamboo_drawlines_levels: mission " << m.id << " got no level\n";
        return 1;
      }
      if (!ProveriNivo(l, m.rows, m.cols).empty() || !vidjeni.insert(Kljuc(l)).second) continue;
      nlohmann::json j = nlohmann::json::object();
      FieldBinder w(j, {});
      l.Bind(w);
      out << "  " << j.dump() << (++n < m.nivoa ? ",\n" : "\n");
    }
    out << " ]}\n";
    const auto put = res / "DrawLines" / "Levels" / ("Mission-" + std::to_string(m.id) + ".json");
    std::ofstream f(put);
    f << out.str();
    if (!f) {
      std::cerr << "bamboo_drawlines_levels: cannot write " << put.string() << "\n";
      return 1;
    }
  }
  return 0;
}
