/*
 * Runs the photo gallery: taps are matched by object name and lead to sliding, deleting, sharing
 * or closing. OnEnable reads the newest number and preloads an older photo; each slide then loads
 * the hidden slot, swaps the roles of the two slots and triggers both animations. Photo numbers
 * are never compacted, so every search tests for the file itself. Closing, deleting, sounds and
 * the picture names are virtual, which lets a derived screen reuse the same flow.
 */
#include "ui/photos/ShareScreenController.h"

#include <nlohmann/json.hpp>

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/flow/TapPattern.h"
#include "core/screen/ClickGate.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/services/DataFolder.h"
#include "pet/photo/ScreenShotKontroler.h"
#include "ui/photos/KopijaZaShare.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(ShareScreenController);

namespace {
constexpr int kZvukStrelica = 3, kZvukKlik = 0;
constexpr double kCekanjeShare = 0.5;
constexpr int kScenaBojanke = 3;
}  // namespace

void ShareScreenController::Bind(FieldBinder& b) {
  b("HudCamera", HudCamera)("brojka", brojka)("slika1", slika1)("matGlavni1", matGlavni1)("anim1Slika", anim1Slika);
  b("slika2", slika2)("matGlavni2", matGlavni2)("anim2Slika", anim2Slika)("prikazanPrimarni", prikazanPrimarni);
  b("trenutnoPrikazan", trenutnoPrikazan)("StrelicaLevo", StrelicaLevo)("StrelicaDesno", StrelicaDesno);
  b("kontrolaProtoka", kontrolaProtoka)("kontrolaZvuka", kontrolaZvuka)("putanjaZaSerovanje", putanjaZaSerovanje);
}

void ShareScreenController::InspectExtra(nlohmann::json& out) const { out["odnosSlike"] = OdnosSlike(); }

// Numbers start at 1; the n > 0 test lets the search loops run down to 0 without finding a photo
// there.
bool ShareScreenController::PostojiSlika(Engine& engine, int n) {
  auto* folder = engine.Service<DataFolder>();
  return n > 0 && folder && folder->Exists(ScreenShotKontroler::FajlSlike(n));
}

float ShareScreenController::OdnosSlike() const { return ScreenShotKontroler::odnosShareSlika; }

// The message is dropped when the scene has no "Komunikacija" object.
void ShareScreenController::Poruka(const char* metoda, const std::string& arg) const {
  if (GameObject* most = engine().Find("Komunikacija")) most->SendMessage(metoda, arg, SendMessageOptions::DontRequireReceiver);
}

void ShareScreenController::OnEnable() {
  // Remembered so that Update ignores input for the rest of this frame; otherwise the tap that
  // opened the screen could also act on it.
  upaljenFrame_ = time().frameCount();
  rez2dKamera.clear();
  Poruka("LogujFlurryDogadjaj", DogadjajOtvaranja());
  prikazanPrimarni = true;
  brojka = trenutnoPrikazan = KeyStore::GetInt("brojka", 0);
  // Slot 2 gets the nearest older photo: with brojka 5 and photo 4 deleted, photo 3 is loaded. The
  // arrows appear only if such a photo exists.
  for (int n = brojka - 1; n >= 0; --n)
    if (PostojiSlika(engine(), n)) {
      PromeniMaterijal(ScreenShotKontroler::FajlSlike(n), false);
      PrikaziStrelice(true);
      return;
    }
  PrikaziStrelice(false);
}

void ShareScreenController::PrikaziStrelice(bool prikazi) {
  if (StrelicaLevo) StrelicaLevo->SetActive(prikazi);
  if (StrelicaDesno) StrelicaDesno->SetActive(prikazi);
}

