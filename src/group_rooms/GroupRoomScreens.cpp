/*
 * Creates the widgets of the group room and its windows, stores their handles in the
 * GroupRoomManager and wires taps to that manager or, for some buttons, to other managers.
 * BuildGroupRoomScreens is the way in: it fills the room object first, then puts the windows on
 * the canvas, and last registers the handlers of two kinds of talk. Later siblings lie over
 * earlier ones, so the order of creation is also the layering. Much of what is built starts hidden
 * and waits for its manager to show it. The listeners hold plain references or pointers to the
 * managers, which must therefore outlive the widgets.
 */
#include "group_rooms/GroupRoomScreens.h"

#include <array>
#include <string>

#include "frame/TalkManager.h"
#include "catalogue/GuestCatManager.h"
#include "frame/UIManager.h"
#include "group_rooms/GroupRoomManager.h"
#include "group_rooms/group_tables.h"
#include "items/BagManager.h"
#include "items/ItemManager.h"
#include "missions/MissionManager.h"
#include "missions/QuestManager.h"
#include "platform/localization.h"
#include "platform/localized_text.h"
#include "platform/ui_kit.h"
#include "scene/SceneContext.h"
#include "shop/AdRewardManager.h"
#include "workers/ArbeitManager.h"

namespace game {

using platform::Color;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
using platform::World;
using namespace platform::ui;
using Texts = group_tables::Texts;

namespace {

// The alpha of 0.75 lets a quarter of the row underneath show through, so a locked reservation can
// still be made out.
constexpr Color kGreyCover{0.35f, 0.35f, 0.35f, 0.75f};

// The screen's own words.
const Texts kWindowTitle = {"단체 예약 목록", "Group reservations", "団体予約リスト", "团体预约列表", "團體預約列表"};
// Each of these tables keeps one language order: Korean, English, Japanese, Simplified Chinese,
// Traditional Chinese. A new entry must follow it, because Say falls back on slot 1 as the English
// text.
const Texts kListTab = {"예약", "Bookings", "予約", "预约", "預約"};
const Texts kGalleryTab = {"이야기", "Stories", "物語", "故事", "故事"};
const Texts kListHelp = {"오늘의 예약 손님이에요. 한 번에 한 팀만 받을 수 있어요.",
                         "Today's groups. One group can stay at a time.",
                         "今日の予約のお客さんです。一度に一組だけ迎えられます。", "今天的预约客人。一次只能接待一组。",
                         "今天的預約客人。一次只能接待一組。"};
const Texts kAlarm = {"단체 손님이 돌아갔어요! 돈통을 눌러 받으세요.", "The group has left! Tap the money box.",
                      "団体のお客さんが帰りました！お金箱をタップしてね。", "团体客人离开了！点一下钱箱吧。",
                      "團體客人離開了！點一下錢箱吧。"};
const Texts kRefreshAsk = {"광고를 보고 예약 목록을 새로 받을까요?", "Watch an advert for a new reservation list?",
                           "広告を見て予約リストを新しくしますか？", "观看广告来刷新预约列表吗？",
                           "觀看廣告來刷新預約列表嗎？"};
const Texts kWatch = {"광고 보기", "Watch", "広告を見る", "看广告", "看廣告"};
const Texts kUse = {"사용하기", "Use", "使う", "使用", "使用"};
const Texts kOk = {"확인", "OK", "確認", "确认", "確認"};
const Texts kWasteWarning = {"남은 시간보다 긴 모래시계예요. 남는 시간은 사라져요.",
                             "This hourglass is longer than the time left; the rest is lost.",
                             "残り時間より長い砂時計です。余った時間はなくなります。", "沙漏比剩余时间长，多出的时间会浪费。",
                             "沙漏比剩餘時間長，多出的時間會浪費。"};
const Texts kNoVisit = {"방에 단체 손님이 없어요.\n예약을 받은 뒤 사용해 주세요.",
                        "No group is in the room.\nUse it after taking a reservation.",
                        "部屋に団体のお客さんがいません。\n予約を受けてから使ってください。",
                        "房间里没有团体客人。\n接受预约后再使用吧。", "房間裡沒有團體客人。\n接受預約後再使用吧。"};
const Texts kBagTitle = {"모래시계 가방", "Hourglass bag", "砂時計バッグ", "沙漏背包", "沙漏背包"};
const Texts kCancel = {"취소", "Cancel", "キャンセル", "取消", "取消"};
// The popularity of 300 and the price of 50,000 are written into the sentences, and the price
// again into kOpenAsk. A change of terms means editing five strings here and five there, since
// nothing fills the numbers in.
const Texts kWorkCover = {"공사 중이에요.\n인기도 300, 50,000원으로 단체방을 열 수 있어요.",
                          "Under construction.\nOpen the group room with popularity 300 and 50,000.",
                          "工事中です。\n人気度300と50,000で団体部屋を開けます。", "施工中。\n人气度300、50,000即可开放团体房间。",
                          "施工中。\n人氣度300、50,000即可開放團體房間。"};
const Texts kOpen = {"열기", "Open", "開く", "开放", "開放"};
const Texts kOpenAsk = {"50,000원으로 단체방을 열까요?", "Open the group room for 50,000 fish?", "50,000で団体部屋を開けますか？",
                        "花费50,000开放团体房间吗？", "花費50,000開放團體房間嗎？"};
const Texts kBuy = {"구매", "Buy", "購入", "购买", "購買"};
// Only the stem of a caption: BuildOpeningAndLevels appends a space and the level number to each
// language before use.
const Texts kLevelEntry = {"단체방 다음 단계", "Next group room level", "団体部屋の次の段階", "团体房间下一阶段",
                           "團體房間下一階段"};
const Texts kTicket = {"암표", "Ticket", "裏チケット", "黄牛票", "黃牛票"};

// Pick may give back a null pointer, in which case the English text is used, so a caller has a
// string to show whatever the language code is. The result is a copy and does not depend on the
// table's lifetime.
std::string Say(const Texts& t, const std::string& language) {
  const std::string* s = platform::Pick(t, language);
  return s ? *s : t[1];
}

// Makes a picture that lets taps through and begins hidden. A caller that wants it visible from
// the start has to switch it on itself, as the ticket icon in BuildListWindow does.
GameObject Still(World& w, const std::string& name, GameObject parent, Vec3 at, Vec2 size, const std::string& sprite) {
  GameObject o = Panel(w, name, parent, at, size, kWhite, sprite);
  NoTaps(o);
  o.SetActive(false);
  return o;
}

// ---- The room ----

// Where the furniture stands: the long table in the middle, cushions round it, the pieces by the walls.
constexpr Vec3 kTable{0, -120, 0};
// The order is upper left, upper right, lower left, lower right, and BuildGuests gives seat m to
// member m. The positions are relative to the room, not to the table. The length of this array is
// also the limit on how many cats are drawn.
constexpr std::array<Vec3, 4> kSeats = {{{-250, -10, 0}, {250, -10, 0}, {-250, -250, 0}, {250, -250, 0}}};

// Stacks the four tiers of each furniture kind on one spot, all hidden, so upgrading a piece means
// hiding one handle and showing another. Showing two tiers of a kind together would draw them over
// each other.
void BuildInterior(World& w, GameObject room, GroupRoomManager& g) {
  GameObject root = w.Create("GroupRoomInterior", room);
  // One row per kind: where its four handles go, the object name's stem, the sprite number of tier
  // 0, and the shared place and size.
  struct Kind {
    std::vector<GameObject>* tiers;
    const char* name;
    int firstId;
    Vec3 at;
    Vec2 size;
  };
  const Kind kinds[] = {
      {&g.groupRoomExTend, "GroupRoomExTend", 3001, {0, 560, 0}, {900, 260}},
      {&g.groupRoomFootHold, "GroupRoomFootHold", 3021, {0, -130, 0}, {820, 520}},
      {&g.groupRoomTable, "GroupRoomTable", 3005, kTable, {520, 220}},
      {&g.groupRoomSittingCushion, "GroupRoomSittingCushion", 3009, {0, -130, 0}, {700, 380}},
      {&g.groupRoomFlowerPot, "GroupRoomFlowerPot", 3013, {-430, 220, 0}, {150, 220}},
      {&g.groupRoomMassageChair, "GroupRoomMassageChair", 3017, {410, 230, 0}, {190, 240}},
  };
  // Tier t uses sprite firstId + t, so tier 2 of the table is 3005 + 2 = 3007. Each kind owns four
  // numbers in a row, and the next kind's must not start inside them. The rows are in drawing
  // order rather than number order: GroupRoomFootHold comes before the table and cushions so that
  // it lies beneath them.
  for (const Kind& k : kinds) {
    // The list gets its four slots before the inner loop writes by index. Assigning also replaces
    // whatever the list held, so handles do not pile up.
    k.tiers->assign(4, GameObject());
    for (int t = 0; t < 4; ++t)
      (*k.tiers)[static_cast<size_t>(t)] = Still(w, k.name + std::to_string(t), root, k.at, k.size,
                                                "Interior/" + std::to_string(k.firstId + t));
  }
  // The clock stays outside the table above because its sprites are numbered from 0 to 3 by tier
  // and not from an item number.
  g.groupRoomWatch.assign(4, GameObject());
  for (int t = 0; t < 4; ++t)
    g.groupRoomWatch[static_cast<size_t>(t)] =
        Still(w, "GroupRoomWatch" + std::to_string(t), root, {-330, 700, 0}, {120, 120}, "GroupRoom/Clock" + std::to_string(t));
}

// Prepares every pairing of four room levels and all reservation rows in advance: one holder with
// dishes and one with cats for each. The children stay active and only the holders are hidden, so
// a single SetActive on a holder shows or hides the whole party or meal.
void BuildGuests(World& w, GameObject room, GroupRoomManager& g) {
  GameObject root = w.Create("GroupRoomGuests", room);
  for (size_t level = 0; level < 4; ++level) {
    g.groupRoomGuestCat[level].assign(GroupRoomManager::kReservationRows, GameObject());
    g.groupRoomCookSet[level].assign(GroupRoomManager::kReservationRows, GameObject());
    for (int row = 0; row < GroupRoomManager::kReservationRows; ++row) {
      // Levels are counted from 1 in the name and rows from 0, so level index 0 with row 3 gives
      // 1_3. The lists themselves are indexed from 0 for both.
      const std::string tag = std::to_string(level + 1) + "_" + std::to_string(row);
      GameObject dishes = w.Create("GroupRoomCookSet" + tag, root);
      dishes.SetLocalPosition(kTable);
      for (int d = 0; d < 4; ++d) {
        // Relative to the holder, which was moved onto the table. The dishes stand at x -150, -50,
        // 50 and 150, with y alternating between 10 and -15 so that they do not form a straight
        // line.
        const Vec3 at{-150 + 100.0f * static_cast<float>(d), 10 - 25.0f * static_cast<float>(d % 2), 0};
        // Starting the four dish pictures at the row number gives neighbouring groups a different
        // arrangement: row 0 shows 0, 1, 2, 3 and row 1 shows 1, 2, 3, 0.
        GameObject dish = Panel(w, "GroupRoomDish" + tag + "_" + std::to_string(d), dishes, at, {80, 80}, kWhite,
                                "GroupRoom/Dish" + std::to_string((row + d) % 4));
        NoTaps(dish);
      }
      dishes.SetActive(false);
      g.groupRoomCookSet[level][static_cast<size_t>(row)] = dishes;

      // Unlike the dishes' holder this one is not moved to kTable, because kSeats already holds
      // room positions. Moving it would shift every cat off its cushion.
      GameObject cats = w.Create("GroupRoomGuestCat" + tag, root);
      const std::vector<int> members = group_tables::GroupMembers(row);
      // Both bounds are needed: a group of two leaves the last two seats empty, and a group of
      // more than four is cut at the fourth member instead of reading past kSeats.
      for (size_t m = 0; m < members.size() && m < kSeats.size(); ++m) {
        GameObject cat = Panel(w, "GroupRoomGuest" + tag + "_" + std::to_string(m), cats, kSeats[m], {190, 190}, kWhite,
                               "CatBody/" + std::to_string(1001 + members[m]));
        NoTaps(cat);
      }
      cats.SetActive(false);
      g.groupRoomGuestCat[level][static_cast<size_t>(row)] = cats;
    }
  }
  // The extra friend of the candy group, once its story has been seen: Pero, at every level.
  g.catQuestClearPero.assign(4, GameObject());
  // This cat is kept apart from the group's own holders so that it can be shown or left out
  // independently of them. It sits below the lower pair of seats, at y -420 against their -250.
  for (size_t level = 0; level < 4; ++level)
    g.catQuestClearPero[level] =
        Still(w, "CatQuestClearPero" + std::to_string(level + 1), root, {0, -420, 0}, {170, 170}, "CatBody/1026");
}

// Builds what can be tapped or read inside the room. The sequence matters towards the end: the
// construction cover has to come after the buttons it hides, and the tutorial's overlay after the
// cover.
void BuildRoomButtons(World& w, GameObject room, SceneContext& s, const std::string& language) {
  GroupRoomManager& g = *s.groupRoomManager;
  g.groupRoomBuyBack = Panel(w, "GroupRoomBuyBack", room, {0, -120, 0}, {760, 520}, kWhite, "GroupRoom/BuyBack");
  NoTaps(g.groupRoomBuyBack);
  // Decided from the level at the moment of building, so the level must already be loaded when
  // this runs. A later purchase has to switch the picture off separately.
  g.groupRoomBuyBack.SetActive(g.groupRoomBuyLevel == 0);

  g.reservationTableBtn = ButtonBox(w, "ReservationTableBtn", room, {-15, -727, 0}, {164, 194}, kWhite, {},
                                    "GroupRoom/ReservationTable");
  // Capturing g by reference binds to the manager object and not to the local name, so the
  // listener remains usable after this function has returned.
  g.reservationTableBtn.GetButton()->AddListener([&g] { g.ReservationPopUpCall(); });
  g.reservationTableBtn.SetActive(false);
  g.reservationBtnExImg = Still(w, "ReservationBtnExImg", g.reservationTableBtn, {60, 80, 0}, {48, 48}, "UI/NewMark");

  // Occupies the same spot as reservationTableBtn and opens the same window. The two are
  // alternatives: if both were shown, this one would lie over the other.
  g.sandglassSet = ButtonBox(w, "SandglassSet", room, {-15, -727, 0}, {150, 190}, {1, 0.96f, 0.85f, 0.9f});
  g.sandglassSet.GetButton()->AddListener([&g] { g.ReservationPopUpCall(); });
  // The empty glass under the sand that fills as the visit runs.
  Panel(w, "SandglassBack", g.sandglassSet, {0, 0, 0}, {150, 190}, {1, 1, 1, 0.35f}, "GroupRoom/Sandglass").GetImage()->raycastTarget = false;
  g.sandglassImg = Panel(w, "SandglassImg", g.sandglassSet, {0, 0, 0}, {150, 190}, kWhite, "GroupRoom/Sandglass");
  NoTaps(g.sandglassImg);
  // In Filled mode fillAmount sets how much of the sprite is drawn, from 0 to 1. At 0 only the
  // pale glass behind is seen; at 0.5 half of the sand would be.
  g.sandglassImg.GetImage()->type = platform::ImageType::Filled;
  g.sandglassImg.GetImage()->fillAmount = 0;
  g.sandglassSet.SetActive(false);
  g.sandExImg = Still(w, "SandExImg", g.sandglassSet, {60, 80, 0}, {44, 44}, "UI/NewMark");
  // Its parent is the room and not either of the two buttons beside it, so it does not vanish with
  // them and needs its own switching.
  g.ticketUseImg = Still(w, "TicketUseImg", room, {130, -727, 0}, {90, 90}, "Goods/GroupRoomTicket");

  // The money box: the box button, its seven coins as children, and the amount that floats up.
  GameObject box = ButtonBox(w, "GroupRoomMoneyBox", room, {188, 200, 0}, {130, 130}, kWhite, {}, "UI/MoneyBox");
  box.GetButton()->AddListener([&g] { g.GroupRoomMoneyBoxGet(); });
  g.groupRoomMoneyBox[0] = box;
  // The coins start hidden at the middle of the box, and their handles are not kept here. Code
  // that animates them has to find them through the box, so their names and their order among its
  // children matter.
  for (int c = 0; c < 7; ++c) Still(w, "GroupRoomCoin" + std::to_string(c), box, {0, 0, 0}, {60, 60}, "UI/Coin");
  // A child of the room rather than of the box, so that the amount can remain on screen while the
  // box is hidden. It starts 82 units above the box, at y 282 against 200.
  g.moneyPlusTxt = Label(w, "GroupRoomMoneyPlusTxt", room, {188, 282, 0}, {360, 70}, 48, {1, 0.85f, 0.2f, 1});
  g.moneyPlusTxt.SetActive(false);

  g.AlarmSet = WindowFrame(w, "GroupRoomAlarmSet", room, {1180, 430, 0}, {900, 120});
  NoTaps(g.AlarmSet);
  // Localize receives the whole table as well as the words already chosen for the current
  // language. Elsewhere its return value is used as the widget itself, which is why calls can be
  // wrapped around a Label or ButtonBox.
  platform::Localize(Label(w, "GroupRoomAlarmTxt", g.AlarmSet, {0, 0, 0}, {860, 110}, 36, kInk, Say(kAlarm, language)),
                     kAlarm, language);
  g.AlarmSet.SetActive(false);

  // The room's own menu, on the board every place's menu is laid out on (shrunk onto the canvas, so the
  // row stands where the cafe's does, whole above the screen's edge), and the way back to the cafe.
  const std::array<const char*, 4> icons = {"UI/ShopMenu", "UI/ArbeitMenu", "UI/MissionMenu", "UI/DictionaryMenu"};
  constexpr std::array<float, 4> kBottomX = {-427, -142, 142, 427};
  constexpr float kMenuBoardScale = 0.9f;
  GameObject menu = w.Create("GroupRoomMenuLayer", room);
  // The size is divided by the scale so that after shrinking the layer covers the canvas exactly:
  // width / 0.9 * 0.9 = width. Positions inside are in board units, so y -980 ends up at -882 on
  // the canvas and x 427 at about 384.
  menu.SetSizeDelta({platform::kCanvasWidth / kMenuBoardScale, platform::kCanvasHeight / kMenuBoardScale});
  menu.SetLocalScale(kMenuBoardScale);
  // The loop runs over the manager's array but reads icons and kBottomX, which have four entries
  // each, and the lines below use slots 0 to 3. All three arrays therefore have to keep a length
  // of four.
  for (size_t i = 0; i < g.groupRoomBottomBtn.size(); ++i)
    g.groupRoomBottomBtn[i] = ButtonBox(w, "GroupRoomBottomBtn" + std::to_string(i), menu, {kBottomX[i], -980, 0},
                                        {180, 170}, kWhite, {}, icons[i]);
  g.groupRoomBottomBtn[0].GetButton()->AddListener([&g] { g.GroupRoomBuyItemPopUp(); });
  // The pointer is copied into the listener, so it does not rely on the SceneContext staying
  // alive, only on the manager. The same goes for the other init captures below.
  g.groupRoomBottomBtn[1].GetButton()->AddListener([a = s.arbeitManager] { a->ArbeitRecruitPopUpCall(); });
  g.groupRoomBottomBtn[2].GetButton()->AddListener([m = s.missionManager] { m->MissionUIPopUpCall(); });
  g.groupRoomBottomBtn[3].GetButton()->AddListener([c = s.guestCatManager] { c->CatDictionaryUICall(); });
  g.groupRoomPlaceMoveBtn =
      ButtonBox(w, "GroupRoomPlaceMoveBtn", room, {-480, -445, 0}, {100, 100}, kWhite, {}, "UI/MoveBookCafe");
  g.groupRoomPlaceMoveBtn.GetButton()->AddListener([ui = s.uIManager] { ui->MovePlace("BookCafe"); });
  // The silver-vine garden lies beyond the room's left wall.
  g.silverVinePlaceMoveBtn =
      ButtonBox(w, "GroupRoomSilverVineMoveBtn", room, {-480, -300, 0}, {100, 100}, kWhite, {}, "UI/MoveSilverVine");
  g.silverVinePlaceMoveBtn.GetButton()->AddListener([ui = s.uIManager] { ui->MovePlace("SilverVine"); });

  // Only an empty holder is made here. Being created before the construction cover, it lies
  // underneath it.
  g.silverNotice = w.Create("GroupRoomSilverNotice", room);

  // The construction cover with its open button.
  g.workImg = Panel(w, "GroupRoomWorkImg", room, {0, 0, 0}, {platform::kCanvasWidth, platform::kCanvasHeight}, kWhite,
                    "GroupRoom/Work");
  g.workImg.Add<platform::Button>();  // the room behind takes no taps
  platform::Localize(
      Label(w, "GroupRoomWorkTxt", g.workImg, {0, 250, 0}, {860, 200}, 42, kInk, Say(kWorkCover, language)), kWorkCover,
      language);
  g.groupRoomOpenBtn = platform::Localize(
      ButtonBox(w, "GroupRoomOpenBtn", g.workImg, {0, 20, 0}, {320, 120}, kGreenButton, Say(kOpen, language)), kOpen,
      language);
  g.groupRoomOpenBtn.GetButton()->AddListener([&g] { g.GroupRoomOpenUICall(); });
  // The button starts non-interactable, and this handler is where a refused tap is answered with
  // the reason. The manager has to enable the button before GroupRoomOpenUICall can be reached
  // through it.
  g.groupRoomOpenBtn.GetButton()->onRefused = [&g] { g.SayWhyNotOpen(); };
  g.groupRoomOpenBtn.SetInteractable(false);
  g.workImg.SetActive(false);
  // The ways out stay reachable over the construction cover.
  g.silverVinePlaceMoveBtn.SetAsLastSibling();
  g.groupRoomPlaceMoveBtn.SetAsLastSibling();

  // The tutorial's overlay, frame and hand in the room.
  g.groupRoomFadeBlack = Panel(w, "GroupRoomFadeBlack", room, {0, 0, 0}, {platform::kCanvasWidth, platform::kCanvasHeight},
                               {0, 0, 0, 0.35f});
  // The shade darkens the room without taking its taps, so the player can still press what the
  // tutorial points at.
  NoTaps(g.groupRoomFadeBlack);
  g.groupRoomFadeBlack.SetActive(false);
  g.groupRoomFadeWhite = TutorialFrame(w, "GroupRoomFadeWhite", room);
}

// ---- The reservation list window ----

constexpr float kRowH = 230;
// Row n is centred at 620 - 230 * n, so row 0 is at 620 and row 3 at -70. The cards are 16 units
// lower than the pitch, which leaves that much space between neighbours.
constexpr float kRowTop = 620;

// Fills slot row of each per-row list in the manager. The lists must already have kReservationRows
// entries, because they are written by index. The card is hidden at the end, leaving the manager
// to reveal the rows that apply.
void BuildRow(World& w, GameObject content, GroupRoomManager& g, int row, const std::string& language) {
  const std::string n = std::to_string(row);
  GameObject set = Panel(w, "ReservationSet" + n, content, {0, kRowTop - kRowH * static_cast<float>(row), 0},
                         {940, kRowH - 16}, kCardCream);
  NoTaps(set);
  const size_t r = static_cast<size_t>(row);
  g.reservationSet[r] = set;
  // The base here is 1000, while the seated bodies in BuildGuests start from 1001. A value from
  // Portrait and a number from GroupMembers are therefore not interchangeable.
  Panel(w, "ReservationCat" + n, set, {-390, 0, 0}, {130, 130}, kWhite,
        "CatIcon/" + std::to_string(1000 + group_tables::Portrait(row)));
  g.reservationDescTxt[r] = Label(w, "ReservationDescTxt" + n, set, {-40, 70, 0}, {560, 60}, 36);
  GameObject bar = Panel(w, "ReservationSlider" + n, set, {-40, 0, 0}, {540, 36}, {0.85f, 0.80f, 0.70f, 1});
  NoTaps(bar);
  bar.Add<platform::Slider>();
  g.reservationSlider[r] = bar;
  g.reservationSliderTxt[r] = Label(w, "ReservationSliderTxt" + n, bar, {0, 0, 0}, {540, 36}, 30);
  Panel(w, "ReservationRewardCoin" + n, set, {-280, -70, 0}, {50, 50}, kWhite, "UI/Coin");
  g.reservationRewardTxt[r] = Label(w, "ReservationRewardTxt" + n, set, {-80, -70, 0}, {340, 60}, 36);
  g.reservationBtn[r] = ButtonBox(w, "ReservationBtn" + n, set, {340, -20, 0}, {230, 110}, kGreenButton);
  // The row is captured by value, since the parameter is gone by the time of the tap. The manager
  // is told the row number, not which card was pressed, so rows must keep their index.
  g.reservationBtn[r].GetButton()->AddListener([&g, row] { g.ReservationStart(row); });
  // Its word from the first list on; a visit's start, restore and end write it again.
  g.reservationTxt[r] = Label(w, "ReservationTxt" + n, g.reservationBtn[r], {0, 0, 0}, {230, 110}, 36, kWhite,
                              Say(group_tables::ReserveLabel(), language));
  // Lies exactly over the reservation button and starts hidden: a row offers either a booking or a
  // reward to collect, never both in the same place.
  g.reservationRewardBtn[r] = ButtonBox(w, "ReservationRewardBtn" + n, set, {340, -20, 0}, {230, 110}, kOrange);
  g.reservationRewardBtn[r].GetButton()->AddListener([&g, row] { g.ReservationRewardGet(row); });
  g.reservationRewardBtn[r].SetActive(false);
  // Created last so that it covers the card and both of its buttons, and left visible. A row is
  // therefore locked until the manager hides this cover.
  g.reservationBwList[r] = Panel(w, "ReservationBwList" + n, set, {0, 0, 0}, {940, kRowH - 16}, kGreyCover, "UI/Lock");
  g.reservationBwList[r].Add<platform::Button>();  // a row out of reach takes no reservation
  set.SetActive(false);
}

// Makes one tile per reservation row, each built as a locked button with its story picture and new
// mark hidden on top. Unlocking a tile takes two steps: showing the picture over the lock, and
// making the button interactable so that taps get through.
void BuildGallery(World& w, GameObject view, GroupRoomManager& g) {
  const size_t n = GroupRoomManager::kReservationRows;
  for (auto* list : {&g.catQuestViewBtn, &g.catQuestViewImg, &g.catExImg}) list->assign(n, GameObject());
  for (size_t i = 0; i < n; ++i) {
    const std::string id = std::to_string(i);
    const Vec3 at{-330 + 220.0f * static_cast<float>(i % 4), 400 - 235.0f * static_cast<float>(i / 4), 0};
    GameObject button = ButtonBox(w, "CatQuestViewBtn" + id, view, at, {200, 230}, {0.80f, 0.76f, 0.70f, 1}, {},
                                  "UI/Lock");
    const int scene = static_cast<int>(i);
    button.GetButton()->AddListener([&g, scene] { g.CatQuestShotCutUIBtnCall(scene); });
    button.SetInteractable(false);
    g.catQuestViewBtn[i] = button;
    g.catQuestViewImg[i] = Still(w, "CatQuestViewImg" + id, button, {0, 0, 0}, {190, 220}, "GroupStory/" + id);
    g.catExImg[i] = Still(w, "CatExImg" + id, button, {80, 95, 0}, {44, 44}, "UI/NewMark");
  }
}

// Builds the window with two pages in one frame, the reservations and the story gallery. The tabs'
// looks and the pages' visibility are separate objects, so any change of tab has to switch both
// together.
void BuildListWindow(World& w, GameObject canvas, SceneContext& s, const std::string& language) {
  GroupRoomManager& g = *s.groupRoomManager;
  GameObject popUp = WindowFrame(w, "ReservationPopUp", canvas, {0, -20, 0}, {1000, 1560});
  g.reservationPopUp = popUp;
  platform::Localize(
      Label(w, "ReservationTitleTxt", popUp, {0, 720, 0}, {700, 80}, 50, kInk, Say(kWindowTitle, language)),
      kWindowTitle, language);
  GameObject close = CloseButton(w, "ReservationPopUpExitBtn", popUp, {450, 720, 0});
  close.GetButton()->AddListener([&g] { g.ReservationPopUpExit(); });

  // Two tabs: [0] the selected look, [1] the button that selects it.
  const std::array<const Texts*, 2> tabWords = {&kListTab, &kGalleryTab};
  for (int t = 0; t < 2; ++t) {
    const Vec3 at{-250 + 500.0f * static_cast<float>(t), 620, 0};
    const std::string word = Say(*tabWords[static_cast<size_t>(t)], language);
    g.reservationTabSet[static_cast<size_t>(t)] =
        Panel(w, "ReservationTabSet" + std::to_string(t), popUp, at, {460, 100}, kGreenButton);
    platform::Localize(Label(w, "ReservationTabSetTxt" + std::to_string(t), g.reservationTabSet[static_cast<size_t>(t)],
                             {0, 0, 0}, {460, 100}, 40, kWhite, word),
                       *tabWords[static_cast<size_t>(t)], language);
    g.reservationListTabSet[static_cast<size_t>(t)] = platform::Localize(
        InkCaption(ButtonBox(w, "ReservationListTabSet" + std::to_string(t), popUp, at, {460, 100}, kTabOff, word)),
        *tabWords[static_cast<size_t>(t)], language);
    g.reservationListTabSet[static_cast<size_t>(t)].GetButton()->AddListener([&g, t] { g.TopTabChange(t); });
  }
  // The window opens on the list: its tab shows the selected look, the gallery's its button.
  g.reservationTabSet[1].SetActive(false);
  g.reservationListTabSet[0].SetActive(false);
  // As a child of the gallery's button, the mark disappears along with it once that tab is the
  // selected one.
  g.catTabExImg = Still(w, "CatTabExImg", g.reservationListTabSet[1], {200, 40, 0}, {44, 44}, "UI/NewMark");

  // Page 0: the reservations.
  GameObject list = w.Create("ReservationViewSet0", popUp);
  g.reservationViewSet[0] = list;
  g.reservationDescTxtSet[0] = platform::Localize(
      Label(w, "ReservationDescTxtSet0", list, {0, 530, 0}, {900, 70}, 34, kInk, Say(kListHelp, language)), kListHelp,
      language);
  // A second heading at the same height as the help line, for the text about the ticket. Only one
  // of the two should be visible at a time.
  g.reservationDescTxtSet[1] = w.Create("ReservationDescTxtSet1", list);
  g.ticketResaleDescTxt =
      Label(w, "TicketResaleDescTxt", g.reservationDescTxtSet[1], {0, 530, 0}, {900, 90}, 30, kCloseRed);
  g.reservationDescTxtSet[1].SetActive(false);
  GameObject view = Panel(w, "ReservationScrollView", list, {0, -115, 0}, {980, 1150}, kWhite);
  // ReservationImg and reservationScrollView are two handles to one object, so hiding or moving
  // either affects both.
  g.ReservationImg = view;
  g.reservationScrollView = view;
  GameObject top = w.Create("ReservationTop", view);
  // 575 is half of the view's height of 1150, which puts this anchor on the view's upper edge.
  top.SetLocalPosition({0, 575, 0});
  g.reservationContent = w.Create("ReservationContent", top);
  g.reservationContent.SetSizeDelta({1093, 1290});
  platform::ScrollRect& scroll = view.Add<platform::ScrollRect>();
  scroll.content = g.reservationContent;
  scroll.contentTop = 0;
  // Scrolling starts switched off; the list stays put until vertical is turned on.
  scroll.vertical = false;
  // BuildRow writes into these lists by index, so they have to be sized first; writing to an empty
  // vector would be undefined behaviour. A new per-row widget list must be added here too.
  for (auto* v : {&g.reservationSet, &g.reservationDescTxt, &g.reservationSlider, &g.reservationSliderTxt,
                  &g.reservationRewardTxt, &g.reservationBtn, &g.reservationTxt, &g.reservationRewardBtn,
                  &g.reservationBwList})
    v->assign(GroupRoomManager::kReservationRows, GameObject());
  for (int row = 0; row < GroupRoomManager::kReservationRows; ++row) BuildRow(w, g.reservationContent, g, row, language);

  g.sendTimeBtn = ButtonBox(w, "SendTimeBtn", popUp, {-380, -750, 0}, {110, 110}, kWhite, {}, "UI/Hourglass");
  g.sendTimeBtn.GetButton()->AddListener([&g] { g.SandTimeBagUICall(); });
  g.reservationItemUseBtn[0] =
      ButtonBox(w, "ReservationItemUseBtn", popUp, {-110, -750, 0}, {380, 110}, kOrange);
  g.reservationItemUseBtn[0].GetButton()->AddListener([&g] { g.GroupRoomTicketResaleUse(); });
  // Still hides what it makes, so the icon is switched on at once; after that it appears and
  // disappears with its button.
  Still(w, "ReservationItemUseIcon", g.reservationItemUseBtn[0], {-145, 0, 0}, {80, 80}, "Goods/GroupRoomTicket").SetActive(true);
  g.ticketResaleCntTxt = Label(w, "TicketResaleCntTxt", g.reservationItemUseBtn[0], {40, 0, 0}, {280, 100}, 26, kWhite,
                               Say(kTicket, language));
  g.ticketCancelBtn = platform::Localize(
      ButtonBox(w, "TicketCancelBtn", popUp, {200, -750, 0}, {190, 110}, kCloseRed, Say(kCancel, language)), kCancel,
      language);
  g.ticketCancelBtn.GetButton()->AddListener([&g] { g.GroupRoomTicketUseCancel(); });
  g.ticketCancelBtn.SetActive(false);
  g.reservationListRefreshBtn = ButtonBox(w, "ReservationListRefreshBtn", popUp, {380, -750, 0}, {110, 110}, kGreenButton, "↻");
  g.reservationListRefreshBtn.GetButton()->AddListener([&g] { g.ReservationAdRefeashPopUpCall(); });

  // Page 1: the story gallery.
  GameObject gallery = w.Create("ReservationViewSet1", popUp);
  g.reservationViewSet[1] = gallery;
  BuildGallery(w, gallery, g);
  // Matches the tabs set above, where the list is the selected one. If the opening tab changes,
  // this line has to change with it.
  gallery.SetActive(false);

  // The tutorial's hand and frame inside the window.
  g.reservationWhite = TutorialFrame(w, "ReservationWhite", popUp);
  g.reservationQuestPoint = TutorialHand(w, "ReservationQuestPoint", popUp, "UI/PointHand");
  g.reservationQuestPoint.SetLocalPosition({400, 530, 0});
  // The quest pointer gets the hand here, so the QuestManager must exist before the window is
  // built. The buying window registers its own hand in the same way.
  s.questManager->pointer.AddHand(g.reservationQuestPoint);
  popUp.SetActive(false);
}

// Asks whether to watch an advert for a new list. The answer is split between two managers: the
// advert button goes to AdRewardManager, while closing goes back to the GroupRoomManager.
void BuildRefreshPopUp(World& w, GameObject canvas, SceneContext& s, const std::string& language) {
  GroupRoomManager& g = *s.groupRoomManager;
  g.reservationRefeashFadeBlack = WindowDim(w, "ReservationRefeashFadeBlack", canvas, DimTaps::Button);
  g.reservationRefeashSet = WindowFrame(w, "ReservationRefeashSet", canvas, {0, 0, 0}, {820, 520});
  platform::Localize(Label(w, "ReservationRefeashTxt", g.reservationRefeashSet, {0, 90, 0}, {760, 200}, 40, kInk,
                           Say(kRefreshAsk, language)),
                     kRefreshAsk, language);
  AdRewardManager& ads = *s.adRewardManager;
  // The handle is stored in AdRewardManager, not in the GroupRoomManager. The string passed to
  // Show tells that manager which reward is meant, so it must be spelled as that manager expects.
  ads.reservationListRefreshBtn = ButtonBox(w, "ReservationAdRefreshBtn", g.reservationRefeashSet, {0, -140, 0},
                                            {340, 120}, kGreenButton, Say(kWatch, language), "UI/AdButton");
  ads.reservationListRefreshBtn.GetButton()->AddListener([&ads] { ads.Show("ReservationListRefresh"); });
  GameObject close = CloseButton(w, "ReservationRefeashExitBtn", g.reservationRefeashSet, {370, 220, 0}, {70, 70});
  close.GetButton()->AddListener([&g] { g.ReservationAdRefeashPopUpExit(); });
  g.reservationRefeashSet.SetActive(false);
}

// Builds three layers in rising order: the bag, the description of one hourglass, and the notice
// that no group is staying. Each later one lies above the earlier, so a description can open
// without the bag being closed first.
void BuildHourglassBag(World& w, GameObject canvas, SceneContext& s, const std::string& language) {
  GroupRoomManager& g = *s.groupRoomManager;
  g.sendTimeBagFadeBlack = WindowDim(w, "SendTimeBagFadeBlack", canvas, DimTaps::Button);
  g.sendTimeBagFadeBlack.GetButton()->AddListener([&g] { g.SandTimeBagUIExit(); });
  g.sendTimeBagSet = WindowFrame(w, "GroupRoomSendTimeBagSet", canvas, {0, 0, 0}, {880, 520});
  platform::Localize(
      Label(w, "SendTimeBagTitle", g.sendTimeBagSet, {0, 200, 0}, {700, 80}, 44, kInk, Say(kBagTitle, language)),
      kBagTitle, language);
  // The position in this array is the hourglass number passed to SandTimeBagDescPopupUICall: 0 for
  // 5 minutes, 1 for 10, 2 for 30 and 3 for an hour. The order has to agree with the manager's
  // numbering.
  const std::array<const char*, 4> sprites = {"Goods/SandWatch5Min", "Goods/SandWatch10Min", "Goods/SandWatch30Min",
                                              "Goods/SandWatch1Hour"};
  for (int i = 0; i < 4; ++i) {
    g.sandItem[static_cast<size_t>(i)] = ButtonBox(w, "SandItem" + std::to_string(i), g.sendTimeBagSet,
                                                   {-300 + 200.0f * static_cast<float>(i), 0, 0}, {170, 170}, kWhite, {},
                                                   sprites[static_cast<size_t>(i)]);
    g.sandItem[static_cast<size_t>(i)].GetButton()->AddListener([&g, i] { g.SandTimeBagDescPopupUICall(i); });
  }
  GameObject close = CloseButton(w, "SendTimeBagExitBtn", g.sendTimeBagSet, {400, 220, 0}, {70, 70});
  close.GetButton()->AddListener([&g] { g.SandTimeBagUIExit(); });
  g.sendTimeBagSet.SetActive(false);

  g.sendTimeBagDescFadeBlack = WindowDim(w, "SendTimeBagDescFadeBlack", canvas, DimTaps::Button);
  g.sendTimeBagDescSet = WindowFrame(w, "GroupRoomSendTimeBagDescSet", canvas, {0, 0, 0}, {820, 620});
  g.sendTimeDescTitleTxt = Label(w, "SendTimeDescTitleTxt", g.sendTimeBagDescSet, {0, 230, 0}, {700, 80}, 44);
  g.sendTimeDescCntTxt = Label(w, "SendTimeDescCntTxt", g.sendTimeBagDescSet, {0, 130, 0}, {700, 70}, 36);
  g.sendTimeDescWarningTxt = Label(w, "SendTimeDescWarningTxt", g.sendTimeBagDescSet, {0, 10, 0}, {740, 120}, 32,
                                   kCloseRed, Say(kWasteWarning, language));
  // Hidden until a chosen glass exceeds the time left. By its wording, a 30 minute glass with 12
  // minutes remaining would lose 18.
  g.sendTimeDescWarningTxt.SetActive(false);
  g.sendTimeDescUseBtn = platform::Localize(ButtonBox(w, "SendTimeDescUseBtn", g.sendTimeBagDescSet, {0, -190, 0},
                                                      {300, 110}, kGreenButton, Say(kUse, language)),
                                            kUse, language);
  // No number is passed, so the manager must remember which glass was opened by
  // SandTimeBagDescPopupUICall. The description therefore has to be opened before this is used.
  g.sendTimeDescUseBtn.GetButton()->AddListener([&g] { g.SandTimeItemUse(); });
  GameObject close2 = CloseButton(w, "SendTimeBagDescExitBtn", g.sendTimeBagDescSet, {370, 270, 0}, {70, 70});
  close2.GetButton()->AddListener([&g] { g.SandTimeBagDescPopupExit(); });
  g.sendTimeBagDescSet.SetActive(false);

  g.warningSet = WindowFrame(w, "GroupRoomWarningSet", canvas, {0, 0, 0}, {780, 440});
  platform::Localize(
      Label(w, "GroupRoomWarningTxt", g.warningSet, {0, 60, 0}, {720, 200}, 38, kInk, Say(kNoVisit, language)),
      kNoVisit, language);
  GameObject ok = platform::Localize(
      ButtonBox(w, "GroupRoomWarningOkBtn", g.warningSet, {0, -140, 0}, {240, 100}, kGreenButton, Say(kOk, language)),
      kOk, language);
  ok.GetButton()->AddListener([&g] { g.WarningSetUIExit(); });
  g.warningSet.SetActive(false);
}

// Builds the question that opens the room, the shop's level entries and the window for buying a
// level. The entries hang under the ItemManager's groupRoomInteriorSet, so that page must have
// been created beforehand.
void BuildOpeningAndLevels(World& w, GameObject canvas, SceneContext& s, const std::string& language) {
  GroupRoomManager& g = *s.groupRoomManager;
  ItemManager& items = *s.itemManager;
  // The opening's question takes a tap beside it: only its X closes it.
  g.groupRoomOpenSetFadeBlack = WindowDim(w, "GroupRoomOpenSetFadeBlack", canvas);
  g.groupRoomOpenSet = WindowFrame(w, "GroupRoomOpenSet", canvas, {0, 0, 0}, {820, 520});
  platform::Localize(
      Label(w, "GroupRoomOpenTxt", g.groupRoomOpenSet, {0, 90, 0}, {740, 200}, 42, kInk, Say(kOpenAsk, language)),
      kOpenAsk, language);
  GameObject yes = platform::Localize(ButtonBox(w, "GroupRoomOpenStartBtn", g.groupRoomOpenSet, {0, -140, 0},
                                                {300, 110}, kGreenButton, Say(kOpen, language)),
                                      kOpen, language);
  yes.GetButton()->AddListener([&g] { g.GroupRoomOpenStart(); });
  GameObject no = CloseButton(w, "GroupRoomOpenExitBtn", g.groupRoomOpenSet, {370, 220, 0}, {70, 70});
  no.GetButton()->AddListener([&g] { g.GroupRoomOpenUIExit(); });
  g.groupRoomOpenSet.SetActive(false);

  // The shop's group room page: the next level's entry.
  g.groupRoomInteriorItemSet.assign(4, GameObject());
  for (int level = 1; level <= 4; ++level) {
    // Works on a copy, leaving the shared stem unchanged, and numbers all five languages before
    // Localize sees them. For level 2 the English caption becomes Next group room level 2.
    Texts words = kLevelEntry;
    for (std::string& word : words) word += " " + std::to_string(level);
    GameObject entry =
        platform::Localize(ButtonBox(w, "GroupRoomLevelEntry" + std::to_string(level), items.groupRoomInteriorSet,
                                     {0, 505, 0}, {900, 90}, kOrange, Say(words, language)),
                           words, language);
    entry.GetButton()->AddListener([&g, level] { g.GroupRoomBuyUpgradePopUp(level); });
    // All four entries share one position and start hidden, so just the one for the next level
    // should be switched on. The level passed to the manager counts from 1, the slot in the list
    // from 0.
    entry.SetActive(false);
    g.groupRoomInteriorItemSet[static_cast<size_t>(level - 1)] = entry;
  }

  // One window serves all four levels. It is built with empty texts and the first level's picture,
  // and has to be filled for the level in question before it is shown.
  GameObject p = WindowFrame(w, "GroupRoomBuyPopUp", canvas, {0, 20, 0}, {880, 1100});
  g.groupRoomBuyPopUp = p;
  // Slot 0 holds the picture of level 1, so a level must be lowered by one before it is looked up.
  for (int level = 1; level <= 4; ++level) g.itemSprite[static_cast<size_t>(level - 1)] = "GroupRoom/Level" + std::to_string(level);
  g.itemImg = Panel(w, "GroupRoomBuyItemImg", p, {0, 255, 0}, {320, 320}, kWhite, g.itemSprite[0]);
  NoTaps(g.itemImg);
  g.ItemNameTxt = Label(w, "GroupRoomBuyItemNameTxt", p, {0, 470, 0}, {800, 80}, 46);
  g.ItemNameDesc = Label(w, "GroupRoomBuyItemNameDesc", p, {0, 50, 0}, {780, 140}, 34);
  Panel(w, "GroupRoomBuyPopularityIcon", p, {-200, -80, 0}, {60, 60}, kWhite, "UI/Popularity");
  g.ItemAbility0Txt = Label(w, "GroupRoomBuyItemAbility0Txt", p, {-80, -80, 0}, {200, 60}, 38);
  g.ItemAbility1Txt = Label(w, "GroupRoomBuyItemAbility1Txt", p, {180, -80, 0}, {200, 60}, 38);
  g.ItemAbility1Txt.SetActive(false);
  g.itemLiftConditionTxt = Label(w, "GroupRoomBuyConditionTxt", p, {0, -170, 0}, {700, 60}, 36, kCloseRed);
  Panel(w, "GroupRoomBuyPriceCoin", p, {-150, -270, 0}, {60, 60}, kWhite, "UI/Coin");
  g.itemPriceTxt = Label(w, "GroupRoomBuyPriceTxt", p, {20, -270, 0}, {300, 60}, 40);
  g.warningTxt = platform::Localize(Label(w, "GroupRoomBuyWarningTxt", p, {0, -360, 0}, {780, 70}, 32, kCloseRed,
                                           Say(group_tables::GroupInsideLine(), language)),
                                     group_tables::GroupInsideLine(), language);
  g.warningTxt.SetActive(false);
  g.itemPopUpBuyBtn = platform::Localize(
      ButtonBox(w, "GroupRoomBuyBtn", p, {0, -460, 0}, {320, 110}, kGreenButton, Say(kBuy, language)), kBuy, language);
  g.itemPopUpBuyBtn.GetButton()->AddListener([&g] { g.GroupRoomBuyUpgrade(); });
  g.itemPopUpBuyBtn.GetButton()->onRefused = [&g] { g.SayWhyNoLevel(); };
  GameObject close = CloseButton(w, "GroupRoomBuyPopUpExitBtn", p, {400, 510, 0}, {70, 70});
  // Closing goes through the ItemManager and not the GroupRoomManager, unlike the other windows
  // built here, so changes to ItemPopUpExit affect this window too.
  close.GetButton()->AddListener([&items] { items.ItemPopUpExit(); });
  g.groupRoomPopUpPoint = TutorialHand(w, "GroupRoomPopUpPoint", p, "UI/PointHand");
  g.groupRoomPopUpPoint.SetLocalPosition({220, -300, 0});
  s.questManager->pointer.AddHand(g.groupRoomPopUpPoint);
  p.SetActive(false);
}

// Builds the bubble that announces a story and the viewer that plays it. The bubble's button leads
// to CatQuestShotCutUICall, taps on the viewer step through the lines, and the X ends it. The
// language goes unused because the texts start empty and the play button bears a sign, not a word.
void BuildStoryScenes(World& w, GameObject canvas, SceneContext& s, const std::string& language) {
  (void)language;
  GroupRoomManager& g = *s.groupRoomManager;
  g.catQuestShotCutFadeBlack = WindowDim(w, "CatQuestShotCutFadeBlack", canvas, DimTaps::Button);
  g.catQuestShotCutAlram = Panel(w, "CatQuestShotCutAlram", canvas, {0, 0, 0}, {760, 460}, kWindowCream, "UI/SpeechBubble");
  g.catQuestShotCutAlram.GetImage()->color = kWindowCream;
  g.catQuestShotCutAlramTxt = Label(w, "CatQuestShotCutAlramTxt", g.catQuestShotCutAlram, {0, 60, 0}, {700, 200}, 44);
  GameObject open = ButtonBox(w, "CatQuestShotCutAlramBtn", g.catQuestShotCutAlram, {0, -140, 0}, {300, 110}, kGreenButton,
                              "▶");
  open.GetButton()->AddListener([&g] { g.CatQuestShotCutUICall(); });
  g.catQuestShotCutAlram.SetActive(false);

  // The viewer: a tap anywhere on it steps one line.
  g.catQuestShotCut = Panel(w, "CatQuestShotCut", canvas, {0, 0, 0}, {1000, 1500}, kWhite);
  // The button sits on the viewer itself, and the picture and text frame placed on it let taps
  // through. Without that, tapping either of them would not advance the story.
  g.catQuestShotCut.Add<platform::Button>().AddListener([&g] { g.CatQuestShotCutNext(); });
  g.catQuestShotCutIn = Panel(w, "CatQuestShotCutIn", g.catQuestShotCut, {0, 190, 0}, {940, 1000}, kWhite, "GroupStory/0");
  NoTaps(g.catQuestShotCutIn);
  g.catQuestShotCutIn.Add<platform::Animator>();
  GameObject textBack = WindowFrame(w, "CatQuestShotCutTextBack", g.catQuestShotCut, {0, -520, 0}, {940, 360});
  NoTaps(textBack);
  g.catQuestShotCutDescTxt = Label(w, "CatQuestShotCutDescTxt", textBack, {0, 0, 0}, {880, 320}, 40);
  g.catQuestShotCutExitBtn = CloseButton(w, "CatQuestShotCutExitBtn", g.catQuestShotCut, {440, 700, 0});
  g.catQuestShotCutExitBtn.GetButton()->AddListener([&g] { g.CatQuestShotCutExit(); });
  g.catQuestShotCut.SetActive(false);
}

}  // namespace

// Expects a scene whose managers are already in place, with the UIManager's room and the
// ItemManager's shop page built. It is meant to run once: a second call would create everything
// again and overwrite the stored handles, leaving the first set of widgets without an owner.
void BuildGroupRoomScreens(World& w, GameObject canvas, SceneContext& scene) {
  GroupRoomManager& g = *scene.groupRoomManager;
  // Used only while building. No listener captures it, so a later language change cannot leave one
  // holding a stale reference.
  const std::string& language = g.services().localization->CurrentLanguage();
  GameObject room = scene.uIManager->groupRoomSet;
  BuildInterior(w, room, g);
  BuildGuests(w, room, g);
  BuildRoomButtons(w, room, scene, language);
  BuildListWindow(w, canvas, scene, language);
  BuildRefreshPopUp(w, canvas, scene, language);
  BuildHourglassBag(w, canvas, scene, language);
  BuildOpeningAndLevels(w, canvas, scene, language);
  BuildStoryScenes(w, canvas, scene, language);
  TalkManager& talk = *scene.talkManager;
  talk.RegisterTalkType("reservationTutorial", {[&talk, &g] {
                          if (g.ReservationTalkIndex() < static_cast<int>(g.reservationTutorial.size())) {
                            // Each HandBack comes before the call it names, here and in the
                            // handlers below. The string repeats the method's name by hand, so
                            // renaming a method means changing the string as well.
                            talk.HandBack("GroupRoomManager.QuestProgress");
                            g.QuestProgress();
                          }
                          // A separate test and not an else: the index is read afresh, so if
                          // QuestProgress moves it to kTutorialFinished, the closing step follows
                          // in the same run.
                          if (g.ReservationTalkIndex() == GroupRoomManager::kTutorialFinished) {
                            talk.HandBack("GroupRoomManager.DayMissionOpenPopUpUIInit");
                            g.DayMissionOpenPopUpUIInit();
                          }
                        }});
  talk.RegisterTalkType("GroupReservation", {[&talk, &g] {
                          // The first group of the tutorial hands back to the tutorial's next line.
                          if (g.ReservationTalkIndex() == 7) {
                            // The index moves on to 8 before the talk starts, because
                            // ReservationTutorialTalkStart takes no argument and has to rely on
                            // the stored index. With any index other than 7 this branch is skipped
                            // and only the flag below is cleared.
                            g.SetReservationTalkIndex(8);
                            talk.HandBack("GroupRoomManager.ReservationTutorialTalkStart");
                            g.ReservationTutorialTalkStart();
                          }
                          // Runs for tutorial and ordinary reservations alike, and last, so the
                          // flag ends up false whatever the tutorial's start did to it.
                          g.talkBool = false;
                        }});
}

}  // namespace game
