// The wheel of fortune and the promo-code dialog in the running game: the living room's wheel
// button and the video offer ask for a video, the finished video opens the wheel, which is stopped
// and collected and pays what it shows; a code typed with key presses
// into the promo dialog wins the prize the host reported for it.
#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "support/InspectLine.h"
#include "support/RunHouse.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

using test::Has;
using test::ComponentOf;
using test::InspectLine;

// Reads the n-th value, counting from 0, that the run printed for a key. The output keeps script
// order, so with two prefs-get lines for one key, 0 is the balance before the action and 1 the
// balance after it. The result is -1 when the key was printed n times or fewer.
long Prefs(const std::string& out, const std::string& key, int n) {
  std::istringstream lines(out);
  const std::string znak = "prefs " + key + " = ";
  for (std::string line; std::getline(lines, line);) {
    auto p = line.find(znak);
    // The && lowers n on matching lines only: with n = 1 the first match compares 1 with 0 and
    // leaves n at 0, and the second match returns.
    if (p != std::string::npos && n-- == 0) return std::stol(line.substr(p + znak.size()));
  }
  return -1;
}

TEST(EkonomijaRun, TheWheelSpinsStopsAndPaysWhatItShows) {
  test::TempDir dir("wheel-run");
  // The balances are read at 14 and again at 31, on either side of the collect tap at 30.2. The
  // wheel is inspected at 30, while the prize is still uncollected, and once more at 32, after the
  // close tap.
  std::string out = test::RunHouse(dir / "data", dir / "script.txt",
                                   "13 tap SkipDugme\n"
                                   "14 prefs-get int brojKoina\n"
                                   "14 prefs-get int brojDijamanata\n"
                                   // the living room's wheel button (once the gift box has made its
                                   // checks), the video offer confirmed, the video watched
                                   "21 host UcitanaVideoReklama x\n"
                                   "22.5 tap SpinTheWheelDugme\n"
                                   "23 tap OKDugme\n"
                                   "23.2 host OdgledaoVideoReklame x\n"
                                   "24 tap StopDugme\n"
                                   "30 inspect 13.TocakSreceEkran\n"
                                   "30.2 tap CollectDugme\n"
                                   "31 prefs-get int brojKoina\n"
                                   "31 prefs-get int brojDijamanata\n"
                                   "31.5 tap CloseDugme4\n"
                                   "32 inspect 13.TocakSreceEkran\n"
                                   "32 prefs-get string DontRemindVideotocakDugme\n",
                                   32.5);
  EXPECT_TRUE(Has(out, "host call: PustiVideoReklame(\"tocakDugme\")")) << out;
  EXPECT_TRUE(Has(out, "prefs DontRemindVideotocakDugme = aaaa")) << out;
  const nlohmann::json tocak = ComponentOf(InspectLine(out, "13.TocakSreceEkran"), "tocakSrece");
  // An ASSERT, because the field reads below would throw on a null value.
  ASSERT_FALSE(tocak.is_null()) << out;
  EXPECT_EQ(tocak["stanjeDugmica"], 2) << out;
  // The winning field's number picks its entry in the prize list. An entry is one letter and an
  // amount, so "K50" would mean 50 coins, and another letter in front pays diamonds.
  const int polje = tocak["fields"]["redniBrojDobitneNagrade"];
  const std::string dobitak = tocak["poljaNagrade"][polje];
  const long iznos = std::stol(dobitak.substr(1));
  EXPECT_TRUE(Has(out, "polje na koje je stao je: " + std::to_string(polje))) << out;
  // Only the currency won may change; the other balance has to stay exactly as it was.
  if (dobitak[0] == 'K') {
    EXPECT_EQ(Prefs(out, "brojKoina", 1), Prefs(out, "brojKoina", 0) + iznos) << out;
    EXPECT_EQ(Prefs(out, "brojDijamanata", 1), Prefs(out, "brojDijamanata", 0)) << out;
  } else {
    EXPECT_EQ(Prefs(out, "brojDijamanata", 1), Prefs(out, "brojDijamanata", 0) + iznos) << out;
    EXPECT_EQ(Prefs(out, "brojKoina", 1), Prefs(out, "brojKoina", 0)) << out;
  }
  // Index 1 is the inspect at 32. The empty default makes a line without an error fail the
  // comparison instead of throwing.
  EXPECT_EQ(InspectLine(out, "13.TocakSreceEkran", 1).value("error", ""), "no active object") << out;
}

TEST(EkonomijaRun, ACodeTypedWithKeysWinsItsPrize) {
  test::TempDir dir("promo-run");
  // The 8 is typed by mistake on purpose: backspace removes it and 7 takes its place, so the field
  // must read panda7 at 17, before OK is tapped at 17.2.
  std::string out = test::RunHouse(dir / "data", dir / "script.txt",
                                   "13 tap SkipDugme\n"
                                   "14 host PromoKodDobitak panda7|koini|500\n"
                                   "14 prefs-get int brojKoina\n"
                                   "15 send KontrolaProtokaKrozEkrane UpaliPromoCodesDijalog\n"
                                   "15.5 tap PoljeZaUnos\n"
                                   "16 key p\n16.1 key a\n16.2 key n\n16.3 key d\n16.4 key a\n16.5 key 8\n"
                                   "16.6 key backspace\n16.7 key 7\n"
                                   "17 inspect PoljeZaUnos\n"
                                   "17.2 tap OkDugme\n"
                                   "18.5 prefs-get int brojKoina\n"
                                   "18.5 inspect PromoDobitak\n",
                                   19);
  const nlohmann::json polje = ComponentOf(InspectLine(out, "PoljeZaUnos"), "InputField");
  ASSERT_FALSE(polje.is_null()) << out;
  EXPECT_EQ(polje["fields"]["text"], "panda7") << out;
  // The 500 is the last part of the host's panda7|koini|500 message.
  EXPECT_EQ(Prefs(out, "brojKoina", 1), Prefs(out, "brojKoina", 0) + 500) << out;
  EXPECT_EQ(InspectLine(out, "PromoDobitak")["activeInHierarchy"], true) << out;
}

}  // namespace
}  // namespace bamboo
