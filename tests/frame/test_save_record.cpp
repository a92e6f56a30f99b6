// The save record: its 318 members in the blocks' order, every block's copy both ways, the JSON form
// (int64 exact, floats that read back the same, older and foreign members), and the local file's two
// forms.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "cafe/BookCafeManager.h"
#include "frame/DataManager.h"
#include "frame/GameManager.h"
#include "frame/SaveBlocks.h"
#include "frame/SaveJson.h"
#include "frame/save_rules.h"
#include "frame/UIManager.h"
#include "harness/GameHarness.h"
#include "items/ItemManager.h"
#include "platform/base64.h"
#include "platform/files.h"
#include "platform/kv_store.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// Fields the copy does not carry both ways: written only, never copied, or kept by the record itself.
const std::set<std::string> kOneWay = {"timeAfterLastPlay", "buyPopUpLevel", "continueAdCnt", "lastCloudSaveDate",
                                       "StoreGeneration"};

// Gives every member of a block a value unlike its default, different from member to member.
// Lists take the length the manager already gives them (three entries when it gives none).
void Fill(SaveData& d, const SaveBlock& block, const SaveData& lengths) {
  int n = 1;
  for (const auto& [name, member] : block.members) {
    ++n;
    std::visit(
        [&](auto pointer) {
          auto& field = d.*pointer;
          using T = std::remove_cvref_t<decltype(field)>;
          if constexpr (std::is_same_v<T, int64_t>) {
            field = 5'000'000'000'000LL + n;
          } else if constexpr (std::is_same_v<T, int32_t>) {
            field = 1000 + n;
          } else if constexpr (std::is_same_v<T, float>) {
            field = 0.25f + static_cast<float>(n);
          } else if constexpr (std::is_same_v<T, bool>) {
            field = true;
          } else if constexpr (std::is_same_v<T, std::string>) {
            field = "text " + std::to_string(n);
          } else {
            const size_t size = (lengths.*pointer).empty() ? 3 : (lengths.*pointer).size();
            field.clear();
            for (size_t i = 0; i < size; ++i) {
              using E = typename T::value_type;
              if constexpr (std::is_same_v<E, bool>) {
                field.push_back(i % 2 == 0);
              } else {
                field.push_back(static_cast<E>(n + static_cast<int>(i)));
              }
            }
          }
        },
        member);
  }
}

Json Member(const SaveData& d, const RecordMember& member, const std::vector<SaveBlock>& blocks) {
  // One member as the file holds it: the record written out, the member picked.
  (void)blocks;
  return std::visit(
      [&d](auto pointer) -> Json {
        const auto& field = d.*pointer;
        using T = std::remove_cvref_t<decltype(field)>;
        if constexpr (std::is_same_v<T, std::vector<bool>>) {
          Json list = Json::array();
          for (bool v : field) list.push_back(v);
          return list;
        } else {
          return Json(field);
        }
      },
      member);
}

TEST(SaveRecord, ADefaultRecordWrites318MembersInOrderWith73EmptyLists) {
  SceneRig rig;
  const std::vector<SaveBlock>& blocks = rig.scene->dataManager->saveBlocks;
  ASSERT_EQ(blocks.size(), 27u);
  Json j = Json::parse(SaveDataToJsonText(SaveData{}, blocks));
  ASSERT_EQ(j.size(), 318u);
  // Store values the file took in later: -1 says a file did not have them.
  const std::set<std::string> addedLater = {"ComicBookRentalCnt", "ComicBookRentalLevel", "ComicBookCleanCnt",
                                            "ComicBookCleanLevel", "QuizRightAnswerCnt", "QuizRightAnswerLevel",
                                            "CatNipTutoTalkIndex"};
  size_t arrays = 0;
  auto it = j.begin();
  for (const SaveBlock& block : blocks) {
    for (const auto& [name, member] : block.members) {
      EXPECT_EQ(it.key(), name);
      if (it->is_array()) {
        EXPECT_TRUE(it->empty()) << name;
        ++arrays;
      } else if (it->is_boolean()) {
        EXPECT_FALSE(it->get<bool>()) << name;
      } else if (it->is_number()) {
        EXPECT_EQ(it->get<double>(), addedLater.count(name) ? -1 : 0) << name;
      }
      ++it;
    }
  }
  EXPECT_EQ(arrays, 73u + 47u);  // the 73 lists and the 47 arrays, all empty
  EXPECT_EQ(j.dump(2), SaveDataToJsonText(SaveData{}, blocks));  // pretty-printed
}

