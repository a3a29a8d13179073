/*
 * Carries sign-in, scores and cloud saves between the game and GameServices, whose answers arrive
 * later through callbacks. Prijavi is the common way in: it signs the player in, records the
 * result through Prijavljen or Odjavljen, and then runs the save or load that was asked for.
 * Results are left in Konstante and sent as messages to the settings and save screens if these are
 * in the scene. Callbacks that touch this component hold a life token, since it may be destroyed
 * before the answer comes.
 */
#include "bridge/GPlaySkripta.h"

#include "bridge/Komunikacija.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "core/state/SaveLoadControll.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/services/GameServices.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(GPlaySkripta);

void GPlaySkripta::Bind(FieldBinder& b) { b("kom", kom)("LeaderBoardIds", LeaderBoardIds)("AchIDs", AchIDs); }

// The object must outlive scene loads, because other code finds it by name from any scene.
void GPlaySkripta::Awake() { engine().DontDestroyOnLoad(gameObject()); }

GameServices* GPlaySkripta::servisi() const { return engine().Service<GameServices>(); }

void GPlaySkripta::Prijavljen() {
  Konstante::prijavljenNaGoogle = true;
  Logovan = true;
  KeyStore::SetString("LogovanSaGoogle", "aaa");
  Log::Info("logovao se konacno");
  // The services answer whether the account holds a cloud save; the cloud dialog shows its load
  // button by that answer.
  if (GameServices* s = servisi()) {
    // The weak token expires with the component; testing it before using this keeps a late answer
    // from touching a destroyed object.
    std::weak_ptr<void> zivot = LifeToken();
    s->HasCloudSave([this, zivot](bool ima) {
      if (!zivot.expired()) ImaSaveove(ima);
    });
  }
}

void GPlaySkripta::Odjavljen() {
  Konstante::prijavljenNaGoogle = false;
  Konstante::podrzanoSnimanje = true;
  if (GameObject* settings = engine().Find("0SettingsEkran")) settings->SendMessage("ProverioGoogle", std::string("nijelogovan"));
}

void GPlaySkripta::LogujSe(bool save) { Prijavi(save ? Posle::Sacuvaj : Posle::Nista); }

// Three outcomes: no services counts as signed out; already signed in goes on at once, within this
// call; otherwise the rest waits for the SignIn answer.
void GPlaySkripta::Prijavi(Posle posle) {
  Log::Info("krece logovanje");
  GameServices* s = servisi();
  if (!s) {
    Log::Error("greska u logovanju: no game services");
    Odjavljen();
    return;
  }
  // Captures this without a token of its own, so it may run only directly or after the callback
  // has tested zivot.
  auto nastavi = [this, posle] {
    if (posle == Posle::Sacuvaj) _SaveToCloud();
    if (posle == Posle::Ucitaj) Ucitaj();
  };
  if (s->IsSignedIn()) {
    Prijavljen();
    nastavi();
    return;
  }
  std::weak_ptr<void> zivot = LifeToken();
  s->SignIn([this, zivot, nastavi](bool uspeh) {
    if (zivot.expired()) return;
    if (uspeh) {
      Prijavljen();
      Log::Info("logovao se");
      nastavi();
      return;
    }
    Log::Info("greska u logovanju");
    Odjavljen();
    // A second failed sign-in replaces the polling of the first, so two pollers never run side by
    // side.
    StopRoutine("ProveravajPrijavu");
    StartRoutine("ProveravajPrijavu", ProveravajPrijavu());
  });
}

// Checks at once and then every 0.5 s, ten times in all, so the last check comes about 4.5 s after
// the first. Each miss reports signed out again. A save or load asked for with the failed sign-in
// is dropped.
Routine GPlaySkripta::ProveravajPrijavu() {
  for (int i = 0; i < kBrojProvera; ++i) {
    if (i > 0) co_await Wait(kRazmakProvera);
    GameServices* s = servisi();
    if (s && s->IsSignedIn()) {
      // A late sign-in: no cloud save follows it.
      Prijavljen();
      Log::Info("logovao se");
      co_return;
    }
    Odjavljen();
  }
}

