/*
 * Takes a photo in a coroutine spread over several frames and puts the resulting file on the share
 * picture. Slikaj closes mozeSlika and starts Slikanje, which hides the controls, captures, waits
 * for the file and reopens mozeSlika on both of its ways out. The new photo and the one Galerija
 * opens go through the same PrikaziSliku, which decodes the file and may cut it. The screen flow
 * is told by message, and the number of the last photo is kept in KeyStore.
 */
#include "pet/photo/ScreenShotKontroler.h"

#include <nlohmann/json.hpp>

#include "core/screen/FixIphoneXCamera.h"
#include "core/state/KeyStore.h"
#include "economy/MisijeGlavnaKontrola.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Presentation.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Resources.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(ScreenShotKontroler);

namespace {
// The missions a photo counts for (values of MisijeGlavnaKontrola::imeZadatka).
constexpr int kMisija5Odevnih = 47;   // Mission46_Take_a_picture_of_your_pet_in_5_different_outfits
constexpr int kMisija10Odevnih = 54;  // Mission53_Take_a_picture_of_your_pet_in_10_different_outfits
// The name the share picture is drawn by; one picture at a time is held.
constexpr const char* kImeTeksture = "#ShareSlika";
constexpr double kPosleUpisa = 0.3;
}  // namespace

void ScreenShotKontroler::Bind(FieldBinder& b) {
  b("slika", slika)("MaterijalSlike", MaterijalSlike)("HudKamera", HudKamera);
  b("DugmiciDnevnaZagasenje", DugmiciDnevnaZagasenje)("kontrolaProtoka", kontrolaProtoka);
  b("mozeSlika", mozeSlika)("putanja", putanja);
}

void ScreenShotKontroler::InspectExtra(nlohmann::json& out) const {
  out["izPranjaZuba"] = izPranjaZuba;
  out["odnosShareSlika"] = odnosShareSlika;
}

// The 0 is part of the fixed name, not padding: photo 12 is Photo012.png.
std::string ScreenShotKontroler::FajlSlike(int n) { return std::string(kFolder) + "/Photo0" + std::to_string(n) + ".png"; }

void ScreenShotKontroler::Start() {
  auto* folder = engine().Service<DataFolder>();
  if (folder && !folder->Exists(kFolder)) folder->CreateFolder(kFolder);
}

void ScreenShotKontroler::PodesiOdnos() {
  const Presentation& p = Presentation::Of(engine());
  // Letterboxed screens, and a height that is not above 0, use the 9:16 ratio; the second test
  // also keeps zero out of the division.
  odnosShareSlika = FixIphoneXCamera::pomerioKameru || p.screenHeight() <= 0
                        ? FixIphoneXCamera::kOdnos916
                        : static_cast<float>(p.screenWidth()) / static_cast<float>(p.screenHeight());
}

void ScreenShotKontroler::PodesiScaleSlike() {
  PodesiOdnos();
  // The height is fixed at 6 and the width follows the ratio, so 9:16 gives 3.375 by 6.
  if (slika) slika->transform().setLocalScale({odnosShareSlika * 6, 6, 0.1f});
}

void ScreenShotKontroler::Slikaj() {
  if (!mozeSlika) return;
  if (MisijeGlavnaKontrola* m = MisijeGlavnaKontrola::kontrolaMisija) {
    // The outfit missions count different looks: the worn costume and outfit tell them apart.
    // Element numbers stay below 1000, so the two parts of the look cannot overlap or overflow.
    const int izgled = KeyStore::GetIntInRange("characterActive2", 0, 0, 999) * 1000 +
                       KeyStore::GetIntInRange("characterActive3", 0, 0, 999);
    // Stored values 12 and 7 make the look 12007, while 7 and 12 make 7012, so swapped numbers
    // still count as different looks.
    m->IspunjenZadatak(kMisija5Odevnih, 1, izgled);
    m->IspunjenZadatak(kMisija10Odevnih, 1, izgled);
  }
  Poruka("UgasiSveBubblove");
  mozeSlika = false;
  StartRoutine("Slikanje", Slikanje());
}

