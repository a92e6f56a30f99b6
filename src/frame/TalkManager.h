#pragma once
// The shared dialogue box: every tutorial, quest, greeting and story line is spoken through it, and a tap
// hands control back to the owner of the line's talk type.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "frame/talk_tables.h"
#include "platform/object.h"
#include "platform/scheduler.h"
#include "scene/Manager.h"

namespace game {

class TalkManager : public Manager {
 public:
  explicit TalkManager(platform::Scheduler* scheduler = nullptr);

  // One line of any talk; the caller carries on when the player taps it away (CatTalkEnd).
  void CatTalkStart(int spriteIndex, const std::string& catName, const std::string& catTalk,
                    const std::string& talkType);
  // Line talkIndex of the story scene of cat quest questId, which has catTalkLength lines.
  void CatStoryTalkStart(int questId, int spriteIndex, int talkIndex, const std::string& catName,
                         const std::string& catTalk, int catTalkLength);
  // The tap on the box (also called by a group leaving while its arrival line is up).
  void CatTalkEnd();

  // What the owner of a talk type does when the player taps one of its lines away. Each room registers
  // its own types from its screen builder; a type nobody registered runs only the quest line's steps.
  struct TalkTypeSteps {
    std::function<void()> closed;
    bool beforeMenuPointer = false;  // runs before the kitchen menu quest moves its pointer (the cafe's greetings)
    bool workerPortrait = false;     // the line's sprite index picks a worker from arbeitCatSprite
  };
  void RegisterTalkType(const std::string& type, TalkTypeSteps steps);
  // Records where a tap led; the owners' steps call it before each operation they run.
  void HandBack(const char* operation) { lastHandBack.emplace_back(operation); }

  // Screen objects. talkSet shown = a line is on screen.
  platform::GameObject talkSet;
  platform::GameObject catImg;
  platform::GameObject catNameTxt;
  platform::GameObject catTalkTxt;
  platform::GameObject ruzuCatAnimator;  // the narrator, animation flag "Greet"

  // Portraits by dialogue sprite index: 0 the narrator, 1-39 guest cat index + 1, 40-53 the garret cats,
  // 54 the comic room's boss cat.
  std::vector<std::string> catSprite;
  std::vector<std::string> arbeitCatSprite;  // the four worker cats
  std::string catWarmColdSprite;
  std::string catCryingBerrySprite;
  std::string catFatStarSprite;
  std::string catMakeUpTongTongSprite;

  std::string talkType;
  bool talkTypeBool = false;  // the line is of type "tutorial" or "quest"
  int catStoryIndex = 0;
  int catStoryTalkIndex = 0;
  int catTalkLength = 0;

  // The owners' operations the last tap handed control to ("QuestManager.QuestProgress", ...), in call
  // order; what a debug view or a test reads to see where a line led.
  std::vector<std::string> lastHandBack;

 private:
  platform::Routine CatTalkCorutine(std::string text);
  void ShowPortrait(const std::string* sprite);
  void SetNarratorAnimator(bool enabled);
  const TalkTypeSteps* StepsOf(const std::string& type) const;

  std::map<std::string, TalkTypeSteps> talkTypes_;
};

}  // namespace game
