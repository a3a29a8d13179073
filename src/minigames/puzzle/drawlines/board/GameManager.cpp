/*
 * Runs one board of a line-joining puzzle: it builds scene objects for a level, feeds the finger
 * to model_, and copies the model's state back onto those objects. CreateNewLevel builds the model
 * first, then the objects through Napravi, and sets isRunning last. Each frame GameLoop turns the
 * pointer into a cell number and passes presses, moves and releases to the model, which reports
 * steps and joins through callbacks. Osvezi redraws when the model's version has changed. The
 * lists celije_ and linije_ share their indexes with the model's cells and lines, and tacke_ holds
 * two dots per pair.
 */
#include "minigames/puzzle/drawlines/board/GameManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/state/KeyStore.h"
#include "economy/MisijeGlavnaKontrola.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/input/Physics.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Random.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Text.h"
#include "engine/services/Host.h"
#include "minigames/puzzle/drawlines/board/GridCell.h"
#include "minigames/puzzle/drawlines/board/Line.h"
#include "minigames/puzzle/drawlines/kit/AudioSources.h"
#include "minigames/puzzle/drawlines/kit/BlackArea.h"
#include "minigames/puzzle/drawlines/kit/CommonUtil.h"
#include "minigames/puzzle/drawlines/kit/LocalizationScript.h"
#include "minigames/puzzle/drawlines/kit/Timer.h"
#include "minigames/puzzle/drawlines/records/DataManager.h"
#include "minigames/puzzle/drawlines/records/LevelsManager.h"
#include "minigames/puzzle/drawlines/records/LevelsTable.h"
#include "minigames/puzzle/drawlines/records/Mission.h"
#include "minigames/puzzle/drawlines/records/TableLevel.h"
#include "minigames/puzzle/drawlines/run/HudKontrola.h"
#include "minigames/puzzle/drawlines/run/SelectLevelManualy.h"
#include "minigames/puzzle/drawlines/run/Zvuci.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(GameManager);

namespace {

constexpr const char* kUpozorenje =
    "Make sure you have selected a level, and there are no empty references in GameManager component";

}  // namespace

// Texts, parents, timer and camera left unbound here are looked up later by NadjiReference;
// celijaPrefab and tackaPrefab have no such fallback, and without their objects Napravi stops.
void GameManager::Bind(FieldBinder& b) {
  b("gridCellCoverAlpha", gridCellCoverAlpha)("gridCellZPosition", gridCellZPosition)("gridLineZPosition", gridLineZPosition);
  b("gridLineWidthFactor", gridLineWidthFactor)("cellContentScaleFactor", cellContentScaleFactor);
  b("cellContentZPosition", cellContentZPosition)("draggingElementAlpha", draggingElementAlpha);
  b("draggingElementZPosition", draggingElementZPosition)("draggingElementScaleFactor", draggingElementScaleFactor);
  b("enableSuggestedLine", enableSuggestedLine)("enableCursorTarget", enableCursorTarget);
  b("velicinaPolja", velicinaPolja)("sortingOrder", sortingOrder);
  b("celijaPrefab", celijaPrefab)("tackaPrefab", tackaPrefab)("markerPrefab", markerPrefab);
  b("gridCellsParent", gridCellsParent)("gridLinesParent", gridLinesParent)("levelText", levelText)("missionText", missionText);
  b("levelBestScoreText", levelBestScoreText)("movementsText", movementsText)("flowsText", flowsText);
  b("helpCountText", helpCountText)("levelStars", levelStars)("starOn", starOn)("starOff", starOff);
  b("waterBubbleSFX", waterBubbleSFX)("connectedSFX", connectedSFX)("levelLockedSFX", levelLockedSFX);
  b("coutner", coutner)("video", video)("raycastDuleCamera", raycastDuleCamera)("timer", timer);
}

// Reports the paths from model_ and not from the Line objects, so the entry is current even before
// Osvezi has copied a change to the scene.
void GameManager::InspectExtra(nlohmann::json& entry) const {
  nlohmann::json linije = nlohmann::json::array();
  for (const auto& l : model_.lines()) linije.push_back({{"path", l.path}, {"completedLine", l.completedLine}});
  entry["board"] = {{"built", model_.built()},       {"rows", model_.rows()},     {"columns", model_.columns()},
                    {"movements", model_.movements}, {"lines", linije},           {"complete", model_.Complete()},
                    {"isRunning", isRunning},        {"helpCount", helpCount}};
}

