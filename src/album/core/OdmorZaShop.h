#pragma once
// The side scenes' shop opens over the album and takes its own taps and Back key. While it is up,
// and in the frame after it closes, the album's screens leave the finger and the keys alone, so
// that the tap or the Back that closed the shop never reaches the album behind it.
namespace bamboo {

class GameObject;

class OdmorZaShop {
 public:
  // True while `shop` is shown and once more after it hid.
  bool Miruje(const GameObject* shop);

 private:
  bool bio_ = false;
};

}  // namespace bamboo
