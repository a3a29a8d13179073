#pragma once
// The photo gallery, the house's full-screen screen 7: the photo on show in a frame, arrows to the
// previous and next photo, a delete button and the share buttons. Photos are the files
// "/Tessgrove/Photo0" + n + ".png" of the data folder for n up to "brojka" (the newest); the gaps
// that deleting leaves are skipped, and going past either end wraps around. Two picture slots take
// turns: the one not shown is loaded, both slide, and the other is shown. The screen opens on the
// newest photo, which the pet's photo taking has already put on slot 1.
//
// A share step sends, half a second after its button, a fresh copy of the photo on show to the
// bridge, which stamps the copy and hands it to the host; the stored photo is never rewritten.
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Camera.h"

namespace bamboo {

class Animator;
class KontrolaProtokaKrozEkrane;
class KontrolaZvuka;
class MeshRenderer;

class ShareScreenController : public Component {
  BAMBOO_COMPONENT(ShareScreenController)
 public:
  static constexpr const char* kObjectName = "7ShareSlikeEkran";

  Camera* HudCamera = nullptr;
  std::string rez2dKamera, pom;
  int brojka = 0;
  GameObject* slika1 = nullptr;
  MeshRenderer* matGlavni1 = nullptr;
  Animator* anim1Slika = nullptr;
  GameObject* slika2 = nullptr;
  MeshRenderer* matGlavni2 = nullptr;
  Animator* anim2Slika = nullptr;
  bool prikazanPrimarni = true;
  int trenutnoPrikazan = 0;
  GameObject* StrelicaLevo = nullptr;
  GameObject* StrelicaDesno = nullptr;
  KontrolaProtokaKrozEkrane* kontrolaProtoka = nullptr;
  KontrolaZvuka* kontrolaZvuka = nullptr;
  std::string putanjaZaSerovanje;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) { DodajMetode<ShareScreenController>(t); }
  template <class T>
  static void DodajMetode(auto& t) {
    t.Add("KlikNa2DObjekat", &T::KlikNa2DObjekat);
    t.Add("PomeriLevo", &T::PomeriLevo);
    t.Add("PomeriDesno", &T::PomeriDesno);
    t.Add("ProveriKolikoSlikaIma", &T::ProveriKolikoSlikaIma);
    t.Add("ObrisiSliku", &T::ObrisiSliku);
    t.Add("PodesiTipShare", &T::PodesiTipShare);
    t.Add("ShareSlikeStaroInstagram", &T::ShareSlikeStaroInstagram);
    t.Add("ShareSlikeStaroTwitter", &T::ShareSlikeStaroTwitter);
    t.Add("ShareSlikeStaroFace", &T::ShareSlikeStaroFace);
    t.Add("ShareSlikeStaroTumbrl", &T::ShareSlikeStaroTumbrl);
    t.Add("ShareSlikeStaroDefault", &T::ShareSlikeStaroDefault);
  }

  void OnEnable() override;
  void Update() override;
  void InspectExtra(nlohmann::json& out) const override;

  // Loads a photo (a data-folder path) into slot 1 (`primarni`) or slot 2.
  void PromeniMaterijal(const std::string& putanjaNew, bool primarni);
  void PomeriLevo();
  void PomeriDesno();
  void ProveriKolikoSlikaIma();
  void KlikNa2DObjekat(std::string imeObjekta);
  void ObrisiSliku();
  void PodesiTipShare();
  void ShareSlikeStaroInstagram() { Podeli("ShareSlikeStaroInstagram"); }
  void ShareSlikeStaroTwitter() { Podeli("ShareSlikeStaroTwitter"); }
  void ShareSlikeStaroFace() { Podeli("ShareSlikeStaroFace"); }
  void ShareSlikeStaroTumbrl() { Podeli("ShareSlikeStaroTumbrl"); }
  void ShareSlikeStaroDefault() { Podeli("ShareSlikeStaroDefault"); }

  static bool PostojiSlika(Engine& engine, int n);

 protected:
  // What the side scenes' copy of the screen does otherwise.
  virtual const char* DogadjajOtvaranja() const { return "ScreenShotEkran"; }
  virtual float OdnosSlike() const;
  virtual bool PrimaNazad() const { return true; }
  virtual void ZvukDugmeta(int n) const;
  virtual const char* DugmeZatvaranja() const { return "xDugme"; }
  virtual void Zatvori();
  virtual void Brisanje();
  virtual bool SaljeTekstZaShare() const { return true; }
  // The names the two slots' pictures are drawn by.
  virtual std::string ImeTeksture(bool primarni) const { return primarni ? "#ShareSlika" : "#ShareSlika2"; }

 private:
  void Podeli(const std::string& korak);
  Routine Deljenje(std::string korak, std::string putanja);
  void PrikaziStrelice(bool prikazi);
  void PosleSlajda(int n, const char* okidac);
  void Poruka(const char* metoda, const std::string& arg) const;

  int64_t upaljenFrame_ = -1;
};

}  // namespace bamboo
