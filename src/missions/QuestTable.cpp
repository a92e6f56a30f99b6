/*
 * Turns the quest rows of quest_tables into QuestVO objects and looks up their texts by language.
 * BuildQuestList layers three text sources for a quest, and the lookups then pick one language out
 * of the finished object. QuestTitle, QuestDesc and IntroTexts report an unknown language name to
 * the caller, while SpokenLine and SpeakerName fall back on English.
 */
#include "missions/QuestTable.h"

#include <array>
#include <optional>

#include <map>

#include "missions/quest_steps.h"
#include "missions/quest_tables.h"
#include "platform/authored_texts.h"
#include "platform/localization.h"

namespace game {

namespace {

using Five = std::array<std::string, 5>;

// Index of English in a Five, whose order is Korean, English, Japanese, simplified and traditional
// Chinese.
constexpr int kEnglish = 1;

struct QuestTexts {
  Five title;
  Five desc;
};

// Authored texts by quest id. A missing or broken file leaves them empty: the quest line still runs,
// its lines just come out blank in those languages.
std::map<int, QuestTexts> LoadTexts() {
  std::map<int, QuestTexts> texts;
  for (const auto& [id, languages] : platform::ReadAuthoredTexts("missions/quests.json", {"title", "desc"})) {
    for (size_t l = 0; l < languages.size(); ++l) {
      // Columns follow the field list passed above: 0 is the title, 1 the desc.
      texts[id].title[l] = languages[l][0];
      texts[id].desc[l] = languages[l][1];
    }
  }
  return texts;
}

}  // namespace

void BuildQuestList(std::vector<QuestVO>& questList) {
  const std::map<int, QuestTexts> authored = LoadTexts();
  questList.clear();
  questList.reserve(kQuestCount);
  for (const quest_tables::QuestRow& row : quest_tables::QuestRows()) {
    QuestTexts t;
    // Later sources win: first the authored texts, then the built-in set for one quest id in all
    // five languages, then the row's own English. A null enTitle or enDesc leaves the earlier text
    // standing.
    if (auto it = authored.find(row.questID); it != authored.end()) t = it->second;
    if (row.questID == quest_tables::kFullyGivenQuestId) {
      t.title = quest_tables::FullyGivenTitle();
      t.desc = quest_tables::FullyGivenDesc();
    }
    if (row.enTitle) t.title[kEnglish] = row.enTitle;
    if (row.enDesc) t.desc[kEnglish] = row.enDesc;
    questList.emplace_back(row.questID, t.title[0], t.desc[0], row.questReward, false, row.tutorialQuest,
                           t.title[1], t.desc[1], t.title[2], t.desc[2], t.title[3], t.desc[3], t.title[4],
                           t.desc[4]);
  }
}

const std::string* QuestTitle(const QuestVO& quest, std::string_view languageName) {
  return platform::Pick(languageName, quest.questTitle, quest.questEnTitle, quest.questJapanTitle,
                        quest.questCh0Title, quest.questCh1Title);
}

const std::string* QuestDesc(const QuestVO& quest, std::string_view languageName) {
  return platform::Pick(languageName, quest.questDesc, quest.questEnDesc, quest.questJapanDesc,
                        quest.questCh0Desc, quest.questCh1Desc);
}

std::map<int, std::string> IntroTexts(std::string_view languageName) {
  std::map<int, std::string> pages;
  for (int page = 0; page < quest_tables::kIntroPageCount; ++page) {
    const std::string* text = platform::Pick(quest_tables::IntroPage(page), languageName);
    // All or nothing: one page without a text gives an empty map, never a story with gaps.
    if (!text) return {};
    pages[page] = *text;
  }
  return pages;
}

bool PlayerSpeaks(int questID) { return questID == quest_steps::kBuyCounter || questID == quest_steps::kShortOfMoney1 || questID == quest_steps::kShortOfMoney3; }

// The reference points into the quest passed in, so it must not outlive that quest; do not pass a
// temporary and keep the result.
const std::string& SpokenLine(const QuestVO& quest, std::string_view languageName) {
  const std::string* line = QuestDesc(quest, languageName);
  return line ? *line : quest.questEnDesc;
}

const std::string& SpeakerName(int questID, std::string_view languageName) {
  const Five& names = PlayerSpeaks(questID) ? quest_tables::PlayerName() : quest_tables::RuzuName();
  const std::string* name = platform::Pick(names, languageName);
  return name ? *name : names[kEnglish];
}

}  // namespace game
