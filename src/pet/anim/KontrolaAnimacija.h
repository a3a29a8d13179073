#pragma once
// The pet's animation controller, on the house object "AnimationKontroler". Every visible reaction
// of the pet is a record of its table, played by number through PustiAnimacijuBre: the record sets
// the pet animator's "BrojAnimacije", blocks or frees taps, and switches on its effects and plays
// its sound after their delays. When the animator enters a state carrying ReturnToIdlePatch, the
// controller waits that clip's length and then asks the idle machine (PustiIdle) what comes next.
//
// The idle machine picks, on each decision, a plain idle, a variant, a need gesture with its
// thought bubble or a stronger need animation, from the need flags in Konstante and one counter a
// need. The touch reactions (head streak and falls, belly, arms and legs, petting, finger follow)
// are called by the rooms.
//
// The care reactions (KontrolaAnimacijaReakcije.cpp) are what the rooms and screens call when the
// pet eats, goes to the toilet, is washed, sleeps and wakes, is dressed up, levels up, drinks a
// potion, opens a fortune cookie, listens and talks back, or has its teeth brushed. Each stops
// what it must, plays its record, queues its sounds and schedules its timed follow-ups.
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class Animator;
class KontrolaProtokaKrozEkrane;
class KontrolaZvuka;

class KontrolaAnimacija : public Component {
  BAMBOO_COMPONENT(KontrolaAnimacija)
 public:
  static constexpr const char* kObjectName = "AnimationKontroler";
  // Values written to the animator outside the table.
  static constexpr int kResetObican = 1000, kResetUmoran = 1001, kResetPiski = 1002, kResetSmoren = 1003;
  static constexpr int kPratiPrst = 200, kPratiPrstGladanSmoren = 300;

  // One record of the table.
  struct Animacija {
    std::string ime_animacije;
    int brojka_animacije = 0;
    bool istaAnimacijaVisePuta = true;
    bool blokirajKlik = true;
    bool vraca_se_u_idle = true;
    bool zaustaviSveZvuke = false;  // carried in the data only
    bool ima_zvuk = false;
    int broj_zvuka = 0;
    float kashnjenje_zvuka = 0;
    bool upaliDelove = false;  // carried in the data only
    std::vector<GameObject*> specEfekti;
    float vremeKasnjenjaEfekta = 0;

    void Bind(FieldBinder& b);
    bool ImaEfekte() const { return !specEfekti.empty() && specEfekti.front(); }
  };

  // --- scene data ---
  std::vector<Animacija> niz_animacija;
  Animator* avatarAnimator = nullptr;
  Animator* lupanjeTanjiri = nullptr;
  KontrolaZvuka* pustiZvuk = nullptr;
  KontrolaProtokaKrozEkrane* kontrolaProtoka = nullptr;
  GameObject* objekatZaSlushanje = nullptr;
  GameObject* trideSve = nullptr;
  GameObject* kupanjeSoba = nullptr;
  GameObject* kuhinjaSoba = nullptr;
  GameObject* spavacaSoba = nullptr;
  std::vector<GameObject*> deloviZaFortune;
  std::vector<GameObject*> vatreSvecice;  // candle flames, put out in this order
  GameObject *slepiMis = nullptr, *efekatMis = nullptr, *modelQuillon = nullptr, *pinjata = nullptr;

  // The key of the record the next funny potion shows, and the cycle it runs through.
  static constexpr const char* kFunnyRandomAnim = "FunnyRandomAnim";
  static constexpr int kFunnyPrvi = 62, kFunnyPoslednji = 65, kFunnySlepiMis = 64;

