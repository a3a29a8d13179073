/*
 * Shows a friend's pet page with name, level, picture and like counts, and lets the player vote
 * and collect coins once per turn. Otvori fills the page and works out from dates in KeyStore
 * which turns are used up, keeping the result in ugasiKlik and ugasiNovice. Update turns presses
 * into a drag of the model or a tap, and KlikNaObjekat sends a tap on to Glasaj or PokupiNovcice
 * if its flag allows. Those two store the new date and set the flag, so the next opening reaches
 * the same answer.
 */
#include "pet/friend/FacebookEkranPrikazPrijatelja.h"

#include "bridge/friends/CeoBroj.h"
#include "bridge/friends/FacebookSve.h"
#include "bridge/friends/SigurniId.h"
#include "bridge/friends/SlikaPrijatelja.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/CoinsKontroler.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(FacebookEkranPrikazPrijatelja);

bool FacebookEkranPrikazPrijatelja::promenioBrojLajkaPrijatelja = false;
bool FacebookEkranPrikazPrijatelja::izDressUp = false;

namespace {
void Tekst(TextMesh* t, const std::string& s) {
  if (t) t->text = s;
}

// A shown count as a number; a count that is not a whole number (the friend was not in the
// list) counts as 0, so a like shows 1.
int Broj(const TextMesh* t) { return t ? CeoBroj::Procitaj(t->text).value_or(0) : 0; }
}  // namespace

// The key is the kind of turn joined with the friend's id, so each friend has separate turns for
// votes and for coins.
bool FacebookEkranPrikazPrijatelja::TurnTraje(const std::string& kljuc, const std::string& id, DateTime sada) {
  if (!KeyStore::HasKey(kljuc + id)) return false;
  auto zadnje = DateTime::ParseBinaryString(KeyStore::GetString(kljuc + id, ""));
  if (!zadnje) {
    Log::Warning(kljuc + id + " holds no date: the turn is free");
    return false;
  }
  // Whole hours: 23 h 59 min after a like is still inside the turn.
  return (sada - *zadnje).Ticks() / TimeSpan::kTicksPerHour < kSatiIzmedju;
}

void FacebookEkranPrikazPrijatelja::OnEnable() { Otvori(); }

void FacebookEkranPrikazPrijatelja::Otvori() {
  const std::string& id = Konstante::idPrikazanogPrijatelja;
  Tekst(brojLajkovaText, FacebookSve::likesPrijatelja);
  Tekst(brojDislajkovaText, FacebookSve::dislikesPrijatelja);
  bool svoj = id == FacebookSve::mojFBuserID;
  // On the player's own page both turns are off, and the level comes from the local state instead
  // of the friends list.
  if (svoj) {
    ugasiKlik = ugasiNovice = true;
  } else if (!SigurniId::Dozvoljen(id, "the like and coin turns")) {
    // Without a key of its own no turn could be kept: nothing is given to such a friend.
    ugasiKlik = ugasiNovice = true;
  } else {
    DateTime sada = time().Now();
    ugasiKlik = TurnTraje(kKljucLajka, id, sada);
    ugasiNovice = TurnTraje(kKljucNovcica, id, sada);
  }
  if (novciciZaSakupljanje) novciciZaSakupljanje->SetActive(!ugasiNovice);
  if (dugmeLikeNekativno) dugmeLikeNekativno->SetActive(ugasiKlik);

  Log::Info("prikazuje prijatelja: " + id);
  SlikaPrijatelja::Prikazi(engine(), id, slikaPrikazanog);
  Tekst(imePrikazanog, FacebookSve::VratiImePrijatelja(id));
  Tekst(levelPrikazanog, svoj ? std::to_string(Konstante::level) : FacebookSve::VratiLevelPrijatelja(id));
}

void FacebookEkranPrikazPrijatelja::Nazad() {
  if (loader) loader->SetActive(true);
}

