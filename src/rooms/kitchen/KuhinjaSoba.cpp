/*
 * Turns one finger's press, drag and release into feeding the pet, patting its head or tapping its
 * ears. Pritisak decides what the gesture is, asking the HUD camera first and the scene camera
 * only when nothing was hit there, and leaves the answer in flags and names that Vuci and
 * Otpustanje read. A drop ends in ZavrshioJeHranu, which feeds the pet and then tells the
 * carousel, or puts the item back. Turning the plates runs apart from the finger: Pomeri starts a
 * look that Update eases back to the middle.
 */
#include "rooms/kitchen/KuhinjaSoba.h"

#include <cmath>
#include <cstdlib>

#include "core/screen/ClickGate.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "economy/MisijeGlavnaKontrola.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/input/Physics.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "pet/needs/KontrolaEnergija.h"
#include "pet/pose/PodesavanjeModela.h"
#include "rooms/kitchen/KatalogHrane.h"
#include "rooms/kitchen/KontrolaHraneNova.h"
#include "rooms/kitchen/ZalihaHrane.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(KuhinjaSoba);

namespace {

constexpr int kZvukAdult = 191, kZvukBaby = 192, kZvukHungry = 194;
constexpr int kMisijaNapici = MisijeGlavnaKontrola::Mission29_Use_each_potion_once;
constexpr int kNajveciModel = 5;

// Potions skip the hunger and toilet checks and cost the other meters nothing, so feeding asks
// this at the check, the pick-up and the drop.
bool JeNapitak(std::string_view ime) { return ime.find("HranaPotions") != std::string_view::npos; }

std::string ImeIspod(const Camera* kamera, Vec2 ekran) {
  return kamera ? ClickGate::ImeObjektaKamere(*kamera, ekran) : "";
}

// The argument is the potion's number, 0 to 2, as in its item name. Without a mission controller
// nothing is reported.
void Misija(int argument) {
  if (MisijeGlavnaKontrola* m = MisijeGlavnaKontrola::kontrolaMisija) m->IspunjenZadatak(kMisijaNapici, 1, argument);
}

}  // namespace

void KuhinjaSoba::Bind(FieldBinder& b) {
  b("HudCamera", HudCamera)("MainCamera", MainCamera)("podModela", podModela)("animacije", animacije)(
      "avatarAnim", avatarAnim)("energije", energije)("kontrolaZvuka", kontrolaZvuka)("kontrolaHrane", kontrolaHrane)(
      "tanjiriAnim", tanjiriAnim)("efekatHrana", efekatHrana)("rukaZaHranu", rukaZaHranu)(
      "pozicijaUsta", pozicijaUsta)("vrednostiPozicijeUsta", vrednostiPozicijeUsta);
}

void KuhinjaSoba::InspectExtra(nlohmann::json& e) const {
  e["poceoHrana"] = poceoHrana;
  e["hranaJedna"] = hranaJedna ? hranaJedna->name() : "";
  e["razdaljinaOdUsta"] = razdaljinaOdUsta;
  e["PoceoGlava"] = PoceoGlava;
  e["PoceoSwipePrazno"] = PoceoSwipePrazno;
  e["PozicijaPogledaHranaTanjir"] = PozicijaPogledaHranaTanjir;
  e["lerpujPogled"] = lerpujPogled;
}

// Calls the method on each component of the object that lists it, not just the first. The error is
// logged only when none of those calls went through.
void KuhinjaSoba::Ljubimac(std::string_view metoda, const MessageArg& arg) {
  if (!animacije) {
    Log::Info(Log::Cat("KuhinjaSoba: no AnimationKontroler for ", metoda));
    return;
  }
  bool odgovorio = false;
  for (const auto& c : animacije->components())
    if (const MethodTableBase* t = c->Methods(); t && t->Has(metoda))
      odgovorio |= t->Call(c.get(), metoda, arg) == CallResult::Called;
  if (!odgovorio) Log::Error(Log::Cat("KuhinjaSoba: ", metoda, " has no receiver on '", animacije->name(), "'"));
}

void KuhinjaSoba::BrojAnimacije(int n) {
  if (avatarAnim) avatarAnim->SetInteger("BrojAnimacije", n);
}

void KuhinjaSoba::Pogled(float vodoravno, float uspravno) {
  if (!avatarAnim) return;
  avatarAnim->SetFloat("PozicijaGlaveVodoravno", vodoravno);
  avatarAnim->SetFloat("PozicijaGlaveUspravno", uspravno);
}

// ---------------------------------------------------------------- showing and hiding

void KuhinjaSoba::Start() { Sirina = float(Presentation::Of(engine()).screenWidth()); }

