/*
 * Steps the player through one day's gift, with brojacKarti, prviPut and blokirajKlik as its
 * state. OnEnable places the strip, finds the active chest's animator and resets that state;
 * Update turns taps into Claim, Zatvori or NazadUSobu. Claim has the calendar pay on the first
 * tap, then starts OtkrijKartu, which swaps the card, counts it and lifts the click lock. Once the
 * count reaches the day's number of cards, the next claim tap clears the last card and shows the
 * come-back button.
 */
#include "economy/daily/DialyRewardEkran.h"

#include <algorithm>

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/flow/ZvukIEkrani.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "economy/daily/KontrolaDnevnihNagrada.h"
#include "economy/daily/PodesiKartu.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Text.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(DialyRewardEkran);

namespace {
constexpr int kZvukKlik = 0, kZvukKarta = 7, kZvukMuzika = 77;
constexpr float kRukaPosleOtvaranja = 2, kRukaPosleOdbijanja = 0.1f;
constexpr double kSkloniKartu = 0.25, kBlokadaPosleKarte = 0.5, kSkloniPoslednju = 0.4;

void PokaziKartu(GameObject& karta, bool show) {
  if (Animator* a = PodesiKartu::AnimatorKarte(karta)) a->SetBool("show", show);
}
}  // namespace

void DialyRewardEkran::Bind(FieldBinder& b) {
  b("rectScroll", rectScroll)("HudCamera", HudCamera)("kontrolaZvuka", kontrolaZvuka)("kontrolaProtoka", kontrolaProtoka);
  b("kontroladnevnihnagrada", kontroladnevnihnagrada)("brojKarata", brojKarata)("holderKartoniKarte", holderKartoniKarte);
  b("ComeBackTomorow", ComeBackTomorow)("rukaHolder", rukaHolder)("strelicaAnim", strelicaAnim);
  b("animatorHolder", animatorHolder)("holderKarte", holderKarte);
}

void DialyRewardEkran::InspectExtra(nlohmann::json& e) const {
  e["brojacKarti"] = brojacKarti;
  e["prviPut"] = prviPut;
  e["blokirajKlik"] = blokirajKlik;
}

int DialyRewardEkran::Dan() const {
  return kontroladnevnihnagrada ? kontroladnevnihnagrada->SacuvanDan()
                                : KeyStore::GetIntInRange(KontrolaDnevnihNagrada::kKojiDan, -1, -1, -1);
}

GameObject* DialyRewardEkran::TrenutnaKarta() const {
  if (!holderKarte) return nullptr;
  // A destroyed card can still be listed among the children, so it is passed over.
  for (GameObject* k : holderKarte->children())
    if (!k->destroyed()) return k;
  return nullptr;
}

void DialyRewardEkran::OnEnable() {
  upaljenFrame_ = time().frameCount();
  if (ComeBackTomorow) ComeBackTomorow->SetActive(false);
  const int day = Dan();
  Log::Info("DialyRewardEkran dan: " + std::to_string(day));
  // Day 7 gives group 7 / 5 = 1: the strip moves to x = -260 and children 5 to 9 are shown. A
  // negative day falls into group 0.
  const int g = day >= 5 ? day / 5 : 0;
  if (rectScroll && !rectScroll->children().empty()) {
    GameObject* traka = rectScroll->children().front();
    const Vec3 p = rectScroll->transform().localPosition();
    traka->transform().setLocalPosition({-kKorakGrupe * static_cast<float>(g), p.y, p.z});
    // Only the days of the group in view are drawn: the strip has no mask to cut the others off.
    const auto& dani = traka->children();
    for (size_t i = 0; i < dani.size(); ++i) dani[i]->SetActive(static_cast<int>(i) / 5 == g);
  }
  Log::Info("DAILY POMERAJ: " + std::to_string(g));
  // Cleared first, so that an animator from an earlier showing is not kept when no active chest is
  // found.
  anim = nullptr;
  if (animatorHolder) {
    const auto& kovcezi = animatorHolder->children();
    for (size_t i = 0; i < std::min<size_t>(3, kovcezi.size()); ++i) {
      // The screen is being shown: its children are not yet marked active in the scene.
      if (!kovcezi[i]->activeSelf()) continue;
      if (!kovcezi[i]->children().empty()) anim = kovcezi[i]->children().front()->GetComponent<Animator>();
      break;
    }
  }
  // Must follow the chest search, because it closes the chest through anim.
  ResetujStanja();
  UpaliEkranTut(kRukaPosleOtvaranja);
  if (GameObject* most = engine().Find("Komunikacija"))
    most->SendMessage("LogujFlurryDogadjaj", "DialyBonusDan" + std::to_string(day), SendMessageOptions::DontRequireReceiver);
}

