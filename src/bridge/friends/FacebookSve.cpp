/*
 * Holds the friends' data for the house and builds the drawer's strip from it. NapuniListu appends
 * to the shared Konstante::listaSkorova, and NapraviTraku turns that list into fields, filling
 * them first, then their levels, then their positions. Choosing a friend runs
 * PodesiStanjeModelaZaFbId, which leaves the look parts and like counts in static members for
 * others to read. Names and button ids come from KeyStore, so they must be stored before the strip
 * is built.
 */
#include "bridge/friends/FacebookSve.h"

#include <nlohmann/json.hpp>

#include "bridge/friends/SigurniId.h"
#include "bridge/friends/SlikaPrijatelja.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"
#include "customisation/dress/DressCharacter.h"
#include "pet/friend/IzgledLjubimca.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(FacebookSve);

FacebookSve* FacebookSve::facebooksve = nullptr;
std::string FacebookSve::mojFBuserID;
std::vector<std::string> FacebookSve::delovi;
std::string FacebookSve::likesPrijatelja;
std::string FacebookSve::dislikesPrijatelja;
bool FacebookSve::otvaraSePrikaz = false;

namespace {

GameObject* Dete(GameObject* o, size_t i) {
  return o && i < o->children().size() ? o->children()[i] : nullptr;
}

TextMesh* TekstDeteta(GameObject* o, size_t i, size_t j) {
  GameObject* d = Dete(Dete(o, i), j);
  return d ? d->GetComponent<TextMesh>() : nullptr;
}

// A stored text of a friend, by a key made from the friend's id; "" for an id that is not safe.
std::string KljucPrijatelja(const char* prefiks, const std::string& id) {
  if (!SigurniId::Dozvoljen(id, std::string("the key ") + prefiks)) return "";
  return KeyStore::GetString(prefiks + id, "");
}

}  // namespace

// The pointer leads into listaSkorova itself, so use it before the list changes.
Konstante::PodaciSaFirebase* FacebookSve::Unos(const std::string& id) {
  for (auto& p : Konstante::listaSkorova)
    if (p.id == id) return &p;
  return nullptr;
}

// Empty parts are kept: "a##b" gives "a", "" and "b", and an empty text gives one empty part.
// Callers may therefore rely on at least one element.
std::vector<std::string> FacebookSve::Podeli(const std::string& tekst, char separator) {
  std::vector<std::string> delovi;
  size_t from = 0;
  for (size_t at; (at = tekst.find(separator, from)) != std::string::npos; from = at + 1)
    delovi.push_back(tekst.substr(from, at - from));
  delovi.push_back(tekst.substr(from));
  return delovi;
}

void FacebookSve::Awake() {
  // The first instance stays; a later one destroys its own game object and never takes over the
  // pointer.
  if (facebooksve && facebooksve != this) {
    engine().Destroy(gameObject());
    return;
  }
  facebooksve = this;
}

void FacebookSve::InspectExtra(nlohmann::json& entry) const {
  nlohmann::json lista = nlohmann::json::array();
  for (const auto& p : Konstante::listaSkorova)
    lista.push_back({{"id", p.id}, {"data", p.data}, {"likes", p.likes}, {"dislikes", p.dislikes}, {"level", p.level}});
  entry["listaSkorova"] = lista;
  entry["delovi"] = delovi;
  entry["likesPrijatelja"] = likesPrijatelja;
  entry["dislikesPrijatelja"] = dislikesPrijatelja;
}

// Running OnDestroy a second time is harmless, because it clears the pointer only while it still
// names this instance. A duplicate that goes away leaves the first one registered.
FacebookSve::~FacebookSve() { OnDestroy(); }

void FacebookSve::OnDestroy() {
  if (facebooksve == this) facebooksve = nullptr;
}

