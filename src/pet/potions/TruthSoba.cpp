/*
 * Runs the fortune teller's room from taps to the card with a fortune. Update pairs each press
 * with its release and passes the name of the object hit to the HUD or the scene handler; a hit on
 * the ball starts OdradiTruthSekvencu. That routine clears mozeKlik while it runs, which shuts out
 * both taps and the Back key. nijeOdradioSekvencu tells the first run after the room is shown from
 * later ones: the first uses the fortune picked in OnEnable, the others pick a new one.
 */
#include "pet/potions/TruthSoba.h"

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/flow/ZvukIEkrani.h"
#include "core/screen/ClickGate.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "core/text/Jezici.h"
#include "core/text/TekstoviFajla.h"
#include "core/text/xmlParserKojiVracaTekst.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/input/Physics.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Text.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(TruthSoba);

namespace {
constexpr int kZvukLopte = 177;

// The name under the finger among what this camera draws: the interface ray sees only the HUD, the
// scene ray only the room.
std::string Ispod(const Camera* kamera, Vec2 ekran) {
  // An empty name stands for no hit, both for a missing camera and for a ray that meets nothing;
  // Update relies on this when it tests the stored names.
  if (!kamera) return "";
  Ray ray = kamera->ScreenPointToRay({ekran.x, ekran.y, Physics::kTapStart});
  RaycastHit hit;
  if (!ClickGate::Raycast(ray.origin, ray.direction, hit, Physics::kTapLength, kamera->cullingMask)) return "";
  return hit.name();
}
}  // namespace

void TruthSoba::Bind(FieldBinder& b) {
  b("hudKamera", hudKamera)("mainKamera", mainKamera)("kontrolaProtoka", kontrolaProtoka);
  b("introDijalog", introDijalog)("truthText", truthText)("modelAnim", modelAnim)("porukaDijalog", porukaDijalog);
  b("duhEfekat", duhEfekat)("tekstovi", tekstovi)("introTekstovi", introTekstovi);
}

void TruthSoba::InspectExtra(nlohmann::json& out) const {
  out["nijeOdradioSekvencu"] = nijeOdradioSekvencu;
  out["mozeKlik"] = mozeKlik;
  out["brojTeksta"] = brojTeksta_;
}

// The split is nearly even: 0 to 32 and 33 to 65 are 33 values each, and 66 to 99 are 34.
int TruthSoba::ZvukLopte(int r) { return r <= 32 ? 115 : r < 66 ? 116 : 117; }

void TruthSoba::PostaviTekst(TextMesh* t, int n) {
  if (!t || !tekstovi) return;
  t->text = tekstovi->VratiMiTekstFortuneTeller(n);
  // The font is set along with the text, since it depends on the language in use.
  t->font = std::string(FontFamilije(FontKlasaZaJezik(lokalizacija::TrenutniJezik())));
}

void TruthSoba::IzaberiTekst() {
  brojTeksta_ = GameRandom(engine()).Range(0, kBrojTekstova);
  PostaviTekst(truthText, brojTeksta_);
}

void TruthSoba::PrikaziPoruku(bool prikazi) {
  if (!porukaDijalog) return;
  if (auto* a = porukaDijalog->GetComponent<Animator>()) a->SetBool("Show", prikazi);
}

void TruthSoba::OnEnable() {
  // Update ignores this frame, so the tap that led into the room does not act in it too.
  upaljenFrame_ = time().frameCount();
  // A sequence cut short by the room being hidden must not leave it deaf to taps.
  mozeKlik = true;
  pritisnutHud_.clear();
  pritisnutScena_.clear();
  if (!KeyStore::HasKey(kKljucIntro)) {
    // The key is written as the intro opens, not when it is closed, so leaving the room early
    // still counts as having seen it.
    KeyStore::SetString(kKljucIntro, "aaa");
    if (introDijalog) introDijalog->SetActive(true);
    for (size_t i = 0; i < introTekstovi.size(); ++i)
      PostaviTekst(introTekstovi[i], kPrviTekstIntroa + static_cast<int>(i));
  } else if (introDijalog) {
    introDijalog->SetActive(false);
  }
  IzaberiTekst();
  nijeOdradioSekvencu = true;
  if (kontrolaProtoka) {
    kontrolaProtoka->UgasiSveBubblove();
    kontrolaProtoka->UgasiSveBubbloveZaSpavacu();
  }
}

