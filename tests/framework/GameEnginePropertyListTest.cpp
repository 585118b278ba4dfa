/*
 * Checks how property lists are written to and read from XML, and the dictionary rules on top:
 * keys that ignore letter case, slash paths, converting getters and counters. Writer output is
 * compared with exact text, while reader tests pass literal documents through Load or go through
 * files in a temporary folder. Failures are judged by the return value, by what is left in the
 * dictionary and by the log, so a LogCapture has to exist before the call it observes. The writer
 * and round-trip tests fix the time zone so that local dates do not depend on the machine.
 */
#include "framework/GameEnginePropertyList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "GameEngineStorageTestFolders.h"
#include "engine/crypto/Bytes.h"
#include "engine/text/TimeZone.h"
#include "kit/LogCapture.h"

namespace courtrover {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::LogLevel;
using ValueObject = GameEnginePropertyList::ValueObject;
using Kind = ValueObject::Kind;
using testing_folders::TemporaryFolder;

// Holds no line breaks, because the writer puts none between nodes and its output is compared byte
// for byte.
constexpr std::string_view kHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"><plist version=\"1.0\">";

// Wraps the text as it is and does not check it, so the reader tests can also pass a root that is
// no dictionary or has damaged content.
std::string Document(std::string_view rootDict) {
    return std::string(kHead) + std::string(rootDict) + "</plist>";
}

// The last argument is the name that turns up in the log lines expected below, in place of a file
// path.
bool Load(GameEnginePropertyList& list, std::string_view text) {
    return list.LoadFromData(engine::AsBytes(text), {}, "test.plist");
}

// Entries come out in the order they were set. An empty text keeps its start and end tag, while an
// empty dictionary or array becomes one closed tag with a space before the slash. Quotes are left
// alone in text; only the ampersand and the angle brackets are escaped.
TEST(PropertyListWriter, WritesTheDocumentByteForByte) {
    // With local time two hours ahead, the local 14:30 below has to be written as 12:30 UTC.
    const engine::ScopedTimeZone zone(engine::TimeSpan(2, 0, 0));
    GameEnginePropertyList nested;
    nested.setString("Inner", "");
    GameEnginePropertyList list;
    list.setString("Name", "Tom & <Jerry> \"quoted\"");
    list.setInt("Count", -42);
    list.Set("Big", int64_t{5'000'000'000});
    list.Set("Volume", 0.75f);
    list.Set("Huge", 1e20f);
    list.setDouble("Ratio", 0.1);
    list.setBool("On", true);
    list.setBool("Off", false);
    // A tick is 100 nanoseconds, so 1234567 ticks appear as the fraction .1234567. The seven
    // digits are written even when they are zero, as for the local date.
    list.setDate("Utc", DateTime(2024, 5, 1, 12, 30, 0, DateTimeKind::Utc).AddTicks(1234567));
    list.setDate("Local", DateTime(2024, 5, 1, 14, 30, 0, DateTimeKind::Local));
    list.Set("Nested", nested);
    list.Set("Empty", GameEnginePropertyList());
    list.Set("List", GameEnginePropertyList::Array{1, "two", GameEnginePropertyList::Array{}});
    // Data is written as the text it holds, with no base64 step.
    list.Set("Blob", GameEnginePropertyList::Data{"raw"});

    EXPECT_EQ(list.ToXml(),
              Document("<dict>"
                       "<key>Name</key><string>Tom &amp; &lt;Jerry&gt; \"quoted\"</string>"
                       "<key>Count</key><integer>-42</integer>"
                       "<key>Big</key><integer>5000000000</integer>"
                       "<key>Volume</key><real>0.75</real>"
                       "<key>Huge</key><real>1E+20</real>"
                       "<key>Ratio</key><real>0.1</real>"
                       "<key>On</key><true />"
                       "<key>Off</key><false />"
                       "<key>Utc</key><date>2024-05-01T12:30:00.1234567Z</date>"
                       "<key>Local</key><date>2024-05-01T12:30:00.0000000Z</date>"
                       "<key>Nested</key><dict><key>Inner</key><string></string></dict>"
                       "<key>Empty</key><dict />"
                       "<key>List</key><array><integer>1</integer><string>two</string><array /></array>"
                       "<key>Blob</key><data>raw</data>"
                       "</dict>"));
}

// A value of no kind cannot be written, and leaving it out silently would lose a key. The save
// therefore fails as a whole, although "Fine" could be written, and the earlier content of the
// file survives.
TEST(PropertyListWriter, AnAbsentValueFailsTheSaveAndLeavesTheFile) {
    TemporaryFolder temp;
    const auto file = (temp.Path() / "list.plist").string();
    testing_folders::WriteFile(file, "previous");
    GameEnginePropertyList list;
    list.setInt("Fine", 1);
    list.Set("Hole", ValueObject());
    testkit::LogCapture log;
    EXPECT_FALSE(list.SaveToFile(file));
    // The key of the failing entry is named first, then the failure of the whole root dictionary,
    // so both lines are needed to trace a failed save.
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "GameEnginePropertyList: failed to save value to plist node: Hole"));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "GameEnginePropertyList: failed to save plist data to root dict node: "));
    EXPECT_EQ(testing_folders::ReadFile(file), "previous");
}

