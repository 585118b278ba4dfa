/*
 * Tests the XML writer and reader against exact strings and against each other. One sample tree,
 * built in code, serves the compact layout, the indented layout and the round trip, so a change to
 * it means changing both expected strings. Other tests parse literal text and look at the
 * resulting nodes, or pass input that has to be refused. A refusal shows as an empty optional,
 * with the reason in an error string when the caller passes one to the reader.
 */
#include "engine/data/Xml.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Holds only what stands between the DOCTYPE keyword and the closing bracket; the writer adds both
// and the reader strips them.
constexpr const char* kPlistDoctype =
    R"(plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd")";

// The named references rely on the order of building: plist is the last node, dict its only child
// and array the last child of dict. Appending a sibling while one is still in use could leave it
// dangling.
XmlDocument SamplePlist() {
    XmlDocument document;
    document.nodes.push_back(XmlNode::Declaration());
    document.nodes.push_back(XmlNode::Doctype(kPlistDoctype));
    XmlNode& plist = document.nodes.emplace_back(XmlNode::Element("plist"));
    plist.SetAttribute("version", "1.0");
    XmlNode& dict = plist.AppendElement("dict");
    dict.AppendElement("key").AppendText("Name");
    dict.AppendElement("string").AppendText("Tom & \"Jerry\" <3");
    dict.AppendElement("key").AppendText("On");
    dict.AppendElement("true");
    dict.AppendElement("key").AppendText("List");
    XmlNode& array = dict.AppendElement("array");
    array.AppendElement("integer").AppendText("-3");
    array.AppendElement("dict");
    return document;
}

// Opens all elements before closing them, so depth is the level of the innermost one: 2 gives one
// element inside another, and 0 an empty string.
std::string Nested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "<a>";
    for (int i = 0; i < depth; ++i)
        text += "</a>";
    return text;
}

TEST(Xml, WritesAnExactCompactLayout) {
    EXPECT_EQ(
        WriteXml(SamplePlist()),
        R"(<?xml version="1.0" encoding="UTF-8"?>)"
        R"(<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">)"
        R"(<plist version="1.0"><dict><key>Name</key><string>Tom &amp; "Jerry" &lt;3</string>)"
        R"(<key>On</key><true/><key>List</key><array><integer>-3</integer><dict/></array></dict></plist>)");
}

TEST(Xml, WritesAnIndentedLayoutWithTheCallersChoices) {
    XmlWriteOptions options;
    options.indent = "\t";
    options.spaceBeforeSelfClosing = true;
    // Elements that hold only text stay on one line, since line breaks inside them would become
    // part of the text; those holding elements put each child on its own line.
    EXPECT_EQ(WriteXml(SamplePlist(), options),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<!DOCTYPE " +
                  std::string(kPlistDoctype) +
                  ">\n"
                  "<plist version=\"1.0\">\n"
                  "\t<dict>\n"
                  "\t\t<key>Name</key>\n"
                  "\t\t<string>Tom &amp; \"Jerry\" &lt;3</string>\n"
                  "\t\t<key>On</key>\n"
                  "\t\t<true />\n"
                  "\t\t<key>List</key>\n"
                  "\t\t<array>\n"
                  "\t\t\t<integer>-3</integer>\n"
                  "\t\t\t<dict />\n"
                  "\t\t</array>\n"
                  "\t</dict>\n"
                  "</plist>\n");

    XmlDocument small;
    small.nodes.push_back(XmlNode::Element("a"));
    small.nodes[0].AppendElement("b");
    options = {};
    options.indent = "  ";
    options.newline = "\r\n";
    options.selfCloseEmptyElements = false;
    EXPECT_EQ(WriteXml(small, options), "<a>\r\n  <b></b>\r\n</a>\r\n");
}

