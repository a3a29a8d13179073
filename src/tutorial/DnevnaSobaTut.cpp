/*
 * Turns touches in the living room into tickling of the pet or clicks on HUD buttons, and decides
 * what the easel's canvas shows. Update hands a press to Pritisak, which stores the names of the
 * objects under the finger, and a release to Otpustanje, which acts on those stored names; the two
 * share rez2dKamera, pom, pritisnuto and PoceoStomak. Reactions go out to the animation, energy
 * and flow components. OnEnable resets the touch and runs PodesiSlikuNaPlatnu, which passes the
 * stored path through PutanjaUFolderu before reading.
 */
#include "tutorial/DnevnaSobaTut.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "core/flow/TapPattern.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/KeyStore.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/Presentation.h"
#include "engine/render/Renderer.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Resources.h"
#include "pet/pose/PodesavanjeModela.h"
#include "tutorial/KontrolaAnimacijaTut.h"
#include "tutorial/KontrolaEnergijaTut.h"
#include "tutorial/KontrolaProtokaKrozEkraneTut.h"
#include "tutorial/TutorijalPomoc.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(DnevnaSobaTut);

namespace {

constexpr const char* kTeksturaPrazna = "TutorijalPlatnoPrazno";

// Compared exactly, case included, with the name found under the main camera, so renaming either
// object in the scene ends the tickling.
bool DeoLjubimcaZaMazenje(const std::string& ime) { return ime == "StomakKol" || ime == "GlavaKol"; }

}  // namespace

void DnevnaSobaTut::Bind(FieldBinder& b) {
  b("HudCamera", HudCamera)("MainCamera", MainCamera)("kontrolaProtokaKrozEkrane", kontrolaProtokaKrozEkrane)(
      "animacije", animacije)("energije", energije)("podModela", podModela)("kontrolaZvuka", kontrolaZvuka)(
      "AktivnoDugmeZaSobu", AktivnoDugmeZaSobu)("BubbleMazenja", BubbleMazenja)("platno", platno);
}

void DnevnaSobaTut::InspectExtra(nlohmann::json& e) const {
  e["PoceoStomak"] = PoceoStomak;
  e["OnemoguciKlik"] = OnemoguciKlik;
  e["rez2dKamera"] = rez2dKamera;
  e["rez3dKamera"] = rez3dKamera;
}

// "dnevnaTut" is none of the idle names PustiIdle tests for, so it lands in the last branch and
// plays an ordinary standing idle.
void DnevnaSobaTut::Start() {
  Sirina = MainCamera ? MainCamera->pixelWidth() : static_cast<float>(Presentation::Of(engine()).screenWidth());
  if (animacije) animacije->PustiIdle("dnevnaTut");
  tutorijal::Dogadjaj(engine(), "Tutorijal_Step_01_TutorialStarted");
}

// Clearing pritisnuto makes a release count only after a press seen since this enable. The canvas
// is set up again each time, so a path stored while the room was off is picked up.
void DnevnaSobaTut::OnEnable() {
  if (podModela) podModela->PodesiModel();
  Presentation::Of(engine()).ambientLight = {1, 1, 1, 1};
  OnemoguciKlik = false;
  pritisnuto = false;
  tutorijal::Prikazi(AktivnoDugmeZaSobu, true);
  PodesiSlikuNaPlatnu();
}

// A button still held would keep its pressed look, since Update no longer sees the release; the
// flag is therefore dropped here.
void DnevnaSobaTut::OnDisable() {
  if (AktivnoDugmeZaSobu && AktivnoDugmeZaSobu->activeSelf()) AktivnoDugmeZaSobu->SetActive(false);
  TapPattern::SetPressedFlag(engine(), pom, false);
  pom.clear();
}

// Back is handled before the OnemoguciKlik test, so it works while touches are blocked. Press
// comes before release, so a tap that falls within one frame is still handled as a pair.
void DnevnaSobaTut::Update() {
  tutorijal::NazadPreskace(engine(), kontrolaProtokaKrozEkrane);
  if (OnemoguciKlik) return;
  Input& in = Input::Of(engine());
  if (in.GetMouseButtonDown(0)) Pritisak();
  if (in.GetMouseButtonUp(0)) Otpustanje();
}

// The HUD wins: the pet reacts only when no HUD object lies under the finger.
void DnevnaSobaTut::Pritisak() {
  pritisnuto = true;
  PozicijaMisPocetna = tutorijal::Prst(engine());
  rez2dKamera = tutorijal::ImeIspod(HudCamera, PozicijaMisPocetna);
  rez3dKamera = tutorijal::ImeIspod(MainCamera, PozicijaMisPocetna);
  if (rez2dKamera.empty()) {
    if (DeoLjubimcaZaMazenje(rez3dKamera)) PoceoStomakGolicanje();
  } else {
    pom = rez2dKamera;
    TapPattern::SetPressedFlag(engine(), pom, true);
  }
}

// A click needs press and release on the same HUD object: pressing "SkipDugme" and lifting
// elsewhere only clears the pressed flag. A tickle ends wherever the finger lifts.
void DnevnaSobaTut::Otpustanje() {
  if (!pritisnuto) return;
  pritisnuto = false;
  PozicijaMisKrajnja = tutorijal::Prst(engine());
  const std::string hud = tutorijal::ImeIspod(HudCamera, PozicijaMisKrajnja);
  if (rez2dKamera.empty()) {
    if (PoceoStomak) ZavrsiStomakGolicanje();
  } else if (hud == rez2dKamera) {
    KlikNa2DObjekat(hud);
  }
  TapPattern::SetPressedFlag(engine(), pom, false);
  pom.clear();
}

