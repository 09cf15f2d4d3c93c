/*
 * Wraps Dear ImGui's widgets and gathers what the scripts' OnGUI methods draw. Collect opens a
 * frame, runs the scripts one after another and returns the finished layers. Widgets without a
 * rectangle call Advance first, which places them by the current flow; those with one go through
 * At, which moves the cursor there and back. The flow and the widget count are shared state that
 * carries over from one call to the next.
 */
#include "platform/graphics/gui.h"

#include "platform/graphics/gui_context.h"
#include "platform/scene/script_loop.h"

// clang-format off
#include <imgui.h>
#include <imgui_stdlib.h>
// clang-format on

namespace {

// RowStart is a row that holds no widget yet: its first one must not join the line of the widget
// before the row.
enum class Flow { Down, RowStart, Across };

Flow flow = Flow::Down;
/// Widgets are told apart by their script and their turn in it, because their texts may change while they are held.
int widgetCount = 0;

// Dear ImGui shows what precedes "###" and takes the identity from the rest, so "Score 10###3" and
// "Score 11###3" are one widget. Leaving a widget out renumbers those after it.
std::string Identify(const std::string& text) { return Text::Format("{0}###{1}", text, ++widgetCount); }

void Advance() {
    if (flow == Flow::Across) ImGui::SameLine();
    if (flow == Flow::RowStart) flow = Flow::Across;
}

/// Runs `finish` even when the contents throw, since Dear ImGui insists on pairs.
void Enclose(const Gui::Contents& contents, const std::function<void()>& finish) {
    try {
        contents();
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

void WithFlow(Flow inner, const Gui::Contents& contents) {
    Enclose(contents, [outer = std::exchange(flow, inner)] { flow = outer; });
}

/// Draws at a fixed place, which does not disturb the layout.
void At(Vector2 place, const Gui::Contents& contents) {
    const ImVec2 cursor = ImGui::GetCursorScreenPos();
    ImGui::SetCursorScreenPos({place.x, place.y});
    // Starts with Down, since SameLine would pull the first widget away from the place just set.
    Enclose([&] { WithFlow(Flow::Down, contents); }, [&] { ImGui::SetCursorScreenPos(cursor); });
}

void Child(Rect place, bool hasBackground, const Gui::Contents& contents) {
    At(place.GetMin(), [&] {
        ImGui::BeginChild(Identify("").c_str(), {place.width, place.height}, hasBackground,
                          hasBackground ? 0 : ImGuiWindowFlags_NoBackground);
        Enclose(contents, ImGui::EndChild);
    });
}

}  // namespace

void Gui::Label(Rect place, const std::string& text) {
    At(place.GetMin(), [&] { Label(text, place.width); });
}

bool Gui::Button(Rect place, const std::string& text) {
    bool isPressed = false;
    At(place.GetMin(), [&] { isPressed = Button(text, {place.width, place.height}); });
    return isPressed;
}

bool Gui::Toggle(Rect place, const std::string& text, bool& value) {
    bool hasChanged = false;
    At(place.GetMin(), [&] { hasChanged = Toggle(text, value); });
    return hasChanged;
}

void Gui::Label(const std::string& text, float width) {
    Advance();
    ImGui::BeginGroup();
    // A wrap position of 0 wraps at the window's edge.
    ImGui::PushTextWrapPos(width > 0 ? ImGui::GetCursorPosX() + width : 0);
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopTextWrapPos();
    // Keeps the full width taken in a row, even when the text is shorter.
    if (width > 0) ImGui::Dummy({width, 0});
    ImGui::EndGroup();
}

bool Gui::Button(const std::string& text, Vector2 size) {
    Advance();
    return ImGui::Button(Identify(text).c_str(), {size.x, size.y});
}

bool Gui::Toggle(const std::string& text, bool& value) {
    Advance();
    return ImGui::Checkbox(Identify(text).c_str(), &value);
}

bool Gui::Slider(const std::string& text, int& value, int min, int max) {
    Advance();
    return ImGui::SliderInt(Identify(text).c_str(), &value, min, max);
}

bool Gui::InputField(const std::string& text, std::string& value) {
    Advance();
    return ImGui::InputText(Identify(text).c_str(), &value);
}

bool Gui::DropDown(const std::string& text, int& index, const List<std::string>& options) {
    Advance();
    std::vector<const char*> names;
    for (const std::string& option : options) names.push_back(option.c_str());
    return ImGui::Combo(Identify(text).c_str(), &index, names.data(), options.Count());
}

void Gui::Space(float pixels) {
    Advance();
    const ImVec2 spacing = ImGui::GetStyle().ItemSpacing;
    // Dear ImGui adds its own spacing to the dummy, so that is taken off first: with a spacing of
    // 4, a Space of 10 makes a dummy of 6.
    ImGui::Dummy(flow == Flow::Down ? ImVec2(0, pixels - spacing.y) : ImVec2(pixels - spacing.x, 0));
}

void Gui::Area(Rect place, const Contents& contents) { Child(place, false, contents); }

void Gui::Panel(Rect place, const Contents& contents) { Child(place, true, contents); }

void Gui::Row(const Contents& contents) {
    // The row as a whole takes one place in the outer flow before its own begins.
    Advance();
    WithFlow(Flow::RowStart, contents);
}

void Gui::Group(bool isInteractable, const Contents& contents) {
    ImGui::BeginDisabled(!isInteractable);
    Enclose(contents, ImGui::EndDisabled);
}

std::vector<Gui::Layer> Gui::Collect() {
    const std::vector<Ref<Script>> scripts = ScriptLoop::GetScriptsWithGUI();
    if (scripts.empty()) return {};
    static GuiContext context;
    context.BeginFrame();
    for (const Ref<Script>& script : scripts) {
        // An OnGUI that ran earlier in this loop may have destroyed or disabled this script.
        if (!script || !script->IsActiveAndEnabled()) continue;
        widgetCount = 0;
        // The widget numbers restart with each script, so the slot keeps the widgets of different
        // scripts apart.
        ImGui::PushID(static_cast<int>(script.GetId().slot));
        ImGui::SetCursorScreenPos({0, 0});
        RunGuarded(script.Get(), [&] { script->OnGUI(); });
        ImGui::PopID();
    }
    return context.EndFrame();
}
