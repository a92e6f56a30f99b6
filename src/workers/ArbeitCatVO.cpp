/*
 * Fills one worker record from the roster's values and answers requests for its texts by language.
 * The constructor takes every text in all five languages at once, so a language switch needs no
 * reload: each getter passes the five variants to platform::Pick, which chooses by language name.
 * The variants go in one fixed order, the unmarked text first, then En, Ja, Ch0 and Ch1, and a new
 * getter has to keep that order.
 */
#include "workers/ArbeitCatVO.h"

#include <utility>

#include "platform/assets.h"
#include "platform/localization.h"

namespace game {

// Parameters carry the same names as the members, so inside the parentheses each name means the
// parameter; the portrait path is built from it, and id 1001 looks up "ArbeitCatIcon/1001".
// Strings are moved, so a parameter must not be read after its member is set. Many neighbouring
// parameters share the type std::string, so the compiler won't notice two texts passed in the
// wrong order.
ArbeitCatVO::ArbeitCatVO(int arbeitCatID, std::string arbeitCatDesc, std::string arbeitCatName, int arbeitCatPay,
                         int arbeitCatAbility_0, int arbeitCatAbility_1, int arbeitCatLifeCondition,
                         std::string arbeitCatFirstVisitTalk, std::array<std::string, 2> arbeitCatTalk,
                         Grades arbeitCatAbilityDesc_0, std::string arbeitCatAbilityDesc_1, int arbeitCatEmployPay,
                         int arbeitCatLevelExp, std::string arbeitEnCatDesc, std::string arbeitEnCatName,
                         std::string arbeitEnCatFirstVisitTalk, Grades arbeitEnCatAbilityDesc_0,
                         std::string arbeitEnCatAbilityDesc_1, std::string arbeitJaCatDesc,
                         std::string arbeitJaCatName, std::string arbeitJaCatFirstVisitTalk,
                         Grades arbeitJaCatAbilityDesc_0, std::string arbeitJaCatAbilityDesc_1,
                         std::string arbeitCh0CatDesc, std::string arbeitCh0CatName,
                         std::string arbeitCh0CatFirstVisitTalk, Grades arbeitCh0CatAbilityDesc_0,
                         std::string arbeitCh0CatAbilityDesc_1, std::string arbeitCh1CatDesc,
                         std::string arbeitCh1CatName, std::string arbeitCh1CatFirstVisitTalk,
                         Grades arbeitCh1CatAbilityDesc_0, std::string arbeitCh1CatAbilityDesc_1)
    : arbeitCatID(arbeitCatID),
      arbeitCatDesc(std::move(arbeitCatDesc)),
      arbeitCatIcon(platform::FindSprite("ArbeitCatIcon/" + std::to_string(arbeitCatID))),
      arbeitCatName(std::move(arbeitCatName)),
      arbeitCatPay(arbeitCatPay),
      arbeitCatAbility_0(arbeitCatAbility_0),
      arbeitCatAbility_1(arbeitCatAbility_1),
      arbeitCatLifeCondition(arbeitCatLifeCondition),
      arbeitCatFirstVisitTalk(std::move(arbeitCatFirstVisitTalk)),
      arbeitCatTalk(std::move(arbeitCatTalk)),
      arbeitCatAbilityDesc_0(std::move(arbeitCatAbilityDesc_0)),
      arbeitCatAbilityDesc_1(std::move(arbeitCatAbilityDesc_1)),
      arbeitCatEmployPay(arbeitCatEmployPay),
      arbeitCatLevelExp(arbeitCatLevelExp),
      arbeitEnCatDesc(std::move(arbeitEnCatDesc)),
      arbeitEnCatName(std::move(arbeitEnCatName)),
      arbeitEnCatFirstVisitTalk(std::move(arbeitEnCatFirstVisitTalk)),
      arbeitEnCatAbilityDesc_0(std::move(arbeitEnCatAbilityDesc_0)),
      arbeitEnCatAbilityDesc_1(std::move(arbeitEnCatAbilityDesc_1)),
      arbeitJaCatDesc(std::move(arbeitJaCatDesc)),
      arbeitJaCatName(std::move(arbeitJaCatName)),
      arbeitJaCatFirstVisitTalk(std::move(arbeitJaCatFirstVisitTalk)),
      arbeitJaCatAbilityDesc_0(std::move(arbeitJaCatAbilityDesc_0)),
      arbeitJaCatAbilityDesc_1(std::move(arbeitJaCatAbilityDesc_1)),
      arbeitCh0CatDesc(std::move(arbeitCh0CatDesc)),
      arbeitCh0CatName(std::move(arbeitCh0CatName)),
      arbeitCh0CatFirstVisitTalk(std::move(arbeitCh0CatFirstVisitTalk)),
      arbeitCh0CatAbilityDesc_0(std::move(arbeitCh0CatAbilityDesc_0)),
      arbeitCh0CatAbilityDesc_1(std::move(arbeitCh0CatAbilityDesc_1)),
      arbeitCh1CatDesc(std::move(arbeitCh1CatDesc)),
      arbeitCh1CatName(std::move(arbeitCh1CatName)),
      arbeitCh1CatFirstVisitTalk(std::move(arbeitCh1CatFirstVisitTalk)),
      arbeitCh1CatAbilityDesc_0(std::move(arbeitCh1CatAbilityDesc_0)),
      arbeitCh1CatAbilityDesc_1(std::move(arbeitCh1CatAbilityDesc_1)) {}

// The result may be nullptr, so a caller has to test it before reading the text.
const std::string* ArbeitCatVO::Name(std::string_view languageName) const {
  // The position of an argument decides its language; swapping two of them would show the wrong
  // language without any compile error.
  return platform::Pick(languageName, arbeitCatName, arbeitEnCatName, arbeitJaCatName, arbeitCh0CatName,
                        arbeitCh1CatName);
}

const std::string* ArbeitCatVO::Desc(std::string_view languageName) const {
  // Same order of variants as in Name.
  return platform::Pick(languageName, arbeitCatDesc, arbeitEnCatDesc, arbeitJaCatDesc, arbeitCh0CatDesc,
                        arbeitCh1CatDesc);
}

const std::string* ArbeitCatVO::FirstVisitTalk(std::string_view languageName) const {
  // This is the greeting for the first visit; the two lines of arbeitCatTalk have no getter and no
  // translated variants.
  return platform::Pick(languageName, arbeitCatFirstVisitTalk, arbeitEnCatFirstVisitTalk, arbeitJaCatFirstVisitTalk,
                        arbeitCh0CatFirstVisitTalk, arbeitCh1CatFirstVisitTalk);
}

// Picks by grade first and by language second. With grade 2 the candidates are the third entries
// of the five title arrays, and Pick then takes one of them.
const std::string* ArbeitCatVO::GradeTitle(std::string_view languageName, int grade) const {
  // A grade outside 0 to 2 has no title and gives nullptr, the same answer as an unsupported
  // language, so a caller can't tell the two apart.
  if (grade < 0 || grade > 2) return nullptr;
  // The conversion comes after the range check because a negative grade would turn into a huge
  // index.
  const size_t g = static_cast<size_t>(grade);
  return platform::Pick(languageName, arbeitCatAbilityDesc_0[g], arbeitEnCatAbilityDesc_0[g],
                        arbeitJaCatAbilityDesc_0[g], arbeitCh0CatAbilityDesc_0[g], arbeitCh1CatAbilityDesc_0[g]);
}

const std::string* ArbeitCatVO::AbilityText(std::string_view languageName) const {
  // Unlike the grade titles this text is a single string per language, so it doesn't change with
  // the grade.
  return platform::Pick(languageName, arbeitCatAbilityDesc_1, arbeitEnCatAbilityDesc_1, arbeitJaCatAbilityDesc_1,
                        arbeitCh0CatAbilityDesc_1, arbeitCh1CatAbilityDesc_1);
}

}  // namespace game
