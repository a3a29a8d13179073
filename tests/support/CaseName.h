#pragma once
// Parameterised tests show their cases by name: the test name ends in the case's words
// ("Cases/WrapTextTest.BreaksAtWordGaps/a_long_first_word"), and a failure or a test list shows
// the words where it would show the parameter's bytes.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace bamboo::test {

// The words as a test name: letters and digits kept, every other run of characters one '_'.
inline std::string CaseName(std::string_view words) {
  std::string out;
  for (char c : words) {
    if (std::isalnum(static_cast<unsigned char>(c)))
      out += c;
    else if (!out.empty() && out.back() != '_')
      out += '_';
  }
  while (!out.empty() && out.back() == '_') out.pop_back();
  return out.empty() ? "case" : out;
}

// For INSTANTIATE_TEST_SUITE_P over cases that carry their words in `what`.
struct NameByWhat {
  template <class P>
  std::string operator()(const ::testing::TestParamInfo<P>& info) const {
    return CaseName(info.param.what);
  }
};

}  // namespace bamboo::test
