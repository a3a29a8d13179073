/*
 * Carries share requests from the game to the host and the host's answers back to game objects. A
 * picture share first passes AddWatermark, which admits only paths inside the data folder and
 * stamps the file; the host is called only if that succeeds. Answers arrive as separate calls and
 * look up their receiver at that moment, since the scene may have changed. The code check spans
 * two calls: CheckCode raises cekaProveruKoda_, and the answer clears it once a shop is there to
 * be told.
 */
#include "bridge/share/ShareKomunikacija.h"

#include <filesystem>
#include <memory>

#include "bridge/Komunikacija.h"
#include "bridge/share/Watermark.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "core/text/TekstoviFajla.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Resources.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(ShareKomunikacija);

namespace {
constexpr double kInstagramCekanje = 2;
bool KucaJeAktivna(int index) { return index == 2 || index == 18; }
}  // namespace

// Reduces a path to one relative to the data folder, or nullopt if it leads elsewhere. The work is
// on the text alone. With the root "/data/app", "/data/app/a/b.png" gives "a/b.png", while
// "/data/app/../x.png" is refused.
std::optional<std::string> ShareKomunikacija::PutanjaUFolderu(const std::string& putanja) const {
  namespace fs = std::filesystem;
  auto* folder = engine().Service<DataFolder>();
  // A string can hold a zero byte, but a C file call would stop reading there and open another
  // path than the one checked.
  if (!folder || putanja.empty() || putanja.find('\0') != std::string::npos) return std::nullopt;
  fs::path p(putanja);
  if (p.is_absolute()) {
    fs::path rel = p.lexically_normal().lexically_relative(folder->root().lexically_normal());
    // Empty means the two paths have no common root, "." is the folder itself, and a leading ".."
    // lies outside it.
    if (rel.empty() || rel == "." || *rel.begin() == "..") return std::nullopt;
    p = rel;
  }
  // A relative path is not normalized first, so "a/../b.png" is refused even though it would stay
  // inside.
  for (const auto& part : p)
    if (part == "..") return std::nullopt;
  return p.generic_string();
}

bool ShareKomunikacija::AddWatermark(const std::string& putanja) {
  auto* folder = engine().Service<DataFolder>();
  auto* codec = engine().Service<ImageCodec>();
  std::optional<std::string> rel = PutanjaUFolderu(putanja);
  if (!rel || !folder || !codec) {
    Log::Error("share: refused picture '" + Log::Printable(putanja) + "': not a file of the data folder");
    return false;
  }
  std::shared_ptr<const Image> znak;
  if (auto* res = engine().Service<Resources>()) znak = res->LoadPicture(watermark);
  if (!znak) Log::Warning("share: no watermark picture '" + watermark + "'; the picture goes unstamped");
  // Without a watermark picture an empty image is passed, and the stamping call's result still
  // decides whether the share goes on.
  return Watermark::AddWatermark(*folder, *codec, *rel, znak ? *znak : Image());
}

// The host gets the path as the caller gave it, not the relative form; with saJezikom the current
// language follows as a second argument.
void ShareKomunikacija::Host(const char* metoda, const std::string& putanja, bool saJezikom) {
  if (saJezikom)
    Komunikacija::PozoviHost(metoda, {putanja, lokalizacija::TrenutniJezik()});
  else
    Komunikacija::PozoviHost(metoda, {putanja});
}

void ShareKomunikacija::RazneFunkcije(const std::string& komanda) {
  // The bridge's generic command (it also clears Konstante::moguNotifikacije).
  gameObject()->SendMessage("RazneFunkcije", komanda);
}

// Facebook and Twitter clear the notification flag before the stamp, Instagram and the system
// share after it; the host is called last, once the file has been rewritten.
void ShareKomunikacija::FaceShareSlike(std::string putanja) {
  Konstante::moguNotifikacije = false;
  if (AddWatermark(putanja)) Host("ShareSlikeFB", putanja);
}

void ShareKomunikacija::TwitterShareSlike(std::string putanja) {
  Konstante::moguNotifikacije = false;
  if (AddWatermark(putanja)) Host("ShareSlikeTW", putanja, true);
}

void ShareKomunikacija::InstagramShareSlike(std::string putanja) {
  // A refused picture leaves the notification flag as it was, unlike in the two methods above.
  if (!AddWatermark(putanja)) return;
  Konstante::moguNotifikacije = false;
  Host("ShareSlikeIN", putanja);
}