// Fills only references that are still null, so whatever was bound from the scene wins over a
// lookup by name.
void GameManager::NadjiReference() {
  auto Tekst = [this](TextMesh*& t, const char* ime) {
    if (t) return;
    // There is no break, so when several live objects share the name, the last one with a TextMesh
    // is kept.
    for (GameObject* o : engine().FindAllNamed(ime))
      if (!o->destroyed())
        if (auto* m = o->GetComponent<TextMesh>()) t = m;
  };
  Tekst(levelText, "GameLevel");
  Tekst(missionText, "MissionTitle");
  Tekst(levelBestScoreText, "LevelBestScore");
  Tekst(movementsText, "Movements");
  Tekst(flowsText, "Flows");
  Tekst(helpCountText, "HelpCount");
  if (!gridCellsParent) gridCellsParent = gameObject()->Find("Grid/GridCells");
  if (!gridLinesParent) gridLinesParent = gameObject()->Find("GridLines");
  if (!timer)
    if (GameObject* t = engine().Find("Time")) timer = t->GetComponent<Timer>();
  if (!raycastDuleCamera) raycastDuleCamera = Camera::Main(engine());
}

void GameManager::Start() {
  NadjiReference();
  if (KeyStore::HasKey(kKljucPomoci)) {
    helpCount = KeyStore::GetInt(kKljucPomoci);
  } else {
    // The starting stock is given only while the key is absent. A stored 0 is a used-up stock and
    // is not refilled here.
    helpCount = kPocetnePomoci;
    KeyStore::SetInt(kKljucPomoci, helpCount);
    KeyStore::Save();
    if (coutner) coutner->SetActive(true);
    if (video) video->SetActive(false);
  }
  if (helpCountText) helpCountText->text = std::to_string(helpCount);
  // Comes after both branches so that a stored 0 shows the video object in place of the counter.
  // With a stored count above 0 neither object is touched, and they keep the state the scene gave
  // them.
  if (helpCount <= 0) {
    if (coutner) coutner->SetActive(false);
    if (video) video->SetActive(true);
  }
  Mission* misija = Mission::selectedMission();
  if (misija && missionText) missionText->text = misija->missionTitle;
  // A missing record is only logged. The level is still built, and its best score then reads "-".
  if (misija && DataManager::instance() &&
      !MissionRecords::FindMissionDataById(misija->ID, DataManager::instance()->filterdMissionsData))
    Log::Info("draw lines: mission " + std::to_string(misija->ID) + " has no record");
  CreateNewLevel();
}

// Serves the first level and later ones alike. Each early return in this method leaves isRunning
// false, so GameLoop passes no input to the model and Help does nothing.
void GameManager::CreateNewLevel() {
  // Drops a suggestion still waiting from the previous board, which would otherwise fire on the
  // new one.
  CancelInvoke();
  model_.movements = 0;
  isRunning = false;
  Mission* misija = Mission::selectedMission();
  TableLevel* izabran = TableLevel::selectedLevel();
  levelsManager_ = misija ? misija->levelsManagerComponent : nullptr;
  const Level* nivo = levelsManager_ && izabran ? levelsManager_->LevelById(izabran->ID) : nullptr;
  // The camera is required as well as the level, because both finding the touched cell and placing
  // the marker convert screen points through it.
  if (!nivo || !gridCellsParent || !gridLinesParent || !raycastDuleCamera) {
    if (!nivo) Log::Info("level is undefined");
    Log::Warning(kUpozorenje);
    return;
  }
  if (levelText) levelText->text = LocalizationScript::levelText + " " + std::to_string(izabran->ID);
  if (!model_.Build(misija->rowsNumber, misija->colsNumber, levelsManager_->allowedMovements, *nivo)) {
    Log::Warning(kUpozorenje);
    return;
  }
  // The model calls back into this object from here on: a join scores and may end the board, while
  // a step only makes a sound.
  model_.onJoined = [this](int line) { Spojena(line); };
  model_.onStep = [this](int) { PustiZvuk(waterBubbleSFX); };
  Napravi();
  const DataManager* d = DataManager::instance();
  const auto* zapis = d ? MissionRecords::FindMissionDataById(misija->ID, d->filterdMissionsData) : nullptr;
  const auto* nivoZapis = zapis ? zapis->FindLevelDataById(izabran->ID) : nullptr;
  // An infinite best score is shown like a missing one. The test also keeps infinity away from the
  // cast to int, which has no defined result for it.
  if (levelBestScoreText)
    levelBestScoreText->text = !nivoZapis || std::isinf(nivoZapis->bestScore)
                                   ? "-"
                                   : std::to_string(static_cast<int>(nivoZapis->bestScore));
  // Star i is lit when i is below starsNumber; the value THREE lights each star that has a
  // renderer, however long the list is.
  for (size_t i = 0; i < levelStars.size(); ++i)
    if (auto* s = levelStars[i] ? levelStars[i]->GetComponent<SpriteRenderer>() : nullptr)
      s->color = static_cast<int>(i) < izabran->starsNumber || izabran->starsNumber == TableLevel::THREE ? starOn : starOff;
  if (timer) timer->StartTimer();
  Osvezi();
  isRunning = true;
  if (enableSuggestedLine) Invoke("PredloziPar", 1);
}

