/*
 * Fills a plain record of one guest cat's mission, with its name and its liked books and recipes
 * described in five languages.
 */
#include "missions/GuestCatMissionVO.h"

#include <utility>

namespace game {

// Strings and lists are taken by value and moved into place, so a caller that passes temporaries
// avoids a copy. In the initialisers the name inside the brackets is the parameter, not the member
// it hides. The languages follow one another as name, book descriptions, recipe descriptions; many
// neighbours share a type, so swapped arguments would still compile.
GuestCatMissionVO::GuestCatMissionVO(
    int catID, std::string catName, std::vector<int> catLikeBook, std::vector<int> catLikeCook,
    std::vector<std::string> catLikeBookDesc, std::vector<std::string> catLikeCookDesc, int rewardKind,
    int firstVisitIndex, std::string catEnName, std::vector<std::string> catEnLikeBookDesc,
    std::vector<std::string> catEnLikeCookDesc, std::string catJaName, std::vector<std::string> catJaLikeBookDesc,
    std::vector<std::string> catJaLikeCookDesc, std::string catCh0Name, std::vector<std::string> catCh0LikeBookDesc,
    std::vector<std::string> catCh0LikeCookDesc, std::string catCh1Name, std::vector<std::string> catCh1LikeBookDesc,
    std::vector<std::string> catCh1LikeCookDesc)
    : catID(catID),
      catName(std::move(catName)),
      catLikeBook(std::move(catLikeBook)),
      catLikeCook(std::move(catLikeCook)),
      catLikeBookDesc(std::move(catLikeBookDesc)),
      catLikeCookDesc(std::move(catLikeCookDesc)),
      rewardKind(rewardKind),
      firstVisitIndex(firstVisitIndex),
      catEnName(std::move(catEnName)),
      catEnLikeBookDesc(std::move(catEnLikeBookDesc)),
      catEnLikeCookDesc(std::move(catEnLikeCookDesc)),
      catJaName(std::move(catJaName)),
      catJaLikeBookDesc(std::move(catJaLikeBookDesc)),
      catJaLikeCookDesc(std::move(catJaLikeCookDesc)),
      catCh0Name(std::move(catCh0Name)),
      catCh0LikeBookDesc(std::move(catCh0LikeBookDesc)),
      catCh0LikeCookDesc(std::move(catCh0LikeCookDesc)),
      catCh1Name(std::move(catCh1Name)),
      catCh1LikeBookDesc(std::move(catCh1LikeBookDesc)),
      catCh1LikeCookDesc(std::move(catCh1LikeCookDesc)) {}

}  // namespace game
