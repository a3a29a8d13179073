/*
 * Slides the friends drawer in and out through the Animator's "param" (1 shows, 2 hides) and acts
 * on taps in it. Update does nothing while the drawer is hidden, and handles back before taps. A
 * finished tap passes the drag check in ZavrsenKlik and then reaches KlikNaObjekat. PrikaziEkran
 * and ZatvoriEkran change prikazan_ and the shared Konstante::drawerActive together.
 */
#include "bridge/friends/FacebookEkran.h"

#include <nlohmann/json.hpp>

#include "bridge/friends/FacebookSve.h"
#include "core/state/Konstante.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/render/Camera.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(FacebookEkran);

namespace {
void Posalji(Engine& engine, const char* objekat, const char* metoda, MessageArg arg = {}) {
  if (GameObject* o = engine.Find(objekat))
    o->SendMessage(metoda, std::move(arg));
  else
    Log::Warning(std::string(metoda) + ": no object \"" + objekat + "\"");
}
}  // namespace

void FacebookEkran::PrikaziEkran() {
  prikazan_ = true;
  if (auto* a = GetComponent<Animator>()) a->SetInteger("param", 1);
  dozvoljenKlik_ = true;
  // Update skips this frame, so the input that opened the drawer cannot also close it.
  upaljenFrame_ = time().frameCount();
  Konstante::drawerActive = true;
}

void FacebookEkran::ZatvoriEkran() {
  Posalji(engine(), "AnimationKontroler", "PustiIdle", std::string("fbClose"));
  prikazan_ = false;
  Konstante::drawerActive = false;
  if (auto* a = GetComponent<Animator>()) a->SetInteger("param", 2);
}

void FacebookEkran::AktivanSlajder(bool aktivan) {
  // Cancels the release still pending from an earlier drag; otherwise a new drag begun within 0.1
  // s would lose its block midway.
  CancelInvoke("PustiKlik");
  if (aktivan)
    slajderBlokira_ = true;
  else
    Invoke("PustiKlik", kPosleDraga);
}

void FacebookEkran::Update() {
  if (!prikazan_ || time().frameCount() == upaljenFrame_) return;
  if (Input::Of(engine()).BackPressed()) {
    if (Konstante::Chartboost)
      Posalji(engine(), "Komunikacija", "SkloniChartboost");
    else
      ZatvoriEkran();
    return;
  }
  if (!dozvoljenKlik_ || !HudCamera) return;
  taps_.Update(*HudCamera, [this](const std::string& n) { ZavrsenKlik(n); });
}

void FacebookEkran::ZavrsenKlik(const std::string& name) {
  // Only taps from Update pass this check; KlikNaObjekat called as a registered method skips it.
  if (!slajderBlokira_) KlikNaObjekat(name);
}

void FacebookEkran::KlikNaObjekat(std::string name) {
  if (name == "xButtonFacebook" || name == "IspredGlavneKamereFB") {
    ZatvoriEkran();
  } else if (name.find(FacebookSve::kDugmePrefiks) != std::string::npos) {
    // "DugmeFacebook42" gives "42"; the bare 13-character prefix gives an empty id.
    std::string id = name.size() > FacebookSve::kDuzinaPrefiksa ? name.substr(FacebookSve::kDuzinaPrefiksa) : "";
    Konstante::idPrikazanogPrijatelja = id;
    FacebookSve::PodesiStanjeModelaZaFbId(id);
    // The id, look and flag are set before the message goes out, so the receiver can already read
    // them.
    FacebookSve::otvaraSePrikaz = true;
    Posalji(engine(), "KontrolaProtokaKrozEkrane", "UpaliFacebookEkranPrikazModela");
    ZatvoriEkran();
  } else if (name == "DugmeInvite") {
    Log::Info("pozovi invite");
  } else if (name == "StrelicaFriendsGoreDugme") {
    PomeriSadrzaj(-kKorakStrelice);
  } else if (name == "StrelicaFriendsDoleDugme") {
    PomeriSadrzaj(kKorakStrelice);
  }
}

void FacebookEkran::PomeriSadrzaj(float dy) {
  if (!sadrzaj) return;
  Vec3 p = sadrzaj->transform().localPosition();
  sadrzaj->transform().setLocalPosition({p.x, p.y + dy, p.z});
}

void FacebookEkran::InspectExtra(nlohmann::json& entry) const {
  entry["prikazan"] = prikazan_;
  entry["slajderBlokira"] = slajderBlokira_;
}

}  // namespace bamboo