// Every kind comes back, in the kinds a document holds after reading: 32-bit integers and floats, data as
// text, dates as the same instant in local time.
TEST(PropertyListReader, EveryValueKindRoundTrips) {
    const engine::ScopedTimeZone zone(engine::TimeSpan(-9, 0, 0));
    // The last tick before a new year, so a fraction that is rounded or cut on the way would
    // change the instant. In the zone above it reads as 14:59:59 local time on the same day.
    const DateTime when = DateTime(2031, 12, 31, 23, 59, 59, DateTimeKind::Utc).AddTicks(9'999'999);
    GameEnginePropertyList inner;
    inner.setString("deep", "value");
    inner.Set("list", GameEnginePropertyList::Array{GameEnginePropertyList(inner), 3.5f, false});
    GameEnginePropertyList list;
    list.setString("text", "line one\nline two\t\"é\" \u4e2d <&>");
    // Blanks alone are a value here; a reader that drops whitespace between nodes must not drop
    // these.
    list.setString("spaces", "   ");
    list.setString("empty", "");
    list.setInt("int", std::numeric_limits<int32_t>::min());
    list.Set("long", int64_t{123});
    // The largest finite float, and below it the smallest positive one: both must be written with
    // enough digits to come back bit for bit.
    list.Set("float", 3.4028235e38f);
    list.Set("tiny", 1.4e-45f);
    list.setDouble("double", 0.1);
    list.Set("nan", std::numeric_limits<float>::quiet_NaN());
    list.Set("infinity", -std::numeric_limits<float>::infinity());
    list.setBool("yes", true);
    list.setBool("no", false);
    list.setDate("date", when);
    list.Set("dict", inner);
    list.Set("array", GameEnginePropertyList::Array{1, "two", GameEnginePropertyList::Array{}});
    list.Set("data", GameEnginePropertyList::Data{"bytes as text"});

    TemporaryFolder temp;
    // The same list goes through the file twice, first plain and then with a key. The second save
    // replaces the plain file, and both passes must read back alike.
    for (const std::string_view key :
         {std::string_view(), std::string_view("0123456789abcdef0123456789ABCDEF")}) {
        SCOPED_TRACE(key.empty() ? "plain" : "enciphered");
        const auto file = (temp.Path() / "roundtrip.plist").string();
        ASSERT_TRUE(list.SaveToFile(file, key));
        GameEnginePropertyList read;
        ASSERT_TRUE(read.LoadFromFile(file, key));

        EXPECT_EQ(read.Count(), list.Count());
        EXPECT_EQ(read.getString("text"), list.getString("text"));
        EXPECT_EQ(read.getString("spaces"), "   ");
        // An empty element comes back as a text, not as an absent value, which a later save would
        // refuse.
        EXPECT_EQ(read.Find("empty")->GetKind(), Kind::Text);
        EXPECT_EQ(*read.Find("int")->As<int32_t>(), std::numeric_limits<int32_t>::min());
        EXPECT_EQ(*read.Find("long")->As<int32_t>(), 123);
        EXPECT_EQ(*read.Find("float")->As<float>(), 3.4028235e38f);
        EXPECT_EQ(*read.Find("tiny")->As<float>(), 1.4e-45f);
        // Reals are read as float, so a double loses precision on the way: 0.1 comes back as 0.1f.
        EXPECT_EQ(*read.Find("double")->As<float>(), 0.1f);
        EXPECT_TRUE(std::isnan(*read.Find("nan")->As<float>()));
        EXPECT_EQ(*read.Find("infinity")->As<float>(), -std::numeric_limits<float>::infinity());
        EXPECT_EQ(*read.Find("yes")->As<bool>(), true);
        EXPECT_EQ(*read.Find("no")->As<bool>(), false);
        const DateTime readWhen = *read.Find("date")->As<DateTime>();
        EXPECT_EQ(readWhen.Kind(), DateTimeKind::Local);
        // Compared in UTC ticks because the kind has changed: the date was set as UTC and is read
        // as local time.
        EXPECT_EQ(readWhen.ToUniversalTime().Ticks(), when.Ticks());
        EXPECT_EQ(read.getString("dict/deep"), "value");
        const auto* nestedList = read.GetValue("dict/list")->As<GameEnginePropertyList::Array>();
        ASSERT_NE(nestedList, nullptr);
        ASSERT_EQ(nestedList->size(), 3u);
        EXPECT_EQ((*nestedList)[0].AsDictionary()->getString("deep"), "value");
        EXPECT_EQ(*(*nestedList)[1].As<float>(), 3.5f);
        const auto* array = read.Find("array")->As<GameEnginePropertyList::Array>();
        ASSERT_NE(array, nullptr);
        EXPECT_EQ(*array, (GameEnginePropertyList::Array{1, "two", GameEnginePropertyList::Array{}}));
        EXPECT_EQ(*read.Find("data")->As<std::string>(), "bytes as text");
        // A copy must write the same document as its source. The original list cannot serve for
        // this comparison, because its data entry has become a text and would be written as
        // another element.
        EXPECT_EQ(read.ToXml(), GameEnginePropertyList(read).ToXml());
    }
}

