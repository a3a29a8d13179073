/*
 * Splits a name once, counting characters rather than bytes, so an accented letter is not cut in
 * half.
 */
#include "pet/levelup/FixTextLevelUpItems.h"

#include "core/state/KeyStore.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/render/Text.h"
#include "pet/level/TekstNaObjektu.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(FixTextLevelUpItems);

std::string FixTextLevelUpItems::Prelomi(const std::string& tekst, int granica) {
  std::vector<size_t> znaci = TekstNaObjektu::PocetciZnakova(tekst);
  const size_t m = static_cast<size_t>(granica < 0 ? 0 : granica);
  if (znaci.size() <= m) return tekst;
  // Starts at index m, one past the limit, since a space there still leaves m characters before
  // it. With limit 5, "Red carpet" becomes "Red" and "carpet"; "Wallpaper" has no space and
  // becomes "Wallp-" and "aper".
  for (size_t i = m + 1; i-- > 0;)
    if (tekst[znaci[i]] == ' ') return tekst.substr(0, znaci[i]) + "\n" + tekst.substr(znaci[i] + 1);
  return tekst.substr(0, znaci[m]) + "-\n" + tekst.substr(znaci[m]);
}

void FixTextLevelUpItems::OnEnable() {
  auto* t = GetComponent<TextMesh>();
  if (!t) return;
  // Replaces whatever value was bound to the field.
  MaxCharNoInOneRow = KeyStore::GetString("jezik", "Engleski") == "Spanski" ? 20 : 19;
  t->text = Prelomi(t->text, MaxCharNoInOneRow);
}

}  // namespace bamboo
