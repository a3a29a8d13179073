/*
 * Turns argument-free calls into numbered requests. The plain room openers pass a constant to
 * UpaliSobu, the plain screen openers pass one to UpaliEkran with a flag for the sounds, and the
 * plain dialog openers pass one to OtvoriDijalog, whose preparation and mode are described by
 * Dijalog. RegisterMethods then ties the openers to strings, so they can be reached by name as
 * well as from C++. The three number series are separate: 4 is a decorating room, the mini-games
 * screen or the reward dialog, depending on which method receives it.
 */
#pragma once
// The one place through which the house changes what it shows: rooms, full-screen screens and
// dialogs by number, the scene changes, thought bubbles, the reward dialog and the badge of
// unopened sticker bags. It sits on the object "KontrolaProtokaKrozEkrane" of each house scene and
// drives the four switchers; before anything covers the pet it tells the pet to stop listening.
//
// Room numbers: 0 living room, 1 kitchen, 2 bathroom, 3 bedroom, 4 to 7 decorating rooms 0 to 3,
// 8 toilet, 9 bathing, 10 dress-up, 11 level-up stage, 12 teeth brushing, 13 fortune teller.
// Full-screen screens: 4 mini-games, 6 shop, 7 gallery, 9 fridge, 10 daily rewards, 11 fortune-cookie
// sharing, 13 wheel of fortune, 14 missions, 17 growing, 18 special offer, 19 subscription.
#include <array>
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Text.h"

namespace bamboo {

// Forward declarations are enough here because the header holds only pointers to these types; a
// source file that calls into one of them must include its full definition.
class CoinsKontroler;
class KontrolaBubbles;
class KontrolaDijaloga;
class KontrolaEkrana3D;
class KontrolaEkranaHUD;
class KontrolaFullScreenEkrana;
class KontrolaAnimacija;
class PodesavanjeModela;
class KontrolaZvuka;

class KontrolaProtokaKrozEkrane : public Component {
  BAMBOO_COMPONENT(KontrolaProtokaKrozEkrane)
 public:
  // A plain string that the compiler can't check against the scene, so the object's name and this
  // constant have to change together.
  static constexpr const char* kObjectName = "KontrolaProtokaKrozEkrane";

  // How a room opener treats what is around the room.
  struct OpisSobe {
    bool gasiBubble;        // the room bubbles are hidden
    bool prestaniSlusanje;  // the pet stops listening
    bool sobaBar;           // the room bar is shown (else hidden)
    bool postaviSobu;       // Konstante::kojaSoba becomes this room (its old value goes to prethodnaSoba)
  };
  // Has one entry for each room number, so entry 9 describes bathing. The valid indexes are 0 to
  // 13 and operator[] does not check them; a new room needs both a new entry and a larger array
  // size.
  static const std::array<OpisSobe, 14> kSobe;

  // Three values, where the bool of PodesiPrePaljenjaDialoga has two: Nema stands for no
  // preparation at all, and the other two differ in what happens to the sounds.
  enum class Priprema { Nema, ZvuciIdu, ZaustaviZvuke };
  enum class Nacin { Sam, PrekoOstalih };
  // Preparation and mode are independent choices: one concerns what happens before the dialog
  // opens, the other whether it opens alone or over the others.
  struct OpisDijaloga {
    int broj;
    Priprema priprema;
    Nacin nacin;
  };
  // The preparation and mode of each dialog's plain opener.
  static OpisDijaloga Dijalog(int n);

