/*
 * Picks a pose from a table by pet size and writes it to three nested nodes. Room methods go
 * through Soba, which remembers the room so that PodesiModelRucno and LerpujVelicinuModela can
 * look it up again, while the care poses go straight to Primeni and leave kojaSoba alone. The size
 * comes from KeyStore or from the caller, and Poza checks it against the table. Update notices a
 * new slider value, stores it and poses the room again, and it also runs the gradual scaling.
 */
#include "pet/pose/PodesavanjeModela.h"

#include <cmath>

#include "core/state/KeyStore.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Time.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PodesavanjeModela);

namespace {
void BindTables(FieldBinder& b, PodesavanjeModela& p) {
  b("dnevnaPodesavanja", p.dnevnaPodesavanja)("kuhinjaPodesavanja", p.kuhinjaPodesavanja);
  b("kupatiloPodesavanja", p.kupatiloPodesavanja)("spavacaPodesavanja", p.spavacaPodesavanja);
  b("dressUpPodesavanja", p.dressUpPodesavanja)("pishanjePodesavanja", p.pishanjePodesavanja);
  b("sranjePodesavanja", p.sranjePodesavanja)("posleNuzdePodesavanja", p.posleNuzdePodesavanja);
  b("tushiranjePodesavanja", p.tushiranjePodesavanja)("pranjeZubaPodesavanja", p.pranjeZubaPodesavanja);
}
}  // namespace

void PodesavanjeModela::Bind(FieldBinder& b) {
  b("pozicijaModela", pozicijaModela)("velicinaModela", velicinaModela)("rotacijaModela", rotacijaModela);
  b("finalnaSkala", finalnaSkala)("poze", poze);
  // poze has to be bound before this line, since its value names the file; the file is used only
  // when the binder is reading.
  if (!poze.empty() && b.reading()) b.BindResourceFile("poze", poze, [this](FieldBinder& fb) { BindTables(fb, *this); });
  // Tables given in the scene itself come after (and over) the file's.
  BindTables(b, *this);
}

int PodesavanjeModela::Velicina() {
  int s = KeyStore::GetInt(kKljucVelicine, kNajmanja);
  if (s >= kNajmanja && s <= kNajveca) return s;
  // A size from outside (a restored save) that has no pose falls back to the first one.
  Log::Warning(Log::Cat("PodesavanjeModela: stored size ", s, " is outside 1 to 5; size 1 is shown"));
  return kNajmanja;
}

void PodesavanjeModela::PodesiVisinuPoVelicini(GameObject* marker, const std::vector<float>& visine) {
  if (!marker) return;
  // Sizes start at 1 and entries at 0, so size 3 reads visine[2].
  const size_t i = size_t(Velicina() - 1);
  if (i >= visine.size()) {
    Log::Warning(Log::Cat(marker->name(), ": no height for model size ", i + 1));
    return;
  }
  Vec3 p = marker->transform().localPosition();
  p.y = visine[i];
  marker->transform().setLocalPosition(p);
}

const PodesavanjeModela::Tabela* PodesavanjeModela::TabelaSobe(int soba) const {
  switch (soba) {
    case kDnevna: case kLevelUp: return &dnevnaPodesavanja;
    case kKuhinja: return &kuhinjaPodesavanja;
    case kKupatilo: return &kupatiloPodesavanja;
    case kSpavaca: return &spavacaPodesavanja;
    case kDressUp: return &dressUpPodesavanja;
    default: return nullptr;
  }
}

const ModelPositions* PodesavanjeModela::Poza(const Tabela& t, int velicina) const {
  // Without the lower test, size 0 would pass the upper one and index the table with size_t(-1).
  if (velicina >= 1 && size_t(velicina) <= t.size()) return &t[size_t(velicina - 1)];
  Log::Warning(Log::Cat("PodesavanjeModela: no pose for size ", velicina));
  return nullptr;
}

void PodesavanjeModela::Primeni(const ModelPositions& poza) {
  if (pozicijaModela) pozicijaModela->transform().setLocalPosition(poza.Position());
  if (velicinaModela) velicinaModela->transform().setLocalScale(poza.Scale());
  if (rotacijaModela) {
    // The pose gives the turn in the world: take off what the nodes above already turn.
    Vec3 e = poza.Rotation();
    // Every ancestor counts, not just the nearest: for a turn of 180 in y under nodes turned 30
    // and 10, the local turn becomes 140. The subtraction is done axis by axis.
    for (GameObject* p = rotacijaModela->parent(); p; p = p->parent()) e = e - p->transform().localEulerAngles();
    rotacijaModela->transform().setLocalEulerAngles(e);
  }
}

