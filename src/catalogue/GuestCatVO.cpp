/*
 * Builds a catalogue row from its id and thirty texts, and picks the name or greeting that fits a
 * language. The texts are moved in once by the constructor; the two lookups then hand out pointers
 * into the row itself, without copying.
 */
#include "catalogue/GuestCatVO.h"

#include <utility>

#include "platform/assets.h"
#include "platform/localization.h"

namespace game {

// The thirty texts share one type, so two swapped arguments compile without complaint and show up
// as a wrong text on screen. Parameters bear the names of the members: inside the initialiser list
// std::move(catName) reads the parameter, and catName outside the brackets is the member. The icon
// is looked up from the id, so 1001 asks for "CatIcon/1001".
GuestCatVO::GuestCatVO(int catID, std::string catName, std::string catDesc, std::string catLikeBook,
                       std::string catLikeCook, std::string catVisitCondition, std::string catFirstVisitTalk,
                       std::string catEnName, std::string catEnDesc, std::string catEnLikeBook,
                       std::string catEnLikeCook, std::string catEnVisitCondition, std::string catEnFirstVisitTalk,
                       std::string catJaName, std::string catJaDesc, std::string catJaLikeBook,
                       std::string catJaLikeCook, std::string catJaVisitCondition, std::string catJaFirstVisitTalk,
                       std::string catCh0Name, std::string catCh0Desc, std::string catCh0LikeBook,
                       std::string catCh0LikeCook, std::string catCh0VisitCondition,
                       std::string catCh0FirstVisitTalk, std::string catCh1Name, std::string catCh1Desc,
                       std::string catCh1LikeBook, std::string catCh1LikeCook, std::string catCh1VisitCondition,
                       std::string catCh1FirstVisitTalk)
    : catID(catID),
      catDesc(std::move(catDesc)),
      catIcon(platform::FindSprite("CatIcon/" + std::to_string(catID))),
      catName(std::move(catName)),
      catLikeBook(std::move(catLikeBook)),
      catLikeCook(std::move(catLikeCook)),
      catVisitCondition(std::move(catVisitCondition)),
      catFirstVisitTalk(std::move(catFirstVisitTalk)),
      catEnDesc(std::move(catEnDesc)),
      catEnName(std::move(catEnName)),
      catEnLikeBook(std::move(catEnLikeBook)),
      catEnLikeCook(std::move(catEnLikeCook)),
      catEnVisitCondition(std::move(catEnVisitCondition)),
      catEnFirstVisitTalk(std::move(catEnFirstVisitTalk)),
      catJaDesc(std::move(catJaDesc)),
      catJaName(std::move(catJaName)),
      catJaLikeBook(std::move(catJaLikeBook)),
      catJaLikeCook(std::move(catJaLikeCook)),
      catJaVisitCondition(std::move(catJaVisitCondition)),
      catJaFirstVisitTalk(std::move(catJaFirstVisitTalk)),
      catCh0Desc(std::move(catCh0Desc)),
      catCh0Name(std::move(catCh0Name)),
      catCh0LikeBook(std::move(catCh0LikeBook)),
      catCh0LikeCook(std::move(catCh0LikeCook)),
      catCh0VisitCondition(std::move(catCh0VisitCondition)),
      catCh0FirstVisitTalk(std::move(catCh0FirstVisitTalk)),
      catCh1Desc(std::move(catCh1Desc)),
      catCh1Name(std::move(catCh1Name)),
      catCh1LikeBook(std::move(catCh1LikeBook)),
      catCh1LikeCook(std::move(catCh1LikeCook)),
      catCh1VisitCondition(std::move(catCh1VisitCondition)),
      catCh1FirstVisitTalk(std::move(catCh1FirstVisitTalk)) {}

// The arguments must stay in the order Korean, English, Japanese, simplified, traditional Chinese,
// since Pick chooses by position. The pointer refers to a member, so it must not outlive the row
// or a reallocation of the list that holds it.
const std::string* GuestCatVO::Name(std::string_view languageName) const {
  return platform::Pick(languageName, catName, catEnName, catJaName, catCh0Name, catCh1Name);
}

// Follows the same language order and pointer lifetime as Name; a caller has to test for nullptr
// before reading the text.
const std::string* GuestCatVO::FirstVisitTalk(std::string_view languageName) const {
  return platform::Pick(languageName, catFirstVisitTalk, catEnFirstVisitTalk, catJaFirstVisitTalk, catCh0FirstVisitTalk,
                    catCh1FirstVisitTalk);
}

}  // namespace game
