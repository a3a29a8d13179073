#pragma once
// The connect-three scene's binding of the board model (LevelManager) to the engine, on the main
// camera: it steps the model with the engine's clock, turns the finger into a chain (a 2D point
// query on the fruits' layer), builds and moves the objects that draw squares, obstacles, the
// frame, fruits, flowers, flying goal pieces and effects, and switches the banners and menus the
// model asks for. Everything the model tells (sounds by clip name, missions, chain steps) also
// goes to the listeners other components of the scene add.
//
// `inspect` on "Main Camera" shows the state, the level and its goal, the score, the moves or
// seconds left, the board row by row and where each square is on the screen.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/flow/TapPattern.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "minigames/arcade/match3/model/LevelManager.h"
#include "minigames/arcade/match3/model/TipsManager.h"

namespace bamboo {
class Camera;
class TextMesh;
}  // namespace bamboo

namespace bamboo::match3 {

class ItemView;

// A collectable kind of the collect goals: its name and the picture that shows it.
struct Collectable {
  std::string name;
  std::string sprite;
  void Bind(FieldBinder& b) { b("name", name)("sprite", sprite); }
};

class LevelManagerView : public Component {
  BAMBOO_COMPONENT(LevelManagerView)
 public:
  // The fruits' collider layer, where the finger's point query looks.
  static constexpr const char* kItemLayer = "Item";
  static inline LevelManagerView* Instance = nullptr;

  float squareWidth = 1.6f, squareHeight = 1.6f;
  // The room a board may take (world units); a wider or taller board is drawn smaller.
  float boardWidth = 10.4f, boardHeight = 12.6f;
  GameObject* GameField = nullptr;       // the board root
  GameObject* GameFieldScale = nullptr;  // its parent, scaled to fit the board
  GameObject* Level = nullptr;           // the in-game interface
  GameObject* LimitObject = nullptr;     // where the flowers of the moves left over start
  GameObject* ingrObject = nullptr;      // the goal slots' panel
  GameObject* blocksObject = nullptr;
  GameObject* scoreTargetObject = nullptr;
  GameObject* cageTargetObject = nullptr;
  GameObject* bombTargetObject = nullptr;
  std::vector<GameObject*> starObjects;
  std::vector<GameObject*> gratzWords;
  GameObject* NoMoreMatches = nullptr;
  GameObject* PreCompleteBanner = nullptr;
  GameObject* MenuFailed = nullptr;
  GameObject* MenuPause = nullptr;
  GameObject* CanvasScore = nullptr;
  TextMesh* CoinsWonText = nullptr;
  std::vector<Collectable> collectedIngredients;
  std::vector<Color> scoresColors;

  void Bind(FieldBinder& b) override;
  void InspectExtra(nlohmann::json& entry) const override;
  static void RegisterMethods(auto& t) {
    t.Add("EndAnimGamField", &LevelManagerView::EndAnimGamField);
    t.Add("AnimacijaPauseDialog", &LevelManagerView::AnimacijaPauseDialog);
  }

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnDisable() override;
  void OnApplicationQuit() override;
  void OnDestroy() override;
  // An engine that closes runs no OnDestroy: nothing static may keep this.
  ~LevelManagerView() override;

  LevelManager* model() const { return model_.get(); }
  TipsManager* tips() const { return tips_.get(); }
  // Every event of the model, after the scene has handled it.
  int AddListener(std::function<void(const Match3Event&)> listener);
  void RemoveListener(int handle);

  // The board's entry animation has ended.
  void EndAnimGamField();
  // The pause menu, asked for by a button: only while playing without the banner.
  void AnimacijaPauseDialog();
  // The object that draws a square, and the one that draws a fruit (by its id); none when missing.
  GameObject* SquareObjectOf(const Square& s) const { return SquareObject(s.col, s.row); }
  GameObject* ItemObject(int id) const;
  // The square an object of the board draws (a square's own object), or none.
  Square* SquareFor(const GameObject* object) const;
  // The chain's line, when the scene has one.
  GameObject* ChainLine = nullptr;
  // Where square (col, row) is on the screen, in pixels from the top-left corner.
  Vec2 SquareOnScreen(int col, int row) const;

 private:
  // Objects that may be destroyed by others (a square's layers go with the board) are followed
  // through their life tokens.
  struct Timed {
    GameObject* object;
    std::weak_ptr<void> life;
    double until;
  };
  struct Tumble {
    GameObject* object;
    std::weak_ptr<void> life;
    float spin;  // degrees a second, as the "BrickRotate" turn
  };
  struct Motion {
    enum Kind { Grow, Shake };
    GameObject* object;
    std::weak_ptr<void> life;
    Kind kind;
    float t, duration;
    Vec3 base;
  };

  void HandleInput();
  void HandleTap(const std::string& name);
  void Drain();
  void Handle(const Match3Event& e);
  void BuildBoard();
  void BuildSlots();
  GameObject* LayerObject(const Layer& l, GameObject* squareObject);
  void SyncBoard(float dt);
  void SyncItems(float dt);
  void SyncFlowers(float dt);
  void SyncFlights();
  void SyncTimed(float dt);
  void FitBoard();
  void PlayEntry(Vec3 target);
  void Later(GameObject* object, double seconds);
  void Move(GameObject* object, Motion::Kind kind, float seconds);
  void SyncMotions(float dt);
  void SyncChainLine();
  Item* ItemById(int id) const;
  Vec3 BoardLocal(const GameObject* object) const;
  GameObject* SquareObject(int col, int row) const;
  void BombFailed(Item& bomb, std::function<void()> done);
  Routine EndOfFrames();
  Routine BombFailedRoutine(int itemId, std::function<void()> done);
  std::string CellText(const Square& s) const;

  std::unique_ptr<LevelManager> model_;
  std::unique_ptr<TipsManager> tips_;
  Camera* camera_ = nullptr;
  TapPattern taps_;
  int boardVersion_ = -1;
  std::vector<GameObject*> squareObjects_;
  std::unordered_map<int, GameObject*> layerObjects_;
  std::vector<GameObject*> outlineObjects_;
  std::unordered_map<int, ItemView*> itemViews_;
  std::vector<GameObject*> flowerObjects_;
  std::vector<GameObject*> explosionObjects_;
  std::unordered_map<int, GameObject*> flightObjects_;
  std::vector<GameObject*> slotObjects_;
  std::vector<Timed> timed_;
  std::vector<Tumble> tumbling_;
  std::vector<Motion> motions_;
  std::vector<std::pair<int, std::function<void(const Match3Event&)>>> listeners_;
  int nextListener_ = 0;
  bool fingerWasDown_ = false;
  bool pauseShown_ = false;
  GameObject* praiseShown_ = nullptr;
  double praiseUntil_ = 0;
  double noMatchesUntil_ = 0;
  int bombShown_ = 0;
  int onWin_ = 0;
  bool backPressedHere_ = false;
  bool juiceSheet_ = false;  // the explosions show the juice drops of JuiceSheet
};

}  // namespace bamboo::match3
