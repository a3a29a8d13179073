#pragma once
// The kinds of item a level can make available, numbered as the catalogues store them.
namespace bamboo {

enum class TypeOfDressElement {
  KapeKose = 0, Oci, Naocare, Kostimi, Krzna, Outfits, KanvasiDnevna, KonzoleDnevna, PodoviDnevna,
  TepisiDnevna, elementiDnevna, KuhinjskiElementi, Frizideri, ProzoriKuhinja, Stoljnjaci,
  elementiKuhinja, Lavaboi, Kade, PodoviKupatilo, TepisiKupatilo, elementiKupatilo, Lampe, Kreveti,
  elementiSpavaca, Posteljine, SlikeSpavaca, ColoringBooks, GameStones, Hrana
};

}  // namespace bamboo
