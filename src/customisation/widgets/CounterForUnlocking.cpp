/*
 * Refreshes a delivery countdown once a second while the widget is enabled. CheckTime asks the
 * decoration logic for the remaining and the full time, lets Izracunaj turn them into a Prikaz,
 * and writes that to the texts, the bar and the logic's diamond price. OnEnable and OnDisable
 * start and stop the repeat and switch the label and the parent's colliders over and back.
 */
#include "customisation/widgets/CounterForUnlocking.h"

#include <cmath>
#include <cstdio>

#include "customisation/widgets/DostavaDekoracije.h"
#include "engine/input/Physics.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Log.h"
#include "engine/render/Text.h"
#include "engine/ui/Interface.h"

namespace bamboo {

std::string CounterForUnlocking::Vreme(int h, int m, int s) {
  // Three ints of 11 characters each plus letters and spaces make 38, so the text always fits.
  char buf[48];
  if (h > 0)
    std::snprintf(buf, sizeof buf, "%02dh %02dm %02ds", h, m, s);
  else
    std::snprintf(buf, sizeof buf, "%02dm %02ds", m, s);
  return buf;
}

CounterForUnlocking::Prikaz CounterForUnlocking::Izracunaj(double r, double f) {
  Prikaz p;
  if (r == -1) {
    p.gotovo = true;
    return p;
  }
  // Rounds up so that a started second still counts: 3599.2 becomes 3600 and shows as "01h 00m
  // 00s".
  const long s = static_cast<long>(std::ceil(r));
  p.hour = static_cast<int>(s / 3600);
  p.min = static_cast<int>(s / 60 - p.hour * 60);
  p.sec = static_cast<int>(s % 60);
  p.tekst = Vreme(p.hour, p.min, p.sec);
  // Uses the unrounded seconds: 359 left cost 1 diamond, 360 cost 2, and 0 still costs 1.
  p.cena = static_cast<int>(r / kSekundiPoDijamantu + 1);
  // A wait of no length at all has nothing left to fill: it shows as finished.
  p.popuna = f > 0 ? static_cast<float>(1 - r / f) : 1.0f;
  return p;
}

void CounterForUnlocking::Bind(FieldBinder& b) {
  b("decorScript", decorScript)("interfejsScript", interfejsScript)("time", time)("diamonds", diamonds);
  b("fill", fill)("rightPart", rightPart)("imeDela", imeDela)("hour", hour)("min", min)("sec", sec);
}

DostavaDekoracije* CounterForUnlocking::Logika() const {
  if (!decorScript) return nullptr;
  // DostavaDekoracije is not a Component, so each component is cross-cast to it; the first that
  // implements it wins.
  for (const auto& c : decorScript->components())
    if (auto* d = dynamic_cast<DostavaDekoracije*>(c.get())) return d;
  return nullptr;
}

void CounterForUnlocking::OnEnable() {
  if (imeDela) imeDela->SetActive(false);
  if (GameObject* roditelj = gameObject()->parent()) {
    boxColl_ = roditelj->GetComponent<BoxCollider>();
    capColl_ = roditelj->GetComponent<SphereCollider>();
  }
  if (boxColl_) boxColl_->setEnabled(false);
  if (capColl_) capColl_->setEnabled(true);
  CheckTime();
  InvokeRepeating("CheckTime", 1, 1);
}

void CounterForUnlocking::OnDisable() {
  if (imeDela) imeDela->SetActive(true);
  if (boxColl_) boxColl_->setEnabled(true);
  if (capColl_) capColl_->setEnabled(false);
  CancelInvoke("CheckTime");
}

void CounterForUnlocking::CheckTime() {
  DostavaDekoracije* logika = Logika();
  if (!logika) {
    Log::Warning(Log::Cat(TypeName(), ": no decoration logic to ask for the delivery time"));
    return;
  }
  const Prikaz p = Izracunaj(logika->GetRemainingTime(), logika->GetFullTime());
  // The displays keep their last values here. The repeat runs on until OnDisable, so the message
  // can be sent more than once.
  if (p.gotovo) {
    if (interfejsScript)
      interfejsScript->SendMessage("IstekloVremeOtkljucajItem");
    else
      Log::Warning(Log::Cat(TypeName(), ": no decoration screen to tell the delivery has ended"));
    return;
  }
  hour = p.hour, min = p.min, sec = p.sec;
  if (time) time->text = p.tekst;
  if (diamonds) diamonds->text = std::to_string(p.cena);
  logika->setDiamondPrice(p.cena);
  SetFill(p.popuna);
}

void CounterForUnlocking::SetFill(float p) {
  if (fill) fill->fillAmount = p;
  if (rightPart) {
    Vec3 pos = rightPart->transform().localPosition();
    // Moves linearly with the fill: 0 gives -54.45, 0.5 gives -37.13 and 1 gives -19.81.
    pos.x = p * kRightPartDuzina + kRightPartPocetak;
    rightPart->transform().setLocalPosition(pos);
  }
}

}  // namespace bamboo