void DialyRewardEkran::OnDisable() {
  UgasiRukuTut();
  if (GameObject* most = engine().Find("Komunikacija"))
    most->SendMessage("Reklame", std::string("daily_bonus"), SendMessageOptions::DontRequireReceiver);
  // Leaves no card behind, since TrenutnaKarta would take it for one of the next showing.
  if (holderKarte)
    for (GameObject* k : holderKarte->children()) engine().Destroy(k);
}

// Also called by the calendar when a new day opens. brojacKarti is zeroed before the labels are
// set, because they are computed from it.
void DialyRewardEkran::ResetujStanja() {
  brojacKarti = 0;
  PodesiBrojKarata();
  blokirajKlik = false;
  prviPut = true;
  if (anim) anim->SetBool("OtvoriKovcegPrviPut", false);
}

void DialyRewardEkran::PodesiBrojKarata() {
  const int day = Dan();
  if (day < 0 || !kontroladnevnihnagrada) return;
  const int m = kontroladnevnihnagrada->MaxBrojKarata(day);
  for (GameObject* o : holderKartoniKarte)
    if (o) o->SetActive(m >= 2);
  // The extra one taken off is the card about to be shown. With three cards the labels read 2, 1
  // and 0 over the three reveals; the closing tap would give -1, which is held at 0.
  const int ostalo = std::max(0, m - brojacKarti - 1);
  for (TextMesh* t : brojKarata)
    if (t) t->text = std::to_string(ostalo);
}

void DialyRewardEkran::UpaliEkranTut(float seconds) {
  // Keeps a single hand pending: a new delay replaces the old one.
  CancelInvoke("PokaziRuku");
  Invoke("PokaziRuku", seconds);
}

void DialyRewardEkran::UgasiRukuTut() {
  CancelInvoke("PokaziRuku");
  if (rukaHolder) rukaHolder->SetActive(false);
}

void DialyRewardEkran::Update() {
  // The tap or Back press of the frame that opened the screen is not handled again here.
  if (time().frameCount() == upaljenFrame_) return;
  if (HudCamera) taps_.Update(*HudCamera, [this](const std::string& n) { KlikNa2DObjekat(n); });
  if (!Input::Of(engine()).BackPressed() || Konstante::dialogActive) return;
  // While this flag is set, Back goes to the bridge and the screen stays open.
  if (Konstante::Chartboost) {
    if (GameObject* most = engine().Find("Komunikacija")) most->SendMessage("SkloniChartboost", {}, SendMessageOptions::DontRequireReceiver);
    return;
  }
  Zatvori();
}

void DialyRewardEkran::KlikNa2DObjekat(std::string name) {
  if (name == "ClaimDugme") {
    Claim();
  } else if (name == "CloseDugmeDnevneNagrade") {
    ekrani::PustiZvukInterface(engine(), kZvukKlik);
    Zatvori();
  } else if (name == "ComeBackTommorow") {
    NazadUSobu();
  }
}

void DialyRewardEkran::Claim() {
  if (blokirajKlik) return;
  UgasiRukuTut();
  // Taken before anything else happens, so a quick second tap cannot skip a card. OtkrijKartu
  // lifts it after a reveal.
  blokirajKlik = true;
  const int day = Dan();
  Log::Info("kojiDanUsao : " + std::to_string(day));
  if (day < 0 || KeyStore::HasKey(KontrolaDnevnihNagrada::kZavrsio) || !kontroladnevnihnagrada) return;
  const int m = kontroladnevnihnagrada->MaxBrojKarata(day);
  // With two cards, the first two taps reveal cards 0 and 1; the third finds brojacKarti at 2 and
  // goes on to the closing steps below.
  if (brojacKarti < m) {
    ekrani::PustiZvukInterface(engine(), kZvukKarta);
    if (prviPut) {
      prviPut = false;
      kontroladnevnihnagrada->PokupiNagradu();
      if (anim) anim->SetBool("OtvoriKovcegPrviPut", true);
    } else if (anim) {
      anim->SetTrigger("PonovoPusti");
    }
    // Has to run before the routine raises brojacKarti, or the labels would be one too low.
    PodesiBrojKarata();
    StopRoutine("OtkrijKartu");
    StartRoutine("OtkrijKartu", OtkrijKartu());
    return;
  }
  if (prviPut) {
    // A day with nothing left to reveal is claimed at its first tap, so the child can leave.
    prviPut = false;
    kontroladnevnihnagrada->PokupiNagradu();
    if (anim) anim->SetBool("OtvoriKovcegPrviPut", true);
    // With no card on the holder SkloniPoslednjuKartu ends early, so the calendar is told here.
    kontroladnevnihnagrada->PodesiSlajderKadZavrsisSaKartama();
  }
  PodesiBrojKarata();
  // The click lock stays on from here, so the closing steps run once until ResetujStanja.
  StartRoutine("SkloniPoslednjuKartu", SkloniPoslednjuKartu());
  if (ComeBackTomorow) ComeBackTomorow->SetActive(true);
  if (strelicaAnim) strelicaAnim->SetBool("treperiDugme", true);
  Log::Info("kraj daily");
}

