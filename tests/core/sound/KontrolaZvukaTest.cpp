/*
 * Drives a sound table, with its animation and slider helpers, on a headless audio device and
 * checks what plays, at what volume and what is logged. The fixture builds one table of four
 * sources and moves time in fixed frames, so delays and fades can be checked at chosen moments.
 * The table publishes itself through a static pointer that other components play through, which is
 * why several tests follow who holds that pointer and when it is cleared. Further tests cover bad
 * records, scene changes and the end of an engine.
 */
#include "core/sound/KontrolaZvuka.h"
#include "core/sound/PustiZvukAnim.h"
#include "core/sound/SliderZvuk.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "BambooPaths.h"

namespace bamboo::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Makes a mono 440 Hz sine of the requested length. The length is what the tests rely on: fades
// are measured against it, and a clip must outlast the checks that expect it to be playing.
std::shared_ptr<AudioClip> Tone(double seconds) {
  const int rate = 22050;
  std::vector<float> s(size_t(seconds * rate));
  for (size_t i = 0; i < s.size(); ++i) s[i] = 0.3f * float(std::sin(2 * 3.14159265 * 440.0 * double(i) / rate));
  return std::make_shared<AudioClip>("ton", 1, rate, std::move(s));
}

// A record with default stop flags. The source may be null, which the failure test uses for an
// entry without a sound.
KontrolaZvuka::Zvuci Zapis(AudioSource* source) {
  KontrolaZvuka::Zvuci z;
  z.clip = source;
  return z;
}

// A table of four sounds on the headless audio device: 0 to 2 have 2-second clips, 3 has a 3-second
// clip at volume 0.8; each test sets the stop flags it needs.
class ZvukTest : public ::testing::Test {
 protected:
  ZvukTest() {
    AudioSystem::Of(engine);
    auto* o = engine.CreateObject("KontrolaZvuka");
    for (int i = 0; i < 4; ++i) {
      auto* s = engine.CreateObject("Zvuk" + std::to_string(i), o)->AddComponent<AudioSource>();
      s->setClip(Tone(i == 3 ? 3 : 2));
      sources.push_back(s);
    }
    sources[3]->setVolume(0.8f);
    table = o->AddComponent<KontrolaZvuka>();
    for (auto* s : sources) table->sviZvuci.push_back(Zapis(s));
  }
  // The pointer is static and outlives the fixture. This body runs before the engine member is
  // destroyed, so the next test starts without a shared table.
  ~ZvukTest() override { KontrolaZvuka::kontrolaZvuka = nullptr; }

  void Seconds(double s) {
    // Rounds to whole frames, 0.9 s being 54. Plain truncation could lose a frame when the
    // division lands just under a whole number.
    for (int i = 0, n = int(std::lround(s / kFrame)); i < n; ++i) engine.Step(kFrame);
  }
  std::vector<bool> Playing() const {
    std::vector<bool> out;
    for (auto* s : sources) out.push_back(s->isPlaying());
    return out;
  }
  void PlayAll() {
    for (auto* s : sources) s->Play();
    // Half a second of playing makes a restart visible, as the playback time falls back to nearly
    // zero.
    Seconds(0.5);
  }

  Engine engine;
  std::vector<AudioSource*> sources;
  KontrolaZvuka* table = nullptr;
};