  // --- state ---
  std::string imePromenljiveAnimatora = "BrojAnimacije";
  int trenutnaAnimacija = 0;
  int zadnjaPustenaAnim = -1;
  float duzina_animacije = 0;
  bool vracaSeUIdle = false;
  float kashnjenje = 0;
  bool blokirajSlusanje = false;
  bool prviPutNemojDaSlusas = true;
  int brojIdleStandardan = 0, brojIdlePiski = 0, brojIdleGladan = 0, brojIdleUmoran = 0, brojIdlePrljaviZubi = 0,
      brojIdleSmoren = 0, brojIdleSlusanje = 0, brojIdlePranjeZuba = 0, brojacZaNativeAd = 0;
  int brojUdaracaGlava = 0, glava = 0, glava2 = 0;
  float vremeMazenje = 0;
  int trenutniZvukMazenja = 0;

  static void RegisterMethods(auto& t);
  void Bind(FieldBinder& b) override;
  void Start() override;
  // For the runner's inspect: the current and last records, the tap block, the idle counters, the
  // pending sleep-stretch and piñata timers and the pet animator's state.
  void InspectExtra(nlohmann::json& entry) const override;

  // --- playback ---
  void PustiAnimacijuBre(int n);
  void PustiPravuAnimaciju(int n);
  int ZadnjaPustenaAnimacija() const { return zadnjaPustenaAnim; }
  void VratiUIdlePoPotrebi(float duzina);
  void VratiSamoDuzinuAnimacije(float duzina);
  void ZaustaviCekanje(int f);
  void UgasiSlushanje();
  void StopirajKorutineZaAnimacije();
  void BlokirajSlusanjeZbogZvuka();
  void OtkaziSpecEfekte();
  void OtkaziSpecEfekteZaAnim(int r);
  void ZaustaviZvukeZaAnimacije();
  void PaliGasiDelove(bool upali);
  void PaliGasiDeloveLevelUp(bool) {}

  // --- idle machine ---
  void PustiIdle(std::string tag);
  void ResetujIdleBrojace();
  void ResetujZubiBrojac() { brojIdlePranjeZuba = 1; }
  void PodesiIdlePranjeZuba() { brojIdlePrljaviZubi = 0; }
  void PreskociJednoSlushanje() { prviPutNemojDaSlusas = true; }
  void UpaliSlusanje(const std::string& tag, bool svakiPut);
  std::string ProveriBubbleZaEksterneIgre() const { return "nema"; }

  // --- touch ---
  void KlikNaGlavu();
  void PustiPadanje();
  void VratiBrojUdarca() { brojUdaracaGlava = 0; }
  void PadanjePesleUdaracaUGlavu();
  void SamoUdaracUGlavu();
  void KlikNaStomak();
  void LevaNoga();
  void DesnaNoga();
  void LevaRuka();
  void DesnaRuka();
  void LevoUvo() {}
  void DesnoUvo() {}
  void Lajanje();
  void PoceoMazenje();
  void PrekinuoMazenje();
  void ZavrshioMazenjePosle8sek();
  void PrekinuoMazenjeLevelUp();
  void PustiMazenjeEx1();
  void MazenjeExtended1();
  void PustiAnimZaPracenjePrstom(int vrednost);
  void PratiPrstVod(float v);
  void PratiPrstUsp(float v);