void ShareKomunikacija::DefaultShareSlike(std::string putanja) {
  if (!AddWatermark(putanja)) return;
  Konstante::moguNotifikacije = false;
  Host("DefaultShareSlike", putanja);
}

void ShareKomunikacija::PodesiTekstZaShare(std::string arg) {
  // Only the exact text "bojanaka" selects the first command; everything else, the empty text
  // included, selects the second.
  RazneFunkcije(arg == "bojanaka" ? "ShareGalery0" : "ShareGalery1");
}

void ShareKomunikacija::OsveziGaleriju(std::string putanja) {
  // The key is stored before the request, so the permission is asked for once and not again while
  // the key exists, whatever the answer was.
  if (!KeyStore::HasKey(kKljucPermisije)) {
    KeyStore::SetString(kKljucPermisije, "aaa");
    RazneFunkcije("ProveriPermisijuExternalStorage");
  }
  Host("OsveziGaleriju", putanja);
}

void ShareKomunikacija::PozoviGoogleInvite() { RazneFunkcije("CallGoogleInvite"); }

void ShareKomunikacija::AskForCode(std::string s) { Komunikacija::PozoviHost("AskFriendsForCode", {s}); }

void ShareKomunikacija::ShareCode(std::string s) { Komunikacija::PozoviHost("ShareMyCode", {s}); }

// Only notes that an answer is awaited; the code itself is not used here, and ValidCode pays
// nothing without this flag.
void ShareKomunikacija::CheckCode(std::string) { cekaProveruKoda_ = true; }

// --- answers ---

void ShareKomunikacija::PonudaShare(const char* metoda) {
  // Both offer dialogs (the house's and the stand-alone shop's) take the report when present; an
  // offers object without either is logged as having no receiver and pays nothing.
  if (GameObject* ponude = engine().Find(kSharePonude))
    ponude->SendMessage(metoda);
}

void ShareKomunikacija::UspesanFacebookShareShop(std::string) { PonudaShare("UspesanFacebookShare"); }
void ShareKomunikacija::UspesanTwitterShareShop(std::string) { PonudaShare("UspesanTwitterShare"); }
void ShareKomunikacija::UspesanDefaultShareShop(std::string) { PonudaShare("UspesanDefaultShare"); }
void ShareKomunikacija::UspesanGoogleInvite(std::string) { PonudaShare("UspesanGoogleInvite"); }

// Unlike the other share reports, this one is passed on after a wait.
void ShareKomunikacija::UspesanInstaShareShop(std::string) { StartRoutine("CekajInstagram", CekajInstagram()); }

Routine ShareKomunikacija::CekajInstagram() {
  co_await Wait(kInstagramCekanje);
  // Looked up again: the shop may have been left in the meantime.
  PonudaShare("UspesanInstagramShare");
}

GameObject* ShareKomunikacija::ShopSaKodom() const {
  // In other scenes the lookup is skipped and callers get null, so MyCode drops the code without a
  // message.
  if (!KucaJeAktivna(engine().scenes().activeIndex())) return nullptr;
  return engine().Find(kShopZaCoins);
}

void ShareKomunikacija::MyCode(std::string code) {
  if (GameObject* shop = ShopSaKodom()) shop->SendMessage("MojaSifra", code);
}

void ShareKomunikacija::ValidCode(std::string) {
  // A friend's code pays a chest once, and only when the player asked for it to be checked.
  if (!cekaProveruKoda_) {
    Log::Warning("ValidCode without a code being checked: ignored");
    return;
  }
  // Found before the flag is cleared: an answer that meets no shop leaves the check pending, and a
  // later one can still pay.
  GameObject* shop = ShopSaKodom();
  if (!shop) return;
  // Cleared before the message goes out, so a second ValidCode for the same check is ignored.
  cekaProveruKoda_ = false;
  shop->SendMessage("KupioKovcegUzPomocKoda");
}

// Does not ask whether a check is pending, as nothing is paid here; it ends the check, so a
// ValidCode after it needs a new CheckCode.
void ShareKomunikacija::InvalidCode(std::string) {
  GameObject* shop = ShopSaKodom();
  if (!shop) return;
  cekaProveruKoda_ = false;
  shop->SendMessage("NeispravnaSifra");
}

}  // namespace bamboo
