/*
 * Joins compiled-in tables with words from a JSON file to produce the dialogue of one scene. A
 * quest index is first reduced to a story cat, which selects the row in the part-one, part-three,
 * name and music tables; only the illustration table is keyed by the quest index itself.
 * BuildScript takes its line count and speakers from LineSprites, so the tables fix a scene's
 * length and the JSON file supplies nothing but words. IsPlaceholder and IllustrationOf then mark
 * the one line that gives way to a picture.
 */
#include "stories/cat_story_scripts.h"

#include <array>

#include "platform/authored_texts.h"
#include "stories/cat_story_table.h"

namespace game::story_scripts {

namespace {

// Internal to the part-three table: LineSprites replaces it with a real sprite, so callers never
// receive -1.
constexpr int kPlaceholderLine = -1;
constexpr int kNarrator = 0;

// Part one: line count and who opens (the two speakers then alternate).
struct PartOne {
  int lines;
  // True puts the cat on the even lines, counted from 0; false puts it on the odd ones.
  bool catFirst;
};
constexpr PartOne kPartOne[story_tables::kStoryCats] = {
    {5, true},  {4, true},  {5, true},  {5, false}, {7, true},  {4, true},  {5, true},  {4, true},
    {6, true},  {5, true},  {8, true},  {9, true},  {8, true},  {6, true},  {9, false}, {7, false},
    {7, false}, {6, false}, {7, false}, {7, false}, {7, false}, {7, false}, {6, true},  {7, false},
    {5, true},  {6, false}, {6, false}, {7, true},  {7, true},  {7, true},  {5, false}, {5, false},
};

// Part three: the dialogue sprite of each line, -1 where the illustration plays (its own sprite below).
const std::vector<int> kPartThree[story_tables::kStoryCats] = {
    {1, 0, -1, 0, 1, 0, 1},           {0, 2, 0, 2, 0},
    {3, 0, 3, 0, 3},                  {4, 0, 4, -1, 0, 4},
    {0, 5, 0, 5, 0},                  {6, 0, 6, 0, 6, 0, 6},
    {7, 0, 7, 0, 7, 0, 7, 0},         {8, -1, 0, 8, 0, 8, 0},
    {9, 0, 9, 0, 9, 0, 9, 0},         {0, 10, 0, 10},
    {11, 0, 11, 0, 11, 0, 11, 0},     {12, 0, 12, -1, 12, 0, 12},
    {13, 0, 13, 0, 13, 0},            {14, 0, 14, 0, 14, 0, 14, 0, 14},
    {15, 0, 15, 0, 15, 0, 15, 0, 15}, {0, 16, 0, 16, 0, 16, 0, 16},
    {0, 24, 0, -1, 24, 0, 24, 0, 24}, {0, 25, 0, 25},
    {26, 0, 26, 0, 26, 0, 26},        {27, 0, 27, 0, 27},
    {28, 0, 28, 0, 28, -1, 0, 28, 0}, {29, 0, 29, 0, 29, 0, 29, 0},
    {30, 0, 30, 0, 30, 0, 30, 0, 30, 0}, {0, 31, 0, 31, 0, 31, 0, 31},
    {0, 32, 0, 32, 0, 32, 0},         {33, 0, 33, 0, 33, 0, 33, 0},
    {34, 0, 34, 0, 34, 0, 34},        {35, 0, 35, 0, 35, 0, 35, 0},
    {36, 0, 36, 0, 36, 0},            {37, 0, 37, 0, 37, 0, 37},
    {0, 38, 0, 38, 0, 38, 0},         {39, 0, 39, 0},
};

constexpr Illustration kIllustrations[] = {
    {64, 1, 0, 5.5f, 3}, {67, 2, 1, 3.0f, 4}, {71, 0, 2, 3.3f, 2},
    {75, 2, 3, 1.6f, 4}, {80, 2, 4, 1.6f, 4}, {84, 4, 5, 4.0f, 6},
};
// The placeholder's own sprite in each illustrated script.
int PlaceholderSprite(int q) { return q == 71 ? 8 : q == 75 ? 12 : kNarrator; }

using Names = std::array<const char*, 5>;
constexpr Names kRuzu = {"- 타로 -", "Ruzu", "太郎", "塔罗", "塔羅"};
// The five columns must keep the order of the languages in the text rows, since BuildScript pairs
// name and words by position.
constexpr Names kCatNames[story_tables::kStoryCats] = {
    {"- 티거 -", "tigger", "ティーガー", "虎", "虎"},
    {"- 캔디 -", "candy", "キャンディ", "糖糖", "糖糖"},
    {"- 해피 -", "Happy", "ハッピー", "快乐", "快樂"},
    {"- 포커스 -", "Focus", "フォーカス", "专注", "專注"},
    {"- 네로 -", "Nero", "ネロ", "尼禄", "尼祿"},
    {"- 하투 -", "Love", "ハート", "爱爱", "愛愛"},
    {"- 천사 -", "angel", "天使", "天使", "天使"},
    {"- 로로 -", "Loro", "ロロ", "罗罗", "羅羅"},
    {"- 샤 -", "Sha", "シャー", "莎", "莎"},
    {"- 토토 -", "Toto", "トト", "托托", "托托"},
    {"- 아루 -", "Aru", "アル", "阿鲁", "阿魯"},
    {"- 화들이 -", "Hwadeul", "ファドゥル", "惊惊", "驚驚"},
    {"- 공작이 -", "duke", "公爵", "公爵", "公爵"},
    {"- 독도 -", "Dokdo", "ドクト", "独岛", "獨島"},
    {"- 머니 -", "money", "マネー", "钱钱", "錢錢"},
    {"- 콜드 -", "cold", "コールド", "冷冷", "冷冷"},
    {"- 베리 -", "Berry", "ベリー", "莓莓", "莓莓"},
    {"- 마로 -", "Maro", "マロ", "麻吕", "麻呂"},
    {"- 페로 -", "Pero", "ペロ", "佩罗", "佩羅"},
    {"- 이에나 -", "Iena", "イエナ", "伊娜", "伊娜"},
    {"- 두리 -", "Duri", "ドゥリ", "嘟力", "嘟力"},
    {"- 고소 -", "Goso", "ゴソ", "香香", "香香"},
    {"- 에몽 -", "Emon", "エモン", "艾梦", "艾夢"},
    {"- 까칠이 -", "Kkachil", "カチル", "挑剔", "挑剔"},
    {"- 코코 -", "Coco", "ココ", "可可", "可可"},
    {"- 햇살이 -", "Sunlight", "ひなた", "阳光", "陽光"},
    {"- 스타 -", "star", "スター", "明星", "明星"},
    {"- 통통이 -", "Tongtong", "トントン", "通通", "通通"},
    {"- 점순이 -", "Jumsooni", "チョムスニ", "点顺", "點順"},
    {"- 또또 -", "Dodo", "ドド", "多多", "多多"},
    {"- 춘향이 -", "Chunhyang", "チュニャン", "春香", "春香"},
    {"- 킹냥이 -", "King", "キング", "国王", "國王"},
};

// Scene music by story cat: part one, part three.
struct Music {
  const char* partOne;
  const char* partThree;
};
constexpr Music kMusic[story_tables::kStoryCats] = {
    {"Nomal", "Nomal"},       {"SadBgm", "HappySad"},   {"Nomal", "Nomal"},       {"ShaFocus", "ShaFocus"},
    {"Nomal", "Nomal"},       {"Nomal", "Nomal"},       {"Nomal", "Nomal"},       {"SadBgm", "SadBgm"},
    {"ShaFocus", "ShaFocus"}, {"SadBgm", "HappySad"},   {"Nomal", "Nomal"},       {"ShaFocus", "ShaFocus"},
    {"SadBgm", "Nomal"},      {"Nomal", "Nomal"},       {"ShaFocus", "ShaFocus"}, {"SadBgm", "HappySad"},
    {"ShaFocus", "ShaFocus"}, {"HappySad", "HappySad"}, {"SadBgm", "HappySad"},   {"HappySad", "HappySad"},
    {"ShaFocus", "ShaFocus"}, {"Nomal", "ShaFocus"},    {"Nomal", "Nomal"},       {"Nomal", "Nomal"},
    {"ShaFocus", "Nomal"},    {"Nomal", "HappySad"},    {"ShaFocus", "ShaFocus"}, {"Nomal", "ShaFocus"},
    {"ShaFocus", "ShaFocus"}, {"Nomal", "Nomal"},       {"ShaFocus", "ShaFocus"}, {"Nomal", "Nomal"},
};

// Guards the table lookups: a negative index would give a negative row, and 100 would wrap round
// to story cat 4. Part two, 32-63, has no scene.
bool HasScene(int q) { return (q >= 0 && q < 32) || (q >= 64 && q < story_tables::kQuestCount); }

}  // namespace

std::vector<int> LineSprites(int q) {
  if (!HasScene(q)) return {};
  const int cat = story_tables::StoryCatOf(q);
  if (q < 32) {
    // Sprite 0 is taken by the narrator, so cats are shifted by one: story cat 15 gets 16, and
    // story cat 16, which is guest cat 23, gets 24.
    const int catSprite = story_tables::GuestCatOfStoryCat(cat) + 1;
    std::vector<int> sprites;
    for (int i = 0; i < kPartOne[cat].lines; ++i) {
      // For quest 3, with five lines and the cat not first, this yields 0, 4, 0, 4, 0.
      const bool catSpeaks = (i % 2 == 0) == kPartOne[cat].catFirst;
      sprites.push_back(catSpeaks ? catSprite : kNarrator);
    }
    return sprites;
  }
  // A copy, so that filling in the placeholder leaves the shared table untouched.
  std::vector<int> sprites = kPartThree[cat];
  for (int& sprite : sprites) {
    if (sprite == kPlaceholderLine) sprite = PlaceholderSprite(q);
  }
  return sprites;
}

bool IsPlaceholder(int q, int line) {
  const Illustration* picture = IllustrationOf(q);
  return picture && line == picture->breakLine + 1;
}

std::vector<CatStoryTalkVO> BuildScript(int q) {
  // Read once, on the first call, and kept for the rest of the run; later changes to the file are
  // not picked up.
  static const platform::AuthoredTexts texts = platform::ReadAuthoredTexts("stories/cat_scripts.json", {"talk"});
  const std::vector<int> sprites = LineSprites(q);
  std::vector<CatStoryTalkVO> lines;
  lines.reserve(sprites.size());
  const int cat = story_tables::StoryCatOf(q);
  for (int i = 0; i < static_cast<int>(sprites.size()); ++i) {
    // The placeholder still uses up an index, so the text keys skip it: quest 64 reads 6400, 6401,
    // then 6403.
    if (IsPlaceholder(q, i)) {
      lines.emplace_back(q, sprites[static_cast<size_t>(i)], "- 더미 -", "", "", "", "", "", "", "", "", "");
      continue;
    }
    // Any sprite other than 0 is named after the quest's own cat, so a scene can't hold a second
    // cat under its own name.
    const Names& who = sprites[static_cast<size_t>(i)] == kNarrator ? kRuzu : kCatNames[cat];
    std::array<std::string, 5> talk;
    // Keys stay distinct only while a scene has at most 100 lines. A missing row or an empty
    // language leaves the words blank but keeps the line and its speaker.
    if (auto row = texts.find(q * 100 + i); row != texts.end()) {
      for (size_t l = 0; l < talk.size(); ++l) talk[l] = row->second[l].empty() ? "" : row->second[l][0];
    }
    lines.emplace_back(q, sprites[static_cast<size_t>(i)], who[0], talk[0], who[1], talk[1], who[2], talk[2], who[3],
                       talk[3], who[4], talk[4]);
  }
  return lines;
}

std::string Playlist(int q) {
  if (!HasScene(q)) return {};
  const Music& music = kMusic[story_tables::StoryCatOf(q)];
  // Quest 1 plays "SadBgm", while quest 65, the same cat's part three, plays "HappySad".
  return q < 32 ? music.partOne : music.partThree;
}

const Illustration* IllustrationOf(int q) {
  for (const Illustration& picture : kIllustrations) {
    // The pointer refers to the constant table, so it stays valid for the whole run and must not
    // be freed.
    if (picture.quest == q) return &picture;
  }
  return nullptr;
}

}  // namespace game::story_scripts
