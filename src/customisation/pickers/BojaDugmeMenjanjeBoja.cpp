/*
 * Keeps a palette and an index into it: Setuj_Vrednosti fills both, and each tap that Update
 * catches moves the index on, repaints the icon and reports the new index. The report goes through
 * SliderClickerRotational::JaviEkranima, as the wheel's does, but with this button's own order of
 * screens. Setting values only repaints; it reports nothing.
 */
#include "customisation/pickers/BojaDugmeMenjanjeBoja.h"

#include <array>
#include <string_view>

#include "core/flow/ZvukIEkrani.h"
#include "customisation/pickers/SliderClickerRotational.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(BojaDugmeMenjanjeBoja);

namespace {
// The screens the button reports to, in the order it asks them.
constexpr std::array<std::string_view, 4> kEkrani = {"DecorKupatiloInterfejs", "DecorKuhinjaInterfejs",
                                                     "DecorDnevnaInterfejs", "DecorSpavacaInterfejs"};
}  // namespace

void BojaDugmeMenjanjeBoja::Bind(FieldBinder& b) {
  b("HudCamera", HudCamera)("InterfejsSkripta", InterfejsSkripta)("bojaIkonice", bojaIkonice);
  b("nizBoja1", nizBoja1)("trenutniIndeks", trenutniIndeks);
}

// An index outside the palette leaves the icon's colour as it was, so an empty palette is harmless
// here.
void BojaDugmeMenjanjeBoja::PokaziBoju() {
  if (bojaIkonice && trenutniIndeks >= 0 && trenutniIndeks < static_cast<int>(nizBoja1.size()))
    bojaIkonice->color = nizBoja1[static_cast<size_t>(trenutniIndeks)];
}

void BojaDugmeMenjanjeBoja::Setuj_Vrednosti(const std::vector<Color>& nizBoja, int selectedColorIndex) {
  nizBoja1 = nizBoja;
  const int n = static_cast<int>(nizBoja1.size());
  if (n > 0 && (selectedColorIndex < 0 || selectedColorIndex >= n)) {
    Log::Warning(Log::Cat("BojaDugmeMenjanjeBoja: colour ", selectedColorIndex, " of ", n, " wraps round"));
    // The remainder of a negative number is negative, hence the added n: of 5 colours, -1 becomes
    // 4 and 7 becomes 2.
    selectedColorIndex = ((selectedColorIndex % n) + n) % n;
  }
  trenutniIndeks = n > 0 ? selectedColorIndex : 0;
  PokaziBoju();
}

void BojaDugmeMenjanjeBoja::SimulirajKlikNaProzor() {
  const int n = static_cast<int>(nizBoja1.size());
  if (n == 0) {
    Log::Warning("BojaDugmeMenjanjeBoja: no palette to step through");
    return;
  }
  // A negative index, which bound data could hold, also restarts at 0.
  trenutniIndeks = trenutniIndeks + 1 >= n || trenutniIndeks < 0 ? 0 : trenutniIndeks + 1;
  PokaziBoju();
  // The index must have moved by now, since ObojiElement reports whatever it holds.
  ObojiElement();
  if (engine().Find("KontrolaZvuka")) ekrani::PustiZvuk(engine(), kZvukDugme);
}

void BojaDugmeMenjanjeBoja::ObojiElement() { SliderClickerRotational::JaviEkranima(InterfejsSkripta, kEkrani, trenutniIndeks); }

void BojaDugmeMenjanjeBoja::Update() {
  if (!HudCamera) return;
  taps_.Update(*HudCamera, [this](const std::string& ime) {
    if (ime == kDugme) SimulirajKlikNaProzor();
  });
}

}  // namespace bamboo