// Cells are numbered row by row from the top left, so x grows with the column and y falls with the
// row. Cell 7 on a board of 5 columns is row 1, column 2; with 5 rows and a 5 by 5 field it lies
// at x + 0, y + 1 from the parent. Napravi uses the same formula for local positions, so the two
// agree while gridCellsParent is neither scaled nor rotated.
Vec3 GameManager::CentarCelije(int cell) const {
  const int i = cell / model_.columns(), j = cell % model_.columns();
  const Vec3 o = gridCellsParent->transform().position();
  return {o.x - velicinaPolja.x / 2 + celija_.x * (static_cast<float>(j) + 0.5f),
          o.y + velicinaPolja.y / 2 - celija_.y * (static_cast<float>(i) + 0.5f), o.z};
}

void GameManager::Napravi() {
  // Cells and lines are found by the tags this method gives them. The dots get no tag, which is
  // why they are destroyed through tacke_ before that list is cleared.
  for (GameObject* o : CommonUtil::FindGameObjectsWithTag(engine(), "GridCell")) engine().Destroy(o);
  for (GameObject* o : CommonUtil::FindGameObjectsWithTag(engine(), "GridLine")) engine().Destroy(o);
  for (GameObject* o : tacke_)
    if (o) engine().Destroy(o);
  celije_.clear();
  linije_.clear();
  tacke_.clear();
  const int rows = model_.rows(), cols = model_.columns();
  // Cells stretch to fill the field: 6 by 6 with 4 columns and 3 rows gives cells 1.5 wide and 2
  // high. The shorter side, 1.5, then sizes the dots and the marker, so they keep equal x and y
  // scales and are not stretched with the cell.
  celija_ = {velicinaPolja.x / static_cast<float>(cols), velicinaPolja.y / static_cast<float>(rows)};
  const float m = std::min(celija_.x, celija_.y);
  Engine& e = engine();
  // Cells and their covers.
  for (int c = 0; c < rows * cols; ++c) {
    const int i = c / cols, j = c % cols;
    const Vec3 p{-velicinaPolja.x / 2 + celija_.x * (static_cast<float>(j) + 0.5f),
                 velicinaPolja.y / 2 - celija_.y * (static_cast<float>(i) + 0.5f), gridCellZPosition};
    GameObject* o = e.scenes().Instantiate(celijaPrefab, gridCellsParent);
    if (!o) {
      Log::Warning(kUpozorenje);
      return;
    }
    o->SetName("GridCell-" + std::to_string(c));
    o->setTag("GridCell");
    o->transform().setLocalPosition(p);
    o->transform().setLocalScale({celija_.x, celija_.y, 1});
    // Row plus column alternates the two backgrounds like a chessboard: cell 0 takes the first,
    // its right and lower neighbours the second.
    const Color pozadina = (i + j) % 2 ? levelsManager_->secondGridCellBackground : levelsManager_->firstGridCellBackground;
    if (auto* s = o->GetComponent<SpriteRenderer>()) s->color = pozadina;
    auto* g = o->GetComponent<GridCell>();
    if (!g) g = o->AddComponent<GridCell>();
    g->index = c;
    g->cover = o->Find("Cover");
    if (g->cover) {
      g->cover->SetName(o->name() + " Cover");
      // Hidden until Osvezi finds the cell on a completed line.
      g->cover->SetActive(false);
    }
    // Appended in cell order, so celije_[c] is cell c; CelijaNaEkranu and the dots below depend on
    // that.
    celije_.push_back(g);
  }
  // The pairs: two dots each and their line.
  const Level& nivo = model_.level();
  // The factor divides, so a larger one makes smaller dots: a shorter side of 1.5 with factor 2
  // gives 0.75.
  const float d = m / cellContentScaleFactor;
  for (size_t k = 0; k < nivo.elementsPairs.size(); ++k) {
    const Level::ElementsPair& par = nivo.elementsPairs[k];
    // The first element must come before the second, because Tacka computes a dot's place in
    // tacke_ from this order.
    for (bool prva : {true, false}) {
      const int c = prva ? par.firstElement.index : par.secondElement.index;
      const Vec3 p = CentarCelije(c);
      GameObject* t = e.scenes().Instantiate(tackaPrefab, gridCellsParent);
      if (!t) {
        Log::Warning(kUpozorenje);
        return;
      }
      t->SetName("Pair" + std::to_string(k + 1) + (prva ? "-FirstElement" : "-SecondElement"));
      // cellContentZPosition counts in hundredths of a unit, so -10 moves the dot by -0.1 in z.
      // gridCellZPosition above is used unscaled.
      t->transform().setPosition({p.x, p.y, p.z + cellContentZPosition * 0.01f});
      t->transform().setLocalScale({d, d, 1});
      GameObject* telo = t->Find("Telo");
      if (auto* s = telo ? telo->GetComponent<SpriteRenderer>() : nullptr)
        s->color = levelsManager_->applyColorOnSprite ? par.color : Color{1, 1, 1, 1};
      const std::string& izgled = par.sprite.empty() ? levelsManager_->defaultSprite : par.sprite;
      // Remembers whether one of the five shapes matched the sprite name. If none did, Krug is
      // shown so the dot is not left without a shape. When pairs are numbered, all five stay off
      // and the number stands in for them.
      bool nasao = false;
      for (const char* znak : {"Krug", "Zvezda", "Kocka", "Romb", "Srce"})
        if (GameObject* z = t->Find(std::string("Telo/") + znak)) {
          z->SetActive(!levelsManager_->enablePairsNumber && izgled == znak);
          nasao = nasao || izgled == znak;
        }
      if (!nasao && !levelsManager_->enablePairsNumber)
        if (GameObject* z = t->Find("Telo/Krug")) z->SetActive(true);
      if (GameObject* broj = t->Find("Telo/Number")) {
        broj->SetActive(levelsManager_->enablePairsNumber);
        if (auto* tm = broj->GetComponent<TextMesh>()) {
          tm->text = std::to_string(k + 1);
          tm->color = par.numberColor;
        }
      }
      celije_[c]->content = t;
      tacke_.push_back(t);
      Izgled(t, izgled, false);
    }
    GameObject* l = e.CreateObject("Line " + std::to_string(par.secondElement.index) + "-" +
                                       std::to_string(par.firstElement.index),
                                   gridLinesParent);
    l->setLayer(gridLinesParent->layer());
    l->setTag("GridLine");
    auto* lr = l->AddComponent<LineRenderer>();
    lr->sortingOrder = sortingOrder + 2;
    auto* line = l->AddComponent<Line>();
    line->lineRenderer = lr;
    line->index = static_cast<int>(k);
    line->firstGridCell = par.firstElement.index;
    line->secondGridCell = par.secondElement.index;
    line->SetWidth(celija_.y * gridLineWidthFactor);
    line->SetColor(par.lineColor);
    linije_.push_back(line);
  }
  // The marker is kept from board to board and only rescaled. If the prefab gives nothing, a bare
  // object takes its place, so the code below can use marker_ without a null check; its renderer
  // is still tested for.
  if (!marker_ || marker_->destroyed()) {
    marker_ = e.scenes().Instantiate(markerPrefab, gameObject());
    if (!marker_) marker_ = e.CreateObject("DraggingElement", gameObject());
    marker_->SetName("DraggingElement");
  }
  marker_->transform().setLocalScale({m * draggingElementScaleFactor, m * draggingElementScaleFactor, 1});
  if (Mission* misija = Mission::selectedMission())
    if (auto* s = marker_->GetComponent<SpriteRenderer>()) s->color = {misija->missionColor.r, misija->missionColor.g, misija->missionColor.b, 120 / 255.0f};
  marker_->SetActive(false);
  // Makes the next Osvezi draw in full. The new objects carry none of the model's state, even if
  // its version equals the last one drawn.
  nacrtano_ = ~0u;
}

