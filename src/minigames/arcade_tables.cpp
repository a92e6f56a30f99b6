/*
 * Holds the fixed texts of the arcade games and the rules that turn a result into a reward. A
 * result becomes a tier in TierOf; DrawReward then draws a number, lets OutcomeOf sort it into
 * money, cash or item, and returns a kind and an amount. That kind is also the index into
 * kRewardSprite. Nothing here changes between calls except the random source the caller passes in.
 * Each Five lists its texts as Korean, English, Japanese, Simplified Chinese and Traditional
 * Chinese, and that order has to be kept.
 */
#include "minigames/arcade_tables.h"

#include <cmath>

#include "platform/format.h"
#include "platform/localization.h"
#include "platform/random.h"

namespace game::arcade_tables {

const std::array<Slot, kSlots> kSlotTable = {{
    {"Laundry", 105'000, 950,
     {"빨래 게임을 오픈하시겠습니까?", "Open the laundry game?", "洗濯ゲームをオープンしますか？", "要开启洗衣游戏吗？",
      "要開啟洗衣遊戲嗎？"},
     {"빨래 게임 오픈", "Open laundry game", "洗濯ゲームオープン", "开启洗衣游戏", "開啟洗衣遊戲"},
     {"빨래 게임", "Laundry", "洗濯ゲーム", "洗衣游戏", "洗衣遊戲"},
     true},
    {"Mole", 270'000, 1'800,
     {"쥐잡기 게임을 오픈하시겠습니까?", "Open whack-a-mouse?", "ネズミたたきをオープンしますか？", "要开启打地鼠游戏吗？",
      "要開啟打地鼠遊戲嗎？"},
     {"쥐잡기 게임 오픈", "Open whack-a-mouse", "ネズミたたきオープン", "开启打地鼠游戏", "開啟打地鼠遊戲"},
     {"쥐잡기 게임", "Whack-a-mouse", "ネズミたたき", "打地鼠", "打地鼠"},
     true},
    {"Ddong", 145'000, 1'300,
     {"똥피하기 게임을 오픈하시겠습니까?", "Open poop-dodge?", "ウンチよけゲームをオープンしますか？", "要开启躲便便游戏吗？",
      "要開啟躲便便遊戲嗎？"},
     {"똥피하기 게임 오픈", "Open poop-dodge", "ウンチよけオープン", "开启躲便便游戏", "開啟躲便便遊戲"},
     {"똥피하기 게임", "Poop-dodge", "ウンチよけ", "躲便便", "躲便便"},
     true},
    {"Fishing", 65'000, 620,
     {"낚시 게임을 오픈하시겠습니까?", "Open the fishing game?", "釣りゲームをオープンしますか？", "要开启钓鱼游戏吗？",
      "要開啟釣魚遊戲嗎？"},
     {"낚시 게임 오픈", "Open fishing game", "釣りゲームオープン", "开启钓鱼游戏", "開啟釣魚遊戲"},
     {"낚시 게임", "Fishing", "釣りゲーム", "钓鱼游戏", "釣魚遊戲"},
     true},
}};

namespace {

// The lowest result of tiers 1-4 for each game.
constexpr std::array<int, kTiers - 1> kMoleEdges = {21, 51, 71, 101};
// 30 is still tier 0, 31 is tier 1, and 131 or more is tier 4.
constexpr std::array<int, kTiers - 1> kDdongEdges = {31, 71, 101, 131};
constexpr std::array<int, kTiers - 1> kFishingEdges = {4, 7, 10, 13};
// The highest fishing result that has a tier: 15 gives tier 4, 16 gives -1.
constexpr int kFishingLastRound = 15;

// The top draw that still gives money, by tier; then cash up to the cash top, then an item.
constexpr std::array<int, kTiers> kMoneyUpTo = {90, 80, 70, 65, 60};
// At tier 0 draws up to 90 give money, 91 to 99 cash, and only a higher one an item. At tier 4
// items begin at 91.
constexpr std::array<int, kTiers> kCashUpTo = {99, 95, 95, 90, 90};

}  // namespace

// Counts the edges the result has reached. A mole result of 70 passes 21 and 51 but not 71, so it
// is tier 2; a negative result passes none and is tier 0.
int TierOf(Game game, int result) {
  if (game == Game::Fishing && result > kFishingLastRound) return -1;
  const auto& edges = game == Game::Mole ? kMoleEdges : game == Game::Ddong ? kDdongEdges : kFishingEdges;
  int tier = 0;
  for (int edge : edges) {
    if (result >= edge) ++tier;
  }
  return tier;
}

// A tier outside the table is pulled to the nearest end, so the -1 of TierOf counts as tier 0. At
// tier 2 a draw of 72 is above 70 and within 95, so it gives Cash1; from tier 3 on, cash is Cash2.
Outcome OutcomeOf(Game game, int tier, int draw) {
  const size_t t = static_cast<size_t>(tier < 0 ? 0 : tier >= kTiers ? kTiers - 1 : tier);
  if (draw <= kMoneyUpTo[t]) return Outcome::Money;
  // Poop-dodge's boxes never hold items: all the rest is cash.
  if (game == Game::Ddong || draw <= kCashUpTo[t]) return t >= 3 ? Outcome::Cash2 : Outcome::Cash1;
  return Outcome::Item;
}

// The first draw settles the outcome; money and items need a second for the amount or the kind.
// The order matters to anyone replaying a seeded sequence.
Reward DrawReward(Game game, int tier, platform::Random& random) {
  const int t = tier < 0 ? 0 : tier >= kTiers ? kTiers - 1 : tier;
  switch (OutcomeOf(game, t, random.Range(0, DrawTop(game)))) {
    case Outcome::Money: return {0, 1000 * random.Range(1, kMoneyTop[static_cast<size_t>(t)])};
    case Outcome::Cash1: return {1, 1};
    case Outcome::Cash2: return {1, 2};
    case Outcome::Item: return {random.Range(2, 8), 1};
  }
  return {};
}

// The order is the reward kind: 0 is money, 1 is cash, and items run from 2 to 7. A new item also
// needs the range in DrawReward widened.
const std::array<std::string, kRewardKinds> kRewardSprite = {
    "Goods/Money",          "Goods/Cash",           "Goods/CatNip",       "Goods/SandWatch5Min",
    "Goods/SandWatch10Min", "Goods/SandWatch30Min", "Goods/SandWatch1Hour", "Goods/VitaNang"};

// A tier of -1 shows box 0 here and in OpenBoxSprite. There is no upper limit, so the caller must
// keep the tier below kTiers.
std::string ClosedBoxSprite(int tier) { return "Minigame/RewardBox" + std::to_string(tier < 0 ? 0 : tier); }
std::string OpenBoxSprite(int tier) { return "Minigame/RewardBoxOpen" + std::to_string(tier < 0 ? 0 : tier); }

std::string Word(const Five& texts, const std::string& language) {
  const std::string* text = platform::Pick(texts, language);
  return text ? *text : texts[1];
}

// Rounds before splitting, so that 89.6 becomes 90 and reads "1 min 30 s", not 60 seconds after a
// minute. Negative time shows as zero, and minutes run on past 60.
std::string CountdownLabel(float seconds, const std::string& language) {
  static const Five kMinutes = {" 분 ", " min ", " 分 ", " 分 ", " 分 "};
  static const Five kSeconds = {" 초", " s", " 秒", " 秒", " 秒"};
  const int t = static_cast<int>(platform::RoundHalfEven(seconds < 0 ? 0.0f : seconds));
  return std::to_string(t / 60) + Word(kMinutes, language) + std::to_string(t % 60) + Word(kSeconds, language);
}

std::string HeartLabel(int hearts) { return std::to_string(hearts) + " / " + std::to_string(kMaxHearts); }

const Five kComingSoon = {"준비 중이에요", "Coming soon", "準備中です", "准备中", "準備中"};
const Five kPriceWord = {"가격 : ", "Price: ", "価格：", "价格：", "價格："};
const Five kFishWord = {" 물고기", " fish", " 魚", " 鱼", " 魚"};
const Five kNeedMoney = {"돈이 부족해요. 냥!", "Not enough fish yet, meow!", "お金が足りないニャ！", "钱不够喵！",
                         "錢不夠喵！"};
const Five kNeedPopularity = {"인기도가 부족해요", "Not popular enough yet", "人気度が足りません", "人气不足",
                              "人氣不足"};
const Five kHeartPlusTitle = {"하트 충전", "Refill hearts", "ハート補充", "补充爱心", "補充愛心"};
const Five kHeartPlusText = {"하트를 가득 채울까요?", "Fill your hearts up?", "ハートを満タンにしますか？",
                             "要把爱心补满吗？", "要把愛心補滿嗎？"};
const Five kHeartPlusConfirm = {"충전", "Refill", "補充", "补充", "補充"};
const Five kStartLabel = {"시작", "Start", "スタート", "开始", "開始"};
const Five kOneMoreLabel = {"하나 더", "One more", "もう一つ", "再开一个", "再開一個"};
const Five kCollectLabel = {"받기", "Collect", "受け取る", "领取", "領取"};
const Five kPickBoxText = {"상자를 골라 주세요", "Pick a box", "箱を選んでください", "请选择一个箱子",
                           "請選擇一個箱子"};
const Five kCancelLabel = {"취소", "Cancel", "キャンセル", "取消", "取消"};
const Five kBestScoreLabel = {"최고 점수", "Best score", "ベストスコア", "最高分", "最高分"};
const Five kDdongHowTo = {"버튼을 누르고 있으면 고양이가 달려요.\n떨어지는 똥을 피하세요!",
                          "Hold a button and the cat runs.\nDodge the falling poops!",
                          "ボタンを押している間ネコが走ります。\n落ちてくるウンチをよけよう！",
                          "按住按钮猫咪就会跑。\n躲开掉下来的便便！", "按住按鈕貓咪就會跑。\n躲開掉下來的便便！"};
const Five kHubTitle = {"미니 게임", "Mini games", "ミニゲーム", "小游戏", "小遊戲"};

}  // namespace game::arcade_tables