  // --- the switchers and controllers it drives ---
  KontrolaEkrana3D* ekrani3d = nullptr;
  // The pointers in this block and the next start null and own nothing: the class declares no
  // destructor, so dropping this component does not delete what they point to. Code must not
  // follow them before they are filled in.
  KontrolaEkranaHUD* hudEkrani = nullptr;
  KontrolaFullScreenEkrana* fullscreenEkrani = nullptr;
  KontrolaDijaloga* dijalozi = nullptr;
  KontrolaBubbles* kontrolaBubbles = nullptr;
  KontrolaAnimacija* animacije = nullptr;
  KontrolaZvuka* kojiZvuk = nullptr;
  // Held as a GameObject, unlike the typed controllers around it, so code that needs a component
  // of it has to look that component up first.
  GameObject* lvlKontroler = nullptr;
  CoinsKontroler* coinsKontroler = nullptr;
  GameObject* kontrolaDnagrada = nullptr;
  PodesavanjeModela* podModela = nullptr;
  GameObject* drawer = nullptr;
  // --- scene objects ---
  GameObject* ZajednickoZaSobe = nullptr;
  GameObject* xmlParser = nullptr;
  GameObject* lazniLoader = nullptr;
  GameObject* levelUpNovi = nullptr;
  GameObject* faceEkran = nullptr;
  GameObject* dovovadAzared = nullptr;
  GameObject* dugmeZaInstallGame = nullptr;
  // A list instead of a single pointer; it starts empty, and a loop over it then simply does
  // nothing, so no null check of the list is needed.
  std::vector<GameObject*> facebookLogInDugmici;
  GameObject* dressFaceDugme = nullptr;
  std::vector<GameObject*> facebookPoljaShop;
  GameObject* notifStikeri = nullptr;
  TextMesh* notifStikeriText = nullptr;
  // --- interface texts ---
  TextMesh* rewardText = nullptr;
  TextMesh* textStikeri = nullptr;
  TextMesh* textIgre = nullptr;

  // The album page of each game stone 0 to 4.
  static constexpr std::array<int, 5> brojeviStranaZaStikere{1, 3, 5, 6, 8};

  // A binder entry pairs a name with a field, as in the Bind of LoaderMiniIgre, so a new scene
  // pointer above needs its own entry there or it stays null.
  void Bind(FieldBinder& b) override;
  // The auto& parameter makes this a function template, which is why its body stands below in the
  // header: a source file that instantiates it must be able to see it.
  static void RegisterMethods(auto& t);
  // The house entry (UlazUKucu): the first-run stamps when the hub is created, the start screens
  // when the scene starts.
  void Awake() override;
  void Start() override;

  // --- rooms ---
  void UpaliSobuDnevnu() { UpaliSobu(0); }
  void UpaliSobuKuhinju() { UpaliSobu(1); }
  void UpaliSobuKupatilo() { UpaliSobu(2); }
  void UpaliSobuSpavacu() { UpaliSobu(3); }
  // A decorating room is its plain room plus 4, so the kitchen, room 1, is decorated in room 5.
  void UpaliDecorSobuDnevnu() { UpaliSobu(4); }
  void UpaliDecorSobuKuhinju() { UpaliSobu(5); }
  void UpaliDecorSobuKupatilo() { UpaliSobu(6); }
  void UpaliDecorSobuSpavacu() { UpaliSobu(7); }
  void UpaliSobuGdePisa() { UpaliSobu(8); }
  void UpaliKupanjeSobu() { UpaliSobu(9); }
  void UpaliDressUpSobu() { UpaliSobu(10); }
  void UpaliSobuDnevnuZaLevelUp() { UpaliSobu(11); }
  void PranjeZubaSoba() { UpaliSobu(12); }
  // 13 is the last valid index of kSobe. An opener for a further room needs an entry there and a
  // line in RegisterMethods as well.
  void FortuneSoba() { UpaliSobu(13); }
  // Any room by its number (the openers above).
  void UpaliSobu(int soba);
  // From a full-screen screen back to the current room.
  void UpaliPrethodnuSobu();
  void UgasiSobe(bool ugasiSveZvuke);
  void UpaliZajednickoZaSobeZbogSpavanja();
  void UgasiSve2di3DSobe();