// Pair 2 has its dots at 4 and 5. A pair of -1, meaning no suggestion, wraps to a huge unsigned
// index, fails the bound and gives null, so callers may pass predlog_ unchecked.
GameObject* GameManager::Tacka(int pair, bool prva) const {
  const size_t i = static_cast<size_t>(pair) * 2 + (prva ? 0 : 1);
  return i < tacke_.size() ? tacke_[i] : nullptr;
}

void GameManager::Izgled(GameObject* tacka, const std::string&, bool spojena) {
  if (!tacka) return;
  if (GameObject* h = tacka->Find("Telo/Spojena")) h->SetActive(spojena);
}

void GameManager::Osvezi() {
  // A join already redraws from Spojena in the middle of a frame; the call at the end of GameLoop
  // then stops here unless the model has changed again.
  if (nacrtano_ == model_.version()) return;
  nacrtano_ = model_.version();
  const auto& cells = model_.cells();
  const auto& lines = model_.lines();
  const Level& nivo = model_.level();
  // Bounded by both sizes, because Napravi can stop early and leave fewer objects than the model
  // has cells; the loop over lines does the same.
  for (size_t c = 0; c < cells.size() && c < celije_.size(); ++c) {
    GridCell* g = celije_[c];
    const BoardModel::Cell& s = cells[c];
    g->currentlyUsed = s.currentlyUsed;
    g->isEmpty = s.isEmpty;
    g->tragetIndex = s.tragetIndex;
    g->gridLineIndex = s.gridLineIndex;
    g->elementPairIndex = s.elementPairIndex;
    // A cell is covered only once its line is complete, so a line still being drawn shows no
    // cover. The index test must come before the lookup, as a negative gridLineIndex names no
    // line.
    const bool spojena = s.currentlyUsed && s.gridLineIndex >= 0 && lines[s.gridLineIndex].completedLine;
    Color boja{1, 1, 1, 1};
    if (spojena) boja = nivo.elementsPairs[s.gridLineIndex].lineColor, boja.a = gridCellCoverAlpha;
    g->SetCoverColor(boja, spojena);
  }
  for (size_t k = 0; k < lines.size() && k < linije_.size(); ++k) {
    std::vector<Vec3> tacke;
    for (int c : lines[k].path) {
      Vec3 p = CentarCelije(c);
      tacke.push_back({p.x, p.y, p.z + gridLineZPosition * 0.01f});
    }
    linije_[k]->SetPoints(tacke);
    linije_[k]->path = lines[k].path;
    linije_[k]->completedLine = lines[k].completedLine;
    const std::string& izgled = lines[k].completedLine ? nivo.elementsPairs[k].connectSprite : nivo.elementsPairs[k].sprite;
    Izgled(Tacka(static_cast<int>(k), true), izgled, lines[k].completedLine);
    Izgled(Tacka(static_cast<int>(k), false), izgled, lines[k].completedLine);
  }
  OsveziTekstove();
}

