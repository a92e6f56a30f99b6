// The authored texts' one-pass reader against a reading of the whole JSON document: the same table for
// every shipped file, for hand-made edge cases and for thousands of damaged copies of a small file.
#include <gtest/gtest.h>

#include <charconv>
#include <optional>
#include <random>
#include <thread>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets.h"
#include "platform/authored_texts.h"

namespace {

using platform::AuthoredTexts;

// What the table is by definition: the whole document read, then each row's asked fields picked out.
AuthoredTexts ReadThroughDocument(const std::string& text, const std::vector<std::string>& fields) {
  // An empty table is the answer to every refusal below, so a document that cannot be read and one
  // without a usable row look the same to the callers.
  AuthoredTexts texts;
  // With exceptions off, nlohmann::json gives back a discarded value for malformed text, and that
  // value fails is_object() just as a list or a bare string does. One bad byte after many good
  // rows therefore empties the whole table, and the one-pass reader has to agree although it met
  // the good rows first.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!doc.is_object()) return texts;
  // The walk follows the order of the key texts, not of the document, and a key written twice
  // keeps its last value. So of "7" and "07", which both give id 7, "07" comes first and the row
  // under "7" stays, whichever was written last.
  for (const auto& [key, row] : doc.items()) {
    int id = 0;
    // from_chars takes a minus sign and leading zeros but no plus sign or blank, and reports a
    // value too large for int. Comparing end with the end of the key refuses a partly read one:
    // "1x" gives 1 but stops before the x.
    auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
    if (!row.is_object() || error != std::errc() || end != key.data() + key.size()) continue;
    // The entry is made before the languages are looked at, so {"1": {}} yields id 1 with blank
    // texts, while {"1": 3} yields no entry.
    auto& out = texts[id];
    for (size_t l = 0; l < platform::kTextLanguageKeys.size(); ++l) {
      // Reset before the search, so a language holds one string per asked field even when it is
      // absent. The reset also makes a second key for the same id replace the earlier row whole:
      // "07" with English and then "7" with just Japanese leaves the English texts blank.
      out[l].assign(fields.size(), std::string());
      auto lang = row.find(platform::kTextLanguageKeys[l]);
      if (lang == row.end() || !lang->is_object()) continue;
      // Texts are stored by their position in the request, so a field asked for twice fills both
      // places.
      for (size_t f = 0; f < fields.size(); ++f) {
        auto it = lang->find(fields[f]);
        // A number, list or object under an asked field leaves the blank string in place; the row
        // is kept.
        if (it != lang->end() && it->is_string()) out[l][f] = it->get<std::string>();
      }
    }
  }
  return texts;
}

TEST(AuthoredTexts, EveryShippedFileReadsAsTheWholeDocumentDoes) {
  struct Shipped {
    const char* file;
    std::vector<std::string> fields;
  };
  const std::vector<Shipped> files = {
      {"comic_room/quests.json", {"title", "desc"}},
      {"comic_room/index_parts.json", {"title"}},
      {"stories/cat_scripts.json", {"talk"}},
      {"stories/cat_quests.json", {"name", "desc", "goal1", "goal2", "goal3"}},
      {"group_rooms/reservations.json", {"desc", "talk", "name"}},
      {"group_rooms/tutorial.json", {"line"}},
      {"group_rooms/cutscenes.json", {"line"}},
      {"items/kitchen.json", {"name", "desc"}},
      {"items/recipes.json", {"name", "desc"}},
      {"items/book_cafe.json", {"name", "desc"}},
      {"garret/garden_tutorial.json", {"line"}},
      {"garret/garret_cats.json", {"name", "desc"}},
      {"garret/garret_tutorial.json", {"line"}},
      {"missions/quests.json", {"title", "desc"}},
      {"catalogue/picture_diaries.json", {"title", "desc", "title2", "desc2"}},
      {"catalogue/guest_cats.json", {"name", "greeting", "desc", "likeBook", "likeCook", "visit"}},
  };
  for (const Shipped& shipped : files) {
    SCOPED_TRACE(shipped.file);
    const std::optional<std::string> text = platform::ReadDataFile(shipped.file);
    // Stops here when a file is missing, since the next line dereferences the text.
    ASSERT_TRUE(text.has_value());
    const AuthoredTexts expected = ReadThroughDocument(*text, shipped.fields);
    // Two empty tables would compare equal, so this shows that there are rows to compare.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(platform::ReadAuthoredTexts(shipped.file, shipped.fields), expected);
  }
  EXPECT_TRUE(platform::ReadAuthoredTexts("no/such_file.json", {"name"}).empty());
}

TEST(AuthoredTexts, EdgeCasesReadAsTheWholeDocumentDoes) {
  const std::vector<std::string> fields = {"name", "desc", "name"};
  // No expected tables are written down: the document reading decides each case. For instance
  // {"name": "a", "name": 5} has to give a blank name and the reverse order "a", because the last
  // value counts even when it is no string.
  const std::vector<std::string> cases = {
      R"({"1": {"en": {"name": "Tuna", "desc": "A fish"}, "ko": {"name": "참치"}}})",
      "\xEF\xBB\xBF{\"1\": {\"en\": {\"name\": \"after a byte-order mark\"}}}",
      "\xEF\xBB{\"1\": {}}",
      R"( {"1":{"en":{"name":"a"}}} )",
      R"({"1": {"en": {"name": "a"}}} x)",
      R"({"1": {"en": {"name": "a"}},})",
      R"({"1": {"en": {"name": "a"}}, "1": {"ja": {"name": "b"}}})",
      R"({"1": {"en": {"name": "a"}}, "1": "gone"})",
      R"({"7": {"en": {"name": "seven"}}, "07": {"en": {"name": "oh seven"}}, "-3": {"en": {"name": "minus"}}})",
      R"({"+1": {"en": {"name": "a"}}, " 1": {"en": {"name": "b"}}, "1x": {"en": {"name": "c"}}, "": {}})",
      R"({"99999999999": {"en": {"name": "too big for an id"}}})",
      R"({"1": {"en": {"name": "a"}, "en": "no object"}})",
      R"({"1": {"en": "no object", "en": {"name": "b"}}})",
      R"({"1": {"en": {"name": "a", "name": 5}}})",
      R"({"1": {"en": {"name": 5, "name": "a"}}})",
      R"({"1": {"en": {"name": {"nested": "x"}, "desc": ["x", {"name": "y"}]}}})",
      R"({"1": {"en": [{"name": "in a list"}], "x": {"en": {"name": "deeper"}}}})",
      R"({"1": [{"en": {"name": "row in a list"}}], "2": 3, "3": null, "4": true})",
      R"([{"1": {"en": {"name": "a"}}}])",
      R"("just text")",
      "",
      "   ",
      R"({"1": {"en": {"name": "a\"b\\c\/d\b\f\n\r\t"}}})",
      R"({"1": {"en": {"name": "\u00e9\u4E2D\ud83d\ude00\u0000end"}}})",
      R"({"1": {"en": {"name": "\ud83d"}}})",
      R"({"1": {"en": {"name": "\ud83dx"}}})",
      R"({"1": {"en": {"name": "\ud83d\u0041"}}})",
      R"({"1": {"en": {"name": "\ude00"}}})",
      R"({"1": {"en": {"name": "\u12"}}})",
      R"({"1": {"en": {"name": "\x"}}})",
      "{\"1\": {\"en\": {\"name\": \"tab\there\"}}}",
      "{\"1\": {\"en\": {\"name\": \"del\x7F ok\"}}}",
      "{\"1\": {\"en\": {\"name\": \"\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\"}}}",
      "{\"1\": {\"en\": {\"name\": \"\xC0\xAF\"}}}",
      "{\"1\": {\"en\": {\"name\": \"\xE0\x80\xAF\"}}}",
      "{\"1\": {\"en\": {\"name\": \"\xED\xA0\x80\"}}}",
      "{\"1\": {\"en\": {\"name\": \"\xF4\x90\x80\x80\"}}}",
      "{\"1\": {\"en\": {\"name\": \"\xF5\x80\x80\x80\"}}}",
      "{\"1\": {\"en\": {\"name\": \"\xE2\x82\"}}}",
      "{\"1\": {\"en\": {\"name\": \"cut",
      "{\"1\": {\"en\": {\"name\": \"a\"}}, \xC3\xA9: 1}",
      R"({"1": {"en": {"n": 0, "m": -0, "o": 12.5e-3, "p": 1E+2, "q": -7.0}}, "2": {"en": {"name": "b"}}})",
      R"({"1": {"en": {"n": 01}}})",
      R"({"1": {"en": {"n": 1.}}})",
      R"({"1": {"en": {"n": .5}}})",
      R"({"1": {"en": {"n": -}}})",
      R"({"1": {"en": {"n": 1e}}})",
      R"({"1": {"en": {"n": +1}}})",
      R"({"1": {"en": {"n": 1e400}}})",
      R"({"1": {"en": {"n": 1e-400, "name": "tiny is fine"}}})",
      R"({"1": {"en": {"n": 123456789012345678901234567890, "name": "wide"}}})",
      "{\"1\": {\"en\": {\"n\": " + std::string(400, '9') + "}}}",
      // Around the largest double, written out in full: 308 digits always fit, 309 may not.
      "{\"1\": {\"en\": {\"n\": -" + std::string(308, '9') + ".5, \"name\": \"fits\"}}}",
      "{\"1\": {\"en\": {\"n\": 1" + std::string(308, '0') + ".0, \"name\": \"fits\"}}}",
      "{\"1\": {\"en\": {\"n\": 2" + std::string(308, '0') + ", \"name\": \"too big\"}}}",
      "{\"1\": {\"en\": {\"n\": 0." + std::string(400, '7') + ", \"name\": \"long fraction\"}}}",
      R"({"1": {"en": {"n": tru}}})",
      R"({"1": {"en": {"n": nul, "name": "a"}}})",
      R"({"1": {"en": {"name": "a"} /* note */ }})",
      R"({"1" {"en": {}}})",
      R"({"1": {"en": {"name": "a"}})",
      R"({"1": {"en": {"name": "a"}}}})",
      R"({"1": {"en": {"name": "a"]}})",
      R"({1: {"en": {"name": "a"}}})",
      R"({"1": {"en": {"name": "a"}}, "2": {"zh_hans": {"desc": "b"}, "zh_hant": {"name": "c"}, "ja": {}}})",
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(platform::ReadAuthoredTextsFrom(text, fields), ReadThroughDocument(text, fields));
  }
}

