/*
 * Supplies the workers' fixed texts and numbers in five languages and assembles the roster from
 * them. Roster joins the Korean and English rows written here with the Japanese and Chinese ones
 * that AuthoredRows reads from a file, matching them by id. The other functions are lookups for
 * the windows, and most return a reference to a static table made on the first call. Five-language
 * texts are ordered Korean, English, Japanese, simplified Chinese, traditional Chinese. Worker and
 * label numbers index the tables unchecked, so callers must keep them in range.
 */
#include "workers/arbeit_tables.h"

#include <map>
#include <optional>

#include "platform/authored_texts.h"

namespace game::arbeit_tables {

namespace {

// These are the names asked of the text reader, and the answers are used by position. The order
// therefore has to match Field: "firstVisit" is third here and kFirstVisit is 2.
constexpr std::array<const char*, 4> kFields = {"name", "desc", "firstVisit", "ability"};
enum Field { kName, kDesc, kFirstVisit, kAbility };
// Counts only the languages held in an AuthoredRow, so kJa is 0 here although Japanese is number 2
// of the five.
enum Lang { kJa, kCh0, kCh1 };

// Grades run upwards from C to A in each language, and all workers share them. The line break
// splits the grade from its description.
const ArbeitCatVO::Grades kKoGrades = {"C등급\n(초보 아르바이트)", "B등급\n(숙련된 아르바이트)",
                                       "A등급\n(프로 아르바이트)"};
const ArbeitCatVO::Grades kEnGrades = {"Grade C\n(Beginner part-timer)", "Grade B\n(Skilled part-timer)",
                                       "Grade A\n(Pro part-timer)"};
const ArbeitCatVO::Grades kJaGrades = {"Cランク\n(初心者のアルバイト)", "Bランク\n(熟練したアルバイト)",
                                       "Aランク\n(プロのアルバイト)"};
const ArbeitCatVO::Grades kCh0Grades = {"C级\n(初级打工)", "B级\n(中级打工)", "A级\n(上等打工)"};
const ArbeitCatVO::Grades kCh1Grades = {"C級\n(初級打工)", "B級\n(中級打工)", "A級\n(上等打工)"};
// Goes into the roster unchanged for each worker.
const std::array<std::string, 2> kIdleTalk = {"안녕하냥~ 뭐가 필요하냥 ㅎㅎ", "바쁘다 바빠냥"};

// The numbers and the Korean and English texts of one row.
struct GivenRow {
  // The id is also the key by which Roster finds the row's Japanese and Chinese texts.
  int id;
  int employPay;
  const char* koName;
  const char* koDesc;
  const char* koAbility;
  const char* koFirstVisit;
  const char* enName;
  const char* enDesc;
  const char* enAbility;
  const char* enFirstVisit;
};

// The row order is the worker number: worker 0 is 1001 and worker 3 is 1004. The per-worker tables
// further down rely on the same order. A row too few would still compile and leave null text
// pointers, which Roster would then turn into strings.
const std::array<GivenRow, kWorkers> kGivenRows = {{
    {1001, 0, "- 서빙 냥이 호두 -", "만화방 서빙 담당 냥이", "만화책과 요리 주문을 담당한다.",
     "안녕하세냥~ 오늘부터 서빙을 맡게 된 호두라고 한다냥 ㅎㅎ 처음하는 알바라 조금 미숙하지만, 앞으로 열심히 "
     "해보겠다냥~",
     "Walnut", "The comic cafe's serving cat",
     "Takes the guests' comic book and food orders.",
     "Hello, meow~ I'm Walnut, your new serving cat from today. It's my first part-time job, so I'm still "
     "learning, but I'll work hard!"},
    {1002, 17000, "- 정산 냥이 딸기 -", "만화방 정산 담당 냥이", "손님들이 주고간 돈을 정산한다.",
     "안녕하세냥! 나는 회계학과를 수석 졸업하고 싶은 딸기라고 한다냥! 정산은 나에게 맡겨주라냥 ㅎㅎ", "Strawberry",
     "The comic cafe's cashier cat", "Picks up the fish the guests leave behind.",
     "Hello, meow! I'm Strawberry, and I want to graduate top of my accounting class. Leave picking up the "
     "fish to me!"},
    {1003, 13000, "- 요리 냥이 토리 -", "주방 요리 담당 냥이", "요리 시간을 단축시킨다.",
     "안녕하세냥! 냥냥 호텔에서 10년간 근무한 토리라고 한다냥~ 요리는 이제 나에게 맡겨주라냥!", "Tori",
     "The kitchen's cook cat", "Cuts the cooking time.",
     "Hello, meow! I'm Tori, and I cooked at the Nyang Nyang Hotel for 10 years. Leave the cooking to me!"},
    {1004, 30000, "- 설거지 냥이 라떼 -", "주방 설거지 담당 냥이", "싱크대 설거지를 담당한다.",
     "안녕하세냥! 토리와 함께 냥냥 호텔에서 10년간 근무한 라떼라고 한다냥~ 설거지는 이제 나에게 맡겨주라냥!",
     "Latte", "The kitchen's dishwasher cat", "Washes the dishes in the sink.",
     "Hello, meow! I'm Latte, and I worked at the Nyang Nyang Hotel with Tori for 10 years. Leave the dishes "
     "to me!"},
}};

// Row 1001 in Japanese and the two Chinese scripts comes with the game; its ability texts are empty.
AuthoredRow ServingRowTexts() {
  AuthoredRow row;
  row.id = 1001;
  // Each list follows Field: name, description, greeting, ability.
  row.texts[kJa] = {"サービング猫 クルミ", "漫画喫茶 サービング担当 猫",
                    "こんにちはにゃん~今日からサービングを担当することになったクルミにゃん。"
                    "初めてのアルバイトでまだ未熟だけど、これから頑張るにゃん！",
                    ""};
  row.texts[kCh0] = {"服务猫核桃", "漫画店服务担当猫咪",
                     "你好~从今天开始担任服务员的核桃~~虽然第一次做兼职有点不熟练，但是以后会努力的。喵~", ""};
  row.texts[kCh1] = {"服務貓核桃", "漫畫店服務擔當貓咪",
                     "你好~從今天開始擔任服務員的核桃~~雖然第一次做兼職有點不熟練，但是以後會努力的。喵~", ""};
  return row;
}

}  // namespace

// Returns one row per entry of the file, in the order the reader gives them. Row 1001 gets no
// special treatment here; Roster sees to that.
std::vector<AuthoredRow> AuthoredRows() {
  // The file holds the Japanese and both Chinese texts: languages 2 to 4 of the five.
  std::vector<AuthoredRow> rows;
  const std::vector<std::string> fields(kFields.begin(), kFields.end());
  for (const auto& [id, languages] : platform::ReadAuthoredTexts("workers/arbeit_cats.json", fields)) {
    AuthoredRow row;
    row.id = id;
    for (size_t l = 0; l < row.texts.size(); ++l) {
      // Korean and English, languages 0 and 1, are passed over because kGivenRows supplies them.
      // So l = 0 (kJa) reads languages[2] and l = 2 (kCh1) reads languages[4]; an entry must hold
      // all five languages with four fields each.
      for (size_t f = 0; f < kFields.size(); ++f) row.texts[l][f] = languages[l + 2][f];
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// Builds a fresh list on each call and reads the text file again each time, so a caller that needs
// it often should keep the result.
std::vector<ArbeitCatVO> Roster() {
  std::map<int, AuthoredRow> authored;
  // The temporary vector lives until the loop ends, so its rows can be moved out. If an id occurs
  // twice, the later row wins.
  for (AuthoredRow& row : AuthoredRows()) authored[row.id] = std::move(row);
  // Has to follow the loop: this way the built-in texts replace a row 1001 from the file, and the
  // other way round the file would win.
  authored[1001] = ServingRowTexts();

  std::vector<ArbeitCatVO> roster;
  roster.reserve(kWorkers);
  for (const GivenRow& g : kGivenRows) {
    // An id that the file lacks gets a new default row from operator[], so the worker still joins
    // the roster, without authored texts. The reference stays good because a map does not move its
    // elements.
    const auto& t = authored[g.id].texts;
    // The arguments go by position and many are strings, so a swapped pair would still compile.
    // Description comes before name, the reverse of Field. The Korean ability stands ahead of the
    // hiring price, while in the other languages the ability closes the group. Of the numbers only
    // the id and the hiring price differ between workers.
    roster.emplace_back(g.id, g.koDesc, g.koName, 100000, 0, 6, 500, g.koFirstVisit, kIdleTalk, kKoGrades,
                        g.koAbility, g.employPay, 100, g.enDesc, g.enName, g.enFirstVisit, kEnGrades, g.enAbility,
                        t[kJa][kDesc], t[kJa][kName], t[kJa][kFirstVisit], kJaGrades, t[kJa][kAbility],
                        t[kCh0][kDesc], t[kCh0][kName], t[kCh0][kFirstVisit], kCh0Grades, t[kCh0][kAbility],
                        t[kCh1][kDesc], t[kCh1][kName], t[kCh1][kFirstVisit], kCh1Grades, t[kCh1][kAbility]);
  }
  return roster;
}

}  // namespace game::arbeit_tables

namespace game::arbeit_tables {

// Worker 0 waits for tables, the others for popularity: 550, 210 and 650. The figures are part of
// the sentences, so a changed threshold means editing all five languages.
const Texts5& HireCondition(int worker) {
  static const std::array<Texts5, kWorkers> kConditions = {{
      {"테이블 6번자리까지 구입해보자", "Let's buy tables up to the sixth seat.", "テーブル6番の席まで買ってみよう",
       "买桌子6号位吧", "買桌子6號位吧"},
      {"인기도를 550까지 올려보자.", "Let's raise our popularity to 550.", "人気度を550まで上げよう。",
       "把人气度提高到550吧.", "把人氣度提高到550吧."},
      {"인기도를 210까지 올려보자.", "Let's raise our popularity to 210.", "人気度を210まで上げよう。",
       "把人气度提高到210吧.", "把人氣度提高到210吧."},
      {"인기도를 650까지 올려보자.", "Let's raise our popularity to 650.", "人気度を650まで上げよう。",
       "把人气度提高到650吧.", "把人氣度提高到650吧."},
  }};
  return kConditions[static_cast<size_t>(worker)];
}

// Meant to follow the price, hence the leading space in Korean and English: 17000 gives "17000 to
// hire".
const Texts5& EmployPriceSuffix() {
  static const Texts5 kSuffix = {" 고 용", " to hire", "雇傭", "雇佣", "僱傭"};
  return kSuffix;
}

const Texts5& TutorialSpeaker() {
  static const Texts5 kSpeaker = {"- 타로 -", "- Ruzu -", "- 太郎 -", "- 塔罗 -", "- 塔羅 -"};
  return kSpeaker;
}

const std::array<Texts5, 7>& TutorialLines() {
  static const std::array<Texts5, 7> kLines = {{
      {"앗! 사장님 벌써 카페에 테이블이 꽉 찼다냥. 혼자서 인사하고 주문받기 너무 힘들다냥.",
       "Oh! Boss, the cafe is already full of tables. Greeting everyone and taking every order on my own is too much, meow.",
       "あっ！店長、もうカフェがテーブルでいっぱいにゃん。一人で挨拶して注文を受けるのは大変にゃん。",
       "啊！老板，咖啡馆里的桌子已经坐满了.一个人打招呼接受订单很困难.",
       "啊！老闆，咖啡館裏的桌子已經坐滿了.一個人打招呼接受訂單很困難."},
      {"새 아르바이트생을 구해보시는게 어떠시냥?", "Why don't we look for a new part-timer, meow?",
       "新しいアルバイトを探してみるのはどうかにゃん？", "找个新的兼职怎么样?", "找個新的兼職怎麼樣?"},
      {"안 그래도 아르바이트 지원을 해 온 친구들이 있는데, 한 번 보시겠냥?",
       "As it happens, some friends have already applied for the job. Would you like to see them?",
       "ちょうどアルバイトに応募してきた友達がいるにゃん。一度見てみるかにゃん？",
       "即使不是这样，也有一直申请打工的朋友，能帮我看一下吗?", "即使不是這樣，也有一直申請打工的朋友，能幫我看一下嗎?"},
      {"보시다시피 지원한 알바생들을 확인할 수 있다냥. 먼저 서빙 냥이를 고용해보자냥.",
       "Here you can see the part-timers who applied. Let's hire a serving cat first, meow.",
       "ここで応募してきた猫たちを確認できるにゃん。まずは「サービング猫 クルミ」を雇おうにゃん。",
       "如您所见,可以确认申请兼职的猫咪们.请先雇佣'服务猫核桃'.", "如您所見,可以確認申請兼職的貓咪們.請先僱傭'服務貓核桃'."},
      {"알바생을 고용하려면 고용비가 필요하다냥. 호두는 제 친구 찬스로 고용비가 특별히 무료다냥(내가 데려왔다냥 ㅎㅎ)",
       "Hiring a part-timer costs a hiring fee. But Walnut is my friend, so Walnut is free (I brought Walnut along, hehe).",
       "アルバイトを雇うには雇用費が必要にゃん。でも「クルミ」は私の友達だから、特別に雇用費が無料にゃん。",
       "雇佣打工者需要雇佣费.但是'核桃'是我的朋友,所以雇佣费是免费的",
       "僱傭打工者需要僱傭費.但是'核桃'是我的朋友,所以僱傭費是免費的"},
      {"고용 후 아르바이트의 숙련도에 따라 스킬을 업그레이드 시킬 수 있다냥.",
       "Once hired, a part-timer's skills can be upgraded as their experience grows, meow.",
       "雇った後は、アルバイトの熟練度に応じてスキルをアップできるにゃん。", "雇佣后可以根据打工熟练程度提高技术.",
       "僱傭後可以根據打工熟練程度提高技術."},
      {"카페를 열심히 운영해서 모은돈으로 틈틈히 아르바이트생의 스킬을 업그레이드 시켜주자냥. '업그레이드 방법은 찍고 "
       "싶은 스킬의 그림을 누르면 된다냥.'",
       "Let's run the cafe well and upgrade our part-timers' skills with the money we save. To upgrade, tap the "
       "picture of the skill you want, meow.",
       "カフェをがんばって運営して、貯めたお金でアルバイトのスキルをアップグレードしようにゃん。「アップグレードは、上げたいスキルの絵を押せばいいにゃん」",
       "用努力运营咖啡屋攒下的钱,抽空升级打工学生的技能吧.'升级的方法是按想拍的技能图就行.'",
       "用努力運營咖啡屋攢下的錢,抽空升級打工學生的技能吧.'升級的方法是按想拍的技能圖就行.'"},
  }};
  return kLines;
}

const Texts5& TutorialRewardTitle() {
  static const Texts5 kTitle = {"- 직원 튜토리얼 완료 보상-", "- Staff lesson reward -", "- 職員チュートリアル完了報酬 -",
                                "- 教程完成补偿-", "- 教程完成補償-"};
  return kTitle;
}

// The count of 3 is written into each language's sentence, so it has to be changed in all five
// when the gift changes.
const Texts5& TutorialRewardBody() {
  static const Texts5 kBody = {"직원 튜토리얼 완료 보상으로 냥비타X3을 지급합니다.",
                               "Here are 3 cat vitamins for finishing the staff lesson.",
                               "職員チュートリアル完了報酬として猫ビタミンX3を支給します。",
                               "作为职员教程完成补偿，提供猫维生素X3.", "作爲職員教程完成補償，提供貓維生素X3."};
  return kBody;
}

// Returned by value because it is put together on each call: the Korean title names the worker,
// while the other four languages share one title for all.
Texts5 WakeTitle(int worker) {
  static const std::array<const char*, kWorkers> kKorean = {"- 서빙 냥이 호두 깨우기 -", "- 정산 냥이 딸기 깨우기 -",
                                                            "- 주방 냥이 토리 깨우기 -", "- 설거지 냥이 라떼 깨우기 -"};
  return {kKorean[static_cast<size_t>(worker)], "- Wake up the staff -", "- 職員起こし -", "- 唤醒员工 -",
          "- 叫醒職員 -"};
}

// Built like WakeTitle: worker 2 gets Tori's Korean sentence and the common one in the other
// languages.
Texts5 WakeDesc(int worker) {
  static const std::array<const char*, kWorkers> kKorean = {"서빙 냥이 호두의 잠을 깨웁니다.", "정산 냥이 딸기의 잠을 깨웁니다.",
                                                            "주방 냥이 토리의 잠을 깨웁니다.", "설거지 냥이 라떼의 잠을 깨웁니다."};
  return {kKorean[static_cast<size_t>(worker)], "Wake this staff cat up.", "職員を起こします。", "唤醒员工.", "叫醒職員."};
}

// The window shows each tier's own value: the accounting cat's tier-C count is 14 and the cook's
// tier-C cut is 11 %.
const SkillRow kSkillRows[kSkills] = {
    {0, {11, 9, 7}, {"X", "C", "B", "A"}, 0},       {0, {10, 3, 2}, {"X", "C", "B", "A"}, 0},
    {0, {15, 20, 40}, {"0", "15", "20", "40"}, 1},  {1, {11, 9, 7}, {"X", "C", "B", "A"}, 2},
    {1, {14, 23, 40}, {"0", "14", "23", "40"}, 1},  {2, {11, 20, 30}, {"0 % ", "11%", "20%", "30%"}, 3},
    {2, {150, 200, 320}, {"0", "150", "200", "320"}, 1}, {3, {7, 6, 5}, {"X", "C", "B", "A"}, 4},
    {3, {15, 30, 50}, {"0", "15", "30", "50"}, 1},
};

// The argument is the last number of a kSkillRows row. Skill 5 has 3 there and so gets the cooking
// time label; skills 2, 4, 6 and 8 all have 1 and share the label for the number of jobs.
const Texts5& SkillCurrentLabel(int labels) {
  static const std::array<Texts5, 5> kCurrent = {{
      {"현재 서빙 숙련도 ", "Current serving skill ", "現在サービング熟練度", "目前服务熟练度", "目前服務熟練度"},
      {"현재 활동 횟수 ", "Current jobs done ", "現在の活動回数", "当前活动次数", "當前活動次數"},
      {"현재 정산 숙련도", "Current cashier skill ", "現在の精算熟練度", "目前计算熟练度", "目前計算熟練度"},
      {"현재 감소 시간", "Current cooking time cut ", "現在減少時間", "减少烹调时间", "減少烹調時間"},
      {"현재 설거지 숙련도", "Current dishwashing skill ", "現在の皿洗い熟練度", "目前洗碗熟练程度", "目前洗碗熟練程度"},
  }};
  return kCurrent[static_cast<size_t>(labels)];
}

// Must keep the order of SkillCurrentLabel, since one number picks from both. For skill 5 at tier
// C the current value is "11%" and the next one "20%".
const Texts5& SkillNextLabel(int labels) {
  static const std::array<Texts5, 5> kNext = {{
      {"다음 서빙 숙련도 ", "Next serving skill ", "次のサービング熟練度", "下一个服务熟练度", "下一個服務熟練度"},
      {"다음 활동 횟수 ", "Next jobs done ", "次の活動回数", "下一个活动次数", "下一個活動次數"},
      {"다음 정산 숙련도", "Next cashier skill ", "次の精算熟練度", "下一个计算熟练度", "下一個計算熟練度"},
      {"다음 감소 시간", "Next cooking time cut ", "次の減少時間", "减少烹调时间", "減少烹調時間"},
      {"다음 설거지 숙련도", "Next dishwashing skill ", "次の皿洗い熟練度", "下一个洗碗熟练度", "下一個洗碗熟練度"},
  }};
  return kNext[static_cast<size_t>(labels)];
}

// For a skill with no further tier: the rows of kSkillRows end at tier A.
const Texts5& SkillMaxLabel() {
  static const Texts5 kMax = {"최대", "Max", "最大", "最大", "最大"};
  return kMax;
}

// Fits worker 0, the one whose hiring condition is a table and not popularity.
const std::array<std::string, 5>& HireNeedsSixTablesLine() {
  static const std::array<std::string, 5> line = {
      "서빙 고양이는 여섯 번째 테이블을 놓은 뒤에 올 수 있어요.", "The serving cat comes once the sixth table stands.",
      "配膳ネコは6番目のテーブルを置くと来てくれます。", "摆好第六张桌子后，服务猫才会来。", "擺好第六張桌子後，服務貓才會來。"};
  return line;
}

// The required number goes in front, as in "550 popularity needed to hire this cat.", so one text
// serves the three workers with different thresholds.
const std::array<std::string, 5>& HireNeedsPopularityLine() {
  static const std::array<std::string, 5> line = {" 인기도가 필요해요.", " popularity needed to hire this cat.",
                                                  " の人気度が必要です。", " 人气才能雇用。", " 人氣才能雇用。"};
  return line;
}

// Names no amount, so it fits any worker's price. Fish are the money in which the hiring pay is
// counted.
const std::array<std::string, 5>& HireNeedsFishLine() {
  static const std::array<std::string, 5> line = {"고용할 물고기가 부족해요.", "Not enough fish to hire this cat yet.",
                                                  "雇うためのお魚が足りません。", "雇用的鱼还不够。", "雇用的魚還不夠。"};
  return line;
}

}  // namespace game::arbeit_tables
