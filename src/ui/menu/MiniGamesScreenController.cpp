/*
 * Drives a menu built from the sveIgre list. On showing, PodesiLokalno gathers one letter per
 * external entry and PodesiIkonicuEksterneIgre applies them to the badges, along with the icons
 * and names. Update turns a press and release on one name into KlikNa2DObjekat, which clicks and
 * leaves the action to the delayed routine Zakasnjenje; that opens a screen, the native advert or,
 * through PokreniUlaz, an entry. A drag reported between press and release sets aktivanSlajder and
 * cancels the tap.
 */
#include "ui/menu/MiniGamesScreenController.h"

#include <charconv>

#include "bridge/Komunikacija.h"
#include "bridge/ads/MiniGamesListNative.h"
#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/flow/TapPattern.h"
#include "core/flow/ZvukIEkrani.h"
#include "core/screen/ClickGate.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/DeveloperKeys.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "core/text/TekstoviFajla.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"
#include "ui/Linkovi.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(MiniGamesScreenController);

namespace {
// Without the bridge nothing can be asked of the package manager: the fixed answer of the game.
constexpr const char* kBezMosta = "ininini";
}  // namespace

void MiniGamesScreenController::Bind(FieldBinder& b) {
  b("HudCamera", HudCamera)("kontrolaProtoka", kontrolaProtoka)("kontrolaZvuka", kontrolaZvuka);
  b("canvasScroll", canvasScroll)("sveIgre", sveIgre)("proverenString", proverenString);
  b("aktivanSlajder", aktivanSlajder)("prodavnicaLink", prodavnicaLink);
}

void MiniGamesScreenController::Start() {
  if (KeyStore::HasKey(std::string(kKljucPrijave))) return;
  // Stored before the sign-in is asked for and whatever comes of it, so later showings return
  // above.
  KeyStore::SetString(std::string(kKljucPrijave), "sss");
  if (GameObject* g = engine().Find("GooglePlay")) g->SendMessage("LogujSe", false, SendMessageOptions::DontRequireReceiver);
}

void MiniGamesScreenController::OnEnable() {
  upaljenFrame_ = time().frameCount();
  rez2dKamera.clear();
  aktivanSlajder = false;
  GameObject* most = engine().Find(Komunikacija::kObjectName);
  // Looked up afresh at each showing. It stays null without the bridge, and PokreniUlaz then sends
  // no event.
  kom = most ? most->GetComponent<Komunikacija>() : nullptr;
  PodesiLokalno();
}

// Builds the letters in list order, skipping the game's own entries. Without the bridge the fixed
// answer applies: the first external entry counts as installed, the second as not, and so on in
// turn.
void MiniGamesScreenController::PodesiLokalno() {
  proverenString.clear();
  if (!engine().Find(Komunikacija::kObjectName)) {
    proverenString = kBezMosta;
  } else {
    for (const SveIgrePodesavanje& igra : sveIgre)
      if (igra.eksterna) proverenString += Komunikacija::IsAppInstalled(igra.paket) ? 'i' : 'n';
  }
  PodesiIkonicuEksterneIgre(proverenString);
}

// k counts external entries, not list positions. With an own entry followed by two external ones
// and "in", the second entry loses its badge and the third keeps it. Icon and name are set for own
// entries as well. ProverioDonwload brings in an answer from elsewhere by the same path.
void MiniGamesScreenController::PodesiIkonicuEksterneIgre(std::string arg) {
  size_t k = 0;
  for (SveIgrePodesavanje& igra : sveIgre) {
    if (igra.eksterna) {
      // One letter per external entry; a short answer leaves the badges past its end shown.
      const bool instalirana = k < arg.size() && arg[k] == 'i';
      if (igra.downloadIcon) igra.downloadIcon->SetActive(!instalirana);
      ++k;
    }
    if (igra.ikonica)
      if (auto* s = igra.ikonica->GetComponent<SpriteRenderer>())
        s->sprite = "MiniIgreIkonice/" + std::to_string(igra.brojIkonice);
    if (igra.imeIgreLok)
      igra.imeIgreLok->text = lokalizacija::TekstBezEntera(engine(), lokalizacija::kInterfejs, igra.xmlBroj);
  }
}

void MiniGamesScreenController::Update() {
  if (time().frameCount() == upaljenFrame_) return;
  Input& in = Input::Of(engine());
  if (DeveloperKeys::enabled && (in.GetKeyUp("x") || in.GetKeyUp("z"))) PodesiLokalno();
  if (in.BackPressed()) {
    if (Konstante::Chartboost) {
      if (GameObject* k = engine().Find(Komunikacija::kObjectName)) k->SendMessage("SkloniChartboost");
    } else if (!Konstante::dialogActive && kontrolaProtoka) {
      // A dialog on top answers Back itself, so the menu reacts only while none is up.
      kontrolaProtoka->UpaliPrethodnuSobu();
      // The menu is being left, so no tap is read in this frame.
      return;
    }
  }
  // Under the too-tired dialog the taps are the dialog's.
  if (!HudCamera || !isActiveAndEnabled() || Konstante::dialogActive) return;
  const Vec2 tacka{in.mousePosition().x, in.mousePosition().y};
  if (in.GetMouseButtonDown(0)) {
    rez2dKamera = ClickGate::ImeObjekta(*HudCamera, tacka);
    // Each press starts out as a tap; PoceoPomeranje makes it a drag if the list begins to move.
    aktivanSlajder = false;
    pom = rez2dKamera;
    TapPattern::SetPressedFlag(engine(), pom, true);
  }
  if (in.GetMouseButtonUp(0)) {
    const std::string ime = ClickGate::ImeObjekta(*HudCamera, tacka);
    // Tested before the names, because a drag can end on the very card where it began.
    if (aktivanSlajder)
      aktivanSlajder = false;
    else if (ime == rez2dKamera)
      KlikNa2DObjekat(ime);
    // Runs after a drag too, so the pressed card does not stay pressed.
    TapPattern::SetPressedFlag(engine(), pom, false);
  }
}