TEST(AuthoredTexts, DamagedCopiesReadAsTheWholeDocumentDoes) {
  const std::string original =
      "\xEF\xBB\xBF{\"3\": {\"ko\": {\"name\": \"\xEC\xB0\xB8\xEC\xB9\x98\", \"desc\": \"a\\\"b\\u00e9\"},"
      " \"en\": {\"name\": \"Tuna\", \"x\": [1, -2.5e3, true, null]}}, \"03\": {\"en\": {\"name\": \"again\"}},"
      " \"12\": {\"ja\": {\"name\": \"\\ud83d\\ude00\", \"desc\": {\"deep\": \"no\"}}, \"zh_hans\": {\"name\": \"\xE2\x82\xAC\"}},"
      " \"x\": {\"en\": {\"name\": \"not an id\"}}, \"5\": \"no row\"}";
  const std::vector<std::string> fields = {"name", "desc"};
  ASSERT_FALSE(ReadThroughDocument(original, fields).empty());
  const std::string inserts = "{}[]\":,\\ u0123456789abcdefABCDEF.eE+-tfn\t\n\x80\xBF\xC3\xE2\xED\xF0\xF4\xFF";
  // The fixed seed repeats the same draws on each run, so the round number in a failure message
  // leads back to the same damage.
  std::mt19937 random(33);
  int accepted = 0;
  for (int round = 0; round < 4000; ++round) {
    std::string text = original;
    const int edits = 1 + static_cast<int>(random() % 3);
    // The emptiness check keeps the remainders by text.size() below from dividing by zero.
    for (int e = 0; e < edits && !text.empty(); ++e) {
      const size_t at = random() % text.size();
      // One byte is replaced, one is inserted, up to three are erased, or a run of up to eight is
      // copied to another place. erase and substr cut their counts at the end of the text, so
      // positions near the end need no special care.
      switch (random() % 4) {
        case 0: text[at] = inserts[random() % inserts.size()]; break;
        case 1: text.insert(at, 1, inserts[random() % inserts.size()]); break;
        case 2: text.erase(at, 1 + random() % 3); break;
        default: text.insert(at, text.substr(random() % text.size(), 1 + random() % 8)); break;
      }
    }
    const AuthoredTexts expected = ReadThroughDocument(text, fields);
    // A copy counts as accepted when at least one row came through, as happens when the damage
    // just changes a letter inside a text.
    if (!expected.empty()) ++accepted;
    ASSERT_EQ(platform::ReadAuthoredTextsFrom(text, fields), expected) << "round " << round << ": " << text;
  }
  // Both kinds of copy were met: some still read, most are refused.
  EXPECT_GT(accepted, 100);
  EXPECT_LT(accepted, 3900);
}

}  // namespace

