/*
 * Runs a purchase from the tap on a button to the potion's effect on the pet. A tap closes the
 * drawer, compares the price with the diamonds held, and either throws a clone of the picture or
 * opens the diamond shop. The clone reports back by its object name, which is how PaoPotion finds
 * the price to take and StvarnoPaoPotion the effect to show and the action to run. The open state
 * is kept in two global flags, prikazanEkran and Konstante::drawerActive, which are cleared at
 * different moments.
 */
#include "pet/potions/PotionsDijalog.h"

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/flow/ZvukIEkrani.h"
#include "core/state/CoinsKontroler.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "pet/needs/KontrolaEnergija.h"
#include "pet/potions/PadajPotion.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PotionsDijalog);

namespace {

constexpr int kZvukOtvaranja = 172;
constexpr int kZvukSletanja = 182;
constexpr int kZvukAdult = 191;
constexpr int kZvukBaby = 192;
constexpr int kZvukHungry = 194;
constexpr int kRedPotiona = 51;  // the falling potion is drawn over the room and the drawer

constexpr int kBubble = 0, kTruth = 1, kBaby = 2, kAdult = 3, kHungry = 4;

// Every renderer under the clone keeps its place relative to the clone's own, which becomes `red`.
void PodesiRed(GameObject& klon, int red) {
  // The shift is measured from the clone's own renderer, or from 0 if it has none. With an own
  // order of 10 and a target of 51 everything moves by 41, so a child at 12 ends at 53 and still
  // draws over its parent.
  auto* glavni = klon.GetComponent<Renderer>();
  int pomak = red - (glavni ? glavni->sortingOrder : 0);
  // The lambda gets itself as a parameter because a lambda held in an auto variable cannot call
  // itself by name.
  auto pomeri = [&](auto& self, GameObject& o) -> void {
    for (auto* r : o.GetComponents<Renderer>()) r->sortingOrder += pomak;
    for (GameObject* c : o.children()) self(self, *c);
  };
  pomeri(pomeri, klon);
}

}  // namespace

int PotionsDijalog::PotionZaDugme(std::string_view ime) {
  for (size_t i = 0; i < kPotioni.size(); ++i)
    if (kPotioni[i].dugme == ime) return static_cast<int>(i);
  return -1;
}

int PotionsDijalog::PotionZaKlon(std::string_view ime) {
  for (size_t i = 0; i < kPotioni.size(); ++i)
    if (kPotioni[i].klon == ime) return static_cast<int>(i);
  return -1;
}

void PotionsDijalog::Bind(FieldBinder& b) {
  b("kamera", kamera)("potioniSlicice", potioniSlicice)("efekti", efekti)("kontrolaEnergija", kontrolaEnergija);
  b("animacije", animacije)("kontrolaProtoka", kontrolaProtoka)("coinsKontroler", coinsKontroler);
  b("animator", animator)("putanja", putanja)("soba", soba);
}

void PotionsDijalog::OnDestroy() {
  // The flags are global and outlive the scene; a drawer that goes with its scene leaves them clear.
  if (prikazanEkran) {
    prikazanEkran = false;
    Konstante::drawerActive = false;
  }
}

void PotionsDijalog::InspectExtra(nlohmann::json& out) const {
  out["prikazanEkran"] = prikazanEkran;
  out["padajuci"] = padajuci_;
}

void PotionsDijalog::Reakcija(const char* metoda, const std::string& arg) {
  if (!animacije) {
    Log::Warning(Log::Cat("PotionsDijalog: no animation controller for ", metoda));
    return;
  }
  if (arg.empty())
    animacije->SendMessage(metoda);
  else
    animacije->SendMessage(metoda, arg);
}

void PotionsDijalog::PustiZvukInterface(int n) { ekrani::PustiZvukInterface(engine(), n); }