// With a full meter PoceoStomak stays false, so the release does not call ZavrsiStomakGolicanje
// either.
void DnevnaSobaTut::PoceoStomakGolicanje() {
  if (!energije || energije->VratiEnergijuDnevna() >= 100) return;
  if (kontrolaProtokaKrozEkrane) kontrolaProtokaKrozEkrane->StopirajKorutinuMazenjeDnevna();
  Log::Info("Poceo stomak ili glava mazenje");
  PoceoStomak = true;
  if (animacije) animacije->PoceoGolicanje();
  energije->Mazenje();
  tutorijal::Prikazi(BubbleMazenja, false);
}

// Ends the animation side only; the refill begun by energije->Mazenje() is not called off here.
void DnevnaSobaTut::ZavrsiStomakGolicanje() {
  Log::Info("Zavrshio stomak ili glava mazenje");
  PoceoStomak = false;
  if (animacije) animacije->ZavrshioGolicanje();
}

// The interface sound plays for any HUD object clicked, even one that has no action below.
void DnevnaSobaTut::KlikNa2DObjekat(std::string imeObjekta) {
  tutorijal::ZvukInterfejs(kontrolaZvuka, 0);
  if (imeObjekta == "KuhinjaSobaDugme") {
    if (kontrolaProtokaKrozEkrane) kontrolaProtokaKrozEkrane->UpaliSobuKuhinju();
  } else if (imeObjekta == "SkipDugme") {
    if (kontrolaProtokaKrozEkrane) kontrolaProtokaKrozEkrane->PreskociTutorijal();
  }
}

// ---------------------------------------------------------------- the canvas

std::string DnevnaSobaTut::PutanjaUFolderu(const std::string& putanja, const std::string& koren) {
  namespace fs = std::filesystem;
  if (putanja.empty() || koren.empty()) return {};
  std::error_code ec;
  // The error_code overloads report failure through ec instead of throwing, and an unresolvable
  // path counts as outside. Resolving both sides also removes ".." parts, which a plain comparison
  // of names would let through.
  const fs::path root = fs::weakly_canonical(fs::path(koren), ec);
  if (ec) return {};
  fs::path p(putanja);
  if (p.is_relative()) p = root / p;
  const fs::path full = fs::weakly_canonical(p, ec);
  if (ec || !fs::is_regular_file(full, ec)) return {};
  // Inside means below the folder, part by part: "/data2/x" is not inside "/data".
  auto r = root.begin(), f = full.begin();
  // For root "/data" and file "/data/a/b.png" the parts "/" and "data" match, f stops at "a", and
  // the result is "a/b.png".
  for (; r != root.end(); ++r, ++f)
    if (f == full.end() || *r != *f) return {};
  // Equal paths leave no part below the root, hence no file name to return.
  if (f == full.end()) return {};
  return full.lexically_relative(root).generic_string();
}

// Only assigns a texture name, so the picture has to be put on the device first. SetActive(true)
// also brings back a canvas hidden by an earlier call.
bool DnevnaSobaTut::PostaviSliku(const std::string& tekstura) {
  auto* mesh = platno ? platno->GetComponent<MeshRenderer>() : nullptr;
  if (!mesh || !mesh->material()) return false;
  mesh->material()->mainTexture = tekstura;
  platno->SetActive(true);
  return true;
}

void DnevnaSobaTut::PraznaSlika() {
  if (auto* dev = engine().Service<GraphicsDevice>())
    dev->PutPicture(kTeksturaPrazna, Image(kVelicinaPrazne, kVelicinaPrazne, Rgba{255, 255, 255, 255}));
  PostaviSliku(kTeksturaPrazna);
}

void DnevnaSobaTut::PodesiSlikuNaPlatnu() {
  if (!platno) {
    Log::Info("PLATNO je NULL");
    return;
  }
  const std::string putanja = KeyStore::GetString(kKljucSlike);
  if (putanja.empty()) {
    Log::Info("******************* Jos uvek nije shreovao sliku *****************************");
    auto* res = engine().Service<Resources>();
    if (res && res->Exists(kPodrazumevanaSlika)) {
      PostaviSliku(kPodrazumevanaSlika);
    } else {
      // No default page among the resources: the easel keeps its own painting.
      platno->SetActive(false);
    }
    return;
  }
  auto* folder = engine().Service<DataFolder>();
  const std::string fajl = folder ? PutanjaUFolderu(putanja, folder->root().string()) : std::string();
  if (fajl.empty()) {
    Log::Warning("canvas: the stored picture is not a file inside the data folder; the canvas stays blank");
    PraznaSlika();
    return;
  }
  std::optional<std::string> bajtovi = folder->Read(fajl);
  auto* codec = engine().Service<ImageCodec>();
  std::string greska;
  std::optional<Image> slika = bajtovi && codec ? codec->DecodePng(*bajtovi, &greska) : std::nullopt;
  auto* dev = engine().Service<GraphicsDevice>();
  // One exit for four cases: unreadable file, no codec, failed decoding, no graphics device.
  // greska adds detail only if the decoder filled it.
  if (!slika || !dev) {
    Log::Warning("canvas: the stored picture is not a PNG picture" + (greska.empty() ? "" : ": " + greska) +
                 "; the canvas stays blank");
    PraznaSlika();
    return;
  }
  dev->PutPicture(kTeksturaPlatna, *slika);
  PostaviSliku(kTeksturaPlatna);
}

}  // namespace bamboo
