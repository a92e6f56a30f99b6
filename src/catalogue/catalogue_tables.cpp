#include "catalogue/catalogue_tables.h"

#include <algorithm>
#include <iterator>

namespace game::catalogue_tables {

namespace {

const PopUpLabels kPopUp = {
    {"좋아하는 책 : ", "Favourite book: ", "好きな本 : ", "爱读的书 : ", "愛讀的書 : "},
    {"좋아하는 음식 : ", "Favourite food: ", "好きな食べ物 : ", "喜欢的食物 : ", "喜歡的食物 : "},
    {"방문 조건 : ", "Visits when: ", "訪問条件 : ", "访问条件 : ", "訪問條件 : "},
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
};

// Story cat 31 waits for the third stages of Jumsooni, Dodo and Chunhyang (quests 92-94): its text names
// Jumsooni in full and stage 3 in every language.
const Five kPrerequisite[32] = {
    {"베리", "Berry: ", "ベリー", "莓", "莓"},
    {"페로", "Pero: ", "ペロ", "法罗", "法羅"},
    {"아루", "Aru: ", "アル", "阿鲁", "阿魯"},
    {"고소", "Goso: ", "こくそ", "控诉", "控訴"},
    {"까칠이", "Kkachil: ", "カササギ", "喜鹊", "喜鵲"},
    {"코코", "Coco: ", "ココ", "可可", "可可"},
    {"독도", "Dokdo: ", "独島", "独岛", "獨島"},
    {"화들이", "Hwadeul: ", "火達", "吓吓", "嚇嚇"},
    {"머니", "money: ", "マネー", "钱", "錢"},
    {"콜드", "cold: ", "コールド", "冷藏", "冷藏"},
    {"해피", "Happy: ", "ハッピー", "开心", "開心"},
    {"로로", "Loro: ", "ロロ", "乐乐", "樂樂"},
    {"햇살이", "Sunlight: ", "日ざし", "阳光", "陽光"},
    {"천사", "angel: ", "天使", "天使", "天使"},
    {"샤", "Sha: ", "シャ", "沙伊", "沙伊"},
    {"토토", "Toto: ", "トト", "吐吐", "吐吐"},
    {"티거", "tigger: ", "ティーガー", "虎", "虎"},
    {"이에나", "Iena: ", "イエナ", "怡娜", "怡娜"},
    {"캔디", "candy: ", "キャンディ", "糖果", "糖果"},
    {"마로", "Maro: ", "麻呂", "马露", "馬露"},
    {"에몽", "Emon: ", "衛門", "艾蒙", "艾蒙"},
    {"포커스", "Focus: ", "焦点", "焦点", "焦點"},
    {"두리", "Duri: ", "ドゥリ", "杜丽", "杜麗"},
    {"네로", "Nero: ", "ネロ", "尼罗", "尼羅"},
    {"하투", "Love: ", "ハート", "爱情", "愛情"},
    {"공작이", "duke: ", "公爵", "公爵", "公爵"},
    {"통통이", "Tongtong: ", "ぽっちゃり", "胖乎乎", "胖乎乎"},
    {"스타", "star: ", "スター", "明星", "明星"},
    {"킹냥 2단계, 또또 3단계, 춘향 3단계", "King stage 2, Dodo stage 3, Chunhyang stage 3: ",
     "キング 2段階, またまた 3段階, チュンヒャン 3段階", "王 二级, 哒哒 三级, 春香 三级", "王 二級, 噠噠 三級, 春香 三級"},
    {"점순 2단계, 킹냥 2단계", "Jumsooni stage 2, King stage 2: ", "ほくろスニ 2段階, キング 2段階", "点顺 二级, 王 二级",
     "點順 二級, 王 二級"},
    {"점순 2단계, 또또 2단계, 킹냥 2단계", "Jumsooni stage 2, Dodo stage 2, King stage 2: ",
     "ほくろスニ 2段階, またまた 2段階, キング 2段階", "点顺 二级, 哒哒 二级, 王 二级", "點順 二級, 噠噠 二級, 王 二級"},
    {"점순 3단계, 또또 3단계, 춘향 3단계", "Jumsooni stage 3, Dodo stage 3, Chunhyang stage 3: ",
     "ほくろスニ 3段階, またまた 3段階, チュンヒャン 3段階", "点顺 三级, 哒哒 三级, 春香 三级", "點順 三級, 噠噠 三級, 春香 三級"},
};

bool In(std::initializer_list<int> list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

}  // namespace

const PopUpLabels& PopUpLabelTexts() { return kPopUp; }
const StoryLabels& StoryLabelTexts() { return kStory; }

const Five& PrerequisiteText(int storyCat) { return kPrerequisite[std::clamp(storyCat, 0, 31)]; }

const Five& PrerequisiteClosing(int s) {
  if (s >= 28) return kStory.storyDone;
  if (s <= 9 || In({12, 17, 20, 26}, s)) return kStory.partTwoDone;
  return kStory.partThreeDone;
}

std::string DiaryPlaylist(int g, bool second) {
  if (g < 0 || g > 38) return "HappySad";
  if (!second) {
    if (In({0, 2, 4, 5, 6, 10, 13, 16, 17, 19, 21, 22, 28, 29, 30, 32, 34, 36, 38}, g)) return "Nomal";
    if (In({3, 8, 11, 14, 20, 23, 27, 31, 33, 35, 37}, g)) return "ShaFocus";
    if (In({1, 7, 9, 12, 15, 18, 25}, g)) return "SadBgm";
    return "HappySad";
  }
  if (In({0, 2, 4, 5, 6, 10, 13, 16, 17, 19, 21, 22, 29, 30, 36, 38}, g)) return "Nomal";
  if (In({3, 8, 11, 14, 20, 23, 27, 28, 31, 33, 34, 35, 37}, g)) return "ShaFocus";
  if (In({7, 18}, g)) return "SadBgm";
  return "HappySad";
}

}  // namespace game::catalogue_tables
