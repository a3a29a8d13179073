#pragma once
// Opening the maker's pages and other apps' store pages from the house's menus and dialogs: the
// host opens the address ("OtvoriLink"); a store page is a configured address with the package id
// appended. Only a package id as the stores spell them (letters, digits, dots and underscores, at
// most 128) is put into an address or a launch request.
#include <string>
#include <string_view>

namespace bamboo {

class Engine;

namespace linkovi {

inline constexpr std::string_view kProdavnica = "market://details?id=";

bool DobarPaket(std::string_view paket);
// Asks the host to open the address; logged when there is no host.
void OtvoriAdresu(Engine& engine, const std::string& adresa);
// The store page of the package: `prodavnica` + package.
void OtvoriProdavnicu(Engine& engine, const std::string& prodavnica, const std::string& paket);
// The other app when it is installed (and the bridge is there to ask), else its store page.
void OtvoriAplikaciju(Engine& engine, const std::string& prodavnica, const std::string& paket);

}  // namespace linkovi
}  // namespace bamboo
