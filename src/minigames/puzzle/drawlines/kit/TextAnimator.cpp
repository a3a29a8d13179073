/*
 * ShowText moves the text into a routine, which owns its copy and puts it back piece by piece.
 */
#include "minigames/puzzle/drawlines/kit/TextAnimator.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(TextAnimator);

void TextAnimator::ShowText() {
  if (!textComponent) return;
  std::string tekst = textComponent->text;
  textComponent->text.clear();
  if (!tekst.empty()) StartRoutine("Kucaj", Kucaj(std::move(tekst)));
}

Routine TextAnimator::Kucaj(std::string tekst) {
  size_t i = 0;
  while (i < tekst.size()) {
    // The wait comes before each character, the first included: five characters at 0.01 s take
    // about 0.05 s.
    co_await Wait(delayTime);
    // One character: a UTF-8 lead byte and its continuation bytes.
    size_t j = i + 1;
    while (j < tekst.size() && (static_cast<unsigned char>(tekst[j]) & 0xC0) == 0x80) ++j;
    if (textComponent) textComponent->text.append(tekst, i, j - i);
    i = j;
  }
}

}  // namespace bamboo