void PotionsDijalog::PrikaziEkran() {
  // Silencing comes first; done after the next line it would cut off the opening sound as well.
  ekrani::ZaustaviSveZvuke(engine());
  PustiZvukInterface(kZvukOtvaranja);
  prikazanEkran = true;
  Reakcija("PustiIdle", "potions");
  // A close just before would otherwise clear the flag of the drawer opened now.
  CancelInvoke("UgasiDrawer");
  Konstante::drawerActive = true;
  if (animator) animator->SetBool("dijalogAktivan", true);
  // Update skips this frame, so the tap that opened the drawer is not also read as a tap inside
  // it.
  otvorenFrame_ = time().frameCount();
}

void PotionsDijalog::ZatvoriEkran() {
  // prikazanEkran falls at once, so no further tap is handled, while drawerActive stays set for
  // another 0.1 s. Code that reads drawerActive therefore still sees the drawer as open just after
  // the closing tap.
  prikazanEkran = false;
  if (animator) animator->SetBool("dijalogAktivan", false);
  Invoke("UgasiDrawer", kGasenjeDrawera);
}

void PotionsDijalog::UgasiDrawer() { Konstante::drawerActive = false; }

void PotionsDijalog::Update() {
  // Closed, the drawer leaves the Back key and the taps to the room under it.
  if (!prikazanEkran || time().frameCount() == otvorenFrame_) return;
  if (Input::Of(engine()).BackPressed()) {
    if (!Konstante::Chartboost) {
      ZatvoriEkran();
      return;
    }
    // With the Chartboost flag set, Back is passed on to this object and the drawer stays open.
    if (GameObject* k = engine().Find("Komunikacija")) k->SendMessage("SkloniChartboost");
  }
  if (kamera) taps_.Update(*kamera, [this](const std::string& n) { KlikNa2DObjekat(n); });
}

void PotionsDijalog::KlikNa2DObjekat(std::string ime) {
  // The method is also registered to be called by name, so it checks the open state itself and
  // does not rely on Update having done so.
  if (!prikazanEkran) return;
  if (ime == "boxIza") {
    ZatvoriEkran();
    return;
  }
  int potion = PotionZaDugme(ime);
  if (potion < 0) return;
  // Any potion button closes the drawer, whether or not the potion can be afforded; names that
  // match no potion have already returned and leave it open.
  ZatvoriEkran();
  // The diamonds are only looked at here; they are taken when the potion lands.
  if (Konstante::brojDijamanata >= kPotioni[potion].cena) {
    // Nothing is reserved for a potion in the air. With 300 diamonds both 250-diamond potions can
    // be thrown one after the other; the first to land leaves 50, and the second then opens the
    // shop in PaoPotion.
    InstancirajPotion(potion);
  } else if (kontrolaProtoka) {
    kontrolaProtoka->UpaliShopZaDijamante();
  }
}

// A drawer with no room assigned counts as being in an open room, so its potions can land.
bool PotionsDijalog::SobaOtvorena() const { return !soba || soba->activeInHierarchy(); }

void PotionsDijalog::InstancirajPotion(int potion) {
  GameObject* slika = potion < static_cast<int>(potioniSlicice.size()) ? potioniSlicice[potion] : nullptr;
  if (!slika) {
    Log::Warning(Log::Cat("PotionsDijalog: potion ", potion, " has no picture"));
    return;
  }
  // Without a fall frame the clone goes beside its picture, under the same parent.
  GameObject* roditelj = putanja ? putanja : slika->parent();
  GameObject* klon = engine().scenes().Clone(*slika, roditelj);
  if (!klon) return;
  // PaoPotion looks the potion up by this exact name, so it has to match the klon entry of the
  // table.
  klon->SetName(std::string(kPotioni[potion].klon));
  // Where the picture is on screen, with no rotation, in the fall frame's coordinates.
  Affine uOkvir = roditelj ? roditelj->transform().worldMatrix().Inverse() : Affine{};
  Vec3 p = uOkvir.Apply(slika->transform().position());
  Vec3 s = slika->transform().lossyScale(), r = roditelj ? roditelj->transform().lossyScale() : Vec3::One();
  klon->transform().setLocalPosition({p.x, p.y, 0});
  klon->transform().setLocalEulerAngles({});
  // Dividing by the parent's scale keeps the size seen on screen: a picture at world scale 2 under
  // a parent at 0.5 gets local scale 4.
  klon->transform().setLocalScale({s.x / r.x, s.y / r.y, s.z / r.z});
  PodesiRed(*klon, kRedPotiona);
  klon->SetActive(true);
  auto* pad = klon->AddComponent<PadajPotion>();
  pad->potions = this;
  // Each count added here is taken back by either PaoPotion or OdbacenPotion.
  ++padajuci_;
}

