/*
 * Polls the current LevelManager every frame and writes its numbers into text objects found by
 * name below this component's object. Lookups are cached until the board version changes; at that
 * moment the goal counts still left are also taken as totals, and later progress is total minus
 * what is left. Small flags carried between frames make warnings, the limit's label and the next
 * level's number react to changes instead of repeating each frame.
 */
#include "minigames/arcade/match3/scene/Match3Readout.h"

#include "core/state/KeyStore.h"
#include "core/text/Jezici.h"
#include "core/text/TekstoviFajla.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/render/Text.h"
#include "minigames/arcade/match3/model/LevelManager.h"
#include "minigames/arcade/match3/sound/SoundBase.h"
#include "minigames/arcade/texts/xmlParserConnect.h"

namespace bamboo::match3 {

BAMBOO_REGISTER_COMPONENT(Match3Readout);

namespace {

// Depth-first search that tests the root itself first; with duplicate names the first in child
// order wins, and null means no match.
GameObject* FindBelow(GameObject* root, const std::string& name) {
  if (root->name() == name) return root;
  for (GameObject* c : root->children())
    if (GameObject* f = FindBelow(c, name)) return f;
  return nullptr;
}

}  // namespace

// A limit of 90 seconds gives "1:30", 65 gives "1:05" and 45 stays "45". Moves are never split, so
// 90 moves stay "90", and a negative limit shows as 0.
std::string Match3Readout::LimitText(int limit, bool seconds) {
  if (limit < 0) limit = 0;
  if (!seconds || limit < 60) return std::to_string(limit);
  int s = limit % 60;
  return std::to_string(limit / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

// Score goals leave the switch and choose by stars: one star or none takes text 7, more takes text
// 6 with its marks filled in.
std::string Match3Readout::TargetDescription(const LevelManager& m) {
  auto d = [&](size_t i) { return m.targetDiscriptions[i]; };
  switch (m.level.target) {
    case Target::BLOCKS: return d(1);
    case Target::COLLECT: return d(2);
    case Target::ITEMS: return d(3);
    case Target::CAGES: return d(4);
    case Target::BOMBS: return d(5);
    case Target::SCORE: break;
  }
  if (m.level.starsTargetCount == CollectStars::STAR_1 || m.level.starsTargetCount == CollectStars::NONE) return d(7);
  std::string t = d(6);
  // Replaces only the first occurrence of the mark; a text without it stays as it is. It works on
  // the copy in t, so the model's template keeps its marks for the next call.
  auto put = [&t](const std::string& mark, const std::string& value) {
    if (size_t at = t.find(mark); at != std::string::npos) t.replace(at, mark.size(), value);
  };
  put("%n", std::to_string(m.GetScoresOfTargetStars()));
  put("%s", std::to_string(int(m.level.starsTargetCount)));
  return t;
}

namespace {

// A finished goal shows its check mark in place of its count; a new board shows the counts again.
void MarkDone(GameObject* count, bool done) {
  if (!count || !count->parent()) return;
  GameObject* check = count->parent()->Find("Check");
  if (!check) return;
  // Kept once set: only a new board takes it back.
  if (done && !check->activeSelf()) {
    count->SetActive(false);
    check->SetActive(true);
  }
}

// Undoes MarkDone, which by itself never brings a count back.
void ResetDone(GameObject* count) {
  if (!count || !count->parent()) return;
  count->SetActive(true);
  if (GameObject* check = count->parent()->Find("Check")) check->SetActive(false);
}

}  // namespace

// Enabling rearms both warnings: the far past time lets "timeOut" pass its 30-second gap at the
// first check.
void Match3Readout::OnEnable() {
  alert_ = false;
  lastTime_ = -1e9;
}

TextMesh* Match3Readout::Text(const std::string& name) {
  auto it = found_.find(name);
  GameObject* o = it == found_.end() ? nullptr : it->second;
  // A name that was not found is cached as null and searched again on the next call, so an object
  // added later is still picked up.
  if (!o || o->destroyed()) {
    o = FindBelow(gameObject(), name);
    found_[name] = o;
  }
  return o ? o->GetComponent<TextMesh>() : nullptr;
}

void Match3Readout::Write(const std::string& name, const std::string& text) {
  if (TextMesh* t = Text(name)) t->text = text;
}

void Match3Readout::Update() {
  const LevelManager* m = LevelManager::THIS;
  if (!m) return;
  if (m->boardVersion != boardVersion_) {
    // A new board: its goal totals, and the goal slots are new objects.
    boardVersion_ = m->boardVersion;
    // Cleared before the loop below, so that the check marks are reset on the new slots and not on
    // cached old ones.
    found_.clear();
    for (const char* name : {"TargetBlocks", "TargetCages", "TargetBombs"})
      if (TextMesh* t = Text(name)) ResetDone(t->gameObject());
    // With 12 blocks at this point and 9 left later, the readout shows "3/12".
    totalBlocks_ = m->targetBlocks;
    totalCages_ = m->TargetCages;
    totalIngr_.clear();
    for (size_t i = 0; i < m->level.ingrTarget.size(); ++i) totalIngr_[int(i)] = m->level.ingrTarget[i].count;
  }
  const bool seconds = m->level.limitType == LIMIT::TIME;
  // While the level-complete banner is up the next level is behind it: the limit keeps its text,
  // and no warning sounds for it.
  if (!m->preCompleteBanner) {
    Write("LimitBroj", LimitText(m->Limit, seconds));
    if (!seconds) {
      // The flag keeps the sound to one per fall: going from 6 to 5 sounds, 5 to 4 is silent, and
      // gaining moves back above 5 rearms it.
      if (m->Limit <= 5 && !alert_) {
        alert_ = true;
        if (SoundBase::Instance) SoundBase::Instance->Play("alert");
      } else if (m->Limit > 5) {
        alert_ = false;
      }
    } else if (m->Limit <= 30 && m->gameStatus() == GameState::Playing && time().time() - lastTime_ > 30) {
      // Starts the pause between two warnings: after one at time 100, the next needs a time above
      // 130.
      lastTime_ = time().time();
      if (SoundBase::Instance) SoundBase::Instance->Play("timeOut");
    }
  }
  // limitKind_ starts at -1, which matches neither kind, so the label is written on the first pass
  // and afterwards only when the kind of limit changes.
  if (int(seconds) != limitKind_) {
    limitKind_ = int(seconds);
    const int n = seconds ? 76 : 75;
    if (TextMesh* t = Text("MovesTime")) {
      t->text = xmlParserConnect::VratiMiTekst(engine(), n);
      t->font = std::string(FontFamilije(FontKlasaZaJezik(lokalizacija::TrenutniJezik())));
      const float k = xmlParserConnect::VratiMiVelicinu(engine(), n);
      t->transform().setLocalScale({k, k, k});
    }
  }
  if (TextMesh* t = Text("TargetDescription1")) {
    t->text = TargetDescription(*m);
    // Localised words take the font of the language's script, as the text reader gives its texts.
    if (font_.empty()) font_ = std::string(FontFamilije(FontKlasaZaJezik(lokalizacija::TrenutniJezik())));
    t->font = font_;
  }
  // The next level's number, written once each time the banner that carries it shows.
  TextMesh* next = Text("NextLevelCounter");
  const bool nextShown = next && next->gameObject()->activeInHierarchy();
  if (nextShown && !nextShown_) {
    // With no stored "OpenLevel" the default of 1 makes the banner say 2.
    next->text = xmlParserConnect::VratiMiTekst(engine(), 79) + " " + std::to_string(KeyStore::GetInt("OpenLevel", 1) + 1);
    next->font = std::string(FontFamilije(FontKlasaZaJezik(lokalizacija::TrenutniJezik())));
  }
  nextShown_ = nextShown;
  if (GameObject* o = FindBelow(gameObject(), "IkonaPoteza")) o->SetActive(!seconds);
  if (GameObject* o = FindBelow(gameObject(), "IkonaSata")) o->SetActive(seconds);
  Write("ScoreBroj", std::to_string(LevelManager::GlobalScore));
  Write("CoinsBroj", std::to_string(m->CoinsWon));
  // Progress is held at zero or more: a total of 5 with 7 left shows "0/5", not "-2/5".
  auto of = [](int done, int total) { return std::to_string(std::max(done, 0)) + "/" + std::to_string(total); };
  Write("TargetBlocks", of(totalBlocks_ - m->targetBlocks, totalBlocks_));
  Write("TargetCages", of(totalCages_ - m->TargetCages, totalCages_));
  Write("TargetBombs", of(m->TargetBombs, m->level.bombsCollect));
  auto done = [&](const char* name, bool finished) {
    if (TextMesh* t = Text(name)) MarkDone(t->gameObject(), finished);
  };
  // Only the level's own goal may be ticked, because a zero count of some other goal would
  // otherwise pass as finished.
  if (m->level.target == Target::BLOCKS) done("TargetBlocks", m->targetBlocks <= 0);
  if (m->level.target == Target::CAGES) done("TargetCages", m->TargetCages <= 0);
  if (m->level.target == Target::BOMBS) done("TargetBombs", m->TargetBombs >= m->level.bombsCollect);
  Write("TargetScore", std::to_string(m->GetScoresOfTargetStars()));
  for (size_t i = 0; i < m->level.ingrTarget.size(); ++i) {
    GameObject* slot = FindBelow(gameObject(), "Ingr" + std::to_string(i));
    if (!slot) continue;
    // Looked up inside the slot and not through Text: every slot uses the same child name, and the
    // cache, keyed by name alone, would return one slot's counter for all.
    if (GameObject* c = FindBelow(slot, "CountIngr"))
      if (auto* t = c->GetComponent<TextMesh>()) {
        int total = totalIngr_[int(i)];
        t->text = of(total - m->level.ingrTarget[i].count, total);
        MarkDone(c, m->level.ingrTarget[i].count <= 0);
      }
  }
}

}  // namespace bamboo::match3
