/*
 * Runs the fridge shop from the food table to the stored stock. Awake copies the table into the
 * pages, OnEnable shows the current page and loads the stock, and Update turns taps into
 * KlikNa2DObjekat calls that turn pages or buy. Pages, category flags and stock arrays share one
 * index order, 0 for drinks to 6 for potions. A purchase takes its price and picture from
 * trenutniEkran but credits the category whose flag is set, so each page change sets the flags
 * through SetujAktivnuHranu as well as calling UpaliTipHrane.
 */
#include "rooms/fridge/FrizideriSvi.h"

#include <charconv>

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/flow/ZvukIEkrani.h"
#include "core/state/CoinsKontroler.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "core/text/Jezici.h"
#include "core/text/TekstoviFajla.h"
#include "economy/WatchVideoAwesome.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/input/Physics.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"
#include "rooms/kitchen/CrtezHrane.h"
#include "rooms/fridge/PadajHrano.h"
#include "rooms/fridge/PodesiDugmeHrana.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(FrizideriSvi);

namespace {

using Tip = KatalogHrane::TipKupovineHrane;

// Gives null for a missing page as well as a missing item, so callers test only the result.
GameObject* Stavka(GameObject* stranica, int slot) {
  return stranica ? stranica->Find("Hrana" + std::to_string(slot)) : nullptr;
}

// The index found here serves as page number, flag number and stock category alike; an unknown
// name gives -1.
int Stranica(std::string_view ime) {
  for (size_t i = 0; i < FrizideriSvi::imenaEkrana.size(); ++i)
    if (ime == FrizideriSvi::imenaEkrana[i]) return static_cast<int>(i);
  return -1;
}

}  // namespace

void FrizideriSvi::Bind(FieldBinder& b) {
  b("tipHrane", tipHrane)("trenutniEkran", trenutniEkran)("prethodnaStranica", prethodnaStranica);
  b("stanjeStranica", stanjeStranica);
  b("aktivnaHranaDrinks", aktivnaHranaDrinks)("aktivnaHranaFastFood", aktivnaHranaFastFood);
  b("aktivnaHranaFrutis", aktivnaHranaFrutis)("aktivnaHranaMeals", aktivnaHranaMeals);
  b("aktivnaHranaSweet", aktivnaHranaSweet)("aktivnaHranaVeggies", aktivnaHranaVeggies);
  b("aktivnaHranaPotioni", aktivnaHranaPotioni);
  // Index i of kolicinaNamirnica must stay the category of page i and of flag i in Zastavice,
  // since KupioHranu uses the flag's number to pick the array.
  b("kolicinaNamirnicaDrinks", kolicinaNamirnica[0])("kolicinaNamirnicaFastFood", kolicinaNamirnica[1]);
  b("kolicinaNamirnicaFruits", kolicinaNamirnica[2])("kolicinaNamirnicaMeals", kolicinaNamirnica[3]);
  b("kolicinaNamirnicaSweets", kolicinaNamirnica[4])("kolicinaNamirnicaVeggies", kolicinaNamirnica[5]);
  b("kolicinaNamirnicaPotions", kolicinaNamirnica[6]);
  b("trenutnaHranaZaVideo", trenutnaHranaZaVideo)("aktivanSlajder", aktivanSlajder)("zakljucanaBoja", zakljucanaBoja);
  b("imeKategorije", imeKategorije)("brojKoina", brojKoina)("brojDijamanata", brojDijamanata);
  b("holderZaKupljenuHranu", holderZaKupljenuHranu);
  b("kontrolaNovcica", kontrolaNovcica)("kontrolaProtoka", kontrolaProtoka)("HudCamera", HudCamera);
}

// Same order as imenaEkrana, because SetujAktivnuHranu matches the two by index.
std::array<bool*, 7> FrizideriSvi::Zastavice() {
  return {&aktivnaHranaDrinks, &aktivnaHranaFastFood, &aktivnaHranaFrutis, &aktivnaHranaMeals,
          &aktivnaHranaSweet,  &aktivnaHranaVeggies,  &aktivnaHranaPotioni};
}