  // --- eating ---
  void PodigaoHranu();
  void KadNeZeliNestoDaRadi();
  void JedeKrace();
  void PrekinuoHranu();
  // --- toilet ---
  void Piski1();
  void Piski2();
  void Piski3();
  void KadSeIspiski();
  // --- washing ---
  void TrljaSapunom();
  void TusiraSe();
  void KadSeOkupa();
  void PrekinuoTusiranjeIliSapunjanje();
  void PromenaSobeSvePuno() {}
  // --- sleep ---
  void PripremaSpavanja();
  void SpavaLoop();
  void SpavanjeExtended();
  void PrekidSpavanja();
  void NaspavaoSe();
  void NijeSeNaspavao();
  void StopirajKoritinuKodPrekidaSpavanja();
  // --- dress-up, styling and room entry ---
  void MenjaStajling();
  void PustiIdleDressUp();
  void PromenioOutFit();
  void PromenioDekorSobe();
  void PromenioManikir();
  void PosleLevelUpAnim();
  // --- level-up and candles ---
  void LevelUpAnimacija();
  void SamoDuvaSvecice();
  void DuvaSveciceIRaste();
  // --- potions ---
  void PopioPotionBubble();
  void PopioPotionTruth();
  void PopioFunnyPotion();
  void Pinjata();
  // --- fortune cookie and talk-back ---
  void DovovadAzaredAnim();
  void PustiAnimSlusanje();
  void PustiAnimPricanje();
  // --- teeth ---
  void PoceoPranjeZuba();
  void OpraoZube();
  void BrknuoUDesnoOko();
  void BrknuoULevoOko();
  void PipanjeUsta();
  void Namigne();
  void PodesiPomeranjeUstaVodoravno(float v);
  void PodesiPomeranjeUstaUspravno(float) {}
  void ExtendedPranjeZuba();
  void LevoOkoPranjeZuba();
  void DesnoOkoPranjeZuba();
  void UstaPranjeZuba();
  void ZavrsioPranje();
  void PereZube();
  // --- salon loops ---
  void FarbanjeLoop();
  void SisanjeLoop();
  void SapunSalonLoop();
  void IspiranjeSalonLoop();
  void SusenjeFenomLoop();

  // The record of number n, or null (logged) when the table has none.
  const Animacija* Zapis(int n) const;

 private:
  Routine PustiAnimaciju(int n);
  Routine PustiSpecEfekatZaAnim(float kasnjenje);
  Routine PustiZvukSaKashnjenjem(int zvuk);
  Routine Cekaj(float duzina);
  Routine ZaustaviAnimacijeCekanja();
  Routine OdblokirajSlusanje();
  Routine PustiIdleDressUpPosle(float duzina);
  Routine MazenjeExtended1Korutina();
  // The timed follow-ups of the care reactions.
  Routine RekacijeNakonJela(float duzina);
  Routine Piski2Korutina();
  Routine Piski3Korutina();
  Routine MaziMedveda();
  Routine NastaviDaSpavas(float duzina);
  Routine UpaliSvecice();
  Routine DuvaSvecicePoklon();
  Routine FunnyPotion();
  Routine SlepiMisKorutina();
  Routine PosleDovovadAzaredAnim();
  Routine NamignePoslePranja(float duzina);

  // The shared steps of the reactions and the idle branches.
  void StopCekaj();
  void ZvukPosle(int zvuk, float sekunde);
  int Izvuci();
  bool Aktivna(const GameObject* soba) const;
  void PodesiTanjire(int v);
  void PrikaziBubble(int n);
  void BubbleZaNativeAd();
  void KorakBubblea(int bubble, int& brojac);
  void SlusanjeIskljuci();
  void ObicnaReakcijaGlave();
  void OtkaziMazenjeEx();
  void PrijaviMazenje();
  void PostaviAnimator(int vrednost);
  void PustiIdleZaPranjeZuba();
  void PustiIdlePiski();
  void PustiIdleGladan();
  void PustiIdlePrljaviZubi();
  void PustiIdleUmoran();
  void PustiIdleSmoren();
  void PustiIdleObican();
  // The steps the reaction tables abbreviate: W stops the return wait, Z zeroes the idle counters,
  // L switches listening off; then the record.
  void WZ(int zapis);
  KontrolaZvuka* Zvuk() const;
  void BudjenjeIzSna(int zapis);
  void ViseSvecica(bool poklon);
  void Cetvrtina(int zvuk, float sekunde);  // one of zvuk .. zvuk+3 by the four-way draw
  void Trecina(int zvuk, float sekunde);    // one of zvuk .. zvuk+2 by the three-way draw
  void Polovina(int zvuk, float sekunde);   // zvuk or zvuk+1 by the two-way draw

