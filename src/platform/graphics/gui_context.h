#pragma once

#include "platform/graphics/gui.h"

/// Joins Dear ImGui to the game's input and picture. Between its two calls one bare window covers the screen.
class GuiContext {
public:
    GuiContext();
    GuiContext(const GuiContext&) = delete;
    GuiContext& operator=(const GuiContext&) = delete;
    ~GuiContext();

    void BeginFrame();
    std::vector<Gui::Layer> EndFrame();

private:
    Shared<Texture2D> font;
};
