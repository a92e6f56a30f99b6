/*
 * Holds the laundry game's balance tables, screen positions and texts, with small rules for stars,
 * round unlocking and the drying rack. The rules are pure functions of their arguments: the caller
 * keeps the lost count, the open rounds and the line value, and stores what comes back. Several
 * arrays describe the same thing by a shared index (a skill, a pile, a level or a rack stage), so
 * their entries must be reordered together.
 */
#include "minigames/laundry_tables.h"

#include <algorithm>

namespace game::laundry_tables {

// Difficulty rises in two steps: the first seven rounds add a pile each, from 3 up to the nine
// that kPiles allows, then the growth interval shrinks from 2.0 to 0.8 seconds. Box tiers reach 3,
// but BoxSlot stops at 2, so the last four rounds share slot 2.
const std::array<Round, kRounds> kRoundTable = {{
    {3, 2.0f, 0},
    {4, 2.0f, 0},
    {5, 2.0f, 0},
    {6, 2.0f, 0},
    {7, 2.0f, 1},
    {8, 2.0f, 1},
    {9, 2.0f, 1},
    {9, 1.5f, 2},
    {9, 1.2f, 2},
    {9, 1.0f, 3},
    {9, 0.8f, 3},
}};

// A round pays up to the line's capacity in thousands; each level costs about two to three rounds' pay.
const std::array<float, kLevels> kTabSpeed = {0.5f, 0.35f, 0.25f};
const std::array<int, kLevels> kBasketCapacity = {20, 30, 40};
// The top capacity, 10, equals the last value in kRackLine; raising it alone would allow line
// values that have no rack stage.
const std::array<int, kLevels> kLineCapacity = {4, 7, 10};
// Indexed by the current level, so reaching the top costs the first two entries: 3,000 + 8,000 =
// 11,000 here, 8,000 for the basket and 14,000 for the line.
const std::array<int, kLevels> kTabSpeedPrice = {3000, 8000, 15000};
const std::array<int, kLevels> kBasketPrice = {2000, 6000, 12000};
const std::array<int, kLevels> kLinePrice = {4000, 10000, 20000};

// Three rows of three, left to right from the top, so index 4 is the centre. Entry i belongs to
// the same pile as kPileAt[i], with the same x and a y about 147 higher; move both together.
const std::array<Point, kPiles> kBirdGrid = {{
    {-365, 617}, {0, 617}, {363, 617},
    {-363, 188}, {0, 188}, {363, 188},
    {-363, -214}, {0, -214}, {363, -214},
}};
// The piles stand under the bird's hovering points.
const std::array<Point, kPiles> kPileAt = {{
    {-365, 470}, {0, 470}, {363, 470},
    {-363, 40}, {0, 40}, {363, 40},
    {-363, -360}, {0, -360}, {363, -360},
}};

// Stage k pairs this value with kRackCatX[k] and kRackSprite[k]; the sprite array has one more
// entry, at kRackEmpty, for the empty rack.
const std::array<int, kRackStages> kRackLine = {2, 4, 6, 8, 10};
const std::array<float, kRackStages> kRackCatX = {-460, -325, -155, -5, 133};

// Looks for an exact match, not a threshold: 4 gives stage 1, while 5 gives -1 although stage 1 is
// already passed. The -1 must not be used as an index.
int RackStage(int lineValue) {
  for (int k = 0; k < kRackStages; ++k)
    if (kRackLine[static_cast<size_t>(k)] == lineValue) return k;
  return -1;
}

// A won round keeps at least one star however many piles were lost, which is why StarBrokenBy has
// no loss that breaks star 0.
int StarsFor(int lost) { return lost <= 0 ? 3 : lost == 1 ? 2 : 1; }

// Stars break from the highest index down, in step with StarsFor: the first loss breaks star 2 and
// leaves two, the second breaks star 1 and leaves one. Later losses give -1.
int StarBrokenBy(int lost) { return lost == 1 ? 2 : lost == 2 ? 1 : -1; }

// The index is zero-based and the result is a count, hence + 2: winning index 3, the fourth round,
// opens 5. Replaying index 0 with 6 open keeps 6, and winning index 10 gives 12, cut to kRounds.
int OpenRoundsAfterWin(int openRounds, int roundIndex) {
  return std::min(kRounds, std::max(openRounds, roundIndex + 2));
}

// The clamp keeps the name within Pile0 to Pile13, so a size of 14, one past the top, still names
// an existing entry of the series.
std::string PileSprite(int size) { return "Laundry/Pile" + std::to_string(std::clamp(size, 0, kPileTop)); }

const std::array<std::string, 4> kDieSprite = {"Laundry/Die0", "Laundry/Die1", "Laundry/Die2", "Laundry/Die3"};
const std::array<std::string, 3> kStarSprite = {"Laundry/Star0", "Laundry/Star1", "Laundry/Star2"};
const std::array<std::string, kRackEmpty + 1> kRackSprite = {"Laundry/Rack0", "Laundry/Rack1", "Laundry/Rack2",
                                                             "Laundry/Rack3", "Laundry/Rack4", "Laundry/Rack5"};
const std::array<std::string, kSkills> kSkillSprite = {"Laundry/SkillBeat", "Laundry/SkillBasket", "Laundry/SkillLine",
                                                       "Laundry/SkillSlingshot"};
const std::array<std::string, 2> kRoundBtnSprite = {"Laundry/RoundLocked", "Laundry/RoundOpen"};
const std::array<std::string, 2> kDotSprite = {"Laundry/DotOff", "Laundry/DotOn"};
const std::array<std::string, 2> kMagicEndSprite = {"Laundry/MagicHat", "Laundry/MagicHatDone"};

// The qualifier matters: a plain Word here would name this function and call itself without end.
std::string Word(const Five& texts, const std::string& language) { return arcade_tables::Word(texts, language); }

const Five kTitle = {"빨래 게임", "Laundry", "洗濯ゲーム", "洗衣游戏", "洗衣遊戲"};
const Five kSuccessTitle = {"빨래 성공", "Laundry done!", "洗濯成功", "洗衣成功", "洗衣成功"};
const Five kFailTitle = {"실패", "Failed", "失敗", "失败", "失敗"};
// Only English tells one from many, and only its entries begin with a space, because the count is
// put directly in front: "1 line", "3 lines", "3개".
const Five kPiece = {"개", " line", "本", "条", "條"};
const Five kPieces = {"개", " lines", "本", "条", "條"};
const Five kRoundWord = {"_ROUND", "_ROUND", "_ROUND", "_ROUND", "_ROUND"};
const Five kLevelWord = {"레벨 : ", "Level : ", "レベル : ", "等级 : ", "等級 : "};
const Five kBulletWord = {"총알 : ", "Shots : ", "弾 : ", "子弹 : ", "子彈 : "};
const Five kNowLevel = {"현재 레벨 : ", "Current level : ", "現在のレベル : ", "当前等级 : ", "目前等級 : "};
const Five kBulletCount = {"총알 갯수 : ", "Shots owned : ", "弾の数 : ", "子弹数量 : ", "子彈數量 : "};
// The basket's name ends in a colon, ready for a value after it; kSkillCaption has the plain form.
const std::array<Five, kSkills> kSkillName = {{
    {"빨래 두드리기", "Beating", "洗濯たたき", "拍打衣物", "拍打衣物"},
    {"바구니 용량 : ", "Basket size : ", "かごの容量 : ", "篮子容量 : ", "籃子容量 : "},
    {"빨래줄 용량", "Line length", "物干しロープの容量", "晾衣绳容量", "曬衣繩容量"},
    {"새총", "Slingshot", "パチンコ", "弹弓", "彈弓"},
}};
const std::array<Five, kSkills> kSkillDesc = {{
    {"빨래 두드리기 속도가 늘어난다.", "The cat beats laundry faster.", "洗濯をたたく速さが上がる。",
     "拍打衣物的速度变快。", "拍打衣物的速度變快。"},
    {"바구니 용량 늘어난다.", "The basket holds more.", "かごに入る量が増える。", "篮子能装更多。", "籃子能裝更多。"},
    {"빨래줄 용량 늘어난다.", "The line holds more laundry.", "物干しロープに干せる量が増える。", "晾衣绳能晾更多。",
     "曬衣繩能曬更多。"},
    {"새총알", "A shot for the slingshot.", "パチンコの弾。", "弹弓的子弹。", "彈弓的子彈。"},
}};
const std::array<Five, kSkills> kSkillCaption = {{
    {"빨래 두드리기", "Beating", "洗濯たたき", "拍打衣物", "拍打衣物"},
    {"바구니 용량", "Basket", "かご", "篮子", "籃子"},
    {"빨래줄 용량", "Line", "物干しロープ", "晾衣绳", "曬衣繩"},
    {"새총", "Slingshot", "パチンコ", "弹弓", "彈弓"},
}};
const Five kLevelUp = {"레벨 업", "Level up", "レベルアップ", "升级", "升級"};
const Five kBuyBullet = {"구매하기", "Buy", "購入する", "购买", "購買"};
const Five kStart = {"시작", "Start", "スタート", "开始", "開始"};
const Five kCollect = {"받기", "Collect", "受け取る", "领取", "領取"};
const Five kOk = {"확인", "OK", "OK", "确定", "確定"};
const Five kRoundSetTitle = {"라운드 ", "Round ", "ラウンド ", "第 ", "第 "};
const Five kHowTo = {"빨래 더미를 눌러 바구니에 담고,\n빨래줄을 눌러 널어요.\n더미가 너무 커지지 않게 해요!",
                     "Tap a pile to beat laundry into the basket,\ntap the line to hang it up.\nDon't let a pile grow too big!",
                     "洗濯物の山をタップしてかごに入れ、\n物干しロープをタップして干そう。\n山を大きくしすぎないでね！",
                     "点击衣物堆放进篮子，\n点击晾衣绳晾起来。\n别让衣物堆得太高！",
                     "點擊衣物堆放進籃子，\n點擊曬衣繩曬起來。\n別讓衣物堆得太高！"};
const Five kLinesLabel = {"널은 빨래", "Lines hung", "干した洗濯物", "晾好的衣物", "曬好的衣物"};
const Five kLinesLostLabel = {"실패한 판은 널은 빨래가 인정되지 않아요", "A lost round keeps none of its lines",
                              "失敗したラウンドの洗濯物は数えません", "失败的回合不计晾好的衣物", "失敗的回合不計曬好的衣物"};
const Five kCoinsLabel = {"빨래 코인", "Laundry coins", "洗濯コイン", "洗衣币", "洗衣幣"};
const Five kTimeLabel = {"남은 시간 ", "Time ", "残り時間 ", "剩余时间 ", "剩餘時間 "};
const Five kPilesLabel = {"빨래 더미 ", "Piles ", "洗濯物の山 ", "衣物堆 ", "衣物堆 "};
const Five kSlingshot = {"새총", "Shoot", "パチンコ", "弹弓", "彈弓"};
const Five kTapTheBox = {"상자를 눌러 열어요!", "Tap the box to open it!", "箱をタップして開けよう！", "点击箱子打开！",
                         "點擊箱子打開！"};
const Five kNoHearts = {"하트가 없어요. 하트를 충전해 주세요.", "No hearts left. Refill them first.",
                        "ハートがありません。補充してください。", "没有爱心了，请先补充。", "沒有愛心了，請先補充。"};
const Five kHeartsLeft = {"하트가 아직 남아 있어요.", "You still have hearts.", "ハートはまだ残っています。",
                          "爱心还有剩余。", "愛心還有剩餘。"};
const Five kNeedCoins = {"빨래 코인이 부족해요.", "Not enough laundry coins.", "洗濯コインが足りません。", "洗衣币不够。",
                         "洗衣幣不夠。"};
const Five kMaxLevelReached = {"최고 레벨이에요.", "Already at the top level.", "最高レベルです。", "已经是最高等级。",
                               "已經是最高等級。"};
const Five kNoBullets = {"총알이 없어요. 상점에서 사 주세요.", "No shots left. Buy some in the shop.",
                         "弾がありません。ショップで買ってね。", "没有子弹了，请在商店购买。", "沒有子彈了，請在商店購買。"};
const Five kTooLate = {"너무 늦었어요!", "Too late!", "間に合わなかった！", "太迟了！", "太遲了！"};
const Five kRoundLocked = {"이전 라운드를 먼저 깨 주세요.", "Win the round before first.", "前のラウンドを先にクリアしてね。",
                           "请先通过上一关。", "請先通過上一關。"};
const Five kShowRunning = {"상자를 먼저 열어 주세요.", "Open your box first.", "先に箱を開けてね。", "请先打开箱子。",
                           "請先打開箱子。"};

const Five kBusyPile = {"고양이가 빨래를 두드리는 중이에요.", "The cat is still beating that pile.",
                        "ネコが洗濯物をたたいているところです。", "猫咪正在拍打这堆衣物。", "貓咪正在拍打這堆衣物。"};
const Five kEmptyBasket = {"바구니가 비었어요. 빨래 더미를 먼저 눌러요.", "The basket is empty. Tap a pile first.",
                           "かごが空です。先に洗濯物の山をタップしてね。", "篮子是空的，先点击衣物堆。",
                           "籃子是空的，先點擊衣物堆。"};

}  // namespace game::laundry_tables