// Covers layout our writer does not produce: a byte order mark, line breaks and tabs between
// nodes, tags closed without a space, blanks around a number and a date without a fraction. The
// CDATA section and the character reference after it must join into one text.
TEST(PropertyListReader, AcceptsOtherWritersLayout) {
    GameEnginePropertyList list;
    ASSERT_TRUE(Load(list,
                     "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                     "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                     "<plist version=\"1.0\">\n<dict>\n\t<key>a</key>\n\t<true/>\n"
                     "\t<key>b</key>\n\t<integer> 12 </integer>\n"
                     "\t<key>c</key>\n\t<string><![CDATA[<raw>]]> &#233;</string>\n"
                     "\t<key>d</key>\n\t<date>2024-05-01T12:30:00Z</date>\n"
                     "\t<key>unpaired</key>\n</dict>\n</plist>\n"));
    EXPECT_TRUE(list.getBool("a"));
    EXPECT_EQ(list.getInt("b"), 12);
    EXPECT_EQ(list.getString("c"), "<raw> \u00e9");
    EXPECT_EQ(list.getDate("d").ToUniversalTime(), DateTime(2024, 5, 1, 12, 30, 0, DateTimeKind::Utc));
    EXPECT_FALSE(list.ContainsKey("unpaired")) << "a last unpaired child is ignored";
}

