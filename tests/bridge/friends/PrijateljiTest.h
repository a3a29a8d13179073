#pragma once
// A launch with a data folder that counts what is read from it and a picture codec, with the
// friends facade's process state cleared before and after each test.
#include <string>
#include <vector>

#include "../../core/CoreTest.h"
#include "../../support/TempDir.h"
#include "bridge/friends/FacebookSve.h"
#include "platform/FileDataFolder.h"
#include "platform/PngImageCodec.h"

namespace bamboo::test {

// Every path the game asked about or read.
class BrojacFolder : public FileDataFolder {
 public:
  using FileDataFolder::FileDataFolder;
  bool Exists(std::string_view path) const override {
    pitano.emplace_back(path);
    return FileDataFolder::Exists(path);
  }
  std::optional<std::string> Read(std::string_view path) const override {
    pitano.emplace_back(path);
    return FileDataFolder::Read(path);
  }
  mutable std::vector<std::string> pitano;
};

class PrijateljiTest : public CoreTest {
 protected:
  PrijateljiTest()
      : folder(static_cast<BrojacFolder&>(*engine.SetService<DataFolder>(std::make_unique<BrojacFolder>(dir.path())))) {
    engine.SetService<ImageCodec>(std::make_unique<PngImageCodec>());
    Ocisti();
  }
  ~PrijateljiTest() override { Ocisti(); }
  static void Ocisti() {
    FacebookSve::mojFBuserID.clear();
    FacebookSve::delovi.clear();
    FacebookSve::likesPrijatelja.clear();
    FacebookSve::dislikesPrijatelja.clear();
    FacebookSve::otvaraSePrikaz = false;
  }
  // A picture of the friend in the data folder, as the social-network service leaves it.
  void Slika(const std::string& id, int strana) {
    folder.CreateFolder("SlikeSaFacebooka");
    folder.Write("SlikeSaFacebooka/" + id + ".png", *PngImageCodec().EncodePng(Image(strana, strana, {200, 80, 40, 255})));
    folder.pitano.clear();
  }
  void Sekundi(double s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) engine.Step(1.0 / 60);
  }

  TempDir dir{"friends"};
  BrojacFolder& folder;
};

}  // namespace bamboo::test