// The frame number is kept so that Update can ignore input during the frame in which the room
// appears.
void KuhinjaSoba::OnEnable() {
  upaljenFrame_ = time().frameCount();
  pritisnuto_ = false;
  PodesiModel();
  PaliGasiTutorijal(true);
}

void KuhinjaSoba::OnDisable() {
  // Hiding the room in mid-drag cancels the bite. The item goes back before hranaJedna is cleared,
  // because VratiHranu needs the pointer.
  if (poceoHrana) {
    VratiHranu();
    Ljubimac("PrekinuoHranu");
  }
  poceoHrana = PoceoGlava = PoceoSwipePrazno = lerpujPogled = pritisnuto_ = false;
  hranaJedna = nullptr;
}

void KuhinjaSoba::PodesiModel() {
  if (podModela) podModela->PodesiModelKuhinja();
  PodesiPozicijuUsta();
}

void KuhinjaSoba::PodesiPozicijuUsta() {
  if (!pozicijaUsta) return;
  // Sizes count from 1 and the table from 0, so size 5 reads element 4. A size of 0 gives -1,
  // which turns into a huge size_t and is stopped by the same range check as a size beyond the
  // table.
  const size_t i = size_t(PodesavanjeModela::Velicina() - 1);
  if (i >= vrednostiPozicijeUsta.size()) return;
  Vec3 p = pozicijaUsta->transform().localPosition();
  p.y = vrednostiPozicijeUsta[i];
  pozicijaUsta->transform().setLocalPosition(p);
}

// Passing true shows the hand only if the pet is hungry and the carousel counts no food; otherwise
// the hand stays as it was. Passing false hides it in any case.
void KuhinjaSoba::PaliGasiTutorijal(bool pali) {
  if (!rukaZaHranu) return;
  if (!pali)
    rukaZaHranu->SetActive(false);
  else if (Konstante::gladanJe && kontrolaHrane && kontrolaHrane->VratiBrojHrana() <= 0)
    rukaZaHranu->SetActive(true);
}

// ---------------------------------------------------------------- the finger

void KuhinjaSoba::Update() {
  // The look loses a fifth of its offset per frame: 7, 5.6, 4.48 and so on, falling under 0.12
  // after 19 frames, when the pet is sent back to idle. The step is not scaled by time, so a lower
  // frame rate makes it last longer. A drag later in the same frame overwrites the look set here.
  if (lerpujPogled) {
    PozicijaPogledaHranaTanjir += (0 - PozicijaPogledaHranaTanjir) * kKorakPogleda;
    Pogled(PozicijaPogledaHranaTanjir / -1.5f, -0.5f);
    if (std::abs(PozicijaPogledaHranaTanjir) < kKrajPogleda) {
      lerpujPogled = false;
      Ljubimac("PustiIdle", std::string("pratiTanjire"));
    }
  }
  // The touch that brought the room up belongs to the screen before it.
  if (time().frameCount() == upaljenFrame_) return;
  Input& in = Input::Of(engine());
  const Vec2 ekran{in.mousePosition().x, in.mousePosition().y};
  // The order matters. A press is followed by a drag step in the same frame, so the distance to
  // the mouth is measured before a release can judge it, even when press and release share one
  // frame.
  if (in.GetMouseButtonDown()) Pritisak(ekran);
  if (poceoHrana) Vuci(ekran);
  if (in.GetMouseButtonUp()) Otpustanje(ekran);
}

void KuhinjaSoba::Pritisak(Vec2 ekran) {
  // Returning before pritisnuto_ is set makes Otpustanje ignore the matching release too.
  if (Konstante::dialogActive || Konstante::drawerActive) return;
  PaliGasiTutorijal(false);
  pritisnuto_ = true;
  PozicijaMisPocetna = ekran;
  const std::string hud = ImeIspod(HudCamera, ekran);
  // Cleared on every accepted press, so that a press on the HUD cannot end as a tap on the scene
  // object of an earlier one.
  scenaIme_.clear();
  if (hud.empty()) {
    scenaIme_ = ImeIspod(MainCamera, ekran);
    if (scenaIme_ == "GlavaKol")
      PoceoGlava = true;
    else if (scenaIme_.empty())
      PoceoSwipePrazno = true;
    return;
  }
  if (hud.find("Hrana") == std::string::npos) return;  // a button: the room bar's
  hranaJedna = engine().Find(hud);
  if (!hranaJedna) return;
  // Taken before Vuci moves the item in this same frame. VratiHranu and the eating effect both use
  // it as the place on the plate.
  pocetnaPozHrana = hranaJedna->transform().position();
  poceoHrana = true;
  PoceoJeHranu();
}

