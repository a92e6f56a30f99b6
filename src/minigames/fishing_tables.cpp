/*
 * Holds the fishing game's balance numbers and its texts in five languages, and turns counts and
 * times into labels. The tables are constant arrays indexed from zero by round, current level,
 * skill or picture number. A label joins a number to a text that Word picks from a Five, so every
 * Five must keep one order: Korean, English, Japanese, simplified Chinese, traditional Chinese.
 */
#include "minigames/fishing_tables.h"

#include <cmath>

#include "platform/localization.h"

namespace game::fishing_tables {

// The targets climb and the fish pull harder and faster: the early rounds fall to bare taps, the late
// ones want the rod, the bobber and the hourglass.
const std::array<Round, kRounds> kRoundTable = {{
    {10, 1.0f, 1.0f, "Fish/Fish0"},  {14, 1.0f, 1.0f, "Fish/Fish1"},  {18, 0.9f, 1.0f, "Fish/Fish2"},
    {22, 0.9f, 1.5f, "Fish/Fish3"},  {26, 0.8f, 1.5f, "Fish/Fish4"},  {30, 0.8f, 2.0f, "Fish/Fish5"},
    {35, 0.7f, 2.0f, "Fish/Fish6"},  {40, 0.7f, 2.5f, "Fish/Fish7"},  {45, 0.6f, 2.5f, "Fish/Fish8"},
    {50, 0.6f, 3.0f, "Fish/Fish9"},  {56, 0.5f, 3.0f, "Fish/Fish10"}, {62, 0.5f, 3.5f, "Fish/Fish11"},
    {68, 0.4f, 3.5f, "Fish/Fish12"}, {75, 0.4f, 4.0f, "Fish/Fish13"}, {82, 0.3f, 4.0f, "Fish/Fish14"},
}};

// Indexed by the level already held: level 0 to 1 costs 2,000, and the whole climb to level 4
// costs 2,000 + 5,000 + 10,000 + 20,000 = 37,000. Entry 4 repeats entry 3 so that the top level
// still has a price to index.
const std::array<int, kMaxLevel + 1> kRodPrice = {2000, 5000, 10000, 20000, 20000};
const std::array<int, kMaxLevel + 1> kCorkPrice = {1000, 3000, 6000, 12000, 12000};
const std::array<int, kMaxLevel + 1> kTimePlusPrice = {3000, 6000, 12000, 24000, 24000};

const std::array<std::string, kNetPictures> kNetSprite = {"Fish/Net0", "Fish/Net1", "Fish/Net2", "Fish/Net3",
                                                          "Fish/Net4", "Fish/Net5", "Fish/Net6", "Fish/Net7"};
const std::array<std::string, kSkills> kSkillSprite = {"Fish/SkillRod", "Fish/SkillCork", "Fish/SkillTime",
                                                       "Fish/SkillHand"};

// Rod, bobber, hourglass, hand: kSkillSprite and kSkillDesc use the same order, so a skill moved
// in one must move in all three.
const std::array<Five, kSkills> kSkillName = {{
    {"낚시대", "Fishing rod", "釣り竿", "钓竿", "釣竿"},
    {"낚시대 찌", "Bobber", "釣りのウキ", "鱼漂", "魚漂"},
    {"모래시계", "Hourglass", "砂時計", "沙漏", "沙漏"},
    {"보이지 않는 손", "Invisible hand", "見えない手", "看不见的手", "看不見的手"},
}};

// The amounts are typed into the sentences: the 5 seconds repeats kSecondsPerLevel and the English
// jump of 10 repeats kAttackGain, so a change to either constant needs an edit here too.
const std::array<Five, kSkills> kSkillDesc = {{
    {"좋은 장비로 물고기를 더 쉽게 낚을 수 있어요.", "Better gear makes every pull count for more.",
     "いい道具なら魚がもっと釣りやすくなります。", "好装备让钓鱼更轻松。", "好裝備讓釣魚更輕鬆。"},
    {"좋은 장비로 물고기를 더 쉽게 낚을 수 있어요.", "Better gear makes every pull count for more.",
     "いい道具なら魚がもっと釣りやすくなります。", "好装备让钓鱼更轻松。", "好裝備讓釣魚更輕鬆。"},
    {"낚시 시간이 5초씩 늘어나요.", "Each level adds 5 seconds to every round.", "釣りの時間が5秒ずつ延びます。",
     "每级让每回合的钓鱼时间增加5秒。", "每級讓每回合的釣魚時間增加5秒。"},
    {"보이지 않는 손이 물고기를 공격해요.", "An invisible hand strikes the fish: the gauge jumps by 10.",
     "見えない手が魚を攻撃します。", "看不见的手会攻击鱼。", "看不見的手會攻擊魚。"},
}};

// The pictures change at 1 cleared round and then in bands of 5-8, 9-12 and 13-15; 6 cleared gives
// {3, 2}. Counts 2 to 4 fall through to -1, as does a count outside 1-15, so a caller must test
// for -1 before indexing kNetSprite.
NetPictures NetFor(int roundsCleared) {
  if (roundsCleared == 1) return {1, 0};
  if (roundsCleared >= 5 && roundsCleared <= 8) return {3, 2};
  if (roundsCleared >= 9 && roundsCleared <= 12) return {5, 4};
  if (roundsCleared >= 13 && roundsCleared <= 15) return {7, 6};
  return {-1, -1};
}

// Falls back to entry 1, English, when Pick finds no text for the language, so there is always a
// string to show.
std::string Word(const Five& texts, const std::string& language) {
  const std::string* text = platform::Pick(texts, language);
  return text ? *text : texts[1];
}


// The number's place differs by language, so a single prefix from a Five would not do. The default
// covers English and every index without a case.
std::string RoundLabel(int round, const std::string& language) {
  const std::string n = std::to_string(round);
  switch (platform::LanguageIndex(language)) {
    case 0: return n + " 라운드";
    case 2: return "ラウンド " + n;
    case 3: return "第 " + n + " 回合";
    case 4: return "第 " + n + " 回合";
    default: return "Round " + n;
  }
}

// Zero, negative and NaN times all fail the test and print 0; 12.9 prints 12, never 13.
std::string SecondsLabel(float seconds, const std::string& language) {
  const int s = seconds > 0 ? static_cast<int>(std::trunc(seconds)) : 0;
  const Five unit = {"초", "s", "秒", "秒", "秒"};
  return std::to_string(s) + Word(unit, language);
}

std::string LevelLabel(int level, const std::string& language) {
  const Five head = {"현재 레벨 ", "Level ", "現在のレベル ", "当前等级 ", "目前等級 "};
  return Word(head, language) + std::to_string(level);
}

std::string HeldLabel(int count, const std::string& language) {
  const Five head = {"보유 갯수 ", "Held ", "所持数 ", "持有数量 ", "持有數量 "};
  return Word(head, language) + std::to_string(count);
}

std::string AttackCountLabel(int count) { return std::to_string(count) + " / " + std::to_string(kMaxAttack); }

const Five kReady = {"준비~~~", "Ready~~~", "準備~~~", "准备~~~", "準備~~~"};
const Five kGo = {"시작~~~", "Go~~~", "スタート~~~", "开始~~~", "開始~~~"};
const Five kSuccess = {"성공~~~", "Caught~~~", "成功~~~", "成功~~~", "成功~~~"};
const Five kLevelUp = {"장비 레벨업", "Upgrade gear", "装備レベルアップ", "装备升级", "裝備升級"};
const Five kMaxLevelText = {"최대 레벨", "Max level", "最大レベル", "最高等级", "最高等級"};
const Five kBuy = {"구매하기", "Buy", "購入する", "购买", "購買"};
const Five kMaxHeld = {"최대 구매갯수 초과", "Can't hold more", "最大所持数を超えます", "已达持有上限",
                       "已達持有上限"};
const Five kNeedCoins = {"낚시 코인이 부족해요.", "Not enough fishing coins.", "釣りコインが足りません。",
                         "钓鱼币不足。", "釣魚幣不足。"};
const Five kNoHearts = {"하트가 없어요. + 버튼으로 채워 주세요.", "No hearts left: refill them with +.",
                        "ハートがありません。＋で補充してください。", "没有爱心了，请按 + 补充。",
                        "沒有愛心了，請按 + 補充。"};
const Five kTitle = {"낚시 게임", "Fishing", "釣りゲーム", "钓鱼游戏", "釣魚遊戲"};
const Five kResultTitle = {"낚시 결과", "Catch of the day", "釣りの結果", "钓鱼结果", "釣魚結果"};
const Five kPullLabel = {"당기기!", "Pull!", "引く！", "拉！", "拉！"};
const Five kCoinsWon = {"낚시 코인 ", "Fishing coins ", "釣りコイン ", "钓鱼币 ", "釣魚幣 "};

}  // namespace game::fishing_tables