void PotionsDijalog::OdbacenPotion() {
  if (padajuci_ > 0) --padajuci_;
}

void PotionsDijalog::PaoPotion(std::string ime) {
  if (padajuci_ > 0) --padajuci_;
  int potion = PotionZaKlon(ime);
  if (potion >= 0) {
    // This one call both checks the balance and pays, so a refusal ends the landing here with no
    // effect shown and no action run. A missing coin controller is treated as a refusal, so no
    // potion is given away unpaid.
    if (!coinsKontroler || !coinsKontroler->ProveriDaLiImaDovoljnoDijamanataIKupi(kPotioni[potion].cena)) {
      // Spent on something else while it fell (a second potion landed first).
      Log::Info(Log::Cat("PotionsDijalog: ", ime, " landed without enough diamonds"));
      if (kontrolaProtoka) kontrolaProtoka->UpaliShopZaDijamante();
      return;
    }
  }
  StartRoutine("StvarnoPaoPotion", StvarnoPaoPotion(ime));
}

// The name is taken by value because the routine outlives the call that starts it; a reference
// could dangle after the first wait.
Routine PotionsDijalog::StvarnoPaoPotion(std::string ime) {
  auto pokazi = [this](int i) {
    if (i < 0 || i >= static_cast<int>(efekti.size()) || !efekti[i]) return;
    // Shown again from its start when the last showing is still running.
    efekti[i]->SetActive(false);
    efekti[i]->SetActive(true);
  };
  // Entry 0 is the general landing effect, shown together with the potion's own one.
  pokazi(0);
  int potion = PotionZaKlon(ime);
  if (potion >= 0) pokazi(kPotioni[potion].efekat);
  PustiZvukInterface(kZvukSletanja);
  Reakcija("PromenioDekorSobe");
  co_await Wait(kCekanjeDejstva);
  switch (potion) {
    case kBaby: SmanjiModelNaBaby(); break;
    case kAdult: PovecajModelNaAdult(); break;
    case kHungry: PopioPotionHungry(); break;
    case kBubble: BubblyPotion(); break;
    case kTruth: TruthPotion(); break;
    default: break;
  }
}

void PotionsDijalog::SmanjiModelNaBaby() {
  // The size and level are stored before the scene load is asked for at the end.
  KeyStore::SetInt("velicinaModela", 1);
  KeyStore::SetInt("prethodnoSmanjenaNaLevel", Konstante::level);
  if (kontrolaEnergija) kontrolaEnergija->PopioPotionBaby();
  PustiZvukInterface(kZvukBaby);
  if (kontrolaProtoka) kontrolaProtoka->UcitajScenuMali();
}

void PotionsDijalog::PovecajModelNaAdult() {
  KeyStore::SetInt("velicinaModela", 5);
  KeyStore::SetInt("prethodnoSmanjenaNaLevel", Konstante::level);
  if (kontrolaEnergija) kontrolaEnergija->PopioPotionAdult();
  PustiZvukInterface(kZvukAdult);
  KeyStore::SetString("PopioJednomAdult", "ssss");
  if (kontrolaProtoka) kontrolaProtoka->UcitajScenuVeliki();
}

void PotionsDijalog::PopioPotionHungry() {
  PustiZvukInterface(kZvukHungry);
  if (kontrolaEnergija) kontrolaEnergija->PopioPotionHungry();
}

void PotionsDijalog::BubblyPotion() { Reakcija("PopioPotionBubble"); }

void PotionsDijalog::TruthPotion() {
  if (kontrolaProtoka) kontrolaProtoka->FortuneSoba();
}

}  // namespace bamboo
