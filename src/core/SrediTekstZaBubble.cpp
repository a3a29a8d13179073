/*
 * Refreshes the bubble's text mesh at each enable. Without a mesh nothing happens; without a
 * reader or wrap a warning is logged and the mesh keeps its previous text.
 */
#include "core/SrediTekstZaBubble.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"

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
