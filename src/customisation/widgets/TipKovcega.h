#pragma once
// What a catalogue tells the premium caption: which chest unlocks the element its screen shows
// (1 for the first chest, 2 for the second, 3 for any other source). Each catalogue that sells
// premium elements implements this beside its component.
namespace bamboo {

class TipKovcega {
 public:
  virtual ~TipKovcega() = default;
  virtual int VratiTipKovcega() = 0;
};

}  // namespace bamboo
