#pragma once
// What every small dialog of the house shares: the way it takes its taps and its Back key, and the
// "a dialog is up" flag.
//
// Every frame while the dialog is shown, Back comes first: under an interstitial advert it only
// asks the bridge to take the advert away ("SkloniChartboost"), otherwise the dialog's own Back
// runs (a dialog that ignores Back does nothing at all). Then the finger: on press the name of the
// object under it is remembered and that object's animation flag "dugmePritisnuto" is set; on
// release over the same name (two empty names count as equal) KlikNa2DObjekat runs with it, and the
// flag is cleared. The frame in which the dialog was shown takes neither, so the tap or Back that
// opened it does not also close it.
//
// While its object is on the dialog raises Konstante::dialogActive, so the rooms and screens behind
// it leave the taps alone, and lowers it when switched off, unless another dialog of the house's
// list is still on screen (a dialog shown beside another goes first). A dialog that leaves the flag
// alone, the update panel, says so.
#include <string>

#include "core/flow/TapPattern.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"
#include "engine/kernel/Message.h"
#include "engine/render/Camera.h"

namespace bamboo {

class KontrolaProtokaKrozEkrane;
class KontrolaZvuka;

class ModalniDijalog : public Component {
 public:
  Camera* HudCamera = nullptr;
  KontrolaProtokaKrozEkrane* kontrolaProtoka = nullptr;
  // The scene's sound table; the shared table when the scene gives none.
  KontrolaZvuka* kontrolaZvuka = nullptr;
  std::string rez2dKamera;  // the name under the finger when it went down ("" for nothing)
  std::string pom;          // the name whose pressed look is on

  void Bind(FieldBinder& b) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // What a tap on the object of that name does ("" for nothing hit).
  virtual void KlikNa2DObjekat(std::string imeObjekta) = 0;
  // The name of the object under a screen point, "" for none: the shared tap ray.
  std::string RaycastFunct2DCamera(Vec2 tach) const;
  // 0: remembers `arg` and turns its pressed look on; 1: turns the remembered one's off.
  void AnimacijaDugmeta(const std::string& arg, int on);

  template <class T>
  static void DodajMetode(auto& t) {
    t.Add("KlikNa2DObjekat", &T::KlikNa2DObjekat);
  }

 protected:
  // The dialog's own Back (not called for a dialog that ignores Back).
  virtual void Nazad() {}
  virtual bool PrimaNazad() const { return true; }
  // False for the one panel that leaves Konstante::dialogActive alone.
  virtual bool PostavljaZastavicu() const { return true; }
  // After the flag is raised when shown, and after it is lowered when hidden.
  virtual void Prikazan() {}
  virtual void Sakriven() {}

  // Sound 0 of the sound table: a button's click.
  void Klik() const;
  void PustiZvuk(int n) const;
  void ZatvoriSve() const;
  void ZatvoriSveBezAnimacije() const;
  void UgasiSebe();
  // A message to the bridge object "Komunikacija", only when it exists.
  void PorukaMostu(const char* metoda, MessageArg arg = {}) const;
  // Analytics event through the bridge.
  void Dogadjaj(const std::string& ime) const { PorukaMostu("LogujFlurryDogadjaj", ime); }

 private:
  bool JosJedanDijalog() const;
  TapPattern taps_;
  int64_t upaljenFrame_ = -1;
};

}  // namespace bamboo
