/*
 * Turns a wheel of buttons and runs a palette endlessly round it by moving buttons from one end of
 * the arc to the other. Setuj_Vrednosti comes first: it colours and places the buttons and sets
 * the bounds that CheckAndSetElements later shifts. Update then takes a press through Pritisak,
 * Prevuci and Otpusti, after which Klizi keeps turning until NormalizujKrug snaps the highest
 * button to the top and reports the colour. CheckAndSetElements has to follow the turns, so that
 * indeksiBoja, the colours from left to right, holds the top one at kGore.
 */
#include "customisation/pickers/SliderClickerRotational.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/screen/ClickGate.h"
#include "engine/anim/Animation.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(SliderClickerRotational);

namespace {
constexpr float kStepenURadijan = 0.0174533f;

// The screens the wheel reports to, in the order it asks them.
constexpr std::array<std::string_view, 4> kEkrani = {"DecorDnevnaInterfejs", "DecorSpavacaInterfejs",
                                                     "DecorKuhinjaInterfejs", "DecorKupatiloInterfejs"};

// The turn between two rotations about z, the short way round: 0 to 180.
float Razmak(float a, float b) {
  // The bounds run on past whole turns while the wheel's angle may have wrapped, so whole turns
  // are dropped first: 350 against -15 is 365 apart, which gives 5.
  const float d = std::fmod(std::fabs(a - b), 360.0f);
  return d > 180 ? 360 - d : d;
}

// A turn brought into (-180, 180], so that the finger crossing the far side of the centre is a
// small turn, not nearly a whole one.
float Skrati(float d) {
  // A finger going from 179 to -179 degrees gives -358, which becomes 2.
  d = std::fmod(d, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}
}  // namespace

// The palette, the colour of each button and the number of buttons in use are not bound;
// Setuj_Vrednosti fills them.
void SliderClickerRotational::Bind(FieldBinder& b) {
  b("objekat_koji_se_rotira", objekat_koji_se_rotira)("parent_od_dugmica", parent_od_dugmica);
  b("pozadina_za_kliktanje", pozadina_za_kliktanje)("HudCamera", HudCamera)("InterfejsSkripta", InterfejsSkripta);
  b("centerPoint", centerPoint)("radToDegrees", radToDegrees)("angleCheck", angleCheck);
  b("granica_za_klik", granica_za_klik)("koeficijent_smanjenja_brzine", koeficijent_smanjenja_brzine);
  b("koeficijent_smanjenja_brzine_2", koeficijent_smanjenja_brzine_2);
  b("granicna_vrednost_za_smanjenje_brzine", granicna_vrednost_za_smanjenje_brzine);
  b("granicna_brzina_za_snep", granicna_brzina_za_snep)("indeksiBoja", indeksiBoja);
  b("indeksChildaLevo", indeksChildaLevo)("indeksChildaDesno", indeksChildaDesno);
  b("brojElemenataGlobal", brojElemenataGlobal)("temp_granica_donja", temp_granica_donja);
  b("temp_granica_gornja", temp_granica_gornja)("brzina_kretanja", brzina_kretanja)("razlikaUglova", razlikaUglova);
  b("startRotation", startRotation)("bool_prst_dole", bool_prst_dole)("bool_prst_gore", bool_prst_gore);
  b("potencijalni_klik", potencijalni_klik)("klik", klik)("prosao_kroz_petlju", prosao_kroz_petlju);
  b("indeksKliknutogDugmeta", indeksKliknutogDugmeta);
}

// The index is the button's place among the children, which stays the same while the button moves
// round the arc. Null when out of range.
GameObject* SliderClickerRotational::Dugme(int i) const {
  if (!parent_od_dugmica || i < 0 || i >= static_cast<int>(parent_od_dugmica->children().size())) return nullptr;
  return parent_od_dugmica->children()[static_cast<size_t>(i)];
}

// Looks up by child index, unlike indeksiBoja, which goes by place on the arc.
int SliderClickerRotational::BojaDugmeta(int i) const {
  return i >= 0 && i < brojDugmica_ ? boje_[static_cast<size_t>(i)] : -1;
}

float SliderClickerRotational::rotacija() const {
  return objekat_koji_se_rotira ? objekat_koji_se_rotira->transform().localEulerAngles().z : 0;
}

// Positive angles turn the wheel anticlockwise, so the buttons at the top move left.
void SliderClickerRotational::Okreni(float ugao) {
  if (!objekat_koji_se_rotira) return;
  Vec3 e = objekat_koji_se_rotira->transform().localEulerAngles();
  e.z += ugao;
  objekat_koji_se_rotira->transform().setLocalEulerAngles(e);
}

// Places a button on the circle at an angle measured from the right-hand side, 90 being the top.
// Its own z rotation becomes that angle less 90, so the button kGore starts with 0.
// CheckAndSetElements and NormalizujKrug read a button's place back from this rotation, so nothing
// else may change it.
void SliderClickerRotational::Postavi(GameObject* dugme, float ugao) {
  Transform& t = dugme->transform();
  const float z = t.localPosition().z;
  t.setLocalPosition({kPoluprecnik * std::cos(ugao * kStepenURadijan), kPoluprecnik * std::sin(ugao * kStepenURadijan), z});
  Vec3 e = t.localEulerAngles();
  e.z = ugao - 90;
  t.setLocalEulerAngles(e);
}

// Needs a parent and a colour index inside paleta_. The colour goes on the sprite two levels down,
// the first child of the first child; boje_ is updated even when that sprite is absent.
void SliderClickerRotational::Oboji(GameObject* dugme, int boja) {
  const auto& deca = parent_od_dugmica->children();
  const auto i = static_cast<size_t>(std::find(deca.begin(), deca.end(), dugme) - deca.begin());
  if (i < boje_.size()) boje_[i] = boja;
  GameObject* unutra = dugme->children().empty() ? nullptr : dugme->children().front();
  GameObject* slika = unutra && !unutra->children().empty() ? unutra->children().front() : nullptr;
  if (auto* s = slika ? slika->GetComponent<SpriteRenderer>() : nullptr)
    s->color = paleta_[static_cast<size_t>(boja)];
}

// Only the inner child is put back to its plain scale and position, because the button's own
// transform holds its place on the wheel. The animation is stopped before that, so that it does
// not go on playing over the reset values.
void SliderClickerRotational::ResetujDugmice() {
  if (!parent_od_dugmica) return;
  for (GameObject* dugme : parent_od_dugmica->children()) {
    if (auto* a = dugme->GetComponent<Animation>()) a->Stop();
    if (dugme->children().empty()) continue;
    Transform& unutra = dugme->children().front()->transform();
    unutra.setLocalScale(Vec3::One());
    unutra.setLocalPosition({});
  }
}

// With iznova false, a clip that is already playing is left to run on.
void SliderClickerRotational::PustiAnimaciju(GameObject* dugme, bool iznova) {
  auto* a = dugme ? dugme->GetComponent<Animation>() : nullptr;
  if (a && (iznova || !a->isPlaying())) a->Play(kAnimacija);
}

// Lays the wheel out afresh for a palette and turns it until the selected colour is on top,
// without reporting it to the screens. An empty palette, or too few buttons to reach the top
// place, returns before anything is changed.
void SliderClickerRotational::Setuj_Vrednosti(const std::vector<Color>& nizBoja, int selectedColorIndex) {
  const int n = static_cast<int>(nizBoja.size());
  const int deca = parent_od_dugmica ? static_cast<int>(parent_od_dugmica->children().size()) : 0;
  if (n == 0) {
    Log::Warning("SliderClickerRotational: an empty palette, the wheel stays as it is");
    return;
  }
  // One button more than there are colours, with a fixed minimum, so a short palette repeats along
  // the arc: with 3 colours the buttons run 0, 1, 2, 0, 1 and so on.
  int m = std::max(n + 1, kNajmanjeDugmica);
  if (m > deca) {
    if (deca < n + 1) Log::Warning(Log::Cat("SliderClickerRotational: ", deca, " buttons for ", n, " colours"));
    m = deca;
  }
  if (m <= kGore) {
    Log::Warning(Log::Cat("SliderClickerRotational: ", deca, " buttons cannot fill the arc"));
    return;
  }
  if (selectedColorIndex < 0 || selectedColorIndex >= n) {
    Log::Warning(Log::Cat("SliderClickerRotational: colour ", selectedColorIndex, " of ", n, " wraps round"));
    selectedColorIndex = ((selectedColorIndex % n) + n) % n;
  }
  // The palette and the resized boje_ must be in place before the loop, as Oboji reads the one and
  // writes to the other.
  paleta_ = nizBoja;
  brojDugmica_ = m;
  boje_.assign(static_cast<size_t>(m), -1);
  indeksiBoja.clear();
  for (int i = 0; i < deca; ++i) {
    GameObject* dugme = Dugme(i);
    dugme->SetActive(i < m);
    if (i >= m) continue;
    Oboji(dugme, i % n);
    indeksiBoja.push_back(i % n);
  }
  ResetujDugmice();
  // Child 0 gets the largest angle and so lies furthest left; the button kGore lands at exactly
  // 90, the top.
  for (int i = 0; i < m; ++i) Postavi(Dugme(i), static_cast<float>(kGore - i) * angleCheck + 90);
  indeksChildaLevo = 0;
  indeksChildaDesno = m - 1;
  brojElemenataGlobal = n;
  if (objekat_koji_se_rotira) {
    Vec3 e = objekat_koji_se_rotira->transform().localEulerAngles();
    e.z = 0;
    objekat_koji_se_rotira->transform().setLocalEulerAngles(e);
  }
  // The wheel stands at 0, in the middle of a window one step wide. Leaving this window is what
  // makes CheckAndSetElements move a button.
  temp_granica_donja = -angleCheck / 2;
  temp_granica_gornja = angleCheck / 2;
  // Each turn moves the top colour one along the palette, so the selected one comes within n turns.
  for (int korak = 0; korak < n && indeksiBoja[kGore] != selectedColorIndex; ++korak) {
    // With colour 3 on top and 1 selected, two turns of -angleCheck bring up 2 and then 1. Going
    // towards the selected index never has to wrap.
    if (selectedColorIndex < indeksiBoja[kGore]) {
      Okreni(-angleCheck);
      CheckAndSetElements(1);
    } else {
      Okreni(angleCheck);
      CheckAndSetElements(-1);
    }
  }
  if (GameObject* gore = Dugme(VratiIndeksNajviseg())) {
    gore->SetActive(false);
    gore->SetActive(true);
    PustiAnimaciju(gore, true);
  }
}

// Moves one end button to the other end for each whole step the wheel has turned, and shifts the
// bounds with it. Only the sign of direction counts: positive means the wheel turned clockwise and
// needs buttons on the left, negative the reverse. The number of steps comes from the angles, so a
// fast turn can move several buttons in one call.
void SliderClickerRotational::CheckAndSetElements(float direction) {
  const int n = brojElemenataGlobal;
  const int m = brojDugmica_;
  if (n <= 0 || m <= kGore || direction == 0) return;
  const float rot = rotacija();
  if (direction > 0) {
    // With a step of 20 the bounds start at -10 and 10. At -9 the distance to the upper one is 19,
    // so nothing moves; at -10 it is 20, one button moves and the bounds become -30 and -10.
    for (int k = static_cast<int>(Razmak(rot, temp_granica_gornja) / angleCheck); k > 0; --k) {
      temp_granica_donja -= angleCheck;
      temp_granica_gornja -= angleCheck;
      GameObject* levi = Dugme(indeksChildaLevo);
      GameObject* desni = Dugme(indeksChildaDesno);
      // The 90 cancels the one Postavi takes off, so the moved button's rotation ends up one step
      // beyond the left end's.
      Postavi(desni, levi->transform().localEulerAngles().z + angleCheck + 90);
      // Adding n keeps the index from going negative: of 5 colours, the one before 0 is 4.
      const int boja = (BojaDugmeta(indeksChildaLevo) - 1 + n) % n;
      Oboji(desni, boja);
      // The buttons form a ring in child order. The moved button is the new left end, and the
      // child before it, or the last one in use if it was child 0, is the new right end.
      indeksChildaLevo = indeksChildaDesno;
      indeksChildaDesno = indeksChildaDesno == 0 ? m - 1 : indeksChildaDesno - 1;
      indeksiBoja.pop_back();
      indeksiBoja.insert(indeksiBoja.begin(), boja);
    }
  } else {
    // The mirror case: the left end goes to the right and takes the colour after the right end's.
    for (int k = static_cast<int>(Razmak(rot, temp_granica_donja) / angleCheck); k > 0; --k) {
      temp_granica_donja += angleCheck;
      temp_granica_gornja += angleCheck;
      GameObject* levi = Dugme(indeksChildaLevo);
      GameObject* desni = Dugme(indeksChildaDesno);
      Postavi(levi, desni->transform().localEulerAngles().z - angleCheck + 90);
      const int boja = (BojaDugmeta(indeksChildaDesno) + 1) % n;
      Oboji(levi, boja);
      indeksChildaDesno = indeksChildaLevo;
      indeksChildaLevo = indeksChildaLevo == m - 1 ? 0 : indeksChildaLevo + 1;
      indeksiBoja.erase(indeksiBoja.begin());
      indeksiBoja.push_back(boja);
    }
  }
}

// Goes by world height, so it takes the wheel's present turn into account. On a tie the lower
// index wins; -1 when no active button lies above -100.
int SliderClickerRotational::VratiIndeksNajviseg() const {
  int najvisi = -1;
  float y = -100;
  for (int i = 0; i < brojDugmica_; ++i) {
    GameObject* dugme = Dugme(i);
    if (!dugme || !dugme->activeSelf()) continue;
    const float dy = dugme->transform().position().y;
    if (dy > y) {
      y = dy;
      najvisi = i;
    }
  }
  return najvisi;
}

// Ends a movement. The snap stays within half a step of where the wheel stood, so the bounds are
// left as they are.
void SliderClickerRotational::NormalizujKrug() {
  const int i = VratiIndeksNajviseg();
  GameObject* dugme = Dugme(i);
  if (!dugme) return;
  if (objekat_koji_se_rotira) {
    Vec3 e = objekat_koji_se_rotira->transform().localEulerAngles();
    // Turning the wheel by the opposite of the button's own rotation brings that button upright to
    // the top: one sitting at 40 needs the wheel at -40.
    e.z = -dugme->transform().localEulerAngles().z;
    objekat_koji_se_rotira->transform().setLocalEulerAngles(e);
  }
  ObojiElement();
  Log::Info(Log::Cat("Pusat anim ovde 2 a indeks najviseg je : ", i));
  PustiAnimaciju(dugme, false);
}

// Reports the colour at the top place of indeksiBoja, which is right only if CheckAndSetElements
// has kept up with the turns. Does nothing before the list is long enough.
void SliderClickerRotational::ObojiElement() {
  if (static_cast<int>(indeksiBoja.size()) <= kGore) return;
  JaviEkranima(InterfejsSkripta, kEkrani, indeksiBoja[kGore]);
}

// Calls ColorStuff by name on every matching component of the object, going through the names in
// the caller's order; it does not stop at the first one found.
void SliderClickerRotational::JaviEkranima(GameObject* interfejs, std::span<const std::string_view> redosled, int boja) {
  if (!interfejs) {
    Log::Warning(Log::Cat("colour ", boja, " chosen with no decoration screen to tell"));
    return;
  }
  bool javljeno = false;
  for (std::string_view ime : redosled)
    for (const auto& c : interfejs->components())
      if (const MethodTableBase* t = c->Methods(); c->TypeName() == ime && t && t->Has("ColorStuff")) {
        t->Call(c.get(), "ColorStuff", boja);
        javljeno = true;
      }
  if (!javljeno) Log::Warning(Log::Cat("colour ", boja, ": no decoration screen on ", interfejs->name()));
}

// Buttons are told apart by name, so the names in use must differ, or the first match is taken. An
// empty name, as Update gives without a camera, finds none.
int SliderClickerRotational::IndeksDugmeta(const std::string& ime) const {
  if (ime.empty()) return -1;
  for (int i = 0; i < brojDugmica_; ++i)
    if (GameObject* d = Dugme(i); d->activeSelf() && d->name() == ime) return i;
  return -1;
}

float SliderClickerRotational::UgaoPrsta(Vec3 prst) const {
  return radToDegrees * std::atan2(prst.y - centerPoint.y, prst.x - centerPoint.x);
}

void SliderClickerRotational::Pritisak(Vec3 prst, bool naDugme) {
  // A press on the background while the wheel is still gliding cannot become a click; it starts a
  // drag at once.
  potencijalni_klik = naDugme || !bool_prst_gore;
  bool_prst_dole = true;
  bool_prst_gore = false;
  pocetna_pozicija_misa = trenutna_pozicija_misa = prst;
  startRotation = UgaoPrsta(prst);
  ResetujDugmice();
}

void SliderClickerRotational::Prevuci(Vec3 prst, float frameTime) {
  if (!bool_prst_dole) return;
  trenutna_pozicija_misa = prst;
  const Vec3 put = prst - pocetna_pozicija_misa;
  if (potencijalni_klik) {
    // The tolerance is per axis, in world units. Once the finger leaves it, the press is a drag
    // for good, even if the finger comes back.
    if (std::fabs(put.x) <= granica_za_klik && std::fabs(put.y) <= granica_za_klik) {
      CheckAndSetElements(-razlikaUglova);
      return;
    }
    potencijalni_klik = false;
  }
  const float ugao = UgaoPrsta(prst);
  razlikaUglova = Skrati(ugao - startRotation);
  // Klizi applies this speed once per Update, without frame time: a turn of 3 degrees in a frame
  // of 0.02 s leaves a speed of 6 degrees per update.
  brzina_kretanja = razlikaUglova * 100 * frameTime;
  Okreni(razlikaUglova);
  // Each frame turns the wheel only by what the finger moved since the last one; without this the
  // turns would add up.
  startRotation = ugao;
  CheckAndSetElements(-razlikaUglova);
}

// Ends the press and hands the wheel to Klizi by setting bool_prst_gore. A drag, or a tap that
// hits no button, leaves the speed as it is, so the wheel glides on with it.
void SliderClickerRotational::Otpusti(const std::string& pogodjeno) {
  klik = false;
  prosao_kroz_petlju = false;
  indeksKliknutogDugmeta = -1;
  if (!bool_prst_dole) return;
  bool_prst_dole = false;
  bool_prst_gore = true;
  if (!potencijalni_klik) return;
  Log::Info("OVO JE KLIK");
  const int i = IndeksDugmeta(pogodjeno);
  if (i < 0) return;
  Log::Info(Log::Cat("OVO JE KLIK ", i));
  indeksKliknutogDugmeta = i;
  klik = true;
  // A button left of the centre comes up by turning clockwise, any other by turning anticlockwise,
  // one degree per update. Both values are set because Klizi turns by one and takes the direction
  // from the other.
  brzina_kretanja = razlikaUglova = Dugme(i)->transform().position().x < centerPoint.x ? -1.0f : 1.0f;
}

// Runs once per Update after release, in one of two ways: a steady turn until the tapped button is
// the highest, or a glide that slows down until it is slow enough to snap.
void SliderClickerRotational::Klizi() {
  if (!bool_prst_gore) return;
  if (klik) {
    Okreni(brzina_kretanja);
    CheckAndSetElements(-razlikaUglova);
    if (VratiIndeksNajviseg() == indeksKliknutogDugmeta) {
      bool_prst_gore = false;
      klik = false;
      NormalizujKrug();
    }
    return;
  }
  const bool brzo = std::fabs(brzina_kretanja) > granicna_vrednost_za_smanjenje_brzine;
  // Each update takes off a share of the speed, so 5 with a coefficient of 0.1 becomes 4.5. Which
  // coefficient applies depends on whether the speed is still above the limit.
  brzina_kretanja *= 1 - (brzo ? koeficijent_smanjenja_brzine : koeficijent_smanjenja_brzine_2);
  Okreni(brzina_kretanja);
  CheckAndSetElements(-razlikaUglova);
  if (std::fabs(brzina_kretanja) < granicna_brzina_za_snep && !prosao_kroz_petlju) {
    NormalizujKrug();
    prosao_kroz_petlju = true;
    bool_prst_gore = false;
  }
}

// A press counts only if it starts on a button in use or on the background; after that the drag
// follows the finger anywhere. A press elsewhere leaves a glide running, apart from the frame in
// which it lands.
void SliderClickerRotational::Update() {
  Input& in = Input::Of(engine());
  const Vec3 ekran = in.mousePosition();
  auto ime = [&] { return HudCamera ? ClickGate::ImeObjekta(*HudCamera, {ekran.x, ekran.y}) : std::string(); };
  if (in.GetMouseButtonDown(0) && HudCamera) {
    const std::string pogodjeno = ime();
    const bool naDugme = IndeksDugmeta(pogodjeno) >= 0;
    if (naDugme || (pozadina_za_kliktanje && pogodjeno == pozadina_za_kliktanje->name()))
      Pritisak(HudCamera->ScreenToWorldPoint(ekran), naDugme);
  } else if (in.GetMouseButtonUp(0) && bool_prst_dole) {
    Otpusti(ime());
  } else if (in.GetMouseButton(0) && bool_prst_dole) {
    if (HudCamera) Prevuci(HudCamera->ScreenToWorldPoint(ekran), static_cast<float>(time().deltaTime()));
  } else if (bool_prst_gore) {
    Klizi();
  }
}

}  // namespace bamboo