// Whatever the bytes, a load ends with false and a line in the log; what was read before the damage stays.
TEST(PropertyListReader, MalformedDocumentsFailWithALogLine) {
    // Stands at the start of most damaged dictionaries. Pairs are stored as they are read, so this
    // one must survive an error that follows it.
    const std::string good = "<key>kept</key><integer>1</integer>";
    std::string deep;
    // Each round wraps the text built so far, which gives 200 dictionaries inside one another,
    // more than the reader's limit on depth.
    for (int i = 0; i < 200; ++i)
        deep = "<key>k</key><dict>" + deep + "</dict>";
    // Dropping the last 12 characters takes all of "</plist>" and four of "</dict>". The good pair
    // is complete in that text and is still not kept, because the XML has to parse as a whole
    // before any pair is read.
    const std::string whole = Document("<dict>" + good + "</dict>");
    // logged is a part of the expected error line, and keepsFirst tells whether the good pair is
    // in the list afterwards. Keys and values are paired by position, so a stray text or comment
    // inside a dictionary takes the place of a key or value and breaks the pairing. The root
    // dictionary likewise has to be the first node in the plist, and the plist the last node of
    // the document. For integers, 2147483648 is the first value above the 32-bit range.
    const struct Case {
        const char* name;
        std::string text;
        const char* logged;
        bool keepsFirst;
    } cases[] = {
        {"not XML", "garbage", "failed to read plist file test.plist", false},
        {"empty", "", "failed to read plist file test.plist", false},
        {"truncated", whole.substr(0, whole.size() - 12), "failed to read plist file", false},
        {"comment after plist", Document("<dict/>") + "<!-- c -->",
         "plist file missing <plist> nodes.test.plist", false},
        {"other root", "<dict><key>a</key><true/></dict>", "plist file missing <plist> nodes.", false},
        {"no root dict", Document("<array/>"), "missing root dict from plist file: test.plist", false},
        {"comment before root dict", Document("<!-- c --><dict/>"), "missing root dict from plist file",
         false},
        {"value without key", Document("<dict>" + good + "<string>a</string><string>b</string></dict>"),
         "the plist being loaded may be corrupt.", true},
        {"text in dict", Document("<dict>" + good + "junk<key>a</key><true/></dict>"), "may be corrupt",
         true},
        {"comment between key and value",
         Document("<dict>" + good + "<key>a</key><!-- c --><string>x</string></dict>"),
         "did not load plist value correctly for key in node: a", true},
        {"unknown element", Document("<dict>" + good + "<key>a</key><colour>red</colour></dict>"),
         "attempted to load a value from a non value type node: red, colour", true},
        {"integer beyond 32 bits",
         Document("<dict>" + good + "<key>a</key><integer>2147483648</integer></dict>"),
         "failed to read plist file test.plist: integer '2147483648'", true},
        {"huge integer",
         Document("<dict>" + good + "<key>a</key><integer>" + std::string(5000, '9') + "</integer></dict>"),
         "is no 32-bit number", true},
        {"integer text", Document("<dict>" + good + "<key>a</key><integer>12abc</integer></dict>"),
         "integer '12abc'", true},
        {"real text", Document("<dict>" + good + "<key>a</key><real>1.2.3</real></dict>"), "real '1.2.3'",
         true},
        {"date text", Document("<dict>" + good + "<key>a</key><date>yesterday</date></dict>"),
         "date 'yesterday'", true},
        {"bad array element",
         Document("<dict>" + good + "<key>a</key><array><true/><integer>x</integer></array></dict>"),
         "integer 'x'", true},
        {"empty key", Document("<dict>" + good + "<key></key><string>x</string></dict>"),
         "attempted to AddKeyValueToDict() with null objects.", true},
        {"deep nesting", Document("<dict>" + deep + "</dict>"), "nested deeper", false},
        {"entity declarations",
         "<?xml version=\"1.0\"?><!DOCTYPE plist [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
         "<plist><dict><key>x</key><string>&b;</string></dict></plist>",
         "internal subset", false},
        {"external entity",
         "<?xml version=\"1.0\"?><!DOCTYPE plist [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
         "<plist><dict><key>x</key><string>&e;</string></dict></plist>",
         "internal subset", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so that a line logged by an earlier one cannot satisfy the
        // check.
        testkit::LogCapture log;
        GameEnginePropertyList list;
        list.setInt("stale", 1);
        EXPECT_FALSE(Load(list, c.text));
        EXPECT_FALSE(list.ContainsKey("stale")) << "a load starts from an empty dictionary";
        EXPECT_EQ(list.ContainsKey("kept"), c.keepsFirst);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged));
        // The integer of 5000 digits is the case that matters: quoted in full, it alone would
        // break the limit.
        for (const auto& line : log.Lines())
            EXPECT_LT(line.text.size(), 1000u) << "file content in the log is cut short";
    }
}