void KuhinjaSoba::Vuci(Vec2 ekran) {
  if (!HudCamera || !pozicijaUsta || !hranaJedna) return;
  const Vec3 prst = HudCamera->ScreenToWorldPoint({ekran.x, ekran.y, 10});
  hranaJedna->transform().setPosition(prst);
  const Vec3 usta = pozicijaUsta->transform().position();
  // Measured in x and y only, so the different depths of finger and mouth do not count.
  razdaljinaOdUsta = float(std::hypot(double(usta.x) - prst.x, double(usta.y) - prst.y));
  // A finger 1.5 units right of the mouth and 1.5 above it gives -1 across and 1 up.
  Pogled((prst.x - usta.x) / -1.5f, (prst.y - usta.y) / 1.5f);
}

void KuhinjaSoba::Otpustanje(Vec2 ekran) {
  if (!pritisnuto_) return;
  pritisnuto_ = false;
  PozicijaMisKrajnja = ekran;
  // Food is settled first and returns, so a drag never ends as a tap or a pat.
  if (poceoHrana) return ZavrshioJeHranu();
  if (PoceoSwipePrazno) {
    PoceoSwipePrazno = false;
    return;
  }
  if (PoceoGlava) return Glava();
  // A tap counts only when the release hits the same object as the press.
  if (!scenaIme_.empty() && ImeIspod(MainCamera, ekran) == scenaIme_) KlikNa3DObjekat(scenaIme_);
}

// ---------------------------------------------------------------- feeding

bool KuhinjaSoba::ProveriDaLiHoceiMozeDaJede() const {
  if (hranaJedna && JeNapitak(hranaJedna->name())) return true;
  // Both limits are strict: a kitchen value of 100 or a bathroom value of 5 refuses the food.
  // Without the needs controller food is refused, while potions have already been accepted above.
  return energije && energije->energijaKuhinjaSoba < 100 && energije->energijaKupatiloSoba > 5;
}

// Picks only the pet's pose and sound. Whether the item is eaten is decided at the drop, where
// ProveriDaLiHoceiMozeDaJede is asked again.
void KuhinjaSoba::PoceoJeHranu() {
  Ljubimac("ZaustaviCekanje", 0);
  Ljubimac("PodigaoHranu");
  const bool napitak = hranaJedna && JeNapitak(hranaJedna->name());
  if (!Konstante::pishkiMuSe || napitak) {
    if (ProveriDaLiHoceiMozeDaJede()) {
      BrojAnimacije(kUstaOtvorena);
    } else {
      if (kontrolaZvuka) kontrolaZvuka->PustiZvukSaKasnjenjemFunkcija(kZvukNeZeli, kKasnjenjeNeZeli);
      BrojAnimacije(kNeZeli);
    }
  } else {
    Ljubimac("KadNeZeliNestoDaRadi");
  }
}

void KuhinjaSoba::VratiHranu() {
  if (hranaJedna) hranaJedna->transform().setPosition(pocetnaPozHrana);
}

void KuhinjaSoba::ZavrshioJeHranu() {
  GameObject* stavka = hranaJedna;
  if (!stavka) {
    poceoHrana = false;
    return;
  }
  const std::string ime = stavka->name();
  // A distance of exactly kDoUsta is too far. Being a negated less-than, the test also sends the
  // item back if the distance is not a number.
  if (!(razdaljinaOdUsta < kDoUsta) || !ProveriDaLiHoceiMozeDaJede()) {
    Ljubimac("PrekinuoHranu");
    VratiHranu();
    Log::Info("NijePojeoHranu");
  } else {
    const bool napitak = JeNapitak(ime);
    PojeoHranuSaImenom(ime);
    // The item returns to its plate before it is hidden, so it is in place when it is next shown.
    VratiHranu();
    Ljubimac("JedeKrace");
    if (!napitak && efekatHrana) {
      efekatHrana->transform().setPosition(pocetnaPozHrana);
      // Switching off and on again restarts the effect even if it is still active from the
      // previous bite.
      efekatHrana->SetActive(false);
      efekatHrana->SetActive(true);
    }
    // Hidden before the carousel is told, so whatever the carousel then does with the item has the
    // last word.
    stavka->SetActive(false);
    if (kontrolaHrane) kontrolaHrane->PojeoHranu(ime);
    if (!napitak && energije) {
      energije->SmanjiEnergijuKupatilo(2);
      energije->SmanjiEnergijuCistoceZuba(5);
      energije->SmanjiEnergijuCistoce(1);
    }
  }
  poceoHrana = false;
}

