#pragma once
// The friends facade of the house: the friend list (filled only by the social-network service,
// on a desktop by the host report NapuniListu), the look string of the friend being shown, and
// the friend strip of the drawer. Every call that would reach the network does nothing.
//
// A friend field of the strip is the prefab "FacebookPolje/FacebookAvatar": child 0 the button
// (renamed "DugmeFacebook" + the friend's button id), child 1 the name (its child 0 the text),
// child 2 the picture (its child 0, off until a picture exists), child 3 the drawn face with the
// initials (its child 0 the text), child 4 the level badge (its child 1 the number).
#include <string>
#include <vector>

#include "core/state/Konstante.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Text.h"
#include "customisation/dress/DressCharacter.h"

namespace bamboo {

class FacebookSve : public Component {
  BAMBOO_COMPONENT(FacebookSve)
 public:
  static constexpr const char* kPoljePrefab = "FacebookPolje/FacebookAvatar";
  static constexpr const char* kDugmePrefiks = "DugmeFacebook";
  static constexpr size_t kDuzinaPrefiksa = 13;

  static FacebookSve* facebooksve;
  static std::string mojFBuserID;
  static std::vector<std::string> delovi;
  static std::string likesPrijatelja;
  static std::string dislikesPrijatelja;
  // Raised by the drawer when a friend's button opens scene 16, and taken by the friend view
  // there: the same scene is also the small pet's way into the house.
  static bool otvaraSePrikaz;

  GameObject* facebookHolder = nullptr;
  GameObject* inviteScrollDugme = nullptr;
  TextMesh* mojBrojLevelaFBText = nullptr;
  // The sprites of this component's own pet model that wear the eye colour and the body fur.
  std::vector<GameObject*> eyesMat;
  std::vector<GameObject*> avatarMatTelo;
  std::string pathToResourcesEyes = "Avatar/Oci/";
  std::string pathToResourcesFursTelo = "Avatar/Skinovi/Telo/";
  DressCharacter* logicDressUp = nullptr;
  // The strip is a column: each field sits this many strip units below the one before.
  float razmakPolja = 215;

  void Bind(FieldBinder& b) override {
    b("facebookHolder", facebookHolder)("inviteScrollDugme", inviteScrollDugme);
    b("mojBrojLevelaFBText", mojBrojLevelaFBText)("pathToResourcesEyes", pathToResourcesEyes);
    b("eyesMat", eyesMat)("avatarMatTelo", avatarMatTelo);
    b("pathToResourcesFursTelo", pathToResourcesFursTelo)("logicDressUp", logicDressUp)("razmakPolja", razmakPolja);
  }
  static void RegisterMethods(auto& t) {
    using F = FacebookSve;
    t.Add("PodesiLevelePrijatelja", &F::PodesiLevelePrijatelja);
    t.Add("PodesiPoljaZaPrikazPrijatelja", &F::PodesiPoljaZaPrikazPrijatelja);
    t.Add("PosaljiNaFirebaseDresspUpPodatke", &F::PosaljiNaFirebaseDresspUpPodatke);
    t.Add("CallFBLogin", &F::CallFBLogin);
    t.Add("CallFBLogout", &F::CallFBLogout);
    t.Add("InviteFriends", &F::InviteFriends);
    t.Add("NotifikacijaLajka", &F::NotifikacijaLajka);
    t.Add("OnInitComplete", &F::OnInitComplete);
    t.Add("OnHideTavrel", &F::OnHideTavrel);
    t.Add("GetUserName", &F::GetUserName);
    t.Add("GetPicture", &F::GetPicture);
    t.Add("GetScores", &F::GetScores);
    t.Add("GetAppRequests", &F::GetAppRequests);
    t.Add("DeleteAppRequest", &F::DeleteAppRequest);
    t.Add("VratiSamoImeIgraca", &F::VratiSamoImeIgraca);
    t.Add("PodesiOci", &F::PodesiOci);
    t.Add("PodesiKrzna", &F::PodesiKrzna);
    t.Add("PodesiNaocare", &F::PodesiNaocare);
    t.Add("PodesiKostime", &F::PodesiKostime);
    t.Add("PodesiKapeiKose", &F::PodesiKapeiKose);
    t.Add("PodesiOutFite", &F::PodesiOutFite);
  }

  // The instance is forgotten however the component goes, an engine torn down included.
  ~FacebookSve() override;
  void Awake() override;
  // The friend list and the shown friend's look and counts.
  void InspectExtra(nlohmann::json& entry) const override;
  // A house that opens again shows the friends already reported in this launch.
  void Start() override { PodesiPoljaZaPrikazPrijatelja(); }
  void OnDestroy() override;

  // The list is process state, not the component's: entries may arrive before the house exists.
  static void NapuniListu(std::string id, std::string data, std::string likes, std::string dislikes,
                          std::string level);
  void PodesiLevelePrijatelja();
  void PodesiPoljaZaPrikazPrijatelja();
  static void PodesiStanjeModelaZaFbId(std::string id);
  static void Dekodiranje(std::string data);
  static void PodesiLajkovePrijatelja(const std::string& likes, const std::string& dislikes);
  static std::string VratiImePrijatelja(const std::string& id);
  static std::string VratiLevelPrijatelja(const std::string& id);
  static bool DaLiSamLogovanNaFacebook() { return false; }
  void PosaljiNaFirebaseDresspUpPodatke(std::string data);

  // Calls of the social network: nothing here.
  void CallFBLogin() {}
  void CallFBLogout() {}
  void InviteFriends() {}
  void NotifikacijaLajka(std::string) {}
  void OnInitComplete() {}
  void OnHideTavrel(bool) {}
  void GetUserName() {}
  void GetPicture(std::string) {}
  void GetScores() {}
  void GetAppRequests() {}
  void DeleteAppRequest(std::string) {}
  void VratiSamoImeIgraca() {}

  // One look part on this component's own pet model (`logicDressUp`'s), as the friend view does.
  void PodesiOci(int n);
  void PodesiKrzna(int n);
  void PodesiNaocare(int n);
  void PodesiKostime(int n);
  void PodesiKapeiKose(int n);
  void PodesiOutFite(int n);

  // The first entry of the friend list with that id; null when there is none.
  static Konstante::PodaciSaFirebase* Unos(const std::string& id);
  // The text's parts between the separators (one part more than separators).
  static std::vector<std::string> Podeli(const std::string& tekst, char separator);

  // The initials the drawn face shows for a name: the first letter of its first two words.
  static std::string Inicijali(const std::string& ime);

 private:
  void NapraviTraku();
  void PopuniPolje(GameObject* polje, const std::string& id);
  void PoredjajTraku();
};

}  // namespace bamboo