TEST(Xml, ReadsBackWhatItWrites) {
    // The indented run adds white space the sample never had; the trees compare equal only because
    // the reader drops white space between elements.
    for (bool pretty : {false, true}) {
        XmlWriteOptions options;
        if (pretty) options.indent = "\t";
        const auto text = WriteXml(SamplePlist(), options);
        ASSERT_TRUE(text.has_value());
        std::string error;
        const auto read = ParseXml(*text, {}, &error);
        ASSERT_TRUE(read.has_value()) << error;
        EXPECT_EQ(*read, SamplePlist()) << *text;
    }
}

TEST(Xml, KeepsAwkwardTextUnchangedThroughWriteAndRead) {
    // XML readers normally turn a raw CR LF into a single LF, and tabs or line breaks in
    // attributes into spaces, so plain copying would not be enough here. The text of two spaces
    // must survive too, although white space between elements is dropped.
    const std::string texts[] = {"a\r\nb\rc",           "  ",         "\t\n", " lead and trail ", "\x01\x1f",
                                 "]]> &amp; <![CDATA[", "caf\xc3\xa9"};
    for (const auto& text : texts) {
        XmlDocument document;
        XmlNode& root = document.nodes.emplace_back(XmlNode::Element("s"));
        root.AppendText(text);
        root.SetAttribute("attr", text);
        const auto written = WriteXml(document);
        ASSERT_TRUE(written.has_value());
        const auto read = ParseXml(*written);
        ASSERT_TRUE(read.has_value()) << *written;
        EXPECT_EQ(read->Root()->InnerText(), text) << *written;
        EXPECT_EQ(*read->Root()->Attribute("attr"), text) << *written;
    }
    XmlDocument cdata;
    cdata.nodes.emplace_back(XmlNode::Element("s")).Append({XmlNodeType::CData, "", "x]]>y", {}, {}});
    // A CDATA section ends at the first ]]>, so the writer cuts inside that sequence: one section
    // holds x]] and the next >y. InnerText joins them again.
    EXPECT_EQ(WriteXml(cdata), "<s><![CDATA[x]]]]><![CDATA[>y]]></s>");
    EXPECT_EQ(ParseXml(*WriteXml(cdata))->Root()->InnerText(), "x]]>y");
}

TEST(Xml, ReadsTheDocumentStructureAsNodes) {
    const auto document = ParseXml(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE " +
        std::string(kPlistDoctype) +
        ">\n"
        "<plist version=\"1.0\">\n  <dict>\n    <key>a</key><!-- note -->\n    <string>x &lt;&#233;&#x1F600; "
        "&ext;</string>\n"
        "  </dict>\n</plist>\n<!-- after -->\n");
    ASSERT_TRUE(document.has_value());
    ASSERT_EQ(document->nodes.size(), 4u);
    EXPECT_EQ(document->nodes[0].type, XmlNodeType::Declaration);
    EXPECT_EQ(*document->nodes[0].Attribute("encoding"), "UTF-8");
    EXPECT_EQ(document->nodes[1].type, XmlNodeType::Doctype);
    EXPECT_EQ(document->nodes[1].value, kPlistDoctype);
    EXPECT_TRUE(document->nodes[2].IsElement("plist"));
    EXPECT_EQ(document->nodes[3].type, XmlNodeType::Comment);
    // Root points into the document itself, so the pointer is good only while the document lives.
    EXPECT_EQ(document->Root(), &document->nodes[2]);

    const XmlNode& dict = document->Root()->children.at(0);
    ASSERT_EQ(dict.children.size(), 3u);  // white space between elements is gone, the comment stays
    EXPECT_TRUE(dict.children[0].IsElement("key"));
    EXPECT_EQ(dict.children[1].type, XmlNodeType::Comment);
    EXPECT_EQ(dict.children[1].value, " note ");
    // Predefined and character references are expanded; an undeclared entity stays as written.
    EXPECT_EQ(dict.children[2].InnerText(), "x <\xc3\xa9\xf0\x9f\x98\x80 &ext;");
}