// The first flag set wins. The list repeats the order of Zastavice, which a const method cannot
// call, so a change to one must be made in both.
int FrizideriSvi::AktivnaKategorija() const {
  const bool* z[] = {&aktivnaHranaDrinks, &aktivnaHranaFastFood, &aktivnaHranaFrutis, &aktivnaHranaMeals,
                     &aktivnaHranaSweet,  &aktivnaHranaVeggies,  &aktivnaHranaPotioni};
  for (int i = 0; i < 7; ++i)
    if (*z[i]) return i;
  return -1;
}

int FrizideriSvi::BrojStavke(const std::string& ime) {
  if (!ime.starts_with("Hrana") || ime.size() == 5) return -1;
  int n = -1;
  // The digits must run to the very end of the name: "Hrana12" gives 12, while "Hrana3(Clone)"
  // stops at the bracket and gives -1. A number too large for int fails through ec, and "Hrana-1"
  // parses but is refused as negative.
  auto [p, ec] = std::from_chars(ime.data() + 5, ime.data() + ime.size(), n);
  if (ec != std::errc() || p != ime.data() + ime.size() || n < 0) return -1;
  return n;
}

void FrizideriSvi::Awake() {
  const KatalogHrane& tabela = KatalogHrane::Od(engine());
  for (int c = 0; c < static_cast<int>(tipHrane.size()); ++c) {
    TipHrane& tip = tipHrane[c];
    // A page the scene has already filled keeps its own items and prices; only empty ones take the
    // table's.
    if (!tip.podHrane.empty()) continue;
    for (const KatalogHrane::Hrana* h : tabela.Kategorija(c)) {
      // The vector grows to reach the slot, so gaps become entries with an empty imeHrane: foods
      // in slots 0 and 3 make four entries, of which 1 and 2 count as no food. The reference below
      // is taken after the resize, which may move the entries.
      if (h->slot >= static_cast<int>(tip.podHrane.size())) tip.podHrane.resize(h->slot + 1);
      PodesavanjaHrane& p = tip.podHrane[h->slot];
      p.imeHrane = h->ime;
      p.tipOtkljucavanja = h->placanje;
      p.cenaHrane = h->cena;
      p.energijaHrane = h->energija;
    }
  }
  for (int c = 0; c < static_cast<int>(tipHrane.size()); ++c) {
    TipHrane& tip = tipHrane[c];
    for (int s = 0; s < static_cast<int>(tip.podHrane.size()); ++s) {
      GameObject* stavka = Stavka(tip.ekraniSaHranama, s);
      PodesavanjaHrane& p = tip.podHrane[s];
      if (!stavka) {
        if (!p.imeHrane.empty()) Log::Warning("FrizideriSvi: page " + std::to_string(c) + " has no item " + std::to_string(s));
        continue;
      }
      if (!p.dugmePodesavanje)
        if (GameObject* d = stavka->Find("Dugme")) p.dugmePodesavanje = d->GetComponent<PodesiDugmeHrana>();
      if (GameObject* slika = stavka->Find("Slika"))
        if (auto* crtez = slika->GetComponent<CrtezHrane>()) crtez->Nacrtaj(c, s);
    }
    // Item objects without a food stay off the shelf.
    if (tip.ekraniSaHranama)
      for (GameObject* o : tip.ekraniSaHranama->children()) {
        int s = BrojStavke(o->name());
        if (s >= 0) o->SetActive(s < static_cast<int>(tip.podHrane.size()) && !tip.podHrane[s].imeHrane.empty());
      }
  }
  // Sized once from tipHrane; Stanje checks its index against tipHrane only, so the number of
  // pages must not grow after this.
  stanjeStranica.assign(tipHrane.size(), 0);
}

