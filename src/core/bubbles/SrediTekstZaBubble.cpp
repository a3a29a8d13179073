/*
 * On being enabled, fetches the numbered text, wraps it and writes it to the TextMesh on the same
 * object; without the mesh, reader or wrapper the old text stays.
 */
#include "core/bubbles/SrediTekstZaBubble.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Log.h"
#include "engine/render/Text.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(SrediTekstZaBubble);

void SrediTekstZaBubble::OnEnable() {
  TextMesh* mesh = GetComponent<TextMesh>();
  if (!mesh) return;
  if (!xmlParser || !wrap) {
    Log::Warning(Log::Cat(gameObject()->Path(), ": the bubble text has no text reader or word wrap"));
    return;
  }
  mesh->text = wrap->SrediDuzinuTekstaCustom(xmlParser->VratiMiTekst(brojUXml), kDuzinaReda);
}

}  // namespace bamboo
