#pragma once
// The house scene with its real shop and chest screen; the bridge is a recorder that also notes
// the store, toast and network calls the shop makes. Taps go through the interface camera at the
// screen position of the named object, as a finger would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/KucaTest.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "economy/chest/KovceziSoba.h"
#include "economy/shop/ShopZaCoinsEkran.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace bamboo::test {

class MostProdavnice : public Component {
  BAMBOO_COMPONENT(MostProdavnice)
 public:
  std::vector<std::string> pozivi;
  static void RegisterMethods(auto& t) {
    t.Add("RazneFunkcije", &MostProdavnice::RazneFunkcije);
    t.Add("InAppKupovina", &MostProdavnice::InAppKupovina);
    t.Add("ProveriNet", &MostProdavnice::ProveriNet);
    t.Add("ProveriVideoReklame", &MostProdavnice::ProveriVideoReklame);
  }
  void RazneFunkcije(std::string k) { pozivi.push_back("RazneFunkcije(" + k + ")"); }
  void InAppKupovina(std::string p) { pozivi.push_back("InAppKupovina(" + p + ")"); }
  void ProveriNet() {}
  void ProveriVideoReklame(std::string) { Konstante::imaVideoReklame = false; }
};

class ShopTest : public KucaTest {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  ShopTest() {
    prodavnica = engine.Find("Komunikacija")->AddComponent<MostProdavnice>();
    shop = Objekat(ShopZaCoinsEkran::kObjectName)->GetComponent<ShopZaCoinsEkran>();
    kovcezi = Objekat("dodelaNagradaEkran")->GetComponent<KovceziSoba>();
    KovceziSoba::kupioKovceg1 = KovceziSoba::kupioKovceg2 = KovceziSoba::kupioKovceg3 = false;
  }
  ~ShopTest() override { KovceziSoba::kupioKovceg1 = KovceziSoba::kupioKovceg2 = KovceziSoba::kupioKovceg3 = false; }

  void Korak(double sekundi) {
    for (int i = 0; i < int(sekundi * 60 + 0.5); ++i) engine.Step(kFrame);
  }
  // The shop as the living room's chest button opens it.
  void OtvoriShop() {
    hub->UpaliShopZaPremium();
    Korak(0.1);
  }
  Vec2 Ekran(const std::string& ime) const {
    GameObject* o = nullptr;
    for (GameObject* c : engine.FindAllNamed(ime))
      if (c->activeInHierarchy()) o = c;
    EXPECT_NE(o, nullptr) << "no active " << ime;
    if (!o) return {0, 0};
    Vec3 p = Objekat("InterfaceKamera")->GetComponent<Camera>()->WorldToScreenPoint(o->transform().position());
    return {p.x, p.y};
  }
  void Pritisni(Vec2 p) {
    Input::Of(engine).QueuePointerDown(p);
    engine.Step(kFrame);
  }
  void Pusti(Vec2 p) {
    Input::Of(engine).QueuePointerUp(p);
    engine.Step(kFrame);
  }
  void Tapni(const std::string& ime) {
    const Vec2 p = Ekran(ime);
    Pritisni(p);
    Pusti(p);
  }
  void Nazad() {
    Input::Of(engine).QueueKeyDown(std::string(Input::kBackKey));
    engine.Step(kFrame);
    Input::Of(engine).QueueKeyUp(std::string(Input::kBackKey));
    engine.Step(kFrame);
  }

  ShopZaCoinsEkran* shop = nullptr;
  KovceziSoba* kovcezi = nullptr;
  MostProdavnice* prodavnica = nullptr;
};

}  // namespace bamboo::test