TEST(SaveRecord, EveryBlockCopiesBothWays) {
  SceneRig rig;
  rig.scene->itemManager->MakeItemGenerate();
  const std::vector<SaveBlock>& blocks = rig.scene->dataManager->saveBlocks;
  for (const SaveBlock& block : blocks) {
    SaveData lengths;
    for (const auto& save : block.saves) save(lengths);
    SaveData filled;
    Fill(filled, block, lengths);
    for (const auto& restore : block.restores) restore(filled);
    SaveData saved;
    for (const auto& save : block.saves) save(saved);
    for (const auto& [name, member] : block.members) {
      if (kOneWay.count(name)) continue;
      Json want = Member(filled, member, blocks), got = Member(saved, member, blocks);
      if (want.is_array()) {
        // A list may come back longer: the owner's own entries beyond the file's stay.
        ASSERT_GE(got.size(), want.size()) << block.owner << "." << name;
        got.erase(got.begin() + static_cast<std::ptrdiff_t>(want.size()), got.end());
      }
      EXPECT_EQ(got, want) << block.owner << "." << name;
    }
  }
}

TEST(SaveRecord, JsonRoundTripKeepsEveryValueAndTheInt64Extremes) {
  SceneRig rig;
  const std::vector<SaveBlock>& blocks = rig.scene->dataManager->saveBlocks;
  SaveData record;
  for (const SaveBlock& block : blocks) Fill(record, block, SaveData{});
  record.CatKindVisitLevel = {0.1f, 1.0f / 3.0f, std::numeric_limits<float>::max(), -0.0f};
  for (int64_t money : {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()}) {
    record.Money = money;
    const std::string text = SaveDataToJsonText(record, blocks);
    std::optional<SaveData> back = SaveDataFromJsonText(text, blocks);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Money, money);
    EXPECT_EQ(back->CatKindVisitLevel, record.CatKindVisitLevel);
    EXPECT_EQ(SaveDataToJsonText(*back, blocks), text);
  }
}

// The text is written member by member; it is the very text the JSON library prints for the record's
// document pretty-printed, for awkward numbers and texts too.
TEST(SaveRecord, TheTextIsTheLibrarysPrettyPrintedDocument) {
  SceneRig rig;
  const std::vector<SaveBlock>& blocks = rig.scene->dataManager->saveBlocks;
  SaveData filled;
  for (const SaveBlock& block : blocks) Fill(filled, block, SaveData{});
  SaveData awkward = filled;
  awkward.CatKindVisitLevel = {0.1f,  1.0f / 3.0f, std::numeric_limits<float>::max(), -0.0f,
                               std::numeric_limits<float>::denorm_min(), 1e-7f, 123456792.0f, -2.5e12f, 100000.0f};
  awkward.Money = std::numeric_limits<int64_t>::min();
  awkward.CashMoney = std::numeric_limits<int32_t>::min();
  awkward.DayMissionExitDate = "quote \" back\\slash \t tab \x01 \x7f 고양이 카페 ☕ 🐈 /";
  awkward.lastCloudSaveDate = "";
  SaveData empty;
  for (const SaveData* record : {&empty, &filled, &awkward}) {
    Json document = Json::object();
    for (const SaveBlock& block : blocks)
      for (const auto& [name, member] : block.members) document[name] = Member(*record, member, blocks);
    EXPECT_EQ(SaveDataToJsonText(*record, blocks), document.dump(2));
  }
}