TEST(Xml, RefusesDoctypesThatDeclareEntities) {
    const char* documents[] = {
        // "Billion laughs": exponential expansion.
        (R"(<?xml version="1.0"?><!DOCTYPE lolz [<!ENTITY lol "lol"><!ENTITY lol2 "&lol;&lol;&lol;&lol;&lol;">)"
         R"(<!ENTITY lol3 "&lol2;&lol2;&lol2;&lol2;&lol2;">]><lolz>&lol3;</lolz>)"),
        // External entity: a local file.
        R"(<?xml version="1.0"?><!DOCTYPE r [<!ENTITY xxe SYSTEM "file:///etc/passwd">]><r>&xxe;</r>)",
        // Parameter entity fetching an external DTD.
        R"(<!DOCTYPE r [<!ENTITY % ext SYSTEM "http://example.invalid/evil.dtd"> %ext;]><r/>)",
    };
    for (const char* text : documents) {
        std::string error;
        EXPECT_FALSE(ParseXml(text, {}, &error).has_value()) << text;
        // An undeclared reference alone is accepted, as the structure test shows with &ext;, so
        // the message has to show that the doctype caused the refusal.
        EXPECT_NE(error.find("DOCTYPE"), std::string::npos) << error;
    }
}

TEST(Xml, LimitsNesting) {
    EXPECT_TRUE(ParseXml(Nested(kXmlMaxDepth)).has_value());
    std::string error;
    EXPECT_FALSE(ParseXml(Nested(kXmlMaxDepth + 1), {}, &error).has_value());
    EXPECT_EQ(error, "elements are nested deeper than 128");
    // Only elements count towards the depth: text inside the one allowed level passes, while a
    // child element is level 2 and fails.
    EXPECT_TRUE(ParseXml("<a>text</a>", {.maxDepth = 1}).has_value());
    EXPECT_FALSE(ParseXml("<a><b/></a>", {.maxDepth = 1}).has_value());
    // This far past the limit the reader must still return a failure; descending through all the
    // levels first could exhaust the stack of a recursive parser.
    EXPECT_FALSE(ParseXml(Nested(200'000)).has_value());
}

TEST(Xml, RefusesMalformedDocuments) {
    // Exactly one root is required: two elements side by side fail, and so does a declaration with
    // none.
    for (const char* bad : {"", "just text", "<a>", "<a></b>", "<a/><b/>", "<a x='1' x='2'/>",
                            "<?xml version=\"1.0\"?>", "<a b=c/>", "<a><!-- never closed </a>"}) {
        std::string error;
        EXPECT_FALSE(ParseXml(bad, {}, &error).has_value()) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(Xml, RefusesToWriteNodesThatWouldNotReadBack) {
    const auto writes = [](XmlNode node) {
        XmlDocument document;
        document.nodes.push_back(std::move(node));
        return WriteXml(document).has_value();
    };
    // A lone element with a good name is written, so the elements refused below fail for an
    // element or attribute name.
    EXPECT_TRUE(writes(XmlNode::Element("ok-name_1")));
    EXPECT_FALSE(writes(XmlNode::Element("")));
    EXPECT_FALSE(writes(XmlNode::Element("two words")));
    EXPECT_FALSE(writes(XmlNode::Element("a<b")));
    EXPECT_FALSE(writes(XmlNode::Element("1st")));
    EXPECT_FALSE(writes(XmlNode::Element("a").SetAttribute("bad name", "v")));
    // XML forbids -- inside a comment, and a final - would run into the closing mark; likewise ?>
    // would end a processing instruction early.
    EXPECT_FALSE(writes(XmlNode::Comment("a -- b")));
    EXPECT_FALSE(writes(XmlNode::Comment("ends-")));
    EXPECT_FALSE(writes({XmlNodeType::ProcessingInstruction, "pi", "a ?> b", {}, {}}));
}

}  // namespace
}  // namespace engine
