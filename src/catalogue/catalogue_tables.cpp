/*
 * Keeps fixed wording in five languages and picks entries from it by small integer rules. Each
 * text is a Five whose slots run Korean, English, Japanese, Simplified Chinese, Traditional
 * Chinese, so one index means the same language in every table here. The labels and prerequisites
 * are file-level constants and the notices are function-local statics; both are handed out by
 * const reference, so callers own nothing. Cat and part numbers outside the expected range still
 * give an answer instead of failing.
 */
#include "catalogue/catalogue_tables.h"

#include <algorithm>
#include <iterator>

namespace game::catalogue_tables {

namespace {

// Rows are matched to the PopUpLabels fields by position alone. Since every field has the same
// type, reordering the struct without reordering these rows would still compile and would swap
// labels.
const PopUpLabels kPopUp = {
    {"좋아하는 책 : ", "Favourite book: ", "好きな本 : ", "爱读的书 : ", "愛讀的書 : "},
    {"좋아하는 음식 : ", "Favourite food: ", "好きな食べ物 : ", "喜欢的食物 : ", "喜歡的食物 : "},
    {"방문 조건 : ", "Visit condition: ", "訪問条件 : ", "访问条件 : ", "訪問條件 : "},
    {"고유 능력 : ", "Special ability: ", "固有能力 : ", "固有能力 : ", "固有能力 : "},
};

// The visit word of the Chinese columns is "visit" (访问/訪問), as the other languages have it.
const StoryLabels kStory = {
    {" - 해제조건 - ", " - To unlock - ", "解除条件", "解除条件", "解除條件"},
    {"방문", "Visit ", "訪問", "访问", "訪問"},
    {"회.", " times.", "回", "次", "次"},
    {"진행중", "In progress", "進行中", "进行中", "進行中"},
    {"고양이 이야기 1단계 완료.", "Complete stage 1 of the cat story.", "猫物語 1段階完了.", "猫咪故事第一阶段完成.",
     "貓咪故事第一階段完成."},
    {"고양이 이야기 2단계 완료.", "Complete stage 2 of the cat story.", "猫物語 2段階完了.", "猫咪故事第2阶段完成.",
     "貓咪故事第2階段完成."},
    {"고양이 이야기 3단계 완료.", "Complete stage 3 of the cat story.", "猫物語 3段階完了.", "猫咪故事第3阶段完成.",
     "貓咪故事第3階段完成."},
    {"고양이 이야기 완료", "Complete the cat story.", "猫の話完了", "猫咪故事结束", "貓咪故事結束"},
    {"퀘스트 받기", "Take the quest", "クエストを受ける", "接受任务", "接受任務"},
    {"완료", "Done", "完了", "已完成", "已完成"},
};

// Story cat 31 waits for the third stages of Jumsooni, Dodo and Chunhyang (quests 92-94): its text names
// Jumsooni in full and stage 3 in every language.
const Five kPrerequisite[32] = {
    {"베리", "Berry: ", "ベリーの", "莓莓", "莓莓"},
    {"페로", "Pero: ", "ペロの", "佩罗", "佩羅"},
    {"아루", "Aru: ", "アルの", "阿鲁", "阿魯"},
    {"고소", "Goso: ", "ゴソの", "香香", "香香"},
    {"까칠이", "Kkachil: ", "カチルの", "挑剔", "挑剔"},
    {"코코", "Coco: ", "ココの", "可可", "可可"},
    {"독도", "Dokdo: ", "ドクトの", "独岛", "獨島"},
    {"화들이", "Hwadeul: ", "ファドゥルの", "惊惊", "驚驚"},
    {"머니", "money: ", "マネーの", "钱钱", "錢錢"},
    {"콜드", "cold: ", "コールドの", "冷冷", "冷冷"},
    {"해피", "Happy: ", "ハッピーの", "快乐", "快樂"},
    {"로로", "Loro: ", "ロロの", "罗罗", "羅羅"},
    {"햇살이", "Sunlight: ", "ひなたの", "阳光", "陽光"},
    {"천사", "angel: ", "天使の", "天使", "天使"},
    {"샤", "Sha: ", "シャーの", "莎", "莎"},
    {"토토", "Toto: ", "トトの", "托托", "托托"},
    {"티거", "tigger: ", "ティーガーの", "虎", "虎"},
    {"이에나", "Iena: ", "イエナの", "伊娜", "伊娜"},
    {"캔디", "candy: ", "キャンディの", "糖糖", "糖糖"},
    {"마로", "Maro: ", "マロの", "麻吕", "麻呂"},
    {"에몽", "Emon: ", "エモンの", "艾梦", "艾夢"},
    {"포커스", "Focus: ", "フォーカスの", "专注", "專注"},
    {"두리", "Duri: ", "ドゥリの", "嘟力", "嘟力"},
    {"네로", "Nero: ", "ネロの", "尼禄", "尼祿"},
    {"하투", "Love: ", "ハートの", "爱爱", "愛愛"},
    {"공작이", "duke: ", "公爵の", "公爵", "公爵"},
    {"통통이", "Tongtong: ", "トントンの", "通通", "通通"},
    {"스타", "star: ", "スターの", "明星", "明星"},
    {"킹냥 2단계, 또또 3단계, 춘향 3단계", "King stage 2, Dodo stage 3, Chunhyang stage 3: ",
     "キング 2段階, ドド 3段階, チュニャン 3段階", "国王 二级, 多多 三级, 春香 三级", "國王 二級, 多多 三級, 春香 三級"},
    {"점순 2단계, 킹냥 2단계", "Jumsooni stage 2, King stage 2: ", "チョムスニ 2段階, キング 2段階", "点顺 二级, 国王 二级",
     "點順 二級, 國王 二級"},
    {"점순 2단계, 또또 2단계, 킹냥 2단계", "Jumsooni stage 2, Dodo stage 2, King stage 2: ",
     "チョムスニ 2段階, ドド 2段階, キング 2段階", "点顺 二级, 多多 二级, 国王 二级", "點順 二級, 多多 二級, 國王 二級"},
    {"점순 3단계, 또또 3단계, 춘향 3단계", "Jumsooni stage 3, Dodo stage 3, Chunhyang stage 3: ",
     "チョムスニ 3段階, ドド 3段階, チュニャン 3段階", "点顺 三级, 多多 三级, 春香 三级", "點順 三級, 多多 三級, 春香 三級"},
};

// A plain linear scan, so the number lists passed in need no sorting.
bool In(std::initializer_list<int> list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

}  // namespace

const PopUpLabels& PopUpLabelTexts() { return kPopUp; }
const StoryLabels& StoryLabelTexts() { return kStory; }

const Five& QuestUnderWayLine() {
  // Built on the first call and kept until the program ends, which is why a reference to it can be
  // returned. The other notices work the same way.
  static const Five kLine = {"이 퀘스트는 진행 중이에요. 목표는 고양이 이야기 퀘스트 목록에서 볼 수 있어요.",
                             "This quest is under way: its goals are in the cat story quest list.",
                             "このクエストは進行中です。目標は猫の物語クエストの一覧で見られます。",
                             "这个任务正在进行中，目标可以在猫咪故事任务列表中查看。",
                             "這個任務正在進行中，目標可以在貓咪故事任務列表中查看。"};
  return kLine;
}

const Five& QuestDoneLine() {
  static const Five kLine = {"이 이야기는 이미 끝냈어요.", "This part of the story is done already.",
                             "この物語はもう終わっています。", "这段故事已经完成了。", "這段故事已經完成了。"};
  return kLine;
}

const Five& QuestNotOfferedLine() {
  static const Five kLine = {"이 퀘스트는 아직 받을 수 없어요. 해제 조건을 먼저 채워 주세요.",
                             "This quest is not offered yet: meet its unlock conditions first.",
                             "このクエストはまだ受けられません。先に解除条件を満たしてください。",
                             "这个任务还不能接受，请先满足解锁条件。", "這個任務還不能接受，請先滿足解鎖條件。"};
  return kLine;
}

const Five& PartNotOpenLine(int part) {
  static const Five kPartTwo = {"아직 고양이 이야기 2부가 오픈되지 않았습니다.", "Part 2 of the cat story is not open yet.",
                                "猫の物語の第2部はまだオープンしていません。", "猫咪故事第2部还没有开放。",
                                "貓咪故事第2部還沒有開放。"};
  static const Five kPartThree = {"아직 고양이 이야기 3부가 오픈되지 않았습니다.", "Part 3 of the cat story is not open yet.",
                                  "猫の物語の第3部はまだオープンしていません。", "猫咪故事第3部还没有开放。",
                                  "貓咪故事第3部還沒有開放。"};
  // Anything other than 2 gets the part 3 notice, so callers should ask only for parts 2 and 3.
  return part == 2 ? kPartTwo : kPartThree;
}

const Five& NoticeOkLabel() {
  static const Five kOk = {"확인", "OK", "確認", "确认", "確認"};
  return kOk;
}

// The clamp keeps the index inside the 32 rows: -1 reads row 0 and 40 reads row 31.
const Five& PrerequisiteText(int storyCat) { return kPrerequisite[std::clamp(storyCat, 0, 31)]; }

// Completes the sentence begun by PrerequisiteText. Cat 12 gives "Sunlight: " and then the stage 2
// line, while cat 11 gives "Loro: " and the stage 3 line. Rows 28 to 31 already spell out a stage
// for each cat they name, so they close with the general story line.
const Five& PrerequisiteClosing(int s) {
  if (s >= 28) return kStory.storyDone;
  if (s <= 9 || In({12, 17, 20, 26}, s)) return kStory.partTwoDone;
  return kStory.partThreeDone;
}

// Chooses a playlist by list membership. Within each half the lists share no number, so the order
// of the tests does not affect the result.
std::string DiaryPlaylist(int g, bool second) {
  if (g < 0 || g > 38) return "HappySad";
  if (!second) {
    if (In({0, 2, 4, 5, 6, 10, 13, 16, 17, 19, 21, 22, 28, 29, 30, 32, 34, 36, 38}, g)) return "Nomal";
    if (In({3, 8, 11, 14, 20, 23, 27, 31, 33, 35, 37}, g)) return "ShaFocus";
    if (In({1, 7, 9, 12, 15, 18, 25}, g)) return "SadBgm";
    // Guest cats 24 and 26 are in none of the lists above and end up here.
    return "HappySad";
  }
  // The second set differs from the first for eight cats: 28 and 34 move from Nomal to ShaFocus,
  // 32 from Nomal to HappySad, and 1, 9, 12, 15 and 25 from SadBgm to HappySad.
  if (In({0, 2, 4, 5, 6, 10, 13, 16, 17, 19, 21, 22, 29, 30, 36, 38}, g)) return "Nomal";
  if (In({3, 8, 11, 14, 20, 23, 27, 28, 31, 33, 34, 35, 37}, g)) return "ShaFocus";
  if (In({7, 18}, g)) return "SadBgm";
  return "HappySad";
}

}  // namespace game::catalogue_tables