void GPlaySkripta::LogujSeIzSettings(bool save) {
  izvorPrijave = "settings";
  LogujSe(save);
}

void GPlaySkripta::LogujSeIzMiniGames(bool save) {
  izvorPrijave = "minigames";
  LogujSe(save);
}

void GPlaySkripta::PublishScore(int index, int score) {
  Log::Info("GP Publish Score id:" + std::to_string(index) + " Score:" + std::to_string(score));
  if (!Konstante::prijavljenNaGoogle) return;
  // The index comes from the caller and the list from scene data, so their match is tested here:
  // with five ids, 4 is accepted and 5 is logged and dropped.
  if (index < 0 || size_t(index) >= LeaderBoardIds.size()) {
    Log::Error("PublishScore: there is no leaderboard " + std::to_string(index));
    return;
  }
  GameServices* s = servisi();
  if (!s) return;
  // This callback only logs and captures nothing, so it needs no life token.
  s->ReportScore(LeaderBoardIds[size_t(index)], score, [](bool poslato) {
    Log::Info(std::string("-------Logovan Sam i saljem skor success: ") + (poslato ? "True" : "False"));
  });
}

void GPlaySkripta::ShowLeaderBoard(int) {}
void GPlaySkripta::OtkljucajAch(int broj) { Log::Info("PozivaFunkciju Otkljucavam ACH " + std::to_string(broj)); }
void GPlaySkripta::PodesiProgress(int, int) {}
void GPlaySkripta::PrikaziAchivmente() {}
void GPlaySkripta::ProveriSignIn() {}
void GPlaySkripta::IzlogujSe() {}
// The save dialog asks when it opens: an account still signed in from an earlier start is the
// signed-in player again, and the dialog learns whether the cloud holds a save.
void GPlaySkripta::SettingsProvera() {
  if (GameServices* s = servisi(); s && s->IsSignedIn()) Prijavljen();
}
void GPlaySkripta::AutoSave() { Log::Info("Pozvana Autosave funkcija"); }

void GPlaySkripta::_SaveToCloud() {
  if (!kom) return;
  // Comes before the services are looked up, so the host call goes out and moguNotifikacije is
  // cleared even when no save can follow.
  kom->OnemoguciResume();
  GameServices* s = servisi();
  if (!s || !SaveLoadControll::control) return;
  std::weak_ptr<void> zivot = LifeToken();
  s->SaveToCloud(SaveLoadControll::control->GetPlayerData(), [this, zivot](bool sacuvano) {
    // A failed save leaves imaSaveGame as it was, since an older cloud save may still exist.
    if (sacuvano && !zivot.expired()) ImaSaveove(true);
  });
}

void GPlaySkripta::_LoadFromCloud() {
  if (!kom) return;
  // Reaching a cloud save never overwrites it: signed out, the player signs in and then it is read.
  GameServices* s = servisi();
  if (s && !s->IsSignedIn()) {
    Prijavi(Posle::Ucitaj);
    return;
  }
  Ucitaj();
}

// Reads without checking the sign-in; _LoadFromCloud and Prijavi see to that before calling it.
void GPlaySkripta::Ucitaj() {
  if (!kom) return;
  kom->OnemoguciResume();
  Log::Info("Loading game progress from the cloud.");
  GameServices* s = servisi();
  if (!s) return;
  std::weak_ptr<void> zivot = LifeToken();
  s->LoadFromCloud([this, zivot](std::vector<uint8_t> bytes) {
    if (!zivot.expired()) ProcessCloudData(bytes);
  });
}

