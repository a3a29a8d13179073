/*
 * Turns package ids into store pages or app launches. OtvoriAplikaciju falls back to
 * OtvoriProdavnicu, which hands the finished address to OtvoriAdresu.
 */
#include "ui/Linkovi.h"

#include <cctype>

#include "bridge/Komunikacija.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/services/Host.h"

namespace bamboo::linkovi {

bool DobarPaket(std::string_view p) {
  if (p.empty() || p.size() > 128) return false;
  // The cast is needed because isalnum is undefined for a negative char, which a byte above 127
  // can be.
  for (char c : p)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_')) return false;
  return true;
}

void OtvoriAdresu(Engine& engine, const std::string& adresa) {
  if (Host* host = engine.Service<Host>())
    host->Call("OtvoriLink", {adresa});
  else
    Log::Info("links: no host to open " + adresa);
}

void OtvoriProdavnicu(Engine& engine, const std::string& prodavnica, const std::string& paket) {
  if (!DobarPaket(paket)) {
    // A refused id can have any length, so the log gets at most 64 characters of it.
    Log::Warning("links: refused package id '" + paket.substr(0, 64) + "'");
    return;
  }
  OtvoriAdresu(engine, prodavnica + paket);
}

void OtvoriAplikaciju(Engine& engine, const std::string& prodavnica, const std::string& paket) {
  // Checked here as well, since the launch path below never reaches the check in OtvoriProdavnicu.
  if (!DobarPaket(paket)) {
    Log::Warning("links: refused package id '" + paket.substr(0, 64) + "'");
    return;
  }
  if (engine.Find(Komunikacija::kObjectName) && Komunikacija::IsAppInstalled(paket)) {
    Komunikacija::OpenExtern(paket);
    return;
  }
  OtvoriProdavnicu(engine, prodavnica, paket);
}

}  // namespace bamboo::linkovi
