// The friend-code panel of the house shop: which page opens, the own code with its figures and
// time left (also after a restart), the pad, the own-code refusal, and what the host's answers do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ShopTest.h"
#include "bridge/share/ShareKomunikacija.h"
#include "economy/codes/CodeShareIngCMyCode.h"
#include "economy/codes/CodeShareIngEnterCode.h"
#include "engine/kernel/Time.h"
#include "engine/render/Text.h"

namespace bamboo {
namespace {

// The bridge's code operations as the panels send them.
class KodMost : public Component {
  BAMBOO_COMPONENT(KodMost)
 public:
  std::vector<std::string> pozivi;
  // Registers the methods under the names the panels call. A renamed string here would leave
  // pozivi empty while the panel still worked.
  static void RegisterMethods(auto& t) {
    t.Add("GetMyCode", &KodMost::GetMyCode);
    t.Add("CheckCode", &KodMost::CheckCode);
    t.Add("ShareCode", &KodMost::ShareCode);
    t.Add("AskForCode", &KodMost::AskForCode);
  }
  void GetMyCode() { pozivi.push_back("GetMyCode"); }
  void CheckCode(std::string s) { pozivi.push_back("CheckCode(" + s + ")"); }
  void ShareCode(std::string s) { pozivi.push_back("ShareCode(" + s + ")"); }
  void AskForCode(std::string s) { pozivi.push_back("AskForCode(" + s + ")"); }
};

// Joins both ends of the exchange with the host: kodMost records what the panels ask for, and the
// tests call share directly to play the host's answers. No answer arrives unless a test gives one.
class CodeShareIngTest : public test::ShopTest {
 protected:
  CodeShareIngTest() {
    // The base constructor has already put the shop's recorder on this same object, so shop calls
    // and code calls land in separate lists.
    GameObject* komunikacija = engine.Find("Komunikacija");
    kodMost = komunikacija->AddComponent<KodMost>();
    share = komunikacija->AddComponent<ShareKomunikacija>();
  }
  // Opens the shop first because the panel's button is in it. The 0.05 s afterwards is three
  // frames.
  void OtvoriPanel() {
    OtvoriShop();
    Tapni("DugmeCodeShareIng");
    Korak(0.05);
  }
  std::string Tekst(const std::string& ime) { return Objekat(ime)->GetComponent<TextMesh>()->text; }
  // The entry as digits, padded on the right with spaces to six characters, so an empty entry is
  // six spaces and not an empty string.
  std::string Unos() { return Objekat("CodeShareIngEntercode")->GetComponent<CodeShareIngEnterCode>()->sifra; }
  // Both buttons are checked, so showing the two together, or neither, does not pass as ready.
  bool Potvrda() { return Vidi("DugmeCodeShareEnterCodeEnabled") && !Vidi("DugmeCodeShareEnterCodeDisabled"); }
  // The figure picture a place shows.
  bool Figura(const std::string& mesto, char znak) {
    // The search is limited to the place's own children, since several places can hold a figure of
    // the same name.
    GameObject* f = Objekat(mesto)->Find(std::string("Figura") + znak);
    return f && f->activeInHierarchy();
  }
  bool Deli() { return Vidi("DugmeCodeShareSend") && !Vidi("DugmeCodeShareSendSivo"); }
  // Takes key numbers, not digits: key 1 enters 0 and key 10 enters 9, so {1, 2, 3, 4, 5, 6} types
  // 012345.
  void Kucaj(const std::vector<int>& tasteri) {
    for (int t : tasteri) Tapni("Numpad" + std::to_string(t));
  }
  // Writes the code and its end as an earlier run would have left them. A negative number of
  // seconds gives a code that has already run out.
  void Zapamti(const std::string& kod, double sekundiDoKraja) {
    KeyStore::SetString(CodeShareIngCMyCode::kKljucKoda, kod);
    KeyStore::SetString(CodeShareIngCMyCode::kKljucIsteka,
                        engine.time().Now().AddSeconds(sekundiDoKraja).ToBinaryString());
  }

