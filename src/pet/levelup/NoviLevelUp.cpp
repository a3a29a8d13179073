/*
 * Runs the level-up window from its enabling to its disabling. OnEnable writes the level number,
 * puts a collider on each camera and starts the timed animation, whose last step unlocks closing.
 * Update keeps the colliders in step with the cameras and turns a press and release on one object
 * into a tap. Back and the close button pass through the advert request, while the finished video
 * hides the window directly. Both ways end in OnDisable, which resets the shared flags, removes
 * the colliders and reports the missions.
 */
#include "pet/levelup/NoviLevelUp.h"

#include <nlohmann/json.hpp>

#include "core/flow/TapPattern.h"
#include "core/flow/ZvukIEkrani.h"
#include "core/state/Konstante.h"
#include "economy/MisijeGlavnaKontrola.h"
#include "engine/anim/Tween.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "pet/level/ItemsControllScript.h"
#include "pet/level/TekstNaObjektu.h"
#include "pet/levelup/StarRotate.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(NoviLevelUp);

namespace {
// The missions a closed level-up window counts towards.
constexpr int kMisijaTriLevela = 3, kMisijaTutorijal = 0, kMisijaPetLevela = 13;
}  // namespace

void NoviLevelUp::Bind(FieldBinder& b) {
  b("levelKontroler", levelKontroler)("itemsControllScript", itemsControllScript)("kontrolaProtoka", kontrolaProtoka);
  b("HUDCamera", HUDCamera)("brojLevela", brojLevela)("LevelUpDijalogAnim", LevelUpDijalogAnim);
  b("star", star)("originalStar", originalStar);
}

// Looked up by name at each use and may be null; callers then skip the advert or the video, and
// closing still works.
GameObject* NoviLevelUp::Most() const { return engine().Find("Komunikacija"); }

void NoviLevelUp::OnEnable() {
  Konstante::Chartboost = true;
  if (GameObject* k = Most()) k->SendMessage("ProveriVideoReklame", std::string("ostalo"));
  DodajKolajdere();
  TekstNaObjektu::Postavi(brojLevela, std::to_string(Konstante::level));
  if (itemsControllScript) itemsControllScript->SendMessage("SetNewLevelUpDrop");
  pritisnuto.clear();
  StartRoutine("Animacija", Animacija());
  StartRoutine("Zvuci", ItemsControllScript::NizZvukova(engine(), {{1.4, 18}, {1.7, 13}, {0.4, 14}, {0.4, 15}, {0.4, 16}}));
}

void NoviLevelUp::OnDisable() {
  mozeDaSeZatvori = false;
  Konstante::Chartboost = false;
  if (levelKontroler)
    levelKontroler->SendMessage("OmoguciPovecanjeLevela", {}, SendMessageOptions::DontRequireReceiver);
  Konstante::levelUpAktivan = false;
  // A window closed within its first 3.1 s (1.5 + 1.6) has not yet reached the step that shows
  // this star again, so it is shown here.
  if (originalStar) originalStar->SetActive(true);
  UkloniKolajdere();
  PrijaviMisije();
}

void NoviLevelUp::PrijaviMisije() {
  if (MisijeGlavnaKontrola* m = MisijeGlavnaKontrola::kontrolaMisija) {
    m->IspunjenZadatak(kMisijaTriLevela, 1, 0);
    m->IspunjenZadatak(kMisijaTutorijal, 1, 0);
    m->IspunjenZadatak(kMisijaPetLevela, 1, 0);
  }
}

void NoviLevelUp::InspectExtra(nlohmann::json& out) const {
  out["mozeDaSeZatvori"] = mozeDaSeZatvori;
  out["duzinaKamera"] = duzinaKamera;
  out["kolajderi"] = kolajderi.size();
}

// ---------------------------------------------------------------- animation and sounds

Routine NoviLevelUp::Animacija() {
  mozeDaSeZatvori = false;
  if (LevelUpDijalogAnim) LevelUpDijalogAnim->SetActive(false);
  if (originalStar) originalStar->SetActive(false);
  if (star) {
    if (originalStar) {
      star->transform().setPosition(originalStar->transform().position());
      star->transform().setLocalEulerAngles(originalStar->transform().localEulerAngles());
    }
    star->SetActive(true);
    // Set after SetActive because StarRotate::OnEnable clears scale; set earlier, the growth would
    // be lost.
    if (auto* r = star->GetComponent<StarRotate>()) r->scale = true;
  }
  co_await Wait(kPrviKorak);

  if (star) star->SetActive(false);
  if (originalStar) originalStar->SetActive(false);
  if (LevelUpDijalogAnim) {
    LevelUpDijalogAnim->SetActive(true);
    LevelUpDijalogAnim->transform().setLocalScale({0.6f, 0.6f, 1});
    StartRoutine("Iskoci", tween::ScaleTo(LevelUpDijalogAnim, {1, 1, 1}, 0.35, tween::Ease::OutBack));
  }
  co_await Wait(kDrugiKorak);

  // Enabling puts the star's StarRotate in state 0, so it spins freely for 0.6 s before state 1
  // lets it look for its stopping angle.
  if (originalStar) originalStar->SetActive(true);
  co_await Wait(0.6);
  // The resting star spins in and settles.
  if (auto* r = originalStar ? originalStar->GetComponentInChildren<StarRotate>() : nullptr) r->rotateState = 1;
  // The 0.6 s already waited are taken off, leaving 2.9 s, so that the steps add up to 1.5 + 1.6 +
  // 3.5 = 6.6 s before closing is allowed.
  co_await Wait(kTreciKorak - 0.6);
  mozeDaSeZatvori = true;
}

