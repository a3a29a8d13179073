// The delivery countdown: the time, the price of ending the wait and the bar for the cases that
// matter, and the widget on a button refreshing once a second until it tells the screen the
// delivery has ended.
#include "customisation/widgets/CounterForUnlockingLivingRoom.h"

#include <string>
#include <vector>

#include "../../core/CoreTest.h"
#include "customisation/widgets/DostavaDekoracije.h"
#include "engine/input/Physics.h"
#include "engine/render/Text.h"
#include "engine/ui/Interface.h"

namespace bamboo::test {
namespace {

// Checks Izracunaj on its own, without an engine. The text counts whole seconds rounded up, while
// price and bar use the unrounded time: 3599.4 s reads 01h 00m 00s, yet costs 10, where a full
// 3600 s costs 11.
TEST(CounterForUnlocking, TimePriceAndBar) {
  struct Slucaj {
    double r, f;
    std::string vreme;
    int cena;
    float popuna;
  };
  // The price is one diamond plus one for each full 360 s left: 359 gives 1, 360 gives 2, 86400
  // gives 240 + 1 = 241. The bar is the share already waited, 1 - r / f, so 359 of 3600 gives
  // 0.90028. A full time of 0 gives a full bar instead of a division by zero.
  for (const Slucaj& s : {Slucaj{3599.4, 7200, "01h 00m 00s", 10, 0.50008f}, Slucaj{3599, 7200, "59m 59s", 10, 0.50014f},
                          Slucaj{359, 3600, "05m 59s", 1, 0.90028f}, Slucaj{360, 3600, "06m 00s", 2, 0.9f},
                          Slucaj{0, 3600, "00m 00s", 1, 1}, Slucaj{86400, 86400, "24h 00m 00s", 241, 0},
                          Slucaj{0.2, 60, "00m 01s", 1, 0.99667f}, Slucaj{0, 0, "00m 00s", 1, 1},
                          Slucaj{30, 0, "00m 30s", 1, 1}}) {
    const auto p = CounterForUnlocking::Izracunaj(s.r, s.f);
    EXPECT_FALSE(p.gotovo);
    EXPECT_EQ(p.tekst, s.vreme) << s.r;
    EXPECT_EQ(p.cena, s.cena) << s.r;
    EXPECT_NEAR(p.popuna, s.popuna, 1e-4) << s.r << " of " << s.f;
  }
  // Only a negative remaining time counts as ended; exactly 0 still yields a text and a price of
  // 1, as the rows above show.
  EXPECT_TRUE(CounterForUnlocking::Izracunaj(-1, 3600).gotovo);
}

class Dostava : public Component, public DostavaDekoracije {
  BAMBOO_COMPONENT(Dostava)
 public:
  double ostalo = 0, ukupno = 0;
  // Keeps each price the widget reports, in order, so a test sees repeated or missing reports and
  // not just the last value.
  std::vector<int> cene;
  double GetRemainingTime() override { return ostalo; }
  double GetFullTime() override { return ukupno; }
  void setDiamondPrice(int price) override { cene.push_back(price); }
};

class Ekran : public Component {
  BAMBOO_COMPONENT(Ekran)
 public:
  int isteklo = 0;
  // The widget reaches the screen by method name, so the registered string has to match the one it
  // sends.
  static void RegisterMethods(auto& t) { t.Add("IstekloVremeOtkljucajItem", &Ekran::IstekloVremeOtkljucajItem); }
  void IstekloVremeOtkljucajItem() { ++isteklo; }
};

class CounterTest : public CoreTest {
 protected:
  CounterTest() {
    GameObject* dugme = engine.CreateObject("SelectButton");
    box = dugme->AddComponent<BoxCollider>();
    kapsula = dugme->AddComponent<SphereCollider>();
    // The button starts in its normal state, box on and sphere off; the countdown swaps the two
    // while it is shown.
    kapsula->setEnabled(false);
    ime = engine.CreateObject("ImeDela");
    dostava = engine.CreateObject("Dekor")->AddComponent<Dostava>();
    ekran = engine.CreateObject("Interfejs")->AddComponent<Ekran>();
    GameObject* w = engine.CreateObject("Tajmer", dugme);
    // Hidden before the component is added, so that the references below are all set when a test
    // first shows the widget.
    w->SetActive(false);
    c = w->AddComponent<CounterForUnlockingLivingRoom>();
    c->decorScript = dostava->gameObject();
    c->interfejsScript = ekran->gameObject();
    c->time = engine.CreateObject("Vreme", w)->AddComponent<TextMesh>();
    c->diamonds = engine.CreateObject("Dijamanti", w)->AddComponent<TextMesh>();
    c->fill = engine.CreateObject("Traka", w)->AddComponent<UiImage>();
    c->rightPart = engine.CreateObject("Ivica", w);
    c->imeDela = ime;
  }
  void Sekundi(double s) {
    // The added 0.5 rounds to the nearest frame, so a product falling just under a whole number
    // does not lose one: 1.05 s gives 63 steps.
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) engine.Step(1.0 / 60);
  }
  BoxCollider* box = nullptr;
  SphereCollider* kapsula = nullptr;
  GameObject* ime = nullptr;
  Dostava* dostava = nullptr;
  Ekran* ekran = nullptr;
  CounterForUnlockingLivingRoom* c = nullptr;
};

TEST_F(CounterTest, RefreshesEverySecondAndTellsTheScreenWhenTheDeliveryEnds) {
  dostava->ostalo = 3600, dostava->ukupno = 3600;
  // Showing the widget fills it at once: no frame is stepped before the checks. 3600 / 360 + 1
  // gives the price of 11.
  c->gameObject()->SetActive(true);
  EXPECT_EQ(c->time->text, "01h 00m 00s");
  EXPECT_EQ(c->diamonds->text, "11");
  EXPECT_EQ(dostava->cene, std::vector<int>{11});
  EXPECT_FLOAT_EQ(c->rightPart->transform().localPosition().x, -54.45f);
  EXPECT_FALSE(ime->activeSelf());
  EXPECT_FALSE(box->enabled());
  EXPECT_TRUE(kapsula->enabled());

  dostava->ostalo = 1800;
  // Slightly over a second, so that the once-a-second refresh surely falls inside and picks up the
  // new time.
  Sekundi(1.05);
  EXPECT_EQ(c->time->text, "30m 00s");
  EXPECT_FLOAT_EQ(c->fill->fillAmount, 0.5f);
  // The edge piece follows the bar: half a fill moves it from -54.45 to -37.13.
  EXPECT_NEAR(c->rightPart->transform().localPosition().x, -37.13f, 1e-3);
  EXPECT_EQ(c->hour * 10000 + c->min * 100 + c->sec, 3000);

  dostava->ostalo = -1;
  Sekundi(1);
  EXPECT_EQ(ekran->isteklo, 1);
  EXPECT_EQ(c->time->text, "30m 00s") << "nothing else changes at the end";

  c->gameObject()->SetActive(false);
  EXPECT_TRUE(ime->activeSelf());
  EXPECT_TRUE(box->enabled());
  EXPECT_FALSE(kapsula->enabled());
  // The remaining time is still -1 here, so a refresh that kept running would raise the count
  // above 1.
  Sekundi(3);
  EXPECT_EQ(ekran->isteklo, 1) << "a hidden countdown does not refresh";
}

}  // namespace
}  // namespace bamboo::test
