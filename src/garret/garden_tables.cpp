/*
 * Supplies the garden's wording in five languages, from fixed labels to a purchase question built
 * around a number. A text is picked by language index: 0 Korean, 1 English, 2 Japanese, 3
 * simplified and 4 traditional Chinese. The header's extern declarations give these const tables
 * external linkage; without the include they would be private to this translation unit.
 */
#include "garret/garden_tables.h"

namespace game::garden_tables {

// The Chinese questions name the silver vine (木天蓼) where the given text named caraway, and the
// traditional one keeps its number word.
std::string BuyQuestion(int languageIndex, int n) {
  // The number is printed as given, with no offset. The texts count plants from one, so index 0 is
  // seed no. 1.
  const std::string number = std::to_string(n);
  switch (languageIndex) {
    case 0: return number + "번 개다래 씨앗을 구매하시겠냥?";
    case 1: return "Buy silver-vine seed no. " + number + "?";
    case 2: return number + "番のマタタビの種を購入しますか？";
    case 3: return "您要购买" + number + "号木天蓼种子吗？";
    case 4: return "您要購買" + number + "號木天蓼種子嗎？";
    // An index outside 0 to 4, such as -1, yields an empty string.
    default: return {};
  }
}

const Five kBuySuffix = {" 구매", " Buy", " 購入", " 采购", " 採購"};
// The opened bracket is left for the appended text to close.
const Five kFreeWaterPrefix = {"무료 물주기( ", "Free watering\n( ", "無料水やり( ", "免费浇水( ", "免費澆水( "};

// Japanese reads 時間/分/秒, and Chinese 小时 (hours) where the given words said "o'clock".
const RestWords kRest = {
    {"휴식중 : ", "Resting: ", "休憩中 : ", "在休息 : ", "在休息 : "},
    {"시 ", "h ", "時間 ", "小时 ", "小時 "},
    {"분", "min", "分", "分钟", "分鐘"},
    {"분 ", "min ", "分 ", "分钟 ", "分鐘 "},
    {"초", "s", "秒", "秒钟", "秒鐘"},
};

const Five kGardenTitle = {"개다래 정원", "Silver-vine garden", "マタタビの庭", "木天蓼花园", "木天蓼花園"};
const Five kOpenTitle = {"- 개다래 정원 오픈 -", "- Open the silver-vine garden -", "- マタタビの庭オープン -",
                         "- 开放木天蓼花园 -", "- 開放木天蓼花園 -"};
const Five kOpenDesc = {"정원을 열면 개다래 나무를 키우고 잠수함도 탈 수 있다냥!",
                        "Open the garden to grow silver-vine trees and ride the submarine, meow!",
                        "庭を開けるとマタタビの木を育てて、潜水艦にも乗れるにゃん！",
                        "开放花园就能种木天蓼树，还能坐潜水艇喵！", "開放花園就能種木天蓼樹，還能坐潛水艇喵！"};
const Five kOpenConfirm = {"오픈", "Open", "オープン", "开放", "開放"};
const Five kBuyTitle = {"- 씨앗 구매 -", "- Buy a seed -", "- 種の購入 -", "- 购买种子 -", "- 購買種子 -"};
const Five kWaterTitle = {"- 물주기 -", "- Watering -", "- 水やり -", "- 浇水 -", "- 澆水 -"};
const Five kWaterWithCans = {"물뿌리개로 주기", "Use watering cans", "じょうろで水やり", "用水壶浇水", "用水壺澆水"};
const Five kHarvestTitle = {"- 열매 수확 -", "- Harvest -", "- 実の収穫 -", "- 收获果实 -", "- 收穫果實 -"};
const Five kHarvest = {"수확하기", "Harvest", "収穫する", "收获", "收穫"};
const Five kHarvestAd = {"광고 보고 2개", "Watch an ad for 2", "広告を見て2個", "看广告得2个", "看廣告得2個"};
const Five kRestTitle = {"- 나무가 쉬는 중 -", "- The tree is resting -", "- 木が休憩中 -", "- 树木休息中 -",
                         "- 樹木休息中 -"};
const Five kPromptTitle = {"- 잠수함 -", "- Submarine -", "- 潜水艦 -", "- 潜水艇 -", "- 潛水艇 -"};
const Five kPromptDesc = {"잠수함을 타고 물과 아이템을 구해 올까냥?", "Shall we take the submarine out to fetch water and items, meow~?",
                          "潜水艦に乗って水とアイテムを取りに行くにゃん？", "要坐潜水艇去取水和道具吗喵？",
                          "要坐潛水艇去取水和道具嗎喵？"};
const Five kPromptGo = {"출발", "Go", "出発", "出发", "出發"};
const Five kSeed = {"씨앗", "Seed", "種", "种子", "種子"};

const Five kNarrator = {"- 타로 -", "- Ruzu -", "- 太郎 -", "- 塔罗 -", "- 塔羅 -"};

// A step's note fills the Korean slot until an authored line for that step replaces all five. The
// filled entries, 4, 5, 8, 9, 12 and 14, are the pointing steps whose line is not spoken. The
// array's size also sets how many steps are generated.
const std::array<const char*, 16> kTutorialNotes = {
    "", "", "", "", "1번 씨앗 가리키기", "구매 버튼 가리키기", "", "", "1번 나무 가리키기", "무료 물주기 가리키기",
    "", "", "잠수함 버튼 가리키기", "", "잠수함 나가기 가리키기", ""};

}  // namespace game::garden_tables
