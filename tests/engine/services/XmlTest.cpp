/*
 * Parses short XML strings and walks the resulting nodes, checking text, attributes, node types
 * and errors. One sample text is parsed both with and without comments kept, because that option
 * changes the child indexes callers rely on. The remaining tests cover what may precede the root
 * and which texts are refused.
 */
#include "engine/services/Xml.h"

#include <gtest/gtest.h>

namespace bamboo {
namespace {

// Shared by the first two tests; it packs an entity, a comment, a CRLF, a nested element, a CDATA
// section and an empty element into one text.
const char* kTexts =
    "<root>\n"
    "  <t0 scale=\"0.8\" other=\"x\">Hello &amp; welcome</t0>\n"
    "  <!-- a note for translators -->\n"
    "  <t1 s=\"1\">Line one\r\nline <b>two</b><![CDATA[ <raw> ]]></t1>\n"
    "  <t2/>\n"
    "</root>\n";

TEST(XmlTest, ChildrenTextsAndAttributes) {
  std::string error;
  auto doc = XmlDocument::Parse(kTexts, {}, &error);
  ASSERT_TRUE(doc) << error;
  XmlNode root = doc->Root();
  ASSERT_TRUE(root);
  EXPECT_EQ(root.name(), "root");
  EXPECT_EQ(doc->FirstNode().name(), "root");
  ASSERT_EQ(root.ChildCount(), 3u);  // whitespace is not a node; the comment is left out
  EXPECT_EQ(root.Child(0).InnerText(), "Hello & welcome");
  // The CRLF becomes a single newline, the nested element adds its text in place, and CDATA keeps
  // its angle brackets and spaces.
  EXPECT_EQ(root.Child(1).InnerText(), "Line one\nline two <raw> ");
  EXPECT_EQ(root.Child(2).InnerText(), "");
  // An index past the end gives a node that tests false.
  EXPECT_FALSE(root.Child(3));
  auto first = root.Child(0).FirstAttribute();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->name, "scale");
  EXPECT_EQ(first->value, "0.8");
  EXPECT_EQ(root.Child(0).Attributes().size(), 2u);
  EXPECT_EQ(root.Child(0).Attribute("other"), "x");
  EXPECT_FALSE(root.Child(2).FirstAttribute());
}

TEST(XmlTest, CommentsAreNodesWhenAskedFor) {
  auto doc = XmlDocument::Parse(kTexts, {.keepComments = true});
  ASSERT_TRUE(doc);
  XmlNode root = doc->Root();
  ASSERT_EQ(root.ChildCount(), 4u);
  EXPECT_EQ(root.Child(1).type(), XmlNodeType::Comment);
  EXPECT_EQ(root.Child(1).InnerText(), " a note for translators ");
  EXPECT_EQ(root.Child(2).InnerText(), "Line one\nline two <raw> ");  // later texts shift by one
}

TEST(XmlTest, WhatStandsBeforeTheRootIsVisible) {
  const std::pair<const char*, XmlNodeType> cases[] = {
      {"<?xml version=\"1.0\" encoding=\"utf-8\"?><root/>", XmlNodeType::Declaration},
      {"<!-- header --><root/>", XmlNodeType::Comment},
      {"<!DOCTYPE root><root/>", XmlNodeType::DocumentType},
      {"<root/>", XmlNodeType::Element},
  };
  for (auto [text, type] : cases) {
    auto doc = XmlDocument::Parse(text, {.keepComments = true});
    ASSERT_TRUE(doc) << text;
    // FirstNode returns whatever comes first, while Root skips ahead to the element; the two agree
    // only in the last case.
    EXPECT_EQ(doc->FirstNode().type(), type) << text;
    EXPECT_EQ(doc->Root().name(), "root") << text;
  }
}

TEST(XmlTest, MalformedTextIsAnError) {
  for (const char* bad :
       {"<root><a></root>", "", "just text", "<a/><b/>", "<!-- only a comment -->", "<root attr=\"x></root>"}) {
    // Declared inside the loop, so a message from an earlier text cannot satisfy the check for
    // this one.
    std::string error;
    // With comments kept, the comment-only text does yield a node, yet it must still fail for want
    // of a root element.
    EXPECT_FALSE(XmlDocument::Parse(bad, {.keepComments = true}, &error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

}  // namespace
}  // namespace bamboo
