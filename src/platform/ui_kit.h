#pragma once
// The few widget shapes every screen builder uses, in the 1080 x 1920 reference canvas: a coloured or
// pictured panel, a text label, a button with an optional caption, and a full-canvas place.
#include <string>

#include "platform/object.h"
#include "platform/render/viewport.h"

namespace platform::ui {

inline constexpr Color kInk{0.25f, 0.16f, 0.09f, 1};
inline constexpr Color kWhite{1, 1, 1, 1};
// The shared look of the game's windows: their cream, the green of a confirm button, the dimming behind.
inline constexpr Color kWindowCream{0.99f, 0.95f, 0.87f, 1};
inline constexpr Color kGreenButton{0.55f, 0.75f, 0.35f, 1};
inline constexpr Color kDim{0, 0, 0, 0.55f};

GameObject Panel(World& w, const std::string& name, GameObject parent, Vec3 position, Vec2 size, Color color,
                 const std::string& sprite = {});
GameObject Label(World& w, const std::string& name, GameObject parent, Vec3 position, Vec2 size, int fontSize,
                 Color color = kInk, const std::string& text = {});
// A panel with a Button; a caption becomes a white label child named `<name>Txt`.
GameObject ButtonBox(World& w, const std::string& name, GameObject parent, Vec3 position, Vec2 size, Color color,
                     const std::string& caption = {}, const std::string& sprite = {});
// A place fills the canvas with its room picture, or with its floor colour where it has none; only one place
// is shown at a time.
GameObject Place(World& w, const std::string& name, GameObject canvas, Color floor, bool shown,
                 const std::string& sprite = {});
// A picture that lets taps through to what lies beneath it.
void NoTaps(GameObject o);
// The dimming behind a window over the whole canvas, hidden until the window opens; it takes the taps
// meant for what lies behind the window.
GameObject WindowDim(World& w, const std::string& name, GameObject parent);
// A round red "!" mark of that side on a button or an entry: takes no taps, hidden until its rule shows it.
GameObject Badge(World& w, const std::string& name, GameObject parent, Vec3 position, float side = 52);

}  // namespace platform::ui