// ---------------------------------------------------------------- camera colliders

void NoviLevelUp::DodajKolajdere() {
  std::vector<Camera*> kamere = Camera::AllCameras(engine());
  for (Camera* c : kamere) {
    auto* b = c->gameObject()->AddComponent<BoxCollider>();
    b->center = {0, 0, 0.2f};
    b->size = {20, 20, 0.2f};
    b->setEnabled(true);
    kolajderi.push_back(b);
  }
  duzinaKamera = static_cast<int>(kamere.size());
}

void NoviLevelUp::UkloniKolajdere() {
  while (!kolajderi.empty()) {
    // The weak reference yields null when the collider went with its camera; the entry is then
    // just dropped. A living one is disabled first, so it catches no more rays however late the
    // engine carries out the destroy.
    if (BoxCollider* b = kolajderi.back().get()) {
      b->setEnabled(false);
      engine().Destroy(b);
    }
    kolajderi.pop_back();
  }
}

// ---------------------------------------------------------------- input

void NoviLevelUp::Update() {
  // With 2 cameras recorded and 3 found, the whole set is rebuilt. Removal has to come first:
  // DodajKolajdere covers all cameras and would give the old ones a second collider.
  if (static_cast<int>(Camera::AllCameras(engine()).size()) != duzinaKamera) {
    UkloniKolajdere();
    DodajKolajdere();
  }
  Input& input = Input::Of(engine());
  if (input.GetKeyUp(Input::kBackKey) && mozeDaSeZatvori) {
    ZatvoriSaReklamom();
    return;
  }
  if (!HUDCamera) return;
  // Straight through the engine, not the tap gate: the gate refuses every tap while this is open.
  Vec3 p = input.mousePosition();
  if (input.GetMouseButtonDown(0)) {
    pritisnuto = Physics::TapName(*HUDCamera, {p.x, p.y});
    TapPattern::SetPressedFlag(engine(), pritisnuto, true);
  }
  if (input.GetMouseButtonUp(0)) {
    std::string ime = Physics::TapName(*HUDCamera, {p.x, p.y});
    bool isto = ime == pritisnuto;
    TapPattern::SetPressedFlag(engine(), pritisnuto, false);
    pritisnuto.clear();
    // A press made before the window opened leaves pritisnuto empty, so its release on a button
    // does not match. Press and release over nothing do match, but KlikNa does nothing with an
    // empty name.
    if (isto) KlikNa(ime);
  }
}

void NoviLevelUp::KlikNa(const std::string& name) {
  if (name == kVideoDugme) {
    ekrani::PustiZvukInterface(engine(), 0);
    GameObject* most = Most();
    if (!most) return;
    if (Konstante::ImaNet) {
      // Raised before the request goes out, so the flag is already there when the video reports
      // back. Without a connection it stays untouched and only the notice is requested.
      Konstante::pustenVideoZaDoubleReward = true;
      most->SendMessage("PustiVideoReklame", std::string("reward"));
    } else {
      most->SendMessage("RazneFunkcije", std::string("NemaNetToast"));
    }
  } else if (name == kZatvoriDugme && mozeDaSeZatvori) {
    ZatvoriSaReklamom();
  }
}

void NoviLevelUp::ZatvoriSaReklamom() {
  ekrani::PustiZvukInterface(engine(), 0);
  if (GameObject* k = Most()) k->SendMessage("Reklame", std::string("level_up"));
  UgasiLevelUp();
}

void NoviLevelUp::UgasiLevelUp() {
  // Only a hint: whatever happens to it, the window still closes.
  if (GameObject* d = engine().Find("MiniGamesDugme"))
    d->SendMessage("RefreshujZaJaje", {}, SendMessageOptions::DontRequireReceiver);
  gameObject()->SetActive(false);
}

// Not held back by mozeDaSeZatvori, and it asks for no advert and no hint refresh.
void NoviLevelUp::OdgledaoVideoReward() { gameObject()->SetActive(false); }

}  // namespace bamboo