void FrizideriSvi::OnEnable() {
  // Update handles no input in this same frame, so a tap or Back press that was already under way
  // when the fridge opened does not act on it.
  upaljenFrame_ = time().frameCount();
  ponoviStanja_ = true;
  ProveriVideo();
  InvokeRepeating("ProveriVideo", 1, 1);
  // Locks are lifted and video items turned into coin items before PodesiCeneEnergije runs, as it
  // paints the buttons and pictures from these very fields.
  for (TipHrane& tip : tipHrane) {
    tip.zakljucanaHrana = false;
    for (PodesavanjaHrane& p : tip.podHrane)
      if (p.tipOtkljucavanja == Tip::Video) p.tipOtkljucavanja = Tip::Novcic, p.cenaHrane = kCenaVideoHrane;
  }
  PodesiCeneEnergije();
  if (trenutniEkran >= 0 && trenutniEkran < static_cast<int>(imenaEkrana.size())) {
    SetujAktivnuHranu(imenaEkrana[trenutniEkran]);
    UpaliTipHrane(trenutniEkran, true);
  }
  // Replaces the arrays in memory, so stock stored while the fridge was hidden is not overwritten
  // by an older copy at the next save.
  kolicinaNamirnica = ZalihaHrane::Ucitaj();
  ekrani::ZaustaviSveZvuke(engine());
}

void FrizideriSvi::OnDisable() {
  CancelInvoke("ProveriVideo");
  ZalihaHrane::Sacuvaj(kolicinaNamirnica);
}

// Nothing comes back from this message; KupiHranu looks at Konstante::imaVideoReklame when a video
// item is tapped.
void FrizideriSvi::ProveriVideo() {
  if (GameObject* k = engine().Find("Komunikacija")) k->SendMessage("ProveriVideoReklame", std::string("ostalo"));
}

void FrizideriSvi::Zvuk(int n) { ekrani::PustiZvukInterface(engine(), n); }

// The operation is the name of the method called on the flow's object. Without a flow it is logged
// and dropped, so callers need no check of their own.
void FrizideriSvi::Protok(const char* operacija) {
  if (kontrolaProtoka) kontrolaProtoka->gameObject()->SendMessage(operacija);
  else Log::Warning(std::string("FrizideriSvi: no screen flow for ") + operacija);
}

void FrizideriSvi::Update() {
  // Read again every frame, so a payment shows in the counters without the wallet having to notify
  // the fridge.
  if (brojKoina && kontrolaNovcica) brojKoina->text = kontrolaNovcica->TekstKoina();
  if (brojDijamanata && kontrolaNovcica) brojDijamanata->text = kontrolaNovcica->TekstDijamanata();
  if (ponoviStanja_) {
    // The pages' animators woke after the fridge itself and started over from their defaults.
    ponoviStanja_ = false;
    for (int i = 0; i < static_cast<int>(stanjeStranica.size()); ++i)
      if (stanjeStranica[i] >= 0) Stanje(i, stanjeStranica[i]);
  }
  if (time().frameCount() == upaljenFrame_) return;
  Input& input = Input::Of(engine());
  // Back is left alone while a dialog or drawer is open. Otherwise it ends this frame's input:
  // with Konstante::Chartboost set it only asks for that to be put away, and without it the fridge
  // closes.
  if (input.BackPressed() && !Konstante::dialogActive && !Konstante::drawerActive) {
    if (!Konstante::Chartboost) {
      Protok("UpaliPrethodnuSobu");
    } else if (GameObject* k = engine().Find("Komunikacija")) {
      k->SendMessage("SkloniChartboost");
    }
    return;
  }
  if (!HudCamera) return;
  // Looks the item number up on the page shown, and gives null for names that are not items, for
  // slots out of range and for items without a button.
  auto dugme = [this](const std::string& ime) -> PodesiDugmeHrana* {
    int s = BrojStavke(ime);
    if (s < 0 || trenutniEkran < 0 || trenutniEkran >= static_cast<int>(tipHrane.size())) return nullptr;
    const auto& pod = tipHrane[trenutniEkran].podHrane;
    return s < static_cast<int>(pod.size()) ? pod[s].dugmePodesavanje : nullptr;
  };
  if (input.GetMouseButtonDown(0)) {
    // Each press starts with no slider active; AktivanSlajder may set the flag before the release,
    // which then does not count as a click.
    aktivanSlajder = false;
    const std::string& ime = taps_.Press(*HudCamera);
    if (ime.find("Hrana") != std::string::npos)
      if (PodesiDugmeHrana* d = dugme(ime)) d->AnimirajSe();
  }
  if (input.GetMouseButtonUp(0)) {
    // The button is let go by the name that was pressed, not by what lies under the release, so
    // sliding off an item does not leave its button held down.
    std::string pritisnuto = taps_.pressed();
    if (pritisnuto.find("Hrana") != std::string::npos)
      if (PodesiDugmeHrana* d = dugme(pritisnuto)) d->OdAnimirajSe();
    std::string ime;
    bool isto = taps_.Release(*HudCamera, ime);
    // A release that ends a slider movement is swallowed even when Release reports a match, and
    // clears the flag for the next touch.
    if (aktivanSlajder) {
      aktivanSlajder = false;
    } else if (isto) {
      KlikNa2DObjekat(ime);
    }
    taps_.ClearPressed(engine());
  }
}

