// The tic-tac-toe scene of the real resources: a won, lost and drawn game by the finger, what each
// pays and counts, the tabs dropping the bot's pending move, and the two-player turns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../core/CoreTest.h"
#include "BambooPaths.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/input/Input.h"
#include "engine/kernel/Random.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Text.h"
#include "engine/services/Resources.h"
#include "minigames/puzzle/tictactoe/Manager.h"
#include "minigames/puzzle/tictactoe/Manager2P.h"
#include "platform/FileResources.h"

namespace bamboo::test {
namespace {

// Short names let a board literal be read as three rows of three, with cells 0 to 2 as row 0.
constexpr int P = IksOksTabla::kIgrac, B = IksOksTabla::kBot, _ = IksOksTabla::kPrazno;

class MostIksOks : public Component {
  BAMBOO_COMPONENT(MostIksOks)
 public:
  std::vector<std::string> pozivi;
  static void RegisterMethods(auto& t) {
    t.Add("LogujFlurryDogadjaj", &MostIksOks::Dogadjaj);
    t.Add("Reklame", &MostIksOks::Reklame);
  }
  void Dogadjaj(std::string e) { pozivi.push_back("LogujFlurryDogadjaj(" + e + ")"); }
  void Reklame(std::string e) { pozivi.push_back("Reklame(" + e + ")"); }
};

class IksOksScena : public CoreTest {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  IksOksScena() {
    engine.SetService<Resources>(std::make_unique<FileResources>(BAMBOO_RESOURCE_DIR));
    EXPECT_TRUE(engine.scenes().LoadBuildTable());
  }
  // The fixed seed makes the bot's draws repeat from run to run, and the 100 coins are the base of
  // the later sums. Stored counts that a test needs on entry must be set before this call, as the
  // trophy test does.
  void Udji(uint64_t seme = 1) {
    GameRandom(engine).Seed(seme);
    KeyStore::SetInt("brojKoina", 100);
    ASSERT_TRUE(engine.scenes().LoadSceneNow(5)) << engine.scenes().lastError();
    GameObject* m = engine.CreateObject("Komunikacija");
    // Keeps the recorder, and with it the most pointer, alive if a later step loads another scene.
    engine.DontDestroyOnLoad(m);
    most = m->AddComponent<MostIksOks>();
    Sekunde(0.1);
  }
  void Sekunde(double s) {
    // Rounds to whole frames, 0.6 s being 36. Plain truncation could lose a frame when the
    // division lands just under a whole number.
    for (long i = std::lround(s / kFrame); i > 0; --i) engine.Step(kFrame);
  }
  Manager* Bot() { return engine.FindObjectOfType<Manager>(); }
  Manager2P* Dvoje() { return engine.FindObjectOfType<Manager2P>(); }
  bool Vidi(const std::string& ime) const { return engine.Find(ime) != nullptr; }
  void Tapni(const std::string& ime) {
    GameObject* o = engine.Find(ime);
    // A missing object ends only this helper; the test goes on, so the printed name tells which
    // tap did not happen.
    ASSERT_NE(o, nullptr) << ime;
    Vec3 p = Camera::Main(engine)->WorldToScreenPoint(o->transform().position());
    Input& in = Input::Of(engine);
    in.QueuePointerMove({p.x, p.y});
    in.QueuePointerDown({p.x, p.y});
    engine.Step(kFrame);
    in.QueuePointerUp({p.x, p.y});
    engine.Step(kFrame);
  }
  // A fresh game at the difficulty with the board set as given and the player to move.
  void Postavi(std::array<int, 9> s) {
    Manager* m = Bot();
    // The restart comes first because it may already place the bot's opening mark; the lines below
    // then overwrite the board and the turn.
    m->Resetuj(m->Tezina);
    m->tabla().Stanje = s;
    m->brojPoteza = 0;
    // The move count must agree with the marks on the board. A board given with eight marks counts
    // 8, which makes the next tap the ninth move.
    for (int c : s) m->brojPoteza += c != _;
    m->BotPobedio = false;
    m->mozeDaIgra = true;
    m->PromeniPolja();
  }

