/*
 * Holds the texts of the upgrade window as constant arrays and hands them out without any state of
 * its own. A text in five languages puts them in the same order, Korean, English, Japanese,
 * simplified and traditional Chinese, so one language index fits them all. The background rows are
 * reached through Background, the labels directly, and only the table warning is put together at
 * run time.
 */
#include "items/upgrade_tables.h"

namespace game::upgrade_tables {

namespace {

// The row order is the background's index: 0 book cafe, 1 kitchen, 2 group room, 3 comic book
// room. kGroupRoomBackground is 2, so moving the third row would make that constant point at
// another room.
const BackgroundRow kRows[kBackgrounds] = {
    {"BookCafe",
     {"- 한옥 만화카페 -", "- Hanok comic cafe -", "- 韓屋漫画カフェ -", "- 韩屋漫画咖啡厅 -", "- 韓屋漫畫咖啡廳 -"},
     {"기왓집 배경에 한옥 마을에 있는 것 같은 느낌!!",
      "Tiled roofs all around: it feels like a day in a hanok village!",
      "瓦屋の背景に韓屋村にいるような感じ!!", "瓦房背景，仿佛置身于韩屋村!!", "瓦房背景，彷彿置身於韓屋村!!"}},
    {"Kitchen",
     {"- 한옥 주방 -", "- Hanok kitchen -", "- 韓屋キッチン -", "- 韩屋厨房 -", "- 韓屋廚房 -"},
     {"살랑 부는 바람과 흩날리는 꽃나무 아래의 조용한 쉼터 그림 배경.",
      "A painted backdrop: a quiet shelter under blossoming trees in a gentle breeze.",
      "そよ吹く風と舞う花木の下の静かな憩いの場の絵の背景.", "轻风飘舞的花树下安静的休息处的画作背景.",
      "輕風飄舞的花樹下安靜的休息處的畫作背景."}},
    {"GroupRoom",
     {"- 한옥 단체방 -", "- Hanok group room -", "- 韓屋の団体部屋 -", "- 韩屋，团体房间 -", "- 韓屋，團體房間 -"},
     {"마치 과거로 돌아간 것만 같은 느낌이 들게 하는 옛집 배경.",
      "An old-house backdrop that feels like stepping back in time.",
      "まるで過去に戻ったような感じを与える古い家の背景.", "有如回到旧居般的感觉的背景.", "有如回到舊居般的感覺的背景."}},
    {"ComicBook",
     {"- 한옥 서재방 -", "- Hanok comic study -", "- 韓屋書斎の部屋 -", "- 韩屋书房 -", "- 韓屋書房 -"},
     {"마치 과거로 돌아간 것만 같은 느낌이 들게 하는 옛집 배경.",
      "An old-house backdrop that feels like stepping back in time.",
      "まるで過去に戻ったような感じを与える古い家の背景.", "旧居背景", "舊居背景"}},
};

}  // namespace

// The index is used unchecked, so the caller must keep it from 0 to kBackgrounds - 1. The
// reference stays valid for the whole run because the rows are never rebuilt.
const BackgroundRow& Background(int index) { return kRows[index]; }

const Five kGroupRoomCondition = {"- 단체방 4단계 구매 필요 -", "- Needs group room level 4 -",
                                  "- 団体部屋4段階の購入が必要 -", "- 团体房间，需购买4阶段 -", "- 團體房間，需購買4階段 -"};
const Five kBoughtLabel = {"구매 완료", "Bought", "購入完了", "购买完毕", "購買完畢"};
// This is a separate literal from kBackgroundPrice; a price change has to touch both, or the
// window shows another price than the constant holds.
const char* const kPriceText = "35";
const char* const kStairsFirstWarning = "2층 다락방을 먼저 구매해 주라냥!!";

const std::array<Five, 4> kTopTabLabels = {{
    {"인테리어", "Interior", "インテリア", "装修", "裝修"},
    {"레시피", "Recipes", "レシピ", "食谱", "食譜"},
    {"만화책", "Comics", "漫画", "漫画书", "漫畫書"},
    {"배경", "Backgrounds", "背景", "背景图", "背景圖"},
}};
const std::array<Five, 5> kLowerTabLabels = {{
    {"주방", "Kitchen", "キッチン", "厨房", "廚房"},
    {"만화카페", "Cafe", "漫画カフェ", "漫画咖啡厅", "漫畫咖啡廳"},
    {"단체방", "Group room", "団体部屋", "团体房间", "團體房間"},
    {"만화서재", "Study", "漫画書斎", "漫画书房", "漫畫書房"},
    {"스페셜", "Special", "スペシャル", "特别", "特別"},
}};
const Five kBuyLabel = {"구매하기", "Buy", "購入", "购买", "購買"};
const Five kPreviewLabel = {"미리보기", "Preview", "プレビュー", "预览", "預覽"};
const Five kBasicLabel = {"기본 배경", "Basic", "基本の背景", "基本背景", "基本背景圖"};
const Five kHanokLabel = {"한옥 배경", "Hanok", "韓屋の背景", "韩屋背景", "韓屋背景圖"};
const Five kHelpText = {
    "가구와 기계를 사면 인기도와 수입이 올라간다냥!\n레시피는 주방 기계가 있어야 만들 수 있고, 만화책과 레시피는 새 손님을 불러온다냥~",
    "Furniture and machines raise your popularity and income, meow~\nRecipes need their kitchen machine, and new comics and recipes bring new guests, meow~",
    "家具と機械を買うと人気と収入が上がるにゃん!\nレシピはキッチンの機械が必要で、漫画とレシピは新しいお客さんを呼ぶにゃん~",
    "购买家具和机器能提升人气和收入喵~\n食谱需要对应的厨房机器，漫画书和食谱会吸引新客人喵~",
    "購買家具和機器能提升人氣和收入喵~\n食譜需要對應的廚房機器，漫畫書和食譜會吸引新客人喵~",
};

// Each language builds its whole sentence because the number stands in a different place: table 3
// gives "Please buy table 3 first, meow!" for index 1, but starts the line for 0 and 2. An index
// outside 0 to 4 gives an empty string.
std::string TableFirstWarning(int languageIndex, int table) {
  const std::string n = std::to_string(table);
  switch (languageIndex) {
    case 0: return n + "번 탁자을 먼저 구매해 주라냥!!";
    case 1: return "Please buy table " + n + " first, meow!";
    case 2: return n + "番テーブルを先に買ってくれにゃん!!";
    case 3: return "请先购买第" + n + "张桌子";
    case 4: return "請先購買第" + n + "張桌子";
    default: return {};
  }
}

}  // namespace game::upgrade_tables