void GPlaySkripta::ImaSaveove(bool ima) {
  // The flag is stored as well as sent, because the dialog may not be in the scene when the answer
  // comes.
  Konstante::imaSaveGame = ima;
  Log::Info(std::string("ImaSaveove ") + (ima ? "true" : "false"));
  if (GameObject* dijalog = engine().Find("17.SaveLoadEkran"))
    dijalog->SendMessage("ImaSaveove", ima, SendMessageOptions::DontRequireReceiver);
}

void GPlaySkripta::ProcessCloudData(std::span<const uint8_t> bytes) {
  // An empty cloud must not reach SetPlayerData; the progress on the device stays as it is.
  if (bytes.empty()) {
    Log::Info("No data saved to the cloud yet...");
    return;
  }
  Log::Info("Decoding cloud data from bytes. cloudData lenght = " + std::to_string(bytes.size()));
  if (SaveLoadControll::control) SaveLoadControll::control->SetPlayerData(bytes);
  Log::Info("Merging with existing game progress.");
}

// Decodes UTF-8 by hand. For the bytes E2 82 AC, extra is 2 and cp grows 0x2, 0x82, 0x20AC, which
// is written as AC 20.
std::vector<uint8_t> GPlaySkripta::GetBytes(const std::string& text) {
  std::vector<uint8_t> out;
  auto unit = [&](uint32_t u) {
    out.push_back(uint8_t(u & 0xFF));
    out.push_back(uint8_t(u >> 8));
  };
  for (size_t i = 0; i < text.size();) {
    const uint8_t c = uint8_t(text[i]);
    int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    uint32_t cp = extra == 0 ? c : extra == 1 ? c & 0x1F : extra == 2 ? c & 0x0F : c & 0x07;
    // The whole sequence must lie inside the text; a character cut off at the end counts as
    // malformed.
    bool ok = extra >= 0 && i + size_t(extra) < text.size();
    for (int k = 1; ok && k <= extra; ++k) {
      const uint8_t d = uint8_t(text[i + size_t(k)]);
      ok = (d & 0xC0) == 0x80;
      cp = (cp << 6) | (d & 0x3F);
    }
    // One bad byte costs one U+FFFD and one step forward, so decoding picks up again at the next
    // valid character.
    if (!ok || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
      unit(0xFFFD);
      ++i;
      continue;
    }
    i += size_t(extra) + 1;
    if (cp >= 0x10000) {
      // Above U+FFFF two units are needed: U+1F600 leaves 0xF600, which splits into D83D and DE00.
      cp -= 0x10000;
      unit(0xD800 + (cp >> 10));
      unit(0xDC00 + (cp & 0x3FF));
    } else {
      unit(cp);
    }
  }
  return out;
}

std::string GPlaySkripta::GetString(std::span<const uint8_t> bytes) {
  std::string out;
  auto put = [&](uint32_t cp) {
    if (cp < 0x80) {
      out += char(cp);
    } else if (cp < 0x800) {
      out += char(0xC0 | (cp >> 6));
      out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += char(0xE0 | (cp >> 12));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    } else {
      out += char(0xF0 | (cp >> 18));
      out += char(0x80 | ((cp >> 12) & 0x3F));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    }
  };
  const size_t n = bytes.size() / 2;
  auto at = [&](size_t i) { return uint32_t(bytes[2 * i]) | uint32_t(bytes[2 * i + 1]) << 8; };
  for (size_t i = 0; i < n; ++i) {
    const uint32_t u = at(i);
    // Both halves of a pair are consumed together. A high half without a low one after it gives
    // U+FFFD, and the unit that follows is then read on its own.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n && at(i + 1) >= 0xDC00 && at(i + 1) <= 0xDFFF) {
      put(0x10000 + ((u - 0xD800) << 10) + (at(i + 1) - 0xDC00));
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      put(0xFFFD);
    } else {
      put(u);
    }
  }
  // Five bytes give two units and then one U+FFFD for the byte left over.
  if (bytes.size() % 2) put(0xFFFD);
  return out;
}

}  // namespace bamboo