// Appends without looking for the id: a repeated id gets a second field in the strip, while Unos
// keeps finding the first entry.
void FacebookSve::NapuniListu(std::string id, std::string data, std::string likes, std::string dislikes,
                              std::string level) {
  Konstante::listaSkorova.push_back({std::move(id), std::move(data), std::move(likes), std::move(dislikes),
                                     std::move(level)});
}

void FacebookSve::PodesiLevelePrijatelja() {
  std::string lista;
  for (const auto& p : Konstante::listaSkorova) lista += (lista.empty() ? "" : ", ") + p.id;
  Log::Info("Lista Skorova: " + std::to_string(Konstante::listaSkorova.size()) + " [" + lista + "]");
  Log::Info("facebookHolder: " +
            std::to_string(facebookHolder ? facebookHolder->children().size() : size_t{0}));
  NapraviTraku();
}

void FacebookSve::PodesiPoljaZaPrikazPrijatelja() { NapraviTraku(); }

std::string FacebookSve::Inicijali(const std::string& ime) {
  std::string out;
  int reci = 0;
  bool pocetak = true;
  for (size_t i = 0; i < ime.size();) {
    unsigned char c = static_cast<unsigned char>(ime[i]);
    // The lead byte of a UTF-8 character tells its length, so a letter such as "Š" is copied
    // whole; a stray byte counts as one. Only a to z are capitalised: "ana Šarić" gives "AŠ".
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    if (c == ' ') {
      pocetak = true;
    } else if (pocetak) {
      pocetak = false;
      std::string slovo = ime.substr(i, len);
      if (c >= 'a' && c <= 'z') slovo[0] = static_cast<char>(c - 'a' + 'A');
      out += slovo;
      if (++reci == 2) break;
    }
    i += len;
  }
  return out;
}

void FacebookSve::NapraviTraku() {
  if (!facebookHolder) return;
  // Walks a copy, because SetParent(nullptr) changes the holder's own child list. Detaching also
  // keeps the old fields out of the column that PoredjajTraku lays out below.
  for (GameObject* polje : std::vector<GameObject*>(facebookHolder->children())) {
    if (polje == inviteScrollDugme) continue;
    polje->SetActive(false);
    polje->SetParent(nullptr);
    engine().Destroy(polje);
  }
  std::vector<GameObject*> polja;
  for (const auto& p : Konstante::listaSkorova) {
    GameObject* polje = engine().scenes().Instantiate(kPoljePrefab, facebookHolder);
    if (!polje) {
      Log::Error("friend strip: the prefab " + std::string(kPoljePrefab) + " cannot be made");
      // Stopping, rather than skipping one entry, keeps polja[i] matched with listaSkorova[i],
      // which the level loop relies on.
      break;
    }
    polje->transform().setLocalScale(Vec3::One());
    PopuniPolje(polje, p.id);
    polja.push_back(polje);
  }
  // Levels, once every field is there: the player's own entry shows the player's level.
  for (size_t i = 0; i < polja.size(); ++i) {
    GameObject* polje = polja[i];
    TextMesh* level = TekstDeteta(polje, 4, 1);
    if (!level) continue;
    // The player's own level comes from the running game, not from the reported entry, and its
    // text is remembered in mojBrojLevelaFBText.
    if (Konstante::listaSkorova[i].id == mojFBuserID) {
      level->text = std::to_string(Konstante::level);
      mojBrojLevelaFBText = level;
    } else {
      GameObject* dugme = Dete(polje, 0);
      std::string ime = dugme ? dugme->name() : "";
      // The id is read back from the button's name, which PopuniPolje has set by now. With no
      // stored button id the name is the bare prefix, so the lookup uses an empty id.
      level->text = VratiLevelPrijatelja(ime.size() > kDuzinaPrefiksa ? ime.substr(kDuzinaPrefiksa) : "");
    }
  }
  if (inviteScrollDugme && inviteScrollDugme->parent() == facebookHolder) {
    // Detaching and attaching again moves the invite button behind the new fields, so it ends up
    // at the bottom of the column.
    inviteScrollDugme->SetParent(nullptr);
    inviteScrollDugme->SetParent(facebookHolder);
  }
  PoredjajTraku();
}