void FacebookEkranPrikazPrijatelja::Update() {
  Input& input = Input::Of(engine());
  if (input.BackPressed()) {
    // While this flag is set, Back goes to Komunikacija as a message and the page stays open.
    if (Konstante::Chartboost) {
      if (GameObject* k = engine().Find("Komunikacija")) k->SendMessage("SkloniChartboost");
    } else {
      Nazad();
    }
  }
  // Back is handled above and works without the camera; taps and drags need it.
  if (!HudCamera) return;
  if (input.GetMouseButtonDown(0)) {
    rez2dKamera = taps_.Press(*HudCamera);
    pom = rez2dKamera;
    Log::Info("pritisnut: " + rez2dKamera);
    // Only a press on the background starts a drag. The pointer position and angle at the start
    // are kept for the whole drag.
    if (rez2dKamera == "PozadinaCol" && rotateTransform) {
      poceoRotate = true;
      pocetnaPozMis = input.mousePosition();
      pocetnaRotacija = rotateTransform->transform().localEulerAngles().y;
    }
  }
  if (poceoRotate && rotateTransform) {
    Vec3 e = rotateTransform->transform().localEulerAngles();
    // Worked out from the start of the drag, not added up per frame, at one degree per pixel:
    // pressed at x 300 with the model at 180, a pointer at 340 gives 140.
    e.y = pocetnaRotacija - (input.mousePosition().x - pocetnaPozMis.x);
    rotateTransform->transform().setLocalEulerAngles(e);
  }
  if (input.GetMouseButtonUp(0)) {
    // Any release ends the drag, whether or not it counts as a tap.
    poceoRotate = false;
    std::string name;
    if (taps_.Release(*HudCamera, name)) KlikNaObjekat(name);
    taps_.ClearPressed(engine());
    pom.clear();
  }
}

void FacebookEkranPrikazPrijatelja::KlikNaObjekat(std::string name) {
  // Sounds for every tap, also on a button whose turn is used up.
  if (kojiZvuk) kojiZvuk->PustiZvukInterface(0);
  if (name == "CloseDuggme")
    Nazad();
  else if (name == "LikeDugme" && !ugasiKlik)
    Glasaj(true);
  else if (name == "DislikeDugme" && !ugasiKlik)
    Glasaj(false);
  else if (name == "PokupiNovciceDugme" && !ugasiNovice)
    PokupiNovcice();
}

// Like and dislike store their date under the same key, so either one uses up the turn for both.
void FacebookEkranPrikazPrijatelja::Glasaj(bool lajk) {
  const std::string& id = Konstante::idPrikazanogPrijatelja;
  KeyStore::SetString(kKljucLajka + id, time().Now().ToBinaryString());
  TextMesh* t = lajk ? brojLajkovaText : brojDislajkovaText;
  std::string novi = std::to_string(Broj(t) + 1);
  Tekst(t, novi);
  // The new count goes to the label, to the friend's entry if there is one, and to the static
  // value that Otvori reads: a shown 12 becomes 13 in all of them.
  if (auto* p = FacebookSve::Unos(id)) (lajk ? p->likes : p->dislikes) = novi;
  (lajk ? FacebookSve::likesPrijatelja : FacebookSve::dislikesPrijatelja) = novi;
  ugasiKlik = true;
  if (dugmeLikeNekativno) dugmeLikeNekativno->SetActive(true);
  promenioBrojLajkaPrijatelja = true;
}

void FacebookEkranPrikazPrijatelja::PokupiNovcice() {
  const std::string& id = Konstante::idPrikazanogPrijatelja;
  // The date is stored before the payout and ugasiNovice is set after it, which stops a second
  // collection both now and after reopening.
  KeyStore::SetString(kKljucNovcica + id, time().Now().ToBinaryString());
  int n = GameRandom(engine()).Range(5, 15);
  Konstante::coinsShop = true;
  if (kontrolaNovcica)
    kontrolaNovcica->PovecajBrojKoina(n);
  else
    Log::Warning("PokupiNovciceDugme: no wallet in the scene, " + std::to_string(n) + " coins not paid");
  Log::Info("pokupio novcice: " + std::to_string(n));
  ugasiNovice = true;
  if (novciciZaSakupljanje) novciciZaSakupljanje->SetActive(false);
}

}  // namespace bamboo