// The old card is hidden, given time for its animation and destroyed before the new one is made,
// so the holder carries one card at a time.
Routine DialyRewardEkran::OtkrijKartu() {
  if (GameObject* stara = TrenutnaKarta()) {
    PokaziKartu(*stara, false);
    co_await Wait(kSkloniKartu);
    engine().Destroy(stara);
  }
  if (holderKarte) {
    if (GameObject* nova = engine().scenes().Instantiate(kKarta, holderKarte)) {
      nova->transform().setLocalScale(Vec3::One());
      nova->transform().setLocalPosition({});
      PodesiKartu(nova);
    }
  }
  // PodesiKartu used the count as the index of the new card, so it rises only now. It rises even
  // when no card could be made, which lets the day still come to its end.
  ++brojacKarti;
  co_await Wait(kBlokadaPosleKarte);
  blokirajKlik = false;
}

// Keeps the pointer over the wait, hides the card, then destroys it and lets the calendar mark the
// day's end.
Routine DialyRewardEkran::SkloniPoslednjuKartu() {
  GameObject* karta = TrenutnaKarta();
  if (!karta) co_return;
  PokaziKartu(*karta, false);
  co_await Wait(kSkloniPoslednju);
  engine().Destroy(karta);
  if (kontroladnevnihnagrada) kontroladnevnihnagrada->PodesiSlajderKadZavrsisSaKartama();
}

void DialyRewardEkran::PodesiKartu(GameObject* karta) {
  const int day = Dan();
  // The namespace is needed because inside this class the plain name means the method, not the
  // component.
  auto* lice = karta ? karta->GetComponent<bamboo::PodesiKartu>() : nullptr;
  if (!lice || day < 0 || !kontroladnevnihnagrada) return;
  const ElementiDnevihZadataka e = kontroladnevnihnagrada->VratiElementeDnevnihZadataka(day, brojacKarti);
  switch (e.tipKarte) {
    case NagradeFinalno::Novcic:
    case NagradeFinalno::Dijmanat:
      lice->PodesiNovcicIliDijamant(e.tipKarte == NagradeFinalno::Novcic);
      lice->PodesiDobitak(e.dobitak);
      break;
    case NagradeFinalno::Item: lice->PodesiIkonicuItem(e.ikonicaItema); break;
    case NagradeFinalno::Hrana: lice->PodesiIkonicuHrane(e.ikonicaHrana); break;
    default: break;
  }
}

void DialyRewardEkran::Zatvori() {
  const int day = Dan();
  // Leaving is refused while the day is unclaimed or a card still lies on the holder. Clearing the
  // last card makes both false; the finished mark or a negative day lifts the rule altogether. The
  // come-back button calls NazadUSobu directly, without this test.
  if (day >= 0 && !KeyStore::HasKey(KontrolaDnevnihNagrada::kZavrsio) && (TrenutnaKarta() || prviPut)) {
    UpaliEkranTut(kRukaPosleOdbijanja);
    Log::Info("Ne mozes da izadjes dok ne kliknes na sve karte");
    return;
  }
  NazadUSobu();
}

void DialyRewardEkran::NazadUSobu() {
  if (kontrolaZvuka) kontrolaZvuka->ZaustaviJedanZvuk(kZvukMuzika);
  if (kontrolaProtoka) kontrolaProtoka->UpaliPrethodnuSobu();
}

}  // namespace bamboo
