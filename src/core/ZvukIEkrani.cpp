/*
 * Sends sound requests by method name to the object found under kZvukObjekat, calls a named method
 * on an object's components, and fills markers in interface text. The sound functions share one
 * sender, so without that object they do nothing.
 */
#include "core/ZvukIEkrani.h"

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace bamboo::ekrani {

namespace {
// The sound table answers by name; a scene without one stays silent.
void Poruka(Engine& engine, const char* metoda, MessageArg arg = {}) {
  if (GameObject* o = engine.Find(kZvukObjekat)) o->SendMessage(metoda, std::move(arg), SendMessageOptions::DontRequireReceiver);
}
}  // namespace

void PustiZvukInterface(Engine& engine, int n) { Poruka(engine, "PustiZvukInterface", n); }
void PustiZvuk(Engine& engine, int n) { Poruka(engine, "PustiZvuk", n); }
void ZaustaviSveZvuke(Engine& engine) { Poruka(engine, "ZaustaviSveZvuke"); }

void Pozovi(GameObject* object, std::string_view metoda, const MessageArg& arg) {
  if (!object) return;
  // Each component whose method table has the name gets the call, not just the first.
  for (const auto& c : object->components())
    if (const MethodTableBase* t = c->Methods(); t && t->Has(metoda)) t->Call(c.get(), metoda, arg);
}

std::string TekstInterfejs(Engine&, int) { return {}; }

std::string ZameniOznaku(std::string tekst, const std::string& oznaka, const std::string& vrednost,
                         const std::string& jezik) {
  std::string trazi = oznaka;
  // For this language "[APP NAME]" is searched for as "APP NAME".
  if (jezik == "Arapski" && trazi.size() > 2 && trazi.front() == '[' && trazi.back() == ']')
    trazi = trazi.substr(1, trazi.size() - 2);
  if (trazi.empty()) return tekst;
  // The search resumes after the inserted value, so a value that contains the marker is not
  // replaced again.
  for (size_t p = tekst.find(trazi); p != std::string::npos; p = tekst.find(trazi, p + vrednost.size()))
    tekst.replace(p, trazi.size(), vrednost);
  return tekst;
}

}  // namespace bamboo::ekrani