Routine ScreenShotKontroler::Slikanje() {
  PodesiOdnos();
  co_await EndOfFrame();

  // The count of pictures taken names the next file: never below 0, and its successor still a number.
  int n = KeyStore::HasKey(kKljucBroja) ? KeyStore::GetIntInRange(kKljucBroja, 0, 0, KeyStore::kNajveciBrojac - 1) + 1 : 1;
  if (!izPranjaZuba && HudKamera) HudKamera->SetActive(false);
  // Just the buttons that are active now are remembered, so VratiHud does not switch on one that
  // was already hidden.
  sakriveni_.clear();
  for (GameObject* o : DugmiciDnevnaZagasenje)
    if (o && o->activeSelf()) {
      o->SetActive(false);
      sakriveni_.push_back(o);
    }
  auto* folder = engine().Service<DataFolder>();
  while (folder && folder->Exists(FajlSlike(n))) ++n;
  // The number is stored before the capture, so a photo given up later still uses up its number:
  // with 7 stored and no file 8, this photo takes 8 and the next starts from 9.
  KeyStore::SetInt(kKljucBroja, n);
  const std::string fajl = FajlSlike(n);
  auto full = folder ? folder->FullPath(fajl) : std::nullopt;
  putanja = full ? full->string() : fajl;
  co_await NextFixedStep();

  if (auto* res = engine().Service<Resources>()) res->UnloadUnused();
  ScreenCapture::Of(engine()).CaptureScreenshot(fajl);

  // The file is looked for every second frame; a capture that never arrives is given up.
  const double pocetak = time().time();
  bool postoji = folder && folder->Exists(fajl);
  while (!postoji && time().time() - pocetak < kNajduzeCekanje) {
    co_await NextFrame();
    co_await NextFrame();
    postoji = folder && folder->Exists(fajl);
  }
  if (!postoji) {
    Log::Warning("photo: " + fajl + " never reached the disk; the photo is given up");
    VratiHud();
    mozeSlika = true;
    co_return;
  }
  // A file can exist before its writing has ended, so a short wait comes before anything reads it.
  co_await Wait(kPosleUpisa);

  if (GameObject* bridge = engine().Find("Komunikacija"))
    bridge->SendMessage("OsveziGaleriju", putanja);
  VratiHud();

  // postoji is true here, which needs a folder, so folder cannot be null.
  if (folder->Exists(fajl)) PrikaziSliku(fajl, FixIphoneXCamera::pomerioKameru);
  mozeSlika = true;
  Poruka("UpaliShare");
}

void ScreenShotKontroler::Poruka(const char* metoda) const {
  if (kontrolaProtoka) kontrolaProtoka->SendMessage(metoda);
}

// Both ends of Slikanje come through here. Clearing izPranjaZuba makes that flag count for a
// single photo.
void ScreenShotKontroler::VratiHud() {
  if (HudKamera) HudKamera->SetActive(true);
  izPranjaZuba = false;
  for (GameObject* o : sakriveni_) o->SetActive(true);
  sakriveni_.clear();
}

Image ScreenShotKontroler::IseciNa916(const Image& snimak) {
  const int w = snimak.width(), h = snimak.height();
  // The full width is tried first: 1080 x 2400 gives 1920 rows, starting at row 240. A capture of
  // 1200 x 1600 would need 2133 rows, so the other branch keeps 900 columns from column 150.
  int nw = w, nh = static_cast<int>(static_cast<float>(w) / FixIphoneXCamera::kOdnos916);
  int x0 = 0, y0 = 0;
  if (nh <= h) {
    y0 = (h - nh) / 2;
  } else {
    // Wider than 9:16 (bars left and right): the height stays and the middle columns are kept.
    nh = h;
    nw = static_cast<int>(static_cast<float>(h) * FixIphoneXCamera::kOdnos916);
    x0 = (w - nw) / 2;
  }
  Image out(nw, nh);
  // Pixels take 4 bytes and rows follow each other without gaps; each pass copies the kept span of
  // one row.
  for (int j = 0; j < nh; ++j)
    std::copy_n(snimak.pixels().begin() + (static_cast<size_t>(j + y0) * w + x0) * 4, static_cast<size_t>(nw) * 4,
                out.pixels().begin() + static_cast<size_t>(j) * nw * 4);
  return out;
}

bool ScreenShotKontroler::PrikaziSliku(const std::string& fajl, bool iseci) {
  auto* folder = engine().Service<DataFolder>();
  auto* codec = engine().Service<ImageCodec>();
  std::optional<std::string> bytes = folder ? folder->Read(fajl) : std::nullopt;
  std::string error;
  std::optional<Image> image = bytes && codec ? codec->DecodePng(*bytes, &error) : std::nullopt;
  if (!image) {
    Log::Error("photo: cannot read " + fajl + (error.empty() ? "" : ": " + error));
    return false;
  }
  // A decoded image implies both folder and codec, so neither is tested again. When writing back
  // fails, the cut picture is still shown and the result is still true.
  if (iseci) {
    *image = IseciNa916(*image);
    std::optional<std::string> png = codec->EncodePng(*image);
    if (!png || !folder->WriteAtomic(fajl, *png)) Log::Error("photo: cannot write the cut photo " + fajl);
  }
  PodesiScaleSlike();
  if (auto* dev = engine().Service<GraphicsDevice>()) dev->PutPicture(kImeTeksture, *image);
  if (MaterijalSlike && MaterijalSlike->material()) MaterijalSlike->material()->mainTexture = kImeTeksture;
  return true;
}

void ScreenShotKontroler::Galerija() {
  const int broj = KeyStore::GetIntInRange(kKljucBroja, 0, 0, KeyStore::kNajveciBrojac);
  if (broj == 0) {
    Poruka("UpaliPraznaGalerijaDijalog");
    return;
  }
  PodesiOdnos();
  const std::string fajl = FajlSlike(broj);
  auto* folder = engine().Service<DataFolder>();
  if (!folder || !folder->Exists(fajl)) return;
  // Slikanje has already cut its photo where needed, so no cut is asked for here. putanja changes
  // only after the photo is shown, so a failed read leaves the earlier path in place.
  if (!PrikaziSliku(fajl, false)) return;
  if (auto full = folder->FullPath(fajl)) putanja = full->string();
  Poruka("UpaliShare");
}

}  // namespace bamboo
