#pragma once
// The scene's sound table: sounds are played, looped, stopped, delayed and faded by their number.
// Which sound sits at which number, and each source's clip, volume and loop setting, are scene
// data; this class fixes the operations.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class KontrolaZvuka : public Component {
  BAMBOO_COMPONENT(KontrolaZvuka)
 public:
  // One sound of the table.
  struct Zvuci {
    std::string ime_animacije;  // a label for whoever edits the table
    AudioSource* clip = nullptr;
    bool zaustaviOstaleZvuke = false;  // before playing, stop every sound of the table
    bool zaustaviJedanZvuk = false;    // before playing, stop sound kojiZvukZaustaviti
    int kojiZvukZaustaviti = 0;
    bool zvukZaAnimaciju = false;  // belongs to a pet animation (informative)

    void Bind(FieldBinder& b) {
      b("ime_animacije", ime_animacije)("clip", clip)("zaustaviOstaleZvuke", zaustaviOstaleZvuke);
      b("zaustaviJedanZvuk", zaustaviJedanZvuk)("kojiZvukZaustaviti", kojiZvukZaustaviti);
      b("zvukZaAnimaciju", zvukZaAnimaciju);
    }
  };

  // The shared table: the one most recently created without preskociInicijalizaciju. Null once
  // that table is destroyed (between scenes, or with its engine), until the next table is created.
  static KontrolaZvuka* kontrolaZvuka;

  std::vector<Zvuci> sviZvuci;
  bool preskociInicijalizaciju = false;
  int zadnjiZvukZaFadeOut = -1;

  static void RegisterMethods(auto& t) {
    t.Add("PustiZvuk", &KontrolaZvuka::PustiZvuk);
    t.Add("PustiZvukInterface", &KontrolaZvuka::PustiZvukInterface);
    t.Add("PustiLoop", &KontrolaZvuka::PustiLoop);
    t.Add("ZaustaviJedanZvuk", &KontrolaZvuka::ZaustaviJedanZvuk);
    t.Add("ZaustaviSveZvuke", &KontrolaZvuka::ZaustaviSveZvuke);
    t.Add("StopirajKorutinu", &KontrolaZvuka::StopirajKorutinu);
    t.Add("FadeOutZvuk", &KontrolaZvuka::FadeOutZvuk);
    t.Add("ZaustaviZvukeZaAnimacije", &KontrolaZvuka::ZaustaviZvukeZaAnimacije);
    t.Add("InicijalizujZvuke", &KontrolaZvuka::InicijalizujZvuke);
  }
  void Bind(FieldBinder& b) override {
    b("sviZvuci", sviZvuci)("preskociInicijalizaciju", preskociInicijalizaciju);
  }
  // An engine going away frees its objects without OnDestroy; the shared pointer must not outlive
  // the table either way.
  ~KontrolaZvuka() override;
  void Awake() override;
  void OnDestroy() override;

  // Applies n's stop flags, then plays its source from the start (a playing source restarts).
  void PustiZvuk(int n);
  // The same, for interface clicks.
  void PustiZvukInterface(int n);
  // Interface sound n of the shared table, for `ko`; logged for `ko` when no table exists.
  static void PustiInterfaceZa(const Component& ko, int n);
  // Starts n only when it is silent, ignoring its stop flags; the sound last faded out first gets
  // its fade cancelled and full volume back.
  void PustiLoop(int n);
  void ZaustaviJedanZvuk(int n);
  void ZaustaviSveZvuke();
  // Plays n after `seconds` of game time; only the latest of these can be cancelled.
  void PustiZvukSaKasnjenjemFunkcija(int n, float seconds);
  Routine PustiZvukSaKasnjenjem(int n, float seconds);
  // Cancels the latest delayed play, if any.
  void StopirajKorutinu();
  // Fades n to silence over a third of its clip's length, stops it and restores its volume.
  void FadeOutZvuk(int n);
  static Routine FadeOut(AudioSource* source, float fadeTime, bool loop);
  void ZaustaviZvukeZaAnimacije() {}
  void InicijalizujZvuke() { kontrolaZvuka = this; }

 private:
  // The record of n, or null (logged) for a number outside the table.
  Zvuci* Zapis(int n, const char* operation);
  void Sviraj(int n, const char* trace);
  static void Pusti(AudioSource* source);

  std::string delayedPlay_;  // name of the latest delayed play's routine
  std::string fade_;         // name of the latest fade's routine
  int started_ = 0;
};

}  // namespace bamboo
