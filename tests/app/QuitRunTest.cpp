// Nothing is lost when the game closes: a purchase in the living room's decoration screen, the
// dress-up room or the fridge is still owned (and paid once) after the headless run ends, after a
// SIGTERM or a SIGINT to the runner and after a SIGTERM to the windowed game on a virtual display;
// the exit time and the meters are stored, so three starts on one day pay the return gift once and
// the last play is not counted again as time away.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/Child.h"
#include "support/InspectLine.h"
#include "support/Kupovine.h"
#include "support/RunBamboo.h"
#include "support/RunHouse.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;

using test::Kupovina;
using test::kKupovine;

// Xvfb on a display number it picks itself and reports.
class VirtuelniEkran {
 public:
  VirtuelniEkran() {
    int fds[2];
    if (pipe(fds) != 0) return;
    xvfb_ = std::make_unique<test::Child>(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]),
                                                                    "-screen", "0", "600x1000x24", "-nolisten", "tcp"},
                                          std::vector<std::string>{}, fds[1]);
    close(fds[1]);
    char c;
    std::string broj;
    while (read(fds[0], &c, 1) == 1 && c != '\n') broj += c;
    close(fds[0]);
    if (!broj.empty()) ekran_ = ":" + broj;
  }
  ~VirtuelniEkran() {
    if (xvfb_) {
      xvfb_->Signal(SIGTERM);
      xvfb_->Wait();
    }
  }
  const std::string& ekran() const { return ekran_; }
  std::string izlaz() const { return xvfb_ ? xvfb_->output() : ""; }

 private:
  std::unique_ptr<test::Child> xvfb_;
  std::string ekran_;
};

enum class Kraj { RunnerEnds, SigtermHeadless, SigintHeadless, SigtermWindow };

struct Slucaj {
  const Kupovina* kupovina;
  Kraj kraj;
};

void PrintTo(const Slucaj& s, std::ostream* os) { *os << s.kupovina->ime << " " << int(s.kraj); }

class ClosingTheGame : public ::testing::TestWithParam<Slucaj> {};

TEST_P(ClosingTheGame, KeepsWhatWasBoughtPaidOnce) {
  const Kupovina& k = *GetParam().kupovina;
  const Kraj kraj = GetParam().kraj;
  test::TempDir dir("quit-run");
  const fs::path data = test::PrvaPokretanja(dir), script = dir / "script.txt";
  // The signal goes once the purchase is done (the line of 13 s).
  std::ofstream(script) << "8 tap OkDugme\n" << k.koraci << "13 prefs-get int brojDijamanata\n";

  std::unique_ptr<VirtuelniEkran> ekran;
  std::vector<std::string> env{"LC_ALL=C"};
  if (kraj == Kraj::SigtermWindow) {
    ekran = std::make_unique<VirtuelniEkran>();
    ASSERT_FALSE(ekran->ekran().empty()) << "no virtual display (is Xvfb installed? scripts/setup installs it): "
                                         << ekran->izlaz();
    env = {"LC_ALL=C", "DISPLAY=" + ekran->ekran(), "SDL_AUDIODRIVER=dummy"};
  }
  // The runner's own end comes a moment after the purchase; the signals come while it would go on.
  test::Child igra(test::Igra(data, script, kraj == Kraj::RunnerEnds ? 13 : 600, kraj == Kraj::SigtermWindow), env);
  ASSERT_TRUE(igra.started());
  if (kraj != Kraj::RunnerEnds) {
    ASSERT_TRUE(igra.WaitFor("prefs brojDijamanata = ")) << igra.output();
    igra.Signal(kraj == Kraj::SigintHeadless ? SIGINT : SIGTERM);
  }
  const int status = igra.Wait();
  ASSERT_TRUE(WIFEXITED(status)) << igra.output();
  EXPECT_EQ(WEXITSTATUS(status), 0) << igra.output();
  if (kraj != Kraj::RunnerEnds) {
    EXPECT_TRUE(test::Has(igra.output(), "a quit signal arrived; the game quits"));
  }

  const test::Stanje s = test::Procitaj(data, k);
  EXPECT_EQ(s.placeno, k.cena) << igra.output();
  EXPECT_TRUE(s.imaGa) << k.kljuc << " = " << test::Upit(data, k.kljuc) << "\n" << igra.output();
}

