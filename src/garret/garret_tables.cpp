/*
 * Holds the garret's cat data and its wording in five languages, and builds the two room texts
 * that contain a number. The three cat tables run in parallel: the same index means the same cat
 * in each, so a cat is added, moved or removed in all of them together. Player texts are ordered
 * Korean, English, Japanese, simplified Chinese, traditional Chinese, the same order the two
 * functions switch on. The cat numbers also feed the limits that saved garret values are kept in,
 * so a change here moves those limits too.
 */
#include "garret/garret_tables.h"

namespace game::garret_tables {

// A row starts with the ability's kind and its points. Kinds repeat 0 to 6 in three rounds of
// rising strength, so row i has kind i % 7: row 15 is kind 1 with 20 points. The save bounds add
// up the points of a kind; for kind 1 that is 10 + 15 + 20 = 45, the most comicBookPriceUp may
// hold. The last two columns peak at 1500 and 2400, both in the final row. Lowering a peak or a
// sum narrows what an existing save may contain.
const std::array<CatRow, kCats> kCatRows = {{
    {0, 200, 240, 150},   {1, 10, 480, 560},    {2, 10, 480, 560},    {3, 5, 240, 480},
    {4, 5, 600, 480},     {5, 5, 420, 480},     {6, 5, 600, 720},     {0, 700, 420, 1200},
    {1, 15, 600, 1500},   {2, 15, 600, 1500},   {3, 10, 600, 1320},   {4, 10, 900, 1080},
    {5, 10, 720, 1320},   {6, 7, 900, 1680},    {0, 1500, 600, 1800}, {1, 20, 1200, 2100},
    {2, 20, 1200, 2100},  {3, 20, 900, 1920},   {4, 20, 1200, 1680},  {5, 20, 1200, 2280},
    {6, 15, 1500, 2400},
}};

// These labels repeat the points of kCatRows as plain text, so changing a row's points means
// editing five strings here as well. Row 13, for example, is kind 6 with 7 points and reads -7% in
// each language. Kind 0 is the exception to the percentages: its points are a flat number of tips,
// 200, 700 and 1500.
const std::array<Five, kCats> kAbilityLabels = {{
    {"10초마다 +200 팁을 던진다", "+200 tips every 10 seconds", "10秒ごとにチップ+200", "每10秒给+200小费", "每10秒給+200小費"},
    {"만화책 가격 10% 상승", "Comic book prices +10%", "漫画の価格が10%上昇", "漫画书价格上涨10%", "漫畫書價格上漲10%"},
    {"요리 가격 10% 상승", "Dish prices +10%", "料理の値段が10%上昇", "料理价格上涨10%", "料理價格上漲10%"},
    {"요리시간 5% 감소", "Cooking time -5%", "料理時間5%減少", "减少5%的烹调时间", "減少5%的烹調時間"},
    {"단체방 예약 시간 5% 감소", "Group room booking time -5%", "団体部屋予約時間5%減少", "团体房的预约时间将减少5%", "團體房的預約時間將減少5%"},
    {"만화책 대여 시간 5% 감소", "Comic book rental time -5%", "マンガ本のレンタル時間5%減少", "漫画书租赁时间将减少5%", "漫畫書租賃時間將減少5%"},
    {"전체 예약 시간 5% 감소", "All booking and rental times -5%", "全体予約時間5%減少", "整个预约时间可以减少5%", "整個預約時間可以減少5%"},
    {"10초마다 +700 팁을 던진다", "+700 tips every 10 seconds", "10秒ごとにチップ+700", "每10秒给+700小费", "每10秒給+700小費"},
    {"만화책 가격  15% 상승", "Comic book prices +15%", "漫画の価格が15%上昇", "漫画书价格上涨15%", "漫畫書價格上漲15%"},
    {"요리 가격 15% 상승", "Dish prices +15%", "料理の値段が15%上昇", "料理价格上涨15%", "料理價格上漲15%"},
    {"요리시간 10% 감소", "Cooking time -10%", "料理時間10%減少", "减少10%的烹调时间", "減少10%的烹調時間"},
    {"단체방 예약 시간 10% 감소", "Group room booking time -10%", "団体部屋予約時間10%減少", "团体房的预约时间将减少10%", "團體房的預約時間將減少10%"},
    {"만화책 대여 시간 10% 감소", "Comic book rental time -10%", "マンガ本のレンタル時間10%減少", "漫画书租赁时间将减少10%", "漫畫書租賃時間將減少10%"},
    {"전체 예약 시간 7% 감소", "All booking and rental times -7%", "全体予約時間7%減少", "整个预约时间可以减少7%", "整個預約時間可以減少7%"},
    {"10초마다 +1500 팁을 던진다", "+1500 tips every 10 seconds", "10秒ごとにチップ+1500", "每10秒给+1500小费", "每10秒給+1500小費"},
    {"만화책 가격 20% 상승", "Comic book prices +20%", "漫画の価格が20%上昇", "漫画书价格上涨20%", "漫畫書價格上漲20%"},
    {"요리 가격 20% 상승", "Dish prices +20%", "料理の値段が20%上昇", "料理价格上涨20%", "料理價格上漲20%"},
    {"요리시간 20% 감소", "Cooking time -20%", "料理時間20%減少", "减少20%的烹调时间", "減少20%的烹調時間"},
    {"단체방 예약 시간 20% 감소", "Group room booking time -20%", "団体部屋予約時間20%減少", "团体房的预约时间将减少20%", "團體房的預約時間將減少20%"},
    {"만화책 대여 시간 20% 감소", "Comic book rental time -20%", "マンガ本のレンタル時間20%減少", "漫画书租赁时间将减少20%", "漫畫書租賃時間將減少20%"},
    {"전체 예약 시간 15% 감소", "All booking and rental times -15%", "全体予約時間15%減少", "整个预约时间可以减少15%", "整個預約時間可以減少15%"},
}};

// Rows 12 and 19 of the Chinese labels read "visit the cat corner" where every other row says the cat
// visits; they say what the others say.
const std::array<Five, kCats> kConditionLabels = {{
    {"1번 다락방 구매시 방문", "Visits once the first garret room is bought", "1番の屋根裏部屋をご購入の際に訪問", "购买1号阁楼时访问", "購買1號閣樓時訪問"},
    {"인기도 600 방문", "Visits at 600 popularity", "人気度600訪問", "人气600访问", "人氣600訪問"},
    {"인기도 750 방문", "Visits at 750 popularity", "人気度750訪問", "人气750访问", "人氣750訪問"},
    {"인기도 900 방문", "Visits at 900 popularity", "人気度900訪問", "人气900访问", "人氣900訪問"},
    {"인기도 1200 방문", "Visits at 1200 popularity", "人気度1200訪問", "人气1200访问", "人氣1200訪問"},
    {"인기도 1500 방문", "Visits at 1500 popularity", "人気度1500訪問", "人气1500访问", "人氣1500訪問"},
    {"인기도 1800 방문", "Visits at 1800 popularity", "人気度1800訪問", "人气1800访问", "人氣1800訪問"},
    {"빨간 개다래 열매 5개 방문", "Visits when you use 5 red berries", "赤色の実5個を使用する場合、猫が訪問", "使用5个红色果实时，猫访问", "使用5個紅色果實時，貓訪問"},
    {"주황 개다래 열매 5개 방문", "Visits when you use 5 orange berries", "オレンジ色の実5個を使用する場合、猫が訪問", "使用5个橘黄色果实时，猫访问", "使用5個橘黃色果實時，貓訪問"},
    {"노랑 개다래 열매 5개 방문", "Visits when you use 5 yellow berries", "黄色の実5個を使用する場合、猫が訪問", "使用5个黄色果实时，猫访问", "使用5個黃色果實時，貓訪問"},
    {"초록 개다래 열매 5개 방문", "Visits when you use 5 green berries", "緑色の実5個を使用する場合、猫が訪問", "使用5个草绿色果实时，猫访问", "使用5個草綠色果實時，貓訪問"},
    {"파란 개다래 열매 5개 방문", "Visits when you use 5 blue berries", "青色の実5個を使用する場合、猫が訪問", "使用5个天蓝色果实时，猫访问", "使用5個天藍色果實時，貓訪問"},
    {"남색 개다래 열매 5개 방문", "Visits when you use 5 indigo berries", "藍色の実5個を使用する場合、猫が訪問", "使用5个蓝色果实时，猫访问", "使用5個藍色果實時，貓訪問"},
    {"보라 개다래 열매 5개 방문", "Visits when you use 5 purple berries", "紫色の実5個を使用する場合、猫が訪問", "使用5个紫色果实时，猫访问", "使用5個紫色果實時，貓訪問"},
    {"빨간 개다래 열매 10개 방문", "Visits when you use 10 red berries", "赤色の実10個を使用する場合、猫が訪問", "使用10个红色果实时，猫访问", "使用10個紅色果實時，貓訪問"},
    {"주황 개다래 열매 10개 방문", "Visits when you use 10 orange berries", "オレンジ色の実10個を使用する場合、猫が訪問", "使用10个橘黄色果实时，猫访问", "使用10個橘黃色果實時，貓訪問"},
    {"노랑 개다래 열매 10개 방문", "Visits when you use 10 yellow berries", "黄色の実10個を使用する場合、猫が訪問", "使用10个黄色果实时，猫访问", "使用10個黃色果實時，貓訪問"},
    {"초록 개다래 열매 10개 방문", "Visits when you use 10 green berries", "緑色の実10個を使用する場合、猫が訪問", "使用10个草绿色果实时，猫访问", "使用10個草綠色果實時，貓訪問"},
    {"파란 개다래 열매 10개 방문", "Visits when you use 10 blue berries", "青色の実10個を使用する場合、猫が訪問", "使用10个天蓝色果实时，猫访问", "使用10個天藍色果實時，貓訪問"},
    {"남색 개다래 열매 10개 방문", "Visits when you use 10 indigo berries", "藍色の実10個を使用する場合、猫が訪問", "使用10个蓝色果实时，猫访问", "使用10個藍色果實時，貓訪問"},
    {"보라 개다래 열매 10개 방문", "Visits when you use 10 purple berries", "紫色の実10個を使用する場合、猫が訪問", "使用10个紫色果实时，猫访问", "使用10個紫色果實時，貓訪問"},
}};

namespace {
// English ordinals: 1st, 2nd, 3rd, 4th ... 11th, 12th, 13th, 21st.
std::string Ordinal(int n) {
  // Despite its name this holds the last two digits, which are enough to spot the irregular teens:
  // 112 gives 12 and keeps "th", while 121 gives 21 and goes on to the last-digit tests.
  const int tens = n % 100;
  const char* suffix = "th";
  if (tens < 11 || tens > 13) {
    // At most one of these three tests can hold. Last digits 0 and 4 to 9 match none and keep the
    // "th" set above, so 20 becomes 20th.
    if (n % 10 == 1) suffix = "st";
    if (n % 10 == 2) suffix = "nd";
    if (n % 10 == 3) suffix = "rd";
  }
  return std::to_string(n) + suffix;
}
}  // namespace

// Asks whether to open room n. The number is shown exactly as passed, so a caller holding a
// zero-based room index has to add one first.
std::string RoomQuestion(int languageIndex, int n) {
  const std::string number = std::to_string(n);
  switch (languageIndex) {
    case 0: return number + "번 다락방을 오픈하시겠습니까?";
    // Only the English question needs an ordinal, so n = 2 reads "2nd" here and a plain 2 in the
    // other languages.
    case 1: return "Open the " + Ordinal(n) + " garret room?";
    case 2: return number + "番の屋根裏部屋をオープンしますか?";
    case 3: return "要开放" + number + "号阁楼吗？";
    case 4: return "要開放" + number + "號閣樓嗎？";
    // An unknown language gives an empty question instead of falling back to one of the five.
    default: return {};
  }
}

// Names a room with a plain number in all five languages, English included: n = 2 gives "Garret
// room 2", where RoomQuestion would say "2nd". It shares that function's numbering and its empty
// result for an unknown language.
std::string RoomTitle(int languageIndex, int n) {
  const std::string number = std::to_string(n);
  switch (languageIndex) {
    case 0: return number + "번 다락방";
    case 1: return "Garret room " + number;
    case 2: return number + "番の屋根裏部屋";
    case 3: return number + "号阁楼";
    case 4: return number + "號閣樓";
    default: return {};
  }
}

// The leading space belongs to the text, since this is a suffix: without it the word would run
// into whatever stands before it.
const Five kRoomPriceSuffix = {" 오픈", " Open", " オープン", " 开放", " 開放"};

// The Chinese pop-ups put the number after the lead-in and before "减少 %"; the tails read
// "减少 5%" once the number is in place, as the other languages do.
const std::array<CutTexts, 3> kCutPopUp = {{
    {{"- 단체방 이용시간 감소 -", "- Shorter group room bookings -", "- 団体部屋の利用時間の減少 -",
      "- 集体房间使用时间减少 -", "- 集體房間使用時間減少 -"},
     {"예약중인 단체방 이용시간이 ", "Group room bookings now take ", "予約中の団体部屋の利用時間が ",
      "预约中的组屋，使用时间减少 ", "預約中的組屋，使用時間減少 "},
     {"% 만큼 감소하였습니다.", "% less time.", "% 短くなりました。", "%.", "%."}},
    {{"- 만화책 대여시간 감소 -", "- Shorter comic book rentals -", "- マンガ本のレンタル時間が減少 -",
      "- 漫画书出租时间减少 -", "- 漫畫書出租時間減少 -"},
     {"대여중인 만화책 대여시간이 ", "Comic book rentals now take ", "レンタル中の漫画のレンタル時間が ",
      "漫画借书时间减少 ", "漫畫借書時間減少 "},
     {"% 만큼 감소하였습니다.", "% less time.", "% 短くなりました。", "%.", "%."}},
    {{"- 단체방 및 만화책 대여시간 감소 -", "- Shorter bookings and rentals -",
      "- グループルーム及び漫画本のレンタル時間の減少 -", "- 团体房及漫画书租赁时间减少 -", "- 團體房及漫畫書租賃時間減少 -"},
     {"단체방 및 만화책 전체 시간이 ", "Group room bookings and comic book rentals now take ",
      "グループルームとマンガ本の全体時間が ", "集体房间使用时间及漫画书全部时间减少 ", "集體房間使用時間及漫畫書全部時間減少 "},
     {"% 만큼 감소하였습니다.", "% less time.", "% 短くなりました。", "%.", "%."}},
}};

// The same in each language, yet still five entries, so it can be picked by language index like
// any other name.
const Five kUnknownName = {"- ??? -", "- ??? -", "- ??? -", "- ??? -", "- ??? -"};
const Five kUnknownDesc = {"???", "???", "???", "???", "???"};
const Five kPlaceHint = {"방에 머물 고양이를 골라 주라냥!", "Pick a cat to stay in this room. Meow~",
                         "この部屋に泊まる猫を選んでにゃん！", "请选择住在这个房间的猫咪喵~", "請選擇住在這個房間的貓咪喵~"};
const Five kInvite = {"초대하기", "Invite", "招待する", "邀请", "邀請"};
// Both Chinese entries match those of kInvite, so in Chinese the two captions look alike; code
// must tell the actions apart by something other than the caption.
const Five kPlace = {"배치하기", "Place", "配置する", "安排入住", "安排入住"};
const Five kDictionaryTitle = {"다락방 고양이 도감", "Garret Cat Album", "屋根裏猫図鑑", "阁楼猫咪图鉴", "閣樓貓咪圖鑑"};
const Five kOpenTitle = {"- 다락방 오픈 -", "- Open the Garret -", "- 屋根裏部屋オープン -", "- 开放阁楼 -", "- 開放閣樓 -"};
const Five kOpenDesc = {"캣타워 위 다락방을 열겠냥? 특별한 고양이 손님들이 찾아온다냥!",
                        "Open the garret above the cat tower? Special guest cats will come to stay. Meow~",
                        "キャットタワーの上の屋根裏部屋を開けるにゃん？特別な猫のお客さんが来るにゃん！",
                        "要开放猫爬架上面的阁楼吗？特别的猫咪客人会来住喵~",
                        "要開放貓爬架上面的閣樓嗎？特別的貓咪客人會來住喵~"};
const Five kOpenConfirm = {"오픈", "Open", "オープン", "开放", "開放"};
const Five kWarningTitle = {"- 캣타워가 필요하다냥 -", "- A cat tower is needed -", "- キャットタワーが必要にゃん -",
                            "- 需要猫爬架喵 -", "- 需要貓爬架喵 -"};
const Five kWarningDesc = {"다락방으로 올라가려면 카페에 캣타워를 먼저 놓아 주라냥!",
                           "Put a cat tower in the cafe first to climb up to the garret. Meow~",
                           "屋根裏部屋に上がるには、まずカフェにキャットタワーを置いてにゃん！",
                           "要上阁楼，请先在咖啡店里放一个猫爬架喵~", "要上閣樓，請先在咖啡店裡放一個貓爬架喵~"};
// A lead-in for a remaining time. The trailing space separates the two, so the time can be
// appended directly.
const Five kCoolDownLead = {"다시 오기까지 ", "Back in ", "再訪まで ", "再次来访还需 ", "再次來訪還需 "};
const Five kGarretTitle = {"다락방", "Garret", "屋根裏部屋", "阁楼", "閣樓"};
const Five kOk = {"확인", "OK", "確認", "确认", "確認"};

// Holds the same five names as the garden's narrator table. The two are separate copies, so
// renaming the narrator means changing both.
const Five kNarrator = {"- 타로 -", "- Ruzu -", "- 太郎 -", "- 塔罗 -", "- 塔羅 -"};

// The first of four refusals, each telling the player why a tap on a cat or room has no effect.
// This one covers a cat that has not been invited yet.
const Five kInviteFirst = {"먼저 도감에서 이 고양이를 초대해 주라냥!", "Invite this cat from the album first. Meow~",
                           "まず図鑑からこの猫を招待してにゃん！", "请先在图鉴里邀请这只猫咪喵~",
                           "請先在圖鑑裡邀請這隻貓咪喵~"};
// A cat can stay in one room at a time; this is the refusal seen from the cat's side.
const Five kStayingAlready = {"이 고양이는 벌써 다른 방에 머물고 있다냥.", "This cat is staying in another room already. Meow~",
                              "この猫はもう別の部屋に泊まっているにゃん。", "这只猫咪已经住在别的房间了喵。",
                              "這隻貓咪已經住在別的房間了喵。"};
// The same limit from the room's side: a room takes one cat.
const Five kRoomTaken = {"이 방에는 벌써 고양이가 머물고 있다냥.", "A cat is staying in this room already. Meow~",
                         "この部屋にはもう猫が泊まっているにゃん。", "这个房间已经有猫咪住着了喵。",
                         "這個房間已經有貓咪住著了喵。"};
// Belongs to the guided tour, whose notes point at cat 0 both for the invitation and for the
// placing.
const Five kTheTourCatFirst = {"손가락이 가리키는 고양이를 먼저 눌러 주라냥!", "Tap the cat the hand points at first. Meow~",
                               "まず指が示している猫をタップしてにゃん！", "请先点击手指指着的猫咪喵~",
                               "請先點擊手指指著的貓咪喵~"};

// Korean notes on what the hand points at, by tutorial step; an empty string marks a step without
// such a note. There are 22 entries, and raising kTutorialSteps without adding any would leave
// null pointers at the end, not empty strings. The save bounds let garretTutoTalkIndex reach
// kTutorialSteps itself, one past the last entry, so a saved index needs a range check before it
// is used here.
const std::array<const char*, kTutorialSteps> kTutorialNotes = {
    "", "", "", "",
    "다락방 이동 버튼 가리키기", "", "", "",
    "1번 다락방 잠금판 가리키기", "1번 다락방 구매 버튼 가리키기", "",
    "도감 버튼 가리키기", "0번 고양이 가리키기", "초대 버튼 가리키기", "", "",
    "1번 다락방 가리키기", "0번 고양이 가리키기", "배치 버튼 가리키기", "", "", ""};

}  // namespace game::garret_tables