  // --- full-screen screens ---
  void UpaliMiniGames() { UpaliEkran(4, false); }
  // Has a body of its own instead of forwarding a number here, so a change to the inline openers
  // around it does not reach the shop.
  void UpaliShopZaPremium();
  // The shop on its coins tab (the living room's chest button once every chest is owned).
  void UpaliShopNaKoinima();
  // Does nothing, and neither does UpaliShopZaDijamante. Both are registered, so a call by name
  // still finds a method, and removing one means removing its registration line too.
  void UpaliShopZaCoins() {}
  void UpaliShopZaDijamante() {}
  void UpaliShare() { UpaliEkran(7, false); }
  void UpaliFrizider() { UpaliEkran(9, false); }
  void UpaliDnevneNagradeEkran() { UpaliEkran(10, false); }
  void UpaliShareSlikeDovovadAzared() { UpaliEkran(11, false); }
  // Reaches the same screen 11 as UpaliShareSlikeDovovadAzared; the two calls differ only in the
  // sound flag.
  void UpaliCredits() { UpaliEkran(11, true); }
  void UpaliWheelOfFortuneEkran() { UpaliEkran(13, false); }
  // The flag is true here, as for credits and growing; the other inline screen openers pass false.
  void UpaliMisijeEkran() { UpaliEkran(14, true); }
  void UpaliRasteEkran() { UpaliEkran(17, true); }
  void UpaliSpecialOffer() { UpaliEkran(18, false); }
  void UpaliSubscribeEkran() { UpaliEkran(19, false); }

  // --- dialogs ---
  void PromenaJezikaDijalog() { OtvoriDijalog(0); }
  void LegalSupportDijalog() { OtvoriDijalog(1); }
  void UpaliSharePonude() { OtvoriDijalog(2); }
  void UpaliFollowPonude() { OtvoriDijalog(3); }
  void UpaliRewardDijalog() { OtvoriDijalog(4); }
  // Takes the value separately because UpaliRewardDijalog passes on nothing but the dialog number
  // 4.
  void PodesiRewardDijalog(int vrednost);
  void UpaliSleepTajmerDijalogNormal();
  void UpaliWatchVideoDijalog();
  void UpaliSleepTajmerDijalogBezDijamanta();
  void UpaliToTiredDijalog() { OtvoriDijalog(9); }
  void UpaliNotEnoughCoinsDijalog() { OtvoriDijalog(10); }
  void UpaliVolumeDijalog() { OtvoriDijalog(11); }
  void UpaliQuitDijalog() { OtvoriDijalog(12); }
  void DijalogZaInstallGame(int n);
  void PrikaziDijalogZaGameStone(int i);
  void UpaliAboutDeveloperDijalog() { OtvoriDijalog(16); }
  void UpaliSaveLoadDijalog() { OtvoriDijalog(17); }
  void UpaliFacebookLogInDijalog() { OtvoriDijalog(18); }
  void UpaliPromoCodesDijalog() { OtvoriDijalog(19); }
  void UpaliDeletePhotoDijalog() { OtvoriDijalog(20); }
  // Despite the word Ekran in the name this is a dialog: 21 goes to OtvoriDijalog, not UpaliEkran.
  // The same holds for UpaliSaveGameEkran and UpaliLoadGameEkran, so 28 and 29 are dialog numbers.
  void UpaliMikrofonEkranIOS() { OtvoriDijalog(21); }
  void OverwriteDijalog() { OtvoriDijalog(22); }
  void AreYouSureDijalog() { OtvoriDijalog(23); }
  void GreskaUSnimanjuNaClaud() { OtvoriDijalog(24); }
  void ProveriNetIliClaud() { OtvoriDijalog(25); }
  void UspesnoSnimljenoNaClaud() { OtvoriDijalog(26); }
  void UpaliPermisujuNotifikacijeDijalog();
  void UpaliSaveGameEkran() { OtvoriDijalog(28); }
  void UpaliLoadGameEkran() { OtvoriDijalog(29); }
  void UpaliMenjacnicuDijalog() { OtvoriDijalog(30); }
  void UpaliUnlockNowDijalog() { OtvoriDijalog(31); }
  void UpaliRewardDoubledDijalog() { OtvoriDijalog(32); }
  // The dialog numbers have gaps among the plain openers, here from 32 to 34. Don't close them up:
  // the number selects the description that Dijalog returns.
  void UpaliRate1Dijalog() { OtvoriDijalog(34); }
  void UpaliRate2Dijalog() { OtvoriDijalog(35); }
  void UpaliTellUsWhyDijalog() { OtvoriDijalog(36); }
  void UpaliNoviWatchVideoAwesomeDijalog();
  // A dialog by number with the preparation and mode of its plain opener.
  void OtvoriDijalog(int n);