namespace {

TEST(AuthoredTextsAhead, AReadingMadeAheadIsTakenOnceByTheSameRequest) {
  const std::vector<std::string> fields = {"title", "desc"};
  // Read before the object below exists, so this table comes straight from the file.
  const AuthoredTexts direct = platform::ReadAuthoredTexts("missions/quests.json", fields);
  ASSERT_FALSE(direct.empty());

  platform::AuthoredTextsAhead ahead({{"missions/quests.json", fields}, {"garret/garden_tutorial.json", {"line"}}});
  // The constructor alone registers both requests; Read has not run yet.
  EXPECT_EQ(platform::UntakenAuthoredTextsAhead().size(), 2u);
  // Until the join, EXPECT is used and not ASSERT: a fatal failure would leave the function with
  // the thread still joinable, and destroying such a thread ends the process.
  std::thread reader([&ahead] { ahead.Read(); });
  // Asked while the other thread may still be reading: it waits for that reading.
  EXPECT_EQ(platform::ReadAuthoredTexts("missions/quests.json", fields), direct);
  reader.join();
  ASSERT_EQ(platform::UntakenAuthoredTextsAhead().size(), 1u);
  // Other fields of a file read ahead are not that reading.
  platform::ReadAuthoredTexts("garret/garden_tutorial.json", {"title"});
  // A request has to match in file and in fields: asking for "title" leaves the reading for "line"
  // untaken.
  EXPECT_EQ(platform::UntakenAuthoredTextsAhead().size(), 1u);
  EXPECT_EQ(platform::ReadAuthoredTexts("garret/garden_tutorial.json", {"line"}),
            ReadThroughDocument(*platform::ReadDataFile("garret/garden_tutorial.json"), {"line"}));
  EXPECT_TRUE(platform::UntakenAuthoredTextsAhead().empty());
  // Taken once: the next asking reads the file again, to the same table.
  EXPECT_EQ(platform::ReadAuthoredTexts("missions/quests.json", fields), direct);
}

TEST(AuthoredTextsAhead, AReadingGivenUpLeavesTheFileToBeReadWhereItIsAsked) {
  const std::vector<std::string> fields = {"line"};
  {
    // Read is not called: the object is destroyed with its request open, and the call after the
    // block must neither wait for that request nor find it.
    platform::AuthoredTextsAhead ahead({{"group_rooms/tutorial.json", fields}});
  }
  EXPECT_EQ(platform::ReadAuthoredTexts("group_rooms/tutorial.json", fields),
            ReadThroughDocument(*platform::ReadDataFile("group_rooms/tutorial.json"), fields));
  EXPECT_TRUE(platform::UntakenAuthoredTextsAhead().empty());
}

}  // namespace
