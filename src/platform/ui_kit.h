#pragma once
// The few widget shapes every screen builder uses, in the 1080 x 1920 reference canvas: a coloured or
// pictured panel, a text label, a button with an optional caption, and a full-canvas place.
#include <functional>
#include <string>

#include "platform/object.h"
#include "platform/render/viewport.h"

namespace platform::ui {

// The game's palette: every screen builder takes its colours from here, by their part in a window. A button's
// white caption stands out from its colour at 4.5:1 or more, so every button here is dark enough for it.
inline constexpr Color kInk{0.25f, 0.16f, 0.09f, 1};
inline constexpr Color kWhite{1, 1, 1, 1};
// Windows: their cream, the green of a confirm button, the dimming behind.
inline constexpr Color kWindowCream{0.99f, 0.95f, 0.87f, 1};
inline constexpr Color kGreenButton{0.24f, 0.48f, 0.16f, 1};
inline constexpr Color kDim{0, 0, 0, 0.55f};
// Cards, rows and slots inside a window.
inline constexpr Color kCardCream{1, 0.97f, 0.90f, 1};
inline constexpr Color kEntryCream{1, 0.98f, 0.93f, 1};
inline constexpr Color kSlotCream{0.98f, 0.94f, 0.86f, 1};
inline constexpr Color kSlotBeige{0.96f, 0.90f, 0.78f, 1};
// A tab not chosen: light, with a dark caption (`TabCaption`), under the chosen one's dark colour.
inline constexpr Color kTabOff{0.86f, 0.76f, 0.62f, 1};
// The plate under a caption over a room's picture.
inline constexpr Color kCaptionPlate{1, 0.97f, 0.90f, 0.92f};
// Buttons: a window's close "X", the shop's and the missions' red buttons, the orange of a selected tab or a
// second choice, the mini games' orange.
inline constexpr Color kCloseRed{0.62f, 0.25f, 0.20f, 1};
inline constexpr Color kRedButton{0.72f, 0.24f, 0.20f, 1};
inline constexpr Color kOrange{0.70f, 0.34f, 0.06f, 1};
inline constexpr Color kGameOrange{0.68f, 0.32f, 0.12f, 1};
// A button that cannot be used just now (an option switched off, a price not yet within reach): dark enough
// for its white caption.
inline constexpr Color kOffGrey{0.42f, 0.40f, 0.38f, 1};
// The blue of the quiz, the missions' reward bars and a price in fish cans.
inline constexpr Color kBlueButton{0.20f, 0.38f, 0.70f, 1};
// Browns: title plates and buttons, the shell's plates, the cards' ribbons, a game's score bar.
inline constexpr Color kBrown{0.52f, 0.35f, 0.22f, 1};
inline constexpr Color kDarkBrown{0.42f, 0.27f, 0.17f, 1};
inline constexpr Color kCardBrown{0.55f, 0.39f, 0.29f, 1};
inline constexpr Color kBarBrown{0.42f, 0.27f, 0.17f, 0.92f};
// Marks: the "!" badge, the cards' and the lists' new-marks, the text of a refused tap.
inline constexpr Color kBadgeRed{0.80f, 0.18f, 0.15f, 1};
inline constexpr Color kMarkRed{0.80f, 0.19f, 0.16f, 1};
inline constexpr Color kNewMarkRed{0.80f, 0.18f, 0.14f, 1};
inline constexpr Color kReasonRed{0.75f, 0.20f, 0.15f, 1};
// The soft glow a lesson puts over what it points at.
inline constexpr Color kHighlight{1, 1, 0.85f, 0.35f};

GameObject Panel(World& w, std::string name, GameObject parent, Vec3 position, Vec2 size, Color color,
                 const std::string& sprite = {});
GameObject Label(World& w, std::string name, GameObject parent, Vec3 position, Vec2 size, int fontSize,
                 Color color = kInk, const std::string& text = {});
// A label on a small cream plate of its own (`<name>Plate`, which takes no taps), for a caption that stands
// over a room's changing picture and must read on every part of it. Returns the label.
GameObject PlatedLabel(World& w, const std::string& name, GameObject parent, Vec3 position, Vec2 size, int fontSize,
                       Color color = kInk, const std::string& text = {});
// A panel with a Button; a caption becomes a white label child named `<name>Txt`.
GameObject ButtonBox(World& w, const std::string& name, GameObject parent, Vec3 position, Vec2 size, Color color,
                     const std::string& caption = {}, const std::string& sprite = {});
// A place fills the canvas with its room picture, or with its floor colour where it has none; only one place
// is shown at a time.
GameObject Place(World& w, const std::string& name, GameObject canvas, Color floor, bool shown,
                 const std::string& sprite = {});
// A button's caption (`<name>Txt`) in the dark ink a light button needs; returns the button.
GameObject InkCaption(GameObject button);
// A button that takes taps only when `live`: in its own colour then, in `kOffGrey` while it refuses, so a
// player sees it is shut before tapping it.
void ShowLive(GameObject button, bool live, Color liveColor = kGreenButton);
// A picture that lets taps through to what lies beneath it.
void NoTaps(GameObject o);
// The dimming behind a window, hidden until the window opens. `Take` catches the taps meant for what lies
// behind; `Button` does too and carries a button for a tap on the dim; `PassThrough` lets them through.
enum class DimTaps { Take, Button, PassThrough };
GameObject WindowDim(World& w, std::string name, GameObject parent, DimTaps taps = DimTaps::Take,
                     Vec2 size = {kCanvasWidth, kCanvasHeight}, Vec3 position = {0, 0, 0});
// A dim whose tap runs `onTap` (most often: close the window over it).
GameObject TapDim(World& w, const std::string& name, GameObject parent, std::function<void()> onTap);
// A window's frame: its cream panel. Its close "X" (`CloseButton`) sits in a corner of it.
GameObject WindowFrame(World& w, std::string name, GameObject parent, Vec3 position, Vec2 size);
GameObject CloseButton(World& w, const std::string& name, GameObject parent, Vec3 position, Vec2 size = {80, 80},
                       Color color = kCloseRed);
// A round red "!" mark of that side on a button or an entry: takes no taps, hidden until its rule shows it.
GameObject Badge(World& w, const std::string& name, GameObject parent, Vec3 position, float side = 52);
// A tutorial's pointing hand, animated by its pointer: takes no taps, hidden until its step shows it.
GameObject TutorialHand(World& w, const std::string& name, GameObject parent,
                        const std::string& sprite = "Quest/Hand1");
// A tutorial's glow round what its step names: takes no taps, hidden until the step shows it.
GameObject TutorialFrame(World& w, const std::string& name, GameObject parent, Color glow = kHighlight);

}  // namespace platform::ui
