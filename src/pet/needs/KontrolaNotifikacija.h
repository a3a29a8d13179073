#pragma once
// The local notifications that call the child back when the house goes to the background: the need
// that will run out first (or the wake-up of a sleeping pet), the sleepy reminder, the reminders
// after ten days, two weeks and a month, and the new items of the shops. Each goes to the host as
// "NotifikacijaStandardna"(text, id, seconds, text number); the texts come from
// "Lokalizacija/Notifikacije/" + language with the emojis of Emojis around them.
//
// Need notifications are kept out of the night: one that would arrive from 22:00 on waits for 9:00
// of the next morning, one before 9:00 for 9:00 of that day, and they are spaced at least 15 minutes
// apart across passes.
#include <optional>
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/DateTime.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class Emojis;
class KontrolaEnergija;

class KontrolaNotifikacija : public Component {
  BAMBOO_COMPONENT(KontrolaNotifikacija)
 public:
  static constexpr const char* kTekstovi = "Lokalizacija/Notifikacije/";
  // A need time above this never wins the choice of the need that runs out first.
  static constexpr double kNajduzeVreme = 1'000'000'000;

  KontrolaEnergija* kontrolEnergija = nullptr;
  Emojis* emojisInstance = nullptr;
  // The four room catalogues and the dress-up catalogue; each may be missing.
  GameObject* livingControll = nullptr;
  GameObject* kitchenControll = nullptr;
  GameObject* bathroomControll = nullptr;
  GameObject* bedroomControll = nullptr;
  GameObject* characterControll = nullptr;

  // Copies of the meters and rates, taken at the start of every pass.
  int energijaDnevnaSoba = 0, energijaKuhinjaSoba = 0, energijaKupatiloSoba = 0, trenutnaVrednostCistoce = 0,
      trenutnaVrednostCistoceZuba = 0;
  float energijaSpavacaSoba = 0;
  int sekundeZaSmanjenjeDnevna = 20, sekundeZaSmanjenjeKuhinja = 20, sekundeZaSmanjenjeKupatilo = 20,
      sekundeZaSmanjenjeSpavaca = 20, sekundeZaPovecanjeSpavaca = 9;
  int sekundeZaSmanjenjeCistoce = 40;
  int sekundeZaSmanjenjeZubi = 3600;
  float vremeZabrane = 900;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t);
  void Start() override;

  void ZakaziSveNotifikacije();
  void ObrishiStareNotifikacije();
  void ZakaziNotifikacije();

  void ZakaziNotifikacijuZaDesetDana();
  void ZakaziNotifikacijuZaDveNedelje();
  void ZakaziNotifikacijuZaMesecDana();
  void ZakaziNotifikacijuKuhinja();
  void ZakaziNotifikacijuSpavacaSobaNeSpava();
  void ZakaziNotifikacijuSpavacaSobaSpava();
  void ZakaziNotifikacijuPregled();
  void ZakaziNotifikacijuStvari();
  void ZakaziNotifikacijuKadSuPrljaviZubi();
  void ZakaziNotifikacijuDnevnaSoba();
  void ZakaziNotifikacijuKupatilo();
  void ZakaziNotifikacijuKadJePrljav();
  void ZakaziNotifikacijuMiniGames(int delay);
  void ZakaziNotifikacijuSpinTheWheel(int delay);
  void ZakaziNotifikacijuSminkanjeLakiranje(int delay);
  void ZakaziNotifikacijuSpecialOffer();

  // Conditional: spacing and the night rule. Unconditional: only the 60-second minimum.
  void ZakaziFinalnuNotifikaciju(int textNumber, int delay, int id);
  void ZakaziFinalnuNotifikacijuBezUslova(int textNumber, int delay, int id);
  // The spacing rule: when a notification `delay` seconds from now may arrive.
  DateTime VratiVremeNotifikacije(int delay);
  // The night rule for a need delay: a delivery from 22:00 on moves to 9:00 of the next day, one
  // before 9:00 to 9:00 of its own day; the result is the delay to that moment.
  int PrilagodiNoci(int delay) const;
  // Each character of the argument is one byte (its low 8 bits); the bytes are read as UTF-8.
  static std::string DecodeFromUtf8(const std::u32string& s);

 private:
  void Posalji(int textNumber, int seconds, int id, const char* oznaka);
  std::string Poruka(int textNumber);
  int Jedan(int a, int b);
  int Vreme(double proizvod) const;
  DateTime Sada() const;
  static std::optional<DateTime> Procitaj(std::string_view kljuc);
};

void KontrolaNotifikacija::RegisterMethods(auto& t) {
  using K = KontrolaNotifikacija;
  t.Add("ZakaziSveNotifikacije", &K::ZakaziSveNotifikacije);
  t.Add("ObrishiStareNotifikacije", &K::ObrishiStareNotifikacije);
  t.Add("ZakaziNotifikacije", &K::ZakaziNotifikacije);
  t.Add("ZakaziNotifikacijuPregled", &K::ZakaziNotifikacijuPregled);
  t.Add("ZakaziNotifikacijuSpecialOffer", &K::ZakaziNotifikacijuSpecialOffer);
}

}  // namespace bamboo
