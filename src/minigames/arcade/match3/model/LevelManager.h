#pragma once
// The connect-three game without drawing: the board read from a level file, the state machine of
// a level, the chain the child draws, the cascade that resolves a move, the special fruits, the
// goals, the score and the level flow. Its clock is the engine's, its random numbers come from an
// injected source, and its level files from an injected reader, so tests play whole levels on a
// hand-stepped clock. The scene (LevelManagerView) steps it, feeds it the finger and draws what it
// holds; effects, sounds and menu switches leave it as events.
//
// Board coordinates are (column, row) with row 0 at the top; the squares are stored row by row.
// Positions are in the board root's space: square (c, r) stands at
// firstSquarePosition + (squareWidth × c, −squareHeight × r).
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/kernel/Math.h"
#include "minigames/arcade/match3/model/Flower.h"
#include "minigames/arcade/match3/model/GameStateEvents.h"
#include "minigames/arcade/match3/model/Item.h"
#include "minigames/arcade/match3/model/LevelFile.h"
#include "minigames/arcade/match3/model/Match3Event.h"
#include "minigames/arcade/match3/model/Match3Types.h"
#include "minigames/arcade/match3/model/Square.h"
#include "minigames/arcade/match3/model/StepRunner.h"

namespace bamboo {
class Random;
class Time;
}  // namespace bamboo

namespace bamboo::match3 {

// One piece of the frame drawn around the playing area, on the square at (col, row).
struct OutlinePiece {
  int col = 0, row = 0;
  int sprite = 1;  // 1 straight edge, 2 inner corner of a hole, 3 outer corner
  Vec2 offset;     // from the square's centre
  float rotation = 0;
};

// A pooled fruit explosion; free while hidden.
struct Explosion {
  bool shown = false;
  int color = 10;
  Vec3 position;
  std::weak_ptr<Item> item;
};

// A copy of a collected thing flying to its goal slot.
struct Flight {
  int id = 0;
  int slot = 0;       // goal entry (0 for the blocks and bombs goals)
  Target goal = Target::SCORE;
  int colour = -1;    // a fruit's colour, 1000 + i for an ingredient, -1 for a block layer
  ItemsTypes kind = ItemsTypes::NONE;
  Vec3 start;
  float yJitter = 0;  // the bend of the way up or down
  float speed = 0.5f;
  float d = 0;        // 0 to 0.5 along the way
  double startTime = 0;
  float scale = 0.5f;
};

class LevelManager {
 public:
  static constexpr int kPoolSize = 20;
  using LevelSource = std::function<std::optional<std::string>(int level)>;

  // Reads level files through `source`; nullopt means there is no such file.
  LevelManager(const Time& clock, Random& random, LevelSource source);
  ~LevelManager();
  LevelManager(const LevelManager&) = delete;
  LevelManager& operator=(const LevelManager&) = delete;

  // The running board, for the scene's other components.
  static inline LevelManager* THIS = nullptr;

  // ---- the scene's life ----
  // When the scene starts: missions, pools, first level (state PrepareGame).
  void Start();
  // When the manager is switched off (also at the end of the scene): "OpenLevel" is deleted.
  void OnDisable();
  // Stepping, called by the scene: every physics step, every frame after the updates, and at the
  // end of the frame.
  void FixedStep();
  void Frame();
  void EndOfFrame();

  // ---- board and level (the board half) ----
  float squareWidth = 1.2f, squareHeight = 1.2f;
  Vec2 firstSquarePosition;
  std::vector<std::unique_ptr<Square>> squaresArray;
  int currentLevel = 1;
  bool levelLoaded = false;
  LevelSettings level;  // what the level files set, carried from one file to the next
  int& maxRows = level.maxRows;
  int& maxCols = level.maxCols;
  int Limit = 30;       // moves or seconds left
  int targetBlocks = 0;
  int TargetCages = 0;
  int NumIngredients = 4;
  int scoreForItem = 10, scoreForBlock = 100, scoreForWireBlock = 100, scoreForSolidBlock = 100,
      scoreForThrivingBlock = 100;
  std::array<Explosion, kPoolSize> itemExplPool;
  std::vector<std::unique_ptr<Flower>> flowersPool;
  std::vector<OutlinePiece> outlines;
  // The collectable kinds of COLLECT levels (the scene's settings).
  std::vector<CollectedIngredients> collectables;
  // The board root's place: x0, y0, and y1 (its height during the entry).
  float fieldX0 = 0, fieldY0 = 0, fieldY1 = 0;
  // Bumped whenever the squares are built or cleared, so the scene knows to build them again.
  int boardVersion = 0;

  void LoadLevel();
  bool LoadDataFromLocal(int currentLevel);
  bool ProcessGameDataFromString(const std::string& mapText);
  void GenerateLevel();
  void GenerateOutline();
  void GenerateNewItems(bool falling);
  void EnableMap(bool enable);
  void CreateObstacles(int col, int row, Square& square, SquareTypes type);

  Square* GetSquare(int col, int row, bool safe = false) const;
  std::vector<ItemPtr> GetRow(int row) const;
  std::vector<ItemPtr> GetColumn(int col) const;
  std::vector<Square*> GetRowSquare(int row) const;
  std::vector<Square*> GetColumnSquare(int col) const;
  std::vector<ItemPtr> GetItemsAround(const Square& square) const;
  std::vector<Square*> GetSquaresAround(const Square& square) const;
  std::vector<ItemPtr> GetItems() const;
  std::vector<Square*> GetSquares() const;
  std::vector<ItemPtr> GetAllExtraItems() const;
  std::vector<ItemPtr> GetRandomItems(int count);
  std::vector<Square*> GetBottomRow() const;
  std::vector<ItemPtr> GetIngredients(int i) const;
  bool IsAllDestoyFinished() const;
  bool IsAllItemsFallDown() const;
  Explosion* GetExplFromPool();
  Flower* GetFlowerFromPool();
  bool CheckFlowerStillFly() const;

