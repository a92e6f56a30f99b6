#include "items/upgrade_tables.h"

namespace game::upgrade_tables {

namespace {

const BackgroundRow kRows[kBackgrounds] = {
    {"BookCafe",
     {"- 한옥 만화카페 -", "- Hanok Cartoon Cafe -", "- 韓屋漫画カフェ -", "- 韩屋漫画咖啡厅 -", "- 韓屋漫畫咖啡廳 -"},
     {"기왓집 배경에 한옥 마을에 있는 것 같은 느낌!!",
      "It feels like you're in a hanok village in the background of a tile-roofed house!",
      "瓦屋の背景に韓屋村にいるような感じ!!", "瓦屋の背景に韓屋村にいるような感じ!!", "瓦屋の背景に韓屋村にいるような感じ!!"}},
    {"Kitchen",
     {"- 한옥 주방 -", "- Hanok kitchen -", "- 韓屋キッチン -", "- 韩屋厨房 -", "- 韓屋廚房 -"},
     {"살랑 부는 바람과 흩날리는 꽃나무 아래의 조용한 쉼터 그림 배경.",
      "The background of the painting of a quiet shelter under the swaying wind and fluttering flower trees.",
      "そよ吹く風と舞う花木の下の静かな憩いの場の絵の背景.", "轻风飘舞的花树下安静的休息处的画作背景.",
      "輕風飄舞的花樹下安靜的休息處的畫作背景."}},
    {"GroupRoom",
     {"- 한옥 단체방 -", "- Hanok group room -", "- 韓屋の団体部屋 -", "- 韩屋，团体房间 -", "- 韓屋，團體房間 -"},
     {"마치 과거로 돌아간 것만 같은 느낌이 들게 하는 옛집 배경.",
      "The background of an old house that makes you feel like you're going back to the past.",
      "まるで過去に戻ったような感じを与える古い家の背景.", "有如回到旧居般的感觉的背景.", "有如回到舊居般的感覺的背景."}},
    {"ComicBook",
     {"- 한옥 서재방 -", "- Hanok library room. -", "- 韓屋書斎の部屋 -", "- 韩屋书房 -", "- 韓屋書房 -"},
     {"마치 과거로 돌아간 것만 같은 느낌이 들게 하는 옛집 배경.",
      "The background of an old house that makes you feel like you're going back to the past.",
      "まるで過去に戻ったような感じを与える古い家の背景.", "旧居背景", "舊居背景"}},
};

}  // namespace

const BackgroundRow& Background(int index) { return kRows[index]; }

const Five kGroupRoomCondition = {"- 단체방 4단계 구매 필요 -", "- You need to buy it GroupRoom Stage 4 -",
                                  "- 団体ルーム4段階購入必要 -", "- 团体房间，需购买4阶段 -", "- 團體房間，需購買4階段 -"};
const Five kBoughtLabel = {"구매 완료", "Purchase completed", "購入完了", "购买完毕", "購買完畢"};
const char* const kPriceText = "35";
const char* const kStairsFirstWarning = "2층 다락방을 먼저 구매해 주라냥!!";

std::string TableFirstWarning(int languageIndex, int table) {
  const std::string n = std::to_string(table);
  switch (languageIndex) {
    case 0: return n + "번 탁자을 먼저 구매해 주라냥!!";
    case 1: return "Please purchase table " + n + " first.";
    case 2: return n + "番テーブルを先に買ってくれにゃん!!";
    case 3: return "请先购买第" + n + "张桌子";
    case 4: return "請先購買第" + n + "張桌子";
    default: return {};
  }
}

}  // namespace game::upgrade_tables