void FrizideriSvi::KlikNa2DObjekat(std::string ime) {
  if (ime == "xDugmeFoodShop") {
    Zvuk(0);
    Protok("UpaliPrethodnuSobu");
  } else if (ime == "StrelicaLevoDugme" || ime == "StrelicaDesnoDugme") {
    // Left adds 5 instead of subtracting 1, which keeps the remainder from going negative: from
    // page 0 left gives (0 + 5) % 6 = 5, and from page 5 right gives (5 + 1) % 6 = 0.
    bool levo = ime == "StrelicaLevoDugme";
    Zvuk(3);
    // From the potions page (or any page past the arrows' six) right wraps to 0 and left to 5.
    if (trenutniEkran < 0 || trenutniEkran >= kBrojStranica) trenutniEkran = levo ? kBrojStranica - 1 : 0;
    else trenutniEkran = (trenutniEkran + (levo ? kBrojStranica - 1 : 1)) % kBrojStranica;
    SetujAktivnuHranu(imenaEkrana[trenutniEkran]);
    UpaliTipHrane(trenutniEkran, levo);
  } else if (int s = Stranica(ime); s >= 0 && s < kBrojStranica) {
    SetujAktivnuHranu(ime);
    // The page turns with its category, so that what is bought is what is shown and priced.
    if (s != trenutniEkran) {
      // A page with a lower number comes in as if by the left arrow: a tap that goes from page 4
      // to page 1 slides left.
      bool levo = s < trenutniEkran;
      trenutniEkran = s;
      UpaliTipHrane(s, levo);
    }
  } else if (ime.find("Hrana") != std::string::npos) {
    if (int k = BrojStavke(ime); k >= 0) KupiHranu(k);
  } else if (ime == "CoinsHolderDuggme") {
    // Set before the message is sent, so the screen it opens can already read it.
    Konstante::shopIzFrizidera = true;
    Protok("UpaliShopZaCoins");
  } else if (ime == "DiamondsHolderDugme") {
    Konstante::shopIzFrizidera = true;
    Protok("UpaliShopZaDijamante");
  }
}

// The value is kept even when the page has no object or animator, and Update sends the kept values
// again on the first frame after OnEnable. Pages outside tipHrane are ignored, so UpaliTipHrane
// can name neighbours without checking.
void FrizideriSvi::Stanje(int stranica, int vrednost) {
  if (stranica < 0 || stranica >= static_cast<int>(tipHrane.size())) return;
  stanjeStranica[stranica] = vrednost;
  if (GameObject* o = tipHrane[stranica].ekraniSaHranama)
    if (auto* a = o->GetComponent<Animator>()) a->SetInteger("Stanje", vrednost);
}

// Changes only children with a valid item name, so other colliders on the page stay as they are.
// Page -1 is accepted and does nothing, which UpaliTipHrane relies on when no page is leaving.
void FrizideriSvi::Tapovi(int stranica, bool ukljuceni) {
  if (stranica < 0 || stranica >= static_cast<int>(tipHrane.size()) || !tipHrane[stranica].ekraniSaHranama) return;
  for (GameObject* o : tipHrane[stranica].ekraniSaHranama->children())
    if (BrojStavke(o->name()) >= 0)
      for (Collider* k : o->GetComponents<Collider>()) k->setEnabled(ukljuceni);
}