TEST_F(ZvukTest, StopFlagsApplyBeforeTheSoundPlays) {
  struct Case {
    const char* what;
    bool stopAll, stopOne;
    int which;
    std::vector<bool> after;  // sound 2 is played
  };
  // When both flags are set, the number to stop is 99, outside the table of four. Stop all takes
  // precedence, so that number is not used and no single stop is logged.
  for (const Case& c : {
           Case{"stop all stops the others and restarts itself", true, false, 0, {false, false, true, false}},
           Case{"stop one stops only that one", false, true, 0, {false, true, true, true}},
           Case{"both flags: only stop all counts", true, true, 99, {false, false, true, false}},
           Case{"no flags", false, false, 0, {true, true, true, true}},
       }) {
    SCOPED_TRACE(c.what);
    PlayAll();
    auto& z = table->sviZvuci[2];
    z.zaustaviOstaleZvuke = c.stopAll;
    z.zaustaviJedanZvuk = c.stopOne;
    z.kojiZvukZaustaviti = c.which;
    LogCapture log;
    table->PustiZvuk(2);
    EXPECT_EQ(Playing(), c.after);
    EXPECT_LT(sources[2]->playbackTime(), 0.01f);  // from the start
    EXPECT_TRUE(log.Contains("--------------------------PustiZvuk------------------------ 2"));
    EXPECT_EQ(log.Contains("ZaustaviJedanZvuk"), c.stopOne && !c.stopAll);
    // Silences everything so that the next case does not inherit playing sounds.
    for (auto* s : sources) s->Stop();
  }
}

TEST_F(ZvukTest, OnlyTheLatestDelayedPlayIsCancelled) {
  table->PustiZvukSaKasnjenjemFunkcija(0, 1);
  table->PustiZvukSaKasnjenjemFunkcija(1, 1.5f);
  table->StopirajKorutinu();
  // The first sound is due at 1 s, so it is checked just before, at 0.9 s, and just after, at 1.1
  // s. The second was due at 1.5 s; at 2.1 s its 2-second clip would still be sounding, so silence
  // means that it was cancelled.
  Seconds(0.9);
  EXPECT_FALSE(sources[0]->isPlaying());
  Seconds(0.2);
  EXPECT_TRUE(sources[0]->isPlaying());  // the first still plays at its time
  Seconds(1);
  EXPECT_FALSE(sources[1]->isPlaying());  // the second never does

  // With nothing pending, cancelling does nothing.
  table->StopirajKorutinu();
}

TEST_F(ZvukTest, ADelayedPlayWaitsInGameTimeAndAppliesItsFlagsWhenItStarts) {
  table->sviZvuci[1].zaustaviJedanZvuk = true;
  table->sviZvuci[1].kojiZvukZaustaviti = 0;
  table->PustiZvukSaKasnjenjemFunkcija(1, 1);
  // With the time scale at 0, two seconds of frames add nothing to the delay.
  engine.time().setTimeScale(0);
  Seconds(2);
  EXPECT_FALSE(sources[1]->isPlaying());
  sources[0]->Play();  // asked for after the delayed play, still stopped by it
  engine.time().setTimeScale(1);
  // Passes the one-second delay. Sound 0 has a 2-second clip that would not have ended by itself
  // yet, so its silence comes from the stop flag.
  Seconds(1.1);
  EXPECT_EQ(Playing(), (std::vector<bool>{false, true, false, false}));
}

TEST_F(ZvukTest, ALoopIsNotRestartedButAPlayIs) {
  LogCapture log;
  table->PustiLoop(0);
  Seconds(0.5);
  float before = sources[0]->playbackTime();
  EXPECT_GT(before, 0.4f);
  table->PustiLoop(0);
  // The second call leaves a loop that is already playing at its position, whereas PustiZvuk below
  // starts the same source again from the beginning.
  EXPECT_FLOAT_EQ(sources[0]->playbackTime(), before);
  EXPECT_TRUE(log.Contains("-----------------------PustiLoop--------------------------- 0"));

  // A loop ignores its stop flags.
  table->sviZvuci[1].zaustaviOstaleZvuke = true;
  table->PustiLoop(1);
  EXPECT_TRUE(sources[0]->isPlaying());

  table->PustiZvuk(0);
  EXPECT_LT(sources[0]->playbackTime(), 0.01f);
}

