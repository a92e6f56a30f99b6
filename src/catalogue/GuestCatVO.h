#pragma once
// One guest cat of the catalogue (ids 1001-1039; guest cat index = id - 1001).
#include <string>
#include <string_view>

namespace game {

struct GuestCatVO {
  // Texts in groups per language: Korean, English, Japanese, simplified Chinese, traditional Chinese; each
  // group is name, description, liked books, liked dishes, visit condition, first-visit greeting.
  // Loads the icon from "CatIcon/<id>".
  GuestCatVO(int catID, std::string catName, std::string catDesc, std::string catLikeBook, std::string catLikeCook,
             std::string catVisitCondition, std::string catFirstVisitTalk, std::string catEnName,
             std::string catEnDesc, std::string catEnLikeBook, std::string catEnLikeCook,
             std::string catEnVisitCondition, std::string catEnFirstVisitTalk, std::string catJaName,
             std::string catJaDesc, std::string catJaLikeBook, std::string catJaLikeCook,
             std::string catJaVisitCondition, std::string catJaFirstVisitTalk, std::string catCh0Name,
             std::string catCh0Desc, std::string catCh0LikeBook, std::string catCh0LikeCook,
             std::string catCh0VisitCondition, std::string catCh0FirstVisitTalk, std::string catCh1Name,
             std::string catCh1Desc, std::string catCh1LikeBook, std::string catCh1LikeCook,
             std::string catCh1VisitCondition, std::string catCh1FirstVisitTalk);

  // Name and first-visit greeting in the language the localisation reports; nullptr for a language
  // the game has no texts for.
  const std::string* Name(std::string_view languageName) const;
  const std::string* FirstVisitTalk(std::string_view languageName) const;

  int catID;
  std::string catDesc;
  std::string catIcon;  // sprite path; empty when there is none
  std::string catName;
  std::string catLikeBook;  // a garret cat's ability text instead
  std::string catLikeCook;
  std::string catVisitCondition;
  std::string catFirstVisitTalk;
  std::string catEnDesc, catEnName, catEnLikeBook, catEnLikeCook, catEnVisitCondition, catEnFirstVisitTalk;
  std::string catJaDesc, catJaName, catJaLikeBook, catJaLikeCook, catJaVisitCondition, catJaFirstVisitTalk;
  std::string catCh0Desc, catCh0Name, catCh0LikeBook, catCh0LikeCook, catCh0VisitCondition, catCh0FirstVisitTalk;
  std::string catCh1Desc, catCh1Name, catCh1LikeBook, catCh1LikeCook, catCh1VisitCondition, catCh1FirstVisitTalk;
};

}  // namespace game
