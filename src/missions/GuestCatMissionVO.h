#pragma once
// One new-cat mission: own the cat's liked books and recipe, then receive its visit.
#include <string>
#include <vector>

namespace game {

struct GuestCatMissionVO {
  GuestCatMissionVO(int catID, std::string catName, std::vector<int> catLikeBook, std::vector<int> catLikeCook,
                    std::vector<std::string> catLikeBookDesc, std::vector<std::string> catLikeCookDesc,
                    int rewardKind, int firstVisitIndex, std::string catEnName,
                    std::vector<std::string> catEnLikeBookDesc, std::vector<std::string> catEnLikeCookDesc,
                    std::string catJaName, std::vector<std::string> catJaLikeBookDesc,
                    std::vector<std::string> catJaLikeCookDesc, std::string catCh0Name,
                    std::vector<std::string> catCh0LikeBookDesc, std::vector<std::string> catCh0LikeCookDesc,
                    std::string catCh1Name, std::vector<std::string> catCh1LikeBookDesc,
                    std::vector<std::string> catCh1LikeCookDesc);

  int catID;                     // 1000 + entry index
  std::string catName;           // Korean: kind of cat, a line break, nickname
  std::vector<int> catLikeBook;  // comic book id - 4001, one or two of them
  std::vector<int> catLikeCook;  // recipe id - 5001
  std::vector<std::string> catLikeBookDesc;
  std::vector<std::string> catLikeCookDesc;
  int rewardKind;       // always one fish can
  int firstVisitIndex;  // guest cat index of the cat's visited flag
  std::string catEnName;
  std::vector<std::string> catEnLikeBookDesc;
  std::vector<std::string> catEnLikeCookDesc;
  std::string catJaName;
  std::vector<std::string> catJaLikeBookDesc;
  std::vector<std::string> catJaLikeCookDesc;
  std::string catCh0Name;
  std::vector<std::string> catCh0LikeBookDesc;
  std::vector<std::string> catCh0LikeCookDesc;
  std::string catCh1Name;
  std::vector<std::string> catCh1LikeBookDesc;
  std::vector<std::string> catCh1LikeCookDesc;
};

}  // namespace game
