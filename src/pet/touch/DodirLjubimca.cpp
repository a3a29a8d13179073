/*
 * Follows one finger from press to release as a small state machine and passes the outcome to
 * KontrolaAnimacija. The press frame records what was hit, where and when, and decides whether the
 * gesture counts at all. Later frames turn it into a stroke or into head following, and the
 * release plays a tap, ends the stroke or returns to idle. A gesture that is refused or broken off
 * stays in Zauzeto until the finger lifts.
 */
#include "pet/touch/DodirLjubimca.h"

#include <cmath>

#include "core/state/Konstante.h"
#include "engine/input/Input.h"
#include "engine/input/Physics.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Time.h"
#include "engine/render/Camera.h"
#include "pet/anim/KontrolaAnimacija.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(DodirLjubimca);

namespace {
struct Deo {
  const char* kolajder;
  void (KontrolaAnimacija::*reakcija)();
};
// The arm and leg colliders named for one side play the reaction named for the other.
constexpr Deo kDelovi[] = {
    {"GlavaKol", &KontrolaAnimacija::KlikNaGlavu},      {"StomakKol", &KontrolaAnimacija::KlikNaStomak},
    {"DesnaNogaKol", &KontrolaAnimacija::LevaNoga},     {"LevaNogaKol", &KontrolaAnimacija::DesnaNoga},
    {"DesnaRukaKol", &KontrolaAnimacija::LevaRuka},     {"LevaRukaKol", &KontrolaAnimacija::DesnaRuka},
    {"LevoUvoKol", &KontrolaAnimacija::LevoUvo},        {"DesnoUvoKol", &KontrolaAnimacija::DesnoUvo},
};
}  // namespace

bool DodirLjubimca::DeoLjubimca(const std::string& ime) {
  for (const Deo& d : kDelovi)
    if (ime == d.kolajder) return true;
  return false;
}

bool DodirLjubimca::Tapni(const std::string& ime) {
  for (const Deo& d : kDelovi) {
    if (ime != d.kolajder) continue;
    // A known collider counts as handled even with no controller attached; the return value tells
    // only whether the name was in the table.
    if (animacije) (animacije->*d.reakcija)();
    return true;
  }
  return false;
}

bool DodirLjubimca::SobaSlobodna() const {
  // Tested only on the press frame, so a dialog or drawer that opens later does not cancel a
  // gesture already under way.
  return Konstante::kojaSoba == 0 && !Konstante::dialogActive && !Konstante::fullscreenActive &&
         !Konstante::drawerActive && !Konstante::levelUpAktivan;
}

std::string DodirLjubimca::Ispod(Vec2 ekran) const { return Physics::TapNameAnyCamera(engine(), ekran); }

void DodirLjubimca::PratiPrst(Vec2 ekran) {
  if (!animacije || !kamera || !usta) return;
  Vec3 prst = kamera->ScreenToWorldPoint({ekran.x, ekran.y, 10});
  Vec3 u = usta->transform().position();
  // The finger's offset from the mouth in world units is divided by 1.5: a finger 0.75 to the
  // right gives 0.5. Nothing is clamped here, so a distant finger gives values beyond 1.
  animacije->PratiPrstVod((prst.x - u.x) / 1.5f);
  animacije->PratiPrstUsp((prst.y - u.y) / 1.5f);
}

void DodirLjubimca::KrajMazenja(bool prekinuto) {
  Konstante::mazisAvatara = false;
  if (!animacije) return;
  if (prekinuto)
    animacije->PrekinuoMazenje();
  else
    animacije->ZavrshioMazenjePosle8sek();
}

void DodirLjubimca::Update() {
  const Input& in = Input::Of(engine());
  const Vec2 p{in.mousePosition().x, in.mousePosition().y};
  const double sada = time().time();
  if (in.GetMouseButtonDown()) {
    if (animacije) animacije->UgasiSlushanje();
    // Three kinds of result matter here: an empty name is a press on nothing and may become head
    // following, a body collider may become a tap or stroke, and other names are ignored. The "-"
    // stands for a blocked room, since it is neither empty nor a collider.
    pritisnut_ = SobaSlobodna() ? Ispod(p) : std::string("-");
    pocetak_ = p;
    vremePritiska_ = sada;
    stanje_ = pritisnut_.empty() || DeoLjubimca(pritisnut_) ? Stanje::Pritisak : Stanje::Zauzeto;
    return;
  }
  if (stanje_ == Stanje::Nista || stanje_ == Stanje::Zauzeto) {
    if (in.GetMouseButtonUp()) stanje_ = Stanje::Nista;
    return;
  }
  const bool naLjubimcu = DeoLjubimca(Ispod(p));
  // The frame of the release goes to the branch below even if the button still reads as held, so a
  // gesture is always closed there.
  if (in.GetMouseButton() && !in.GetMouseButtonUp()) {
    switch (stanje_) {
      case Stanje::Pritisak:
        if (pritisnut_.empty()) {
          // Only the time since the press counts; the finger may have moved, even onto the pet,
          // and following still starts.
          if (sada - vremePritiska_ >= kDrziZaPracenje && animacije) {
            animacije->ZaustaviCekanje(0);
            animacije->PustiAnimZaPracenjePrstom(Konstante::gladanJe || Konstante::smorenJe
                                                     ? KontrolaAnimacija::kPratiPrstGladanSmoren
                                                     : KontrolaAnimacija::kPratiPrst);
            stanje_ = Stanje::Prati;
            PratiPrst(p);
          }
        } else if (std::hypot(p.x - pocetak_.x, p.y - pocetak_.y) >= kPomakZaMazenje && naLjubimcu &&
                   !Konstante::zabranaKlika) {
          stanje_ = Stanje::Mazenje;
          pocetakMazenja_ = sada;
          Konstante::mazisAvatara = true;
          if (animacije) animacije->PoceoMazenje();
        }
        break;
      case Stanje::Mazenje:
        if (!naLjubimcu) {
          KrajMazenja(true);
          // Not Nista but Zauzeto: sliding back onto the pet with the same press must not start a
          // second stroke.
          stanje_ = Stanje::Zauzeto;
        }
        break;
      case Stanje::Prati:
        PratiPrst(p);
        break;
      default:
        break;
    }
    return;
  }
  if (in.GetMouseButtonUp()) {
    switch (stanje_) {
      case Stanje::Pritisak:
        // A tap needs the finger to lift over the collider it pressed; sliding from the head to
        // the belly plays nothing.
        if (!pritisnut_.empty() && Ispod(p) == pritisnut_ && !Konstante::zabranaKlika) Tapni(pritisnut_);
        break;
      case Stanje::Mazenje:
        // Timed from the moment the stroke was recognised, not from the press: 4.9 s counts as
        // interrupted, 5 s as finished.
        KrajMazenja(sada - pocetakMazenja_ < kMazenjeZavrseno);
        break;
      case Stanje::Prati:
        if (animacije) animacije->PustiIdle("PratioGlavom");
        break;
      default:
        break;
    }
    stanje_ = Stanje::Nista;
  }
}

}  // namespace bamboo
