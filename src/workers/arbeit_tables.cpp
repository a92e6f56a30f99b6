#include "workers/arbeit_tables.h"

#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/assets.h"

namespace game::arbeit_tables {

namespace {

constexpr std::array<const char*, 3> kLangKeys = {"ja", "zh_hans", "zh_hant"};
constexpr std::array<const char*, 4> kFields = {"name", "desc", "firstVisit", "ability"};
enum Field { kName, kDesc, kFirstVisit, kAbility };
enum Lang { kJa, kCh0, kCh1 };

const ArbeitCatVO::Grades kKoGrades = {"C등급\n(초보 아르바이트)", "B등급\n(숙련된 아르바이트)",
                                       "A등급\n(프로 아르바이트)"};
const ArbeitCatVO::Grades kEnGrades = {"Grade C\n(A beginner's part-time job)", "Grade B\n(Skilled part-time job)",
                                       "Grade A\n(Professional part-time job)"};
const ArbeitCatVO::Grades kJaGrades = {"Cランク\n(初心者のアルバイト)", "Bランク\n(熟練したアルバイト)",
                                       "Aランク\n(プロのアルバイト)"};
const ArbeitCatVO::Grades kCh0Grades = {"C级\n(初级打工)", "B级\n(中级打工)", "A级\n(上等打工)"};
const ArbeitCatVO::Grades kCh1Grades = {"C級\n(初級打工)", "B級\n(中級打工)", "A級\n(上等打工)"};
const std::array<std::string, 2> kIdleTalk = {"안녕하냥~ 뭐가 필요하냥 ㅎㅎ", "바쁘다 바빠냥"};

// The numbers and the Korean and English texts of one row.
struct GivenRow {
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

const std::array<GivenRow, kWorkers> kGivenRows = {{
    {1001, 0, "- 서빙 냥이 호두 -", "만화방 서빙 담당 냥이", "만화책과 요리 주문을 담당한다.",
     "안녕하세냥~ 오늘부터 서빙을 맡게 된 호두라고 한다냥 ㅎㅎ 처음하는 알바라 조금 미숙하지만, 앞으로 열심히 "
     "해보겠다냥~",
     "Walnut", "The cat who serves at the comic book store",
     "I am in charge of comic book orders and cooking orders.",
     "Hello, I'm Hodu, who will serve from today. I'm not good at working part-time, but I'll work hard in the "
     "future."},
    {1002, 17000, "- 정산 냥이 딸기 -", "만화방 정산 담당 냥이", "손님들이 주고간 돈을 정산한다.",
     "안녕하세냥! 나는 회계학과를 수석 졸업하고 싶은 딸기라고 한다냥! 정산은 나에게 맡겨주라냥 ㅎㅎ", "Strawberry",
     "Cat in charge of paying for the comic book store", "Pick up the fish that the guests gave you.",
     "Hello! I'm Strawberry, who wants to graduate from the Department of Accounting as a senior. Please leave the "
     "fish pick-up to me."},
    {1003, 13000, "- 요리 냥이 토리 -", "주방 요리 담당 냥이", "요리 시간을 단축시킨다.",
     "안녕하세냥! 냥냥 호텔에서 10년간 근무한 토리라고 한다냥~ 요리는 이제 나에게 맡겨주라냥!", "Tori",
     "Cat in charge of cooking", "Reduce cooking time.",
     "Hello! I'm Tori who worked at the Nyang Nyang Hotel for 10 years. Leave the cooking to me now!"},
    {1004, 30000, "- 설거지 냥이 라떼 -", "주방 설거지 담당 냥이", "싱크대 설거지를 담당한다.",
     "안녕하세냥! 토리와 함께 냥냥 호텔에서 10년간 근무한 라떼라고 한다냥~ 설거지는 이제 나에게 맡겨주라냥!",
     "Latte", "Cat in charge of washing dishes", "In charge of washing dishes.",
     "Hello! I'm Latte who worked at the Nyang Nyang Hotel with Tori for 10 years. Please leave the dishes to me "
     "now!"},
}};

// Row 1001 in Japanese and the two Chinese scripts comes with the game; its ability texts are empty.
AuthoredRow ServingRowTexts() {
  AuthoredRow row;
  row.id = 1001;
  row.texts[kJa] = {"サービング猫 クルミ", "漫画喫茶 サービング担当 猫",
                    "こんにちはにゃん~今日からサービングを担当することになったクルミというにゃんww "
                    "初めてのアルバラはちょっと未熟だけど、これから頑張ってみるよ。にゃん。",
                    ""};
  row.texts[kCh0] = {"服务猫核桃", "漫画店服务担当猫咪",
                     "你好~从今天开始担任服务员的核桃~~虽然第一次做兼职有点不熟练，但是以后会努力的。喵~", ""};
  row.texts[kCh1] = {"服務貓核桃", "漫畫店服務擔當貓咪",
                     "你好~從今天開始擔任服務員的核桃~~雖然第一次做兼職有點不熟練，但是以後會努力的。喵~", ""};
  return row;
}

std::string TextField(const nlohmann::json& lang, const char* field) {
  auto it = lang.find(field);
  return (it != lang.end() && it->is_string()) ? it->get<std::string>() : std::string();
}

}  // namespace

std::vector<AuthoredRow> AuthoredRows() {
  std::vector<AuthoredRow> rows;
  std::optional<std::string> raw = platform::ReadDataFile("workers/arbeit_cats.json");
  if (!raw) return rows;
  nlohmann::json doc = nlohmann::json::parse(*raw, nullptr, /*allow_exceptions=*/false);
  if (!doc.is_object()) return rows;
  for (const auto& [key, value] : doc.items()) {
    if (!value.is_object()) continue;
    AuthoredRow row;
    try {
      row.id = std::stoi(key);
    } catch (...) {
      continue;
    }
    for (size_t l = 0; l < kLangKeys.size(); ++l) {
      auto lang = value.find(kLangKeys[l]);
      if (lang == value.end() || !lang->is_object()) continue;
      for (size_t f = 0; f < kFields.size(); ++f) row.texts[l][f] = TextField(*lang, kFields[f]);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<ArbeitCatVO> Roster() {
  std::map<int, AuthoredRow> authored;
  for (AuthoredRow& row : AuthoredRows()) authored[row.id] = std::move(row);
  authored[1001] = ServingRowTexts();

  std::vector<ArbeitCatVO> roster;
  roster.reserve(kWorkers);
  for (const GivenRow& g : kGivenRows) {
    const auto& t = authored[g.id].texts;
    roster.emplace_back(g.id, g.koDesc, g.koName, 100000, 0, 6, 500, g.koFirstVisit, kIdleTalk, kKoGrades,
                        g.koAbility, g.employPay, 100, g.enDesc, g.enName, g.enFirstVisit, kEnGrades, g.enAbility,
                        t[kJa][kDesc], t[kJa][kName], t[kJa][kFirstVisit], kJaGrades, t[kJa][kAbility],
                        t[kCh0][kDesc], t[kCh0][kName], t[kCh0][kFirstVisit], kCh0Grades, t[kCh0][kAbility],
                        t[kCh1][kDesc], t[kCh1][kName], t[kCh1][kFirstVisit], kCh1Grades, t[kCh1][kAbility]);
  }
  return roster;
}

}  // namespace game::arbeit_tables