void GameManager::OsveziTekstove() {
  if (movementsText) movementsText->text = std::to_string(model_.movements);
  if (flowsText) flowsText->text = std::to_string(model_.JoinedLines()) + "/" + std::to_string(model_.lines().size());
}

int GameManager::CelijaNaEkranu(Vec2 screen) const {
  if (!raycastDuleCamera) return -1;
  const Vec3 w = raycastDuleCamera->ScreenToWorldPoint({screen.x, screen.y, 0});
  for (Collider2D* c : Physics2D::OverlapPointAll(const_cast<Engine&>(engine()), {w.x, w.y}, Physics::kAllLayers)) {
    GameObject* o = c->gameObject();
    if (o->tag() != "GridCell") continue;
    // The cell must be the very one the current board holds at its index, so a leftover from an
    // earlier board or a stray index is passed over. With no match the result is -1.
    if (auto* g = o->GetComponent<GridCell>(); g && g->index >= 0 && g->index < static_cast<int>(celije_.size()) &&
                                                celije_[g->index] == g)
      return g->index;
  }
  return -1;
}

void GameManager::Update() { GameLoop(); }

void GameManager::GameLoop() {
  if (!isRunning || !model_.built()) {
    if (marker_ && marker_->activeSelf()) marker_->SetActive(false);
    return;
  }
  Input& in = Input::Of(engine());
  const Vec3 mp = in.mousePosition();
  const int celija = CelijaNaEkranu({mp.x, mp.y});
  // A press outside the cells starts nothing and leaves the model untouched.
  if (in.GetMouseButtonDown(0) && celija >= 0) {
    drawDraggingElement_ = true;
    if (model_.PressCell(celija) != BoardModel::Press::Started) drawDraggingElement_ = false;
    // A press that starts no line counts as idling, so a pair is suggested a second later.
    if (!model_.drawing() && enableSuggestedLine) Invoke("PredloziPar", 1);
  } else if (in.GetMouseButtonUp(0)) {
    drawDraggingElement_ = false;
    if (model_.drawing() || model_.currentLine() >= 0) model_.ReleaseFinger();
    if (enableSuggestedLine && isRunning) {
      // The old wait is cancelled first, so the second is counted from this release and only one
      // suggestion is pending.
      CancelInvoke("PredloziPar");
      Invoke("PredloziPar", 1);
    }
  }
  // Not an else branch: in the frame of the press the model also gets the pressed cell as a move,
  // and then the same cell again in each frame the finger rests on it.
  if (model_.drawing() && celija >= 0) {
    // Drawing ends a suggestion whether it is still waiting or already showing. In the first case
    // predlog_ may be -1, and Tacka then finds no dots to reset.
    if (IsInvoking("PredloziPar") || predlog_ >= 0) {
      CancelInvoke("PredloziPar");
      for (bool prva : {true, false})
        if (GameObject* t = Tacka(predlog_, prva))
          if (auto* a = t->GetComponent<Animator>()) a->ResetTrigger("isRunning");
      predlog_ = -1;
    }
    model_.MoveOnto(celija);
  }
  // MoveOnto can end the drawing itself, for instance with a join, so the marker's switch is
  // settled again after it.
  if (!model_.drawing()) drawDraggingElement_ = false;
  if (marker_) {
    marker_->SetActive(drawDraggingElement_);
    if (drawDraggingElement_) {
      const Vec3 w = raycastDuleCamera->ScreenToWorldPoint({mp.x, mp.y, 0});
      // Only x and y follow the finger; z is taken from the grid, because the converted screen
      // point has no useful depth.
      marker_->transform().setPosition({w.x, w.y, gridCellsParent->transform().position().z + draggingElementZPosition * 0.01f});
      const int linija = model_.currentLine();
      if (linija >= 0)
        if (auto* s = marker_->GetComponent<SpriteRenderer>()) {
          const Color c = model_.level().elementsPairs[linija].color;
          s->color = {c.r, c.g, c.b, draggingElementAlpha};
        }
    }
  }
  Osvezi();
}