void TruthSoba::OnDisable() {
  ekrani::ZaustaviSveZvuke(engine());
  // The card is switched off here and nijeOdradioSekvencu is set again in OnEnable; the two belong
  // together, because only a first run switches the card on.
  if (porukaDijalog) porukaDijalog->SetActive(false);
  if (duhEfekat) duhEfekat->SetActive(false);
}

void TruthSoba::Update() {
  if (!mozeKlik || time().frameCount() == upaljenFrame_) return;
  Input& input = Input::Of(engine());
  if (input.BackPressed()) {
    if (Konstante::Chartboost) {
      if (GameObject* k = engine().Find("Komunikacija")) k->SendMessage("SkloniChartboost");
    } else if (introDijalog && introDijalog->activeSelf()) {
      introDijalog->SetActive(false);
    } else if (kontrolaProtoka) {
      kontrolaProtoka->UpaliSobuDnevnu();
    }
    // Back uses up the frame, so a tap made in the same frame is not looked at.
    return;
  }
  Vec3 m = input.mousePosition();
  Vec2 p{m.x, m.y};
  if (input.GetMouseButtonDown(0)) {
    pritisnutHud_ = Ispod(hudKamera, p);
    pritisnutScena_ = Ispod(mainKamera, p);
  }
  if (input.GetMouseButtonUp(0)) {
    std::string hud = Ispod(hudKamera, p);
    std::string scena = Ispod(mainKamera, p);
    // A press that began on the HUD belongs to the HUD: if the finger is released elsewhere
    // nothing happens, even when the same scene object lay under both points.
    if (!pritisnutHud_.empty()) {
      if (hud == pritisnutHud_) KlikNa2DObjekat(hud);
    } else if (!pritisnutScena_.empty() && scena == pritisnutScena_) {
      KlikNa3DObjekat(scena);
    }
    pritisnutHud_.clear();
    pritisnutScena_.clear();
  }
}

void TruthSoba::KlikNa2DObjekat(std::string ime) {
  if (ime == "CloseDuggme") {
    ekrani::PustiZvukInterface(engine(), 0);
    if (kontrolaProtoka) kontrolaProtoka->UpaliSobuDnevnu();
  } else if (ime == "xDugmeTruthIntro" || ime == "OKDugmeIntro") {
    ekrani::PustiZvukInterface(engine(), 0);
    if (introDijalog) introDijalog->SetActive(false);
  }
}

void TruthSoba::KlikNa3DObjekat(std::string ime) {
  if (ime != "MagicBallColl") return;
  StartRoutine("OdradiTruthSekvencu", OdradiTruthSekvencu());
  if (KontrolaZvuka* z = KontrolaZvuka::kontrolaZvuka) {
    z->PustiZvukSaKasnjenjemFunkcija(kZvukLopte, 0.3f);
    z->PustiZvukSaKasnjenjemFunkcija(ZvukLopte(GameRandom(engine()).Range(0, 100)), 0.5f);
  }
}

Routine TruthSoba::OdradiTruthSekvencu() {
  mozeKlik = false;
  if (modelAnim) modelAnim->SetTrigger("BallClicked");
  // On later runs the old card is dismissed at the start and the text is changed only 4 s
  // afterwards, so the new fortune does not appear on a card still being read.
  if (!nijeOdradioSekvencu) {
    if (duhEfekat) duhEfekat->SetActive(false);
    PrikaziPoruku(false);
  }
  co_await Wait(2);
  if (duhEfekat) duhEfekat->SetActive(true);
  co_await Wait(2);
  if (nijeOdradioSekvencu) {
    if (porukaDijalog) porukaDijalog->SetActive(true);
    PrikaziPoruku(true);
    nijeOdradioSekvencu = false;
  } else {
    IzaberiTekst();
    PrikaziPoruku(true);
  }
  // Taps stay blocked a little longer while the card comes in.
  co_await Wait(1.33);
  mozeKlik = true;
}

}  // namespace bamboo