  KodMost* kodMost = nullptr;
  ShareKomunikacija* share = nullptr;
};

TEST_F(CodeShareIngTest, ThePanelOpensOnTheOwnCodeOnceChestOneIsOwnedAndClosesToWhereItCameFrom) {
  OtvoriPanel();
  EXPECT_TRUE(Vidi("CodeShareingMainLocked"));
  EXPECT_FALSE(Vidi("CodeShareingCMyCode"));
  Tapni("DugmeCodeShareIngCMyCode");
  EXPECT_TRUE(Vidi("CodeShareingCMyCode"));
  // Back leaves only the inner page here; the panel itself stays open.
  Nazad();
  EXPECT_TRUE(Vidi("CodeShareingMainLocked"));
  Tapni("DugmeCodeShareIngEnterCode");
  EXPECT_TRUE(Vidi("CodeShareIngEntercode"));
  Tapni("xDugmeCodeShareIngEnterCode");
  EXPECT_TRUE(Vidi("CodeShareingMainLocked"));
  Tapni("xDugmeCodeSharingShopZakljucan");
  EXPECT_FALSE(Vidi("CodeShareIngDeo"));
  EXPECT_TRUE(Vidi("KovceziDeo"));

  // Once this key exists the panel opens straight on the own code, and that page's X then closes
  // the whole panel instead of going back to the locked page.
  KeyStore::SetString("kovceg1kupljen", "aaa");
  Tapni("DugmeCodeShareIng");
  Korak(0.05);
  EXPECT_TRUE(Vidi("CodeShareingCMyCode"));
  EXPECT_FALSE(Vidi("CodeShareingMainLocked"));
  Tapni("xDugmeCodeSharingCMyCode");
  EXPECT_FALSE(Vidi("CodeShareIngDeo"));
  EXPECT_TRUE(Vidi("KovceziDeo"));
  EXPECT_TRUE(Vidi("ShopTabovi"));
}

TEST_F(CodeShareIngTest, AnArrivingCodeIsStoredShownAsFiguresAndCountsDownItsHour) {
  OtvoriPanel();
  Tapni("DugmeCodeShareIngCMyCode");
  EXPECT_EQ(kodMost->pozivi, std::vector<std::string>{"GetMyCode"});
  EXPECT_EQ(Tekst("MojKodTekst"), "");
  EXPECT_FALSE(Deli());

  // The digits are stored as they come but shown as figures by their place in the table: 0, 9, 3,
  // 1, 7, 2 become 1, G, A, 2, E, 3.
  share->MyCode("093172");
  Korak(0.1);
  EXPECT_EQ(KeyStore::GetString(CodeShareIngCMyCode::kKljucKoda), "093172");
  EXPECT_EQ(Tekst("MojKodTekst"), "1GA2E3");
  EXPECT_TRUE(Figura("MojKodMesto1", '1'));
  EXPECT_TRUE(Figura("MojKodMesto2", 'G'));
  EXPECT_FALSE(Figura("MojKodMesto2", '1'));
  // rfind from position 0 is a starts-with check. The last digit of the seconds is left open
  // because some frames have already passed.
  EXPECT_EQ(Tekst("MojKodIstice").rfind("0:59:5", 0), 0u) << Tekst("MojKodIstice");
  EXPECT_TRUE(Deli());
  Korak(3);
  EXPECT_EQ(Tekst("MojKodIstice").rfind("0:59:5", 0), 0u) << Tekst("MojKodIstice");
  Tapni("DugmeCodeShareSend");
  // The code is shared in figures, the form a friend types on the pad, not in the stored digits.
  EXPECT_EQ(kodMost->pozivi.back(), "ShareCode(1GA2E3)");
}

TEST_F(CodeShareIngTest, ACodeOfTheWrongLengthIsNotShownAndAnotherIsAskedFor) {
  OtvoriPanel();
  Tapni("DugmeCodeShareIngCMyCode");
  share->MyCode("12345");
  Korak(1.5);
  EXPECT_EQ(KeyStore::GetString(CodeShareIngCMyCode::kKljucKoda), "12345");
  // The first request comes from opening the page, the second from the refused code. Only one more
  // goes out within the 1.5 s, so the panel does not ask on every frame.
  EXPECT_EQ(kodMost->pozivi, (std::vector<std::string>{"GetMyCode", "GetMyCode"}));
  EXPECT_EQ(Tekst("MojKodTekst"), "");
  EXPECT_FALSE(Deli());
  EXPECT_EQ(Tekst("MojKodIstice").rfind("0:59:5", 0), 0u) << "the countdown runs from the arrival";
}

TEST_F(CodeShareIngTest, AStoredCodeShowsAfterARestartAndCountsDownFromItsStoredEnd) {
  struct Slucaj {
    double doKraja;
    bool prikazan;
  };
  // The extra half second covers the roughly 0.2 s of frames spent opening the page, so the text
  // still reads 0:30:0. After 2.5 s more it is in the 0:29:50s. The code that ended 5 s ago is not
  // shown, and a new one is asked for.
  for (const Slucaj& s : {Slucaj{1800.5, true}, Slucaj{-5, false}}) {
    SCOPED_TRACE(s.doKraja);
    Zapamti("504321", s.doKraja);
    kodMost->pozivi.clear();
    OtvoriPanel();
    Tapni("DugmeCodeShareIngCMyCode");
    EXPECT_EQ(Tekst("MojKodTekst"), s.prikazan ? "C1BA32" : "");
    EXPECT_EQ(Deli(), s.prikazan);
    EXPECT_EQ(kodMost->pozivi.empty(), s.prikazan);
    if (s.prikazan) {
      EXPECT_EQ(Tekst("MojKodIstice"), "0:30:0");
      Korak(2.5);
      EXPECT_EQ(Tekst("MojKodIstice").rfind("0:29:5", 0), 0u) << Tekst("MojKodIstice");
    }
    // Back is needed twice, once for the page and once for the panel, so that the next case opens
    // it from the shop again.
    Nazad();
    Nazad();
  }
}

TEST_F(CodeShareIngTest, ThePadFillsFromTheLeftAndConfirmsOnlyWhenFull) {
  struct Slucaj {
    std::vector<std::string> tasteri;
    std::string unos;
    bool potvrda;
  };
  // Keys 1, 10, 2, 9 and 5 enter 0, 9, 1, 8 and 4, one short of a full entry.
  const std::vector<std::string> pet = {"Numpad1", "Numpad10", "Numpad2", "Numpad9", "Numpad5"};
  // Takes the list by value, so adding keys for one case leaves pet unchanged for the others.
  auto sa = [&](std::vector<std::string> v, std::initializer_list<const char*> jos) {
    for (const char* t : jos) v.push_back(t);
    return v;
  };
  // The edges of the entry: a seventh key is ignored, backspace on an empty entry changes nothing,
  // and backspace on a full one takes the confirm button away again.
  for (const Slucaj& s : {Slucaj{{"Numpad1"}, "0     ", false}, Slucaj{{"Numpad10"}, "9     ", false},
                          Slucaj{pet, "09184 ", false}, Slucaj{sa(pet, {"NumpadbackSpace"}), "0918  ", false},
                          Slucaj{sa(pet, {"Numpad4"}), "091843", true},
                          Slucaj{sa(pet, {"Numpad4", "Numpad7"}), "091843", true},
                          Slucaj{sa(pet, {"Numpad4", "NumpadbackSpace"}), "09184 ", false},
                          Slucaj{sa(pet, {"Numpad4", "NumpadClear"}), "      ", false},
                          Slucaj{{"NumpadbackSpace"}, "      ", false}}) {
    OtvoriPanel();
    Tapni("DugmeCodeShareIngEnterCode");
    for (const std::string& t : s.tasteri) Tapni(t);
    EXPECT_EQ(Unos(), s.unos) << s.tasteri.size() << " keys ending " << s.tasteri.back();
    EXPECT_EQ(Potvrda(), s.potvrda) << s.unos;
    Nazad();
    Nazad();
  }
  OtvoriPanel();
  Tapni("DugmeCodeShareIngEnterCode");
  EXPECT_EQ(Tekst("Numpad1Figura"), "1");
  EXPECT_EQ(Tekst("Numpad10Figura"), "G");
  // Key 4 enters digit 3, shown as A, and key 10 enters digit 9, shown as G.
  Kucaj({4, 10});
  EXPECT_EQ(Tekst("KodSlot1"), "A");
  EXPECT_TRUE(Figura("KodSlot2", 'G'));
  EXPECT_EQ(Tekst("KodSlot3"), "");
  Tapni("DugmeCodeShareRequestCode");
  // Asking a friend for a code does not need a full entry: only two of the six places are filled
  // here.
  EXPECT_EQ(kodMost->pozivi, std::vector<std::string>{"AskForCode(aaa)"});
}

TEST_F(CodeShareIngTest, TheOwnCodeIsRefusedWithoutAskingAndAFriendsValidCodePaysChestOneOnce) {
  Zapamti("012345", 3000);
  OtvoriPanel();
  Tapni("DugmeCodeShareIngEnterCode");
  Kucaj({1, 2, 3, 4, 5, 6});
  Tapni("DugmeCodeShareEnterCodeEnabled");
  // The typed code equals the stored own code, so it is refused on the spot and no CheckCode goes
  // to the host.
  EXPECT_TRUE(kodMost->pozivi.empty());
  EXPECT_TRUE(Vidi("NeispravanKod"));
  EXPECT_EQ(Unos(), "      ");
  EXPECT_FALSE(Potvrda());
  // Keys are still taken while the notice shows: these six enter 111111, and the confirm button
  // appears once the notice is gone, with nothing typed again.
  Kucaj({2, 2, 2, 2, 2, 2});
  EXPECT_FALSE(Potvrda()) << "not while the notice shows";
  Korak(1.1);
  EXPECT_FALSE(Vidi("NeispravanKod"));
  EXPECT_TRUE(Potvrda());

  // An answer counts only while a check is waiting for one. Without that rule a stray message
  // would give the chest away.
  share->ValidCode("x");  // nobody asked
  Korak(0.1);
  EXPECT_FALSE(KeyStore::HasKey("kovceg1kupljen"));
  EXPECT_TRUE(Vidi("CodeShareIngEntercode"));

  Tapni("DugmeCodeShareEnterCodeEnabled");
  EXPECT_EQ(kodMost->pozivi, std::vector<std::string>{"CheckCode(111111)"});
  share->InvalidCode("x");
  Korak(0.1);
  EXPECT_TRUE(Vidi("NeispravanKod"));
  EXPECT_EQ(Unos(), "      ");
  // InvalidCode has used up the waiting check, so a late ValidCode for the same request pays
  // nothing.
  share->ValidCode("x");  // the check was answered already
  Korak(0.1);
  EXPECT_FALSE(KeyStore::HasKey("kovceg1kupljen"));

  Korak(1.1);
  // The refusal emptied the entry, so a full code has to be typed again before it can be
  // confirmed.
  Kucaj({2, 2, 2, 3, 3, 3});
  Tapni("DugmeCodeShareEnterCodeEnabled");
  share->ValidCode("x");
  Korak(0.1);
  EXPECT_TRUE(KeyStore::HasKey("kovceg1kupljen"));
  EXPECT_FALSE(Vidi("CodeShareIngDeo"));
  EXPECT_TRUE(Vidi("dodelaNagradaEkran"));
  kovcezi->Zatvori();
  Korak(0.1);
  // The key is removed so that a second payment would show: if the repeated answer paid again, the
  // key would be back.
  KeyStore::DeleteKey("kovceg1kupljen");
  share->ValidCode("x");  // a second answer
  Korak(0.1);
  EXPECT_FALSE(KeyStore::HasKey("kovceg1kupljen"));
}

}  // namespace
}  // namespace bamboo