  // Every live fruit of the board (the objects tagged "Item"), in the order they were made.
  std::vector<ItemPtr> items;
  std::vector<Flight> flights;

  // ---- game states, chain input and level flow (the game half) ----
  GameState gameStatus() const { return GameStatus; }
  void SetGameStatus(GameState state);
  static inline int Score = 0;
  static inline int GlobalScore = 0;
  int stars = 0;
  std::vector<ItemPtr> destroyAnyway;  // the chain, in drawing order
  int selectedColor = -1;
  float offset = 0;
  float extraItemEvery = 6;
  int extraCageAddItem = 0;
  std::vector<ItemsTypes> gatheredTypes;
  std::vector<ItemPtr> highlightedItems;
  bool dragBlocked = false;
  int moveID = 0;
  int passLevelCounter = 0;
  int TargetBombs = 0;
  bool ingredientFly = false;
  int CoinsWon = 0;
  // The goals' descriptions by goal kind (the scene's text reader fills them when it starts):
  // 1 blocks, 2 collect, 3 items, 4 cages, 5 bombs, 6 a score of two or three stars ("%n" the
  // score, "%s" the stars), 7 a score of one star.
  std::array<std::string, 8> targetDiscriptions;
  bool showPopupScores = true;
  float barValue = 0;
  std::array<bool, 3> starShown{};
  // The level-complete banner is up: input, the Back key and the time limit wait for it.
  bool preCompleteBanner = false;
  // Where the flowers of the moves left over start (the limit counter), board-local.
  Vec3 limitPosition{0, 0, 0};

  void PrepareGame();
  void InitLevel();
  void RestartTimer();
  void CheckWinLose();
  int GetScoresOfTargetStars() const;
  bool GoalReached() const;
  void PopupScore(int value, Vec3 position, int color);
  void UpdateBar();
  void CheckStars();
  void InitTargets();
  // A destroyed fruit (or a removed block layer, `layer` set) may send a copy to its goal slot.
  void CheckCollectedTarget(Item* item, const Layer* layer = nullptr, Vec3 layerPosition = {});
  void StartAnimateIngredient(Flight flight);
  int GetRestIngredients() const;
  int GetActualIngredients() const;
  void MenuPlayEvent() { OnMenuPlay.Raise(); }
  // The board's entry animation has ended: play.
  void EndAnimGamField();
  // The banner's tap hid it.
  void HidePreCompleteBanner() { preCompleteBanner = false; }

  // The finger, once a frame: held over a fruit (or none), and the frame it is lifted.
  void TouchHeld(Item* under);
  void TouchReleased();
  // The Back key, released.
  void BackKey();

  // ---- cascade ----
  std::vector<Vec3> startPosFlowers;
  std::vector<int> bombTimers;
  int combo = 0;
  bool nearEmptySquareDetected = false;
  void FindMatches();
  void FallingDown();
  void CheckIngredient();
  void NoMatches();
  void ReGenLevel();
  void DestroyItems(bool withoutEffects);

  // ---- special fruits ----
  void DestroyGatheredExtraItems(Item& item);
  void StrippedShow(Vec3 position, bool horizontal);
  void InitBombs();

  // ---- seams for the hint search and the bomb's failure animation ----
  // The hint search (started when play starts and after every cascade); without one a plain
  // search stands in: one second later, a board without any chain of three regenerates.
  std::function<void()> hintSearch;
  // The hint search's flag: a hint display has begun since its last search started.
  bool gotTip = false;
  // Plays a failed bomb's animation and calls `done` at its end; without one the game ends at once.
  std::function<void(Item&, std::function<void()> done)> bombFailedAnimation;
  // Whether some chain of three or more can be drawn on the board now.
  bool HasPossibleChain() const;

  // ---- static events ----
  static inline GameStateEvents OnMapState, OnEnterGame, OnLevelLoaded, OnMenuPlay, OnMenuComplete, OnStartPlay,
      OnWin, OnLose;

  // ---- what the scene reads ----
  std::vector<Match3Event> events;
  void Emit(Match3Event e) { events.push_back(std::move(e)); }
  void Sound(const std::string& clip, int index = 0, bool limited = false);
  void Mission(int id);
  // Whether the mission catalogue hears the reports (the scene keeps it up to date).
  bool reportsMissions = false;
  StepRunner& runner() { return runner_; }
  const Time& clock() const { return clock_; }
  Random& random() { return random_; }
  // A new fruit object (not yet on a square).
  ItemPtr NewItem();
  int NewLayerId() { return ++layerIds_; }

 private:
  friend class Item;
  GameState GameStatus = GameState::Map;

  Steps FallingDownSequence();
  Steps PreWinSequence();
  Steps TimeTick();
  Steps AfterDelay(double seconds, EventKind kind);
  Steps IngredientFlight(int id);
  Steps NoMatchesCor();
  Steps InitBombsSequence();
  Steps PlainHintSearch();
  void GrowThriving();
  void ActivateNewItems();
  void PaintSquare(Square& s);
  bool ChainFrom(const Square& s, int colour) const;

  const Time& clock_;
  Random& random_;
  LevelSource source_;
  StepRunner runner_;
  int itemIds_ = 0;
  int layerIds_ = 0;
  int flightIds_ = 0;
  std::vector<std::weak_ptr<Item>> toActivate_;
};

}  // namespace bamboo::match3
