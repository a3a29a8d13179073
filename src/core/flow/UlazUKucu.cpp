/*
 * Decides what the player meets on entering the house. Udji resets shared flags, measures the days
 * away, picks the room and, in the living room, hands the days to PocetniEkran. Several Konstante
 * flags are one-shot requests: the branch that serves one lowers it, so the order of the tests
 * decides which request is met now and which waits.
 */
#include "core/flow/UlazUKucu.h"

#include <exception>

#include "core/flow/KontrolaFullScreenEkrana.h"
#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/flow/ZvukIEkrani.h"
#include "core/state/CoinsKontroler.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "economy/MisijeGlavnaKontrola.h"
#include "engine/kernel/DateTime.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/render/Presentation.h"
#include "engine/services/Resources.h"
#include "minigames/puzzle/tapthecolor/PodesiNaPocetkuTapTheColor.h"

namespace bamboo {

namespace {
// Index into ekraniFullScreen, so the list needs at least 15 entries before it may be used.
constexpr int kEkranMisije = 14;
}

void UlazUKucu::PrviPut(KontrolaProtokaKrozEkrane& hub) {
  // The key's presence is the mark, not its value; later calls return here and leave both stamps
  // as they are.
  if (KeyStore::HasKey("PrvuiPutPodesiVreme")) return;
  KeyStore::SetString("PrvuiPutPodesiVreme", "sss");
  std::string sada = hub.time().Now().ToBinaryString();
  KeyStore::SetString("StaroVremeIzlaz", sada);
  KeyStore::SetString("StaroVremeDnevniZadatak", sada);
}

int64_t UlazUKucu::DanaOdsutan(KontrolaProtokaKrozEkrane& hub) {
  DateTime sada = hub.time().Now();
  // A stamp that does not parse is replaced by the current time, which gives 0 days. An absence of
  // 6 days and 23 hours gives 6, one short of the gift; a clock set back gives zero or less and
  // earns none.
  DateTime izlaz = DateTime::ParseBinaryString(KeyStore::GetString("StaroVremeIzlaz")).value_or(sada);
  return (sada - izlaz).Days();
}

void UlazUKucu::Udji(KontrolaProtokaKrozEkrane& hub) {
  Engine& engine = hub.engine();
  engine.time().setTimeScale(1);
  Presentation::Of(engine).keepScreenOn = true;
  // These are shared values that outlive a scene, so each entry has to put them back itself.
  PodesiNaPocetkuTapTheColor::prikazaoTut = false;
  Konstante::RasteSad = false;
  Konstante::toTiredIzMiniGames = false;
  Konstante::prethodnaSoba = 0;

  int64_t dana = DanaOdsutan(hub);
  Log::Debug(Log::Cat("Sesija: ", KeyStore::GetInt("Sesija", 0), " PrikazaoVolumeDijalog: ",
                     KeyStore::HasKey("PrikazaoVolumeDijalog") ? "da" : "ne", " dana odsutan: ", dana,
                     " izMiniIgrica: ", Konstante::izMiniIgrica ? "da" : "ne"));

  // Whatever the daily-reward check throws is logged and ends here, so the room choice below still
  // runs.
  try {
    if (hub.kontrolaDnagrada) hub.kontrolaDnagrada->SendMessage("PodesiDnevneNagrade", {}, SendMessageOptions::DontRequireReceiver);
  } catch (const std::exception&) {
    Log::Error("Greska 1");
    Log::Error("");
  } catch (...) {
    Log::Error("Greska 1");
    Log::Error("");
  }

  if (Konstante::izMiniIgrica) {
    if (auto* r = engine.Service<Resources>()) r->UnloadUnused();
    // Lowered so that the next entry takes the other branch, unless a mini-game raises it again.
    Konstante::izMiniIgrica = false;
    hub.UpaliMiniGames();
  } else {
    // During the tutorial the flag is left up, which saves the one showing of this loader for a
    // later entry.
    if (Konstante::jednomPrikaziLazniLoader && !Konstante::bioUTutorijal) {
      Konstante::jednomPrikaziLazniLoader = false;
      if (hub.lazniLoader) hub.lazniLoader->SetActive(true);
    }
    // PocetniEkran is not called on this path, so an entry into the bedroom brings no start screen
    // and no return gift, however long the absence.
    if (KeyStore::GetString("OstavljenDaSpava") == "da") {
      Konstante::spavaAvatar = true;
      hub.UpaliSobuSpavacu();
    } else {
      hub.UpaliSobuDnevnu();
      PocetniEkran(hub, dana);
      // While the tutorial bonus is pending, imaUpdate stays raised and the update dialog waits
      // for a later entry.
      if (Konstante::imaUpdate && !Konstante::omoguciLevelUpPosleTutorijala) {
        Konstante::imaUpdate = false;
        hub.PodesiPrePaljenjaDialoga(true);
      }
    }
  }

  // The missions screen's controller flags the active missions and refreshes its badge.
  if (hub.fullscreenEkrani && hub.fullscreenEkrani->ekraniFullScreen.size() > kEkranMisije) {
    GameObject* misije = hub.fullscreenEkrani->ekraniFullScreen[kEkranMisije];
    // A null list entry is harmless, because ekrani::Pozovi returns at once for it.
    ekrani::Pozovi(misije, "PodesiAktivneMisije");
    ekrani::Pozovi(misije, "ProveriZavrseneMisije");
  }

  if (Konstante::omoguciLevelUpPosleTutorijala) {
    Log::Info("Konstante.omoguciLevelUpPosleTutorijala=true");
    // Must not be lowered any earlier: the update check and PocetniEkran above read this flag to
    // hold their screens back from the coming level-up.
    Konstante::omoguciLevelUpPosleTutorijala = false;
    Konstante::levelUpAktivan = true;
    if (hub.lvlKontroler)
      hub.lvlKontroler->SendMessage("PovecajPoene", kPoeniPosleTutorijala, SendMessageOptions::DontRequireReceiver);
  } else if (MisijeGlavnaKontrola* m = MisijeGlavnaKontrola::kontrolaMisija) {
    // Any other entry: the tutorial is behind the child (right after it, the level-up screen
    // reports it when it closes).
    m->IspunjenZadatak(MisijeGlavnaKontrola::Mission0_Go_through_the_tutorial, 1, 0);
  }
  hub.OsveziBrojStikera();
}

void UlazUKucu::PocetniEkran(KontrolaProtokaKrozEkrane& hub, int64_t dana) {
  // A pending tutorial bonus holds back the microphone, daily-reward and volume screens without
  // lowering their flags; the return gift does not depend on it.
  const bool tutorijal = Konstante::omoguciLevelUpPosleTutorijala;
  // The microphone notice gives way to the daily rewards: with both flags up the rewards open, and
  // the microphone flag stays up.
  if (Konstante::upaliMikrofonGlavnaScena && !Konstante::upaliDnevnenagradeEkran && !tutorijal &&
      !Konstante::levelUpAktivan) {
    Konstante::upaliMikrofonGlavnaScena = false;
    hub.UpaliMikrofonEkranIOS();
  } else if (Konstante::upaliDnevnenagradeEkran && !tutorijal && !Konstante::levelUpAktivan) {
    Konstante::upaliDnevnenagradeEkran = false;
    hub.UpaliDnevneNagradeEkran();
  } else if (Konstante::upaliShopIzBojanke || Konstante::upaliShopIzStikera) {
    // The shop of the coloring pages or of the album is about to return there.
  } else if (dana >= kDanaZaPoklon) {
    // The amount is fixed, not per day: 7 days away and 30 days away both pay 200 coins, the same
    // number the dialog receives.
    if (hub.coinsKontroler) hub.coinsKontroler->PovecajBrojKoina(kPoklon);
    hub.PodesiRewardDijalog(kPoklon);
  } else if (Konstante::upaliVolumeEkran && !tutorijal) {
    // Lowered even when the stored key shows that the dialog was seen before, so the request is
    // spent either way.
    Konstante::upaliVolumeEkran = false;
    if (!KeyStore::HasKey("PrikazaoVolumeDijalog")) {
      KeyStore::SetString("PrikazaoVolumeDijalog", "ssss");
      hub.UpaliVolumeDijalog();
    }
  }
}

}  // namespace bamboo
