/*
 * Holds the group room's fixed data and answers lookups by row, level or hourglass index. The
 * numbers and short labels are arrays here, while reservation, tutorial and cutscene texts are
 * read through ReadAuthoredTexts on each call and returned by value. The row arrays share one
 * index from 0 to 19, so a new reservation needs an entry in each of them. Lookups check their
 * index first and answer with zero, an empty list or nullptr outside the range.
 */
#include "group_rooms/group_tables.h"

#include <optional>

#include "platform/authored_texts.h"

namespace game::group_tables {

namespace {

struct RowNumbers {
  int level;
  float seconds;
  int reward;
  int portrait;
};

// Columns are room level, visit seconds, reward and portrait. Rows must stay grouped by rising
// level, because PoolSize offers a plain prefix of this table. The longest visit here, 12000
// seconds in the last row, has to agree with kLongestVisitSeconds, which bounds the saved times.
constexpr std::array<RowNumbers, kRows> kNumbers = {{
    {1, 120, 1700, 1},     {1, 300, 3400, 2},     {1, 600, 6500, 6},      {1, 1800, 15000, 5},
    {1, 3000, 28000, 7},   {1, 3600, 35000, 9},   {1, 3600, 40000, 10},   {2, 1200, 15000, 12},
    {2, 2100, 25000, 14},  {2, 2700, 33000, 16},  {2, 5400, 50000, 25},   {2, 7200, 74000, 13},
    {3, 1500, 24000, 31},  {3, 2400, 38000, 32},  {3, 4800, 76000, 33},   {3, 7200, 105000, 34},
    {3, 10800, 120000, 15}, {4, 4200, 78000, 39}, {4, 6000, 110000, 38},  {4, 12000, 199000, 37},
}};

// The friends each host brings along (guest cat indices), so every group fills the room's table.
constexpr std::array<std::array<int, 3>, kRows> kFriends = {{
    {1, 2, 3},    {0, 5, 7},    {6, 1, 2},    {10, 15, 3},  {5, 8, 2},
    {9, 4, 10},   {12, 14, 0},  {4, 3, 13},   {15, 9, 6},   {13, 11, 1},
    {23, 25, 26}, {14, 6, 5},   {27, 28, 29}, {24, 32, 34}, {33, 26, 35},
    {32, 25, 23}, {12, 38, 30}, {36, 37, 14}, {35, 33, 1},  {38, 30, 27},
}};

// Positions in the field list that ReservationRows passes to ReadAuthoredTexts; the two orders
// must match.
enum Field { kDesc, kTalk, kName };

// Texts run Korean, English, Japanese, Simplified Chinese, Traditional Chinese. ReservationRows
// relies on the same order when it reads languages 0 to 4.
const Texts kInUse = {"사용중", "In use", "使用中", "使用中", "使用中"};
const Texts kGroupInside = {"단체 손님이 있는 동안은 공사할 수 없어요.", "No building work while a group is inside.",
                            "団体のお客さんがいる間は工事できません。", "团体客人在的时候不能施工。",
                            "團體客人在的時候不能施工。"};
const Texts kReserve = {"예약하기", "Book", "予約する", "预约", "預約"};
const Texts kMinute = {" 분", " min", " 分", " 分", " 分"};

// Each entry starts with price, required popularity and popularity gained. The required figure
// also appears inside the five condition texts, so a change to 700, for example, has to be made in
// both places.
const std::array<Level, 4> kLevels = {{
    {0, 300, 20,
     {"단체방 1단계 구매", "Buy group room level 1", "団体部屋 1段階購入", "团体房间1阶段购买", "團體房間1階段購買"},
     {"인기도 300", "Popularity 300", "人気度 300", "人气度 300", "人氣度 300"},
     {"카페 옆 단체방 1단계: 방석과 낮은 테이블로 첫 단체 손님을 맞이해요.",
      "The cafe's group room, level 1: cushions and a low table for your first groups.",
      "カフェの団体部屋 1段階：座布団と低いテーブルで最初の団体を迎えます。",
      "咖啡店的团体房间1阶段：用坐垫和矮桌迎接第一批团体客人。",
      "咖啡店的團體房間1階段：用坐墊和矮桌迎接第一批團體客人。"}},
    {200000, 700, 30,
     {"단체방 2단계 구매", "Buy group room level 2", "団体部屋 2段階購入", "团体房间2阶段购买", "團體房間2階段購買"},
     {"인기도 700", "Popularity 700", "人気度 700", "人气度 700", "人氣度 700"},
     {"카페 옆 단체방 2단계: 방이 넓어지고 더 많은 모임이 예약해요.",
      "The cafe's group room, level 2: a bigger room that more groups want to book.",
      "カフェの団体部屋 2段階：部屋が広がり、もっと多くの会が予約します。",
      "咖啡店的团体房间2阶段：房间变大，更多聚会来预约。",
      "咖啡店的團體房間2階段：房間變大，更多聚會來預約。"}},
    {390000, 1400, 50,
     {"단체방 3단계 구매", "Buy group room level 3", "団体部屋 3段階購入", "团体房间3阶段购买", "團體房間3階段購買"},
     {"인기도 1400", "Popularity 1400", "人気度 1400", "人气度 1400", "人氣度 1400"},
     {"카페 옆 단체방 3단계: 안마의자가 있는 아늑한 방에 긴 모임이 찾아와요.",
      "The cafe's group room, level 3: a cosy room with massage chairs for long gatherings.",
      "カフェの団体部屋 3段階：マッサージチェアのある落ち着いた部屋に長い会が来ます。",
      "咖啡店的团体房间3阶段：有按摩椅的舒适房间，长时间的聚会来了。",
      "咖啡店的團體房間3階段：有按摩椅的舒適房間，長時間的聚會來了。"}},
    {500000, 2000, 80,
     {"단체방 4단계 구매", "Buy group room level 4", "団体部屋 4段階購入", "团体房间4阶段购买", "團體房間4階段購買"},
     {"인기도 2000", "Popularity 2000", "人気度 2000", "人气度 2000", "人氣度 2000"},
     {"카페 옆 단체방 4단계: 가장 멋진 방에 모든 단체 손님이 예약해요.",
      "The cafe's group room, level 4: the finest room, open to every group.",
      "カフェの団体部屋 4段階：一番すてきな部屋に、すべての団体が予約します。",
      "咖啡店的团体房间4阶段：最棒的房间，所有团体都来预约。",
      "咖啡店的團體房間4階段：最棒的房間，所有團體都來預約。"}},
}};

// The length is kept in seconds and repeated in minutes in the titles: 300 is the 5 minute glass,
// 3600 the 60 minute one.
const std::array<Hourglass, 4> kHourglasses = {{
    {300, {"모래 시계 (5분)", "Hourglass (5 minutes)", "砂時計(5分)", "沙漏 (5分钟)", "沙漏 (5分鐘)"}},
    {600, {"모래 시계 (10분)", "Hourglass (10 minutes)", "砂時計(10分)", "沙漏 (10分钟)", "沙漏 (10分鐘)"}},
    {1800, {"모래 시계 (30분)", "Hourglass (30 minutes)", "砂時計(30分)", "沙漏 (30分钟)", "沙漏 (30分鐘)"}},
    {3600, {"모래 시계 (60분)", "Hourglass (60 minutes)", "砂時計(60分)", "沙漏 (60分钟)", "沙漏 (60分鐘)"}},
}};
const Texts kHourglassCount = {"보유 갯수 : ", "You have: ", "保有数 : ", "持有数量 : ", "持有數量 : "};
// The button arms a ticket: its words say "use", never "cancel" (the cancel button beside it does that).
const Texts kTicketCount = {"암표 사용 x", "Use a ticket x", "裏チケットを使う x", "使用黄牛票 x", "使用黃牛票 x"};
const Texts kTicketSpent = {"암표를 사용하였습니다.", "You used a ticket.", "裏チケットを使いました。", "使用黄牛票.",
                            "使用黃牛票."};
const Texts kTicketArmed = {"암표가 사용되었습니다.\n목록을 드래그하여 원하는 예약모임을 선택해주세요.",
                            "A ticket has been used.\nScroll the list and pick the booking you want.",
                            "裏チケットを使いました。\nリストをドラッグして、ご希望の予約を選んでください。",
                            "使用黄牛票.\n拖曳列表选择您想要的预约聚会.", "使用黃牛票.\n拖曳列表選擇您想要的預約聚會."};

using C = Counter;
// Row -> quest, counter, target; and the counter value at which the row's scene arrives (one below the target).
const std::array<std::optional<StoryTrigger>, kRows> kTriggers = {{
    StoryTrigger{{64, C::Two, 3}, 2},   StoryTrigger{{65, C::One, 5}, 4},   StoryTrigger{{69, C::Two, 2}, 1},
    StoryTrigger{{68, C::One, 3}, 2},   StoryTrigger{{70, C::Three, 2}, 1}, StoryTrigger{{72, C::One, 2}, 1},
    StoryTrigger{{73, C::One, 2}, 1},   StoryTrigger{{75, C::Three, 3}, 2}, StoryTrigger{{77, C::One, 2}, 1},
    std::nullopt,                       StoryTrigger{{81, C::One, 2}, 1},   StoryTrigger{{76, C::One, 2}, 1},
    StoryTrigger{{87, C::One, 3}, 2},   StoryTrigger{{88, C::One, 2}, 1},   StoryTrigger{{89, C::One, 2}, 1},
    StoryTrigger{{90, C::One, 2}, 1},   StoryTrigger{{78, C::One, 2}, 1},   StoryTrigger{{95, C::One, 2}, 1},
    StoryTrigger{{94, C::One, 2}, 1},   StoryTrigger{{93, C::One, 2}, 1},
}};

// Row 9 has no lines, matching its empty entry in kTriggers. The other counts decide how many
// texts CutsceneLines asks for, whatever the JSON holds.
constexpr std::array<int, kRows> kCutsceneLines = {5, 11, 9, 8, 7, 9, 13, 8, 9, 0, 9, 9, 6, 11, 7, 13, 7, 9, 12, 7};

// Tested before a row is cast to size_t, since a negative row would turn into a huge index.
bool InTable(int row) { return row >= 0 && row < kRows; }

}  // namespace

// Builds the rows in id order by joining kNumbers with the authored texts, which are looked up by
// reservation id.
std::vector<ReservationVO> ReservationRows() {
  const platform::AuthoredTexts texts =
      platform::ReadAuthoredTexts("group_rooms/reservations.json", {"desc", "talk", "name"});
  std::vector<ReservationVO> rows;
  rows.reserve(kRows);
  for (int i = 0; i < kRows; ++i) {
    const RowNumbers& n = kNumbers[static_cast<size_t>(i)];
    ReservationVO r;
    r.reservationId = kFirstReservationId + i;
    r.reservationTime = n.seconds;
    r.reservationReward = n.reward;
    r.reservationLevel = n.level;
    // A row without authored texts is still added with empty strings. Skipping it would shift the
    // later rows and break the rule that the index is the id minus 1000.
    auto found = texts.find(r.reservationId);
    if (found != texts.end()) {
      const auto& t = found->second;
      // A language with fewer fields than expected gives an empty string instead of reading past
      // its end.
      auto field = [&](size_t language, Field f) { return t[language].size() > f ? t[language][f] : std::string(); };
      r.reservationDesc = field(0, kDesc);
      r.reservationTalk = field(0, kTalk);
      r.reservationCatName = field(0, kName);
      r.reservationEnDesc = field(1, kDesc);
      r.reservationEnTalk = field(1, kTalk);
      r.reservationEnCatName = field(1, kName);
      r.reservationJaDesc = field(2, kDesc);
      r.reservationJaTalk = field(2, kTalk);
      r.reservationJaCatName = field(2, kName);
      r.reservationCh0Desc = field(3, kDesc);
      r.reservationCh0Talk = field(3, kTalk);
      r.reservationCatCh0Name = field(3, kName);
      r.reservationCh1Desc = field(4, kDesc);
      r.reservationCh1Talk = field(4, kTalk);
      r.reservationCatCh1Name = field(4, kName);
    }
    rows.push_back(std::move(r));
  }
  return rows;
}

int Portrait(int row) { return InTable(row) ? kNumbers[static_cast<size_t>(row)].portrait : 0; }

// The host comes first. Portraits count from 1 and guest cats from 0, hence the minus one: row 0
// has portrait 1 and friends 1, 2, 3, so the result is 0, 1, 2, 3.
std::vector<int> GroupMembers(int row) {
  if (!InTable(row)) return {};
  std::vector<int> members = {Portrait(row) - 1};
  for (int f : kFriends[static_cast<size_t>(row)]) members.push_back(f);
  return members;
}

// Running totals of the rows per level in kNumbers: 7, then 5 more makes 12, 5 more makes 17, and
// the last 3 make 20. Adding a row to a level changes its own total and those of the higher
// levels.
int PoolSize(int level) {
  switch (level) {
    case 1: return 7;
    case 2: return 12;
    case 3: return 17;
    case 4: return 20;
    default: return 0;
  }
}

const Texts& InUseLabel() { return kInUse; }
const Texts& GroupInsideLine() { return kGroupInside; }
const Texts& ReserveLabel() { return kReserve; }
const Texts& MinuteSuffix() { return kMinute; }

std::map<int, Texts> TutorialLines() {
  std::map<int, Texts> lines;
  for (const auto& [key, languages] : platform::ReadAuthoredTexts("group_rooms/tutorial.json", {"line"})) {
    Texts t;
    // Just one field is requested, so the line is element 0; a language without it becomes an
    // empty string.
    for (size_t l = 0; l < t.size(); ++l) t[l] = languages[l].empty() ? std::string() : languages[l][0];
    lines[key] = t;
  }
  return lines;
}

const Level* LevelOf(int level) {
  // Levels count from 1 and the array from 0, so level 3 reads entry 2. Level 0, the room before
  // its first purchase, gives nullptr.
  return level >= 1 && level <= 4 ? &kLevels[static_cast<size_t>(level - 1)] : nullptr;
}

const Hourglass* HourglassOf(int index) {
  return index >= 0 && index < 4 ? &kHourglasses[static_cast<size_t>(index)] : nullptr;
}
const Texts& HourglassCountLabel() { return kHourglassCount; }
const Texts& TicketCountLabel() { return kTicketCount; }
const Texts& TicketSpentText() { return kTicketSpent; }
const Texts& TicketArmedText() { return kTicketArmed; }

const StoryTrigger* StoryTriggerOf(int row) {
  // Two cases give nullptr: a row outside the table and a row whose entry is empty, which is row
  // 9.
  if (!InTable(row) || !kTriggers[static_cast<size_t>(row)]) return nullptr;
  return &*kTriggers[static_cast<size_t>(row)];
}

std::vector<Texts> CutsceneLines(int row) {
  std::vector<Texts> lines;
  const int count = CutsceneLineCount(row);
  // Returns before the JSON is read when the row has no scene or lies outside the table.
  if (count == 0) return lines;
  // Keyed by scene * 100 + line.
  const platform::AuthoredTexts texts = platform::ReadAuthoredTexts("group_rooms/cutscenes.json", {"line"});
  for (int i = 0; i < count; ++i) {
    Texts t;
    auto found = texts.find(row * 100 + i);
    if (found != texts.end()) {
      for (size_t l = 0; l < t.size(); ++l) t[l] = found->second[l].empty() ? std::string() : found->second[l][0];
    }
    // Added even when the key is not found, so the result has CutsceneLineCount(row) entries and a
    // line keeps its position.
    lines.push_back(t);
  }
  return lines;
}

int CutsceneLineCount(int row) { return InTable(row) ? kCutsceneLines[static_cast<size_t>(row)] : 0; }

}  // namespace game::group_tables