void GameManager::PustiZvuk(const std::string& clip) {
  if (clip.empty()) return;
  auto c = AudioSystem::Of(engine()).Clip(clip);
  // One-shot sounds take the volume of the effects source, or full volume when there is none.
  AudioSource* efekti = AudioSources::Izvor(AudioSources::kEfekti);
  CommonUtil::PlayOneShotClipAt(engine(), c, transform().position(), efekti ? efekti->volume() : 1.0f);
}

// Called by the model for each join. Points are added before the HUD is told to show them.
void GameManager::Spojena(int line) {
  (void)line;
  PustiZvuk(connectedSFX);
  DrawLinesRun& run = SelectLevelManualy::run;
  run.brojOsvojenihPoena += DrawLinesRun::PoeniZaLiniju(run.kojaTabla);
  if (HudKontrola* h = HudKontrola::hudKontrola()) h->PodesiPoene();
  drawDraggingElement_ = false;
  // Draws ahead of the completion check, so the last line and its cover are in place before the
  // board is closed.
  Osvezi();
  CheckLevelComplete();
}

void GameManager::CheckLevelComplete() {
  if (!model_.Complete()) return;
  // Switched off before anything is paid: GameLoop then sends the model no more input and Help
  // refuses, so the finished board cannot change while the next one is arranged.
  isRunning = false;
  BlackArea::Show();
  DrawLinesRun& run = SelectLevelManualy::run;
  const int koini = DrawLinesRun::NovciciZaTablu(run.kojaTabla);
  run.brojOsvojenihNovcica += koini;
  // Each listed mission is credited with the full coin amount of this board, not a share of it.
  if (MisijeGlavnaKontrola* m = MisijeGlavnaKontrola::kontrolaMisija)
    for (int id : DrawLinesRun::kMisijeNovcica) m->IspunjenZadatak(id, koini, 0);
  if (HudKontrola* h = HudKontrola::hudKontrola()) h->PodesiNovcice();
  if (timer) timer->StopTimer();
  // The move to what follows is left to the object of that name; this method loads no level
  // itself.
  if (GameObject* v = engine().Find(SelectLevelManualy::kObjectName)) v->SendMessage("PromeniMisiju");
}

