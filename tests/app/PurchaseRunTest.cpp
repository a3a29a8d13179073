// A purchase and its payment are one commit of the store: the game killed outright at 20 random
// moments from the buying tap on leaves the living room's style, the dress-up look and the
// fridge's juice each time paid and owned, or neither.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "support/Child.h"
#include "support/Kupovine.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;
using test::Kupovina;
using test::kKupovine;

// Killed outright at 20 moments from the buying frame on: each time the store holds the payment
// and the purchase together, or neither.
class KilledAfterAPurchase : public ::testing::TestWithParam<const Kupovina*> {};

TEST_P(KilledAfterAPurchase, IsNeverPaidWithoutBeingOwned) {
  const Kupovina& k = *GetParam();
  test::TempDir dir("kill-run");
  const fs::path pocetak = test::PrvaPokretanja(dir), script = dir / "script.txt";
  std::ofstream(script) << "8 tap OkDugme\n" << k.koraci;
  std::mt19937 slucajno(37);
  std::uniform_int_distribution<int> mikrosekundi(0, 60000);
  int placenoIKupljeno = 0;
  for (int i = 0; i < 20; ++i) {
    const fs::path data = dir / ("kill" + std::to_string(i));
    fs::copy(pocetak, data, fs::copy_options::recursive);
    test::Child igra(test::Igra(data, script, 600), {"LC_ALL=C"});
    ASSERT_TRUE(igra.WaitFor("prefs brojKoina = ")) << igra.output();
    const int posle = mikrosekundi(slucajno);
    usleep(useconds_t(posle));
    igra.Signal(SIGKILL);
    igra.Wait();
    const test::Stanje s = test::Procitaj(data, k);
    EXPECT_TRUE((s.placeno == 0 && !s.imaGa) || (s.placeno == k.cena && s.imaGa))
        << "killed " << posle << " us after the tap: paid " << s.placeno << ", owned " << s.imaGa;
    placenoIKupljeno += s.placeno == k.cena && s.imaGa;
  }
  // The moments reach past the commit, so the purchase itself was seen whole.
  EXPECT_GT(placenoIKupljeno, 0);
}

INSTANTIATE_TEST_SUITE_P(Purchases, KilledAfterAPurchase,
                         ::testing::Values(&kKupovine[0], &kKupovine[1], &kKupovine[2]),
                         [](const ::testing::TestParamInfo<const Kupovina*>& i) { return std::string(i.param->ime); });

}  // namespace
}  // namespace bamboo
