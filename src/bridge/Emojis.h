#pragma once
// The emojis put before and after each need-notification text. Entry n of `notifEmotikoni` belongs
// to notification text number n; each emoji is looked up in the resource "Emoji/Emoji" (child k
// holds the emoji of value k as "\xHH" bytes) and travels to the host percent-escaped ("%F0%9F...").
// It sits on the same object as KontrolaNotifikacija.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class Emojis : public Component {
  BAMBOO_COMPONENT(Emojis)
 public:
  static constexpr const char* kResurs = "Emoji/Emoji";

  enum EmojiType : int {
#define X(name) name,
#include "bridge/EmojiTypes.inc"
#undef X
    kBrojEmojija
  };

  struct Emotikoni {
    std::string ime_notifikacije;  // a label for the authors
    std::vector<EmojiType> nizEmotikonaPreNotifikacije;
    std::vector<EmojiType> nizEmotikonaPosleNotifikacije;
    void Bind(FieldBinder& b) {
      b("ime_notifikacije", ime_notifikacije)("nizEmotikonaPreNotifikacije", nizEmotikonaPreNotifikacije);
      b("nizEmotikonaPosleNotifikacije", nizEmotikonaPosleNotifikacije);
    }
  };

  static Emojis* emojisInstance;
  std::vector<Emotikoni> notifEmotikoni;
  std::string aset;  // the emoji resource as last loaded

  void Bind(FieldBinder& b) override { b("notifEmotikoni", notifEmotikoni); }
  // An engine going away frees its objects without OnDestroy; the shared pointer goes with this.
  ~Emojis() override;
  void Start() override;
  void OnDestroy() override;

  // The text of one emoji; nullopt (logged) when the resource lacks it.
  std::optional<std::string> VratiEmoji(EmojiType e);
  // The emojis before / after text n, joined and followed by one space; nullopt (logged) when
  // text n has no entry or one of its emojis cannot be looked up.
  std::optional<std::string> VratiEmotikonePreNotifikacije(int n);
  std::optional<std::string> VratiEmotikonePosleNotifikacije(int n);

  static std::string_view Ime(EmojiType e);

 private:
  std::optional<std::string> Spoji(int n, bool pre);
};

// Scene data may name an emoji by its value name ("smiling_face_with_heartshaped_eyes").
bool EnumFromString(std::string_view s, Emojis::EmojiType& out);

}  // namespace bamboo
