#pragma once
// The bridge's share half, on the bridge object "Komunikacija" beside the bridge itself: pictures
// leave the game through the host app stamped with the game's watermark, the gallery hears of new
// photos, invites and friend codes go out, and the host's reports of shares, invites and codes
// reach the shop's share offers and code panel (by message: a screen without the receiving
// component is logged, never a fault).
//
// A picture is named by its full path, and only a picture inside the data folder is read or
// rewritten: any other path is refused with a log line and nothing is shared.
#include <optional>
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class ShareKomunikacija : public Component {
  BAMBOO_COMPONENT(ShareKomunikacija)
 public:
  static constexpr const char* kKljucPermisije = "pitaoZaWriteExtPermisiju";
  static constexpr const char* kSharePonude = "2.SharePonude";
  static constexpr const char* kShopZaCoins = "6.ShopZaCoinsEkran";

  // The stamp: a picture of resources/, drawn with its own alpha.
  std::string watermark = "Watermark/Watermark";

  void Bind(FieldBinder& b) override { b("watermark", watermark); }
  static void RegisterMethods(auto& t);

  // --- operations of the share screens, the coloring pages and the shop ---
  void FaceShareSlike(std::string putanja);
  void TwitterShareSlike(std::string putanja);
  void InstagramShareSlike(std::string putanja);
  void DefaultShareSlike(std::string putanja);
  void PodesiTekstZaShare(std::string arg);
  void OsveziGaleriju(std::string putanja);
  void PozoviGoogleInvite();
  void AskForCode(std::string s);
  void ShareCode(std::string s);
  void GetMyCode() {}
  // The typed code is checked by the online service; its answer is taken only while asked for.
  void CheckCode(std::string s);

  // --- answers of the host ---
  void UspesanFacebookShareShop(std::string arg);
  void UspesanTwitterShareShop(std::string arg);
  void UspesanDefaultShareShop(std::string arg);
  void UspesanInstaShareShop(std::string arg);
  void UspesanGoogleInvite(std::string arg);
  void MyCode(std::string code);
  void ValidCode(std::string arg);
  void InvalidCode(std::string arg);

  // The picture's path inside the data folder for a full path (or one already relative to it);
  // nullopt for a path outside it.
  std::optional<std::string> PutanjaUFolderu(const std::string& putanja) const;

 private:
  // Stamps the picture; false (logged) when it cannot be read or written, which ends the share.
  bool AddWatermark(const std::string& putanja);
  void Host(const char* metoda, const std::string& putanja, bool saJezikom = false);
  void RazneFunkcije(const std::string& komanda);
  void PonudaShare(const char* metoda);
  // The shop's code panel in a house scene, or null.
  GameObject* ShopSaKodom() const;
  Routine CekajInstagram();

  bool cekaProveruKoda_ = false;
};

void ShareKomunikacija::RegisterMethods(auto& t) {
  using S = ShareKomunikacija;
  t.Add("FaceShareSlike", &S::FaceShareSlike);
  t.Add("TwitterShareSlike", &S::TwitterShareSlike);
  t.Add("InstagramShareSlike", &S::InstagramShareSlike);
  t.Add("DefaultShareSlike", &S::DefaultShareSlike);
  t.Add("PodesiTekstZaShare", &S::PodesiTekstZaShare);
  t.Add("OsveziGaleriju", &S::OsveziGaleriju);
  t.Add("PozoviGoogleInvite", &S::PozoviGoogleInvite);
  t.Add("AskForCode", &S::AskForCode);
  t.Add("ShareCode", &S::ShareCode);
  t.Add("GetMyCode", &S::GetMyCode);
  t.Add("CheckCode", &S::CheckCode);
  t.Add("UspesanFacebookShareShop", &S::UspesanFacebookShareShop);
  t.Add("UspesanTwitterShareShop", &S::UspesanTwitterShareShop);
  t.Add("UspesanDefaultShareShop", &S::UspesanDefaultShareShop);
  t.Add("UspesanInstaShareShop", &S::UspesanInstaShareShop);
  t.Add("UspesanGoogleInvite", &S::UspesanGoogleInvite);
  t.Add("MyCode", &S::MyCode);
  t.Add("ValidCode", &S::ValidCode);
  t.Add("InvalidCode", &S::InvalidCode);
}

}  // namespace bamboo
