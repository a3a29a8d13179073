#pragma once
// The draw-lines board (its controller, on the board's object): builds the board of the selected
// level of the selected mission, turns the finger into the model's press, moves and release
// (through a 2D point test of the cells under the finger), draws the cells, covers, dots and lines
// from the model, and scores: each joined line adds the run's points (kind x 30 + 10); a complete
// board pays the run's coins (kind + 1), reports the coin missions and loads the next board.
// The hint ("HelpCount", 3 for a new install, never refilled) joins one free pair along its
// solution; the dots of the first unjoined pair wiggle a second after each release.
#include <memory>
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "minigames/puzzle/drawlines/model/BoardModel.h"

namespace bamboo {

class Camera;
class GridCell;
class Line;
class LevelsManager;
class TextMesh;
class Timer;

class GameManager : public Component {
  BAMBOO_COMPONENT(GameManager)
 public:
  static constexpr const char* kKljucPomoci = "HelpCount";
  static constexpr int kPocetnePomoci = 3;
  static inline bool isRunning = false;
  static inline int helpCount = 0;
  static void Resume() { isRunning = true; }

  // settings
  float gridCellCoverAlpha = 0.6f;
  float gridCellZPosition = 0;
  float gridLineZPosition = -2;
  float gridLineWidthFactor = 0.34f;  // of a cell's height
  float cellContentScaleFactor = 1;
  float cellContentZPosition = -5;
  float draggingElementAlpha = 0.47f;
  float draggingElementZPosition = -6;
  float draggingElementScaleFactor = 0.8f;
  bool enableSuggestedLine = true;
  bool enableCursorTarget = true;
  Vec2 velicinaPolja{8, 8};  // the board's area in world units
  int sortingOrder = 10;     // the cells'; covers, lines, dots and the finger marker above

  // the templates of a cell (with its child "Cover"), a dot (its symbols as children by name, a
  // "Spojena" halo and a "Number") and the finger marker, each one unit across
  std::string celijaPrefab, tackaPrefab, markerPrefab;
  // scene references (found by name when the scene leaves them empty)
  GameObject* gridCellsParent = nullptr;  // "GridCells"
  GameObject* gridLinesParent = nullptr;  // "GridLines"
  TextMesh* levelText = nullptr;          // "GameLevel"
  TextMesh* missionText = nullptr;        // "MissionTitle"
  TextMesh* levelBestScoreText = nullptr; // "LevelBestScore"
  TextMesh* movementsText = nullptr;      // "Movements"
  TextMesh* flowsText = nullptr;          // "Flows"
  TextMesh* helpCountText = nullptr;      // "HelpCount"
  std::vector<GameObject*> levelStars;
  Color starOn{0.88f, 0.63f, 0.19f, 1}, starOff{0.85f, 0.82f, 0.76f, 1};
  std::string waterBubbleSFX, connectedSFX, levelLockedSFX;
  GameObject* coutner = nullptr;
  GameObject* video = nullptr;
  Camera* raycastDuleCamera = nullptr;
  Timer* timer = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    t.Add("CreateNewLevel", &GameManager::CreateNewLevel);
    t.Add("Help", &GameManager::Help);
    t.Add("RefreshGrid", &GameManager::RefreshGrid);
    t.Add("NextLevel", &GameManager::NextLevel);
    t.Add("PreviousLevel", &GameManager::PreviousLevel);
    t.Add("CheckLevelComplete", &GameManager::CheckLevelComplete);
    t.Add("PredloziPar", &GameManager::PredloziPar);
  }
  void InspectExtra(nlohmann::json& entry) const override;

  void Start() override;
  void Update() override;

  void CreateNewLevel();
  void GameLoop();
  void Help();
  void RefreshGrid();
  void NextLevel();
  void PreviousLevel();
  void CheckLevelComplete();
  // The suggestion: the first unjoined pair's dots wiggle.
  void PredloziPar();

  const BoardModel& model() const { return model_; }
  // The cell under a screen point (-1 for none).
  int CelijaNaEkranu(Vec2 screen) const;
  // A cell's centre in world space.
  Vec3 CentarCelije(int cell) const;

 private:
  void NadjiReference();
  void Napravi();
  void Osvezi();
  void OsveziTekstove();
  void Spojena(int line);
  void PustiZvuk(const std::string& clip);
  void Izgled(GameObject* tacka, const std::string& sprite, bool spojena);
  GameObject* Tacka(int pair, bool prva) const;

  BoardModel model_;
  std::vector<GridCell*> celije_;
  std::vector<Line*> linije_;
  std::vector<GameObject*> tacke_;  // two per pair: first, second
  GameObject* marker_ = nullptr;
  Vec2 celija_{1, 1};
  unsigned nacrtano_ = ~0u;
  int predlog_ = -1;
  bool drawDraggingElement_ = false;
  const LevelsManager* levelsManager_ = nullptr;
};

}  // namespace bamboo