  // Public and registered, so the preparation can also run without any dialog following it, as the
  // openers below do.
  void PodesiPrePaljenjaDialoga(bool ugasiSveZvuke);
  void UgasiSveDijaloge();
  // The registered string repeats this spelling letter for letter, so a caller by name has to use
  // it exactly as it stands.
  void UgasiSveDijalogeBezPustanjeAnimcije();
  // Preparation only; the dialog itself is not in the game.
  void UpaliUpdateDostupanDialog() { PodesiPrePaljenjaDialoga(true); }
  void UpaliLockedUntilLevelDijalog() { PodesiPrePaljenjaDialoga(true); }
  void UpaliSpecialOfferDijalog() { PodesiPrePaljenjaDialoga(true); }
  // Both camera openers pass false where the three above pass true, so the sounds are treated
  // differently although none of the five goes on to open a dialog.
  void KameraPermisijaDijalog1() { PodesiPrePaljenjaDialoga(false); }
  void KameraPermisijaDijalog2() { PodesiPrePaljenjaDialoga(false); }
  void UpaliPraznaGalerijaDijalog();
  void UpaliLeagalandSupport() {}
  void UpaliOdabirJezika() {}
  void ProveriFacebookLogIn() {}

  // --- scene changes ---
  void UpaliBojanke();
  void UpaliSobuStikeri();
  void UpaliSobuFidget();
  void UpaliManikir();
  void UpaliHowToPlay();
  void UpaliFacebookEkranPrikazModela();
  void UcitajScenuMali();
  void UcitajScenuVeliki();
  void UcitajScenuVelikiKadRaste();
  void UcitajGlavnuScenuPonovo();

  // --- thought bubbles ---
  void UpaliBubble(int n);
  void UpaliBubbleZaSpavacu(int n);
  void UgasiSveBubblove();
  void UgasiSveBubbloveZaSpavacu();
  void SkloniObeBubble();
  // Changes no room or screen itself; it only hides the bubbles through UgasiSveBubblove. The
  // separate UgasiSveBubbloveZaSpavacu is not called from here.
  void UpaliSlikanjeKameromSobu() { UgasiSveBubblove(); }

  // --- others ---
  void OsveziBrojStikera();
  void DodajKesicuStikera();
  // An overload of the form without arguments, which is why the registration has to say which of
  // the two it means.
  void DodajKesicuStikera(int count);
  void UpaliDrawer();
  // Settings and level info both open the one drawer, so a change to UpaliDrawer shows in all
  // three calls.
  void UpaliSettings() { UpaliDrawer(); }
  void UpaliLevelInfo() { UpaliDrawer(); }
  void ZabraniKlikNaInputField(bool zabrani);
  void UpaliFacebookEkran();
  void UpaliDugmeZaGledanjePrijatelja();
  void PodesiPosleLogOut();
  void UpaliLevelUp();
  void UpaliLevelUpMaxNivoi() { UpaliLevelUp(); }
  void UhvatiSlikuZaDovovadAzared();
  void UpaliZvukReward();

  // The pet stops its talk-back listening and its pending return to idle.
  void UgasiSlushanje();

