/*
 * Parses short XML texts and checks what a caller relies on: elements and attributes that can be
 * read, an error text for malformed input, and external entities that bring in nothing.
 */
#include "engine/io/XmlDocument.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(XmlDocumentTest, ReadsElementsAndAttributes) {
  auto doc = XmlDocument::Parse(R"(<?xml version="1.0"?>
    <paytable name="Side Keno"><row spots="4" catch="4">120</row><row spots="4" catch="3">5</row></paytable>)");
  ASSERT_TRUE(doc.ok()) << doc.error();
  EXPECT_STREQ(doc.root().name(), "paytable");
  EXPECT_STREQ(doc.root().attribute("name").value(), "Side Keno");
  std::vector<int> pays;
  for (auto row : doc.root().children("row")) pays.push_back(row.text().as_int());
  EXPECT_EQ(pays, (std::vector<int>{120, 5}));
}

TEST(XmlDocumentTest, MalformedTextIsAnErrorWithItsPlace) {
  for (const char* bad : {"", "<a><b></a>", "just text", "<a attr=\"1></a>"}) {
    auto doc = XmlDocument::Parse(bad);
    EXPECT_FALSE(doc.ok()) << bad;
    EXPECT_FALSE(doc.error().empty()) << bad;
  }
}

TEST(XmlDocumentTest, ExternalEntitiesAreNotResolved) {
  auto doc = XmlDocument::Parse(
      R"(<!DOCTYPE r [<!ENTITY x SYSTEM "file:///etc/passwd">]><r>&x;</r>)");
  // Refusing the document outright passes as well. Only a parse that succeeds has to show that the
  // entity pulled in no file content.
  if (doc.ok()) {
    EXPECT_EQ(std::string(doc.root().text().get()).find("root:"), std::string::npos);
  }
}

}  // namespace
}  // namespace Engine
