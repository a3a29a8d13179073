/*
 * Gives callers static entry points that take their arguments and drop them: control comes
 * straight back and no text, number or position is kept. The functions share no state and need no
 * order of calls. Several names, such as Reklame, RazneFunkcije and PustiVideoReklame, also exist
 * on Komunikacija, where they do go out through PozoviHost; a call made here reaches no host.
 */
#pragma once
// Direct entry points into a native layer of the host, beside the bridge. None is wired to
// anything: each does nothing, and the two that answer a bool answer false. The game calls only
// PodesiBadgeNewStuff (with the number of unseen new items as text).
#include <string>

namespace bamboo {

class Binder {
 public:
  // Text arguments are taken by const reference and left unnamed, so passing an existing string
  // costs no copy and an empty body raises no unused-parameter warning. A string literal still
  // builds a temporary std::string for the call.
  static void ChartboostRekama(const std::string&) {}
  static void AskFriendsForCode(const std::string&) {}
  static void ShareMyCode(const std::string&) {}
  static void PokrenutTavrelIntro(const std::string&) {}
  static void TrenutniJezikIgre(const std::string&) {}
  static void OtvoriEksternu(const std::string&) {}
  static void RazneFunkcije(const std::string&) {}
  static void Flurry(const std::string&) {}
  static void Toastuj(const std::string&) {}
  static void OsveziGaleriju(const std::string&) {}
  static void ProveriCene(const std::string&) {}
  static void KupiPaket1Coins(const std::string&) {}
  static void KupiPaket2Coins(const std::string&) {}
  static void KupiPaket3Coins(const std::string&) {}
  static void KupiPaket4Coins(const std::string&) {}
  static void KupiPaket5Coins(const std::string&) {}
  static void KupiSpecialOfferCoins(const std::string&) {}
  static void KupiPaket1Diamonds(const std::string&) {}
  static void KupiPaket2Diamonds(const std::string&) {}
  static void KupiPaket3Diamonds(const std::string&) {}
  static void KupiPaket4Diamonds(const std::string&) {}
  static void KupiPaket5Diamonds(const std::string&) {}
  static void KupiSpecialOfferDiamonds(const std::string&) {}
  static void SnimiFajl(const std::string&) {}
  static void SnimiFajloveSaClauda(const std::string&) {}
  static void ShareSlikeFB(const std::string&) {}
  static void ShareSlikeTW(const std::string&) {}
  static void ShareSlikeIN(const std::string&) {}
  static void ShareSlikeDefault(const std::string&) {}
  static void ProveriVideoReklame(const std::string&) {}
  static void PustiVideoReklame(const std::string&) {}
  static void Reklame(const std::string&) {}
  static void PutanjeDoSlikeZaNativeAd(const std::string&) {}
  static void PostScoreCrumbleroo(const std::string&) {}
  static void PostScoreScufflewood(const std::string&) {}
  static void PostScoreHuezzle(const std::string&) {}
  static void PostScorePlumdrop(const std::string&) {}
  static void PostScoreDrawLines(const std::string&) {}
  static void OpenLeaderboard(const std::string&) {}
  static void PrikaziAchivement(const std::string&) {}
  static void OtkljucajAchivement(const std::string&) {}
  static void SkloniNativeAd(const std::string&) {}
  static void PodesiLokacijuNative(const std::string&) {}
  static void PodesiBadgeNewStuff(const std::string&) {}
  static void PodesiLokacijuNativeInterstitial(const std::string&) {}
  static void PodesiLokacijuNativeInterstitial2(const std::string&) {}
  static void PutanjaInterstitial1Logo(const std::string&) {}
  static void PutanjaInterstitial1BigImage(const std::string&) {}
  static void PutanjaInterstitial2Logo(const std::string&) {}
  static void PutanjaInterstitial2BigImage(const std::string&) {}
  static void UnistiNativeInterstitialAd(const std::string&) {}
  static void UnistiNativeInterstitialAd2(const std::string&) {}
  // Komunikacija::PosaljiGodineIPol sends a host call of this same name through PozoviHost, with
  // the two numbers in this order; it does not pass through here.
  static void PodesiGodineIPol(int /*godine*/, int /*pol*/) {}
  // A caller takes its "not installed" branch whatever it asks about. The question that does reach
  // the host is Komunikacija::IsAppInstalled.
  static bool CheckIfExternalGameInstalled(const std::string&) { return false; }
  static bool StanjeClauda(const std::string&) { return false; }
  // The number comes first and the text second, so swapped arguments fail to compile.
  static void PodesiAchivement(float /*progres*/, const std::string& /*id*/) {}
  // Six ints in a row: the compiler accepts them in any order, so the caller must follow the order
  // of the parameter names.
  static void PozicijaBubble(int /*x*/, int /*y*/, int /*sirina*/, int /*visina*/, int /*sirinaEkrana*/, int /*visinaEkrana*/) {}
  static void PozicijaNativeInterstitial(int /*x*/, int /*y*/, int /*sirina*/, int /*visina*/, int /*sirinaEkrana*/, int /*visinaEkrana*/) {}
  static void PozicijaNativeInterstitial2(int /*x*/, int /*y*/, int /*sirina*/, int /*visina*/, int /*sirinaEkrana*/, int /*visinaEkrana*/) {}

  // No object can be made; callers write Binder::Name(...) directly.
  Binder() = delete;
};

}  // namespace bamboo
