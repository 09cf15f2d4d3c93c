/*
 * Runs Dear ImGui's frames and turns their draw lists into layers. The constructor creates the
 * context and its font texture; after that BeginFrame feeds in the input and opens a window over
 * the whole screen, and EndFrame closes it and converts the result. The two must be called in
 * turn, as Dear ImGui insists on it.
 */
#include "platform/graphics/gui_context.h"

#include <cstring>

#include <imgui.h>

#include "platform/graphics/screen.h"
#include "platform/input/input.h"

namespace {

constexpr std::pair<ImGuiKey, KeyCode> keys[] = {
    {ImGuiKey_LeftArrow, KeyCode::LeftArrow}, {ImGuiKey_RightArrow, KeyCode::RightArrow},
    {ImGuiKey_Backspace, KeyCode::Backspace}, {ImGuiKey_Delete, KeyCode::Delete},
    {ImGuiKey_Enter, KeyCode::Return},
};

/// Its rows run from the top, as Dear ImGui's texture coordinates do.
Shared<Texture2D> BuildFont(ImFontAtlas& atlas) {
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
    auto font = std::make_shared<Texture2D>(width, height);
    // Copies as many bytes as the texture holds, which relies on four per pixel: 512 by 64 pixels
    // take 131072.
    std::memcpy(font->GetBytes().data(), pixels, font->GetBytes().size());
    return font;
}

void FeedInput(ImGuiIO& io) {
    io.DisplaySize = {Screen::GetSize().x, Screen::GetSize().y};
    io.DeltaTime = 1.0f / Time::framesPerSecond;
    // Input counts y from the bottom and Dear ImGui from the top: at a height of 600, 100 becomes
    // 500.
    io.MousePos = {Input::GetMousePosition().x, io.DisplaySize.y - Input::GetMousePosition().y};
    io.MouseDown[0] = Input::GetMouseButton(0);
    for (const auto& [key, code] : keys) io.KeysDown[key] = Input::GetKey(code);
    io.AddInputCharactersUTF8(Input::GetTypedText().c_str());
}

Geometry ToGeometry(const ImDrawList& list, const ImDrawCmd& command) {
    Geometry geometry;
    for (unsigned i = 0; i < command.ElemCount; ++i) {
        const ImDrawVert& vertex = list.VtxBuffer[list.IdxBuffer[command.IdxOffset + i]];
        const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
        // Each index gets a vertex of its own, so shared corners are copied and the new indices
        // simply count up.
        geometry.vertices.push_back(
            {{vertex.pos.x, vertex.pos.y, 0}, {vertex.uv.x, vertex.uv.y}, {color.x, color.y, color.z, color.w}});
        geometry.indices.push_back(i);
    }
    return geometry;
}

}  // namespace

GuiContext::GuiContext() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name Dear ImGui saves no window settings to disk.
    io.IniFilename = nullptr;
    // Maps each key to itself, so FeedInput can index KeysDown with Dear ImGui's own names.
    for (const auto& [key, code] : keys) io.KeyMap[key] = key;
    font = BuildFont(*io.Fonts);

    ImGuiStyle& style = ImGui::GetStyle();
    style.FramePadding = {8, 6};
    style.Colors[ImGuiCol_ChildBg] = style.Colors[ImGuiCol_WindowBg];
    style.Colors[ImGuiCol_Button].w = 0.8f;
}

GuiContext::~GuiContext() { ImGui::DestroyContext(); }

void GuiContext::BeginFrame() {
    FeedInput(ImGui::GetIO());
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    ImGui::Begin("Screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove);
    ImGui::PopStyleVar();
}

std::vector<Gui::Layer> GuiContext::EndFrame() {
    ImGui::End();
    ImGui::Render();
    const ImDrawData& data = *ImGui::GetDrawData();
    std::vector<Gui::Layer> layers;
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
        for (const ImDrawCmd& command : list->CmdBuffer) {
            if (command.ElemCount == 0) continue;
            const ImVec4 clip = command.ClipRect;
            // The clip holds two corners: (10, 20, 110, 70) is a rectangle of 100 by 50 at (10,
            // 20). The font is only lent, so a layer's texture must not be used after this context
            // is gone.
            layers.push_back(
                {ToGeometry(*list, command), {clip.x, clip.y, clip.z - clip.x, clip.w - clip.y}, font.get()});
        }
    }
    return layers;
}
