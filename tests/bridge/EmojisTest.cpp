// The notification emojis: the resource agrees with the enumeration, lookups give the
// percent-escaped UTF-8 form, and the lists before and after a text are joined with one space after.
#include <gtest/gtest.h>

#include "../core/CoreTest.h"
#include "bridge/Emojis.h"
#include "engine/kernel/Log.h"
#include "engine/services/Resources.h"
#include "engine/services/Xml.h"
#include "platform/FileResources.h"

namespace bamboo::test {
namespace {

// Entry 0 has empty lists, entry 1 has two emojis before its text and one after; index 2 is
// therefore the first with no entry.
class EmojisTest : public CoreTest {
 protected:
  EmojisTest() {
    engine.SetService<Resources>(std::make_unique<FileResources>(BAMBOO_RESOURCE_DIR));
    emojis = engine.CreateObject("Notifikacije")->AddComponent<Emojis>();
    using E = Emojis;
    emojis->notifEmotikoni = {
        {"empty", {}, {}},
        {"two before", {E::panda_face, E::heavy_black_heart}, {E::sparkles}},
    };
  }
  Emojis* emojis = nullptr;
};

// Equal counts alone would not prove the order, so the rows also sample both ends, 0 and 823, and
// neighbours such as 57 and 58. An emoji added or dropped between two samples shifts the later
// ones and fails their rows.
TEST_F(EmojisTest, TheResourceHoldsOneEmojiPerValueInOrder) {
  auto text = engine.Service<Resources>()->LoadText(Emojis::kResurs);
  ASSERT_TRUE(text);
  auto doc = XmlDocument::Parse(*text);
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->FirstNode().ChildCount(), static_cast<size_t>(Emojis::kBrojEmojija));
  EXPECT_EQ(Emojis::kBrojEmojija, 824);
  struct Slucaj {
    Emojis::EmojiType e;
    const char* ime;
    const char* tekst;
  } slucajevi[] = {
      {Emojis::grinning_face_with_smiling_eyes, "grinning_face_with_smiling_eyes", "%F0%9F%98%81"},  // value 0
      {Emojis::person_with_folded_hands, "person_with_folded_hands", "%F0%9F%99%8F"},                // 57
      {Emojis::black_scissors, "black_scissors", "%E2%9C%82"},                                       // 58
      {Emojis::regional_indicator_symbol_letter_d_regional_indicator_symbol_letter_e, nullptr,
       "%F0%9F%87%A9%F0%9F%87%AA"},                                                                  // 136
      {Emojis::digit_eight_combining_enclosing_keycap, nullptr, "%38%E2%83%A3"},                    // 165
      {Emojis::moyai, "moyai", "%F0%9F%97%BF"},                                                      // 718
      {Emojis::clock_face_twelvethirty, "clock_face_twelvethirty", "%F0%9F%95%A7"},                 // 823
  };
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(Emojis::Ime(s.e));
    EXPECT_EQ(emojis->VratiEmoji(s.e), s.tekst);
    if (s.ime) {
      // Zero is itself the first emoji, so on row 0 a failed lookup could pass the comparison; the
      // returned bool is checked as well.
      Emojis::EmojiType poImenu{};
      EXPECT_TRUE(EnumFromString(s.ime, poImenu));
      EXPECT_EQ(poImenu, s.e);
    }
  }
  // The numbers beside the rows are only comments; these lines pin the values, including the step
  // from 718 to 719.
  EXPECT_EQ(static_cast<int>(Emojis::regional_indicator_symbol_letter_d_regional_indicator_symbol_letter_e), 136);
  EXPECT_EQ(static_cast<int>(Emojis::digit_eight_combining_enclosing_keycap), 165);
  EXPECT_EQ(static_cast<int>(Emojis::moyai), 718);
  EXPECT_EQ(static_cast<int>(Emojis::helicopter), 719);
}

TEST_F(EmojisTest, ListsAreJoinedAndFollowedByOneSpace) {
  // An empty list still yields the closing space.
  EXPECT_EQ(emojis->VratiEmotikonePreNotifikacije(0), " ");
  EXPECT_EQ(emojis->VratiEmotikonePosleNotifikacije(0), " ");
  // The panda's four bytes and the heart's three follow each other with no separator; the single
  // space comes after the last emoji.
  EXPECT_EQ(emojis->VratiEmotikonePreNotifikacije(1), "%F0%9F%90%BC%E2%9D%A4 ");
  EXPECT_EQ(emojis->VratiEmotikonePosleNotifikacije(1), "%E2%9C%A8 ");
}

TEST_F(EmojisTest, AMissingEntryOrEmojiIsReportedNotInvented) {
  LogCapture log;
  // Two entries exist, so index 2 is one past the end, just as 824 is one past the last emoji,
  // 823. Both lookups give nullopt, and the missing entry is also logged.
  EXPECT_EQ(emojis->VratiEmotikonePreNotifikacije(2), std::nullopt);
  EXPECT_EQ(emojis->VratiEmoji(static_cast<Emojis::EmojiType>(824)), std::nullopt);
  EXPECT_TRUE(log.Contains("no emoji entry for notification text 2"));
  Emojis::EmojiType e{};
  EXPECT_FALSE(EnumFromString("not_an_emoji", e));
}

}  // namespace
}  // namespace bamboo::test
