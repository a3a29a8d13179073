/*
 * Drives the bridge with the messages a store would send and checks where a purchase ends up: the
 * balance in Konstante, the stored balance, the reward text and the event recorded by the host.
 * One fixture runs inside the house, where the reward text is checked too; the other has only an
 * engine and a store, so the credit goes straight into the stored balance. The bridge and
 * Konstante keep state outside the engine, so tests reset the bridge before creating it and set
 * the balances they rely on.
 */
#include <gtest/gtest.h>

#include "../../core/KucaTest.h"
#include "bridge/Komunikacija.h"
#include "core/state/CoinsKontroler.h"
#include "engine/services/RecordingHost.h"

namespace bamboo::test {
namespace {

// The real bridge beside the house's recorders, talking to a recording host.
class KupovinaUKuci : public KucaTest {
 protected:
  // The raw host pointer is taken before the engine becomes the owner. The bridge's process state
  // is reset before the component is added, and one frame runs so that calls made during start-up
  // are recorded and then cleared; tests see only the calls they cause.
  KupovinaUKuci() {
    auto h = std::make_unique<RecordingHost>();
    host = h.get();
    engine.SetService<Host>(std::move(h));
    Komunikacija::ResetProcessState();
    bridge = most->gameObject()->AddComponent<Komunikacija>();
    engine.Step(1.0 / 60);
    host->calls.clear();
  }
  // Process state outlives this engine and would otherwise reach the next test.
  ~KupovinaUKuci() override { Komunikacija::ResetProcessState(); }

  // Returns event names in call order. The first argument must hold a string, or std::get throws.
  std::vector<std::string> Dogadjaji() const {
    std::vector<std::string> out;
    for (const auto& c : host->calls)
      if (c.method == "LogujFlurryDogadjaj") out.push_back(std::get<std::string>(c.args[0]));
    return out;
  }