 private:
  // Private, unlike UpaliSobu and OtvoriDijalog, so outside code can't pass a screen number
  // directly and has to use a named opener.
  void UpaliEkran(int n, bool ugasiSveZvuke);
  void UcitajScenu(int index);
  Routine Cekaj(double sekundi);
};

// Being a template, this may be included by several source files without a duplicate definition.
// The table is kept by hand: UpaliSobu, OtvoriDijalog and UgasiSlushanje are public but have no
// line here, so they are reached by direct C++ calls.
void KontrolaProtokaKrozEkrane::RegisterMethods(auto& t) {
  using K = KontrolaProtokaKrozEkrane;
  // Rooms.
  t.Add("UpaliSobuDnevnu", &K::UpaliSobuDnevnu);
  t.Add("UpaliSobuKuhinju", &K::UpaliSobuKuhinju);
  t.Add("UpaliSobuKupatilo", &K::UpaliSobuKupatilo);
  t.Add("UpaliSobuSpavacu", &K::UpaliSobuSpavacu);
  t.Add("UpaliDecorSobuDnevnu", &K::UpaliDecorSobuDnevnu);
  t.Add("UpaliDecorSobuKuhinju", &K::UpaliDecorSobuKuhinju);
  t.Add("UpaliDecorSobuKupatilo", &K::UpaliDecorSobuKupatilo);
  t.Add("UpaliDecorSobuSpavacu", &K::UpaliDecorSobuSpavacu);
  t.Add("UpaliSobuGdePisa", &K::UpaliSobuGdePisa);
  t.Add("UpaliKupanjeSobu", &K::UpaliKupanjeSobu);
  t.Add("UpaliDressUpSobu", &K::UpaliDressUpSobu);
  t.Add("UpaliSobuDnevnuZaLevelUp", &K::UpaliSobuDnevnuZaLevelUp);
  t.Add("PranjeZubaSoba", &K::PranjeZubaSoba);
  t.Add("FortuneSoba", &K::FortuneSoba);
  t.Add("UpaliPrethodnuSobu", &K::UpaliPrethodnuSobu);
  // Unlike the openers above, this one takes an argument, so a call by name has to supply the
  // bool.
  t.Add("UgasiSobe", &K::UgasiSobe);
  t.Add("UpaliZajednickoZaSobeZbogSpavanja", &K::UpaliZajednickoZaSobeZbogSpavanja);
  t.Add("UgasiSve2di3DSobe", &K::UgasiSve2di3DSobe);
  // Full-screen screens.
  t.Add("UpaliMiniGames", &K::UpaliMiniGames);
  t.Add("UpaliShopZaPremium", &K::UpaliShopZaPremium);
  t.Add("UpaliShopNaKoinima", &K::UpaliShopNaKoinima);
  t.Add("UpaliShopZaCoins", &K::UpaliShopZaCoins);
  t.Add("UpaliShopZaDijamante", &K::UpaliShopZaDijamante);
  t.Add("UpaliShare", &K::UpaliShare);
  t.Add("UpaliFrizider", &K::UpaliFrizider);
  t.Add("UpaliDnevneNagradeEkran", &K::UpaliDnevneNagradeEkran);
  t.Add("UpaliShareSlikeDovovadAzared", &K::UpaliShareSlikeDovovadAzared);
  t.Add("UpaliCredits", &K::UpaliCredits);
  t.Add("UpaliWheelOfFortuneEkran", &K::UpaliWheelOfFortuneEkran);
  t.Add("UpaliMisijeEkran", &K::UpaliMisijeEkran);
  t.Add("UpaliRasteEkran", &K::UpaliRasteEkran);
  t.Add("UpaliSpecialOffer", &K::UpaliSpecialOffer);
  t.Add("UpaliSubscribeEkran", &K::UpaliSubscribeEkran);
  // Dialogs.
  t.Add("PromenaJezikaDijalog", &K::PromenaJezikaDijalog);
  t.Add("LegalSupportDijalog", &K::LegalSupportDijalog);
  t.Add("UpaliSharePonude", &K::UpaliSharePonude);
  t.Add("UpaliFollowPonude", &K::UpaliFollowPonude);
  t.Add("UpaliRewardDijalog", &K::UpaliRewardDijalog);
  // The int parameter is part of the registered pointer's type; changing the signature changes
  // what a caller by name must pass.
  t.Add("PodesiRewardDijalog", &K::PodesiRewardDijalog);
  t.Add("UpaliSleepTajmerDijalogNormal", &K::UpaliSleepTajmerDijalogNormal);
  t.Add("UpaliWatchVideoDijalog", &K::UpaliWatchVideoDijalog);
  t.Add("UpaliSleepTajmerDijalogBezDijamanta", &K::UpaliSleepTajmerDijalogBezDijamanta);
  t.Add("UpaliToTiredDijalog", &K::UpaliToTiredDijalog);
  t.Add("UpaliNotEnoughCoinsDijalog", &K::UpaliNotEnoughCoinsDijalog);
  t.Add("UpaliVolumeDijalog", &K::UpaliVolumeDijalog);
  t.Add("UpaliQuitDijalog", &K::UpaliQuitDijalog);
  t.Add("DijalogZaInstallGame", &K::DijalogZaInstallGame);
  t.Add("PrikaziDijalogZaGameStone", &K::PrikaziDijalogZaGameStone);
  t.Add("UpaliAboutDeveloperDijalog", &K::UpaliAboutDeveloperDijalog);
  t.Add("UpaliSaveLoadDijalog", &K::UpaliSaveLoadDijalog);
  t.Add("UpaliFacebookLogInDijalog", &K::UpaliFacebookLogInDijalog);
  t.Add("UpaliPromoCodesDijalog", &K::UpaliPromoCodesDijalog);
  t.Add("UpaliDeletePhotoDijalog", &K::UpaliDeletePhotoDijalog);
  t.Add("UpaliMikrofonEkranIOS", &K::UpaliMikrofonEkranIOS);
  t.Add("OverwriteDijalog", &K::OverwriteDijalog);
  t.Add("AreYouSureDijalog", &K::AreYouSureDijalog);
  t.Add("GreskaUSnimanjuNaClaud", &K::GreskaUSnimanjuNaClaud);
  t.Add("ProveriNetIliClaud", &K::ProveriNetIliClaud);
  t.Add("UspesnoSnimljenoNaClaud", &K::UspesnoSnimljenoNaClaud);
  t.Add("UpaliPermisujuNotifikacijeDijalog", &K::UpaliPermisujuNotifikacijeDijalog);
  t.Add("UpaliSaveGameEkran", &K::UpaliSaveGameEkran);
  t.Add("UpaliLoadGameEkran", &K::UpaliLoadGameEkran);
  t.Add("UpaliMenjacnicuDijalog", &K::UpaliMenjacnicuDijalog);
  t.Add("UpaliUnlockNowDijalog", &K::UpaliUnlockNowDijalog);
  t.Add("UpaliRewardDoubledDijalog", &K::UpaliRewardDoubledDijalog);
  t.Add("UpaliRate1Dijalog", &K::UpaliRate1Dijalog);
  t.Add("UpaliRate2Dijalog", &K::UpaliRate2Dijalog);
  t.Add("UpaliTellUsWhyDijalog", &K::UpaliTellUsWhyDijalog);
  t.Add("UpaliNoviWatchVideoAwesomeDijalog", &K::UpaliNoviWatchVideoAwesomeDijalog);
  t.Add("PodesiPrePaljenjaDialoga", &K::PodesiPrePaljenjaDialoga);
  t.Add("UgasiSveDijaloge", &K::UgasiSveDijaloge);
  t.Add("UgasiSveDijalogeBezPustanjeAnimcije", &K::UgasiSveDijalogeBezPustanjeAnimcije);
  t.Add("UpaliUpdateDostupanDialog", &K::UpaliUpdateDostupanDialog);
  t.Add("UpaliLockedUntilLevelDijalog", &K::UpaliLockedUntilLevelDijalog);
  t.Add("UpaliSpecialOfferDijalog", &K::UpaliSpecialOfferDijalog);
  t.Add("KameraPermisijaDijalog1", &K::KameraPermisijaDijalog1);
  t.Add("KameraPermisijaDijalog2", &K::KameraPermisijaDijalog2);
  t.Add("UpaliPraznaGalerijaDijalog", &K::UpaliPraznaGalerijaDijalog);
  t.Add("UpaliLeagalandSupport", &K::UpaliLeagalandSupport);
  t.Add("UpaliOdabirJezika", &K::UpaliOdabirJezika);
  t.Add("ProveriFacebookLogIn", &K::ProveriFacebookLogIn);
  // Scene changes.
  t.Add("UpaliBojanke", &K::UpaliBojanke);
  t.Add("UpaliSobuStikeri", &K::UpaliSobuStikeri);
  t.Add("UpaliSobuFidget", &K::UpaliSobuFidget);
  t.Add("UpaliManikir", &K::UpaliManikir);
  t.Add("UpaliHowToPlay", &K::UpaliHowToPlay);
  t.Add("UpaliFacebookEkranPrikazModela", &K::UpaliFacebookEkranPrikazModela);
  t.Add("UcitajScenuMali", &K::UcitajScenuMali);
  t.Add("UcitajScenuVeliki", &K::UcitajScenuVeliki);
  t.Add("UcitajScenuVelikiKadRaste", &K::UcitajScenuVelikiKadRaste);
  t.Add("UcitajGlavnuScenuPonovo", &K::UcitajGlavnuScenuPonovo);
  // Thought bubbles.
  t.Add("UpaliBubble", &K::UpaliBubble);
  t.Add("UpaliBubbleZaSpavacu", &K::UpaliBubbleZaSpavacu);
  t.Add("UgasiSveBubblove", &K::UgasiSveBubblove);
  t.Add("UgasiSveBubbloveZaSpavacu", &K::UgasiSveBubbloveZaSpavacu);
  t.Add("SkloniObeBubble", &K::SkloniObeBubble);
  t.Add("UpaliSlikanjeKameromSobu", &K::UpaliSlikanjeKameromSobu);
  // Others (the one-argument form of DodajKesicuStikera is reached by a direct call).
  t.Add("OsveziBrojStikera", &K::OsveziBrojStikera);
  // The bare name stands for two overloads, and the cast picks the one without arguments; without
  // it the compiler could not tell which pointer is meant.
  t.Add("DodajKesicuStikera", static_cast<void (K::*)()>(&K::DodajKesicuStikera));
  t.Add("UpaliDrawer", &K::UpaliDrawer);
  t.Add("UpaliSettings", &K::UpaliSettings);
  t.Add("UpaliLevelInfo", &K::UpaliLevelInfo);
  t.Add("ZabraniKlikNaInputField", &K::ZabraniKlikNaInputField);
  t.Add("UpaliFacebookEkran", &K::UpaliFacebookEkran);
  t.Add("UpaliDugmeZaGledanjePrijatelja", &K::UpaliDugmeZaGledanjePrijatelja);
  t.Add("PodesiPosleLogOut", &K::PodesiPosleLogOut);
  t.Add("UpaliLevelUp", &K::UpaliLevelUp);
  // Has its own entry although it only forwards to UpaliLevelUp, so both names keep working for
  // callers that use strings.
  t.Add("UpaliLevelUpMaxNivoi", &K::UpaliLevelUpMaxNivoi);
  t.Add("UhvatiSlikuZaDovovadAzared", &K::UhvatiSlikuZaDovovadAzared);
  t.Add("UpaliZvukReward", &K::UpaliZvukReward);
}

}  // namespace bamboo