TEST(SaveRecord, ReadingTakesOlderForeignAndReorderedTextsAndRefusesWrongTypes) {
  SceneRig rig;
  const std::vector<SaveBlock>& blocks = rig.scene->dataManager->saveBlocks;
  // An older text lacks most members; a foreign one is ignored; order does not matter.
  auto older = SaveDataFromJsonText(R"({"noSuchField": [1, 2], "CashMoney": 7, "Money": 12})", blocks);
  ASSERT_TRUE(older);
  EXPECT_EQ(older->Money, 12);
  EXPECT_EQ(older->CashMoney, 7);
  EXPECT_TRUE(older->countBool.empty());
  EXPECT_EQ(older->DayMissionExitDate, "");

  struct Case {
    const char* text;
    bool readable;
  };
  const Case cases[] = {
      {R"({"CashMoney": "7"})", false},          // a text where a number belongs
      {R"({"CashMoney": 3000000000})", false},   // past the 32-bit range
      {R"({"countBool": [true, 1]})", false},    // a number in a list of flags
      {R"({"CatKindVisitLevel": [1e300]})", false},
      {R"({"DayMissionExitDate": null})", true},  // an unset text
      {R"([1, 2, 3])", false},
      {R"({"Money": 1)", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(SaveDataFromJsonText(c.text, blocks).has_value(), c.readable) << c.text;
}

// The reader takes the members from the parser's events: what it makes of awkward texts is what a
// document of the text gives (the last of two members of one name counts, foreign members of any shape
// are passed over, a list is checked up to the longest list the game keeps).
TEST(SaveRecord, AwkwardTextsReadAsTheirDocumentReads) {
  SceneRig rig;
  const std::vector<SaveBlock>& blocks = rig.scene->dataManager->saveBlocks;
  struct Case {
    std::string text;
    bool readable;
  };
  auto flags = [](size_t badAt) {
    std::string text = R"({"countBool": [)";
    for (size_t i = 0; i < save_rules::kLongestList + 5; ++i) text += std::string(i ? ", " : "") + (i == badAt ? "7" : "true");
    return text + "]}";
  };
  const Case cases[] = {
      {R"({"CashMoney": 1, "CashMoney": "x"})", false},  // the last one counts
      {R"({"CashMoney": "x", "CashMoney": 1})", true},
      {R"({"noSuchField": {"a": [1, {"b": [2, "c"]}]}, "Money": 3})", true},
      {R"({"countBool": [true, [false]]})", false},  // a list inside a list
      {R"({"countBool": {"a": true}})", false},
      {R"({"countBool": null, "DayMissionExitDate": null})", true},
      {R"({"CashMoney": null})", false},
      {R"({"DayMissionExitDate": [1]})", false},
      {R"({"CatKindVisitLevel": [1, 2.5, -3, 18446744073709551615]})", true},
      {R"({"Money": 18446744073709551615})", true},  // read as a 64-bit integer, as a document reads it
      {R"({"Money": 1e3})", false},
      {R"({"Money": 100000000000000000000})", false},  // past 64 bits: a float
      {R"({"DayMissionExitDate": "caf\u00e9 \ud83d\udc08 \"q\""})", true},
      {R"({"DayMissionExitDate": "\ud83d"})", false},  // half a character
      {R"({"Money": 1} x)", false},
      {R"("a text")", false},
      {"null", false},
      {"{}", true},
      {R"({"DayMissionExitDate": "no end)", false},
      // Numbers as JSON writes them, and a few it does not.
      {R"({"Money": -0, "CashMoney": 0, "CatKindVisitLevel": [0, -0.0, 1.5e+3, 2E-2, 7, 1e-400]})", true},
      {R"({"Money": 01})", false},
      {R"({"Money": -})", false},
      {R"({"Money": 1.0})", false},
      {R"({"CatKindVisitLevel": [1e400]})", false},
      {R"({"CatKindVisitLevel": [1.]})", false},
      {R"({"Money": 5x})", false},
      {" \n{ \"countBool\" :[ ] ,\"Money\":-9223372036854775808 }\n ", true},
      {R"({"Money": -9223372036854775809})", false},  // past 64 bits: a float
      {R"({"countBool": [[[[[true]]]]]})", false},
      {R"({"DayMissionExitDate": "tab	inside"})", false},
      {"{\"DayMissionExitDate\": \"del \x7f\"}", true},
      {flags(save_rules::kLongestList + 2), true},  // past the cut: never read
      {flags(save_rules::kLongestList - 1), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SaveDataFromJsonText(c.text, blocks).has_value(), c.readable) << c.text.substr(0, 80);
  }
  EXPECT_EQ(SaveDataFromJsonText(cases[1].text, blocks)->CashMoney, 1);
  EXPECT_EQ(SaveDataFromJsonText(cases[9].text, blocks)->Money, -1);
  EXPECT_EQ(SaveDataFromJsonText(cases[12].text, blocks)->DayMissionExitDate, "café 🐈 \"q\"");
  EXPECT_EQ(SaveDataFromJsonText(cases[8].text, blocks)->CatKindVisitLevel,
            (std::vector<float>{1, 2.5f, -3, 18446744073709551615.0f}));
  EXPECT_EQ(SaveDataFromJsonText(flags(save_rules::kLongestList + 2), blocks)->countBool.size(), save_rules::kLongestList);
}

TEST(SaveRecord, NotANumberNeverReachesTheFile) {
  SceneRig rig;
  SaveData record;
  record.appraisalTime = std::numeric_limits<float>::quiet_NaN();
  record.CatKindVisitLevel = {std::numeric_limits<float>::infinity()};
  const std::string text = SaveDataToJsonText(record, rig.scene->dataManager->saveBlocks);
  Json j = Json::parse(text);
  EXPECT_EQ(j["appraisalTime"], 0.0);
  EXPECT_EQ(j["CatKindVisitLevel"][0], 0.0);
  EXPECT_TRUE(SaveDataFromJsonText(text, rig.scene->dataManager->saveBlocks));
}

// ---- The local file ----

class SaveFileTest : public ::testing::Test {
 protected:
  // The file as the last save left it, once its writer is done.
  std::string FileText() {
    data.WaitForSaveFile();
    return *rig.owned.dataFolder->ReadAllText(DataManager::kFileName);
  }
  void WriteFile(const std::string& text) {
    data.WaitForSaveFile();
    ASSERT_TRUE(rig.owned.dataFolder->WriteAllText(DataManager::kFileName, text));
  }

  SceneRig rig;
  DataManager& data = *rig.scene->dataManager;
  GameManager& gm = *rig.scene->gameManager;
};

TEST_F(SaveFileTest, SaveWritesBase64OfTheJsonAndARestoreBringsItBack) {
  gm.SetMoney(std::numeric_limits<int64_t>::max());
  rig.scene->uIManager->appraisalTime = 12.5f;
  data.SaveDataToJson();
  std::optional<std::string> json = platform::Base64Decode(FileText());
  ASSERT_TRUE(json);
  EXPECT_EQ(Json::parse(*json)["Money"].get<int64_t>(), std::numeric_limits<int64_t>::max());

  // A start on a new store (a change after the save would be newer than the file, and kept).
  TestSessionOptions sameFolder;
  sameFolder.dataDir = rig.owned.dataFolder->Root();
  SceneRig fresh(sameFolder);
  ASSERT_TRUE(fresh.scene->dataManager->LoadFromFile());
  EXPECT_EQ(fresh.scene->gameManager->Money(), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(fresh.owned.store->GetString("Money"), "9223372036854775807");
  EXPECT_FLOAT_EQ(fresh.scene->uIManager->appraisalTime, 12.5f);
}

TEST_F(SaveFileTest, PlainJsonRestoresLikeItsBase64Form) {
  rig.scene->itemManager->MakeItemGenerate();
  rig.scene->bookCafeManager->countBool = {false, true, false, false};
  data.SaveDataToJson();
  const std::string json = *platform::Base64Decode(FileText());
  rig.scene->bookCafeManager->countBool.clear();
  WriteFile(json);
  ASSERT_TRUE(data.LoadFromFile());
  EXPECT_TRUE(rig.scene->bookCafeManager->countBool[1]);
}

TEST_F(SaveFileTest, AListChangedAfterARestoreShowsInTheNextSave) {
  rig.scene->bookCafeManager->comicBookCount = {1, 2};
  data.SaveDataToJson();
  ASSERT_TRUE(data.LoadFromFile());
  rig.scene->bookCafeManager->comicBookCount.push_back(9);
  data.SaveDataToJson();
  Json j = Json::parse(*platform::Base64Decode(FileText()));
  EXPECT_EQ(j["comicBookCount"], Json::array({1, 2, 9}));
}

TEST_F(SaveFileTest, TheCloudDateIsTheRecordsOwnAndOneWayFieldsStayOneWay) {
  data.saveData.lastCloudSaveDate = "2026-03-02 10:00:00";
  rig.scene->uIManager->lastCloudSaveDate = "something else";
  data.saveData.buyPopUpLevel = 4;
  data.SaveDataToJson();
  Json j = Json::parse(*platform::Base64Decode(FileText()));
  EXPECT_EQ(j["lastCloudSaveDate"], "2026-03-02 10:00:00");
  EXPECT_EQ(j["buyPopUpLevel"], 0);
  ASSERT_TRUE(data.LoadFromFile());
  EXPECT_EQ(rig.scene->uIManager->lastCloudSaveDate, "2026-03-02 10:00:00");
}

TEST_F(SaveFileTest, ItemOwnershipFromAnOlderFileIsPaddedToTheCatalogue) {
  rig.scene->itemManager->MakeItemGenerate();
  data.SaveDataToJson();
  Json older = Json::parse(*platform::Base64Decode(FileText()));
  older["bookBuyBool"] = Json::array({true});
  older["recipeBuyBool"] = Json::array();
  older["kitchenItemBuyBool"] = Json::array({true, true});
  older["specialUseBool"] = Json::array();
  WriteFile(older.dump());
  TestSessionOptions sameFolder;
  sameFolder.dataDir = rig.owned.dataFolder->Root();
  SceneRig fresh(sameFolder);
  ASSERT_TRUE(fresh.scene->dataManager->LoadFromFile());
  ItemManager& items = *fresh.scene->itemManager;
  ASSERT_EQ(items.bookBuyBool.size(), 45u);
  EXPECT_TRUE(items.bookBuyBool[0]);
  EXPECT_FALSE(items.bookBuyBool[44]);
  EXPECT_EQ(items.recipeBuyBool.size(), 62u);
  EXPECT_EQ(items.kitchenItemBuyBool.size(), 60u);
  EXPECT_EQ(items.specialUseBool.size(), 100u);  // the interior restore fills an empty one
}

TEST_F(SaveFileTest, EveryCutOfASaveAndRandomBytesReadAsNothingOrAsAWholeRecord) {
  gm.SetMoney(777);
  rig.scene->bookCafeManager->countBool = {true, false, false, false};
  data.SaveDataToJson();
  const std::string file = FileText();
  const std::string json = *platform::Base64Decode(file);
  std::vector<std::string> texts;
  for (size_t n = 0; n < json.size(); ++n) texts.push_back(json.substr(0, n));
  for (size_t n = 0; n < file.size(); n += 3) texts.push_back(file.substr(0, n));
  uint32_t seed = 12345;
  for (int i = 0; i < 200; ++i) {
    std::string noise(static_cast<size_t>(1 + i * 7), '\0');
    for (char& c : noise) {
      seed = seed * 1664525u + 1013904223u;
      c = static_cast<char>(seed >> 24);
    }
    texts.push_back(noise);
    texts.push_back("{" + noise);
  }
  for (const std::string& text : texts) {
    std::optional<std::string> decoded = DecodeSaveFile(text);
    if (!decoded) continue;
    std::optional<SaveData> record = SaveDataFromJsonText(*decoded, data.saveBlocks);
    // A cut JSON object is never whole; a cut Base64 text may decode, but never to a whole record.
    if (record) {
      EXPECT_EQ(text, file) << text.size();
    }
  }
}

TEST_F(SaveFileTest, ABadFileFallsBackToTheKeptOneAndNeverRestoresHalf) {
  rig.scene->itemManager->MakeItemGenerate();
  std::vector<int32_t>& marker = rig.scene->bookCafeManager->comicBookCount;
  marker = {777};
  data.SaveDataToJson();
  data.WaitForSaveFile();  // on disk before the next save, which keeps it
  marker = {778};
  data.SaveDataToJson();  // the 777 file is now the kept previous one
  const std::string good = FileText();
  for (const std::string& bad : {good.substr(0, good.size() / 2), std::string("{\"Money\": 5, \"CashMoney\": \"x\"}"),
                                 std::string("\x01\x02garbage"), std::string()}) {
    marker = {1};
    WriteFile(bad);  // the good 778 file becomes the kept one
    ASSERT_TRUE(data.LoadFromFile());
    ASSERT_FALSE(marker.empty());
    EXPECT_EQ(marker[0], 778);
    WriteFile(good);
  }
}

TEST_F(SaveFileTest, AnUnreadableFileIsNeverSavedOverTheGoodOne) {
  gm.SetMoney(500);
  data.SaveDataToJson();
  data.WaitForSaveFile();
  data.SaveDataToJson();  // the good file is also the kept previous one
  WriteFile("not a save");  // a damaged file; the good one is kept beside it
  ASSERT_TRUE(data.LoadFromFile());
  EXPECT_EQ(gm.Money(), 500);
  gm.SetMoney(600);
  data.SaveDataToJson();
  // Both the file and the one kept beside it are whole records now.
  ASSERT_TRUE(data.LoadFromFile());
  EXPECT_EQ(gm.Money(), 600);
  WriteFile("garbage again");
  ASSERT_TRUE(data.LoadFromFile());
  EXPECT_EQ(gm.Money(), 600);

  // Neither readable: nothing is restored and the values stay as they are.
  SceneRig fresh;
  ASSERT_TRUE(fresh.owned.dataFolder->WriteAllText(DataManager::kFileName, "x"));
  ASSERT_TRUE(fresh.owned.dataFolder->WriteAllText(DataManager::kFileName, "y"));
  fresh.scene->gameManager->SetMoney(33);
  EXPECT_FALSE(fresh.scene->dataManager->LoadFromFile());
  EXPECT_TRUE(fresh.scene->dataManager->saveFileUnreadable);
  EXPECT_EQ(fresh.scene->gameManager->Money(), 33);
}

// On the store the game uses: a change made after a save in the same frame (the quit's own, after its
// save) is newer than the file, and the next start keeps it.
TEST(SaveAndStore, AChangeMadeAfterTheSaveOutlivesTheRestart) {
  char pattern[] = "/tmp/catcafe-save-store-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string folder = pattern;
  TestSessionOptions options;
  options.dataDir = folder;
  options.store = [folder] { return platform::SqliteKeyValueStore::Open(folder + "/prefs.sqlite"); };
  {
    SceneRig rig(options);
    rig.scene->gameManager->SetMoney(100);
    rig.scene->dataManager->SaveDataToJson();
    rig.scene->gameManager->SetMoney(250);
    rig.scene->dataManager->WaitUntilKept();
  }
  {
    SceneRig rig(options);
    ASSERT_TRUE(rig.scene->dataManager->LoadFromFile());
    EXPECT_EQ(rig.scene->gameManager->Money(), 250);
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

}  // namespace
}  // namespace game
