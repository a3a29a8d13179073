/*
 * Numbers the labels of a strip of buttons in the current language. Start collects one text mesh
 * per child button and checks once whether the interface texts exist for the language; Lokalizuj
 * then writes font and text into each mesh found. It also remembers the language it wrote, which
 * OnEnable compares with the current one to decide whether to write again.
 */
#include "economy/daily/LokalizujDane.h"

#include "core/state/DeveloperKeys.h"
#include "core/state/KeyStore.h"
#include "core/text/Jezici.h"
#include "core/text/TekstoviFajla.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/render/Text.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(LokalizujDane);

void LokalizujDane::InspectExtra(nlohmann::json& e) const {
  e["trenutniJezik"] = trenutniJezik;
  e["brojPom"] = brojPom;
}

void LokalizujDane::Start() {
  pocelo_ = true;
  texts.clear();
  for (GameObject* dugme : gameObject()->children()) {
    Texts t;
    // The label is the third child. A button without one still takes a slot with a null mesh, so
    // the numbers of the buttons after it don't shift.
    if (dugme->children().size() > 2) t.textTransform = dugme->children()[2]->GetComponent<TextMesh>();
    texts.push_back(t);
  }
  const std::string jezik = lokalizacija::TrenutniJezik();
  proveriLokalizaciju = lokalizacija::Postoji(engine(), lokalizacija::kInterfejs, jezik);
  if (proveriLokalizaciju) {
    Lokalizuj();
    prviPut = true;
  }
}

void LokalizujDane::OnEnable() {
  // Before Start has run there are no collected meshes to write, hence the pocelo_ test.
  if (pocelo_ && proveriLokalizaciju && lokalizacija::TrenutniJezik() != trenutniJezik) Lokalizuj();
}

void LokalizujDane::Lokalizuj() {
  const std::string jezik = lokalizacija::TrenutniJezik();
  trenutniJezik = jezik;
  const std::string font(FontFamilije(FontKlasaZaJezik(jezik)));
  const std::string tekst = lokalizacija::Tekst(engine(), lokalizacija::kInterfejs, kTekstDana);
  for (size_t i = 0; i < texts.size(); ++i) {
    TextMesh* t = texts[i].textTransform;
    if (!t) continue;
    t->font = font;
    // The Arabic file arrives shaped; the marker swap knows its digits.
    t->text = lokalizacija::ZameniOznaku(tekst, "1", std::to_string(i + 1), jezik);
  }
}

void LokalizujDane::Update() {
  if (!DeveloperKeys::enabled) return;
  Input& in = Input::Of(engine());
  const int n = static_cast<int>(kJezici.size());
  // The index wraps both ways: with ten languages, Z at 9 gives 10 % 10 = 0 and X at 0 gives 9 %
  // 10 = 9.
  if (in.GetKeyDown("z"))
    brojPom = (brojPom + 1) % n;
  else if (in.GetKeyDown("x"))
    brojPom = (brojPom + n - 1) % n;
  else
    return;
  KeyStore::SetString(kKljucJezik, kJezici[size_t(brojPom)]);
  Lokalizuj();
}

}  // namespace bamboo
