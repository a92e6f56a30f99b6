/*
 * Holds the mission window's wording as constant tables with one slot per language, so a caller
 * picks a language index once and uses it for every table. Many entries are fragments that are
 * joined with numbers or titles, which is why blanks and line breaks inside them matter. PlusTwo
 * derives a second reward label from a stored one instead of keeping another table. The header's
 * extern declarations give these constants external linkage; without that include each const would
 * stay private to this source file.
 */
#include "missions/mission_texts.h"

namespace game::mission_texts {

// The English slot is empty, so a target of 10 gives "10 회" in Korean and plain "10" in English.
// Keep the blank inside the unit, not after the number, or English gains a trailing blank.
const Texts5 kUnitWithSpace = {" 회", "", " 回", " 次", " 次"};
const Texts5 kUnitWithoutSpace = {"회", "", "回", "次", "次"};
const Texts5 kHiddenCatTitleStart = {"??? 누적 방문 횟수 ", "???: total visits ", "??? 総訪問数 ",
                                     "??? 访问数 ", "??? 訪問數 "};
const Texts5 kMissionReward = {"보상 받기", "Claim", "報酬を受け取る", "领取奖励", "領取獎勵"};
const Texts5 kMissionRewarding = {"진행중", "In progress", "進行中", "进行中", "進行中"};

const Texts5 kDayMissionClaimedTitleEnd = {"완료", " complete", "完了", "完成", "完成"};
const Texts5 kDayMissionClaimedButton = {"일일 미션 완료", "Daily mission done", "一日任務完了", "日任务完成",
                                         "日任務完成"};
const Texts5 kAllCompleteWord = {"전체 완료 보상", "All cleared", "全達成報酬", "完成补偿", "完成補償"};
// The label must end in the digit 1, with nothing after it, because PlusTwo changes only a final
// 1.
const Texts5 kAllCompleteCashOne = {"전체 완료 보상            +1", "All cleared             +1",
                                    "全達成報酬                +1", "完成补偿                  +1",
                                    "完成補償                  +1"};
const Texts5 kAllCompleteMoneyPlusOne = {"  전체 완료 보상             +1", "All cleared             +1",
                                         "  全達成報酬                 +1", "  完成补偿                   +1",
                                         "  完成補償                   +1"};
const Texts5 kAllCompleteTaken = {"보상 받기 완료", "Reward taken", "受け取り済み", "奖励已领取", "獎勵已領取"};
const char* const kAllCompleteMoneyLine = "   +10,000";

const Texts5 kAddRewardGroupRoomNowPaid = {"일일 미션 단체방 이용하기 추가 보상 미지급으로 물고기 +10,000 이 지급됩니다.",
    "The daily group room mission's extra reward is no longer given, so you get Fish +10,000 instead.",
    "デイリーミッション「団体部屋を利用する」の追加報酬の代わりに、魚 +10,000 が支給されます。",
    "一日任务 使用群聊 未支付追加补偿 鱼 +10,000 会发放.",
    "一日任務 使用羣聊 未支付追加補償 魚 +10,000 會發放."};
const Texts5 kAddRewardGroupRoomFromTomorrowOne = {"내일부터는 일일 미션 전체보상이\n'물고기 캔 +1', '물고기 +10,000' 으로 변경됩니다.",
    "From tomorrow, the reward for clearing every daily mission becomes\n'Fish can +1' and 'Fish +10,000'.",
    "明日から、デイリーミッション全達成の報酬が\n「魚の缶 +1」「魚 +10,000」に変わります。",
    "从明天开始 一日任务全体补偿\n'现金罐 +1', '鱼 +10,000' 会变更.",
    "從明天開始 一日任務全體補償\n'現金罐 +1', '魚 +10,000' 會變更."};
// Korean, English and Japanese match kAddRewardComicRoomFromTomorrowTwoMoney word for word, while
// the Chinese differs; a change of amount has to be made in both.
const Texts5 kAddRewardGroupRoomFromTomorrowTwo = {"내일부터는 일일 미션 전체보상이\n'물고기 캔 +2', '물고기 +10,000' 으로 변경됩니다.",
    "From tomorrow, the reward for clearing every daily mission becomes\n'Fish can +2' and 'Fish +10,000'.",
    "明日から、デイリーミッション全達成の報酬が\n「魚の缶 +2」「魚 +10,000」に変わります。",
    "从明天开始 一日任务全体补偿\n'现金罐 +2', '鱼 +10,000' 会变更.",
    "從明天開始 一日任務全體補償\n'現金罐 +2', '魚 +10,000' 會變更."};
const Texts5 kAddRewardComicRoomNowPaid = {"일일 미션 만화책 대여하기 추가 보상 미지급으로 물고기 캔 +1 이 지급됩니다.",
    "The daily comic book rental mission's extra reward is no longer given, so you get Fish can +1 instead.",
    "デイリーミッション「マンガのレンタル」の追加報酬の代わりに、魚の缶 +1 が支給されます。",
    "每日任务漫画书租借的追加奖励未发放，改为发放鱼罐头+1",
    "每日任務漫畫書租借的追加獎勵未發放，改為發放魚罐頭+1"};
const Texts5 kAddRewardComicRoomFromTomorrowTwoMoney = {"내일부터는 일일 미션 전체보상이\n'물고기 캔 +2', '물고기 +10,000' 으로 변경됩니다.",
    "From tomorrow, the reward for clearing every daily mission becomes\n'Fish can +2' and 'Fish +10,000'.",
    "明日から、デイリーミッション全達成の報酬が\n「魚の缶 +2」「魚 +10,000」に変わります。",
    "从明天开始，每日任务整体奖励将变更为\n鱼罐头+2和鱼+10,000.",
    "從明天開始，每日任務整體獎勵將變更爲\n魚罐頭+2和魚+10,000."};
const Texts5 kAddRewardComicRoomFromTomorrowTwo = {"내일부터는 일일 미션 전체보상이\n'물고기 캔 +2' 로 변경됩니다.",
    "From tomorrow, the reward for clearing every daily mission becomes\n'Fish can +2'.",
    "明日から、デイリーミッション全達成の報酬が\n「魚の缶 +2」に変わります。",
    "从明天开始，每日任务整体奖励将变更为\n鱼罐头+2",
    "從明天開始，每日任務整體獎勵將變更爲\n魚罐頭+2"};

const Texts5 kNewCatBookLabelOne = {"만화책 : ", "Comic book: ", "漫画の本 : ", "漫画书 : ", "漫畫書 : "};
const Texts5 kNewCatBookLabelTwo = {"만화책 : ①", "Comic book: ①", "漫画の本 : ①", "漫画书 : ①", "漫畫書 : ①"};
// The line break and the run of blanks place the second title beneath the first, whose ① is
// already part of kNewCatBookLabelTwo.
const char* const kNewCatSecondBookSeparator = "\n             ② ";
const Texts5 kNewCatRecipeLabel = {"\n레시피 : ", "\nRecipe: ", "\nレシピ : ", "\n食谱 : ", "\n食譜 : "};
const Texts5 kNewCatClaimOneBook = {"보상 받기", "Claim", "報酬を受け取る", "领取奖励", "領取獎勵"};
// Only the two Chinese slots differ from kNewCatClaimOneBook, where they are shorter.
const Texts5 kNewCatClaimTwoBooks = {"보상 받기", "Claim", "報酬を受け取る", "领奖", "領獎"};
const Texts5 kNewCatFinished = {"유치 완료", "Visited", "訪問完了", "访问完成", "訪問完成"};
const Texts5 kNewCatWaitingForVisit = {"입장중", "Coming in", "入場中", "入场中", "入場中"};
const Texts5 kNewCatMissingItems = {"유치중", "Not yet", "未訪問", "未访问", "未訪問"};
const char* const kMissingColourOpen = "<color=#BF281E>";
const char* const kMissingColourClose = "</color>";

// Takes its argument by value, so the stored label stays as it is and the changed copy is
// returned: "All cleared +1" becomes "All cleared +2".
std::string PlusTwo(std::string plusOne) {
  // The empty check comes first because back() needs at least one character. A label that ends in
  // anything but 1 is returned unchanged. In UTF-8 the byte for 1 cannot occur inside a Korean or
  // Chinese character, so testing one byte is enough.
  if (!plusOne.empty() && plusOne.back() == '1') plusOne.back() = '2';
  return plusOne;
}

}  // namespace game::mission_texts
