/*
 * Shows the saved fortune card and turns taps on its buttons into closing, saving or sharing.
 * OnEnable reads and decodes the file into a named texture. Update then pairs a press with its
 * release and gives the object's name to KlikNa2DObjekat, which leaves through kontrolaProtoka,
 * messages the bridge at once, or starts the delayed Deljenje routine. Messages go to the object
 * "Komunikacija" and are dropped when it is absent.
 */
#include "ui/photos/ShareScreenDovovadAzared.h"

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/flow/TapPattern.h"
#include "core/screen/ClickGate.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/Konstante.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/services/DataFolder.h"
#include "ui/photos/KopijaZaShare.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(ShareScreenDovovadAzared);

namespace {
constexpr const char* kImeTeksture = "#DovovadAzared";
void Mostu(Engine& engine, const char* metoda, const std::string& arg) {
  if (GameObject* most = engine.Find("Komunikacija")) most->SendMessage(metoda, arg, SendMessageOptions::DontRequireReceiver);
}
}  // namespace

void ShareScreenDovovadAzared::Bind(FieldBinder& b) {
  b("HudCamera", HudCamera)("matGlavni", matGlavni)("kontrolaProtoka", kontrolaProtoka)("kontrolaZvuka", kontrolaZvuka);
  b("putanjaZaSerovanje", putanjaZaSerovanje)("path", path)("brojka", brojka);
}

void ShareScreenDovovadAzared::OnEnable() {
  // Update skips this frame, so the tap or Back that switched the screen on is not read a second
  // time here.
  upaljenFrame_ = time().frameCount();
  rez2dKamera.clear();
  auto* folder = engine().Service<DataFolder>();
  auto full = folder ? folder->FullPath(kFajl) : std::nullopt;
  // Set before the picture is decoded, so saving and sharing have a path even when the card cannot
  // be shown; without a full path the short name stands in.
  path = full ? full->string() : kFajl;
  Mostu(engine(), "LogujFlurryDogadjaj", "ScreenShotEkranCookieFortune");
  auto* codec = engine().Service<ImageCodec>();
  std::optional<std::string> bytes = folder ? folder->Read(kFajl) : std::nullopt;
  std::optional<Image> slika = bytes && codec ? codec->DecodePng(*bytes) : std::nullopt;
  // A missing service, a missing file and a PNG that does not decode all end here, leaving the
  // material as it was.
  if (!slika) {
    Log::Info("Greska nema je slika");
    return;
  }
  if (auto* dev = engine().Service<GraphicsDevice>()) dev->PutPicture(kImeTeksture, *slika);
  if (matGlavni && matGlavni->material()) matGlavni->material()->mainTexture = kImeTeksture;
}

void ShareScreenDovovadAzared::Klik() const {
  if (KontrolaZvuka* z = kontrolaZvuka ? kontrolaZvuka : KontrolaZvuka::kontrolaZvuka) z->PustiZvuk(0);
}

void ShareScreenDovovadAzared::Update() {
  if (time().frameCount() == upaljenFrame_) return;
  Input& in = Input::Of(engine());
  if (in.BackPressed() && !Konstante::dialogActive) {
    // With Chartboost up, Back only asks for it to be hidden. Otherwise Back leaves, and the
    // return keeps the same frame's tap from acting on the screen left behind.
    if (Konstante::Chartboost) {
      Mostu(engine(), "SkloniChartboost", "");
    } else {
      if (kontrolaProtoka) kontrolaProtoka->UpaliPrethodnuSobu();
      return;
    }
  }
  if (!HudCamera || !isActiveAndEnabled() || Konstante::dialogActive) return;
  const Vec2 tacka{in.mousePosition().x, in.mousePosition().y};
  if (in.GetMouseButtonDown(0)) {
    rez2dKamera = pom = ClickGate::ImeObjekta(*HudCamera, tacka);
    TapPattern::SetPressedFlag(engine(), pom, true);
  }
  if (in.GetMouseButtonUp(0)) {
    // A click needs press and release over the same object; pom remembers the pressed one, so its
    // flag is cleared wherever the finger lifts.
    if (ClickGate::ImeObjekta(*HudCamera, tacka) == rez2dKamera) KlikNa2DObjekat(rez2dKamera);
    TapPattern::SetPressedFlag(engine(), pom, false);
  }
}

void ShareScreenDovovadAzared::KlikNa2DObjekat(std::string imeObjekta) {
  if (imeObjekta == "xDugme") {
    Klik();
    if (kontrolaProtoka) kontrolaProtoka->UpaliPrethodnuSobu();
  } else if (imeObjekta == "SaveDugme") {
    Klik();
    Mostu(engine(), "OsveziGaleriju", path);
  } else if (const std::string korak = share::KorakZaDugme(imeObjekta); !korak.empty()) {
    Klik();
    Podeli(korak);
  }
}

void ShareScreenDovovadAzared::Podeli(const std::string& korak) {
  putanjaZaSerovanje = path;
  StartRoutine(korak, Deljenje(korak));
}

// Takes the step by value: the routine outlives the caller's string across the wait, and a
// reference would dangle.
Routine ShareScreenDovovadAzared::Deljenje(std::string korak) {
  co_await Wait(0.5);
  // Looked up before copying, so no copy is made when nobody can receive it.
  if (!engine().Find("Komunikacija")) co_return;
  if (auto kopija = share::Kopiraj(engine(), kFajl, share::JeInstagram(korak)))
    Mostu(engine(), share::PorukaZaKorak(korak).c_str(), *kopija);
}

}  // namespace bamboo