void MiniGamesScreenController::Klik() const {
  if (KontrolaZvuka* z = kontrolaZvuka ? kontrolaZvuka : KontrolaZvuka::kontrolaZvuka) z->PustiZvuk(0);
}

void MiniGamesScreenController::KlikNa2DObjekat(std::string imeObjekta) {
  // Two misses compare equal in Update, so "" does arrive here and must neither click nor start
  // the routine.
  if (imeObjekta.empty()) return;
  Klik();
  UpaliSaZakaznjenjem(std::move(imeObjekta));
}

void MiniGamesScreenController::UpaliSaZakaznjenjem(std::string imeObjekta) {
  StartRoutine("UpaliSaZakaznjenjem", Zakasnjenje(std::move(imeObjekta)));
}

// "MiniGamesKarta12" loses its first 14 characters and gives 12. "MiniGamesKarta" alone is too
// short, "MiniGamesKarta3x" leaves a character unread and a number too big for int fails to parse:
// all three give -1.
int MiniGamesScreenController::BrojUlaza(std::string_view ime) {
  if (ime.size() <= kPocetakBroja) return -1;
  std::string_view broj = ime.substr(kPocetakBroja);
  int n = -1;
  auto [kraj, greska] = std::from_chars(broj.data(), broj.data() + broj.size(), n);
  if (greska != std::errc() || kraj != broj.data() + broj.size()) return -1;
  return n;
}

// Takes the name by value: the routine resumes after its caller has returned, when a reference
// could dangle.
Routine MiniGamesScreenController::Zakasnjenje(std::string ime) {
  co_await Wait(kKasnjenje);
  if (ime == "CloseDuggme") {
    if (kontrolaProtoka) kontrolaProtoka->UpaliPrethodnuSobu();
  } else if (ime == "CoinsHolderDugme") {
    if (kontrolaProtoka) kontrolaProtoka->UpaliShopZaCoins();
  } else if (ime == "DiamondsHolderDugme") {
    if (kontrolaProtoka) kontrolaProtoka->UpaliShopZaDijamante();
  } else if (ime == "IconMiniNative" || ime == "TitleTextMiniNative" || ime == "downloadMiniNative") {
    if (GameObject* most = engine().Find(Komunikacija::kObjectName))
      if (auto* k = most->GetComponent<Komunikacija>()) k->OtvoriNativeAd();
    // Runs as a routine of its own, so the advert is closed half a second after it was opened.
    StartRoutine("ZatvoriNativeKasnije", ZatvoriNativeKasnije());
  } else if (ime.find("MiniGames") != std::string::npos) {
    const int n = BrojUlaza(ime);
    // Keeps the index n - 1 in PokreniUlaz within the list; the -1 of an unreadable name is caught
    // here too.
    if (n < 1 || n > static_cast<int>(sveIgre.size())) {
      Log::Warning("mini-games: no entry for the button '" + ime + "'");
      co_return;
    }
    PokreniUlaz(n);
  }
}

Routine MiniGamesScreenController::ZatvoriNativeKasnije() {
  co_await Wait(0.5);
  CloseMiniGamesNative();
}

void MiniGamesScreenController::CloseMiniGamesNative() {
  if (auto* n = gameObject()->GetComponentInChildren<MiniGamesListNative>(true)) n->CloseAd();
}

void MiniGamesScreenController::OtvoriExternuIgru(const std::string& arg, const std::string& /*linkIOS*/) {
  linkovi::OtvoriAplikaciju(engine(), prodavnicaLink, arg);
}

// Expects n from 1 to the size of sveIgre and does not check it; Zakasnjenje does.
void MiniGamesScreenController::PokreniUlaz(int n) {
  const SveIgrePodesavanje& igra = sveIgre[n - 1];
  // Comes before the tiredness test, so a tired pet does not keep the child from opening another
  // app.
  if (igra.eksterna) {
    OtvoriExternuIgru(igra.paket, igra.LinkIgreIOS);
    return;
  }
  if (Konstante::umoranJe) {
    if (kontrolaProtoka) kontrolaProtoka->UpaliToTiredDijalog();
    return;
  }
  // These statics are written before the scene loads; they outlive the objects of this scene, so
  // the next house entry can still read them.
  Konstante::vremePaljenjaMiniIgrice = static_cast<float>(time().time());
  Konstante::izMiniIgrica = true;
  Konstante::odigraoMiniIgricu = true;
  if (kom && igra.imeIgreLok) kom->LogujFlurryDogadjaj("MiniIgra Ulaz : " + igra.imeIgreLok->text);
  engine().scenes().LoadScene(igra.kojaScena);
}

}  // namespace bamboo