TEST_F(ZvukTest, AFadeSilencesOverAThirdOfTheClipAndRestoresTheVolume) {
  sources[3]->Play();
  // The fade lasts 3 / 3 = 1 s. Halfway the volume is 0.8 * 0.5 = 0.4, at 0.95 s the sound can
  // still be heard, and at 1.05 s it has stopped with its 0.8 restored for the next play.
  table->FadeOutZvuk(3);  // 3-second clip: 1 s
  EXPECT_EQ(table->zadnjiZvukZaFadeOut, 3);
  Seconds(0.5);
  EXPECT_TRUE(sources[3]->isPlaying());
  EXPECT_NEAR(sources[3]->volume(), 0.4f, 0.03f);
  Seconds(0.45);
  EXPECT_TRUE(sources[3]->isPlaying());
  Seconds(0.1);
  EXPECT_FALSE(sources[3]->isPlaying());
  EXPECT_FLOAT_EQ(sources[3]->volume(), 0.8f);
}

TEST_F(ZvukTest, AFadeWhoseSourceIsDestroyedEndsQuietly) {
  sources[3]->Play();
  table->FadeOutZvuk(3);
  Seconds(0.3);
  engine.Destroy(sources[3]->gameObject());
  Seconds(1.5);  // the fade's next steps find no source and stop
  // A routine that kept waiting for the lost source would still be counted here.
  EXPECT_EQ(table->RoutineCount(), 0u);
}

TEST_F(ZvukTest, ALoopOfTheFadedSoundCancelsTheFadeAtFullVolume) {
  sources[3]->Play();
  table->FadeOutZvuk(3);
  Seconds(0.5);
  table->PustiLoop(3);
  // Cancelling sets the volume to 1, not to the 0.8 the source had before the fade.
  EXPECT_FLOAT_EQ(sources[3]->volume(), 1.0f);
  Seconds(1);
  EXPECT_TRUE(sources[3]->isPlaying());
  EXPECT_FLOAT_EQ(sources[3]->volume(), 1.0f);

  // Long after: the number is still remembered as the last faded one.
  sources[3]->setVolume(0.5f);
  table->PustiLoop(3);
  EXPECT_FLOAT_EQ(sources[3]->volume(), 1.0f);
  EXPECT_FLOAT_EQ(sources[0]->volume(), 1.0f);
}

TEST_F(ZvukTest, FailuresAreLoggedAndPlayGoesOn) {
  LogCapture log;
  // A disabled source cannot start, and both ways of playing must report that in the log instead
  // of failing.
  sources[1]->setEnabled(false);
  table->PustiZvuk(1);
  table->PustiLoop(1);
  EXPECT_EQ(log.Count("bug sa pustanjem zvuka"), 2u);

  // A record without a source.
  table->sviZvuci.push_back(Zapis(nullptr));
  table->PustiZvuk(4);
  table->PustiZvukInterface(4);
  table->FadeOutZvuk(4);
  table->ZaustaviJedanZvuk(4);
  EXPECT_TRUE(log.Contains("!!!!!!!!!!!!! Nije dodat zvuk:  4"));
  // A fade of a record without a source returns before its number is remembered, so the field
  // still holds -1.
  EXPECT_EQ(table->zadnjiZvukZaFadeOut, -1);
  // The table still contains the record without a source, so stopping everything has to pass over
  // it.
  table->ZaustaviSveZvuke();
  EXPECT_TRUE(log.Contains("------------------------Zaustavljam ZVUKE--------------------------"));

  // Numbers outside the table.
  table->PustiZvuk(40);
  table->PustiLoop(-1);
  table->ZaustaviJedanZvuk(40);
  table->FadeOutZvuk(40);
  // One message for each of the four calls above, both for a number past the end and for a
  // negative one.
  EXPECT_EQ(log.Count("in the table of KontrolaZvuka"), 4u);
}

// A room that clicks as it is switched off (its farewell).
class Oprostaj : public Component {
  BAMBOO_COMPONENT(Oprostaj)
 public:
  KontrolaZvuka* table = nullptr;
  void OnDisable() override { table->PustiZvukInterface(0); }
};