void PodesavanjeModela::Soba(int soba) {
  // Kept even for a code without a table; the model then stays as it is.
  kojaSoba = soba;
  if (const Tabela* t = TabelaSobe(soba))
    if (const ModelPositions* p = Poza(*t, Velicina())) Primeni(*p);
}

void PodesavanjeModela::PodesiModelNovine(int velicina) {
  Log::Info("PodesiModelPisanje");
  if (const ModelPositions* p = Poza(pishanjePodesavanja, velicina)) Primeni(*p);
}

void PodesavanjeModela::PodesiModelSranje(int velicina) {
  if (const ModelPositions* p = Poza(sranjePodesavanja, velicina)) Primeni(*p);
}

void PodesavanjeModela::PodesiModelPosleNuzde() {
  Log::Info("PodesiModelPosleNuzde");
  if (const ModelPositions* p = Poza(posleNuzdePodesavanja, Velicina())) Primeni(*p);
}

void PodesavanjeModela::PodesiModelTusiranje() {
  if (const ModelPositions* p = Poza(tushiranjePodesavanja, Velicina())) Primeni(*p);
}

void PodesavanjeModela::PodesiModelPranjeZuba() { Primeni(pranjeZubaPodesavanja); }

void PodesavanjeModela::PodesiPozicijuModela(int soba, int velicina) {
  // TabelaSobe gives the living room's table for kLevelUp, so without this return that code would
  // move the model.
  if (soba == kLevelUp) return;
  if (const Tabela* t = TabelaSobe(soba))
    if (const ModelPositions* p = Poza(*t, velicina); p && pozicijaModela) pozicijaModela->transform().setLocalPosition(p->Position());
}

void PodesavanjeModela::PodesiVelicinuModela(int soba, int velicina) {
  if (soba == kLevelUp) return;
  if (const Tabela* t = TabelaSobe(soba))
    if (const ModelPositions* p = Poza(*t, velicina); p && velicinaModela) velicinaModela->transform().setLocalScale(p->Scale());
}

void PodesavanjeModela::PodesiRotacijuModela(int soba, int velicina) {
  if (soba == kLevelUp) return;
  if (const Tabela* t = TabelaSobe(soba)) {
    if (const ModelPositions* p = Poza(*t, velicina); p && rotacijaModela) {
      // Primeni sets all three nodes, so the copy is filled with the present position and scale
      // and only the turn changes.
      ModelPositions samoOkret = *p;
      samoOkret.position = pozicijaModela ? pozicijaModela->transform().localPosition() : p->position;
      samoOkret.scale = velicinaModela ? velicinaModela->transform().localScale() : p->scale;
      Primeni(samoOkret);
    }
  }
}

void PodesavanjeModela::PodesiModelRucno() { Soba(kojaSoba); }

void PodesavanjeModela::LerpujVelicinuModela(int) {
  const Tabela* t = TabelaSobe(kojaSoba);
  // The size is the stored one, not the argument. With no pose, finalnaSkala keeps its last
  // target, and Update still moves toward that.
  if (const ModelPositions* p = t ? Poza(*t, Velicina()) : nullptr) finalnaSkala = p->Scale();
  podesiVelicinu = true;
}

void PodesavanjeModela::PodesiVelicinu() { KeyStore::SetInt(kKljucVelicine, velModela); }

void PodesavanjeModela::Update() {
  if (podesiVelicinu && velicinaModela) {
    Vec3 s = velicinaModela->transform().localScale();
    // Only x decides when the scaling is done. Each frame covers deltaTime * 10 of the remaining
    // gap: at 0.02 s a gap of 1 shrinks to 0.8, then 0.64. It ends within 0.001 of the target,
    // without setting it exactly.
    if (std::fabs(s.x - finalnaSkala.x) > 0.001f) {
      float f = float(time().deltaTime()) * 10;
      velicinaModela->transform().setLocalScale(s + (finalnaSkala - s) * f);
    } else {
      podesiVelicinu = false;
    }
  }
  if (velModela != prethodnaVelicina) {
    prethodnaVelicina = velModela;
    // The key has to be written before PodesiModelRucno, which reads the size back from it through
    // Velicina.
    KeyStore::SetInt(kKljucVelicine, velModela);
    PodesiModelRucno();
  }
}

}  // namespace bamboo