void FrizideriSvi::UpaliTipHrane(int arg, bool levo) {
  int n = static_cast<int>(tipHrane.size());
  if (arg < 0 || arg >= n) return;
  if (imeKategorije) {
    // Titles follow the page order, so page 2 takes text 188 + 2 = 190.
    imeKategorije->text = ekrani::TekstInterfejs(engine(), kPrviNaslov + arg);
    imeKategorije->font = FontJezika();
  }
  // The page leaving slides out on screen; every other page but the one shown is put away first,
  // so that each animator wakes before it is given its state.
  const int odlazi = arg != prethodnaStranica ? prethodnaStranica : -1;
  for (int i = 0; i < n; ++i)
    if (GameObject* o = tipHrane[i].ekraniSaHranama) o->SetActive(i == arg || (i == odlazi && o->activeSelf()));
  if (arg == prethodnaStranica) {
    Stanje(arg, 5);
  } else if (levo) {
    // Left from page 2 to 1 gives page 1 state 1, page 2 state 4 and page 3 state 0. Right from 1
    // to 2 gives page 2 state 2, page 1 state 3 and page 0 state 0. A jump from 0 to 3 marks page
    // 2 as leaving, so page 0 gets its 3 from the check further down.
    Stanje(arg, 1);
    Stanje((arg + 1) % kBrojStranica, 4);
    Stanje((arg + 2) % kBrojStranica, 0);
  } else {
    Stanje(arg, 2);
    Stanje((arg + kBrojStranica - 1) % kBrojStranica, 3);
    Stanje((arg + kBrojStranica - 2) % kBrojStranica, 0);
  }
  // The page turned away from slides out however it was reached (a category tap, the potions).
  if (odlazi >= 0 && stanjeStranica[odlazi] != 3 && stanjeStranica[odlazi] != 4) Stanje(odlazi, levo ? 4 : 3);
  prethodnaStranica = arg;
  // Only the page shown takes taps: its items share their names with the other pages' items.
  Tapovi(arg, true);
  // The leaving page stays visible during its slide, and without this a tap on it would buy the
  // item of the same number from the new page.
  Tapovi(odlazi, false);
  // A quick second turn restarts the wait; otherwise the earlier call would cut the new slide
  // short.
  CancelInvoke("SkloniStranice");
  if (odlazi >= 0) Invoke("SkloniStranice", kTrajanjeKlizanja);
}

void FrizideriSvi::SkloniStranice() {
  // Reads prethodnaStranica when the timer fires, so the page shown by then is the one kept.
  // Hidden pages get their taps back, ready for when they are shown again.
  for (int i = 0; i < static_cast<int>(tipHrane.size()); ++i) {
    if (i == prethodnaStranica) continue;
    if (GameObject* o = tipHrane[i].ekraniSaHranama) o->SetActive(false);
    Tapovi(i, true);
  }
}

std::string FrizideriSvi::FontJezika() {
  return std::string(FontFamilije(FontKlasaZaJezik(lokalizacija::TrenutniJezik())));
}

void FrizideriSvi::PodesiCeneEnergije() {
  for (TipHrane& tip : tipHrane) {
    Color boja = tip.zakljucanaHrana ? zakljucanaBoja : Color{1, 1, 1, 1};
    if (tip.ekraniSaHranama) {
      for (GameObject* o : tip.ekraniSaHranama->children()) {
        // An item is tinted through the children of its "Slika" and the decorations through their
        // own; any other child of the page keeps its colour.
        GameObject* deo = BrojStavke(o->name()) >= 0 ? o->Find("Slika") : o->name() == "Ukrasi" ? o : nullptr;
        if (!deo) continue;
        for (GameObject* s : deo->children())
          if (auto* sr = s->GetComponent<SpriteRenderer>())
            if (Material* m = sr->material()) m->color = boja;
      }
    }
    const KatalogHrane& tabela = KatalogHrane::Od(engine());
    for (int s = 0; s < static_cast<int>(tip.podHrane.size()); ++s) {
      PodesavanjaHrane& p = tip.podHrane[s];
      if (p.dugmePodesavanje) p.dugmePodesavanje->PodesiDugme(p.tipOtkljucavanja, p.cenaHrane, tip.zakljucanaHrana, tip.zakljucanaHranaDoNivoa);
      // The category number is the entry's position in tipHrane, so tip has to stay a reference
      // into that vector; a copy would give a meaningless number.
      int c = static_cast<int>(&tip - tipHrane.data());
      GameObject* stavka = Stavka(tip.ekraniSaHranama, s);
      const KatalogHrane::Hrana* h = tabela.Nadji(c, s);
      if (GameObject* ime = stavka && h ? stavka->Find("Ime") : nullptr)
        if (auto* t = ime->GetComponent<TextMesh>()) {
          // A long name in some languages shrinks to fit on its shelf.
          t->text = lokalizacija::Tekst(engine(), KatalogHrane::kTekstovi, h->tekst);
          t->font = FontJezika();
          // The full size is restored before measuring, so repeated calls do not shrink the name
          // further. A name 4.1 wide ends at 0.1 * 2.05 / 4.1 = 0.05. Text and font are set first
          // because the width depends on both.
          t->characterSize = kVelicinaImena;
          float sirina = t->bounds().width;
          if (sirina > kSirinaImena) t->characterSize = kVelicinaImena * kSirinaImena / sirina;
        }
    }
  }
}