  MostIksOks* most = nullptr;
};

TEST_F(IksOksScena, AWinAtExpertPaysFiveCoinsAndCountsItThenOkStartsTheNextGame) {
  Udji();
  Tapni("Expert");
  EXPECT_EQ(Bot()->Tezina, IksOksTabla::kExpert);
  EXPECT_TRUE(Vidi("Tab2Sjaj"));
  EXPECT_FALSE(Vidi("Tab0Sjaj"));
  Postavi({P, P, _, B, B, _, _, _, _});
  Tapni("Polje2");
  EXPECT_TRUE(Vidi("Linija0"));
  EXPECT_TRUE(Vidi("Poruka"));
  EXPECT_TRUE(Vidi("PobedioText"));
  EXPECT_TRUE(Vidi("PorukaX"));
  EXPECT_FALSE(Vidi("PorukaY"));
  // Expert pays five, 100 + 5. The win is counted under the overall key and under the key of its
  // difficulty, and the Easy count stays at 0.
  EXPECT_EQ(KeyStore::GetInt("brojKoina"), 105);
  EXPECT_EQ(KeyStore::GetInt("brojPobedaX"), 1);
  EXPECT_EQ(KeyStore::GetInt("brojPobedaXExpert"), 1);
  EXPECT_EQ(KeyStore::GetInt("brojPobedaXEasy"), 0);
  // The board is locked under the message.
  Tapni("Polje5");
  // Cell 5 was free before the tap, so only the lock can have kept it empty.
  EXPECT_EQ(Bot()->tabla().Stanje[5], _);

  Tapni("OKDugme");
  EXPECT_FALSE(Vidi("Poruka"));
  // The whole list is compared, so a second recorded call, from the win or from OK, would fail
  // here too.
  EXPECT_EQ(most->pozivi, std::vector<std::string>{"Reklame(mini_game_5.TicTacToe)"});
  EXPECT_TRUE(Konstante::odigraoMiniIgricu);
  EXPECT_EQ(Konstante::brojacPartijaMiniGames, 1);
  EXPECT_TRUE(Bot()->mozeDaIgra);
  EXPECT_EQ(Bot()->Tezina, IksOksTabla::kExpert);
}

TEST_F(IksOksScena, TheBotsWinIsShownASecondLaterAndTheBotOpensTheNextGame) {
  Udji();
  // At Expert the bot never lets its open row 0 go.
  Bot()->Tezina = IksOksTabla::kExpert;
  // Tezina is set before this call because Postavi restarts at the current difficulty. The
  // player's tap on 5 completes no line, and cell 2 then wins row 0 for the bot.
  Postavi({B, B, _, P, _, _, _, _, P});
  Tapni("Polje5");
  // The wait is split to catch the state in between: after 0.6 s the mark is down but the message
  // isn't up, and a further second brings it.
  Sekunde(0.6);
  EXPECT_EQ(Bot()->tabla().Stanje[2], B);
  EXPECT_TRUE(Bot()->BotPobedio);
  EXPECT_FALSE(Vidi("Poruka"));
  Sekunde(1.0);
  EXPECT_TRUE(Vidi("Poruka"));
  EXPECT_TRUE(Vidi("PorukaY"));
  EXPECT_FALSE(Vidi("WonCoins"));
  EXPECT_EQ(KeyStore::GetInt("brojPobedaO"), 1);
  EXPECT_EQ(KeyStore::GetInt("brojPobedaOExpert"), 1);
  EXPECT_EQ(KeyStore::GetInt("brojKoina"), 100);
  Tapni("OKDugme");
  int botovih = 0;
  for (int c : Bot()->tabla().Stanje) botovih += c == B;
  // The bot's opening mark is there within the two frames of the OK tap, with no thinking time.
  EXPECT_EQ(botovih, 1);
  EXPECT_EQ(Bot()->brojPoteza, 1);
}

TEST_F(IksOksScena, ANinthMarkThatCompletesALineIsAWinAndAFullBoardOtherwiseADraw) {
  Udji();
  // Eight marks are down and cell 8 completes the diagonal 0, 4, 8. The line has to be checked
  // before the full board, or this would count as a draw. An Easy win pays two, hence 102.
  Postavi({P, B, P, B, P, B, B, P, _});
  Tapni("Polje8");
  EXPECT_TRUE(Vidi("PorukaX"));
  EXPECT_EQ(KeyStore::GetInt("brojPobedaXEasy"), 1);
  EXPECT_EQ(KeyStore::GetInt("brojNereseno"), 0);
  EXPECT_EQ(KeyStore::GetInt("brojKoina"), 102);
  Tapni("OKDugme");

  // Here the same last cell completes no line. The coins stay at 102, and the win text of the game
  // before must be gone.
  Postavi({P, B, P, P, B, B, B, P, _});
  Tapni("Polje8");
  EXPECT_TRUE(Vidi("NereshenoText"));
  EXPECT_FALSE(Vidi("PobedioText"));
  EXPECT_EQ(KeyStore::GetInt("brojNereseno"), 1);
  EXPECT_EQ(KeyStore::GetInt("brojNeresenoEasy"), 1);
  EXPECT_EQ(KeyStore::GetInt("brojKoina"), 102);
}

TEST_F(IksOksScena, ATabTappedWhileTheBotThinksDropsItsMoveAndTheSameTabDoesNothing) {
  Udji();
  Postavi({_, _, _, _, _, _, _, _, _});
  Tapni("Polje4");
  EXPECT_TRUE(Bot()->botNaPotezu());
  Tapni("Medium");
  // One second is longer than the 0.6 s in which the bot answers in the test above, so a move that
  // had not been dropped would show by now.
  Sekunde(1.0);
  EXPECT_FALSE(Bot()->botNaPotezu());
  EXPECT_EQ(Bot()->Tezina, IksOksTabla::kMedium);
  // The player's mark on 4 must be gone as well; an old bot move landing beside a new opening
  // would make two.
  int marks = 0;
  for (int c : Bot()->tabla().Stanje) marks += c != _;
  EXPECT_LE(marks, 1);  // at most the bot's own opening of the new game
  EXPECT_TRUE(Bot()->mozeDaIgra);
  // The tab already chosen keeps the game.
  Postavi({P, _, _, _, B, _, _, _, _});
  Tapni("Medium");
  EXPECT_EQ(Bot()->tabla().Stanje[0], P);
}

TEST_F(IksOksScena, TwoPlayersTakeTurnsAndTheOtherPlayerOpensTheNextGame) {
  Udji();
  Tapni("2PL");
  Sekunde(0.1);
  Manager2P* d = Dvoje();
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(Vidi("Singleplayer"));
  EXPECT_TRUE(Vidi("GornjiMulti"));
  // The default of -1 tells a stored zero from a missing key, so this shows that entering the mode
  // writes the counter.
  EXPECT_EQ(KeyStore::GetInt("brojPobedaXMulti", -1), 0);
  // Either player may open, so the checks below are written relative to whoever did.
  const bool xPrvi = d->Igrac1;
  EXPECT_EQ(Vidi("TurnZnakX"), xPrvi);
  // The first player takes row 0 while the second plays row 1.
  for (const char* p : {"Polje0", "Polje3", "Polje1", "Polje4", "Polje2"}) Tapni(p);
  EXPECT_TRUE(Vidi("Poruka"));
  // The opener places marks one, three and five on cells 0, 1 and 2, so the win belongs to xPrvi's
  // side. It pays no coins.
  EXPECT_EQ(KeyStore::GetInt(xPrvi ? "brojPobedaXMulti" : "brojPobedaOMulti"), 1);
  EXPECT_EQ(KeyStore::GetInt("brojKoina"), 100);
  Tapni("Polje8");
  EXPECT_EQ(d->tabla().Stanje[8], _);
  Tapni("OKDugme");
  EXPECT_EQ(most->pozivi, std::vector<std::string>{"LogujFlurryDogadjaj(KrajPartijeIksOksMultiPlayer)"});
  // The player who did not place the last mark opens the next game.
  EXPECT_EQ(d->Igrac1, !xPrvi);
  EXPECT_EQ(Vidi("TurnZnakX"), !xPrvi);

  Tapni("1PL");
  Sekunde(0.1);
  EXPECT_TRUE(Vidi("Singleplayer"));
  EXPECT_EQ(Bot()->Tezina, IksOksTabla::kEasy);
  EXPECT_TRUE(Vidi("Tab0Sjaj"));
}

TEST_F(IksOksScena, TheTrophyShowsTheCountsOfEachDifficultyAndTheArrowLeadsBack) {
  KeyStore::SetInt("brojPobedaX", 11);
  // The total of 11 differs from the Easy count of 4 on purpose: the table must show the count of
  // the difficulty, not the total.
  KeyStore::SetInt("brojPobedaXEasy", 4);
  KeyStore::SetInt("brojNeresenoMedium", 2);
  KeyStore::SetInt("brojPobedaOExpert", 7);
  Udji();
  Tapni("Stats");
  EXPECT_TRUE(Vidi("StatistikaEkran"));
  EXPECT_FALSE(Vidi("Igra"));
  // The first digit of a StatBroj name is the difficulty (0 Easy, 1 Medium, 2 Expert), the second
  // the result (0 player's wins, 1 draws, 2 bot's wins). StatBroj20 is thus the Expert wins, which
  // were not set and show as "0".
  auto Broj = [&](const char* ime) { return engine.Find(ime)->GetComponent<TextMesh>()->text; };
  EXPECT_EQ(Broj("StatBroj00"), "4");  // Easy: the child's wins
  EXPECT_EQ(Broj("StatBroj11"), "2");  // Medium: draws
  EXPECT_EQ(Broj("StatBroj22"), "7");  // Expert: the bot's wins
  EXPECT_EQ(Broj("StatBroj20"), "0");
  Tapni("NazadDugme");
  EXPECT_FALSE(Vidi("StatistikaEkran"));
  EXPECT_TRUE(Vidi("Igra"));
}

}  // namespace
}  // namespace bamboo::test
