/*
 * Builds the whack-a-mouse game's labels and holds its fixed texts in five languages. Each score
 * label joins a word chosen by arcade_tables::Word to a number the caller passes in; no score or
 * clock is kept here. The words carry their own spaces and colons, so the functions add none.
 */
#include "minigames/mole_tables.h"

namespace game::mole_tables {

using arcade_tables::Word;

namespace {
const Five kScoreWord = {"점수 : ", "Score : ", "スコア : ", "分数 : ", "分數 : "};
const Five kBestScoreWord = {"최고점수 : ", "Best score : ", "ベストスコア : ", "最高分 : ", "最高分 : "};
const Five kSecondsWord = {"초", " s", "秒", "秒", "秒"};
const Five kResultWord = {"이번 점수 : ", "This game : ", "今回のスコア : ", "本局分数 : ", "本局分數 : "};
}  // namespace

std::string ScoreLabel(int score, const std::string& language) {
  return Word(kScoreWord, language) + std::to_string(score);
}

std::string BestScoreLabel(int best, const std::string& language) {
  return Word(kBestScoreWord, language) + std::to_string(best);
}

std::string TimeLabel(float secondsLeft, const std::string& language) {
  // Whole seconds, cut: a fresh game shows 59 after its first frame.
  return std::to_string(static_cast<int>(secondsLeft)) + Word(kSecondsWord, language);
}

// A negative number already brings its sign, so just the others get a plus: 3 gives "+3", -1 gives
// "-1" and 0 gives "+0".
std::string HitLabel(int points) { return points < 0 ? std::to_string(points) : "+" + std::to_string(points); }

std::string ResultLabel(int score, const std::string& language) {
  return Word(kResultWord, language) + std::to_string(score);
}

const Five kTitle = {"쥐잡기 게임", "Whack-a-mouse", "ネズミたたき", "打地鼠", "打地鼠"};
const Five kHowTo = {
    "구멍에서 쥐가 나오면 톡 쳐 주세요!\n검은 쥐는 1점을 빼요. 풍선과 대장 쥐를 놓치지 마세요.",
    "Tap the mice as they pop out of their holes!\nThe black mouse costs a point. Catch the balloons and the boss.",
    "穴から出てきたネズミをタップ！\n黒いネズミは1点マイナス。風船とボスネズミを逃さないで。",
    "老鼠从洞里探头时点它！\n黑老鼠会扣1分。别错过气球和老鼠大王。",
    "老鼠從洞裡探頭時點牠！\n黑老鼠會扣1分。別錯過氣球和老鼠大王。"};
const Five kTimeUpText = {"+5초", "+5 s", "+5秒", "+5秒", "+5秒"};
const Five kPowerUpText = {"파워 업!", "Power up!", "パワーアップ！", "力量提升！", "力量提升！"};
const Five kNoHearts = {"하트가 없어요. + 로 채우거나 시계를 기다려 주세요",
                        "No hearts left: refill with + or wait for the clock",
                        "ハートがありません。+ で補充するか時計を待ってね", "没有爱心了：点 + 补充或等待计时",
                        "沒有愛心了：點 + 補充或等待計時"};
const Five kHeartsLeft = {"아직 하트가 남아 있어요", "You still have hearts to play", "まだハートが残っています",
                          "还有爱心可以玩", "還有愛心可以玩"};
// These are display texts, not the points themselves; a changed point value must be repeated here
// and in the how-to text, which also names the one-point loss.
const std::array<std::string, kKinds> kKindPoints = {"+1", "-1", "+1"};

}  // namespace game::mole_tables
