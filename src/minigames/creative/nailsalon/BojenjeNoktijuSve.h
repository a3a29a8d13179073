#pragma once
// The paint on the pet's nails: the stamps of a stroke are baked into the nail colour texture and
// the sparkle mask when the finger lifts. Both textures are kept as PNG files in the data folder,
// beside a first copy of the untouched nails that the salon's reset goes back to.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "minigames/creative/nailsalon/KontrolaLakiranja.h"

namespace bamboo {

class BojenjeNoktijuSve {
 public:
  // The radius of a full-size brush dab, in canvas units (the texture spans 10).
  static constexpr float kPoluprecnikPecata = 0.25f;
  // What a sparkling polish leaves on the mask: the brush's own colour.
  static constexpr Rgba kBojaSjaja{40, 40, 40, 255};
  static constexpr Rgba kBelaMaska{255, 255, 255, 255};

  // Bakes the stamps into the two textures (applied) and removes them.
  static void Peci(std::vector<PecatLaka>& pecati, Texture2D& nokti, Texture2D& maska);

  // Files of the data folder's "OriginalSlikeManikir": the current two and their untouched copies.
  explicit BojenjeNoktijuSve(std::filesystem::path dataFolder);
  const std::filesystem::path& Folder() const { return folder_; }

  // Writes both textures to their current files; false when either could not be written.
  bool SacuvajTrenutneSlike(const Texture2D& nokti, const Texture2D& maska) const;
  // Loads each from its current file, else from its untouched copy; the nail colour texture
  // first, and nothing more once a texture has no file at all.
  void UcitajTrenutneSlike(Texture2D& nokti, Texture2D& maska) const;
  // At the scene start, before the current files are loaded: writes each untouched copy whose file
  // is missing from the built-in texture, so a reset always has the nails to go back to. False
  // when a missing copy could not be written.
  bool SacuvajOriginale(const Texture2D& nokti, const Texture2D& maska) const;
  // Puts back the untouched nails: true only when both copies were there and read. A missing
  // copy is logged ("FaliSlika: ...") and leaves that texture painted.
  bool ResetujCeluSliku(Texture2D& nokti, Texture2D& maska) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace bamboo
