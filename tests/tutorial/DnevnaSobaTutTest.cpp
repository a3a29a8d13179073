// The living room's canvas: the stored path of the last coloring page is read only when it names a
// file inside the data folder and that file is a PNG picture, shown at its own size; any other path
// or file leaves the canvas blank (512 x 512); with nothing stored the easel keeps its own painting
// while the coloring pages' default page is not among the resources.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TutorijalTest.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "platform/FileDataFolder.h"
#include "platform/PngImageCodec.h"
#include "platform/SdlGraphics.h"
#include "support/TempDir.h"
#include "tutorial/DnevnaSobaTut.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;

TEST(DnevnaSobaTut, OnlyAFileInsideTheDataFolderIsReadForTheCanvas) {
  test::TempDir dir("canvas-paths");
  const fs::path koren = dir / "data";
  fs::create_directories(koren / "Bojanke");
  // The name "data2" begins with "data", so a check that merely compared the leading characters of
  // the two paths would take this folder for part of the data folder.
  fs::create_directories(dir / "data2");
  std::ofstream(koren / "Bojanke" / "slika.png") << "x";
  std::ofstream(dir / "tudje.png") << "x";
  std::ofstream(dir / "data2" / "slika.png") << "x";
  // The link itself lies in the data folder but its target does not, so the refusal expected below
  // holds only if links are resolved before the location is judged.
  fs::create_symlink(dir / "tudje.png", koren / "veza.png");
  struct Slucaj {
    std::string putanja;
    std::string fajl;  // "" refused
  };
  // Accepted paths, absolute or relative, come back relative to the data folder with ".." folded
  // away. The refused ones leave the folder, name nothing that exists, name a folder instead of a
  // file, or are empty.
  const Slucaj slucajevi[] = {
      {(koren / "Bojanke" / "slika.png").string(), "Bojanke/slika.png"},
      {"Bojanke/slika.png", "Bojanke/slika.png"},
      {(koren / "Bojanke" / ".." / "Bojanke" / "slika.png").string(), "Bojanke/slika.png"},
      {(koren / ".." / "tudje.png").string(), ""},
      {(dir / "data2" / "slika.png").string(), ""},
      {(koren / "veza.png").string(), ""},
      {(koren / "Bojanke" / "nema.png").string(), ""},
      {(koren / "Bojanke").string(), ""},
      {koren.string(), ""},
      {"", ""},
  };
  for (const Slucaj& s : slucajevi)
    EXPECT_EQ(DnevnaSobaTut::PutanjaUFolderu(s.putanja, koren.string()), s.fajl) << s.putanja;
}

class PlatnoTutTest : public test::TutorijalTest {
 protected:
  PlatnoTutTest() : dir("canvas-scene"), podaci(dir / "data") {
    engine.SetService<DataFolder>(std::make_unique<FileDataFolder>(podaci));
    engine.SetService<ImageCodec>(std::make_unique<PngImageCodec>());
    uredjaj = InstallOffscreenGraphics(engine, 540, 960);
  }
  // The stream is a temporary, so the file is flushed and closed before this returns and a scene
  // started next reads all of it.
  void Sacuvaj(const std::string& fajl, const std::string& bajtovi) {
    fs::create_directories((podaci / fajl).parent_path());
    std::ofstream(podaci / fajl, std::ios::binary) << bajtovi;
  }
  // "(hidden)" stands for a canvas that is not shown, which keeps that case apart from a blank
  // canvas with its own texture name.
  std::string Tekstura() const {
    GameObject* p = Vidljiv("Platno");
    return p ? p->GetComponent<MeshRenderer>()->material()->mainTexture : "(hidden)";
  }
  TextureInfo Slika(const std::string& ime) const { return uredjaj->Texture(ime); }

  // Declared before `podaci`, which is built from it: members are initialised in this order.
  test::TempDir dir;
  fs::path podaci;
  GraphicsDevice* uredjaj = nullptr;
};

TEST_F(PlatnoTutTest, APngInsideIsShownAtItsOwnSizeAndAnythingElseLeavesItBlank) {
  // `Slika` dereferences the device, so the test stops here without one.
  ASSERT_NE(uredjaj, nullptr);
  // 40 x 30 differs from the blank canvas in both directions, so the size alone shows which
  // picture was loaded.
  const std::string png = *PngImageCodec().EncodePng(Image(40, 30, Rgba{224, 90, 90, 255}));
  Sacuvaj("Bojanke/strana.png", png);
  Sacuvaj("Bojanke/nije.png", "not a picture");
  // The same valid picture, so only its place outside the folder can leave the canvas blank.
  std::ofstream(dir / "spolja.png", std::ios::binary) << png;
  struct Slucaj {
    std::string kljuc;
    const char* tekstura;
    int sirina, visina;
  };
  const Slucaj slucajevi[] = {
      {(podaci / "Bojanke" / "strana.png").string(), DnevnaSobaTut::kTeksturaPlatna, 40, 30},
      {(podaci / "Bojanke" / "nije.png").string(), "TutorijalPlatnoPrazno", 512, 512},
      {(dir / "spolja.png").string(), "TutorijalPlatnoPrazno", 512, 512},
  };
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.kljuc);
    // Stored before `Pokreni`, so that the scene finds the path when it starts.
    KeyStore::SetString(DnevnaSobaTut::kKljucSlike, s.kljuc);
    Pokreni();
    EXPECT_EQ(Tekstura(), s.tekstura);
    EXPECT_EQ(Slika(s.tekstura).width, s.sirina);
    EXPECT_EQ(Slika(s.tekstura).height, s.visina);
  }

  // The loop leaves its last path stored; it has to go for the case with nothing stored.
  KeyStore::DeleteKey(DnevnaSobaTut::kKljucSlike);
  Pokreni();
  EXPECT_EQ(Tekstura(), "(hidden)") << "the easel's own painting shows";
  EXPECT_TRUE(Vidi("KanvasiBoja1"));
}

}  // namespace
}  // namespace bamboo