void ShareScreenController::PromeniMaterijal(const std::string& putanjaNew, bool primarni) {
  Log::Info("Putanja do slike: " + putanjaNew);
  auto* folder = engine().Service<DataFolder>();
  auto* codec = engine().Service<ImageCodec>();
  std::optional<std::string> bytes = folder ? folder->Read(putanjaNew) : std::nullopt;
  std::optional<Image> slika = bytes && codec ? codec->DecodePng(*bytes) : std::nullopt;
  // On failure the slot keeps its former picture and scale, while a caller such as PosleSlajda
  // carries on with the slide.
  if (!slika) {
    Log::Warning("gallery: cannot read " + putanjaNew);
    return;
  }
  GameObject* slot = primarni ? slika1 : slika2;
  MeshRenderer* mat = primarni ? matGlavni1 : matGlavni2;
  if (slot) slot->transform().setLocalScale({OdnosSlike() * 6, 6, 0.1f});
  const std::string ime = ImeTeksture(primarni);
  if (auto* dev = engine().Service<GraphicsDevice>()) dev->PutPicture(ime, *slika);
  if (mat && mat->material()) mat->material()->mainTexture = ime;
}

// The order matters: the picture must go into the hidden slot before prikazanPrimarni flips, and
// both animators get the same trigger so that one slot leaves as the other enters. The count comes
// last because it may hide the arrows.
void ShareScreenController::PosleSlajda(int n, const char* okidac) {
  trenutnoPrikazan = n;
  PromeniMaterijal(ScreenShotKontroler::FajlSlike(n), !prikazanPrimarni);
  prikazanPrimarni = !prikazanPrimarni;
  if (anim1Slika) anim1Slika->SetTrigger(okidac);
  if (anim2Slika) anim2Slika->SetTrigger(okidac);
  ProveriKolikoSlikaIma();
}

// Looks for the nearest lower number, then wraps to the highest. With photos 1, 3 and 5, going
// left from 3 shows 1, and from 1 shows 5.
void ShareScreenController::PomeriLevo() {
  int cilj = -1;
  for (int n = trenutnoPrikazan - 1; n >= 0 && cilj < 0; --n)
    if (PostojiSlika(engine(), n)) cilj = n;
  // Skipping the current number keeps a single photo from sliding to itself.
  for (int n = brojka; n >= 0 && cilj < 0; --n)
    if (n != trenutnoPrikazan && PostojiSlika(engine(), n)) cilj = n;
  // No other photo is left; the check then closes the gallery if the current one is gone as well.
  if (cilj < 0) {
    PrikaziStrelice(false);
    ProveriKolikoSlikaIma();
    return;
  }
  PosleSlajda(cilj, "idiLevo");
}

// The mirror of PomeriLevo: with photos 1, 3 and 5, going right from 5 finds nothing up to brojka
// and wraps to 1.
void ShareScreenController::PomeriDesno() {
  int cilj = -1;
  for (int n = trenutnoPrikazan + 1; n <= brojka && cilj < 0; ++n)
    if (PostojiSlika(engine(), n)) cilj = n;
  for (int n = 0; n <= brojka && cilj < 0; ++n)
    if (n != trenutnoPrikazan && PostojiSlika(engine(), n)) cilj = n;
  if (cilj < 0) {
    PrikaziStrelice(false);
    ProveriKolikoSlikaIma();
    return;
  }
  PosleSlajda(cilj, "idiDesno");
}

// Counts the files afresh from the stored number. Two or more leave the arrows as they are, one
// hides them, and none also closes the gallery.
void ShareScreenController::ProveriKolikoSlikaIma() {
  int koliko = 0;
  for (int n = KeyStore::GetInt("brojka", 0); n >= 0; --n) koliko += PostojiSlika(engine(), n);
  if (koliko > 1) return;
  PrikaziStrelice(false);
  if (koliko == 0) Zatvori();
}

void ShareScreenController::Zatvori() {
  if (kontrolaProtoka) kontrolaProtoka->UpaliPrethodnuSobu();
}

void ShareScreenController::Brisanje() {
  if (kontrolaProtoka) kontrolaProtoka->UpaliDeletePhotoDijalog();
}

void ShareScreenController::ZvukDugmeta(int n) const {
  // The bound sound controller is preferred, with the shared static one as fallback; if both are
  // null no sound plays.
  if (KontrolaZvuka* z = kontrolaZvuka ? kontrolaZvuka : KontrolaZvuka::kontrolaZvuka) z->PustiZvukInterface(n);
}

