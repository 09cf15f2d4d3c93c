#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/graphics/draw_item.h"
#include "platform/graphics/texture.h"

/// Immediate-mode widgets for debug aids and developer panels, to be called from OnGUI. Rectangles are screen pixels
/// from the top left. A widget that edits a value returns true in the frame in which the user changed it.
namespace Gui {

void Label(Rect place, const std::string& text);
bool Button(Rect place, const std::string& text);
bool Toggle(Rect place, const std::string& text, bool& value);

// These follow one another down the current area, or else the screen. A size of 0 fits the text.
void Label(const std::string& text, float width = 0);
bool Button(const std::string& text, Vector2 size = {});
bool Toggle(const std::string& text, bool& value);
bool Slider(const std::string& text, int& value, int min, int max);
bool InputField(const std::string& text, std::string& value);
bool DropDown(const std::string& text, int& index, const List<std::string>& options);
void Space(float pixels);

using Contents = std::function<void()>;
/// Scrolls when its contents do not fit.
void Area(Rect place, const Contents& contents);
/// An area with a dark background.
void Panel(Rect place, const Contents& contents);
/// Lays its contents out from left to right.
void Row(const Contents& contents);
/// Greys its contents out and ignores input unless `isInteractable`.
void Group(bool isInteractable, const Contents& contents);

/// Triangles in screen pixels from the top left, of which only the part inside `clip` shows.
struct Layer {
    Geometry geometry;
    Rect clip;
    const Texture* texture = nullptr;
};

/// Sends OnGUI with this frame's input, and gives what was drawn. The back end calls it; a test without one may.
std::vector<Layer> Collect();

}  // namespace Gui
