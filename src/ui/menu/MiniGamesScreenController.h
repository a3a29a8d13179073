#pragma once
// The mini-games menu, the house's full-screen screen 4: a scrolling list of entries, each a card
// named "MiniGamesKarta" + its number in the list (from 1). An entry of this game loads its
// mini-game's scene (remembering when and that a mini-game was started, so the next house entry
// reopens this menu and credits the time), or shows the too-tired dialog while the pet is tired;
// an entry of another of the maker's apps starts that app when it is installed and otherwise opens
// its store page, and carries a download badge while it is not installed. A tap acts 0.1 s after
// its click; a drag of the list starts nothing. The X ("CloseDuggme") and Back lead back to the
// room. The first showing in an installation also makes one silent sign-in to the game services.
#include <string>
#include <string_view>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Camera.h"

namespace bamboo {

class Komunikacija;
class KontrolaProtokaKrozEkrane;
class KontrolaZvuka;
class TextMesh;

class MiniGamesScreenController : public Component {
  BAMBOO_COMPONENT(MiniGamesScreenController)
 public:
  static constexpr const char* kObjectName = "4MiniGamesScreenController";
  static constexpr std::string_view kKljucPrijave = "LogujSeJednom";
  // Entry buttons: a 14-character prefix with "MiniGames" in it, then the entry's number.
  static constexpr size_t kPocetakBroja = 14;
  static constexpr double kKasnjenje = 0.1;

  struct SveIgrePodesavanje {
    std::string imeIgre;
    bool eksterna = false;
    std::string paket;
    std::string direktLinkIOS, LinkIgreIOS;  // not used on this platform
    GameObject* downloadIcon = nullptr;
    int kojaScena = -1;
    GameObject* ikonica = nullptr;  // a sprite: "MiniIgreIkonice/" + brojIkonice
    int brojIkonice = 0;
    TextMesh* imeIgreLok = nullptr;
    int xmlBroj = 0;
    void Bind(FieldBinder& b) {
      b("imeIgre", imeIgre)("eksterna", eksterna)("paket", paket)("direktLinkIOS", direktLinkIOS);
      b("LinkIgreIOS", LinkIgreIOS)("downloadIcon", downloadIcon)("kojaScena", kojaScena)("ikonica", ikonica);
      b("brojIkonice", brojIkonice)("imeIgreLok", imeIgreLok)("xmlBroj", xmlBroj);
    }
  };

  Camera* HudCamera = nullptr;
  std::string rez2dKamera, pom;
  Komunikacija* kom = nullptr;
  KontrolaProtokaKrozEkrane* kontrolaProtoka = nullptr;
  KontrolaZvuka* kontrolaZvuka = nullptr;
  GameObject* canvasScroll = nullptr;
  std::vector<SveIgrePodesavanje> sveIgre;
  std::string proverenString;
  bool aktivanSlajder = false;
  std::string prodavnicaLink{"market://details?id="};

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    using M = MiniGamesScreenController;
    t.Add("KlikNa2DObjekat", &M::KlikNa2DObjekat);
    t.Add("PodesiLokalno", &M::PodesiLokalno);
    t.Add("PodesiIkonicuEksterneIgre", &M::PodesiIkonicuEksterneIgre);
    t.Add("ProverioDonwload", &M::ProverioDonwload);
    t.Add("UpaliSaZakaznjenjem", &M::UpaliSaZakaznjenjem);
    t.Add("CloseMiniGamesNative", &M::CloseMiniGamesNative);
    t.Add("AktivanSlajder", &M::AktivanSlajder);
    // The list's scroll control reports the start of a drag without an argument.
    t.Add("PoceoPomeranje", &M::PoceoPomeranje);
  }
  void Start() override;
  void OnEnable() override;
  void Update() override;

  void PodesiLokalno();
  void PodesiIkonicuEksterneIgre(std::string arg);
  void ProverioDonwload(std::string arg) { PodesiIkonicuEksterneIgre(std::move(arg)); }
  void KlikNa2DObjekat(std::string imeObjekta);
  void UpaliSaZakaznjenjem(std::string imeObjekta);
  void OtvoriExternuIgru(const std::string& arg, const std::string& linkIOS);
  void CloseMiniGamesNative();
  void AktivanSlajder(bool arg) { aktivanSlajder = arg; }
  void PoceoPomeranje() { AktivanSlajder(true); }

  // The entry number in a button's name (from character 14), or -1 when there is none.
  static int BrojUlaza(std::string_view ime);

 private:
  void PokreniUlaz(int n);
  void Klik() const;
  Routine Zakasnjenje(std::string imeObjekta);
  Routine ZatvoriNativeKasnije();

  int64_t upaljenFrame_ = -1;
};

}  // namespace bamboo
