/*
 * Builds the mission and quiz lists by joining the tables here, which hold rewards, counts and
 * item ids, with texts from JSON documents. Each generator clears its list and refills it in row
 * order, so a second call replaces the rows and a row's place in the list matches its number. Rows
 * about a story cat go through the index conversions between mission row, story cat and guest.
 * Texts keep the order of kLangKeys throughout, and a text that cannot be read becomes an empty
 * string.
 */
#include "missions/mission_tables.h"

#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "items/ItemCatalogue.h"
#include "platform/data_documents.h"

namespace game::mission_tables {

namespace {

using Type = MissionVO::MissionTypes;

// Keys of the five languages in data/missions/*.json, in the game's order.
constexpr std::array<const char*, 5> kLangKeys = {"ko", "en", "ja", "zh_hans", "zh_hant"};

// A missing or broken file gives an empty document: rows keep their given texts and show
// empty ones elsewhere rather than stopping the game.
nlohmann::json LoadData(const char* file) {
  std::optional<nlohmann::json> doc = platform::ReadDataDocument(std::string("missions/") + file);
  // A document whose top level is not an object, such as an array, is treated like a missing one.
  if (!doc || !doc->is_object()) return nlohmann::json::object();
  return std::move(*doc);
}

// A missing key or a value that is not a string gives an empty text, so a wrong type in the data
// does not throw.
std::string Text(const nlohmann::json& node, const char* key) {
  if (!node.is_object()) return {};
  auto it = node.find(key);
  return (it != node.end() && it->is_string()) ? it->get<std::string>() : std::string();
}

// Returns a reference into `node`, or to a static empty object when the key is absent, so calls
// can be chained without checks. The document must outlive the result: keep it in a local
// variable, as the generators do, and do not pass a temporary.
const nlohmann::json& Child(const nlohmann::json& node, const std::string& key) {
  static const nlohmann::json kEmpty = nlohmann::json::object();
  if (!node.is_object()) return kEmpty;
  auto it = node.find(key);
  return it != node.end() ? *it : kEmpty;
}

// Entry l of the result belongs to kLangKeys[l]; callers pick languages by that position, so
// reordering the keys would swap texts.
std::array<std::string, 5> FiveTexts(const nlohmann::json& node) {
  std::array<std::string, 5> out;
  for (int l = 0; l < 5; ++l) out[l] = Text(node, kLangKeys[l]);
  return out;
}

// Carries its row number because these rows are not consecutive; the table's own order does not
// matter.
struct PlainRow {
  int row;
  const char* ko;
  const char* en;
  const char* ja;
  const char* ch0;
  const char* ch1;
  int reward;
  int funcCnt;
  Type type;
};

// Cumulative rows that count one action each; the per-cat rows fill the gaps 6-21 and 26-41.
constexpr PlainRow kCumulativeRows[] = {
    {0, "물고기 줍기", "Picking up fish", "魚拾い", "捡鱼", "撿魚", 100, 10, Type::MoneyRamassageCnt},
    {1, "신규 고양이 오픈", "New cat visits", "新しい猫の訪問", "新猫访问", "新貓訪問", 1000, 0, Type::NewCatVisitCnt},
    {2, "설거지 횟수", "Dishes washed", "洗い物の回数", "刷碗次数", "刷碗次數", 150, 3, Type::DishWashingCnt},
    {3, "총 손님 누적 방문 횟수", "Total guest visits", "お客さんの累計来店数", "总顾客累计访问次数",
     "總顧客累計訪問次數", 50, 15, Type::TotalCatVisitCnt},
    {4, "만화책 보여주기 횟수", "Comic books shown", "漫画を見せた回数", "漫画书接待次数",
     "漫畫書接待次數", 100, 10, Type::ComicBookShowCnt},
    {5, "요리 제공 횟수", "Dishes served", "料理の提供回数", "菜肴招待次数", "菜餚招待次數", 100, 15,
     Type::CookOrderCnt},
    {22, "만화책 보유 수", "Comic books owned", "漫画の保有数", "漫画书购买数", "漫畫書購買數", 400, 0,
     Type::CatVisitCnt},
    {23, "레시피 보유 수", "Recipes owned", "レシピ保有数", "食谱拥有数", "食譜擁有數", 500, 0, Type::CatVisitCnt},
    {24, "아르바이트생 깨우기", "Waking up the staff", "職員を起こす", "唤醒员工", "喚醒員工", 150, 0, Type::CatVisitCnt},
    {25, "누적 광고 시청 횟수", "Adverts watched", "広告を見た回数", "广告观看次数", "廣告觀看次數", 500, 0,
     Type::CatVisitCnt},
    {42, "개다래 나무 물주기", "Silver-vine waterings", "マタタビ水やり", "葛枣浇水", "葛棗澆水", 100, 5, Type::CatVisitCnt},
};

// Story cats by story-cat index: Korean and English names of the per-cat visit rows.
struct CatNames {
  const char* ko;
  const char* en;
};
// Indexed by the result of CatKindOfRow, so the order is fixed: row 26 gives index 16, Berry.
// Moving an entry would put its name on another cat's mission.
constexpr CatNames kStoryCatNames[kStoryCatCount] = {
    {"티거", "Tigger"},   {"캔디", "Candy"},     {"해피", "Happy"},       {"포커스", "Focus"},
    {"네로", "Nero"},     {"하투", "Love"},      {"천사", "Angel"},       {"로로", "Loro"},
    {"샤", "Sha"},        {"토토", "Toto"},      {"아루", "Aru"},         {"화들이", "Hwadeul"},
    {"공작이", "Duke"},   {"독도", "Dokdo"},     {"머니", "Money"},       {"콜드", "Cold"},
    {"베리", "Berry"},    {"마로", "Maro"},      {"페로", "Pero"},        {"이에나", "Iena"},
    {"두리", "Duri"},     {"고소", "Goso"},      {"에몽", "Emon"},        {"까칠이", "Kkachil"},
    {"코코", "Coco"},     {"햇살이", "Sunlight"}, {"스타", "Star"},        {"통통이", "Tongtong"},
    {"점순이", "Jumsooni"}, {"또또", "Dodo"},    {"춘향이", "Chunhyang"}, {"킹냥이", "King"},
};

// Shared by the visit rows of all story cats.
constexpr int kCatVisitReward = 100;
constexpr int kCatVisitFuncCnt = 5;

// Has no row number, unlike PlainRow: the position in kDayRows is the row.
struct DayRow {
  const char* ko;
  const char* en;
  const char* ja;
  const char* ch0;
  const char* ch1;
  int reward;
  int funcCnt;
  Type type;
};

// Inserting a row in the middle shifts the ids of those after it. The ids start at 1000 as in the
// cumulative list, so an id alone does not tell which list a mission is from.
constexpr DayRow kDayRows[kDayMissionRowCount] = {
    {"물고기 줍기", "Picking up fish", "魚拾い", "捡鱼", "撿魚", 2000, 150, Type::MoneyRamassageCnt},
    {"설거지 횟수", "Dishes washed", "洗い物の回数", "刷碗次数", "刷碗次數", 1500, 50, Type::DishWashingCnt},
    {"만화책 보여주기 횟수", "Comic books shown", "漫画を見せた回数", "漫画书接待次数",
     "漫畫書接待次數", 3000, 100, Type::ComicBookShowCnt},
    {"요리 제공 횟수", "Dishes served", "料理の提供回数", "菜肴招待次数", "菜餚招待次數", 2500, 100,
     Type::CookOrderCnt},
    {"하루 손님 누적 방문 횟수", "Total guest visits", "お客さんの累計来店数", "总顾客累计访问次数",
     "總顧客累計訪問次數", 5000, 150, Type::TotalCatVisitCnt},
    {"광고 시청 횟수", "Adverts watched", "広告を見た回数", "广告观看次数", "廣告觀看次數", 10000, 2,
     Type::CatVisitCnt},
    {"단체방 이용하기", "Group room visits", "団体部屋を利用する", "集体房间使用", "集體房間使用", 5000, 5,
     Type::CatVisitCnt},
    {"만화책 대여 횟수", "Comic book rentals", "漫画の貸し出し回数", "漫画书借阅次数", "漫畫書借閱次數",
     5000, 15, Type::CatVisitCnt},
};

// New-cat missions by story-cat index: liked book and recipe ids and the English texts.
struct NewCatRow {
  int firstVisitIndex;
  int book0;
  int book1;  // 0 for a one-book cat
  int recipe;
  const char* enName;
  const char* enCook;
};

// The first column agrees with GuestIndexOfCatKind: it runs 0-15, then jumps to 23 for entry 16.
// Supply a row for each index below kNewCatMissionCount, because a left-out row would be
// zero-filled and its null English names cannot be assigned to a string.
constexpr NewCatRow kNewCatRows[kNewCatMissionCount] = {
    {0, 4001, 0, 5001, "Tiger-patterned cat\n'tigger'", "Mixed coffee"},
    {1, 4002, 0, 5004, "Cotton candy cat\n'candy'", "Cup noodles"},
    {2, 4003, 0, 5007, "Happy cat\n'Happy'", "Pepperoni pizza"},
    {3, 4004, 0, 5010, "Hypnotizing cat\n'Focus'", "Walnut cookies"},
    {4, 4005, 0, 5013, "Black cat\n'Nero'", "Rice and kimchi"},
    {5, 4006, 0, 5016, "Love cat\n'Love'", "Bottled water"},
    {6, 4007, 0, 5019, "A pure white cat\n'angel'", "French fries"},
    {7, 4008, 0, 5005, "Colorful cat\n'Loro'", "Jajang cup noodles"},
    {8, 4010, 0, 5009, "Sphinx cat\n'Sha'", "Chocolate chip cookies"},
    {9, 4011, 0, 5012, "An office cat\n'Toto'", "Onion ring snacks"},
    {10, 4013, 0, 5015, "Scarf cat\n'Aru'", "Gimbap (rice rolls)"},
    {11, 4016, 0, 5018, "Surprised cat\n'Hwadeul'", "Lemon soda"},
    {12, 4017, 0, 5020, "A noble cat\n'duke'", "Sausage and rice cake skewer"},
    {13, 4020, 0, 5022, "a patriotic cat\n'Dokdo'", "Latte"},
    {14, 4021, 0, 5025, "Rich cat\n'money'", "Udon"},
    {15, 4023, 0, 5027, "Refrigerator cat\n", "Croissant"},
    {23, 4009, 4024, 5028, "Blueberry cat\n'Berry'", "Puffed rice (macaroni)"},
    {24, 4012, 4027, 5030, "Small-eyed cat\n'Maro'", "Omelette rice"},
    {25, 4014, 4029, 5033, "Persian cat\n'Pero'", "Grape juice"},
    {26, 4015, 4030, 5035, "Spotted cat\n'Iena'", "Handmade pork cutlet"},
    {27, 4018, 4032, 5037, "A potbellied cat\n'Duri'", "Green tea latte with an extra shot"},
    {28, 4019, 4034, 5040, "Stain cat\n'Goso'", "Spicy grilled chicken legs"},
    {29, 4022, 4035, 5042, "Pocket cat\n'Emon'", "Army cereal"},
    {30, 4025, 4037, 5044, "Uncle cat\n'Kkachil'", "Rice burger"},
    {31, 4026, 4039, 5046, "Mask cat\n'Coco'", "Milk bubble tea"},
    {32, 4028, 4038, 5047, "Half-and-half cat\n'Sunlight'", "Cookie shake"},
    {33, 4031, 4040, 5048, "Fashionist cat\n'star'", "Fried chicken"},
    {34, 4033, 4041, 5049, "Tongjja cat\n'Tongtong'", "Assorted fried food"},
    {35, 4036, 4042, 5051, "Innocent cat\n'Jumsooni'", "Ssanghwa herbal tea"},
    {36, 4043, 0, 5055, "a district magistrate cat\n'Dodo'", "Grilled eel"},
    {37, 4044, 0, 5056, "A beautiful cat\n'Chunhyang'", "Wagashi (flower cakes)"},
    {38, 4045, 0, 5059, "KingWangJjang cat\n'King'", "Soy-marinated crab set meal"},
};

// Holds what the quiz document does not: the answer and the reward. The question's text is looked
// up by the same index, so a reordering must be made in both places.
struct QuizRow {
  bool answer;
  int reward;
};
constexpr QuizRow kQuizRows[kQuizCount] = {{true, 500},  {true, 1000}, {true, 1000}, {true, 1000},
                                           {true, 1000}, {true, 1000}, {true, 1000}};

// Gives the row its id, 1000 plus its number, and reorders the texts: the constructor takes Korean
// before the numbers and the other languages after them.
MissionVO MakeRow(int row, const char* ko, const char* en, const char* ja, const char* ch0, const char* ch1,
                  int reward, int funcCnt, Type type) {
  return MissionVO(1000 + row, ko, reward, funcCnt, type, en, ja, ch0, ch1);
}

}  // namespace

// Story cats fill two runs of rows with 22-25 between them: 6-21 become 0-15 and 26-41 become
// 16-31. Other rows give -1, which must not be used as an index.
int CatKindOfRow(int row) {
  if (row >= 6 && row <= 21) return row - 6;
  if (row >= 26 && row <= 41) return row - 10;
  return -1;
}

// The inverse of CatKindOfRow: 15 gives 21 and 16 gives 26. The index is not range-checked.
int RowOfCatKind(int s) { return s < 16 ? 6 + s : 10 + s; }

// Guest numbering leaves a gap of seven after the first sixteen story cats: 15 stays 15, while 16
// becomes 23.
int GuestIndexOfCatKind(int s) { return s < 16 ? s : s + 7; }

void CumulativeMissionGenerate(std::vector<MissionVO>& missionList) {
  const nlohmann::json catTexts = LoadData("cat_visit_missions.json");
  // Looks plain rows up by number. The pointers refer to the static table, so they stay valid
  // while the map is used.
  std::map<int, const PlainRow*> plain;
  for (const PlainRow& row : kCumulativeRows) plain[row.row] = &row;

  missionList.clear();
  missionList.reserve(kMissionRowCount);
  for (int row = 0; row < kMissionRowCount; ++row) {
    if (auto it = plain.find(row); it != plain.end()) {
      const PlainRow& r = *it->second;
      missionList.push_back(MakeRow(row, r.ko, r.en, r.ja, r.ch0, r.ch1, r.reward, r.funcCnt, r.type));
      continue;
    }
    // Reached only by rows absent from kCumulativeRows. That table must therefore hold each row
    // for which CatKindOfRow gives -1, or the name lookup below would read outside its array.
    const int s = CatKindOfRow(row);
    // Texts are keyed by mission id, not by row: row 26 is read from "1026".
    const nlohmann::json& texts = Child(catTexts, std::to_string(1000 + row));
    // Korean and English are put together from the cat's name, as in "Tigger's total visits" for
    // row 6; the other three languages come whole from the document and are empty if it lacks
    // them.
    const std::string ko = std::string(kStoryCatNames[s].ko) + " 누적 방문 횟수";
    const std::string en = std::string(kStoryCatNames[s].en) + "'s total visits";
    missionList.emplace_back(1000 + row, ko, kCatVisitReward, kCatVisitFuncCnt, Type::CatVisitCnt, en,
                             Text(texts, "ja"), Text(texts, "zh_hans"), Text(texts, "zh_hant"));
  }
}

// Takes all its texts from the table, so the daily missions do not depend on a data document.
void DayMissionGenerate(std::vector<MissionVO>& dayMissionList) {
  dayMissionList.clear();
  dayMissionList.reserve(kDayMissionRowCount);
  for (int row = 0; row < kDayMissionRowCount; ++row) {
    const DayRow& r = kDayRows[row];
    dayMissionList.push_back(MakeRow(row, r.ko, r.en, r.ja, r.ch0, r.ch1, r.reward, r.funcCnt, r.type));
  }
}

// Copies book titles out of the given items, so the book list must be filled before this runs;
// titles changed there later do not reach the missions.
void NewCatMissionGenerate(std::vector<GuestCatMissionVO>& catVisitMissionList,
                           const std::vector<ItemVO>& comicBookItemList) {
  const nlohmann::json catTexts = LoadData("new_cat_missions.json");
  catVisitMissionList.clear();
  catVisitMissionList.reserve(kNewCatMissionCount);
  for (int i = 0; i < kNewCatMissionCount; ++i) {
    const NewCatRow& r = kNewCatRows[i];
    const nlohmann::json& texts = Child(catTexts, std::to_string(i));
    std::vector<int> bookIds = {r.book0};
    if (r.book1 != 0) bookIds.push_back(r.book1);

    std::vector<int> books;
    std::array<std::vector<std::string>, 5> bookTitles;
    for (int id : bookIds) {
      // Turns an id into a number counted from zero: book 4001 becomes 0 and 4024 becomes 23.
      // Recipes get the same treatment below, counted from 5001.
      books.push_back(id - 4001);
      const ItemVO* item = FindItemById(comicBookItemList, id);
      // A book that is not found still adds an empty title, which keeps each language's titles in
      // step with `books`.
      bookTitles[0].push_back(item ? item->itemName : std::string());
      bookTitles[1].push_back(item ? item->itemEnName : std::string());
      bookTitles[2].push_back(item ? item->itemJapanName : std::string());
      bookTitles[3].push_back(item ? item->itemCh0Name : std::string());
      bookTitles[4].push_back(item ? item->itemCh1Name : std::string());
    }
    std::array<std::string, 5> names;
    std::array<std::string, 5> cooks;
    for (int l = 0; l < 5; ++l) {
      // Here each cat has an object per language with a name and a dish, one level deeper than in
      // the cat visit document.
      const nlohmann::json& lang = Child(texts, kLangKeys[l]);
      names[l] = Text(lang, "name");
      cooks[l] = Text(lang, "cook");
    }
    // English comes from the table. Setting it after the loop matters, as the loop would otherwise
    // overwrite it with the document's text or an empty one.
    names[1] = r.enName;
    cooks[1] = r.enCook;

    // Korean comes first, then the two numbers, then name, titles and dish for each other language
    // in kLangKeys order. Entry 16 gets id 1016, books 8 and 23, recipe 27 and first visit index
    // 23.
    catVisitMissionList.emplace_back(1000 + i, names[0], books, std::vector<int>{r.recipe - 5001}, bookTitles[0],
                                     std::vector<std::string>{cooks[0]}, 1, r.firstVisitIndex, names[1],
                                     bookTitles[1], std::vector<std::string>{cooks[1]}, names[2], bookTitles[2],
                                     std::vector<std::string>{cooks[2]}, names[3], bookTitles[3],
                                     std::vector<std::string>{cooks[3]}, names[4], bookTitles[4],
                                     std::vector<std::string>{cooks[4]});
  }
}

// The list has kQuizCount questions even when the document cannot be read: answers and rewards
// stay right and the texts are empty.
void QuizGenerate(std::vector<QuizVO>& quizList) {
  const nlohmann::json doc = LoadData("quiz.json");
  const nlohmann::json& questions = Child(doc, "questions");
  quizList.clear();
  quizList.reserve(kQuizCount);
  for (int i = 0; i < kQuizCount; ++i) {
    const std::array<std::string, 5> t = FiveTexts(Child(questions, std::to_string(i)));
    quizList.emplace_back(i, t[0], kQuizRows[i].answer, kQuizRows[i].reward, t[1], t[2], t[3], t[4]);
  }
}

// Reads the document again on each call. The lines are copied out, so the result does not depend
// on `doc` after the return.
QuizLines QuizReplyLines() {
  const nlohmann::json doc = LoadData("quiz.json");
  const nlohmann::json& lines = Child(doc, "lines");
  return QuizLines{FiveTexts(Child(lines, "right")), FiveTexts(Child(lines, "wrong")),
                   FiveTexts(Child(lines, "timeOver"))};
}

}  // namespace game::mission_tables