void FacebookSve::PopuniPolje(GameObject* polje, const std::string& id) {
  std::string ime = KljucPrijatelja("imenaPrijatelja", id);
  if (TextMesh* t = TekstDeteta(polje, 1, 0)) t->text = ime;
  if (TextMesh* t = TekstDeteta(polje, 3, 0)) t->text = Inicijali(ime);
  // FacebookEkran recognises a friend's button by this prefix and cuts the id out after it, so
  // kDuzinaPrefiksa must stay equal to the prefix's length.
  if (GameObject* dugme = Dete(polje, 0)) dugme->SetName(kDugmePrefiks + KljucPrijatelja("idPrijatelja", id));
  SlikaPrijatelja::Prikazi(engine(), id, Dete(Dete(polje, 2), 0));
}

void FacebookSve::PoredjajTraku() {
  // With the default step of 215 the fields sit at y 0, -215, -430 and so on; x and z are kept.
  float y = 0;
  for (GameObject* polje : facebookHolder->children()) {
    Vec3 p = polje->transform().localPosition();
    polje->transform().setLocalPosition({p.x, y, p.z});
    y -= razmakPolja;
  }
}

void FacebookSve::PodesiStanjeModelaZaFbId(std::string id) {
  const Konstante::PodaciSaFirebase* p = Unos(id);
  // An unknown id changes nothing, so the look and counts of the friend chosen before remain.
  if (!p) return;
  Dekodiranje(p->data);
  PodesiLajkovePrijatelja(p->likes, p->dislikes);
}

void FacebookSve::Dekodiranje(std::string data) {
  Log::Info("Dekodiranje sa Firebase: " + data);
  delovi = Podeli(data, '#');
  Log::Info("splitovao");
}

void FacebookSve::PodesiLajkovePrijatelja(const std::string& likes, const std::string& dislikes) {
  Log::Info("PodesiLajkovePrijatelja: " + likes + " / " + dislikes);
  likesPrijatelja = likes;
  dislikesPrijatelja = dislikes;
}

std::string FacebookSve::VratiImePrijatelja(const std::string& id) {
  // "NAME" stands for an id that is not in the list; a listed friend with no stored name gives "".
  if (!Unos(id)) return "NAME";
  return KljucPrijatelja("imenaPrijatelja", id);
}

std::string FacebookSve::VratiLevelPrijatelja(const std::string& id) {
  const Konstante::PodaciSaFirebase* p = Unos(id);
  // A friend who is not in the list counts as level 1.
  return p ? p->level : "1";
}

void FacebookSve::PosaljiNaFirebaseDresspUpPodatke(std::string data) {
  Log::Info("PosaljiNaFirebaseDresspUpPodatke: " + data);
}

void FacebookSve::PodesiOci(int n) {
  Log::Info("PodesiOci: " + std::to_string(n));
  IzgledLjubimca::ObojiIzTabele(engine(), eyesMat, pathToResourcesEyes, n);
}

void FacebookSve::PodesiKrzna(int n) {
  Log::Info("PodesiKrzna: " + std::to_string(n));
  IzgledLjubimca::ObojiIzTabele(engine(), avatarMatTelo, pathToResourcesFursTelo, n);
}

// The dress parts go to logicDressUp and do nothing while it is unset; PodesiKapeiKose ends in its
// PodesiKose.
void FacebookSve::PodesiNaocare(int n) {
  if (logicDressUp) logicDressUp->PodesiNaocare(n);
}
void FacebookSve::PodesiKostime(int n) {
  if (logicDressUp) logicDressUp->PodesiKostime(n);
}
void FacebookSve::PodesiKapeiKose(int n) {
  if (logicDressUp) logicDressUp->PodesiKose(n);
}
void FacebookSve::PodesiOutFite(int n) {
  if (logicDressUp) logicDressUp->PodesiOutFite(n);
}

}  // namespace bamboo