  RecordingHost* host = nullptr;
  Komunikacija* bridge = nullptr;
};

TEST_F(KupovinaUKuci, APurchaseSendsItsEventShowsItsAmountAndCreditsTheWallet) {
  struct Case {
    const char* kljuc;
    int koiniPre, dijamantiPre;
    // An empty list means that no event may be sent, which holds for the coin packs here as well
    // as for unknown keys.
    std::vector<std::string> dogadjaji;
    const char* nagrada;  // the reward dialog's text; null: not opened
    int koini, dijamanti;
  };
  // Row one adds 580 to 50 diamonds, giving 630, and leaves the coins alone. In the capped row
  // 99,990,000 + 100,000 would pass the maximum, so the balance stops there while the dialog still
  // shows the full +100000.
  const Case cases[] = {
      {"PaketDijamanti3", 1000, 50, {"Inapp_580_d_9_99_purchased"}, "+580", 1000, 630},
      {"SpecialOfferDijamanti", 1000, 50, {"Inapp_750_diamonds_sp_4_99_purchased"}, "+750", 1000, 800},
      {"SpecialOfferKoini", 1000, 50, {}, "+25000", 26000, 50},
      {"PaketKoini5", 1000, 50, {}, "+100000", 101000, 50},
      // The wallet's cap holds.
      {"PaketKoini5", 99'990'000, 50, {}, "+100000", CoinsKontroler::kMaksimum, 50},
      // Keys are compared exactly.
      {"paketdijamanti3", 1000, 50, {}, nullptr, 1000, 50},
      {"PaketDijamanti3 ", 1000, 50, {}, nullptr, 1000, 50},
      {"", 1000, 50, {}, nullptr, 1000, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kljuc);
    // Both copies of each balance are set, so no row builds on the one before it.
    Konstante::brojKoina = c.koiniPre;
    Konstante::brojDijamanata = c.dijamantiPre;
    store.SetInt("brojKoina", c.koiniPre);
    store.SetInt("brojDijamanata", c.dijamantiPre);
    // Emptied so that text left by an earlier row can't pass for this one, and an unknown key can
    // be seen to write nothing.
    hub->rewardText->text = "";
    host->calls.clear();
    engine.Find("Komunikacija")->SendMessage("KupioInApp", std::string(c.kljuc));
    EXPECT_EQ(Dogadjaji(), c.dogadjaji);
    if (c.nagrada) {
      EXPECT_EQ(hub->rewardText->text, c.nagrada);
    } else {
      EXPECT_EQ(hub->rewardText->text, "");
    }
    EXPECT_EQ(Konstante::brojKoina, c.koini);
    EXPECT_EQ(Konstante::brojDijamanata, c.dijamanti);
    EXPECT_EQ(store.GetInt("brojKoina"), c.koini);
    EXPECT_EQ(store.GetInt("brojDijamanata"), c.dijamanti);
  }
}

TEST_F(KupovinaUKuci, PriceTextsAreKeptAsTheStoreSendsThem) {
  GameObject* o = engine.Find("Komunikacija");
  o->SendMessage("PaketDijamanti2", std::string("4,99 €"));
  o->SendMessage("CenaSpecialOfferKoini", std::string("x"));  // no such callback: nothing changes
  o->SendMessage("CenaSpecialOfferCoini", std::string("US$ 5"));
  o->SendMessage("PaketKoini3", std::string("¥1,200"));
  EXPECT_EQ(Konstante::paketD2, "4,99 €");
  EXPECT_EQ(Konstante::cenaSpecialOfferC, "US$ 5");
  EXPECT_EQ(Konstante::paketC3, "¥1,200");
  // No price was sent for this pack, so it keeps its default text.
  EXPECT_EQ(Konstante::paketD1, "$1.99");
  // A purchase request reaches no host method.
  o->SendMessage("InAppKupovina", std::string("PaketDijamanti2"));
  // The list was last cleared in the fixture's constructor, so this covers the price messages
  // above too.
  EXPECT_TRUE(host->calls.empty());
}

class KupovinaVanKuce : public CoreTest {};

// Outside the house there is neither screen flow nor wallet: the purchase goes into the stored
// balance with the wallet's cap, and sends its event as in the house.
TEST_F(KupovinaVanKuce, APurchaseOutsideTheHouseIsCreditedIntoTheStoredBalance) {
  auto h = std::make_unique<RecordingHost>();
  RecordingHost* host = h.get();
  engine.SetService<Host>(std::move(h));
  Komunikacija::ResetProcessState();
  Komunikacija* bridge = engine.CreateObject("Komunikacija")->AddComponent<Komunikacija>();

  store.SetInt("brojDijamanata", 40);
  bridge->KupioInApp("PaketDijamanti1");
  EXPECT_EQ(store.GetInt("brojDijamanata"), 140);
  EXPECT_EQ(Konstante::brojDijamanata, 140);
  // Stops the test here on null, since the next line dereferences the result.
  ASSERT_NE(host->Last("LogujFlurryDogadjaj"), nullptr);
  EXPECT_EQ(std::get<std::string>(host->Last("LogujFlurryDogadjaj")->args[0]), "Inapp_100_d_1_99_purchased");

  // No stored balance yet: the wallet's starting amount, then the pack.
  bridge->KupioInApp("PaketKoini2");
  EXPECT_EQ(store.GetInt("brojKoina"), CoinsKontroler::kPocetniKoini + 10000);

  // 99,999,000 + 25,000 would be 100,024,000, so the credit is cut to the maximum.
  store.SetInt("brojKoina", 99'999'000);
  bridge->KupioInApp("SpecialOfferKoini");
  EXPECT_EQ(store.GetInt("brojKoina"), CoinsKontroler::kMaksimum);
  // Three purchases have been credited, and each must flush the store; further flushes are
  // allowed.
  EXPECT_GE(store.saves, 3);

  store.SetInt("brojKoina", 7);
  // The key differs from a real pack only by its lower-case k, so the balance stays at 7.
  bridge->KupioInApp("Paketkoini2");
  EXPECT_EQ(store.GetInt("brojKoina"), 7);
  Komunikacija::ResetProcessState();
}

// The loader scene has neither screen flow nor wallet either.
TEST_F(KupovinaVanKuce, APurchaseInTheLoaderSceneIsCreditedIntoTheStoredBalance) {
  engine.SetService<Resources>(std::make_unique<FileResources>(BAMBOO_RESOURCE_DIR));
  engine.SetService<Host>(std::make_unique<RecordingHost>());
  Komunikacija::ResetProcessState();
  MedjuScenaLoader::ResetLaunchState();
  ASSERT_TRUE(engine.scenes().LoadBuildTable());
  ASSERT_TRUE(engine.scenes().LoadSceneNow(1)) << engine.scenes().lastError();
  // The test's precondition: with a wallet object in the scene, the credit straight into the store
  // would not be what is tested.
  ASSERT_EQ(engine.Find(CoinsKontroler::kObjectName), nullptr);
  Komunikacija* bridge = engine.CreateObject("Komunikacija")->AddComponent<Komunikacija>();
  store.SetInt("brojDijamanata", 5);
  bridge->KupioInApp("PaketDijamanti3");
  EXPECT_EQ(store.GetInt("brojDijamanata"), 585);
  Komunikacija::ResetProcessState();
}

// A change of the shop tables changes what a pack pays.
TEST_F(KupovinaVanKuce, ThePackPaysTheTableEntryAtTheMomentOfThePurchase) {
  Komunikacija::ResetProcessState();
  Komunikacija* bridge = engine.CreateObject("Komunikacija")->AddComponent<Komunikacija>();
  // A stored zero counts as a balance, so no starting amount is added and the result is the table
  // entry alone.
  store.SetInt("brojDijamanata", 0);
  // Changed after the bridge exists, so an amount copied at its creation would fail the check
  // below.
  Konstante::dobitakDiamondsShop[6] = 7;
  bridge->KupioInApp("PaketDijamanti5");
  EXPECT_EQ(store.GetInt("brojDijamanata"), 7);
  Komunikacija::ResetProcessState();
}

}  // namespace
}  // namespace bamboo::test
