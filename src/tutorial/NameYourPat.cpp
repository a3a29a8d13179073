/*
 * Lets the player type over the stored name and saves the result. UpaliTastaturu fills and focuses
 * the field and marks its text as selected; Update drops that mark at the first key and matches
 * taps between press and release. A tap passes through KlikNa2DObjekat to the Sacekaj routine,
 * which waits for the click sound and then saves for the two closing buttons only. Both ways out
 * end by showing loader.
 */
#include "tutorial/NameYourPat.h"

#include <nlohmann/json.hpp>

#include "core/sound/KontrolaZvuka.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"
#include "engine/render/Camera.h"
#include "engine/ui/InputField.h"
#include "tutorial/KontrolaProtokaKrozEkraneTut.h"
#include "tutorial/TutorijalPomoc.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(NameYourPat);

void NameYourPat::Bind(FieldBinder& b) {
  b("HudCamera", HudCamera)("inputField", inputField)("loader", loader)("kontrolaZvuka", kontrolaZvuka)("oznaka",
                                                                                                        oznaka);
}

void NameYourPat::InspectExtra(nlohmann::json& e) const { e["oznaceno"] = oznaceno_; }

std::string NameYourPat::ImeIzPolja(const std::string& tekst) {
  const auto prvi = tekst.find_first_not_of(" \t");
  // Past this check a character other than a blank exists, so the search from the end cannot fail.
  // For "  Ana " the first is at 2 and the last at 4, which gives 3 characters, "Ana"; blanks
  // inside a name stay.
  if (prvi == std::string::npos) return kPodrazumevanoIme;
  return tekst.substr(prvi, tekst.find_last_not_of(" \t") - prvi + 1);
}

void NameYourPat::OnEnable() {
  pritisnuto_ = false;
  UpaliTastaturu();
}

void NameYourPat::OnDisable() {
  if (inputField) inputField->DeactivateInputField();
  Oznaci(false);
}

void NameYourPat::Oznaci(bool da) {
  oznaceno_ = da;
  tutorijal::Prikazi(oznaka, da);
  // The selected state is already set here, so typing over the name works even without a highlight
  // object; only the sizing below needs all the parts.
  if (!da || !oznaka || !inputField || !inputField->textComponent) return;
  // The highlight covers the selected name, however long it is.
  if (auto* r = oznaka->GetComponent<SpriteRenderer>()) {
    TextMesh* t = inputField->textComponent;
    // The text's width is scaled by its own object before the margin is added: a width of 4 at
    // scale 0.5 gives 2 + 0.3 = 2.3.
    r->size.x = t->bounds().width * t->gameObject()->transform().localScale().x + kRubOznake;
  }
}

void NameYourPat::UpaliTastaturu() {
  imeAvatara = KeyStore::GetString(kKljucImena, kPodrazumevanoIme);
  Log::Info("NameYourPat: the naming dialog opens");
  if (!inputField) return;
  if (!imeAvatara.empty()) inputField->SetText(imeAvatara);
  inputField->ActivateInputField();
  // Comes after SetText because Oznaci measures the text in the field. An empty field has nothing
  // to select.
  Oznaci(!inputField->text.empty());
}

void NameYourPat::Update() {
  Input& in = Input::Of(engine());
  if (in.BackPressed()) {
    tutorijal::Prikazi(loader, true);
    return;
  }
  // A selected name goes at the first key, before the field takes it: a letter replaces it,
  // Backspace clears it.
  if (oznaceno_ && inputField && (!in.inputString().empty() || in.GetKeyDown("backspace"))) {
    const bool brisanje = in.inputString().empty();
    inputField->SetText("");
    // With the mark gone, later keys edit as usual: typing "Ana" clears the old name once, at the
    // "A".
    Oznaci(false);
    if (brisanje) return;
  }
  if (in.GetMouseButtonDown(0)) {
    rez2dKamera = tutorijal::ImeIspod(HudCamera, tutorijal::Prst(engine()));
    pritisnuto_ = true;
  }
  if (in.GetMouseButtonUp(0) && pritisnuto_) {
    pritisnuto_ = false;
    if (tutorijal::ImeIspod(HudCamera, tutorijal::Prst(engine())) == rez2dKamera) KlikNa2DObjekat(rez2dKamera);
  }
}

void NameYourPat::KlikNa2DObjekat(std::string imeObjekta) {
  tutorijal::ZvukInterfejs(kontrolaZvuka, 0);
  SacekajZbogZvukaDugmeta(std::move(imeObjekta));
}

void NameYourPat::SacekajZbogZvukaDugmeta(std::string imeObjekta) {
  // A second tap during the wait replaces the first, so the last button tapped is the one that
  // acts.
  StopRoutine("Sacekaj");
  StartRoutine("Sacekaj", Sacekaj(std::move(imeObjekta)));
}

// The name is taken by value because the coroutine still needs it after the wait, when the
// caller's string is gone.
Routine NameYourPat::Sacekaj(std::string imeObjekta) {
  co_await Wait(kCekanjeZvuka);
  Log::Info("NameYourPat: " + (imeObjekta.empty() ? std::string("nothing") : imeObjekta));
  if (imeObjekta != "OkDugme" && imeObjekta != "xDugme") co_return;
  Konstante::omoguciLevelUpPosleTutorijala = true;
  // The field is read after the wait, so a letter typed in that last tenth of a second is saved
  // too. Without a field the default name is stored.
  KeyStore::SetString(kKljucImena, ImeIzPolja(inputField ? inputField->text : std::string()));
  KontrolaProtokaKrozEkraneTut::stepTutorial = 12;
  tutorijal::Dogadjaj(engine(), "Tutorijal_Step_12_Uneo_Je_ime");
  tutorijal::Prikazi(loader, true);
}

}  // namespace bamboo
