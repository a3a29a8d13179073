#pragma once
// The game's online database facade. The database lies outside the game: apart from CheckCode
// (which remembers the code) and Loguj (which logs a database error) every operation does nothing.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/DateTime.h"

namespace bamboo {

class FirebaseSve : public Component {
  BAMBOO_COMPONENT(FirebaseSve)
 public:
  // One piece of player feedback.
  struct Feed {
    std::string userRateText, userDeviceModel, userLanguage, userPlatform;
    Feed(std::string text, std::string language, std::string deviceModel, std::string platform)
        : userRateText(std::move(text)),
          userDeviceModel(std::move(deviceModel)),
          userLanguage(std::move(language)),
          userPlatform(std::move(platform)) {}
  };

  // One code entry of the database.
  struct Sifra {
    std::string sifra;
    int64_t utcCreatedTimestamp = 0;  // milliseconds since 1970-01-01 00:00 UTC
    DateTime utcCreated;
    Sifra() = default;
    // "sifra" is the code ("" when missing); "utcCreatedUnix", when it is a whole number of
    // milliseconds, the moment it was made. Anything else leaves the moment at 0.
    explicit Sifra(const std::map<std::string, std::string>& polja);
  };

  // A database record of codes with their types in a parallel list.
  struct Korisnik {
    std::vector<std::string> listaKodova;
    std::vector<std::string> tipKoda;
  };

  static FirebaseSve* firebaseSve;
  bool checkCode = false;
  std::string codeToBeChecked;

  static void RegisterMethods(auto& t) {
    using F = FirebaseSve;
    t.Add("VratiSaFirebaseKodove", &F::VratiSaFirebaseKodove);
    t.Add("PosaljiLevelNaFirebase", &F::PosaljiLevelNaFirebase);
    t.Add("VratiSaFirebase", &F::VratiSaFirebase);
    t.Add("PoceoBrojanje", &F::PoceoBrojanje);
    t.Add("GetMyCode", &F::GetMyCode);
    t.Add("GetAllCodes", &F::GetAllCodes);
    t.Add("ObrisiZastareleFja", &F::ObrisiZastareleFja);
    t.Add("GenerisiKod", &F::GenerisiKod);
    t.Add("CheckCode", &F::CheckCode);
    t.Add("Loguj", &F::Loguj);
  }

  FirebaseSve();
  ~FirebaseSve() override;

  void PosaljiFeedback(const std::string& tekst, const std::string& jezik, const std::string& model) {
    (void)tekst, (void)jezik, (void)model;
  }
  void VratiSaFirebaseKodove(std::string) {}
  void PosaljiLajkoveNaFirebase(const std::string& id, const std::string& likes, const std::string& dislikes);
  void PosaljiLevelNaFirebase(std::string id);
  void PosaljiNaFirebase(const std::string& id, const std::string& data) { (void)id, (void)data; }
  void VratiSaFirebase(std::string) {}
  void PoceoBrojanje() {}
  void GetMyCode() {}
  void GetAllCodes() {}
  void ObrisiZastareleFja() {}
  void GenerisiKod() {}
  void CheckCode(std::string code);
  void Loguj(std::string greska);
};

}  // namespace bamboo