TEST_F(ZvukTest, AFarewellClickSoundsInPlayAndIsNoFaultWhileTheSceneCloses) {
  auto* soba = engine.CreateObject("Soba")->AddComponent<Oprostaj>();
  soba->table = table;
  LogCapture log;
  soba->gameObject()->SetActive(false);
  EXPECT_TRUE(sources[0]->isPlaying());
  // Switched on again so that closing the scene disables the room a second time. That gives the
  // second of the two clicks counted below.
  soba->gameObject()->SetActive(true);
  // The table's sources go first as the scene closes; the room's click then finds none.
  ASSERT_TRUE(engine.scenes().LoadSceneFile(BAMBOO_TEST_DIR "/core/fixtures/scenes/zvuci.json"));
  EXPECT_EQ(log.Count("--------------------------PustiZvukInterface------------------------ 0"), 2u);
  EXPECT_FALSE(log.Contains("bug sa pustanjem zvuka")) << testing::PrintToString(log.Lines());
}

TEST_F(ZvukTest, TheSharedTableIsTheLatestThatDoesNotSkipIt) {
  EXPECT_EQ(KontrolaZvuka::kontrolaZvuka, table);
  auto* second = engine.CreateObject("Druga");
  // Created by hand because AddComponent<KontrolaZvuka>() would claim the shared place before the
  // flag could be set. The object takes ownership through the unique_ptr below.
  auto* skipping = new KontrolaZvuka;
  skipping->preskociInicijalizaciju = true;
  second->AddComponent(std::unique_ptr<Component>(skipping));
  EXPECT_EQ(KontrolaZvuka::kontrolaZvuka, table);
  // An explicit call claims the shared place even with the skip flag set, which affects only the
  // automatic start.
  skipping->InicijalizujZvuke();
  EXPECT_EQ(KontrolaZvuka::kontrolaZvuka, skipping);

  // An animation event plays through the shared table.
  skipping->sviZvuci.push_back(Zapis(sources[2]));
  auto* anim = engine.CreateObject("Panda")->AddComponent<PustiZvukAnim>();
  // Number 0 counts in the shared table, whose first record is sources[2], not in the fixture's
  // own table.
  anim->zvuk = 0;
  LogCapture log;
  anim->SendMessage("PustiZvukAnimacija");
  EXPECT_TRUE(sources[2]->isPlaying());
  EXPECT_TRUE(log.Contains("--------------------------PustiZvukInterface------------------------ 0"));

  // Destroying the table that holds the shared place clears the pointer. It does not go back to
  // the fixture's earlier table, which still exists.
  engine.DestroyImmediate(second);
  EXPECT_EQ(KontrolaZvuka::kontrolaZvuka, nullptr);
  anim->PustiZvukAnimacija();  // logged, no crash
  EXPECT_TRUE(log.Contains("there is no sound table"));
}

TEST_F(ZvukTest, TheTableIsSceneData) {
  ASSERT_TRUE(engine.scenes().LoadSceneFile(BAMBOO_TEST_DIR "/core/fixtures/scenes/zvuci.json"))
      << engine.scenes().lastError();
  // Read through the shared pointer, since loading the scene has put its own table in that place.
  auto* loaded = KontrolaZvuka::kontrolaZvuka;
  ASSERT_NE(loaded, nullptr);
  ASSERT_EQ(loaded->sviZvuci.size(), 3u);
  EXPECT_EQ(loaded->sviZvuci[0].clip, engine.Find("Klik")->GetComponent<AudioSource>());
  EXPECT_TRUE(loaded->sviZvuci[1].zaustaviOstaleZvuke);
  // A record without a source is valid in scene data and loads as null; its other fields are still
  // read.
  EXPECT_EQ(loaded->sviZvuci[2].clip, nullptr);
  EXPECT_EQ(loaded->sviZvuci[2].kojiZvukZaustaviti, 1);
  loaded->SendMessage("PustiZvukInterface", 1);
  EXPECT_TRUE(engine.Find("Nagrada")->GetComponent<AudioSource>()->isPlaying());
}

