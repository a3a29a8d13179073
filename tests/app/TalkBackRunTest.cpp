// Talk-back in the running game, headless: the microphone hears the synthesised voice of the
// fixtures, the pet listens, records and talks back with its mouth moving to the voice, and the
// file of everything played holds the voice again, higher and just as long.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "support/RunBamboo.h"
#include "support/Sound.h"
#include "support/TempDir.h"
#include "BambooPaths.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;
constexpr int kRate = 44100;
const fs::path kVoice = fs::path(BAMBOO_TEST_DIR) / "app" / "fixtures" / "voice.wav";

// The talk-back object's state at one moment of the run.
struct Stanje {
  double t = 0;
  bool on = false, slusha = false, snima = false, prica = false;
  double usta = 0;  // the height of the pet's mouth (its scale)
};

// The inspect lines of one object, in order, matched with their times.
std::vector<nlohmann::json> Pregledi(const std::string& out, const std::string& path) {
  std::vector<nlohmann::json> s;
  std::istringstream in(out);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("{\"", 0) != 0) continue;
    auto j = nlohmann::json::parse(line);
    const std::string at = j["path"];
    if (at == path || at.ends_with("/" + path)) s.push_back(std::move(j));
  }
  return s;
}

std::vector<Stanje> Stanja(const std::string& out, const std::vector<double>& times) {
  std::vector<Stanje> s;
  const auto usta = Pregledi(out, "Usta");
  size_t i = 0;
  for (const auto& j : Pregledi(out, "SlushanjeObjekat")) {
    if (i == times.size()) break;
    Stanje st;
    if (i < usta.size()) st.usta = usta[i]["scale"][1];
    st.t = times[i++];
    st.on = !j.contains("error");
    if (st.on) {
      const auto& mic = j["components"][0]["fields"];
      st.slusha = mic["slusha"];
      st.snima = mic["snima"];
      st.prica = j["components"][1]["fields"]["Prica"];
    }
    s.push_back(st);
  }
  return s;
}

std::vector<float> LeviKanal(const fs::path& file) {
  std::string error;
  auto clip = LoadAudioClip(file, error);
  EXPECT_TRUE(clip) << error;
  std::vector<float> out;
  if (!clip) return out;
  for (int i = 0; i < clip->samples(); ++i) out.push_back(clip->Sample(i, 0));
  return out;
}

TEST(TalkBackRun, ThePetListensThenTalksBackInAHigherVoice) {
  test::TempDir dir("talk-back");
  const fs::path first = dir / "first", script = dir / "script.txt";
  const std::string clock = " --clock 2026-06-01T10:00:00 --seed 1";
  // The first start goes to the tutorial; the later ones to the house.
  std::ofstream(script) << "8 tap OkDugme\n";
  int status = 0;
  test::RunBamboo("--headless --data-dir " + first.string() + " --seconds 12 --script " + script.string() + clock, &status);
  ASSERT_EQ(status, 0);

  // Where the idle pet first starts listening, looked at every 0.1 s.
  std::vector<double> times;
  std::string inspects = "8 tap OkDugme\n";
  for (int i = 90; i <= 400; ++i) {
    times.push_back(i / 10.0);
    inspects += std::to_string(i / 10.0) + " inspect SlushanjeObjekat\n";
    inspects += std::to_string(i / 10.0) + " inspect Usta\n";
  }
  auto run = [&](const std::string& name, const std::string& extra, const std::string& options) {
    fs::copy(first, dir / name, fs::copy_options::recursive);
    std::ofstream(script) << inspects << extra;
    std::string out = test::RunBamboo("--headless --data-dir " + (dir / name).string() + " --seconds 40 --script " +
                                          script.string() + " --mic " + kVoice.string() + clock + options,
                                      &status);
    EXPECT_EQ(status, 0) << out;
    return out;
  };
  auto probe = Stanja(run("probe", "", ""), times);
  double heard = -1;
  for (const Stanje& s : probe)
    if (s.snima && heard < 0) heard = s.t;
  ASSERT_GT(heard, 0) << "the pet never heard the voice";

  // The pet's listening record holds its idle machine back until the talk-back is over; the run
  // does that itself right after the voice is heard, so that it does not rest on that record's data.
  const fs::path wav = dir / "out.wav";
  std::string out = run("talk", std::to_string(heard + 0.05) + " send AnimationKontroler ZaustaviCekanje int 0\n",
                        " --audio-out " + wav.string());
  auto stanja = Stanja(out, times);
  double slusa = -1, snima = -1, prica = -1, kraj = -1;
  for (const Stanje& s : stanja) {
    if (s.slusha && slusa < 0) slusa = s.t;
    if (s.snima && snima < 0) snima = s.t;
    if (s.prica && prica < 0) prica = s.t;
    if (prica > 0 && !s.on && kraj < 0) kraj = s.t;
  }
  ASSERT_GT(slusa, 0);
  EXPECT_LT(slusa, snima);
  ASSERT_LT(snima, prica);
  ASSERT_LT(prica, kraj);
  // The voice (1.1 s) is heard through two one-second windows and then a silent one: the pet talks
  // for the recorded time, about 2 s, and then the talk-back is over.
  EXPECT_NEAR(prica - snima, 2.0, 0.15);
  EXPECT_NEAR(kraj - prica, prica - snima, 0.15);
  const size_t talked = out.find("slusanje: talked for ");
  ASSERT_NE(talked, std::string::npos) << out;
  EXPECT_NEAR(std::stod(out.substr(talked + 21)), 2.0, 0.15);

  // The mouth opens with the voice it plays back (1.1 s from the start of the talk) and is closed
  // in the silence of the recording after it, while the pet still talks.
  double najvise = 0, najmanje = 1e9;
  for (const Stanje& s : stanja) {
    if (s.t >= prica && s.t < prica + 1.1) najvise = std::max(najvise, s.usta);
    if (s.t > prica + 1.4 && s.t < kraj - 0.1) najmanje = std::min(najmanje, s.usta);
  }
  EXPECT_GT(najvise, 1.8) << "the mouth opens with the voice";
  EXPECT_LT(najmanje, 1.05) << "and closes in the silence";

  // The file holds the voice again where the pet talks: as long as the recording, its strongest
  // frequency 1.6 times the recording's.
  std::vector<float> played = LeviKanal(wav), voice = LeviKanal(kVoice);
  ASSERT_GE(played.size(), size_t(40 * kRate));
  auto [v0, v1] = test::LoudSpan(voice, kRate);
  auto [p0, p1] = test::LoudSpan(played, kRate, size_t((prica - 0.1) * kRate), size_t((prica + 1.6) * kRate));
  EXPECT_NEAR(double(p1 - p0) / kRate, double(v1 - v0) / kRate, 0.08);
  const double dominantVoice = test::DominantHertz(voice, kRate, v0, v1 - v0, 100, 3000, 2);
  const double dominantPlayed = test::DominantHertz(played, kRate, p0, p1 - p0, 100, 4800, 2);
  EXPECT_NEAR(dominantPlayed / dominantVoice, 1.6, 0.1) << dominantVoice << " Hz became " << dominantPlayed << " Hz";
}

}  // namespace
}  // namespace bamboo
