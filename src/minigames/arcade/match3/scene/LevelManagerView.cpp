/*
 * Shows a match-3 board on screen and feeds it input, while the rules run in the LevelManager held
 * as model_. An Update passes touches to the model, steps it, drains the events it queued into
 * sounds, effects, menus and board building, and then lets the Sync methods copy the model's
 * current state onto game objects. One-off changes therefore travel as events through Drain and
 * Handle, while items, flowers, flights and the chain are read straight from the model. Objects
 * are paired with model parts by id (items, layers, flights) or by equal index (squares and the
 * two pools), so those lists must stay in step. Short-lived effects are kept with a life token,
 * which is tested before the raw pointer is used. Awake must come first, since it creates the
 * model that the rest relies on.
 */
#include "minigames/arcade/match3/scene/LevelManagerView.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "core/state/KeyStore.h"
#include "economy/MisijeGlavnaKontrola.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Tween.h"
#include "engine/input/Input.h"
#include "engine/input/Physics.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Random.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"
#include "engine/services/Resources.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/arcade/match3/scene/ItemView.h"
#include "minigames/arcade/match3/scene/JuiceSheet.h"
#include "minigames/arcade/match3/scene/LineConnect.h"
#include "minigames/arcade/match3/scene/ProgressBarScript.h"
#include "core/state/Konstante.h"
#include "minigames/arcade/match3/sound/MusicBase.h"
#include "minigames/arcade/texts/xmlParserConnect.h"
#include "minigames/puzzle/shell/MiniIgra.h"
#include "minigames/arcade/match3/sound/SoundBase.h"

