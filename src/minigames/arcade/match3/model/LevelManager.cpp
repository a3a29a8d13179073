/*
 * Runs a visit to the game: it loads levels, builds the board, gathers the chain under the finger,
 * resolves it and decides between win and loss. SetGameStatus is the hub, as entering a state does
 * that state's work and may enter the next at once; a win leads back to PrepareGame with the next
 * load. Touches fill destroyAnyway, and releasing a long enough chain starts FallingDownSequence,
 * which destroys, drops and refills until the board rests. dragBlocked keeps new fruits out of the
 * chain meanwhile. Timed work lives in sequences on runner_, so FixedStep, Frame and EndOfFrame
 * must keep being called.
 */
#include "minigames/arcade/match3/model/LevelManager.h"

#include <algorithm>
#include <cmath>

#include "core/state/KeyStore.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Random.h"
#include "engine/kernel/Time.h"
#include "minigames/arcade/match3/model/HighlightManager.h"

namespace bamboo::match3 {

LevelManager::LevelManager(const Time& clock, Random& random, LevelSource source)
    : clock_(clock), random_(random), source_(std::move(source)), runner_(clock) {
  // The manager built last becomes the one that THIS names.
  THIS = this;
  for (int i = 0; i < kPoolSize; ++i) flowersPool.push_back(std::make_unique<Flower>(*this, i));
  collectables = {{"Bamboo", "Bamboo", false, 0},
                  {"Acorn", "Acorn", false, 0},
                  {"Mushroom", "Mushroom", false, 0},
                  {"Honey", "Honey", false, 0}};
}

LevelManager::~LevelManager() {
  // Sequences hold pointers to this manager and its fruits, so they stop before any member is
  // destroyed. The highlight lists are static and would otherwise keep pointers to fruits that are
  // gone.
  runner_.StopAll();
  HighlightManager::Reset();
  // A newer manager may already have taken THIS and must keep it.
  if (THIS == this) THIS = nullptr;
}

// ---------------------------------------------------------------------------------------------
// The scene's life

void LevelManager::Start() {
  HighlightManager::Reset();
  // A visit's score starts at 0 however the last visit ended (a restart or Home from the pause
  // screen never shows the end screen that clears it).
  GlobalScore = 0;
  Match3Event coins{EventKind::CoinsWon};
  coins.value = CoinsWon;
  Emit(coins);
  for (auto& e : itemExplPool) e = Explosion{};
  for (auto& f : flowersPool) f->Reset();
  passLevelCounter = 0;
  Mission(30);
  Mission(59);
  Mission(70);
  // Comes last because entering PrepareGame loads and builds the first level within this call, and
  // that needs the pools and counters reset.
  SetGameStatus(GameState::PrepareGame);
}

// Without the stored number LoadLevel starts the next visit at level 1.
void LevelManager::OnDisable() { KeyStore::DeleteKey("OpenLevel"); }

void LevelManager::FixedStep() { runner_.RunFixedStep(); }

void LevelManager::Frame() {
  // Fruits made since the last frame get their colour before this frame's sequences run and look
  // at them.
  ActivateNewItems();
  runner_.RunFrame();
}

void LevelManager::EndOfFrame() {
  runner_.RunEndOfFrame();
  for (auto& s : squaresArray)
    if (s) s->EndOfFrame();
}

void LevelManager::ActivateNewItems() {
  // The list is moved out first, so a fruit made during the loop waits for the next frame and
  // cannot disturb the walk. Weak pointers let fruits that died in between drop out.
  auto pending = std::move(toActivate_);
  toActivate_.clear();
  for (auto& w : pending)
    if (auto it = w.lock()) it->Activate();
}

ItemPtr LevelManager::NewItem() {
  auto it = std::make_shared<Item>(*this, ++itemIds_);
  // This list owns the fruit until Remove. The colour stays at -1 until Activate, and code that
  // compares colours has to allow for that.
  items.push_back(it);
  toActivate_.push_back(it);
  it->PlayAppear();
  return it;
}

void LevelManager::Sound(const std::string& clip, int index, bool limited) {
  Match3Event e{EventKind::Sound};
  e.name = clip;
  e.value = index;
  e.flag = limited;
  Emit(std::move(e));
}

void LevelManager::Mission(int id) {
  Match3Event e{EventKind::Mission};
  e.value = id;
  Emit(e);
}

// ---------------------------------------------------------------------------------------------
// Level files and the board

void LevelManager::LoadLevel() {
  int open = KeyStore::GetInt("OpenLevel", 0);
  if (open <= 0) {
    open = 1;
    KeyStore::SetInt("OpenLevel", 1);
  }
  currentLevel = open;
  // PrepareGame reads this flag afterwards to tell a loaded level from a failed one.
  levelLoaded = false;
  if (LoadDataFromLocal(currentLevel)) NumIngredients = int(level.ingrTarget.size());
}

bool LevelManager::LoadDataFromLocal(int n) {
  std::optional<std::string> text = source_ ? source_(n) : std::nullopt;
  // Only numbers above 1 fall back, so a missing first level is reported as a failure instead of
  // being asked for twice.
  if (!text && n > 1) {
    // After the last level the child plays on from the first.
    Log::Warning(Log::Cat("match-3: no level file ", n, "; going on with level 1"));
    currentLevel = 1;
    KeyStore::SetInt("OpenLevel", 1);
    text = source_ ? source_(1) : std::nullopt;
  }
  if (!text) {
    Log::Error(Log::Cat("match-3: no level file ", currentLevel));
    Match3Event e{EventKind::LevelFileFailed};
    e.name = "missing";
    Emit(std::move(e));
    return false;
  }
  return ProcessGameDataFromString(*text);
}

bool LevelManager::ProcessGameDataFromString(const std::string& mapText) {
  std::string error;
  if (!LevelFile::Read(mapText, level, collectables, error)) {
    Log::Error(Log::Cat("match-3: level file ", currentLevel, " cannot be read: ", error));
    Match3Event e{EventKind::LevelFileFailed};
    e.name = error;
    Emit(std::move(e));
    return false;
  }
  // These are the running counters of play; the values in level stay as the file gave them.
  Limit = level.Limit;
  targetBlocks = level.targetBlocks;
  TargetCages = level.TargetCages;
  levelLoaded = true;
  return true;
}

void LevelManager::GenerateLevel() {
  // Centres the field: 7 columns give -7 * 0.8 + 0.8 = -4.8, and 8 rows give a height of about
  // 5.71. A collect goal moves the field up by 0.3.
  fieldX0 = -float(maxCols) * 1.6f * 0.5f + 0.8f;
  fieldY0 = float(maxRows) / 1.4f;
  fieldY1 = level.target == Target::COLLECT ? fieldY0 + 0.3f : fieldY0;
  squaresArray.clear();
  squaresArray.resize(size_t(maxRows * maxCols));
  for (int row = 0; row < maxRows; ++row) {
    for (int col = 0; col < maxCols; ++col) {
      auto sq = std::make_unique<Square>(*this, col, row);
      sq->position = Vec3(firstSquarePosition.x + squareWidth * float(col),
                          firstSquarePosition.y - squareHeight * float(row), 0);
      // Makes a chequered pattern. With 7 columns the top left square sums to 7 and is not shaded,
      // while its right neighbour sums to 8 and is.
      sq->secondShade = (col + row + maxCols) % 2 == 0;
      sq->type = SquareTypes::EMPTY;
      Square& s = *sq;
      // The order matches GetSquare and LevelSettings::Cell. The reference s stays valid, as only
      // the owning pointer moves and the square itself stays where it is.
      squaresArray[size_t(col + row * maxCols)] = std::move(sq);
      const SquareBlocks& cell = level.Cell(col, row);
      switch (cell.block) {
        case 0: s.type = SquareTypes::NONE; break;
        case 2: s.block.push_back({NewLayerId(), SquareTypes::BLOCK, false, 0, false}); s.type = SquareTypes::BLOCK; break;
        case 6:
          s.block.push_back({NewLayerId(), SquareTypes::BLOCK, false, 0, false});
          s.block.push_back({NewLayerId(), SquareTypes::BLOCK, true, 1, false});
          s.type = SquareTypes::BLOCK;
          break;
        default: break;
      }
      // Obstacle digits on other squares are ignored, in line with the cages LevelFile counts.
      if (cell.block == 1 || cell.block == 2 || cell.block == 6) CreateObstacles(col, row, s, SquareTypes::NONE);
    }
  }
  ++boardVersion;
  Emit(Match3Event{EventKind::LevelBuilt});
  Match3Event appear{EventKind::FieldAppear};
  appear.position = Vec3(fieldX0, fieldY1, 0);
  Emit(appear);
}

// Serves two callers. GenerateLevel passes NONE and the file's digit decides; GrowThriving passes
// the kind itself, and the digit stays 0.
void LevelManager::CreateObstacles(int col, int row, Square& square, SquareTypes type) {
  int digit = 0;
  const bool grown = type != SquareTypes::NONE;
  if (type == SquareTypes::NONE) {
    digit = level.Cell(col, row).obstacle;
    switch (digit) {
      case 3: type = SquareTypes::WIREBLOCK; break;
      case 4:
      case 5: type = SquareTypes::SOLIDBLOCK; break;
      case 7: type = SquareTypes::UNDESTROYABLE; break;
      case 8: type = SquareTypes::THRIVING; break;
      default: return;
    }
  }
  switch (type) {
    case SquareTypes::WIREBLOCK:
      square.block.push_back({NewLayerId(), type, false, 3, false});
      square.SetCage(level.cageHP);
      break;
    case SquareTypes::SOLIDBLOCK:
      square.block.push_back({NewLayerId(), type, false, 3, false});
      // Digit 5 is the same obstacle as digit 4 with a second layer on top.
      if (digit == 5) square.block.push_back({NewLayerId(), type, true, 4, false});
      break;
    case SquareTypes::UNDESTROYABLE: square.block.push_back({NewLayerId(), type, false, 2, false}); break;
    case SquareTypes::THRIVING:
      square.block.push_back({NewLayerId(), type, false, 3, false});
      // When the growth spreads during play, the fruit standing on the square is lost without
      // score.
      if (square.item) {
        square.item->Remove();
        square.item = nullptr;
      }
      break;
    default: return;
  }
  // The obstacle's kind replaces BLOCK even though the block layers stay underneath in the list.
  square.type = type;
  // Obstacles from the file need no event of their own, since LevelBuilt announces the whole
  // board.
  if (grown && type == SquareTypes::THRIVING) {
    Match3Event e{EventKind::ThrivingGrown};
    e.col = col;
    e.row = row;
    e.layerId = square.block.back().id;
    e.position = square.position;
    Emit(e);
  }
}

// Collects the border pieces around the board and its holes. Squares on the rim get a straight
// edge or a corner, inner squares get corners where holes surround a diagonal, and holes are
// framed from within by the squares beside them.
void LevelManager::GenerateOutline() {
  outlines.clear();
  auto hole = [&](int c, int r) {
    // Safe lookup clamps to the board, so a question past the rim is answered by the rim square
    // itself. A hole at the left edge therefore sees a hole on its left and gets no piece there.
    Square* s = GetSquare(c, r, true);
    return !s || s->IsNone();
  };
  auto piece = [&](const Square& s, int sprite, Vec2 offset, float rotation) {
    outlines.push_back({s.col, s.row, sprite, offset, rotation});
  };
  auto setOutline = [&](const Square& s, float rotation, bool border) {
    const int c = s.col, r = s.row;
    if (!s.IsNone() && border) {
      // The rotation names the side: 0 is left, 90 bottom, 180 right and 270 top, with y pointing
      // up.
      Vec2 out = rotation == 0 ? Vec2(-1, 0) : rotation == 90 ? Vec2(0, -1) : rotation == 180 ? Vec2(1, 0) : Vec2(0, 1);
      const bool top = r == 0, bottom = r == maxRows - 1, left = c == 0, right = c == maxCols - 1;
      if ((top || bottom) && (left || right)) {
        Vec2 corner(left ? -0.01f : 0.01f, top ? 0.01f : -0.01f);
        float turn = top && left ? 180.0f : top && right ? 90.0f : bottom && left ? -90.0f : 0.0f;
        piece(s, 3, corner, turn);
      } else {
        piece(s, 1, out * 0.83f, rotation);
      }
      return;
    }
    if (!s.IsNone()) {
      // Outer corners where holes meet diagonally.
      struct Diagonal { int dc, dr; float turn; };
      for (Diagonal d : {Diagonal{-1, -1, 180}, Diagonal{1, -1, 90}, Diagonal{-1, 1, 270}, Diagonal{1, 1, 0}}) {
        // The corner is drawn only when the diagonal and both squares next to it are holes;
        // otherwise another piece already closes that place.
        if (hole(c + d.dc, r + d.dr) && hole(c + d.dc, r) && hole(c, r + d.dr))
          piece(s, 3, Vec2(float(d.dc) * 0.015f, float(-d.dr) * 0.015f), d.turn);
      }
      return;
    }
    // From here on the square is a hole, and the flags tell which of its sides touch the board.
    // Two touching sides that meet give an inner corner.
    const bool L = !hole(c - 1, r), U = !hole(c, r - 1), R = !hole(c + 1, r), D = !hole(c, r + 1);
    bool any = false;
    if (L && U) piece(s, 2, {}, 0), any = true;
    if (R && D) piece(s, 2, {}, 180), any = true;
    if (R && U) piece(s, 2, {}, 270), any = true;
    if (L && D) {
      piece(s, 2, {}, 90);
      return;
    }
    // Straight pieces are for holes without a corner, such as one with the board only above it or
    // on two opposite sides.
    if (any) return;
    if (U) piece(s, 1, Vec2(0, 0.79f), 90);
    if (D) piece(s, 1, Vec2(0, -0.79f), 90);
    if (L) piece(s, 1, Vec2(-0.79f, 0), 0);
    if (R) piece(s, 1, Vec2(0.79f, 0), 0);
  };
  for (int r = 0; r < maxRows; ++r)
    if (Square* s = GetSquare(0, r)) setOutline(*s, 0, true);
  for (int c = 0; c < maxCols; ++c)
    if (Square* s = GetSquare(c, maxRows - 1)) setOutline(*s, 90, true);
  for (int r = maxRows - 1; r >= 0; --r)
    if (Square* s = GetSquare(maxCols - 1, r)) setOutline(*s, 180, true);
  for (int c = maxCols - 1; c >= 0; --c)
    if (Square* s = GetSquare(c, 0)) setOutline(*s, 270, true);
  // The rim was handled by the four loops above, so this one covers only the squares inside it.
  for (int r = 1; r <= maxRows - 2; ++r)
    for (int c = 1; c <= maxCols - 2; ++c)
      if (Square* s = GetSquare(c, r)) setOutline(*s, 0, false);
}

// Fills empty squares column by column from the bottom. During a cascade, squares with something
// solid above are left empty, to be reached by fruits sliding in diagonally; a fresh board fills
// them as well.
void LevelManager::GenerateNewItems(bool falling) {
  for (int col = 0; col < maxCols; ++col) {
    for (int row = maxRows - 1; row >= 0; --row) {
      Square* s = GetSquare(col, row);
      if (!s || s->IsNone() || !s->CanGoInto() || s->item) continue;
      if (!falling || !s->IsHaveSolidAbove()) s->GenItem(falling);
    }
  }
}

void LevelManager::EnableMap(bool enable) {
  if (enable) return;
  // The previous level's board goes: its squares and every fruit on it. A cascade still resolving
  // on it ends here, and no fruit kept by a flower or a flight points at a square any more.
  runner_.Stop("cascade");
  // Remove erases from items, so the walk needs its own copy. That copy also keeps the fruits
  // alive until their square pointers are cleared.
  auto old = items;
  for (auto& it : old) {
    it->Remove();
    it->square = nullptr;
  }
  items.clear();
  toActivate_.clear();
  destroyAnyway.clear();
  squaresArray.clear();
  outlines.clear();
  ++boardVersion;
}

// With safe set, coordinates are clamped to the nearest square; without it, anything outside gives
// null. On 7 columns, column 3 of row 2 is index 17.
Square* LevelManager::GetSquare(int col, int row, bool safe) const {
  if (maxCols <= 0 || maxRows <= 0) return nullptr;
  if (safe) {
    col = std::clamp(col, 0, maxCols - 1);
    row = std::clamp(row, 0, maxRows - 1);
  } else if (col < 0 || row < 0 || col >= maxCols || row >= maxRows) {
    return nullptr;
  }
  size_t i = size_t(col + row * maxCols);
  // The size is compared as well because the board may have dimensions but no squares yet, as
  // between EnableMap and GenerateLevel.
  return i < squaresArray.size() ? squaresArray[i].get() : nullptr;
}

// Gives one entry for each square, null where no fruit stands, so callers must test them.
std::vector<ItemPtr> LevelManager::GetRow(int row) const {
  std::vector<ItemPtr> out;
  for (Square* s : GetRowSquare(row)) out.push_back(s->item);
  return out;
}

std::vector<ItemPtr> LevelManager::GetColumn(int col) const {
  std::vector<ItemPtr> out;
  for (Square* s : GetColumnSquare(col)) out.push_back(s->item);
  return out;
}

std::vector<Square*> LevelManager::GetRowSquare(int row) const {
  std::vector<Square*> out;
  for (int c = 0; c < maxCols; ++c)
    if (Square* s = GetSquare(c, row)) out.push_back(s);
  return out;
}

std::vector<Square*> LevelManager::GetColumnSquare(int col) const {
  std::vector<Square*> out;
  for (int r = 0; r < maxRows; ++r)
    if (Square* s = GetSquare(col, r)) out.push_back(s);
  return out;
}

// Gives nine entries on a built board, the square itself included. Clamping repeats squares at the
// rim: around the top left corner, that corner appears four times and only four different squares
// occur.
std::vector<Square*> LevelManager::GetSquaresAround(const Square& square) const {
  std::vector<Square*> out;
  for (int r = square.row - 1; r <= square.row + 1; ++r)
    for (int c = square.col - 1; c <= square.col + 1; ++c)
      if (Square* s = GetSquare(c, r, true)) out.push_back(s);
  return out;
}

std::vector<ItemPtr> LevelManager::GetItemsAround(const Square& square) const {
  std::vector<ItemPtr> out;
  for (Square* s : GetSquaresAround(square)) out.push_back(s->item);
  return out;
}

std::vector<ItemPtr> LevelManager::GetItems() const {
  std::vector<ItemPtr> out;
  for (const auto& it : items)
    if (!it->removed) out.push_back(it);
  // Sorts in reading order, top row first and left to right. Fruits without a square get a key
  // beyond any row and end up last, in the order they were made.
  std::stable_sort(out.begin(), out.end(), [](const ItemPtr& a, const ItemPtr& b) {
    auto key = [](const ItemPtr& i) {
      return i->square ? std::pair{i->square->row, i->square->col} : std::pair{1 << 20, 0};
    };
    return key(a) < key(b);
  });
  return out;
}

std::vector<Square*> LevelManager::GetSquares() const {
  std::vector<Square*> out;
  for (const auto& s : squaresArray)
    if (s) out.push_back(s.get());
  return out;
}

// Special means any kind but NONE, so bombs and ingredients are included alongside striped fruits.
std::vector<ItemPtr> LevelManager::GetAllExtraItems() const {
  std::vector<ItemPtr> out;
  for (auto& it : GetItems())
    if (it->CurrentType != ItemsTypes::NONE) out.push_back(it);
  return out;
}

// Picks different plain fruits that are free to change: not being destroyed, not promised another
// kind, not caged, owned by their square and already coloured.
std::vector<ItemPtr> LevelManager::GetRandomItems(int count) {
  std::vector<ItemPtr> eligible;
  for (auto& it : GetItems()) {
    if (it->CurrentType != ItemsTypes::NONE || it->destroying || it->NextType != ItemsTypes::NONE) continue;
    if (!it->square || it->square->item != it || it->square->type == SquareTypes::WIREBLOCK) continue;
    if (it->COLOR < 0) continue;
    eligible.push_back(it);
  }
  if (count <= 0 || eligible.empty()) return {};
  // This return also makes the loop below finite: it redraws duplicates and could never fill a
  // list as long as or longer than the choice.
  if (size_t(count) >= eligible.size()) return eligible;
  std::vector<ItemPtr> out;
  while (out.size() < size_t(count)) {
    ItemPtr pick = eligible[size_t(random_.Range(0, int(eligible.size())))];
    if (std::find(out.begin(), out.end(), pick) == out.end()) out.push_back(pick);
  }
  return out;
}

// The bottom is found for each column as its lowest square that is no hole, so ingredients can
// also leave above a gap in the last row. A column of holes adds nothing.
std::vector<Square*> LevelManager::GetBottomRow() const {
  std::vector<Square*> out;
  for (int c = 0; c < maxCols; ++c) {
    for (int r = maxRows - 1; r >= 0; --r) {
      Square* s = GetSquare(c, r);
      if (s && !s->IsNone()) {
        out.push_back(s);
        break;
      }
    }
  }
  return out;
}

// A negative i asks for ingredients of every kind.
std::vector<ItemPtr> LevelManager::GetIngredients(int i) const {
  std::vector<ItemPtr> out;
  for (const auto& it : items)
    if (!it->removed && it->CurrentType == ItemsTypes::INGREDIENT && (i < 0 || it->COLOR == kIngredientColour + i))
      out.push_back(it);
  return out;
}

bool LevelManager::IsAllDestoyFinished() const {
  return std::none_of(items.begin(), items.end(),
                      [](const ItemPtr& it) { return !it->removed && it->destroying && !it->animationFinished; });
}

bool LevelManager::IsAllItemsFallDown() const {
  // After a win the cascades do not wait for fruits to land.
  if (GameStatus == GameState::PreWinAnimations) return true;
  return std::none_of(items.begin(), items.end(), [](const ItemPtr& it) { return !it->removed && it->falling; });
}

Explosion* LevelManager::GetExplFromPool() {
  for (auto& e : itemExplPool) {
    if (e.shown) continue;
    // The slot is taken until the sequence below frees it a second later. If all are taken the
    // caller gets null and does without an explosion.
    e.shown = true;
    size_t index = size_t(&e - itemExplPool.data());
    // Manager and index travel as parameters because those are copied into the coroutine, whereas
    // captures would vanish with this temporary lambda at the first wait.
    runner_.Start([](LevelManager* lm, size_t i) -> Steps {
      co_await Wait(1);
      lm->itemExplPool[i].shown = false;
      lm->itemExplPool[i].color = 10;
      lm->itemExplPool[i].item.reset();
    }(this, index));
    return &e;
  }
  return nullptr;
}

// Unlike GetExplFromPool this does not mark the flower as taken, so asking twice without starting
// it gives the same one.
Flower* LevelManager::GetFlowerFromPool() {
  for (auto& f : flowersPool)
    if (!f->shown) return f.get();
  return nullptr;
}

bool LevelManager::CheckFlowerStillFly() const {
  return std::any_of(flowersPool.begin(), flowersPool.end(), [](const auto& f) { return f->shown; });
}

// ---------------------------------------------------------------------------------------------
// Game states and level flow

void LevelManager::SetGameStatus(GameState state) {
  // State and event come before the work below, since that work may enter another state before
  // returning. Listeners thus hear the states in order, but after this call GameStatus may already
  // differ from the argument.
  GameStatus = state;
  Log::Info(Log::Cat("Setovao status na:", Name(state)));
  Match3Event changed{EventKind::StateChanged};
  changed.state = state;
  Emit(changed);
  switch (state) {
    case GameState::PrepareGame: {
      Match3Event music{EventKind::Music};
      music.name = "play";
      Emit(music);
      PrepareGame();
      break;
    }
    case GameState::Playing:
      if (hintSearch)
        hintSearch();
      else
        runner_.Start(PlainHintSearch(), "hints");
      break;
    case GameState::GameOver: {
      Match3Event music{EventKind::Music};
      music.name = "lower";
      Emit(music);
      Sound("gameOver", 0);
      runner_.Start(AfterDelay(0.05, EventKind::MenuFailed));
      // A lost run starts over from the first level.
      KeyStore::SetInt("OpenLevel", 1);
      break;
    }
    case GameState::PreWinAnimations: {
      if (level.limitType == LIMIT::MOVES) {
        if (Limit >= 3) Mission(44);
        if (Limit >= 5) Mission(48);
      }
      Match3Event music{EventKind::Music};
      music.name = "stop";
      Emit(music);
      runner_.Start(PreWinSequence(), "prewin");
      break;
    }
    case GameState::Win:
      if (Score >= level.star3) Mission(15);
      passLevelCounter += 1;
      // The listeners run before PrepareGame, so a level number they store in OpenLevel is the one
      // LoadLevel reads next.
      OnMenuComplete.Raise();
      OnWin.Raise();
      SetGameStatus(GameState::PrepareGame);
      break;
    case GameState::WaitForPopup:
      InitLevel();
      OnLevelLoaded.Raise();
      break;
    default: break;
  }
}

Steps LevelManager::AfterDelay(double seconds, EventKind kind) {
  co_await Wait(seconds);
  Emit(Match3Event{kind});
}

void LevelManager::PrepareGame() {
  Score = 0;
  stars = 0;
  moveID = 0;
  selectedColor = -1;
  highlightedItems.clear();
  barValue = 0;
  Match3Event bar{EventKind::Bar};
  Emit(bar);
  starShown = {};
  // LevelFile writes only the slots a level names, so colours left from the last level would
  // otherwise stay among the goals.
  level.collectItems = {};
  targetBlocks = 0;
  TargetCages = 0;
  TargetBombs = 0;
  gatheredTypes.clear();
  // Also empties destroyAnyway and stops the cascade, so nothing of the old board is touched once
  // the new level is read.
  EnableMap(false);
  firstSquarePosition = Vec2(0, 0);
  LoadLevel();
  OnEnterGame.Raise();
  if (!levelLoaded) {
    // A level that cannot be played ends the run rather than leave a frozen board.
    SetGameStatus(GameState::GameOver);
    return;
  }
  SetGameStatus(GameState::WaitForPopup);
}

void LevelManager::InitLevel() {
  // The order is fixed: the outline reads the squares, and fruits are dealt only where squares and
  // their obstacles let them in.
  GenerateLevel();
  GenerateOutline();
  GenerateNewItems(false);
  // Remaining counts from the last level must not reach this level's bombs, which
  // InitBombsSequence would otherwise set with them.
  bombTimers.clear();
  RestartTimer();
  InitTargets();
  if (currentLevel > 5) Mission(19);
  if (currentLevel > 10) Mission(56);
}

void LevelManager::RestartTimer() {
  if (level.limitType != LIMIT::TIME) return;
  // A timer left from the previous level would count the same Limit down a second time.
  runner_.Stop("tick");
  runner_.Start(TimeTick(), "tick");
}

Steps LevelManager::TimeTick() {
  for (;;) {
    // Outside Playing the loop keeps waking each second without counting, so time stands still
    // during a pause and goes on afterwards.
    if (GameStatus == GameState::Playing && !preCompleteBanner && level.limitType == LIMIT::TIME) {
      Limit -= 1;
      CheckWinLose();
    }
    if (Limit <= 0 || GameStatus == GameState::GameOver) co_return;
    co_await Wait(1);
  }
}

void LevelManager::EndAnimGamField() { SetGameStatus(GameState::Playing); }

int LevelManager::GetScoresOfTargetStars() const {
  switch (level.starsTargetCount) {
    case CollectStars::STAR_1: return level.star1;
    case CollectStars::STARS_2: return level.star2;
    case CollectStars::STARS_3: return level.star3;
    default: return 0;
  }
}

// Counts fall when a collected fruit takes off, so this can reach zero while the last ones are
// still in flight.
int LevelManager::GetRestIngredients() const {
  int n = 0;
  for (const auto& e : level.ingrTarget) n += e.count;
  return n;
}

int LevelManager::GetActualIngredients() const {
  if (level.target == Target::COLLECT) return int(level.ingrTarget.size());
  if (level.target == Target::ITEMS) return int(level.collectItems.size());
  return 0;
}

bool LevelManager::GoalReached() const {
  switch (level.target) {
    case Target::SCORE: return Score >= GetScoresOfTargetStars();
    case Target::COLLECT:
    case Target::ITEMS: return GetRestIngredients() <= 0;
    case Target::BLOCKS: return targetBlocks <= 0;
    case Target::CAGES: return TargetCages <= 0;
    case Target::BOMBS: return TargetBombs >= level.bombsCollect;
  }
  return false;
}

void LevelManager::CheckWinLose() {
  // Goals other than score also demand the first star. With all blocks gone but 400 points against
  // a star1 of 500, play goes on, and it is lost if Limit reaches 0 that way.
  const bool won = GoalReached() && (level.target == Target::SCORE || Score >= level.star1);
  if (won) SetGameStatus(GameState::PreWinAnimations);
  if (Limit > 0) return;
  Limit = 0;
  // Reaching the goal with the very last move or second is still a win.
  if (!won) SetGameStatus(GameState::GameOver);
}

void LevelManager::PopupScore(int value, Vec3 position, int color) {
  // Score belongs to the level and GlobalScore to the whole visit. Both are raised before the bar
  // and the stars are worked out from the new value.
  Score += value;
  GlobalScore += value;
  struct Threshold { int score, mission; };
  for (Threshold t : {Threshold{4000, 26}, Threshold{5000, 34}, Threshold{7000, 63}, Threshold{10000, 67},
                      Threshold{12000, 78}, Threshold{14000, 81}})
    if (GlobalScore >= t.score) Mission(t.mission);
  UpdateBar();
  CheckStars();
  if (showPopupScores) {
    Match3Event e{EventKind::PopupScore};
    e.value = value;
    e.index = color;
    e.position = position;
    Emit(e);
  }
}

// Scales the score against the next star, whose mark sits at 24, 60 or 97 percent. With stars at
// 500/1000/1500, a score of 250 gives 250 * 24 / 500 = 12 percent and 750 gives 750 * 60 / 1000 =
// 45 percent.
void LevelManager::UpdateBar() {
  float threshold, k;
  if (Score < level.star1) {
    threshold = float(level.star1), k = 24;
  } else if (Score < level.star2) {
    threshold = float(level.star2), k = 60;
  } else {
    threshold = float(level.star3), k = 97;
  }
  float bar = float(Score) * 100.0f / ((threshold / k) * 100.0f) / 100.0f;
  // A threshold of 0 makes the division infinite or undefined, and the bar then stands at the last
  // mark.
  barValue = std::isfinite(bar) ? bar : 0.97f;
  Match3Event e{EventKind::Bar};
  e.fvalue = barValue;
  Emit(e);
}

// One large score may pass several thresholds, and each star is then announced in turn. starShown
// keeps later scores from announcing it again.
void LevelManager::CheckStars() {
  const int thresholds[3] = {level.star1, level.star2, level.star3};
  for (int n = 0; n < 3; ++n) {
    if (Score < thresholds[n]) continue;
    stars = std::max(stars, n + 1);
    if (!starShown[size_t(n)]) {
      starShown[size_t(n)] = true;
      Match3Event e{EventKind::Star};
      e.index = n + 1;
      Emit(e);
      Sound("getStarIngr");
    }
  }
}

void LevelManager::InitTargets() {
  if (level.target == Target::BOMBS) InitBombs();
}

// A destroyed fruit comes as item and a destroyed block layer as layer with its position. Each
// match starts a flight, which lowers the goal entry's count.
void LevelManager::CheckCollectedTarget(Item* item, const Layer* layer, Vec3 layerPosition) {
  if (item) {
    for (size_t i = 0; i < level.ingrTarget.size(); ++i) {
      if (level.ingrTarget[i].count <= 0) continue;
      const bool ingredient = item->CurrentType == ItemsTypes::INGREDIENT && item->COLOR == kIngredientColour + int(i);
      // Goal colours are stored one higher than the fruit's: a slot holding 4 takes fruits of
      // colour 3, and an empty slot holding 0 matches no coloured fruit.
      const bool fruit = item->CurrentType == ItemsTypes::NONE && level.target == Target::ITEMS &&
                         i < level.collectItems.size() && level.collectItems[i] == item->COLOR + 1;
      if (!ingredient && !fruit) continue;
      Flight f;
      f.slot = int(i);
      f.goal = level.target;
      f.colour = item->COLOR;
      f.kind = item->CurrentType;
      f.start = item->position;
      StartAnimateIngredient(f);
    }
    if (level.target == Target::BOMBS && item->CurrentType == ItemsTypes::BOMB) {
      Flight f;
      f.goal = Target::BOMBS;
      f.colour = item->COLOR;
      f.kind = ItemsTypes::BOMB;
      f.start = item->position;
      f.scale = 0.25f;
      StartAnimateIngredient(f);
    }
  } else if (layer && level.target == Target::BLOCKS && targetBlocks > 0) {
    Flight f;
    f.goal = Target::BLOCKS;
    f.start = layerPosition;
    StartAnimateIngredient(f);
  }
}

void LevelManager::StartAnimateIngredient(Flight f) {
  ingredientFly = true;
  f.id = ++flightIds_;
  f.yJitter = random_.Range(-2.0f, 0.5f);
  f.speed = random_.Range(0.4f, 0.6f);
  f.d = 0;
  f.startTime = runner_.Now();
  // Lowered at takeoff rather than on landing, so further fruits of the same cascade cannot be
  // counted against an entry that is already full.
  if (!level.ingrTarget.empty() && size_t(f.slot) < level.ingrTarget.size() &&
      level.ingrTarget[size_t(f.slot)].count > 0)
    level.ingrTarget[size_t(f.slot)].count -= 1;
  flights.push_back(f);
  runner_.Start(IngredientFlight(f.id));
}

Steps LevelManager::IngredientFlight(int id) {
  // The flight is looked up by id after every wait, because other flights may have moved or shrunk
  // the vector and a kept pointer would dangle.
  auto find = [this, id]() -> Flight* {
    for (auto& f : flights)
      if (f.id == id) return &f;
    return nullptr;
  };
  for (;;) {
    co_await NextPhysicsStep();
    Flight* f = find();
    if (!f) co_return;
    f->d = float((runner_.Now() - f->startTime) * f->speed);
    // At speeds from 0.4 to 0.6 half the path takes about 0.83 to 1.25 seconds.
    if (f->d >= 0.5f) break;
  }
  Flight* f = find();
  if (f && f->goal == Target::BOMBS) TargetBombs += 1;
  std::erase_if(flights, [id](const Flight& x) { return x.id == id; });
  // The cascade leaves out its own check while something flies, so the landing has to make it.
  if (GameStatus == GameState::Playing) CheckWinLose();
  ingredientFly = false;
}

// ---------------------------------------------------------------------------------------------
// The chain

void LevelManager::TouchHeld(Item* under) {
  if (GameStatus != GameState::Playing || preCompleteBanner) return;
  OnStartPlay.Raise();
  if (!under || under->removed || !under->square) return;
  if (under->CurrentType == ItemsTypes::INGREDIENT) return;
  // The first fruit touched fixes the colour of the whole chain; -1 means none is chosen yet.
  if (selectedColor != -1 && under->COLOR != selectedColor) return;
  if (extraCageAddItem < 0) extraCageAddItem = 0;
  selectedColor = under->COLOR;
  if (dragBlocked || GameStatus != GameState::Playing) return;

  // Less than 2 means a neighbour: 1 straight, about 1.41 diagonally. A fruit that has lost its
  // square counts as far away.
  auto distance = [](const Item& a, const Item& b) {
    if (!a.square || !b.square) return 99.0f;
    float dc = float(a.square->col - b.square->col), dr = float(a.square->row - b.square->row);
    return std::sqrt(dc * dc + dr * dr);
  };
  if (destroyAnyway.size() >= 2) offset = distance(*destroyAnyway.back(), *under);
  auto at = std::find_if(destroyAnyway.begin(), destroyAnyway.end(), [&](const ItemPtr& p) { return p.get() == under; });
  const bool inChain = at != destroyAnyway.end();
  if (!inChain && offset < 2) {
    if (!destroyAnyway.empty()) {
      offset = distance(*destroyAnyway.back(), *under);
      if (offset >= 2) {
        // With a chain of one fruit the distance is not measured again above, so a large value
        // left here would refuse every later neighbour.
        offset = 0;
        return;
      }
    }
    destroyAnyway.push_back(under->shared_from_this());
    const int length = int(destroyAnyway.size());
    // The clip index follows the chain's length and stays at 9 from the tenth fruit on.
    Sound("selecting", std::min(std::max(length - 1, 0), 9));
    // Marks every fruit whose place earns a flower. A caged one cannot be lit, so the period grows
    // by one: with extraItemEvery at 6, a caged sixth fruit passes the light on to the seventh.
    if (std::fmod(float(length), extraItemEvery + float(extraCageAddItem)) == 0) {
      if (under->square->cageHP <= 0)
        under->SetLight();
      else
        extraCageAddItem += 1;
    }
    if (under->IsExtraItem()) gatheredTypes.push_back(under->CurrentType);
    Match3Event e{EventKind::SelectItem};
    e.itemId = under->id;
    Emit(e);
    HighlightManager::SelectItem(*this, *under);
    under->square->SetActiveCage(true);
    under->AwakeItem();
  } else if (inChain) {
    const int length = int(destroyAnyway.size());
    if (std::fmod(float(length), extraItemEvery + float(extraCageAddItem)) == 0 && under->square->cageHP > 0)
      extraCageAddItem -= 1;
    if (length >= 2 && destroyAnyway[size_t(length - 2)].get() == under) {
      // The finger went back: the last fruit leaves the chain.
      ItemPtr last = destroyAnyway.back();
      if (last->IsExtraItem()) {
        // Only the kinds and their number matter later, so it makes no difference which of several
        // equal entries goes.
        auto g = std::find(gatheredTypes.begin(), gatheredTypes.end(), last->CurrentType);
        if (g != gatheredTypes.end()) gatheredTypes.erase(g);
      }
      last->SleepItem();
      if (last->square) last->square->SetActiveCage(false);
      Match3Event e{EventKind::DeselectItem};
      e.itemId = last->id;
      e.index = under->id;
      Emit(e);
      HighlightManager::DeselectItem(*this, *last, *under);
      destroyAnyway.pop_back();
    }
  }
}

void LevelManager::TouchReleased() {
  if (GameStatus != GameState::Playing || preCompleteBanner) return;
  selectedColor = -1;
  offset = 0;
  const size_t length = destroyAnyway.size();
  // Shorter chains are put back to sleep without costing a move. A longer one stays in
  // destroyAnyway, from where the cascade takes it.
  if (length >= 3) {
    if (length >= 5) Mission(37);
    if (length >= 10) {
      Mission(4);
      Log::Info(reportsMissions ? "ispunjena je 10" : "nije ispunjena 10 zbog greske");
    }
    if (length >= 15) Mission(75);
    dragBlocked = true;
    FallingDown();
    // The cascade waits before doing anything, so its check for win or loss already sees the
    // reduced Limit.
    if (level.limitType == LIMIT::MOVES) Limit -= 1;
    moveID += 1;
  } else {
    for (auto& it : destroyAnyway) {
      it->SleepItem();
      if (it->square) it->square->SetActiveCage(false);
    }
    destroyAnyway.clear();
    gatheredTypes.clear();
  }
  Emit(Match3Event{EventKind::StopAndClearAll});
  HighlightManager::StopAndClearAll(*this);
}

void LevelManager::BackKey() {
  if (preCompleteBanner) return;
  if (GameStatus == GameState::Playing)
    runner_.Start(AfterDelay(0.05, EventKind::MenuPause));
  else if (GameStatus == GameState::Pause)
    SetGameStatus(GameState::Playing);
}

// ---------------------------------------------------------------------------------------------
// The moves left over after a win

Steps LevelManager::PreWinSequence() {
  Sound("complete", 1);
  const Vec3 from = limitPosition;
  co_await Wait(1);
  // Timed levels give three flowers, others one for each move left, at most 8. With 12 moves left
  // eight are spent, and the remaining 4 are dropped when Limit is set to 0 below.
  const int n = level.limitType == LIMIT::TIME ? 3 : std::clamp(Limit, 0, 8);
  for (int i = 1; i <= n; ++i) {
    if (level.limitType == LIMIT::MOVES) Limit -= 1;
    if (Flower* f = GetFlowerFromPool()) {
      f->onInterface = true;
      f->StartFly(from, false);
    }
    co_await Wait(0.5);
  }
  Limit = 0;
  while (CheckFlowerStillFly()) co_await Wait(0.3);
  // Every special fruit left goes off, one cascade each. A fruit that refuses to go (none should)
  // is not tried twice, so the banner always comes.
  std::vector<Item*> tried;
  for (;;) {
    ItemPtr next;
    // The board is asked anew each round, because the previous cascade may have destroyed special
    // fruits or brought new ones.
    for (auto& it : GetAllExtraItems())
      if (std::find(tried.begin(), tried.end(), it.get()) == tried.end()) {
        next = it;
        break;
      }
    if (!next) break;
    tried.push_back(next.get());
    next->DestroyItem(false, "", false, true);
    // Set by hand because no finger released a chain. The cascade clears it at its end, which is
    // what the wait below looks for.
    dragBlocked = true;
    co_await Wait(0.1);
    FindMatches();
    co_await Wait(1);
    while (dragBlocked) co_await NextPhysicsStep();
  }
  co_await Wait(1);
  while (dragBlocked) co_await Wait(0.2);
  // From here touches, the back key and the timer do nothing.
  preCompleteBanner = true;
  Emit(Match3Event{EventKind::PreCompleteBanner});
  co_await Wait(1.2);
  SetGameStatus(GameState::Win);
}

// ---------------------------------------------------------------------------------------------
// The cascade

void LevelManager::FindMatches() { FallingDown(); }

void LevelManager::FallingDown() { runner_.Start(FallingDownSequence(), "cascade"); }

// Each pass destroys what is in destroyAnyway, lets fruits fall, collects ingredients, refills and
// slides fruits sideways. Passes repeat until neither a slide nor a waiting ingredient is left;
// then growth, win or loss, and bombs are settled once for the whole cascade.
Steps LevelManager::FallingDownSequence() {
  extraCageAddItem = 0;
  nearEmptySquareDetected = false;
  combo = 0;
  const size_t itCount = GetItems().size();
  for (;;) {
    co_await Wait(0.1);
    combo = int(destroyAnyway.size());
    // The walk works on a copy: a new chain may be drawn while it waits between fruits.
    std::vector<ItemPtr> list = destroyAnyway;
    const int destroyArrayCount = int(list.size());
    int iCounter = 0;
    for (ItemPtr& item : list) {
      ++iCounter;
      // A fruit promised another kind, by a flower for instance, is spared so that it can still
      // change.
      if (item->NextType != ItemsTypes::NONE) continue;
      const bool broke = item->square ? item->square->IsCageGoingToBroke(0) : true;
      // The lines of all striped fruits gathered start at the chain's last fruit and must be fired
      // before that fruit is destroyed below.
      if (iCounter == destroyArrayCount) DestroyGatheredExtraItems(*item);
      if (broke) {
        if (std::fmod(float(iCounter), extraItemEvery) == 0) {
          startPosFlowers.push_back(item->position);
          dragBlocked = true;
          Flower* f = GetFlowerFromPool();
          // A flower flies only if one is free and some fruit on the board could receive it.
          if (f && !GetRandomItems(1).empty()) f->StartFly(item->position, false);
        }
        co_await Wait(0.03);
        // The last argument is false so that striped fruits of the chain do not fire on their own
        // as well: their lines have come from DestroyGatheredExtraItems.
        item->DestroyItem(true, "", true, false);
      } else {
        item->SleepItem();
      }
    }
    destroyAnyway.clear();
    while (!IsAllDestoyFinished()) co_await Wait(0.1);
    // Goes from the bottom up, so a square freed by one fruit is open when the one above is asked.
    // The sweep is repeated because a single one may not bring every fruit to rest.
    for (int sweep = 0; sweep < 20; ++sweep)
      for (int col = 0; col < maxCols; ++col)
        for (int row = maxRows - 1; row >= 0; --row)
          if (Square* s = GetSquare(col, row)) s->FallOut();
    if (!nearEmptySquareDetected) co_await Wait(0.2);
    // Ingredients found here are destroyed by the next pass, which the check of destroyAnyway
    // below brings about.
    CheckIngredient();
    for (int col = 0; col < maxCols; ++col)
      for (int row = maxRows - 1; row >= 0; --row)
        if (Square* s = GetSquare(col, row); s && !s->IsNone() && s->item) s->item->StartFalling();
    co_await Wait(0.2);
    GenerateNewItems(true);
    co_await Wait(0.1);
    while (!IsAllItemsFallDown()) co_await Wait(0.1);
    nearEmptySquareDetected = false;
    for (int col = 0; col < maxCols; ++col)
      for (int row = maxRows - 1; row >= 0; --row)
        if (Square* s = GetSquare(col, row); s && !s->IsNone() && s->item) {
          ItemPtr it = s->item;
          if (it->GetNearEmptySquares()) nearEmptySquareDetected = true;
        }
    while (!IsAllItemsFallDown()) co_await Wait(0.1);
    if (!destroyAnyway.empty()) {
      nearEmptySquareDetected = true;
      continue;
    }
    // A slide leaves a gap where the fruit stood, so falling and refilling have to run again.
    if (nearEmptySquareDetected) continue;
    break;
  }

  // Stray fruits: one that is not the fruit of its own square is removed.
  {
    std::vector<ItemPtr> now = GetItems();
    for (size_t i = 0; i < itCount && i < now.size(); ++i)
      if (now[i]->square && now[i]->square->item != now[i]) now[i]->Remove();
  }
  GrowThriving();
  if (GameStatus == GameState::Playing && !ingredientFly) CheckWinLose();
  if (GameStatus == GameState::Playing) {
    // Chains of 6, 9 and 12 fruits are the steps for the three praises; a shorter one gets none.
    int word = combo >= 12 ? 2 : combo >= 9 ? 1 : combo >= 6 ? 0 : -1;
    if (word >= 0) {
      Match3Event e{EventKind::Praise};
      e.index = word;
      Emit(e);
    }
  }
  combo = 0;
  gatheredTypes.clear();
  startPosFlowers.clear();
  dragBlocked = false;
  co_await FrameEnd();
  if (GameStatus != GameState::GameOver) {
    // A copy, because a bomb going off can change the items list during the walk.
    std::vector<ItemPtr> all = items;
    for (auto& it : all)
      if (!it->removed) it->BombTick();
    // Keeps the counts left on the bombs, so that after ReGenLevel the new bombs go on from there
    // and do not start at the full value.
    bombTimers.clear();
    for (auto& it : GetItems())
      if (it->CurrentType == ItemsTypes::BOMB) bombTimers.push_back(it->bombTimer);
  }
  if (GameStatus == GameState::Playing) {
    if (hintSearch)
      hintSearch();
    else
      runner_.Start(PlainHintSearch(), "hints");
  }
}

// Spreads to one square at most per cascade, as the first success returns. Each neighbour that
// qualifies has a chance of one in five, and must be an open square without layers of its own kind
// and hold a plain fruit.
void LevelManager::GrowThriving() {
  for (int col = 0; col < maxCols; ++col) {
    for (int row = maxRows - 1; row >= 0; --row) {
      Square* s = GetSquare(col, row);
      if (!s || s->type != SquareTypes::THRIVING) continue;
      for (Square* n : GetSquaresAround(*s)) {
        if (!n->CanFallInto()) continue;
        if (random_.Range(0, 5) != 0) continue;
        if (n->type != SquareTypes::EMPTY || !n->item || n->item->CurrentType != ItemsTypes::NONE) continue;
        CreateObstacles(n->col, n->row, *n, SquareTypes::THRIVING);
        return;
      }
    }
  }
}

// Queues ingredients that have reached the bottom of their column; destroying them is what counts
// them towards the goal.
void LevelManager::CheckIngredient() {
  for (Square* s : GetBottomRow())
    if (s->item && s->item->CurrentType == ItemsTypes::INGREDIENT) destroyAnyway.push_back(s->item);
}

void LevelManager::NoMatches() { runner_.Start(NoMatchesCor(), "nomatches"); }

Steps LevelManager::NoMatchesCor() {
  if (GameStatus != GameState::Playing) co_return;
  Sound("noMatch");
  Emit(Match3Event{EventKind::NoMoreMatches});
  // Leaving Playing bars touches and stops the timer during the wait, and it tells ReGenLevel to
  // let the fruits fade without score.
  SetGameStatus(GameState::RegenLevel);
  co_await Wait(1);
  ReGenLevel();
}

// Deals new fruits onto the same board while ingredients and obstacles stay. DestroyItems frees
// the squares at once, so refilling can follow directly, and InitBombs replaces the bombs that
// were lost. Entering Playing starts the search again, so a board still without a chain is dealt
// anew.
void LevelManager::ReGenLevel() {
  dragBlocked = true;
  if (GameStatus != GameState::Playing) DestroyItems(GameStatus == GameState::RegenLevel);
  GenerateNewItems(false);
  InitBombs();
  dragBlocked = false;
  SetGameStatus(GameState::Playing);
  OnLevelLoaded.Raise();
}

void LevelManager::DestroyItems(bool withoutEffects) {
  // Destroying may erase from items, so the walk uses a copy.
  std::vector<ItemPtr> all = items;
  for (auto& it : all) {
    if (it->removed || it->CurrentType == ItemsTypes::INGREDIENT) continue;
    if (withoutEffects)
      it->SmoothDestroy();
    else
      it->DestroyItem(false, "", false, false);
  }
}

Steps LevelManager::PlainHintSearch() {
  co_await Wait(1);
  // Much can happen within the second of waiting. A cascade under way starts its own search when
  // it ends, so this one gives up.
  if (GameStatus == GameState::Playing && !dragBlocked && !HasPossibleChain()) NoMatches();
}

bool LevelManager::ChainFrom(const Square& a, int colour) const {
  // A chain of three: a neighbour b of a, and a third fruit next to b or to a.
  auto same = [&](const Square* s) {
    return s && s->item && !s->item->removed && !s->item->destroying &&
           s->item->CurrentType != ItemsTypes::INGREDIENT && s->item->COLOR == colour;
  };
  for (int dr = -1; dr <= 1; ++dr)
    for (int dc = -1; dc <= 1; ++dc) {
      if (!dr && !dc) continue;
      const Square* b = GetSquare(a.col + dc, a.row + dr);
      if (!same(b)) continue;
      // Both centres are needed: around b it finds chains running a, b, c, around a those with a
      // in the middle.
      for (const Square* from : {b, &a})
        for (int er = -1; er <= 1; ++er)
          for (int ec = -1; ec <= 1; ++ec) {
            const Square* c = GetSquare(from->col + ec, from->row + er);
            if (c && c != &a && c != b && same(c)) return true;
          }
    }
  return false;
}

bool LevelManager::HasPossibleChain() const {
  for (const auto& s : squaresArray) {
    // Fruits not yet coloured share -1 and would otherwise pass for a chain of equal ones.
    if (!s || !s->item || s->item->removed || s->item->CurrentType == ItemsTypes::INGREDIENT || s->item->COLOR < 0)
      continue;
    if (ChainFrom(*s, s->item->COLOR)) return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// Special fruits

void LevelManager::DestroyGatheredExtraItems(Item& item) {
  // Two or more gathered fruits fire both a row and a column, whatever their kinds. A single one
  // fires only its own line, in the loop below.
  if (gatheredTypes.size() >= 2) {
    item.DestroyHorizontal(false);
    item.DestroyVertical(false);
  }
  for (ItemsTypes t : std::vector<ItemsTypes>(gatheredTypes)) {
    if (t == ItemsTypes::HORIZONTAL_STRIPPED)
      item.DestroyHorizontal(false);
    else
      item.DestroyVertical(false);
  }
}

void LevelManager::StrippedShow(Vec3 position, bool horizontal) {
  Match3Event e{EventKind::StripeLine};
  e.position = position;
  e.flag = horizontal;
  Emit(e);
}

void LevelManager::InitBombs() { runner_.Start(InitBombsSequence(), "bombs"); }

Steps LevelManager::InitBombsSequence() {
  while (gotTip) co_await NextFrame();
  // The pause also gives new fruits time to get their colour, without which GetRandomItems passes
  // them over.
  co_await Wait(1);
  int onBoard = 0;
  for (auto& it : GetItems())
    if (it->CurrentType == ItemsTypes::BOMB) ++onBoard;
  // Makes up the difference to the goal: with 3 to collect, 1 on the board and 1 already
  // collected, one bomb is added. Zero or less gives an empty list.
  std::vector<ItemPtr> fresh = GetRandomItems(level.bombsCollect - onBoard - TargetBombs);
  for (size_t i = 0; i < fresh.size(); ++i) {
    fresh[i]->NextType = ItemsTypes::BOMB;
    // Fruits beyond the saved counts keep a timer that is not positive, and SetupBomb then gives
    // them the level's full count.
    if (i < bombTimers.size()) fresh[i]->bombTimer = bombTimers[i];
    fresh[i]->ChangeType();
  }
}

}  // namespace bamboo::match3
