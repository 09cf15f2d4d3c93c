#pragma once

#include "platform/math/vector.h"
#include "platform/scene/layer_mask.h"

/// Where alerts are drawn and how large their parts are. Sizes are in units of a view of at least `designSize`, with
/// the origin in its middle.
namespace AlertLayout {

// The view has a layer and a place of its own, so that no other camera sees it.
constexpr int alertLayer = LayerMask::layerCount - 1;
constexpr Vector3 cameraPosition{0, 0, -20000};
constexpr float cameraDepth = 10000;
constexpr float panelDistance = 10;
constexpr float boxThickness = 0.5f;

constexpr Vector2 designSize{150, 200};
constexpr float panelWidth = 130;
/// Lists want more room.
constexpr float listPanelWidth = 140;
constexpr float margin = 7;
constexpr float gap = 4;
constexpr float frameWidth = 0.6f;
constexpr float buttonHeight = 18;
constexpr float pageButtonWidth = 20;
constexpr float pageButtonHeight = 14;
constexpr float maxMessageHeight = 120;
/// Rows of one line fit more to a page than those with a detail below.
constexpr int rowsPerPage = 5;
constexpr int linesPerPage = 8;
constexpr float rowPadding = 2.5f;
constexpr float rowGap = 1.5f;
constexpr float leadWidth = 11;

// Ems, in units.
constexpr float titleEm = 9;
constexpr float messageEm = 5.6f;
constexpr float buttonEm = 6.4f;
constexpr float headingEm = 5.2f;
constexpr float detailEm = 4.4f;
constexpr float pageEm = 5;

enum SortingOrder { shadeOrder, frameOrder, panelOrder, rowOrder, buttonOrder, textOrder };

}  // namespace AlertLayout