void GameManager::Help() {
  Log::Info("I need help...");
  if (!model_.built() || !isRunning) return;
  // Without a Host service the connection is not checked and help goes on.
  if (Host* h = engine().Service<Host>(); h && h->InternetReachability() == Host::NotReachable) return;
  Log::Info("Help count: " + std::to_string(helpCount));
  if (helpCount <= 0) return;
  // A pair is looked for before the count goes down, so a board with nothing left to help costs no
  // help.
  const int par = model_.HelpCandidate(GameRandom(engine()));
  if (par < 0) return;
  --helpCount;
  if (helpCountText) helpCountText->text = std::to_string(helpCount);
  // The lower count is saved before the help is applied, so a game closed right afterwards does
  // not give it back.
  KeyStore::SetInt(kKljucPomoci, helpCount);
  KeyStore::Save();
  if (helpCount <= 0) {
    if (coutner) coutner->SetActive(false);
    if (video) video->SetActive(true);
  }
  model_.ApplyHelp(par);
  Osvezi();
}

void GameManager::RefreshGrid() {
  model_.RefreshGrid();
  Osvezi();
}

void GameManager::NextLevel() {
  TableLevel* t = TableLevel::selectedLevel();
  if (t && t->ID > 0 && t->ID < static_cast<int>(LevelsTable::levels.size())) CreateNewLevel();
}

// IDs count from 1 and the list from 0, so from ID 5 the previous level is at index 3. ID 1 has
// none before it and gets the locked sound, as does a missing selection or an ID past the list.
void GameManager::PreviousLevel() {
  TableLevel* t = TableLevel::selectedLevel();
  const int n = static_cast<int>(LevelsTable::levels.size());
  if (t && t->ID > 1 && t->ID <= n) {
    TableLevel::SetSelectedLevel(LevelsTable::levels[static_cast<size_t>(t->ID - 2)]);
    CreateNewLevel();
  } else {
    PustiZvuk(levelLockedSFX);
  }
}

void GameManager::PredloziPar() {
  for (bool prva : {true, false})
    if (GameObject* t = Tacka(predlog_, prva))
      if (auto* a = t->GetComponent<Animator>()) a->ResetTrigger("isRunning");
  predlog_ = -1;
  const auto& lines = model_.lines();
  for (size_t k = 0; k < lines.size(); ++k)
    if (!lines[k].completedLine) {
      predlog_ = static_cast<int>(k);
      break;
    }
  for (bool prva : {true, false})
    if (GameObject* t = Tacka(predlog_, prva))
      if (auto* a = t->GetComponent<Animator>()) a->SetTrigger("isRunning");
}

}  // namespace bamboo
