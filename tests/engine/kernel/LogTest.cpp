/*
 * Checks how log text is bounded and made printable, reading the lines back through a capture that
 * has to exist before the logging call.
 */
#include "engine/kernel/Log.h"

#include <gtest/gtest.h>

namespace bamboo {
namespace {

TEST(Log, ALongLineIsCutAndEndsWithItsLength) {
  LogCapture log;
  Log::Info("prefs-set big = " + std::string(10 << 20, 'x'));
  ASSERT_EQ(log.Lines().size(), 1u);
  const std::string& line = log.Lines()[0];
  // The extra 40 bytes leave room for the tail that gives the full length: 16 bytes of prefix +
  // 10485760 of x = 10485776.
  EXPECT_LE(line.size(), Log::kMaxLine + 40);
  EXPECT_TRUE(line.starts_with("prefs-set big = xxx"));
  EXPECT_TRUE(line.ends_with("(10485776 bytes in all)")) << line.substr(line.size() - 40);
  // A cut never splits a character: the two-byte letters stay whole.
  log.Clear();
  std::string letters;
  for (int i = 0; i < 1500; ++i) letters += "\xC5\xA1";  // š
  Log::Info("x" + letters);
  const std::string& cut = log.Lines()[0];
  const std::string kept = cut.substr(0, cut.find("..."));
  // One single-byte x comes first, so what follows must be an even number of bytes.
  EXPECT_EQ((kept.size() - 1) % 2, 0u);
  EXPECT_LE(kept.size(), Log::kMaxLine);
}

TEST(Log, PrintableEscapesControlCharactersAndCutsLongValues) {
  // The length 7 is passed because the text holds a zero byte, where a plain C string would end.
  EXPECT_EQ(Log::Printable(std::string("../x\0y\n", 7)), "../x\\x00y\\x0A");
  EXPECT_EQ(Log::Printable("Srpski"), "Srpski");
  EXPECT_EQ(Log::Printable(std::string(300, 'a'), 10), "aaaaaaaaaa... (300 bytes in all)");
}

}  // namespace
}  // namespace bamboo
