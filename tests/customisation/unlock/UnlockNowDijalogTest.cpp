// The unlock-now dialog in the house: what it says (the level in the text, in English and in
// Arabic, and the price), and where its buttons lead: the unlock handed to the dress-up screen when
// the diamonds reach, the diamond shop when they do not, and only closing otherwise.
#include "customisation/unlock/UnlockNowDijalog.h"

#include <string>

#include "../../economy/EkonomijaKuca.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/render/Text.h"

namespace bamboo::test {
namespace {

// Stands in for the dress-up screen: it pays the unlock as that screen does.
class DressUpZamena : public Component {
  BAMBOO_COMPONENT(DressUpZamena)
 public:
  int otkljucano = 0;
  static void RegisterMethods(auto& t) { t.Add("UnlockNowItem", &DressUpZamena::UnlockNowItem); }
  void UnlockNowItem() {
    ++otkljucano;
    Konstante::brojDijamanata -= Konstante::brojDijamanataZaUnlockNow;
  }
};

class UnlockNowTest : public EkonomijaKuca {
 protected:
  UnlockNowTest() {
    dijalog = engine.FindAllNamed("31.UnlockNowDijalog").front()->GetComponent<UnlockNowDijalog>();
    ekran = engine.CreateObject("DressUpEkran")->AddComponent<DressUpZamena>();
  }
  ~UnlockNowTest() override { UnlockNowDijalog::kojiLevel = 0; }
  void Otvori(int cena, int nivo, int dijamanti) {
    Konstante::brojDijamanataZaUnlockNow = cena;
    UnlockNowDijalog::kojiLevel = nivo;
    Konstante::brojDijamanata = dijamanti;
    hub->UpaliUnlockNowDijalog();
    Sekundi(2.0 / 60);
  }
  UnlockNowDijalog* dijalog = nullptr;
  DressUpZamena* ekran = nullptr;
};

TEST_F(UnlockNowTest, SaysTheLevelAndThePrice) {
  ASSERT_NE(dijalog, nullptr);
  ASSERT_NE(dijalog->dressUpSoba, nullptr);
  EXPECT_EQ(dijalog->dressUpSoba->name(), "10ChangeDressUp");
  Otvori(50, 7, 100);
  EXPECT_TRUE(Vidi("31.UnlockNowDijalog"));
  EXPECT_TRUE(Konstante::dialogActive);
  EXPECT_EQ(Na<TextMesh>("UnlockNowTekst")->text, "This opens at level 7. Get it now with diamonds?");
  EXPECT_EQ(Na<TextMesh>("UnlockNowBrojDijamanata")->text, "50");
  EXPECT_TRUE(log.Contains("Cena otkljucavanja u dijamantima: 50"));
  // A runner script puts its own offer into the open dialog.
  for (const std::string ponuda : {"30:9", "30:", "-5:2", "12:3x", "99999999999:1"})
    dijalog->gameObject()->SendMessage("PonudiOtkljucavanje", ponuda);
  EXPECT_EQ(Na<TextMesh>("UnlockNowTekst")->text, "This opens at level 9. Get it now with diamonds?");
  EXPECT_EQ(Na<TextMesh>("UnlockNowBrojDijamanata")->text, "30");
  EXPECT_EQ(Konstante::brojDijamanataZaUnlockNow, 30);
  hub->UgasiSveDijalogeBezPustanjeAnimcije();
  Sekundi(2.0 / 60);
  EXPECT_FALSE(Konstante::dialogActive);

  // Arabic writes the bare X, and the level in its own digits.
  KeyStore::SetString("jezik", "Arapski");
  Otvori(10, 12, 100);
  const std::string arapski = Na<TextMesh>("UnlockNowTekst")->text;
  EXPECT_EQ(arapski.find('X'), std::string::npos) << arapski;
  EXPECT_NE(arapski.find("\xD9\xA1\xD9\xA2"), std::string::npos) << arapski;
}

TEST_F(UnlockNowTest, BuyHandsTheUnlockToTheDressUpScreenOrGoesToTheShop) {
  struct Slucaj {
    int cena, dijamanti;
    bool ekranOtvoren;
    int otkljucano, ostaje;
    bool uShop;
  };
  for (const Slucaj& s : {Slucaj{20, 20, true, 1, 0, false}, Slucaj{20, 19, true, 0, 19, true},
                          Slucaj{10, 500, false, 0, 500, false}}) {
    ekran->otkljucano = 0;
    ekran->gameObject()->SetActive(s.ekranOtvoren);
    dijalog->dressUpSoba = ekran->gameObject();
    Konstante::shopIzDressUp = false;
    log.Clear();
    Otvori(s.cena, 4, s.dijamanti);
    Tapni("BuyDugme");
    const std::string slucaj = std::to_string(s.cena) + " for " + std::to_string(s.dijamanti);
    EXPECT_EQ(ekran->otkljucano, s.otkljucano) << slucaj;
    EXPECT_EQ(Konstante::brojDijamanata, s.ostaje) << slucaj;
    EXPECT_EQ(Konstante::shopIzDressUp, s.uShop) << slucaj;
    EXPECT_EQ(zvuk.Broj("PustiZvuk(0)"), 1) << slucaj;
    EXPECT_FALSE(Vidi("31.UnlockNowDijalog")) << slucaj;
    EXPECT_FALSE(Konstante::dialogActive) << slucaj;
  }
}

TEST_F(UnlockNowTest, XAndBackOnlyClose) {
  dijalog->dressUpSoba = ekran->gameObject();
  for (const std::string zatvori : {"xDugmeMenjacnica", "back"}) {
    Konstante::shopIzFrizidera = true;
    Otvori(10, 3, 100);
    if (zatvori == "back")
      Nazad();
    else
      Tapni(zatvori);
    EXPECT_FALSE(Vidi("31.UnlockNowDijalog")) << zatvori;
    EXPECT_EQ(Konstante::shopIzFrizidera, zatvori != "back") << zatvori;
  }
  EXPECT_EQ(ekran->otkljucano, 0);
  EXPECT_EQ(Konstante::brojDijamanata, 100);
  EXPECT_FALSE(Konstante::shopIzDressUp);
}

}  // namespace
}  // namespace bamboo::test
