#pragma once
// The question of a rate dialog: interface text `pitanje` with its placeholder replaced by the name
// text `ime` (in Arabic the placeholder's bare word, as the Arabic files carry it), wrapped into
// lines of at most 25 characters (before an Arabic text is shaped, so its lines keep their order).
#include <string>

namespace bamboo {

class Engine;

namespace rate {
std::string Pitanje(Engine& engine, int pitanje, const std::string& oznaka, int ime);
}  // namespace rate

}  // namespace bamboo