namespace bamboo::match3 {

BAMBOO_REGISTER_COMPONENT(LevelManagerView);

namespace {

constexpr const char* kSquarePrefab = "match3/Square";
constexpr const char* kItemPrefab = "match3/Item";
constexpr const char* kFlowerPrefab = "match3/Flower";
constexpr const char* kExplosionPrefab = "match3/effects/ItemExpl";
constexpr const char* kParticlesPrefab = "match3/effects/ExplParticles";
constexpr const char* kSplintersPrefab = "match3/effects/Splinters";
constexpr const char* kLeavesPrefab = "match3/effects/LeafBurst";
constexpr const char* kStripeFlashPrefab = "match3/effects/StripeEffect";
constexpr const char* kSparklePrefab = "match3/effects/Sparkle";
constexpr const char* kPopupPrefab = "match3/effects/ScorePopup";
constexpr const char* kSlotPrefab = "match3/CollectGUIObj";

// Gives null for square types that have no layer picture, and LayerObject then builds nothing.
// Only blocks and solid blocks have a second look, picked by secondSprite.
const char* LayerPrefab(const Layer& l) {
  switch (l.type) {
    case SquareTypes::BLOCK: return l.secondSprite ? "match3/layers/Block2" : "match3/layers/Block";
    case SquareTypes::WIREBLOCK: return "match3/layers/Cage";
    case SquareTypes::SOLIDBLOCK: return l.secondSprite ? "match3/layers/Solid2" : "match3/layers/Solid";
    case SquareTypes::UNDESTROYABLE: return "match3/layers/Undestroyable";
    case SquareTypes::THRIVING: return "match3/layers/Thriving";
    default: return nullptr;
  }
}

// Sprite 1 is an edge and 2 an inner corner; any other value, not just 3, ends up as the outer
// corner.
const char* OutlinePrefab(int sprite) {
  return sprite == 1 ? "match3/frame/Edge" : sprite == 2 ? "match3/frame/InnerCorner" : "match3/frame/OuterCorner";
}

// Every component of that type on the object and under it.
template <class T>
std::vector<T*> Below(GameObject* o) {
  // The object's own components come first, then those of its children, depth first. A null object
  // gives an empty list, so the result of a Find can be passed in unchecked.
  std::vector<T*> out;
  if (!o) return out;
  for (T* c : o->GetComponents<T>()) out.push_back(c);
  for (GameObject* ch : o->children())
    for (T* c : Below<T>(ch)) out.push_back(c);
  return out;
}

// Gives the whole subtree one and the same order, which flattens any difference between its parts.
// Where the parts must keep their order among themselves, as in a flight or the failing bomb, the
// code adds to sortingOrder instead of calling this.
void SetSorting(GameObject* o, int order) {
  for (Renderer* r : Below<Renderer>(o)) r->sortingOrder = order;
}

}  // namespace

// The quoted names are the keys the binder works with, so a renamed member must keep its string
// unless the data that uses it changes too.
void LevelManagerView::Bind(FieldBinder& b) {
  b("squareWidth", squareWidth)("squareHeight", squareHeight)("boardWidth", boardWidth)("boardHeight", boardHeight);
  b("GameField", GameField)("GameFieldScale", GameFieldScale)("Level", Level)("LimitObject", LimitObject);
  b("ingrObject", ingrObject)("blocksObject", blocksObject)("scoreTargetObject", scoreTargetObject);
  b("cageTargetObject", cageTargetObject)("bombTargetObject", bombTargetObject)("starObjects", starObjects);
  b("gratzWords", gratzWords)("NoMoreMatches", NoMoreMatches)("PreCompleteBanner", PreCompleteBanner);
  b("ChainLine", ChainLine);
  b("MenuFailed", MenuFailed)("MenuPause", MenuPause)("CanvasScore", CanvasScore)("CoinsWonText", CoinsWonText);
  b("collectedIngredients", collectedIngredients)("scoresColors", scoresColors);
}

void LevelManagerView::Awake() {
  Instance = this;
  camera_ = GetComponent<Camera>();
  Engine& e = engine();
  // The model asks for a level by number through this loader. A missing Resources service or level
  // file gives nullopt rather than an empty text, so the model can tell "no such level" from a
  // level with nothing in it.
  model_ = std::make_unique<LevelManager>(e.time(), GameRandom(e), [&e](int n) -> std::optional<std::string> {
    auto* res = e.Service<Resources>();
    std::string path = LevelFile::Path(n);
    if (!res || !res->Exists(path)) return std::nullopt;
    return res->LoadText(path);
  });
  model_->squareWidth = squareWidth;
  model_->squareHeight = squareHeight;
  tips_ = std::make_unique<TipsManager>(*model_);
  // The model's own list of collectables gives way only when the scene supplies one; an empty
  // scene list leaves it as it was.
  if (!collectedIngredients.empty()) {
    model_->collectables.clear();
    for (const Collectable& c : collectedIngredients) model_->collectables.push_back({c.name, c.sprite, false, 0});
  }
  // The model hands over the bomb and a function to call when the show is finished. BombFailed has
  // to see that done is called in the end, because that is how control returns to the model.
  model_->bombFailedAnimation = [this](Item& bomb, std::function<void()> done) { BombFailed(bomb, std::move(done)); };
}

void LevelManagerView::OnEnable() {
  // OnEnable and OnDisable form a pair: the routine is stopped by this same name, and the win
  // listener is removed by the handle kept in onWin_. OnWin belongs to the class and not to this
  // model, so a listener left on it would outlast the component.
  StartRoutine("EndOfFrames", EndOfFrames());
  // A won level opens the next one (the finished end screens take this over).
  onWin_ = LevelManager::OnWin.Add([] { KeyStore::SetInt("OpenLevel", KeyStore::GetInt("OpenLevel") + 1); });
}

Routine LevelManagerView::EndOfFrames() {
  for (;;) {
    // Gives the model a step at the end of a frame, after the Update work. The test of model_ is
    // needed because OnDestroy resets it.
    co_await EndOfFrame();
    if (model_) model_->EndOfFrame();
  }
}

void LevelManagerView::Start() {
  // The board's camera: a fixed height of 20 units, looking at the board from in front.
  if (camera_) camera_->orthographicSize = 10;
  // The distance of 20 matters to touch as well: HandleInput asks for the world point 20 units in
  // front of the camera, which is the plane z = 0. Move one and the other must follow.
  transform().setPosition({0, 0, -20});
  if (Level) Level->SetActive(false);
  for (GameObject* o : {NoMoreMatches, PreCompleteBanner, MenuFailed, MenuPause})
    if (o) o->SetActive(false);
  for (GameObject* g : gratzWords)
    if (g) g->SetActive(false);
  if (GameField) {
    // Slot i of each list stands for slot i of the model's pool, which SyncFlowers relies on. A
    // prefab that fails to load is therefore stored as null instead of being skipped, or the later
    // entries would shift onto the wrong flower or explosion.
    for (int i = 0; i < LevelManager::kPoolSize; ++i) {
      GameObject* f = engine().scenes().Instantiate(kFlowerPrefab, GameField);
      if (f) f->SetActive(false);
      flowerObjects_.push_back(f);
      GameObject* x = engine().scenes().Instantiate(kExplosionPrefab, GameField);
      if (x) x->SetActive(false);
      explosionObjects_.push_back(x);
    }
  }
  // The result is kept because Explosion chooses by it: tiles from the sheet when true, plain
  // tinted particles when false.
  juiceSheet_ = JuiceSheet::Install(engine());
  // Set before the model starts, so that Start already sees the right value; Update refreshes it
  // in case the mission controller appears or goes later.
  model_->reportsMissions = MisijeGlavnaKontrola::kontrolaMisija != nullptr;
  xmlParserConnect::SetUpMissions(engine(), model_->targetDiscriptions);
  model_->Start();
  // Handles what the model queued while starting at once, instead of leaving it until the first
  // Update.
  Drain();
}

void LevelManagerView::FixedUpdate() {
  if (model_) model_->FixedStep();
}

void LevelManagerView::Update() {
  if (!model_) return;
  model_->reportsMissions = MisijeGlavnaKontrola::kontrolaMisija != nullptr;
  // The pause screen closed by its own buttons or Back: play on.
  if (pauseShown_ && MenuPause && !MenuPause->activeSelf()) {
    pauseShown_ = false;
    // The state is tested again because the model may have left Pause by another road; only a game
    // that is still paused is set back to playing.
    if (model_->gameStatus() == GameState::Pause) model_->SetGameStatus(GameState::Playing);
  }
  // The order counts. Input goes first so that a touch acts in this frame's step, and events are
  // drained before the Sync calls so that squares, layers and effects made by an event are
  // coloured and moved in the same frame.
  HandleInput();
  model_->Frame();
  Drain();
  const float dt = float(engine().time().deltaTime());
  FitBoard();
  SyncBoard(dt);
  SyncItems(dt);
  SyncFlowers(dt);
  SyncFlights();
  SyncTimed(dt);
  SyncMotions(dt);
  SyncChainLine();
  // The model works in the board's local coordinates, so the position is converted anew as the
  // board slides or is rescaled. Both objects are tested here because BoardLocal tests neither.
  if (LimitObject && GameField) model_->limitPosition = BoardLocal(LimitObject);
}

void LevelManagerView::OnDisable() {
  StopRoutine("EndOfFrames");
  LevelManager::OnWin.Remove(onWin_);
  if (model_) model_->OnDisable();
}

void LevelManagerView::OnApplicationQuit() {
  // The game closing in the middle of a visit ends the visit too: the next starts at level 1.
  if (model_) model_->OnDisable();
}

// The destructor calls this too, so the body can run twice and any step added here must bear that.
// tips_ goes before model_ because it was built on a reference to the model.
void LevelManagerView::OnDestroy() {
  if (Instance == this) Instance = nullptr;
  LevelManager::OnWin.Remove(onWin_);
  tips_.reset();
  model_.reset();
}

LevelManagerView::~LevelManagerView() { OnDestroy(); }

// Listeners hear an event after Handle has dealt with it. Handles count upwards and are not given
// out again, so removing an old one a second time cannot hit a newer listener.
int LevelManagerView::AddListener(std::function<void(const Match3Event&)> listener) {
  listeners_.push_back({++nextListener_, std::move(listener)});
  return nextListener_;
}

void LevelManagerView::RemoveListener(int handle) {
  std::erase_if(listeners_, [handle](const auto& l) { return l.first == handle; });
}

// The entry clip built in PlayEntry names this method in its event at 1 s, so the name must match
// the string there. A call that arrives in any state but WaitForPopup is ignored.
void LevelManagerView::EndAnimGamField() {
  if (model_ && model_->gameStatus() == GameState::WaitForPopup) model_->EndAnimGamField();
}

void LevelManagerView::AnimacijaPauseDialog() {
  // Pausing is allowed only during play and while the pre-complete banner is not pending, so a tap
  // during the entry or the win animations does nothing.
  if (!model_ || model_->gameStatus() != GameState::Playing || model_->preCompleteBanner) return;
  // The model comes in as a parameter, not a capture: parameters are copied into the coroutine's
  // frame, whereas captures live in the lambda object, which is gone once this statement ends. The
  // event sent after 0.05 s reaches Handle at a following Drain, and the menu opens there.
  model_->runner().Start([](LevelManager* lm) -> Steps {
    co_await Wait(0.05);
    lm->Emit(Match3Event{EventKind::MenuPause});
  }(model_.get()));
}

// ---------------------------------------------------------------------------------------------
// Input

void LevelManagerView::HandleInput() {
  Input& in = Input::Of(engine());
  const bool pauseUp = MenuPause && MenuPause->activeInHierarchy();
  const bool menuUp = pauseUp || (MenuFailed && MenuFailed->activeInHierarchy());
  // The pause screen answers its own taps; the end of a run's buttons are the board's.
  if (camera_ && !pauseUp) taps_.Update(*camera_, [this](const std::string& name) { HandleTap(name); });

  // The board takes a Back key pressed and released while no menu is up; the press that closes
  // the pause screen (which answers the press) must not open it again when it is released.
  if (in.GetKeyDown(Input::kBackKey)) backPressedHere_ = !menuUp;
  if (in.GetKeyUp(Input::kBackKey)) {
    if (backPressedHere_ && !menuUp) model_->BackKey();
    backPressedHere_ = false;
  }

  if (in.GetMouseButton(0) && !menuUp) {
    Item* under = nullptr;
    if (camera_) {
      Vec3 p = in.mousePosition();
      // A depth of 20 cancels the camera's z of -20, so the point lies on the board's plane and
      // its x and y can be tested against the item colliders.
      Vec3 w = camera_->ScreenToWorldPoint({p.x, p.y, 20});
      if (Collider2D* c = Physics2D::OverlapPoint(engine(), {w.x, w.y}, kItemLayer)) {
        // The collider may sit on a child of the item, so the search climbs through the parents
        // and stops at the first ItemView.
        for (GameObject* o = c->gameObject(); o; o = o->parent())
          if (auto* v = o->GetComponent<ItemView>()) {
            // The view holds its item weakly and may outlast it, as the failing bomb's view can.
            // An expired item counts as no item under the finger.
            if (auto it = v->item.lock()) under = it.get();
            break;
          }
      }
    }
    // Called in every frame the finger is down, also with null when it is over no item, so the
    // model can follow the finger across gaps.
    model_->TouchHeld(under);
    fingerWasDown_ = true;
  } else if (in.GetMouseButtonUp(0) && fingerWasDown_) {
    // Sent only if the board saw the finger down. It also goes out when a menu opened in the
    // meantime, since this branch does not ask for menuUp; a chain begun before the menu still
    // gets its release.
    model_->TouchReleased();
    fingerWasDown_ = false;
  }
}

void LevelManagerView::HandleTap(const std::string& name) {
  // The end of a run answers its own taps.
  if (MenuFailed && MenuFailed->activeInHierarchy()) return;
  if (name == "PauseDugme") {
    if (SoundBase::Instance) SoundBase::Instance->Play("click");
    AnimacijaPauseDialog();
  } else if (name == "PreCompleteBanner" || name == "BannerDugme") {
    // Either name leads here, but the tap counts only while the model still has its banner pending
    // and the Chartboost flag is off. Otherwise it passes without a sound.
    if (model_->preCompleteBanner && !Konstante::Chartboost) {
      if (SoundBase::Instance) SoundBase::Instance->Play("click");
      miniigra::Reklama(engine());
      model_->HidePreCompleteBanner();
      if (PreCompleteBanner) PreCompleteBanner->SetActive(false);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The model's events

void LevelManagerView::Drain() {
  // The list is taken out of the model before it is walked, because handling an event can make the
  // model queue more: MenuPause, for one, changes the game status. Events added meanwhile land in
  // the emptied list and wait for the next Drain, and this loop's iterators stay valid.
  std::vector<Match3Event> events = std::move(model_->events);
  model_->events.clear();
  for (const Match3Event& e : events) {
    Handle(e);
    // Works on a copy so that a listener may add or remove listeners while it is called. The
    // change takes effect from the next event; one removed just now may still hear this one.
    auto copy = listeners_;
    for (auto& l : copy) l.second(e);
  }
}

void LevelManagerView::Later(GameObject* object, double seconds) {
  // Queues the object to be destroyed by SyncTimed: with 2 seconds asked for at time 10, it goes
  // in the first pass at or after 12. The token is taken now, while the object surely exists.
  if (object) timed_.push_back({object, object->LifeToken(), engine().time().time() + seconds});
}

void LevelManagerView::Move(GameObject* object, Motion::Kind kind, float seconds) {
  if (!object) return;
  // The present local position becomes the base a shake swings around and returns to, so the
  // object must be put in its place before this call. The duration must be above zero, as
  // SyncMotions divides by it.
  Motion m{object, object->LifeToken(), kind, 0, seconds, object->transform().localPosition()};
  motions_.push_back(m);
}

void LevelManagerView::SyncMotions(float dt) {
  // Small animations of objects that may go before they end (a layer, an effect): each checks
  // that its object still lives before it touches it.
  for (auto m = motions_.begin(); m != motions_.end();) {
    // The token comes first: once it has expired the pointer may no longer be followed, not even
    // to ask destroyed().
    if (m->life.expired() || m->object->destroyed()) {
      m = motions_.erase(m);
      continue;
    }
    m->t += dt;
    // Capped at 1 so that the last step lands exactly on the end value, however long the frame
    // was.
    const float f = std::min(m->t / m->duration, 1.0f);
    Transform& t = m->object->transform();
    if (m->kind == Motion::Grow) {
      // Runs from 0.2 to 1. OutBack passes its goal before it settles, so the object is a little
      // larger than full size for a moment.
      const float k = 0.2f + 0.8f * tween::Apply(tween::Ease::OutBack, f);
      t.setLocalScale({k, k, 1});
    } else {
      Random& r = GameRandom(engine());
      // The swing fades as the time runs out: up to 0.12 units at the start, 0.06 at f = 0.5 and
      // none at the end.
      const float a = 0.12f * (1 - f);
      // Offsets are added to the stored base and not to the current position, so they don't pile
      // up, and the final step puts the object back exactly.
      t.setLocalPosition(f >= 1 ? m->base : m->base + Vec3(r.Range(-a, a), r.Range(-a, a), 0));
    }
    if (f >= 1)
      m = motions_.erase(m);
    else
      ++m;
  }
}

// Turns one model event into what the player sees or hears. A kind with no case here still reaches
// the listeners, since Drain calls them afterwards. Optional scene objects and sound services are
// tested first, so a scene without them plays on with less to show.
void LevelManagerView::Handle(const Match3Event& e) {
  SceneManager& scenes = engine().scenes();
  switch (e.kind) {
    case EventKind::Sound:
      if (SoundBase::Instance) SoundBase::Instance->Play(e.name, e.value, e.flag);
      break;
    case EventKind::Music:
      if (MusicBase* m = MusicBase::Instance) {
        if (e.name == "play") m->PlayLevelMusic();
        else if (e.name == "lower") m->LowerVolume();
        else if (e.name == "stop") m->Stop();
      }
      break;
    case EventKind::Bar:
      if (ProgressBarScript::Instance) ProgressBarScript::Instance->UpdateDisplay(e.fvalue);
      break;
    case EventKind::LevelBuilt: BuildBoard(); break;
    case EventKind::FieldAppear: PlayEntry(e.position); break;
    case EventKind::ItemTrigger:
      // Views are made in SyncItems, which runs after Drain, so a trigger for an item that has no
      // view yet is dropped.
      if (auto v = itemViews_.find(e.itemId); v != itemViews_.end()) v->second->OnTrigger(e.name);
      break;
    case EventKind::Explosion: {
      if (GameObject* p = scenes.Instantiate(kParticlesPrefab, GameField)) {
        p->transform().setLocalPosition(e.position + Vec3(0, 0, -0.6f));
        if (auto* ps = p->GetComponent<ParticleSystem>()) {
          if (juiceSheet_ && ps->material()) {
            // Drops of the fruit's own juice: one tile of the sheet, chosen by its colour.
            ps->material()->mainTexture = std::string(JuiceSheet::kName);
            ps->tilesX = JuiceSheet::kTiles;
            // The half aims at the middle of the tile: red is tile 3, so the value is 3.5 / 6 =
            // 0.583, which falls well inside the fourth sixth. On the border itself, rounding
            // could show the neighbouring fruit's juice.
            ps->frameOverTime = (float(JuiceSheet::TileOf(e.value)) + 0.5f) / float(JuiceSheet::kTiles);
            // White leaves the tile's own colours untouched; only the alpha falls to 0 over a
            // drop's life.
            ps->startColor = {1, 1, 1, 1};
            ps->endColor = {1, 1, 1, 0};
          } else {
            // The plain version tints the particles with the fruit's colour, and a value outside
            // the colour table becomes white instead of reading past its end.
            Color c = e.value >= 0 && e.value < kColours ? ItemView::kFruitColours[e.value] : Color{1, 1, 1, 1};
            ps->startColor = c;
            ps->endColor = {c.r, c.g, c.b, 0};
          }
          // Set before Emit so that this burst gets its own pattern.
          ps->seed = int(GameRandom(engine()).Range(1, 100000));
          ps->Emit(18);
        }
        Later(p, 2);
      }
      break;
    }
    case EventKind::PopupScore: {
      GameObject* parent = CanvasScore ? CanvasScore : GameField;
      if (GameObject* p = scenes.Instantiate(kPopupPrefab, parent)) {
        // The event's position is local to the board, but the popup may hang under CanvasScore,
        // which has a transform of its own. Going through world coordinates puts it over the right
        // square either way.
        Vec3 world = GameField ? GameField->transform().worldMatrix().Apply(e.position) : e.position;
        p->transform().setPosition({world.x, world.y, -3});
        p->transform().setLocalScale({1 / 1.5f, 1 / 1.5f, 1});
        // An index outside scoresColors falls back to a dark grey-blue. Only the number takes the
        // colour; its shadow below gets the same text and keeps its own.
        Color c = e.index >= 0 && size_t(e.index) < scoresColors.size() ? scoresColors[size_t(e.index)]
                                                                         : Color{0.23f, 0.23f, 0.35f, 1};
        if (GameObject* txt = p->Find("Dizanje/Broj"))
          if (auto* t = txt->GetComponent<TextMesh>()) {
            t->text = std::to_string(e.value);
            t->color = c;
          }
        if (GameObject* sh = p->Find("Dizanje/BrojSenka"))
          if (auto* t = sh->GetComponent<TextMesh>()) t->text = std::to_string(e.value);
        Later(p, 1.4);
      }
      break;
    }
    case EventKind::CageHit: {
      if (GameObject* sq = SquareObject(e.col, e.row)) {
        if (GameObject* p = scenes.Instantiate(kSplintersPrefab, GameField)) {
          // Squares and splinters are both children of GameField, so the square's local position
          // can be used as it is, moved 0.7 towards the camera.
          p->transform().setLocalPosition(sq->transform().localPosition() + Vec3(0, 0, -0.7f));
          if (auto* ps = p->GetComponent<ParticleSystem>()) ps->Emit(12);
          Later(p, 1);
        }
        Square* s = model_->GetSquare(e.col, e.row);
        // The last entry of block is the layer on top, so that one shakes. A square without layers
        // shows the splinters only.
        if (s && !s->block.empty())
          if (auto l = layerObjects_.find(s->block.back().id); l != layerObjects_.end())
            Move(l->second, Motion::Shake, 0.2f);
      }
      break;
    }
    case EventKind::LayerRemoved: {
      auto l = layerObjects_.find(e.layerId);
      if (l == layerObjects_.end()) break;
      GameObject* o = l->second;
      // Taken out of the map at once, so later hits no longer find it, while the object itself
      // lives on until its time in timed_ is up.
      layerObjects_.erase(l);
      if (e.layerType == SquareTypes::BLOCK) {
        o->SetActive(false);
        Later(o, 1.5);
      } else if (e.layerType == SquareTypes::THRIVING) {
        o->SetActive(false);
        Later(o, 1.5);
        if (GameObject* p = scenes.Instantiate(kLeavesPrefab, GameField)) {
          p->transform().setLocalPosition(e.position + Vec3(0, 0, -0.7f));
          if (auto* ps = p->GetComponent<ParticleSystem>()) ps->Emit(16);
          Later(p, 1);
        }
      } else {
        // A cage or a solid block tumbles off the board: a 2D body pushed up and sideways by a
        // force in its own axes, spinning as it falls.
        SetSorting(o, 4);
        Random& r = GameRandom(engine());
        // The sideways push has a random side and strength, the upward one is at least 100: u =
        // -0.5, r1 = 100 and r2 = 120 give the force (-50, 120).
        float u = r.Range(-1.0f, 1.0f);
        float r1 = float(r.Range(30, 200)), r2 = float(r.Range(100, 150));
        auto* body = o->AddComponent<Rigidbody2D>();
        body->AddRelativeForce({u * r1, r2});
        // The last number is the spin in degrees per second, either way round; SyncBoard does the
        // turning.
        tumbling_.push_back({o, o->LifeToken(), r.Range(-360.0f, 360.0f)});
        Later(o, 1.5);
      }
      break;
    }
    case EventKind::ThrivingGrown: {
      Square* s = model_->GetSquare(e.col, e.row);
      GameObject* sq = SquareObject(e.col, e.row);
      if (s && sq && !s->block.empty()) {
        if (GameObject* o = LayerObject(s->block.back(), sq)) {
          // 0.2 is the scale at which Grow begins, so the new layer is not seen at full size
          // before its first step.
          o->transform().setLocalScale({0.2f, 0.2f, 1});
          Move(o, Motion::Grow, 0.35f);
        }
      }
      break;
    }
    case EventKind::StripeLine: {
      if (GameObject* p = scenes.Instantiate(kStripeFlashPrefab, GameField)) {
        p->transform().setLocalPosition(e.position + Vec3(0, 0, -0.8f));
        // With the flag set the flash stays as the prefab draws it; without it the flash is turned
        // a quarter, for the other direction.
        p->transform().setLocalEulerAngles({0, 0, e.flag ? 0.0f : 90.0f});
        Later(p, 1);
      }
      break;
    }
    case EventKind::StripeAppear: {
      if (GameObject* p = scenes.Instantiate(kSparklePrefab, GameField)) {
        p->transform().setLocalPosition(e.position + Vec3(0, 0, -0.7f));
        if (auto* ps = p->GetComponent<ParticleSystem>()) ps->Emit(14);
        Later(p, 2);
      }
      break;
    }
    case EventKind::Praise:
      // A negative index becomes a huge size_t and fails the comparison, so this one test covers
      // both ends.
      if (size_t(e.index) < gratzWords.size() && gratzWords[size_t(e.index)]) {
        GameObject* g = gratzWords[size_t(e.index)];
        // praiseShown_ remembers a single word, so the one before it must be hidden here; the
        // timer in SyncTimed would no longer know of it.
        if (praiseShown_ && praiseShown_ != g) praiseShown_->SetActive(false);
        if (SoundBase::Instance) SoundBase::Instance->Play("swish", 0);
        g->SetActive(true);
        g->transform().setLocalScale({0.3f, 0.3f, 1});
        StartRoutine("Praise", tween::ScaleTo(g, {1, 1, 1}, 0.35, tween::Ease::OutBack));
        praiseShown_ = g;
        praiseUntil_ = engine().time().time() + 1.4;
      }
      break;
    case EventKind::NoMoreMatches:
      if (NoMoreMatches) {
        NoMoreMatches->SetActive(true);
        if (SoundBase::Instance) SoundBase::Instance->Play("swish", 0);
        // Only the time is noted here; SyncTimed hides the banner once it has passed.
        noMatchesUntil_ = engine().time().time() + 1.6;
      }
      break;
    case EventKind::PreCompleteBanner:
      if (PreCompleteBanner) {
        // Unlike the other banner, this one gets no end time: it stays until HandleTap puts it
        // away.
        PreCompleteBanner->SetActive(true);
        PreCompleteBanner->transform().setLocalScale({0.4f, 0.4f, 1});
        StartRoutine("Banner", tween::ScaleTo(PreCompleteBanner, {1, 1, 1}, 0.35, tween::Ease::OutBack));
      }
      break;
    case EventKind::MenuFailed:
      if (MenuFailed) MenuFailed->SetActive(true);
      break;
    case EventKind::MenuPause:
      if (MenuPause) {
        MenuPause->SetActive(true);
        // Lets Update notice that the menu has closed itself, which it sees as an inactive
        // MenuPause while this is still true.
        pauseShown_ = true;
      }
      model_->SetGameStatus(GameState::Pause);
      break;
    case EventKind::StateChanged:
      if (e.state == GameState::PrepareGame) {
        // The previous level's goal slots and stars go; the next level builds its own.
        for (GameObject* o : {ingrObject, blocksObject, scoreTargetObject, cageTargetObject, bombTargetObject})
          if (o) o->SetActive(false);
        for (GameObject* s : starObjects)
          if (s) s->SetActive(false);
      }
      // Play begins at normal speed, whatever time scale was in force before.
      if (e.state == GameState::Playing) engine().time().setTimeScale(1);
      break;
    case EventKind::Star:
      // Stars count from 1, so star 1 lights object 0. An index of 0 wraps to a huge size_t and is
      // rejected by the size test.
      if (size_t(e.index - 1) < starObjects.size() && starObjects[size_t(e.index - 1)])
        starObjects[size_t(e.index - 1)]->SetActive(true);
      break;
    case EventKind::CoinsWon:
      if (CoinsWonText) CoinsWonText->text = std::to_string(e.value);
      break;
    case EventKind::Mission:
      if (MisijeGlavnaKontrola::kontrolaMisija) MisijeGlavnaKontrola::kontrolaMisija->IspunjenZadatak(e.value, 1, 0);
      break;
    default: break;
  }
}

// ---------------------------------------------------------------------------------------------
// The board

Item* LevelManagerView::ItemById(int id) const {
  // A plain search through the model's items. The pointer is not owned by the caller and holds
  // only as long as the item lives, so keep the id rather than the pointer between frames.
  for (const ItemPtr& it : model_->items)
    if (it->id == id) return it.get();
  return nullptr;
}

GameObject* LevelManagerView::ItemObject(int id) const {
  auto v = itemViews_.find(id);
  return v == itemViews_.end() ? nullptr : v->second->gameObject();
}

Square* LevelManagerView::SquareFor(const GameObject* object) const {
  // The reverse of SquareObject: both lists share one index. The second bound is needed because
  // the model may already have emptied its squares while their objects still stand.
  for (size_t i = 0; i < squareObjects_.size(); ++i)
    if (squareObjects_[i] == object && i < model_->squaresArray.size()) return model_->squaresArray[i].get();
  return nullptr;
}

void LevelManagerView::SyncChainLine() {
  if (!ChainLine) return;
  auto* line = ChainLine->GetComponent<LineConnect>();
  if (!line) return;
  // The chain being drawn: shown while the finger holds it, before the move resolves it.
  const bool drawing = model_->gameStatus() == GameState::Playing && !model_->dragBlocked;
  // This list holds the items linked so far. Outside a drag the vertex count is set to 0, which
  // takes the line away.
  const auto& chain = model_->destroyAnyway;
  line->SetVertexCount(drawing ? int(chain.size()) : 0);
  if (!drawing) return;
  int k = 0;
  for (const ItemPtr& it : chain) {
    if (!it || it->removed) continue;
    auto v = itemViews_.find(it->id);
    if (v == itemViews_.end()) continue;
    Vec3 p = v->second->transform().position();
    // The points lie 0.3 nearer to the camera than the items they join. k moves on only for points
    // really added, so a skipped item leaves no gap in the numbering.
    line->AddPoint({p.x, p.y, p.z - 0.3f}, k++);
  }
}

GameObject* LevelManagerView::SquareObject(int col, int row) const {
  if (!model_ || col < 0 || row < 0 || col >= model_->maxCols || row >= model_->maxRows) return nullptr;
  // Squares are stored row by row: on a board 9 columns wide, column 2 of row 3 is entry 29. The
  // column is checked above because column 9 would otherwise quietly mean column 0 of the next
  // row. The answer may still be null for a square that was not built.
  size_t i = size_t(col + row * model_->maxCols);
  return i < squareObjects_.size() ? squareObjects_[i] : nullptr;
}

GameObject* LevelManagerView::LayerObject(const Layer& l, GameObject* squareObject) {
  const char* prefab = LayerPrefab(l);
  if (!prefab) return nullptr;
  GameObject* o = engine().scenes().Instantiate(prefab, squareObject);
  if (!o) return nullptr;
  // Block layers are stacked by their order, a higher one nearer to the camera: order 1 lies at
  // -0.015 and order 2 at -0.02. The other kinds lie clearly in front of them at -0.5.
  float z = l.type == SquareTypes::BLOCK ? -0.01f - 0.005f * float(l.sortingOrder) : -0.5f;
  o->transform().setLocalPosition({0, 0, z});
  // This entry is how CageHit and LayerRemoved find the object again, so a layer has to be built
  // through here to react to them.
  layerObjects_[l.id] = o;
  return o;
}

// Removes the old board and builds the model's current one. Layers and frame pieces are children
// of the squares and leave with them, so their lists are only emptied. Without a GameField the
// work ends there.
void LevelManagerView::BuildBoard() {
  for (GameObject* o : squareObjects_)
    if (o) engine().Destroy(o);
  squareObjects_.clear();
  layerObjects_.clear();
  outlineObjects_.clear();
  if (!GameField) return;
  SceneManager& scenes = engine().scenes();
  // Filled with nulls up front, so that a square that is missing or fails to load leaves a null in
  // its place and the index still matches the model's array.
  squareObjects_.assign(model_->squaresArray.size(), nullptr);
  for (size_t i = 0; i < model_->squaresArray.size(); ++i) {
    const Square* s = model_->squaresArray[i].get();
    if (!s) continue;
    GameObject* o = nullptr;
    if (s->IsNone()) {
      // A hole is an invisible square: only its frame pieces hang on it.
      o = engine().CreateObject("Hole", GameField);
    } else {
      o = scenes.Instantiate(kSquarePrefab, GameField);
      if (!o) continue;
      if (GameObject* shade = o->Find("Shade2")) shade->SetActive(s->secondShade);
    }
    o->SetName("Square" + std::to_string(s->col) + "_" + std::to_string(s->row));
    o->transform().setLocalPosition(s->position);
    squareObjects_[i] = o;
    for (const Layer& l : s->block) LayerObject(l, o);
  }
  // Frame pieces come after all the squares, because each is hung on the object SquareObject finds
  // for it.
  for (const OutlinePiece& p : model_->outlines) {
    GameObject* sq = SquareObject(p.col, p.row);
    if (!sq) continue;
    if (GameObject* o = scenes.Instantiate(OutlinePrefab(p.sprite), sq)) {
      o->transform().setLocalPosition({p.offset.x, p.offset.y, -0.02f});
      o->transform().setLocalEulerAngles({0, 0, p.rotation});
      outlineObjects_.push_back(o);
    }
  }
  BuildSlots();
  if (Level) Level->SetActive(true);
  boardVersion_ = model_->boardVersion;
}

void LevelManagerView::BuildSlots() {
  // No null test is needed as in BuildBoard, since only slots that were really created are put
  // into this list.
  for (GameObject* o : slotObjects_) engine().Destroy(o);
  slotObjects_.clear();
  for (GameObject* o : {ingrObject, blocksObject, scoreTargetObject, cageTargetObject, bombTargetObject})
    if (o) o->SetActive(false);
  const LevelSettings& l = model_->level;
  switch (l.target) {
    case Target::SCORE:
      if (scoreTargetObject) scoreTargetObject->SetActive(true);
      break;
    case Target::BLOCKS:
      // A blocks goal with nothing to clear shows no counter.
      if (blocksObject && model_->targetBlocks > 0) blocksObject->SetActive(true);
      break;
    case Target::CAGES:
      if (cageTargetObject) cageTargetObject->SetActive(true);
      break;
    case Target::BOMBS:
      if (bombTargetObject) bombTargetObject->SetActive(true);
      break;
    case Target::COLLECT:
    case Target::ITEMS: {
      if (!ingrObject) break;
      ingrObject->SetActive(true);
      // The pictures: a collect goal's own, or on an items goal the k-th colour named.
      std::vector<int> colours;
      // Colours are written from 1, and 0 or less means no entry: {3, 0, 1} becomes the colours 2
      // and 0.
      for (int v : l.collectItems)
        if (v > 0) colours.push_back(v - 1);
      std::vector<size_t> shown;
      // Targets with a count of zero get no slot. The index e is kept because the slot's name is
      // made from it, and SyncFlights looks the slot up by that name when a picture flies to its
      // goal.
      for (size_t e = 0; e < l.ingrTarget.size() && int(e) < model_->NumIngredients; ++e)
        if (l.ingrTarget[e].count > 0) shown.push_back(e);
      const float spacing = 1.45f;
      // Centres the row: three slots span 2.9 units and stand at -1.45, 0 and 1.45. The test for
      // an empty list keeps the unsigned size from wrapping when 1 is taken off.
      const float width = float(shown.size() ? shown.size() - 1 : 0) * spacing;
      for (size_t k = 0; k < shown.size(); ++k) {
        size_t e = shown[k];
        GameObject* slot = engine().scenes().Instantiate(kSlotPrefab, ingrObject);
        if (!slot) continue;
        slot->SetName("Ingr" + std::to_string(e));
        slot->transform().setLocalPosition({float(k) * spacing - width / 2, 0, 0});
        if (GameObject* img = slot->Find("Image"))
          if (auto* v = img->GetComponent<ItemView>()) {
            // An items goal pairs the k-th visible slot with the k-th colour, and colour 0 stands
            // in if the list is too short. A collect goal shows the target's own sprite.
            if (l.target == Target::ITEMS)
              v->ShowPicture(k < colours.size() ? colours[k] : 0, ItemsTypes::NONE, "");
            else
              v->ShowPicture(-1, ItemsTypes::INGREDIENT, l.ingrTarget[e].sprite);
          }
        slotObjects_.push_back(slot);
      }
      break;
    }
  }
}

// The clip is put together in code because its keys depend on where this level's board must stop.
// For target.x = 0, x runs from 15 to -0.2 at 0.7 s and back to 0 at 0.8 s, while y is held still.
// The event at 1 s calls EndAnimGamField.
void LevelManagerView::PlayEntry(Vec3 target) {
  if (!GameField) return;
  auto* anim = GameField->GetComponent<Animation>();
  if (!anim) anim = GameField->AddComponent<Animation>();
  // The board slides in from the right, overshoots a little and settles; at 1 s play begins.
  nlohmann::json clip = {
      {"name", "appear"},
      {"length", 1},
      {"tracks",
       {{{"path", ""}, {"property", "position.x"},
         {"keys", {{0, target.x + 15}, {0.7, target.x - 0.2}, {0.8, target.x}}}},
        {{"path", ""}, {"property", "position.y"}, {"keys", {{0, target.y}, {1, target.y}}}}}},
      {"events", {{{"time", 1}, {"function", "EndAnimGamField"}}}}};
  std::vector<std::string> errors;
  FieldBinder b(clip, "match-3 entry", nullptr, &errors);
  AnimationClip c;
  c.Bind(b);
  anim->AddClip(std::move(c));
  // Puts the board at the clip's first key right away, so it is not seen at its old place before
  // the animation takes hold.
  GameField->transform().setLocalPosition({target.x + 15, target.y, 0});
  anim->Play("appear");
}

void LevelManagerView::FitBoard() {
  if (!GameFieldScale || !camera_ || !model_) return;
  float visibleWidth = camera_->orthographicSize * 2 * camera_->aspect();
  float width = float(model_->maxCols) * squareWidth + 0.6f;
  float height = float(model_->maxRows) * squareHeight + 0.6f;
  // The smallest of three limits wins, and 1 is among them, so a small board is not blown up. At
  // an aspect of 0.5 the camera shows 10 units, of which 9.2 may be used; a board 11.5 wide is
  // scaled to 0.8, if boardWidth and the height allow that much. The 0.6 added to both sizes
  // leaves room around the squares and keeps the divisor above zero. Doing this each frame picks
  // up a new level size or screen shape.
  float s = std::min({1.0f, std::min(boardWidth, visibleWidth - 0.8f) / width, boardHeight / height});
  GameFieldScale->transform().setLocalScale({s, s, 1});
}

// Undoes GameField's whole world matrix, its parents' scale included, so the result can be used
// directly as a local position on the board. Both the object and GameField must exist.
Vec3 LevelManagerView::BoardLocal(const GameObject* object) const {
  Vec3 world = object->transform().position();
  return GameField->transform().worldMatrix().Inverse().Apply(world);
}

Vec2 LevelManagerView::SquareOnScreen(int col, int row) const {
  GameObject* sq = SquareObject(col, row);
  if (!sq || !camera_) return {};
  Vec3 s = camera_->WorldToScreenPoint(sq->transform().position());
  // Turns the y axis over so that it counts from the top: 200 on a screen 1000 high becomes 800.
  return {s.x, float(Presentation::Of(engine()).screenHeight()) - s.y};
}

void LevelManagerView::SyncBoard(float dt) {
  // Covers a board the model has emptied. A changed board that has squares is left alone here,
  // since BuildBoard replaces it when LevelBuilt arrives.
  if (boardVersion_ != model_->boardVersion && model_->squaresArray.empty()) {
    for (GameObject* o : squareObjects_)
      if (o) engine().Destroy(o);
    squareObjects_.clear();
    layerObjects_.clear();
    boardVersion_ = model_->boardVersion;
  }
  for (size_t i = 0; i < squareObjects_.size() && i < model_->squaresArray.size(); ++i) {
    GameObject* o = squareObjects_[i];
    const Square* s = model_->squaresArray[i].get();
    if (!o || !s || s->IsNone()) continue;
    // Holes are skipped above, as they have no picture. The alpha is fixed at one half; only the
    // grey follows the model's shade.
    if (auto* r = o->GetComponent<SpriteRenderer>()) r->color = {s->shade, s->shade, s->shade, 0.5f};
  }
  for (auto it = tumbling_.begin(); it != tumbling_.end();) {
    if (it->life.expired() || it->object->destroyed()) {
      it = tumbling_.erase(it);
      continue;
    }
    Transform& t = it->object->transform();
    Vec3 r = t.localEulerAngles();
    // Spin is in degrees per second, so 180 turns the piece by 3.6 degrees in a step of 0.02 s,
    // whatever the frame rate.
    t.setLocalEulerAngles({r.x, r.y, r.z + it->spin * dt});
    ++it;
  }
}

// Works in two passes: the first makes missing views and updates those of the items in the model,
// noting their ids; the second destroys views whose id was not noted. An item that leaves the
// model's list thus loses its view in the same frame.
void LevelManagerView::SyncItems(float dt) {
  if (!GameField) return;
  std::unordered_map<int, bool> live;
  for (const ItemPtr& it : model_->items) {
    live[it->id] = true;
    auto v = itemViews_.find(it->id);
    if (v == itemViews_.end()) {
      GameObject* o = engine().scenes().Instantiate(kItemPrefab, GameField);
      if (!o) continue;
      o->SetName("Item" + std::to_string(it->id));
      auto* view = o->GetComponent<ItemView>();
      if (!view) continue;
      // Set before the first Sync below, which follows at once.
      view->item = it;
      v = itemViews_.emplace(it->id, view).first;
    }
    v->second->Sync(dt);
  }
  for (auto v = itemViews_.begin(); v != itemViews_.end();) {
    if (live.count(v->first)) {
      ++v;
      continue;
    }
    // The failing bomb keeps its view even if the model has dropped the item, because
    // BombFailedRoutine goes on moving that object across many frames.
    if (bombShown_ == v->first) {
      ++v;
      continue;
    }
    engine().Destroy(v->second->gameObject());
    v = itemViews_.erase(v);
  }
}

void LevelManagerView::SyncFlowers(float dt) {
  for (size_t i = 0; i < flowerObjects_.size() && i < model_->flowersPool.size(); ++i) {
    GameObject* o = flowerObjects_[i];
    const Flower& f = *model_->flowersPool[i];
    if (!o) continue;
    if (o->activeSelf() != f.shown) o->SetActive(f.shown);
    if (!f.shown) continue;
    o->transform().setLocalPosition({f.position.x, f.position.y, -1.5f});
    Vec3 r = o->transform().localEulerAngles();
    // Spins at 1000 degrees per second about z and sets the other two angles to zero.
    o->transform().setLocalEulerAngles({0, 0, r.z + 1000 * dt});
    // A flower over the interface is lifted to order 60; over the board it stays at 12.
    SetSorting(o->Find("Cvet"), f.onInterface ? 60 : 12);
    if (GameObject* trail = o->Find("Trag"))
      if (auto* ps = trail->GetComponent<ParticleSystem>()) {
        // Play and Stop are called only when the state differs, so running particles are not
        // started anew in each frame.
        if (f.particlesPlaying && !ps->isEmitting()) ps->Play();
        if (!f.particlesPlaying && ps->isEmitting()) ps->Stop();
        ps->gravityModifier = f.gravityModifier;
      }
  }
  for (size_t i = 0; i < explosionObjects_.size() && i < model_->itemExplPool.size(); ++i) {
    GameObject* o = explosionObjects_[i];
    const Explosion& x = model_->itemExplPool[i];
    if (!o) continue;
    // Shown in the model but not yet active marks the first frame of a burst. The random turn, the
    // colour and the growth are set just once there; later frames match neither branch until the
    // model hides it.
    if (x.shown && !o->activeSelf()) {
      o->SetActive(true);
      o->transform().setLocalPosition(x.position + Vec3(0, 0, -0.5f));
      o->transform().setLocalEulerAngles({0, 0, GameRandom(engine()).Range(0.0f, 360.0f)});
      o->transform().setLocalScale({0.4f, 0.4f, 1});
      if (x.color >= 0 && x.color < kColours)
        for (SpriteRenderer* r : Below<SpriteRenderer>(o)) {
          Color c = ItemView::kFruitColours[x.color];
          // The alpha is taken from the renderer itself, so the parts of the prefab keep their own
          // transparency under the fruit's colour.
          r->color = {c.r, c.g, c.b, r->color.a};
        }
      StartRoutine("Burst", tween::ScaleTo(o, {1.6f, 1.6f, 1}, 0.35, tween::Ease::OutQuad));
    } else if (!x.shown && o->activeSelf()) {
      o->SetActive(false);
    }
  }
}

void LevelManagerView::SyncFlights() {
  std::unordered_map<int, bool> live;
  for (const Flight& f : model_->flights) {
    live[f.id] = true;
    auto o = flightObjects_.find(f.id);
    if (o == flightObjects_.end()) {
      GameObject* copy = nullptr;
      // No kind and no colour means that a block's layer is flying; anything else is shown as a
      // copy of an item.
      if (f.kind == ItemsTypes::NONE && f.colour < 0) {
        copy = engine().scenes().Instantiate("match3/layers/Block", GameField);
        // Comes before the null test further down, which works because SetSorting accepts null.
        SetSorting(copy, 62);
      } else {
        copy = engine().scenes().Instantiate(kItemPrefab, GameField);
        if (copy) {
          // The copy is made from the item prefab, and with its collider on it could catch the
          // touch test meant for the items on the board.
          if (auto* c = copy->GetComponent<Collider2D>()) c->setEnabled(false);
          if (auto* v = copy->GetComponent<ItemView>()) {
            std::string sprite;
            // For colours below kIngredientColour the subtraction wraps to a huge index. The size
            // test next to its use rejects that, and the sprite name stays empty.
            size_t i = size_t(f.colour - kIngredientColour);
            if (f.kind == ItemsTypes::INGREDIENT && i < model_->level.ingrTarget.size())
              sprite = model_->level.ingrTarget[i].sprite;
            v->ShowPicture(f.kind == ItemsTypes::INGREDIENT ? -1 : f.colour, f.kind, sprite);
          }
          // Adding 60 lifts the copy above the board and keeps the order of its parts among
          // themselves.
          for (Renderer* r : Below<Renderer>(copy)) r->sortingOrder += 60;
        }
      }
      if (!copy) continue;
      copy->SetName("Flight" + std::to_string(f.id));
      copy->transform().setLocalScale({f.scale * 2, f.scale * 2, 1});
      o = flightObjects_.emplace(f.id, copy).first;
    }
    // To the goal's icon: x over the first 0.4 of the way, y bending through a random height.
    GameObject* icon = nullptr;
    if (f.goal == Target::COLLECT || f.goal == Target::ITEMS) {
      if (ingrObject) icon = ingrObject->Find("Ingr" + std::to_string(f.slot));
    } else if (f.goal == Target::BLOCKS) {
      icon = blocksObject;
    } else if (f.goal == Target::BOMBS) {
      icon = bombTargetObject;
    }
    // The goal's place is read anew in each frame, so the flight still ends on the icon if the
    // board is being scaled. Without an icon, x returns to the start.
    Vec3 to = icon ? BoardLocal(icon) : f.start;
    float tx = std::min(f.d / 0.4f, 1.0f);
    // Eases in and out: at d = 0.2 tx is 0.5 and x is half way; from d = 0.4 on it stays at the
    // goal.
    float x = f.start.x + (to.x - f.start.x) * (tx * tx * (3 - 2 * tx));
    float y;
    if (f.d < 0.2f) {
      float t = f.d / 0.2f;
      // Slows down towards the bend and reaches start.y + yJitter at d = 0.2, just where the other
      // branch begins, so the path has no jump.
      y = f.start.y + f.yJitter * (t * (2 - t));
    } else {
      float t = std::min((f.d - 0.2f) / 0.3f, 1.0f);
      float mid = f.start.y + f.yJitter;
      // Speeds up towards the goal: at d = 0.35 t is 0.5 and a quarter of the height is covered;
      // at d = 0.5 the goal is reached, and the copy waits there until the model drops the flight.
      y = mid + (to.y - mid) * (t * t);
    }
    Transform& t = o->second->transform();
    t.setLocalPosition({x, y, -2});
    Vec3 r = t.localEulerAngles();
    t.setLocalEulerAngles({0, 0, r.z + float(engine().time().deltaTime()) * 1000});
  }
  for (auto o = flightObjects_.begin(); o != flightObjects_.end();) {
    if (live.count(o->first)) {
      ++o;
      continue;
    }
    // The flight is no longer in the model's list, so its copy has done its work.
    engine().Destroy(o->second);
    o = flightObjects_.erase(o);
  }
}

void LevelManagerView::SyncTimed(float) {
  // Compares end times with the clock and adds up nothing, which is why the frame's length is not
  // used.
  const double now = engine().time().time();
  for (auto t = timed_.begin(); t != timed_.end();) {
    if (now < t->until) {
      ++t;
      continue;
    }
    // The object may have gone earlier, for example along with its square when the board was
    // rebuilt, so the token is asked before the pointer. The entry leaves the list either way.
    if (!t->life.expired() && !t->object->destroyed()) engine().Destroy(t->object);
    t = timed_.erase(t);
  }
  if (praiseShown_ && now >= praiseUntil_) {
    praiseShown_->SetActive(false);
    praiseShown_ = nullptr;
  }
  if (NoMoreMatches && NoMoreMatches->activeSelf() && now >= noMatchesUntil_) NoMoreMatches->SetActive(false);
}

// ---------------------------------------------------------------------------------------------
// A bomb that ran out

void LevelManagerView::BombFailed(Item& bomb, std::function<void()> done) {
  // Set before the routine starts, so SyncItems keeps the view from this moment on. The routine
  // receives only the id, since the item itself may not last as long as the animation.
  bombShown_ = bomb.id;
  StartRoutine("BombFailed", BombFailedRoutine(bomb.id, std::move(done)));
}

Routine LevelManagerView::BombFailedRoutine(int itemId, std::function<void()> done) {
  // The bomb comes to the middle of the screen, grows to twice its size and shakes, then the
  // game is over.
  auto v = itemViews_.find(itemId);
  GameObject* o = v == itemViews_.end() ? nullptr : v->second->gameObject();
  if (o) {
    // Raised by an equal amount, so the bomb covers the board and its own parts stay in order.
    for (Renderer* r : Below<Renderer>(o)) r->sortingOrder += 70;
    Vec3 from = o->transform().localPosition();
    // The camera stands at x = 0 and y = 0, so the world's origin is the middle of the screen; the
    // inverse matrix expresses it in board coordinates, in which the bomb moves.
    Vec3 to = GameField ? GameField->transform().worldMatrix().Inverse().Apply({0, 0, 0}) : Vec3{};
    to.z = -3;
    float distance = Vec3::Distance(from, to);
    const double start = engine().time().time();
    // Units per second, halved while the win animations are running.
    float speed = model_ && model_->gameStatus() == GameState::PreWinAnimations ? 10.0f : 20.0f;
    // A bomb already near the middle goes straight to the shaking. This also keeps the division
    // below away from a distance of zero.
    if (distance > 0.5f) {
      for (;;) {
        co_await NextFixedStep();
        // Counted from the start time and not step by step: 8 units at speed 20 take 0.4 s. The
        // cap at 1 ends the loop exactly at the middle, at double size.
        float f = std::min(1.0f, float((engine().time().time() - start) * speed / distance));
        o->transform().setLocalPosition(from + (to - from) * f);
        o->transform().setLocalScale({1 + f, 1 + f, 1});
        if (f >= 1) break;
      }
    }
    co_await tween::Shake(o, {0.15f, 0.15f, 0}, 1.0);
  }
  // Cleared once the object is no longer used, after which SyncItems may remove the view. done is
  // called last, and also when the bomb had no view, so the model is not left waiting.
  bombShown_ = 0;
  if (done) done();
}

// ---------------------------------------------------------------------------------------------
// Inspect

std::string LevelManagerView::CellText(const Square& s) const {
  // Two characters a square: what stands on it and what it is.
  std::string out;
  // As an example, a plain item of colour 3 on a block with two layers reads "3=", and an empty
  // place on a plain square reads as a dot and a space.
  if (!s.item) {
    out += '.';
  } else {
    const Item& it = *s.item;
    switch (it.CurrentType) {
      case ItemsTypes::VERTICAL_STRIPPED: out += char('a' + it.COLOR); break;    // a..f: vertical stripes
      case ItemsTypes::HORIZONTAL_STRIPPED: out += char('A' + it.COLOR); break;  // A..F: horizontal stripes
      case ItemsTypes::BOMB: out += 'B'; break;
      case ItemsTypes::INGREDIENT: out += 'I'; break;
      // A negative colour has no digit and shows as a question mark.
      default: out += it.COLOR >= 0 ? char('0' + it.COLOR) : '?';
    }
  }
  switch (s.type) {
    case SquareTypes::NONE: out += '#'; break;
    case SquareTypes::EMPTY: out += ' '; break;
    case SquareTypes::BLOCK: out += s.block.size() > 1 ? '=' : '-'; break;
    // The cage's remaining strength, capped at 9 so that the cell stays two characters wide.
    case SquareTypes::WIREBLOCK: out += char('0' + std::min(s.cageHP, 9)); break;
    case SquareTypes::SOLIDBLOCK: out += s.block.size() > 1 ? 'S' : 's'; break;
    case SquareTypes::UNDESTROYABLE: out += 'U'; break;
    case SquareTypes::THRIVING: out += 'T'; break;
    default: out += '?';
  }
  return out;
}

// Adds a snapshot of the game under the key "match3", read without changing the model. Without a
// model the entry is left untouched.
void LevelManagerView::InspectExtra(nlohmann::json& entry) const {
  if (!model_) return;
  const LevelManager& m = *model_;
  nlohmann::json j;
  j["state"] = std::string(Name(m.gameStatus()));
  j["level"] = m.currentLevel;
  j["target"] = std::string(Name(m.level.target));
  j["limitType"] = m.level.limitType == LIMIT::MOVES ? "MOVES" : "TIME";
  j["Limit"] = m.Limit;
  j["Score"] = LevelManager::Score;
  j["GlobalScore"] = LevelManager::GlobalScore;
  j["stars"] = m.stars;
  j["star1"] = m.level.star1;
  j["moveID"] = m.moveID;
  j["CoinsWon"] = m.CoinsWon;
  j["targetBlocks"] = m.targetBlocks;
  j["TargetCages"] = m.TargetCages;
  j["TargetBombs"] = m.TargetBombs;
  j["bombsCollect"] = m.level.bombsCollect;
  j["restIngredients"] = m.GetRestIngredients();
  j["goalReached"] = m.GoalReached();
  j["dragBlocked"] = m.dragBlocked;
  j["chain"] = m.destroyAnyway.size();
  j["passLevelCounter"] = m.passLevelCounter;
  nlohmann::json rows = nlohmann::json::array();
  for (int r = 0; r < m.maxRows; ++r) {
    std::string row;
    for (int c = 0; c < m.maxCols; ++c) {
      if (c) row += ' ';
      // A missing square adds no text, so the rest of that row moves to the left; columns line up
      // only on a full board.
      if (const Square* s = m.GetSquare(c, r)) row += CellText(*s);
    }
    rows.push_back(row);
  }
  j["board"] = rows;
  if (!squareObjects_.empty()) {
    Vec2 a = SquareOnScreen(0, 0);
    // The square one step across and one step down gives the spacing, so a reader can work out any
    // other: with x0 = 100 and dx = 60, column 4 is at 340. On a board with a single column or row
    // the step is limited to 0, and so is that spacing.
    Vec2 b = SquareOnScreen(std::min(1, m.maxCols - 1), std::min(1, m.maxRows - 1));
    j["squarePixels"] = {{"x0", a.x}, {"y0", a.y}, {"dx", b.x - a.x}, {"dy", b.y - a.y}};
  }
  entry["match3"] = j;
}

}  // namespace bamboo::match3