std::vector<Slucaj> SviSlucajevi() {
  std::vector<Slucaj> v;
  for (const Kupovina& k : kKupovine)
    for (Kraj kraj : {Kraj::RunnerEnds, Kraj::SigtermHeadless, Kraj::SigintHeadless, Kraj::SigtermWindow})
      v.push_back({&k, kraj});
  return v;
}

INSTANTIATE_TEST_SUITE_P(Purchases, ClosingTheGame, ::testing::ValuesIn(SviSlucajevi()),
                         [](const ::testing::TestParamInfo<Slucaj>& i) {
                           const char* kraj = i.param.kraj == Kraj::RunnerEnds        ? "RunnerEnds"
                                              : i.param.kraj == Kraj::SigtermHeadless ? "SigtermHeadless"
                                              : i.param.kraj == Kraj::SigintHeadless  ? "SigintHeadless"
                                                                                      : "SigtermWindow";
                           return std::string(i.param.kupovina->ime) + "_" + kraj;
                         });

// The return gift of 200 coins is for a long absence: nine days away pay it at the first start,
// and the next two starts that day find the exit time the first one stored.
TEST(ClosingTheGame, ThreeStartsOnOneDayPayTheReturnGiftOnce) {
  test::TempDir dir("gift-run");
  const fs::path data = dir / "data", script = dir / "script.txt";
  test::PrviStart(data, script);
  auto start = [&](const char* clock) {
    // The stored coins before the house opens, and after it.
    std::ofstream(script) << "2 prefs-get int brojKoina\n8 tap OkDugme\n11 prefs-get int brojKoina\n";
    return test::RunBamboo("--headless --seed 37 --data-dir " + data.string() + " --seconds 12 --clock " + clock +
                               " --script " + script.string(),
                           nullptr, "LC_ALL=C");
  };
  start("2026-03-03T11:00:00");  // the first visit of the house stamps the exit time
  std::vector<int> dobitak;
  for (const char* clock : {"2026-03-12T10:00:00", "2026-03-12T11:00:00", "2026-03-12T12:00:00"}) {
    const std::string out = start(clock);
    const auto koini = test::PrefsValues(out, "brojKoina");
    ASSERT_EQ(koini.size(), 2u) << out;
    dobitak.push_back(std::stoi(koini[1]) - std::stoi(koini[0]));
  }
  EXPECT_EQ(dobitak, (std::vector<int>{200, 0, 0}));
}

// The meters and the exit time are stored when the game closes: a start right after a play of two
// minutes finds the food meter where the play left it (a gain kept, the play's own fall not taken
// again).
TEST(ClosingTheGame, TheLastPlayIsNotCountedAgainAsTimeAway) {
  test::TempDir dir("away-run");
  const fs::path data = dir / "data", script = dir / "script.txt";
  test::PrviStart(data, script);
  auto hrana = [](const std::string& out) {
    const nlohmann::json c = test::ComponentOf(test::InspectLine(out, "KontrolaEnergija"), "KontrolaEnergija");
    EXPECT_TRUE(c.contains("energijaKuhinjaSoba")) << out;
    return c.value("energijaKuhinjaSoba", -1);
  };
  std::ofstream(script) << "8 tap OkDugme\n10 send KontrolaEnergija DodajEnergijuKuhinja int 10\n"
                           "129.9 inspect KontrolaEnergija\n";
  const std::string igra = test::RunBamboo("--headless --seed 37 --data-dir " + data.string() +
                                               " --seconds 130 --clock 2026-03-04T10:00:00 --script " + script.string(),
                                           nullptr, "LC_ALL=C");
  const int naKraju = hrana(igra);
  std::ofstream(script) << "8 tap OkDugme\n9.5 inspect KontrolaEnergija\n";
  // The device clock of the next start is where the play ended: no time away between the two.
  const std::string posle = test::RunBamboo("--headless --seed 37 --data-dir " + data.string() +
                                                " --seconds 10 --clock 2026-03-04T10:02:10 --script " + script.string(),
                                            nullptr, "LC_ALL=C");
  // At most one point of the next start's own ticks.
  EXPECT_LE(naKraju - hrana(posle), 1) << "end of the play " << naKraju << "\n" << posle;
  EXPECT_GE(naKraju - hrana(posle), 0);
}

}  // namespace
}  // namespace bamboo