  std::string idleTag_;  // the tag of the idle decision being made, for its listening request
};

void KontrolaAnimacija::RegisterMethods(auto& t) {
  using K = KontrolaAnimacija;
  t.Add("PustiAnimacijuBre", &K::PustiAnimacijuBre);
  t.Add("PustiIdle", &K::PustiIdle);
  t.Add("VratiUIdlePoPotrebi", &K::VratiUIdlePoPotrebi);
  t.Add("VratiSamoDuzinuAnimacije", &K::VratiSamoDuzinuAnimacije);
  t.Add("ZaustaviCekanje", &K::ZaustaviCekanje);
  t.Add("UgasiSlushanje", &K::UgasiSlushanje);
  t.Add("StopirajKorutineZaAnimacije", &K::StopirajKorutineZaAnimacije);
  t.Add("BlokirajSlusanjeZbogZvuka", &K::BlokirajSlusanjeZbogZvuka);
  t.Add("OtkaziSpecEfekte", &K::OtkaziSpecEfekte);
  t.Add("OtkaziSpecEfekteZaAnim", &K::OtkaziSpecEfekteZaAnim);
  t.Add("ZaustaviZvukeZaAnimacije", &K::ZaustaviZvukeZaAnimacije);
  t.Add("PaliGasiDelove", &K::PaliGasiDelove);
  t.Add("PaliGasiDeloveLevelUp", &K::PaliGasiDeloveLevelUp);
  t.Add("ResetujIdleBrojace", &K::ResetujIdleBrojace);
  t.Add("ResetujZubiBrojac", &K::ResetujZubiBrojac);
  t.Add("PodesiIdlePranjeZuba", &K::PodesiIdlePranjeZuba);
  t.Add("PreskociJednoSlushanje", &K::PreskociJednoSlushanje);
  t.Add("KlikNaGlavu", &K::KlikNaGlavu);
  t.Add("PustiPadanje", &K::PustiPadanje);
  t.Add("VratiBrojUdarca", &K::VratiBrojUdarca);
  t.Add("SamoUdaracUGlavu", &K::SamoUdaracUGlavu);
  t.Add("KlikNaStomak", &K::KlikNaStomak);
  t.Add("LevaNoga", &K::LevaNoga);
  t.Add("DesnaNoga", &K::DesnaNoga);
  t.Add("LevaRuka", &K::LevaRuka);
  t.Add("DesnaRuka", &K::DesnaRuka);
  t.Add("LevoUvo", &K::LevoUvo);
  t.Add("DesnoUvo", &K::DesnoUvo);
  t.Add("Lajanje", &K::Lajanje);
  t.Add("PoceoMazenje", &K::PoceoMazenje);
  t.Add("PrekinuoMazenje", &K::PrekinuoMazenje);
  t.Add("ZavrshioMazenjePosle8sek", &K::ZavrshioMazenjePosle8sek);
  t.Add("PrekinuoMazenjeLevelUp", &K::PrekinuoMazenjeLevelUp);
  t.Add("PustiMazenjeEx1", &K::PustiMazenjeEx1);
  t.Add("MazenjeExtended1", &K::MazenjeExtended1);
  t.Add("PustiAnimZaPracenjePrstom", &K::PustiAnimZaPracenjePrstom);
  t.Add("PratiPrstVod", &K::PratiPrstVod);
  t.Add("PratiPrstUsp", &K::PratiPrstUsp);
  t.Add("PodigaoHranu", &K::PodigaoHranu);
  t.Add("KadNeZeliNestoDaRadi", &K::KadNeZeliNestoDaRadi);
  t.Add("JedeKrace", &K::JedeKrace);
  t.Add("PrekinuoHranu", &K::PrekinuoHranu);
  t.Add("Piski1", &K::Piski1);
  t.Add("Piski2", &K::Piski2);
  t.Add("Piski3", &K::Piski3);
  t.Add("KadSeIspiski", &K::KadSeIspiski);
  t.Add("TrljaSapunom", &K::TrljaSapunom);
  t.Add("TusiraSe", &K::TusiraSe);
  t.Add("KadSeOkupa", &K::KadSeOkupa);
  t.Add("PrekinuoTusiranjeIliSapunjanje", &K::PrekinuoTusiranjeIliSapunjanje);
  t.Add("PromenaSobeSvePuno", &K::PromenaSobeSvePuno);
  t.Add("PripremaSpavanja", &K::PripremaSpavanja);
  t.Add("SpavaLoop", &K::SpavaLoop);
  t.Add("SpavanjeExtended", &K::SpavanjeExtended);
  t.Add("PrekidSpavanja", &K::PrekidSpavanja);
  t.Add("NaspavaoSe", &K::NaspavaoSe);
  t.Add("NijeSeNaspavao", &K::NijeSeNaspavao);
  t.Add("StopirajKoritinuKodPrekidaSpavanja", &K::StopirajKoritinuKodPrekidaSpavanja);
  t.Add("MenjaStajling", &K::MenjaStajling);
  t.Add("PustiIdleDressUp", &K::PustiIdleDressUp);
  t.Add("PromenioOutFit", &K::PromenioOutFit);
  t.Add("PromenioDekorSobe", &K::PromenioDekorSobe);
  t.Add("PromenioManikir", &K::PromenioManikir);
  t.Add("PosleLevelUpAnim", &K::PosleLevelUpAnim);
  t.Add("LevelUpAnimacija", &K::LevelUpAnimacija);
  t.Add("SamoDuvaSvecice", &K::SamoDuvaSvecice);
  t.Add("DuvaSveciceIRaste", &K::DuvaSveciceIRaste);
  t.Add("PopioPotionBubble", &K::PopioPotionBubble);
  t.Add("PopioPotionTruth", &K::PopioPotionTruth);
  t.Add("PopioFunnyPotion", &K::PopioFunnyPotion);
  t.Add("Pinjata", &K::Pinjata);
  t.Add("DovovadAzaredAnim", &K::DovovadAzaredAnim);
  t.Add("PustiAnimSlusanje", &K::PustiAnimSlusanje);
  t.Add("PustiAnimPricanje", &K::PustiAnimPricanje);
  t.Add("PoceoPranjeZuba", &K::PoceoPranjeZuba);
  t.Add("OpraoZube", &K::OpraoZube);
  t.Add("BrknuoUDesnoOko", &K::BrknuoUDesnoOko);
  t.Add("BrknuoULevoOko", &K::BrknuoULevoOko);
  t.Add("PipanjeUsta", &K::PipanjeUsta);
  t.Add("Namigne", &K::Namigne);
  t.Add("PodesiPomeranjeUstaVodoravno", &K::PodesiPomeranjeUstaVodoravno);
  t.Add("PodesiPomeranjeUstaUspravno", &K::PodesiPomeranjeUstaUspravno);
  t.Add("ExtendedPranjeZuba", &K::ExtendedPranjeZuba);
  t.Add("LevoOkoPranjeZuba", &K::LevoOkoPranjeZuba);
  t.Add("DesnoOkoPranjeZuba", &K::DesnoOkoPranjeZuba);
  t.Add("UstaPranjeZuba", &K::UstaPranjeZuba);
  t.Add("ZavrsioPranje", &K::ZavrsioPranje);
  t.Add("PereZube", &K::PereZube);
  t.Add("FarbanjeLoop", &K::FarbanjeLoop);
  t.Add("SisanjeLoop", &K::SisanjeLoop);
  t.Add("SapunSalonLoop", &K::SapunSalonLoop);
  t.Add("IspiranjeSalonLoop", &K::IspiranjeSalonLoop);
  t.Add("SusenjeFenomLoop", &K::SusenjeFenomLoop);
}

}  // namespace bamboo
