// The select button shows exactly the look of the situation it is given, on a decoration button
// (looks 0 to 9) and on the dress-up button (looks 0 to 11), and writes levels and prices.
#include "customisation/widgets/SelectButtonInterface.h"

#include <string>
#include <vector>

#include "../../core/CoreTest.h"
#include "engine/render/Text.h"

namespace bamboo::test {
namespace {

using T = SelectButtonInterface;

class Brojac : public Component {
  BAMBOO_COMPONENT(Brojac)
 public:
  int* n = nullptr;
  // Counts how often its object is switched off; n has to point at a counter before that first
  // happens.
  void OnDisable() override { ++*n; }
};

class SelectButtonTest : public CoreTest {
 protected:
  // The looks are children found by position, so they are created in order, and before the
  // component is added. The name matters too: it decides whether the button is treated as the
  // dress-up one.
  T* Dugme(const std::string& ime, int looks) {
    GameObject* o = engine.CreateObject(ime);
    for (int i = 0; i < looks; ++i) engine.CreateObject("Izgled" + std::to_string(i), o);
    return o->AddComponent<T>();
  }
  // Returns the positions of all active children rather than the first, so a look left on beside
  // the right one is caught.
  static std::vector<int> Vidljivi(T* d) {
    std::vector<int> v;
    const auto& deca = d->gameObject()->children();
    for (size_t i = 0; i < deca.size(); ++i)
      if (deca[i]->activeSelf()) v.push_back(static_cast<int>(i));
    return v;
  }
};

TEST_F(SelectButtonTest, OneLookAtATime) {
  struct Slucaj {
    std::string dugme;
    // Going through several situations shows that the last one wins and that the earlier look is
    // switched off.
    std::vector<int> redom;  // the situations activated in turn
    std::vector<int> vidljivi;
  };
  const std::string dressUp = T::kDressUpDugme;
  for (const Slucaj& s : {
           // On a decoration button, WatchVideo and BuyDiamonds have no look, so everything goes
           // dark. The dress-up button shows them at 11 and 10. Out-of-range numbers differ: 12
           // changes nothing, so Select stays at 2, while -1 hides all.
           Slucaj{"SelectButton", {T::Buy, T::Premium}, {3}},
           Slucaj{"SelectButton", {T::Premium, T::Buy}, {4}},
           Slucaj{"SelectButton", {T::Selected}, {0}},
           Slucaj{"SelectButton", {T::Timer}, {9}},
           Slucaj{"SelectButton", {T::Select, T::WatchVideo}, {}},
           Slucaj{"SelectButton", {T::Select, T::BuyDiamonds}, {}},
           Slucaj{"SelectButton", {T::Select, 12}, {2}},
           Slucaj{"SelectButton", {T::Premium, -1}, {}},
           Slucaj{dressUp, {T::WatchVideo, T::BuyDiamonds}, {10}},
           Slucaj{dressUp, {T::BuyDiamonds, T::WatchVideo}, {11}},
           Slucaj{dressUp, {T::BuyDiamonds, T::LockedUntilLevel}, {1}},
       }) {
    // Twelve looks for the dress-up button and ten for the others, matching the positions each may
    // show.
    T* d = Dugme(s.dugme, s.dugme == dressUp ? 12 : 10);
    for (int tip : s.redom) d->ActivateBroj(tip);
    EXPECT_EQ(Vidljivi(d), s.vidljivi) << s.dugme << " after " << s.redom.back();
  }
}

TEST_F(SelectButtonTest, ShowingThePremiumLookAgainShowsItAfresh) {
  T* d = Dugme("SelectButton", 10);
  GameObject* premium = d->gameObject()->children()[T::Premium];
  d->Activate(T::Premium);
  // The counter is attached after the first Activate, so only the second one is measured.
  int ugaseno = 0;
  // The premium caption refreshes when its look is shown: the look must go off and on again.
  premium->AddComponent<Brojac>()->n = &ugaseno;
  d->Activate(T::Premium);
  // One switch-off proves the look was restarted; skipping the work because it is already visible
  // would leave 0.
  EXPECT_EQ(ugaseno, 1);
  EXPECT_TRUE(premium->activeSelf());
}

TEST_F(SelectButtonTest, LevelsAndPricesAreWrittenInDecimal) {
  T* d = Dugme("SelectButton", 10);
  d->lockedUntilText = engine.CreateObject("Nivo")->AddComponent<TextMesh>();
  d->priceText = engine.CreateObject("Cena")->AddComponent<TextMesh>();
  d->priceTextDiamonds = engine.CreateObject("CenaDijamanti")->AddComponent<TextMesh>();
  // Sent by name with an int argument, so this also covers the registration of the three setters,
  // not just their formatting.
  d->gameObject()->SendMessage("SetUnlockAtLevelText", 12);
  d->gameObject()->SendMessage("SetBuyPriceText", 1500);
  d->gameObject()->SendMessage("SetBuyPriceTextDiamonds", 7);
  EXPECT_EQ(d->lockedUntilText->text, "12");
  EXPECT_EQ(d->priceText->text, "1500");
  EXPECT_EQ(d->priceTextDiamonds->text, "7");
}

}  // namespace
}  // namespace bamboo::test
