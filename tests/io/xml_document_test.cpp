/*
 * Tests io::LoadXmlDocument, io::XmlDocumentCache and io::LogXmlParseError on files written into
 * the temporary data folder of LoaderFolderTest. Loading gives a document even for an empty or
 * broken file, carrying the parse error. The cache keeps one result per name, including a missing
 * name's empty result and an errored document. Names given to AddException are the exception and
 * are loaded on every request. The "LOAD: name" log lines count the reads.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>
#include <vector>

#include "io/loader.h"
#include "io/xml_document.h"
#include "io/xml_document_cache.h"
#include "support/loader_folder.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

// Documents come from a temporary data folder; each test starts with an
// empty cache.
class XmlDocumentTest : public testsupport::LoaderFolderTest {};

TEST_F(XmlDocumentTest, CarriageReturnsAreRemovedBeforeParsing) {
    dir_.Write("data/gui/menu.xml",
               "<screen title=\"a\r\nb\">\r\n<text>one</text>\r\n</screen>\r\n");
    core::ptr<TiXmlDocument> document = io::LoadXmlDocument("data/gui/menu.xml");
    ASSERT_TRUE(document);
    ASSERT_FALSE(document->Error()) << document->ErrorDesc();
    // The document is named after the file it was loaded from.
    EXPECT_EQ(document->ValueStr(), "data/gui/menu.xml");
    const TiXmlElement* root = document->RootElement();
    // The CR inside the quoted value is removed too, leaving "a\nb".
    EXPECT_EQ(*root->Attribute(std::string("title")), "a\nb");
    EXPECT_STREQ(root->FirstChildElement("text")->GetText(), "one");
}

TEST_F(XmlDocumentTest, TextEndsAtTheFirstZeroByte) {
    // Fifteen bytes: "<kept/>", a zero byte and "<lost/>". The length is given explicitly because
    // the literal's zero would otherwise end the string.
    dir_.Write("cut.xml", std::string("<kept/>\0<lost/>", 15));
    core::ptr<TiXmlDocument> document = io::LoadXmlDocument("cut.xml");
    ASSERT_TRUE(document);
    EXPECT_FALSE(document->Error());
    EXPECT_EQ(document->RootElement()->ValueStr(), "kept");
    EXPECT_EQ(document->RootElement()->NextSiblingElement(), nullptr);
}

TEST_F(XmlDocumentTest, EmptyAndBrokenFilesGiveDocumentsWithTheirErrors) {
    dir_.Write("empty.xml", "");
    dir_.Write("broken.xml", "<screen><button></screen>");
    for (const char* name : {"empty.xml", "broken.xml"}) {
        SCOPED_TRACE(name);
        core::ptr<TiXmlDocument> document = io::LoadXmlDocument(name);
        ASSERT_TRUE(document);
        EXPECT_TRUE(document->Error());
    }
}

TEST_F(XmlDocumentTest, CacheReadsEachNameOnce) {
    dir_.Write("data/sprite.xml", "<sprite/>");
    testsupport::LogCapture log;
    io::XmlDocumentCache* cache = io::XmlDocumentCache::Instance();
    core::ptr<TiXmlDocument> first = cache->Get("data/sprite.xml");
    core::ptr<TiXmlDocument> second = cache->Get("data/sprite.xml");
    ASSERT_TRUE(first);
    EXPECT_EQ(first.get(), second.get());
    // A missing name is cached as an empty result, so the second request logs no second LOAD.
    EXPECT_FALSE(cache->Get("data/missing.xml"));
    EXPECT_FALSE(cache->Get("data/missing.xml"));
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"LOAD: data/sprite.xml", "LOAD: data/missing.xml"}));
}

TEST_F(XmlDocumentTest, NeverKeptNamesAreReadOnEveryRequest) {
    dir_.Write("data/level.xml", "<level/>");
    testsupport::LogCapture log;
    io::XmlDocumentCache* cache = io::XmlDocumentCache::Instance();
    cache->AddException("data/level.xml");
    core::ptr<TiXmlDocument> first = cache->Get("data/level.xml");
    core::ptr<TiXmlDocument> second = cache->Get("data/level.xml");
    ASSERT_TRUE(first && second);
    // The two reads give two separate documents.
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"LOAD: data/level.xml", "LOAD: data/level.xml"}));
}

TEST_F(XmlDocumentTest, ParseErrorIsCachedAndReportedInOneLine) {
    dir_.Write("data/gui/bad.xml", "<screen><button></screen>");
    dir_.Write("data/gui/good.xml", "<screen/>");
    io::XmlDocumentCache* cache = io::XmlDocumentCache::Instance();
    core::ptr<TiXmlDocument> bad = cache->Get("data/gui/bad.xml");
    ASSERT_TRUE(bad);
    ASSERT_TRUE(bad->Error());
    // An errored document is cached like any other and handed out again.
    EXPECT_EQ(cache->Get("data/gui/bad.xml").get(), bad.get());

    testsupport::LogCapture log;
    // LogXmlParseError returns true and logs only for a document with an error. The good
    // document's first Get logs its LOAD line, which is the only line between the two error lines.
    EXPECT_TRUE(io::LogXmlParseError("Error loading gui: ", *bad));
    EXPECT_FALSE(io::LogXmlParseError("Error loading gui: ", *cache->Get("data/gui/good.xml")));
    // A reader that calls its documents by one name gives the file after.
    EXPECT_TRUE(io::LogXmlParseError("Error loading gui: ", "gui", *bad));
    EXPECT_FALSE(
        io::LogXmlParseError("Error loading gui: ", "gui", *cache->Get("data/gui/good.xml")));
    // Without a reader name, the line is the prefix, the document name, " : " and TinyXML's
    // description. With a reader name, that name stands in the document name's place and the file
    // follows in parentheses.
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{
                  std::string("Error loading gui: data/gui/bad.xml : ") + bad->ErrorDesc(),
                  "LOAD: data/gui/good.xml",
                  std::string("Error loading gui: gui : ") + bad->ErrorDesc() +
                      " (data/gui/bad.xml)"}));
}

}  // namespace
