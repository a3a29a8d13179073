/*
 * Takes a photo as one routine that runs over several frames: choose a number, hide the buttons,
 * request the capture, wait for the file, then load it and open the gallery. The flag mozeSlika is
 * lowered when the routine starts and raised on both of its ways out, so requests in between are
 * dropped. Files, folder and counter key are shared with ScreenShotKontroler, so these photos join
 * the same numbering.
 */
#include "ui/photos/ScreenShotKontrolerDrugeScene.h"

#include <nlohmann/json.hpp>

#include "core/screen/FixIphoneXCamera.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/KeyStore.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Presentation.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Resources.h"
#include "pet/photo/ScreenShotKontroler.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(ScreenShotKontrolerDrugeScene);

namespace {
constexpr const char* kImeTeksture = "#ShareSlikaDrugeScene";
}

void ScreenShotKontrolerDrugeScene::Bind(FieldBinder& b) {
  b("sviZvuci", sviZvuci)("ShareScreenZaSlike", ShareScreenZaSlike)("slika", slika)("SlikanaSlika1", SlikanaSlika1);
  b("Kamera", Kamera)("mozeSlika", mozeSlika)("putanja", putanja)("DugmiciDrugaScenaZaGasenja", DugmiciDrugaScenaZaGasenja);
}

void ScreenShotKontrolerDrugeScene::InspectExtra(nlohmann::json& out) const { out["odnosShareSlika"] = odnosShareSlika; }

void ScreenShotKontrolerDrugeScene::Start() {
  auto* folder = engine().Service<DataFolder>();
  if (folder && !folder->Exists(ScreenShotKontroler::kFolder)) folder->CreateFolder(ScreenShotKontroler::kFolder);
}

void ScreenShotKontrolerDrugeScene::Slikaj() {
  if (!mozeSlika) return;
  // Lowered before the routine starts, so a second call cannot start another capture while the
  // first is waiting.
  mozeSlika = false;
  StartRoutine("Slikanje", Slikanje());
}

// Turns back on only what Slikanje hid; clearing the list makes a repeated call harmless to
// buttons hidden later by other code.
void ScreenShotKontrolerDrugeScene::PrikaziDugmice() {
  if (Kamera) Kamera->SetActive(true);
  for (GameObject* o : sakriveni_) o->SetActive(true);
  sakriveni_.clear();
}

Routine ScreenShotKontrolerDrugeScene::Slikanje() {
  const Presentation& p = Presentation::Of(engine());
  // Width / height, so 1080 x 1920 gives 0.5625. A moved camera or an unknown height uses the
  // fixed 9:16 value instead, matching the cut made below.
  odnosShareSlika = FixIphoneXCamera::pomerioKameru || p.screenHeight() <= 0
                        ? FixIphoneXCamera::kOdnos916
                        : static_cast<float>(p.screenWidth()) / static_cast<float>(p.screenHeight());
  co_await EndOfFrame();

  // The first candidate is one above the stored number, or 1 when nothing is stored. The loop
  // below then steps over existing files: with 4 stored and photo 5 on disk, the new photo becomes
  // 6.
  int n = KeyStore::HasKey(ScreenShotKontroler::kKljucBroja) ? KeyStore::GetInt(ScreenShotKontroler::kKljucBroja) + 1 : 1;
  if (Kamera) Kamera->SetActive(true);
  sakriveni_.clear();
  // Buttons that were already off are not recorded, otherwise PrikaziDugmice would show them after
  // the photo.
  for (GameObject* o : DugmiciDrugaScenaZaGasenja)
    if (o && o->activeSelf()) {
      o->SetActive(false);
      sakriveni_.push_back(o);
    }
  auto* folder = engine().Service<DataFolder>();
  while (folder && folder->Exists(ScreenShotKontroler::FajlSlike(n))) ++n;
  // Stored before the capture, so a capture that is given up still uses its number; gallery
  // searches check for the file and skip such a gap.
  KeyStore::SetInt(ScreenShotKontroler::kKljucBroja, n);
  const std::string fajl = ScreenShotKontroler::FajlSlike(n);
  auto full = folder ? folder->FullPath(fajl) : std::nullopt;
  putanja = full ? full->string() : fajl;
  Log::Info("Putanja: " + putanja);
  // The capture is requested only after this wait, once the buttons have been switched off.
  co_await NextFixedStep();

  if (auto* res = engine().Service<Resources>()) res->UnloadUnused();
  ScreenCapture::Of(engine()).CaptureScreenshot(fajl);

  // A capture that never reaches the disk is given up, so the scene's buttons come back.
  const double pocetak = time().time();
  // The screenshot is not assumed to be on disk when the request returns, so its file is polled
  // once a frame. Without a data folder this stays false and the routine ends in the give-up
  // branch, which is why folder is used unchecked further down.
  bool postoji = folder && folder->Exists(fajl);
  while (!postoji && time().time() - pocetak < kNajduzeCekanje) {
    co_await NextFrame();
    postoji = folder && folder->Exists(fajl);
  }
  if (!postoji) {
    Log::Warning("photo: " + fajl + " never reached the disk; the photo is given up");
    PrikaziDugmice();
    mozeSlika = true;
    co_return;
  }
  // The file is given a further 0.3 s after it first appears before it is announced and read.
  co_await Wait(kPosleUpisa);

  if (GameObject* most = engine().Find("Komunikacija"))
    most->SendMessage("OsveziGaleriju", putanja, SendMessageOptions::DontRequireReceiver);
  // The buttons return before decoding, so an unreadable picture cannot leave them hidden.
  PrikaziDugmice();

  auto* codec = engine().Service<ImageCodec>();
  std::optional<std::string> bytes = folder->Read(fajl);
  std::optional<Image> image = bytes && codec ? codec->DecodePng(*bytes) : std::nullopt;
  if (image) {
    // The cut replaces both the image in memory and the file. If encoding or writing fails, the
    // error is logged and the cut image is still shown from memory.
    if (FixIphoneXCamera::pomerioKameru) {
      Log::Info("screenshot fix iphone");
      *image = ScreenShotKontroler::IseciNa916(*image);
      std::optional<std::string> png = codec->EncodePng(*image);
      if (!png || !folder->WriteAtomic(fajl, *png)) Log::Error("photo: cannot write the cut photo " + fajl);
    }
    // The height is fixed at 6 and the width follows the ratio: 0.5625 * 6 = 3.375.
    if (slika) slika->transform().setLocalScale({odnosShareSlika * 6, 6, 0.1f});
    // The picture is stored under a fixed name and the material refers to it by that name, so each
    // new photo takes the place of the previous one.
    if (auto* dev = engine().Service<GraphicsDevice>()) dev->PutPicture(kImeTeksture, *image);
    if (SlikanaSlika1 && SlikanaSlika1->material()) SlikanaSlika1->material()->mainTexture = kImeTeksture;
  } else {
    Log::Error("photo: cannot read " + fajl);
  }
  mozeSlika = true;
  // Reached even when the picture could not be decoded; the gallery opens then too.
  UpaliShareEkran("");
}

void ScreenShotKontrolerDrugeScene::UpaliShareEkran(std::string) {
  if (!ShareScreenZaSlike) return;
  // A gallery still open opens again, on the newest photo.
  if (ShareScreenZaSlike->activeSelf()) ShareScreenZaSlike->SetActive(false);
  ShareScreenZaSlike->SetActive(true);
}

void ScreenShotKontrolerDrugeScene::UgasiShareEkran(std::string) {
  if (ShareScreenZaSlike) ShareScreenZaSlike->SetActive(false);
}

}  // namespace bamboo