// Only stores the number; OnEnable does the showing. A number out of range leaves the earlier page
// in place.
void FrizideriSvi::PodesiPrviEkran(int ekran) {
  if (ekran >= 0 && ekran < static_cast<int>(imenaEkrana.size())) trenutniEkran = ekran;
}

// Leaves exactly one flag set, or all of them untouched when the name is unknown.
void FrizideriSvi::SetujAktivnuHranu(std::string arg) {
  int s = Stranica(arg);
  if (s < 0) return;
  auto z = Zastavice();
  for (int i = 0; i < 7; ++i) *z[i] = i == s;
}

// Refusals come first and change nothing: no such page, a locked category, an empty slot. Only
// then is the wallet asked.
void FrizideriSvi::KupiHranu(int kojaHrana) {
  if (trenutniEkran < 0 || trenutniEkran >= static_cast<int>(tipHrane.size())) return;
  const TipHrane& tip = tipHrane[trenutniEkran];
  if (tip.zakljucanaHrana) {
    Log::Info("Hrana je zakljucana, ne moze da kupi");
    Zvuk(4);
    return;
  }
  if (kojaHrana < 0 || kojaHrana >= static_cast<int>(tip.podHrane.size()) || tip.podHrane[kojaHrana].imeHrane.empty()) {
    Log::Warning("FrizideriSvi: no item " + std::to_string(kojaHrana) + " on page " + std::to_string(trenutniEkran));
    return;
  }
  const PodesavanjaHrane& p = tip.podHrane[kojaHrana];
  if (p.tipOtkljucavanja == Tip::Video) {
    if (Konstante::imaVideoReklame) {
      // No unit is given yet; the slot is remembered for OdgledaoVideoHrana.
      trenutnaHranaZaVideo = kojaHrana;
      WatchVideoAwesome::lokacijaVideo = "food";
      Protok("UpaliNoviWatchVideoAwesomeDijalog");
      return;
    }
    Log::Info("Nema video reklame");
    if (!Konstante::ImaNet)
      if (GameObject* k = engine().Find("Komunikacija")) k->SendMessage("RazneFunkcije", std::string("NemaNetToast"));
    return;
  }
  // Stays false without a wallet, so that case ends in the not-enough-coins dialog too and nothing
  // is given away.
  bool placeno = false;
  if (!kontrolaNovcica) Log::Warning("FrizideriSvi: no wallet");
  else if (p.tipOtkljucavanja == Tip::Dijamanti) placeno = kontrolaNovcica->ProveriDaLiImaDovoljnoDijamanataIKupi(p.cenaHrane);
  else placeno = kontrolaNovcica->ProveriDaLiImaDovoljnoKoinaIKupi(p.cenaHrane);
  if (placeno) {
    Zvuk(8);
    InstancirajHranu(kojaHrana);
    KupioHranu(kojaHrana);
    // The payment and the stock go into the store in one commit, at once.
    KeyStore::Save();
  } else {
    Konstante::shopIzFrizidera = true;
    Zvuk(2);
    Protok("UpaliNotEnoughCoinsDijalog");
  }
}