void ShareScreenController::Update() {
  if (time().frameCount() == upaljenFrame_) return;
  Input& in = Input::Of(engine());
  // While Chartboost is set, Back only asks the bridge to remove it and the gallery stays open.
  // Otherwise Back closes the gallery and the frame's taps are skipped.
  if (PrimaNazad() && in.BackPressed() && !Konstante::dialogActive) {
    if (Konstante::Chartboost) {
      Poruka("SkloniChartboost", "");
    } else {
      Zatvori();
      return;
    }
  }
  // Under the delete dialog the taps are the dialog's.
  if (!HudCamera || !isActiveAndEnabled() || Konstante::dialogActive) return;
  const Vec2 tacka{in.mousePosition().x, in.mousePosition().y};
  // The name under the press is kept until release. A click counts only if the release hits an
  // object of the same name, so sliding off a button cancels it.
  if (in.GetMouseButtonDown(0)) {
    rez2dKamera = pom = ClickGate::ImeObjekta(*HudCamera, tacka);
    TapPattern::SetPressedFlag(engine(), pom, true);
  }
  if (in.GetMouseButtonUp(0)) {
    if (ClickGate::ImeObjekta(*HudCamera, tacka) == rez2dKamera) KlikNa2DObjekat(rez2dKamera);
    // Cleared for the pressed object wherever the release lands, so a cancelled press does not
    // leave it flagged.
    TapPattern::SetPressedFlag(engine(), pom, false);
  }
}

void ShareScreenController::KlikNa2DObjekat(std::string imeObjekta) {
  if (imeObjekta == "StrelicaLevoDugme") {
    ZvukDugmeta(kZvukStrelica);
    PomeriLevo();
  } else if (imeObjekta == "StrelicaDesnoDugme") {
    ZvukDugmeta(kZvukStrelica);
    PomeriDesno();
  } else if (imeObjekta == DugmeZatvaranja()) {
    ZvukDugmeta(kZvukKlik);
    Zatvori();
  } else if (imeObjekta == "DeleteDugme") {
    ZvukDugmeta(kZvukKlik);
    Brisanje();
  } else if (const std::string korak = share::KorakZaDugme(imeObjekta); !korak.empty()) {
    ZvukDugmeta(kZvukKlik);
    Podeli(korak);
  }
}

// The file goes first, so the move to the left can no longer find it. With photos 2 and 5 and 5 on
// show, 2 slides in and the arrows vanish; deleting the only photo closes the gallery.
void ShareScreenController::ObrisiSliku() {
  if (auto* folder = engine().Service<DataFolder>()) folder->Delete(ScreenShotKontroler::FajlSlike(trenutnoPrikazan));
  PomeriLevo();
}

void ShareScreenController::PodesiTipShare() {
  Poruka("PodesiTekstZaShare", engine().scenes().activeIndex() == kScenaBojanke ? "bojanaka" : "shareSlike");
}

void ShareScreenController::Podeli(const std::string& korak) {
  // Each step runs to its end even when another one starts.
  StartRoutine(korak, Deljenje(korak, ScreenShotKontroler::FajlSlike(trenutnoPrikazan)));
}

// Both strings are taken by value because the routine outlives the call that started it and still
// needs them after the wait.
Routine ShareScreenController::Deljenje(std::string korak, std::string putanja) {
  if (SaljeTekstZaShare()) PodesiTipShare();
  if (auto* folder = engine().Service<DataFolder>())
    if (auto full = folder->FullPath(putanja)) putanjaZaSerovanje = full->string();
  co_await Wait(kCekanjeShare);
  // Checked before copying, so no file is written when there is no bridge to receive it.
  if (!engine().Find("Komunikacija")) co_return;
  // A failed copy ends the step without a message; Kopiraj returns no path then.
  if (auto kopija = share::Kopiraj(engine(), putanja, share::JeInstagram(korak)))
    Poruka(share::PorukaZaKorak(korak).c_str(), *kopija);
}

}  // namespace bamboo
