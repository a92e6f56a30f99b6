/*
 * Holds the fixed data of one worker cat: numbers, the portrait path and the texts in five
 * languages. The numbers and the two talk lines are read straight from the fields, while texts
 * with translations are meant to be read through the getters, which choose the variant for the
 * current language. Progress such as experience or the grade reached is not kept here, which is
 * why GradeTitle has the grade passed in.
 */
#pragma once
// One worker cat of the roster (ids 1001-1004; worker index = id - 1001). Built once, never changed.
#include <array>
#include <string>
#include <string_view>

namespace game {

struct ArbeitCatVO {
  using Grades = std::array<std::string, 3>;  // grade titles by grade: 0 C, 1 B, 2 A

  // Loads the portrait from "ArbeitCatIcon/<id>".
  ArbeitCatVO(int arbeitCatID, std::string arbeitCatDesc, std::string arbeitCatName, int arbeitCatPay,
              int arbeitCatAbility_0, int arbeitCatAbility_1, int arbeitCatLifeCondition,
              std::string arbeitCatFirstVisitTalk, std::array<std::string, 2> arbeitCatTalk,
              Grades arbeitCatAbilityDesc_0, std::string arbeitCatAbilityDesc_1, int arbeitCatEmployPay,
              int arbeitCatLevelExp, std::string arbeitEnCatDesc, std::string arbeitEnCatName,
              std::string arbeitEnCatFirstVisitTalk, Grades arbeitEnCatAbilityDesc_0,
              std::string arbeitEnCatAbilityDesc_1, std::string arbeitJaCatDesc, std::string arbeitJaCatName,
              std::string arbeitJaCatFirstVisitTalk, Grades arbeitJaCatAbilityDesc_0,
              std::string arbeitJaCatAbilityDesc_1, std::string arbeitCh0CatDesc, std::string arbeitCh0CatName,
              std::string arbeitCh0CatFirstVisitTalk, Grades arbeitCh0CatAbilityDesc_0,
              std::string arbeitCh0CatAbilityDesc_1, std::string arbeitCh1CatDesc, std::string arbeitCh1CatName,
              std::string arbeitCh1CatFirstVisitTalk, Grades arbeitCh1CatAbilityDesc_0,
              std::string arbeitCh1CatAbilityDesc_1);

  // Texts in the language the localisation reports; nullptr for a language the game has no texts for.
  const std::string* Name(std::string_view languageName) const;
  const std::string* Desc(std::string_view languageName) const;
  const std::string* FirstVisitTalk(std::string_view languageName) const;
  // Also gives nullptr when the grade is not 0, 1 or 2.
  const std::string* GradeTitle(std::string_view languageName, int grade) const;
  const std::string* AbilityText(std::string_view languageName) const;

  // Members are initialised in the order they are declared here, which the constructor's list
  // follows; keep both in step when adding a field.
  int arbeitCatID;
  // Fields without a language mark hold the first variant handed to Pick.
  std::string arbeitCatDesc;
  std::string arbeitCatIcon;  // sprite path; empty when there is none
  std::string arbeitCatName;
  int arbeitCatPay;
  int arbeitCatAbility_0;
  int arbeitCatAbility_1;
  int arbeitCatLifeCondition;
  std::string arbeitCatFirstVisitTalk;
  // The only text kept in a single language.
  std::array<std::string, 2> arbeitCatTalk;
  // The _0 description has one title per grade, the _1 description below is one text for all
  // grades.
  Grades arbeitCatAbilityDesc_0;
  std::string arbeitCatAbilityDesc_1;
  int arbeitCatEmployPay;
  int arbeitCatLevelExp;
  // From here on each block repeats the same five texts for another language: description, name,
  // first greeting, grade titles and ability text.
  std::string arbeitEnCatDesc, arbeitEnCatName, arbeitEnCatFirstVisitTalk;
  Grades arbeitEnCatAbilityDesc_0;
  std::string arbeitEnCatAbilityDesc_1;
  std::string arbeitJaCatDesc, arbeitJaCatName, arbeitJaCatFirstVisitTalk;
  Grades arbeitJaCatAbilityDesc_0;
  std::string arbeitJaCatAbilityDesc_1;
  std::string arbeitCh0CatDesc, arbeitCh0CatName, arbeitCh0CatFirstVisitTalk;
  Grades arbeitCh0CatAbilityDesc_0;
  std::string arbeitCh0CatAbilityDesc_1;
  std::string arbeitCh1CatDesc, arbeitCh1CatName, arbeitCh1CatFirstVisitTalk;
  Grades arbeitCh1CatAbilityDesc_0;
  std::string arbeitCh1CatAbilityDesc_1;
};

}  // namespace game