void FrizideriSvi::KupioHranu(int kojaHrana) {
  int c = AktivnaKategorija();
  if (c < 0) return;
  std::vector<int>& zaliha = kolicinaNamirnica[c];
  const int duzina = ZalihaHrane::kKategorije[c].duzina;
  // A stored array shorter than the category is padded with zeros, so a slot added at its end can
  // be credited; a longer one is not cut.
  if (zaliha.size() < static_cast<size_t>(duzina)) zaliha.resize(duzina, 0);
  if (kojaHrana < 0 || kojaHrana >= static_cast<int>(zaliha.size())) {
    Log::Warning("FrizideriSvi: no stock slot " + std::to_string(kojaHrana) + " in category " + std::to_string(c));
    return;
  }
  ++zaliha[kojaHrana];
  ZalihaHrane::Sacuvaj(c, zaliha);
}

// Delivers the slot kept by KupiHranu with the same two steps as a paid purchase, but asks nothing
// of the wallet.
void FrizideriSvi::OdgledaoVideoHrana() {
  Zvuk(8);
  InstancirajHranu(trenutnaHranaZaVideo);
  KupioHranu(trenutnaHranaZaVideo);
}

// Only for show: when the page, holder or picture is missing it returns quietly, and the stock is
// credited by KupioHranu regardless.
void FrizideriSvi::InstancirajHranu(int kojaHrana) {
  if (trenutniEkran < 0 || trenutniEkran >= static_cast<int>(tipHrane.size()) || !holderZaKupljenuHranu) return;
  GameObject* stavka = Stavka(tipHrane[trenutniEkran].ekraniSaHranama, kojaHrana);
  GameObject* slika = stavka ? stavka->Find("Slika") : nullptr;
  if (!slika) return;
  // World position and scale are read from the original, because the copy hangs under another
  // parent where the same local values would place and size it differently.
  Vec3 gde = slika->transform().position();
  const Vec3 velicina = slika->transform().lossyScale();
  GameObject* kopija = engine().scenes().Clone(*slika, holderZaKupljenuHranu);
  // PadajHrano finds its speed by this exact name, and the suffix makes BrojStavke refuse it as a
  // shelf item.
  kopija->SetName("Hrana" + std::to_string(kojaHrana) + "(Clone)");
  for (Collider* k : kopija->GetComponents<Collider>()) engine().Destroy(k);
  kopija->transform().setPosition(gde);
  // As large as the picture on its shelf (the basket holds no scale of its own).
  kopija->transform().setLocalScale(velicina);
  // In front of the shelves and buttons while it jumps (still under any dialog).
  if (auto* crtez = kopija->GetComponent<CrtezHrane>()) crtez->Prenacrtaj(29);
  // Added last, since its Start takes the name and the position set above as the beginning of the
  // jump.
  kopija->AddComponent<PadajHrano>();
}

int FrizideriSvi::VratiEnergijuTrenutneHrane(int tip, int arg) const {
  if (tip < 0 || tip >= static_cast<int>(tipHrane.size())) return 0;
  // Once the page has items they alone decide, and a slot outside them gives 0 without asking the
  // table.
  const auto& pod = tipHrane[tip].podHrane;
  if (arg >= 0 && arg < static_cast<int>(pod.size())) return pod[arg].energijaHrane;
  // The kitchen asks before the fridge was ever shown (its items are set up on the first show).
  if (!pod.empty()) return 0;
  const KatalogHrane::Hrana* h = KatalogHrane::Od(engine()).Nadji(tip, arg);
  return h ? h->energija : 0;
}

std::vector<LevelElement> FrizideriSvi::ReturnElementsOnLevel(int level) const {
  std::vector<LevelElement> out;
  for (int c = 0; c < static_cast<int>(tipHrane.size()); ++c)
    if (tipHrane[c].zakljucanaHrana && tipHrane[c].zakljucanaHranaDoNivoa == level)
      out.push_back({level, TypeOfDressElement::Hrana, c, 1});
  return out;
}

}  // namespace bamboo