TEST(KontrolaZvukaEngineTest, TheSharedTableGoesWithItsEngine) {
  // An engine frees its objects without OnDestroy; a table left behind would be a dangling pointer
  // for the next engine of the same process.
  for (bool started : {false, true}) {
    {
      Engine engine;
      AudioSystem::Of(engine);
      auto* table = engine.CreateObject("KontrolaZvuka")->AddComponent<KontrolaZvuka>();
      // Covers an engine destroyed before its first frame as well as one that has run, since the
      // table claims the shared place as soon as it is added.
      if (started) engine.Step(kFrame);
      ASSERT_EQ(KontrolaZvuka::kontrolaZvuka, table);
    }
    EXPECT_EQ(KontrolaZvuka::kontrolaZvuka, nullptr) << "started " << started;
  }
  // A table that skipped the shared place leaves the shared one alone when it goes.
  Engine engine;
  AudioSystem::Of(engine);
  auto* shared = engine.CreateObject("KontrolaZvuka")->AddComponent<KontrolaZvuka>();
  {
    // This engine ends at the closing brace while the outer one lives on. Its table never held the
    // shared place, so it must not clear the pointer as it goes.
    Engine other;
    auto* o = other.CreateObject("Druga");
    auto* skipping = new KontrolaZvuka;
    skipping->preskociInicijalizaciju = true;
    o->AddComponent(std::unique_ptr<Component>(skipping));
  }
  EXPECT_EQ(KontrolaZvuka::kontrolaZvuka, shared);
}

TEST(SliderZvukTest, TicksOncePerRowAndNotTheFirstTime) {
  Engine engine;
  AudioSystem::Of(engine);
  auto* list = engine.CreateObject("Lista");
  auto* tick = engine.CreateObject("Tik")->AddComponent<AudioSource>();
  tick->setClip(Tone(0.5));
  auto* slider = list->AddComponent<SliderZvuk>();
  slider->dugme = tick;
  LogCapture log;
  // Moves the list, runs one frame and reports whether the tick sounded. The tick is stopped each
  // time, so a sound from one move is not mistaken for the next.
  auto moveTo = [&](float y) {
    list->transform().setLocalPosition({0, y, 0});
    engine.Step(kFrame);
    bool played = tick->isPlaying();
    tick->Stop();
    return played;
  };
  EXPECT_FALSE(moveTo(0));    // at the last tick's place
  EXPECT_FALSE(moveTo(75));   // the first tick is silent
  // Reaching the first row only uses up this flag. Neither a sound nor a log line comes of it, so
  // the count below is 2 for three new rows.
  EXPECT_FALSE(slider->prviPut);
  EXPECT_TRUE(moveTo(150));
  EXPECT_FALSE(moveTo(160));  // between rows
  EXPECT_FALSE(moveTo(150));  // the same row again
  EXPECT_TRUE(moveTo(-74));   // a row below zero
  EXPECT_EQ(log.Count("OkiniSlider"), 2u);

  EXPECT_TRUE(SliderZvuk::ProveriPoziciju(-148));
  // A position need not be exactly on a row: 2.9 still counts as the row at 0, while 37 lies
  // between rows.
  EXPECT_TRUE(SliderZvuk::ProveriPoziciju(2.9f));
  EXPECT_FALSE(SliderZvuk::ProveriPoziciju(37));
  // A new tick needs more than 30 units from the last one: 180 - 150 = 30 is refused and 31 is
  // accepted. This keeps small movements around one row from ticking again.
  EXPECT_FALSE(SliderZvuk::ProveriZadnjuPoziciju(150, 180));
  EXPECT_TRUE(SliderZvuk::ProveriZadnjuPoziciju(150, 181));
}

}  // namespace
}  // namespace bamboo::test