// A file that does not exist is an ordinary state, such as before a first save, so the caller gets
// false and the log stays empty. Other failures to read are logged, as the next test shows.
TEST(PropertyListReader, AMissingFileFailsQuietly) {
    testkit::LogCapture log;
    GameEnginePropertyList list;
    EXPECT_FALSE(list.LoadFromFile("/nonexistent/courtrover/list.plist"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST(PropertyListReader, ADirectoryOrAWrongKeyIsReported) {
    TemporaryFolder temp;
    testkit::LogCapture log;
    GameEnginePropertyList list;
    EXPECT_FALSE(list.LoadFromFile(temp.Path().string()));
    // One failure gives one line: the error must not be reported again on the way out.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);

    const auto file = (temp.Path() / "keyed.plist").string();
    list.setInt("a", 1);
    ASSERT_TRUE(list.SaveToFile(file, "0123456789abcdef0123456789ABCDEF"));
    // Cleared before each load, so that the checks see only the lines of the load just above them.
    log.Clear();
    EXPECT_FALSE(list.LoadFromFile(file, "short key"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GameEnginePropertyList: Can't decrypt file"));
    log.Clear();
    // Without a key the enciphered bytes go to the XML reader as they are, and it fails on them
    // like on any other damaged document.
    EXPECT_FALSE(list.LoadFromFile(file)) << "cipher text read as a plain document";
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

// What happens to a repeated key depends on the kinds. Dictionaries merge entry by entry, arrays
// are appended, and other values of the same kind are replaced by the later one. When the kinds
// differ, the later value also wins, but with a warning.
TEST(PropertyListReader, RepeatedKeysMerge) {
    testkit::LogCapture log;
    GameEnginePropertyList list;
    ASSERT_TRUE(Load(list, Document("<dict>"
                                    "<key>Settings</key><dict><key>a</key><integer>1</integer>"
                                    "<key>shared</key><integer>1</integer></dict>"
                                    "<key>SETTINGS</key><dict><key>b</key><integer>2</integer>"
                                    "<key>Shared</key><integer>2</integer></dict>"
                                    "<key>list</key><array><integer>1</integer></array>"
                                    "<key>List</key><array><integer>2</integer></array>"
                                    "<key>n</key><integer>1</integer><key>N</key><integer>5</integer>"
                                    "<key>kind</key><integer>1</integer><key>kind</key><string>one</string>"
                                    "</dict>")));
    // Ten entries at the root fold into Settings, list, n and kind.
    ASSERT_EQ(list.Count(), 4u);
    EXPECT_EQ(list.begin()->first, "Settings") << "the first letter case is kept";
    EXPECT_EQ(list.getInt("settings/a"), 1);
    EXPECT_EQ(list.getInt("settings/b"), 2);
    EXPECT_EQ(list.getInt("settings/SHARED"), 2);
    // Holds a, shared and b: the two spellings of shared are one key inside the merged dictionary
    // too.
    EXPECT_EQ(list.GetValue("Settings")->AsDictionary()->Count(), 3u);
    EXPECT_EQ(*list.Find("LIST")->As<GameEnginePropertyList::Array>(), (GameEnginePropertyList::Array{1, 2}));
    EXPECT_EQ(list.getInt("n"), 5);
    EXPECT_EQ(list.getString("kind"), "one");
    // The line gives the new value, the old value and then the key.
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning,
                     "GameEnginePropertyList: value type mismatch for overlapping key (will replace old "
                     "value with new one): one, 1, kind"));
}

// A real outside the float range is no error, unlike an integer outside 32 bits: too large becomes
// infinity and too small becomes zero. The -1e-999 may come back as negative zero, which compares
// equal to 0.0f. Commas that group digits are skipped.
TEST(PropertyListReader, HugeRealsReadAsInfinity) {
    GameEnginePropertyList list;
    ASSERT_TRUE(
        Load(list, Document("<dict><key>big</key><real>1e999</real><key>small</key><real>-1e-999</real>"
                            "<key>grouped</key><real>1,234.5</real></dict>")));
    EXPECT_EQ(list.getFloat("big"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(list.getFloat("small"), 0.0f);
    EXPECT_EQ(list.getFloat("grouped"), 1234.5f);
}

TEST(PropertyListKeys, IgnoreLetterCaseAndKeepTheFirst) {
    GameEnginePropertyList list;
    list.setInt("Volume", 1);
    list.setInt("VOLUME", 2);
    list.setInt("\u00c4rger", 3);
    // Setters return the value they stored. This one replaces the 3 set just before, so letter
    // case is ignored beyond ASCII too and the count stays at 2.
    EXPECT_EQ(list.setInt("\u00e4RGER", 4), 4);
    EXPECT_EQ(list.Count(), 2u);
    EXPECT_EQ(list.begin()->first, "Volume");
    EXPECT_EQ(list.getInt("volume"), 2);
    EXPECT_EQ(list.getInt("\u00c4RGER"), 4);
    EXPECT_TRUE(list.ContainsKey("vOlUmE"));
    list.setInt("\u017fize", 5);  // the long s upper-cases to a plain S
    // Shows that keys are matched by their upper case. Lower-casing would keep the two apart,
    // because the long s is a lower-case letter already.
    EXPECT_EQ(list.getInt("SIZE"), 5);
    EXPECT_TRUE(list.Remove("VOLUME"));
    EXPECT_FALSE(list.ContainsKey("Volume"));

    testkit::LogCapture log;
    // An empty key is refused with a warning and the list stays as it was; in a loaded document it
    // makes the load fail.
    EXPECT_FALSE(list.Set("", 1));
    EXPECT_FALSE(list.ContainsKey(""));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

// Getters and GetValue split a key at the slash and walk down, while setters and Find take it
// literally. An entry stored under a key with a slash can thus be hidden from the getters by a
// nested one: here getInt gives 7 and not 99.
TEST(PropertyListPaths, WalkNestedDictionariesAndSettersStayLiteral) {
    GameEnginePropertyList inner;
    inner.setInt("level", 7);
    GameEnginePropertyList list;
    list.Set("Player", inner);
    list.setInt("Number", 3);
    list.setInt("Player/level", 99);
    EXPECT_EQ(list.getInt("player/LEVEL"), 7) << "the path goes through the dictionary";
    EXPECT_EQ(list.Find("Player/level")->As<int32_t>() != nullptr, true)
        << "the setter stored the literal key";
    // A path can break at its first part, at a value that is no dictionary or at its last part.
    // All three give the default.
    EXPECT_EQ(list.getInt("Missing/level", -1), -1);
    EXPECT_EQ(list.getInt("Number/level", -1), -1) << "a number on the way gives the default";
    EXPECT_EQ(list.getInt("Player/missing", -1), -1);
    // A dictionary read as text gives a short summary, not its content; GetValue is the way to the
    // dictionary itself.
    EXPECT_EQ(list.getString("Player"), "<dict of 1 entries>");
    EXPECT_EQ(list.GetValue("Player")->GetKind(), Kind::Dictionary);
}

TEST(PropertyListGetters, ConvertAsTheFormatsReadersDo) {
    GameEnginePropertyList list;
    list.setString("yes", "YeS");
    list.setString("trueText", "true");
    list.setString("number", " 12 ");
    list.setString("real", "1.25");
    list.setInt("two", 2);
    list.setInt("zero", 0);
    list.Set("half", 2.5f);
    list.Set("threeHalves", 3.5f);
    list.setDouble("minusHalf", -2.5);
    list.setDouble("huge", 1e12);
    list.setBool("on", true);
    list.setDate("date", DateTime(2024, 5, 1, 12, 30, 0, DateTimeKind::Utc));

    EXPECT_TRUE(list.getBool("yes"));
    // The default is not used here: the text converts, and its value is false. A default applies
    // to a missing key or to a kind that has no conversion, as for the date further down.
    EXPECT_FALSE(list.getBool("trueText", true)) << "only \"yes\" is a true text";
    EXPECT_TRUE(list.getBool("two"));
    EXPECT_FALSE(list.getBool("zero", true));
    EXPECT_TRUE(list.getBool("missing", true));
    // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Rounding
    // away from zero would give 3 and -3.
    EXPECT_EQ(list.getInt("half"), 2);
    EXPECT_EQ(list.getInt("threeHalves"), 4);
    EXPECT_EQ(list.getInt("minusHalf"), -2);
    // Blanks around a number in a text are ignored.
    EXPECT_EQ(list.getInt("number"), 12);
    EXPECT_EQ(list.getInt("on"), 1);
    EXPECT_EQ(list.getFloat("real"), 1.25f);
    EXPECT_EQ(list.getDouble("two"), 2.0);
    EXPECT_EQ(list.getString("two"), "2");
    EXPECT_EQ(list.getString("on"), "True");
    EXPECT_EQ(list.getString("half"), "2.5");
    EXPECT_EQ(list.getString("missing", "fallback"), "fallback");
    EXPECT_EQ(list.getDate("date"), DateTime(2024, 5, 1, 12, 30, 0));

    // Values that do not convert give the default and a warning, never a failure of the caller.
    testkit::LogCapture log;
    // A text must hold a whole number to be read as int. The text "1.25" is refused, although a
    // real value of 2.5 is rounded.
    EXPECT_EQ(list.getInt("real", -1), -1);
    // 1e12 does not fit into 32 bits, so the default is given instead of a cut or wrapped number.
    EXPECT_EQ(list.getInt("huge", -1), -1);
    EXPECT_EQ(list.getInt("date", -1), -1);
    EXPECT_EQ(list.getFloat("trueText", -1.0f), -1.0f);
    EXPECT_EQ(list.getDate("number", DateTime::MinValue()), DateTime::MinValue());
    EXPECT_TRUE(list.getBool("date", true));
    // One warning for each of the six calls above. The missing keys read earlier would not count
    // even with the capture in place before them being irrelevant here, since it starts after
    // those reads.
    EXPECT_EQ(log.Count(LogLevel::Warning), 6u);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "GameEnginePropertyList: cannot read real as int: text 1.25"));
}

// A missing key counts from zero, so the first call stores 5 and returns it. The second finds the
// same entry despite the other letter case.
TEST(PropertyListSetters, AddIntCountsUpFromNothing) {
    GameEnginePropertyList list;
    EXPECT_EQ(list.addInt("Sessions", 5), 5);
    EXPECT_EQ(list.addInt("sessions", 1), 6);
    EXPECT_EQ(list.getInt("Sessions"), 6);
    list.Set("Wide", int64_t{40});
    EXPECT_EQ(list.addInt("Wide", 2), 42) << "a 64-bit integer that fits";
    list.setInt("Max", std::numeric_limits<int32_t>::max());
    // The sum passes the largest 32-bit value by one and continues at the smallest, so the call
    // still succeeds; a counter near the limit turns negative.
    EXPECT_EQ(list.addInt("Max", 1), std::numeric_limits<int32_t>::min()) << "wraps as unchecked integers do";

    EXPECT_EQ(list.setString("s", "v"), "v");
    EXPECT_EQ(list.setDouble("d", 0.5), 0.5);
    EXPECT_TRUE(list.setBool("b", true));
}

// Only an integer is counted up: anything else fails the call and stays as it was, so that a value of
// another kind is never lost to a counter.
TEST(PropertyListSetters, AddIntOnAValueThatIsNoIntegerFailsAndKeepsIt) {
    GameEnginePropertyList nested;
    nested.setInt("Inner", 1);
    // Several of these could be read as an int by getInt, such as the text "7", the real 2.0f and
    // true, yet addInt refuses them. The shifted integer is of the right kind but, at 2 to the
    // power of 40, too large for 32 bits.
    const ValueObject kept[] = {
        ValueObject("7"),
        ValueObject(2.0f),
        ValueObject(3.0),
        ValueObject(true),
        ValueObject(int64_t{1} << 40),
        ValueObject(DateTime(2024, 5, 1, 0, 0, 0, DateTimeKind::Utc)),
        ValueObject(nested),
        ValueObject(GameEnginePropertyList::Array{ValueObject(1)}),
        ValueObject(GameEnginePropertyList::Data{"8"}),
    };
    for (const ValueObject& value : kept) {
        SCOPED_TRACE(value.ToString());
        GameEnginePropertyList list;
        list.Set("Counter", value);
        testkit::LogCapture log;
        // The key is spelled differently from the stored one on purpose: the entry must still be
        // found, and the warning names the key as the caller wrote it.
        EXPECT_EQ(list.addInt("counter", 2), std::nullopt);
        ASSERT_NE(list.Find("Counter"), nullptr);
        // Compares the whole value, so a change of kind would be noticed as well as a change of
        // content.
        EXPECT_EQ(*list.Find("Counter"), value);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "GameEnginePropertyList: cannot read counter as int: "));
    }
}

}  // namespace
}  // namespace courtrover