// Applies only what the item does to the pet; the stock is left to the caller. "HranaFruits3"
// matches category 2, is read as slot 3 and adds the energy of that food. "HranaFruits9" is beyond
// the eight slots, so Procitaj returns nothing and no energy is added. Potions must match their
// full name, and an unknown name has no effect.
void KuhinjaSoba::PojeoHranuSaImenom(std::string ime) {
  static constexpr std::pair<const char*, int> kPrefiksi[] = {{"HranaDrinks", 0}, {"HranaFast", 1},
                                                              {"HranaFruits", 2}, {"HranaMeals", 3},
                                                              {"HranaSweet", 4},  {"HranaVeggies", 5}};
  for (const auto& [prefiks, k] : kPrefiksi) {
    if (ime.rfind(prefiks, 0) != 0) continue;
    const auto stavka = ZalihaHrane::Procitaj(ime);
    if (!stavka || stavka->kategorija != k) return;
    if (energije) energije->DodajEnergijuKuhinja(KatalogHrane::Od(engine()).Energija(k, stavka->slot));
    return;
  }
  if (ime == "HranaPotions0") {
    Misija(0);
    KontrolaZvuka::PustiInterfaceZa(*this, kZvukHungry);
    if (energije) energije->PopioPotionHungry();
  } else if (ime == "HranaPotions1") {
    Misija(1);
    SmanjiModelNaBaby();
  } else if (ime == "HranaPotions2") {
    PovecajModelnaAdult();
    Misija(2);
  }
}

void KuhinjaSoba::ZameniModel(int velicina) {
  // The old size must be read before the key is overwritten, since the size animation at the end
  // is given it. A missing key counts as 1.
  const int stara = KeyStore::GetInt("velicinaModela", 1);
  KeyStore::SetInt("velicinaModela", velicina);
  KeyStore::SetInt("prethodnoSmanjenaNaLevel", Konstante::level);
  if (energije) velicina == 1 ? energije->PopioPotionBaby() : energije->PopioPotionAdult();
  KontrolaZvuka::PustiInterfaceZa(*this, velicina == 1 ? kZvukBaby : kZvukAdult);
  if (podModela) podModela->LerpujVelicinuModela(stara);
}

void KuhinjaSoba::SmanjiModelNaBaby() {
  ZameniModel(1);
  // Comes after the size change because the mouth's height is looked up by model size.
  PodesiPozicijuUsta();
}

void KuhinjaSoba::PovecajModelnaAdult() {
  ZameniModel(kNajveciModel);
  KeyStore::SetString("PopioJednomAdult", "ssss");
  PodesiPozicijuUsta();
}

// ---------------------------------------------------------------- plates, look and head

void KuhinjaSoba::Pomeri(bool levo) {
  for (Animator* a : tanjiriAnim)
    if (a) a->SetTrigger(levo ? "idiLevo" : "idiDesno");
  if (kontrolaHrane) levo ? kontrolaHrane->StrelicaLevo() : kontrolaHrane->StrelicaDesno();
  // Sets the full offset that Update eases away; another arrow press in the meantime starts again
  // from 7 or -7.
  PozicijaPogledaHranaTanjir = levo ? -kPogledTanjiri : kPogledTanjiri;
  BrojAnimacije(Konstante::smorenJe || Konstante::gladanJe || Konstante::umoranJe ? kTanjiriUmoran : kTanjiri);
  lerpujPogled = true;
}

void KuhinjaSoba::Glava() {
  const float dx = PozicijaMisPocetna.x - PozicijaMisKrajnja.x;
  const float dy = PozicijaMisPocetna.y - PozicijaMisKrajnja.y;
  // On a screen 1000 wide the limit is 200: a swipe of 300 sideways or a tap pats the head, while
  // 300 down with 50 sideways does not.
  const float w = Sirina / 5;
  // A sideways swipe or a tap pats the head; a mostly vertical swipe is nothing.
  if (dx > w || dx < -w || (-w <= dy && dy <= w)) Ljubimac("KlikNaGlavu");
  PoceoGlava = false;
}

// Only the ears are answered here. A press on "GlavaKol" sets PoceoGlava and ends in Glava
// instead.
void KuhinjaSoba::KlikNa3DObjekat(std::string imeObjekta) {
  Log::Info("Kuhinja Soba klika na : " + imeObjekta);
  if (imeObjekta == "LevoUvoKol")
    Ljubimac("LevoUvo");
  else if (imeObjekta == "DesnoUvoKol")
    Ljubimac("DesnoUvo");
}

}  // namespace bamboo
