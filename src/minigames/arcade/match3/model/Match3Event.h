#pragma once
// What the board tells its scene: one-shot effects, sounds by clip name, missions and the
// switching of the scene's banners and menus. The scene drains the queue once a frame; tests read
// it. The board's lasting state (squares, fruits, flowers, flights) is read from the model itself.
#include <string>

#include "engine/kernel/Math.h"
#include "minigames/arcade/match3/model/Match3Types.h"

namespace bamboo::match3 {

enum class EventKind {
  Sound,             // name: the clip field; value: its index, -1 for a random one; flag: limited
  Music,             // name: "play", "lower" or "stop"
  Mission,           // value: the mission id
  ItemTrigger,       // itemId; name: the animator trigger ("Idle", "destroy", "appear" ...)
  Explosion,         // position, value: the colour; itemId
  PopupScore,        // position, value: the points; index: the colour
  CageHit,           // col, row
  LayerRemoved,      // col, row, layerId, layerType; position
  ThrivingGrown,     // col, row, layerId
  StripeLine,        // position; flag: horizontal
  StripeAppear,      // position (the short effect when a fruit turns striped)
  Praise,            // index 0..2
  NoMoreMatches,
  PreCompleteBanner, // switched on
  MenuFailed,        // switched on
  MenuPause,         // switched on
  Star,              // index 1..3: a star object switched on
  Bar,               // fvalue: the progress bar's fill
  CoinsWon,          // value: the run's coins
  StateChanged,      // state
  LevelBuilt,        // the board was built (squares and frame)
  FieldAppear,       // the board root's entry: position (x0, y1)
  SelectItem,        // itemId (the chain took it; the line preview)
  DeselectItem,      // itemId removed, index: the new last fruit's id
  StopAndClearAll,   // the finger was lifted
  BombFailed,        // itemId
  LevelFileFailed,   // name: the reason
};

struct Match3Event {
  explicit Match3Event(EventKind k = EventKind::Sound) : kind(k) {}
  EventKind kind;
  std::string name;
  int value = 0;
  int index = 0;
  float fvalue = 0;
  int itemId = 0;
  int col = -1, row = -1;
  int layerId = 0;
  SquareTypes layerType = SquareTypes::NONE;
  Vec3 position;
  bool flag = false;
  GameState state = GameState::Map;
};

}  // namespace bamboo::match3
