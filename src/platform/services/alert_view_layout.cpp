/*
 * Builds the alert that is showing as boxes and labels under one panel object, from scratch for
 * each page. Build fetches the look, fixes the bottom edge from the tallest page and lets
 * BuildPanel stack the parts downwards. The row steps take the `top` they may start from and give
 * back the next; y points up, so `top` falls below zero as the panel grows. Text is filled in and
 * measured before anything below it can be placed.
 */
#include "platform/services/alert_view_layout.h"

#include "platform/graphics/sprite.h"
#include "platform/physics/collider.h"
#include "platform/services/alert_view.h"
#include "platform/text/text_mesh.h"

using namespace AlertLayout;

namespace {

Vector3 SizeOf(const TextMesh& label) { return label.GetLocalBounds().GetSize(); }

/// A line may break after these: a slash in a path, and the marks that end a clause in Chinese and Japanese, which
/// have no blanks between words.
constexpr std::u32string_view breaksAfter = U"/、。，？！：；";
/// Closing marks and small kana, which are never the first character of a line in Chinese or Japanese.
constexpr std::u32string_view neverFirst = U"、。，？！：；）」』ーぁぃぅぇぉっゃゅょァィゥェォッャュョ";

/// Where a line that is too long at `at` breaks: at its last blank or else after its last mark that allows it, which
/// must itself fit on the line. Npos for none.
std::size_t FindBreak(const std::u32string& text, std::size_t lineStart, std::size_t at) {
    // A blank at `at` itself counts, since it turns into the line break and needs no room.
    if (const std::size_t blank = text.rfind(U' ', at); blank != std::u32string::npos && blank > lineStart)
        return blank;
    // The mark stays on its line, so it must come before `at`, the first character that no longer
    // fits. `at` has to lie beyond the line's start, or the subtraction could wrap round.
    const std::size_t mark = text.find_last_of(breaksAfter, at - 1);
    return mark != std::u32string::npos && mark > lineStart ? mark : std::u32string::npos;
}

/// Breaks lines at blanks, after slashes and clause marks, and between characters where a line has none of them.
void Wrap(TextMesh& label, float width) {
    std::u32string text = Text::ToCharacters(label.GetText());
    std::size_t lineStart = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == U'\n') lineStart = at + 1;
        // A line keeps at least one character however narrow the width is, or the loop would
        // insert breaks without end.
        if (at <= lineStart) continue;
        // The label serves as the ruler: it holds just the line so far and gets the whole text
        // back at the end.
        label.SetText(Text::FromCharacters(text.substr(lineStart, at + 1 - lineStart)));
        if (SizeOf(label).x <= width) continue;

        if (const std::size_t found = FindBreak(text, lineStart, at); found == std::u32string::npos) {
            // Takes the character before along, so that the closing mark doesn't begin the next
            // line. Two characters must precede the mark, or this line would be left empty.
            if (at > lineStart + 1 && neverFirst.find(text[at]) != std::u32string_view::npos) --at;
            text.insert(at, 1, U'\n');
        } else if (text[found] == U' ') {
            text[found] = U'\n';
            at = found;
        } else {
            // With "a/bcd" and room for three characters, `at` is 3 and the slash is at 1, so the
            // break goes in at 2 and "bcd" starts the next line at 3.
            at = found + 1;
            text.insert(at, 1, U'\n');
        }
        lineStart = at + 1;
    }
    label.SetText(Text::FromCharacters(text));
}

// Never enlarges, because of the 1 in the maximum. Text 174 wide in a room of 116 is divided by
// 1.5 unless its height asks for more. Both sides of the room must be above zero.
void ShrinkToFit(TextMesh& label, Vector2 room) {
    const Vector3 size = SizeOf(label);
    label.characterSize /= std::max({1.0f, size.x / room.x, size.y / room.y});
}

/// Two buttons stand side by side, any other number one below the other.
int ColumnsFor(int buttonCount) { return buttonCount == 2 ? 2 : 1; }

Rect Centred(Vector2 middle, Vector2 size) { return {middle.x - size.x / 2, middle.y - size.y / 2, size.x, size.y}; }

}  // namespace

// Every page of an alert keeps the bottom edge that centres its tallest one, so that the page buttons stay under the
// pointer as the pages turn.
void AlertView::Build() {
    look = lookSource ? lookSource() : AlertLook{};
    // Later pages reuse the edge found on page 0. With a tallest page of 100 it is -50, and a page
    // of 60 then has its top at 10.
    if (page == 0) bottomEdge = -MeasureTallestPage() / 2;
    const float height = BuildPanel();
    panel->GetTransform().SetLocalPosition({0, bottomEdge + height, panelDistance});
}

// Really builds each page, as heights are known only once the text is wrapped. `page` itself is
// the counter because BuildRows reads it. The panel left over at the end is replaced by the next
// BuildPanel.
float AlertView::MeasureTallestPage() {
    float tallest = 0;
    for (page = 0; page < CountPages(); ++page) tallest = std::max(tallest, BuildPanel());
    page = 0;
    return tallest;
}

// Parts are laid from the panel's top edge down.
float AlertView::BuildPanel() {
    // The parts are children of the panel, so the lists that refer to them are emptied along with
    // it.
    if (panel) DestroyImmediate(panel);
    buttons.clear();
    pageButtons.clear();
    const Alert& alert = alerts.front();
    panel = GameObject::Create("Panel");
    panel->GetTransform().SetParent(GetTransform());

    const float width = alert.rows.empty() ? panelWidth : listPanelWidth;
    const float innerWidth = width - 2 * margin;
    float top = -margin;
    if (!alert.title.empty()) {
        TextMesh& title = AddLabel("Title", alert.title, titleEm, true, look.title);
        Wrap(title, innerWidth);
        title.GetTransform().SetLocalPosition({0, top - SizeOf(title).y / 2, 0});
        top -= SizeOf(title).y + gap;
    }
    if (!alert.message.empty()) {
        TextMesh& message = AddLabel("Message", alert.message, messageEm, false, look.message);
        Wrap(message, innerWidth);
        // Follows the wrapping, which sets the height, and precedes the placing, which reads the
        // reduced size.
        ShrinkToFit(message, {innerWidth, maxMessageHeight});
        message.GetTransform().SetLocalPosition({0, top - SizeOf(message).y / 2, 0});
        top -= SizeOf(message).y + gap;
    }
    top = BuildRows(top, innerWidth);
    BuildButtons(top - gap, innerWidth);
    const int rows = alert.buttons.Count() / ColumnsFor(alert.buttons.Count());
    // The gap above the first button and those between buttons add up to one per row. With `top`
    // at -60 and one row this gives 7 - (-60 - 22) = 89.
    const float height = margin - (top - rows * (buttonHeight + gap));

    // The boxes behind come last because they need the final height; their sorting order still
    // puts them at the back.
    const float middle = -height / 2;
    AddBox("Shade", Centred({0, middle}, designSize * 10), nullptr, look.shade, shadeOrder);
    if (!look.panel) {
        AddBox("Frame", Centred({0, middle}, {width + 2 * frameWidth, height + 2 * frameWidth}), nullptr, look.frame,
               frameOrder);
    }
    AddBox("Back", Centred({0, middle}, {width, height}), look.panel, look.panelTint, panelOrder);
    return height;
}

float AlertView::BuildRows(float top, float width) {
    const List<AlertRow>& rows = alerts.front().rows;
    const int first = page * GetRowsPerPage();
    for (int index = first; index < std::min(rows.Count(), first + GetRowsPerPage()); ++index) {
        top = BuildRow(rows[index], top, width) - rowGap;
    }
    // Each row leaves a `rowGap` below it; adding that back makes the distance to the page buttons
    // exactly `gap`.
    if (CountPages() > 1) top = BuildPager(top - gap + rowGap);
    return rows.empty() ? top : top - gap + rowGap;
}

float AlertView::BuildRow(const AlertRow& row, float top, float width) {
    const float left = -width / 2 + rowPadding;
    const float right = width / 2 - rowPadding;
    // Made first and measured in its final font, because the trail keeps its full width and the
    // other texts share the rest. Its height in the row waits until the row's own is known.
    TextMesh& trail = AddLabelAt("Trail", row.trail, headingEm, TextAnchor::MiddleRight, {right, 0});
    trail.SetFont(look.titleFont);
    trail.color = look.trail;
    const float textLeft = row.lead.empty() ? left : left + leadWidth;
    // In a row 126 wide with a lead and a trail of 20, the text starts at -49.5 and gets 110 - 20
    // - 2.5 = 87.5.
    const float textWidth = right - textLeft - SizeOf(trail).x - (row.trail.empty() ? 0 : rowPadding);

    TextMesh& heading = AddLabelAt("Heading", row.heading, headingEm, TextAnchor::UpperLeft, {textLeft, 0});
    heading.SetFont(look.titleFont);
    ShrinkToFit(heading, {textWidth, headingEm * 2});
    float height = SizeOf(heading).y;
    if (!row.detail.empty()) {
        TextMesh& detail = AddLabelAt("Detail", row.detail, detailEm, TextAnchor::UpperLeft, {textLeft, 0});
        detail.color = look.detail;
        Wrap(detail, textWidth);
        detail.GetTransform().SetLocalPosition({textLeft, top - rowPadding - height - rowGap, 0});
        height += rowGap + SizeOf(detail).y;
    }
    height += 2 * rowPadding;
    heading.GetTransform().SetLocalPosition({textLeft, top - rowPadding, 0});
    const float middle = top - height / 2;
    trail.GetTransform().SetLocalPosition({right, middle, 0});
    AddLabelAt("Lead", row.lead, headingEm, TextAnchor::MiddleLeft, {left, middle});
    AddBox("Row", Centred({0, middle}, {width, height}), look.row, row.isMarked ? look.markedRowTint : look.rowTint,
           rowOrder);
    return top - height;
}

float AlertView::BuildPager(float top) {
    const float middle = top - pageButtonHeight / 2;
    // This comes to 34, so each button's inner edge is 24 from the middle and the page count has
    // 48 between them.
    const float apart = pageButtonWidth * 1.5f + gap;
    for (const auto& [text, x] : {std::pair{previousPageText, -apart}, std::pair{nextPageText, apart}}) {
        pageButtons.push_back(AddBox("PageButton", Centred({x, middle}, {pageButtonWidth, pageButtonHeight}),
                                     look.button, look.otherButton, buttonOrder));
        AddLabelAt("Label", text, buttonEm, TextAnchor::MiddleCenter, {x, middle}).color = look.buttonText;
    }
    const std::string count = Text::Format("{} / {}", page + 1, CountPages());
    AddLabelAt("Page", count, pageEm, TextAnchor::MiddleCenter, {0, middle}).color = look.detail;
    return top - pageButtonHeight;
}

void AlertView::BuildButtons(float top, float innerWidth) {
    const List<std::string>& texts = alerts.front().buttons;
    const int columns = ColumnsFor(texts.Count());
    // Treats each column as a button plus a gap. Of 116, two columns get 120 / 2 - 4 = 56 each,
    // and a single one gets all 116.
    const float width = (innerWidth + gap) / columns - gap;
    for (int index = 0; index < texts.Count(); ++index) {
        const Rect area{-innerWidth / 2 + index % columns * (width + gap),
                        top - buttonHeight - index / columns * (buttonHeight + gap), width, buttonHeight};
        const Color color = index == 0 ? look.mainButton : look.otherButton;
        // Keeps the order of the texts, so that an index into `buttons` also finds the button's
        // text.
        buttons.push_back(AddBox(Text::Format("Button{}", index + 1), area, look.button, color, buttonOrder));
        TextMesh& label = AddLabel("Label", texts[index], buttonEm, true, look.buttonText);
        // A world position will do although Build moves the panel afterwards, since box and label
        // then move together.
        label.GetTransform().SetPosition(buttons.back()->GetTransform().GetPosition());
        ShrinkToFit(label, {width - gap, buttonHeight});
    }
}

GameObject& AlertView::AddPart(const std::string& name, Vector3 position) {
    GameObject& part = GameObject::Create(name);
    part.SetLayer(alertLayer);
    part.GetTransform().SetParent(panel->GetTransform());
    part.GetTransform().SetLocalPosition(position);
    return part;
}

SpriteRenderer& AlertView::AddBox(const std::string& name, Rect area, const Shared<Sprite>& sprite, Color color,
                                  int order) {
    // What is drawn on top also lies nearer, so that a ray meets it first.
    GameObject& part = AddPart(name, {area.GetCenter().x, area.GetCenter().y, -static_cast<float>(order)});
    // Boxes of neighbouring orders lie 1 apart, so colliders half a unit thick don't overlap in
    // depth.
    part.AddComponent<BoxCollider>().size = {area.width, area.height, boxThickness};
    auto& box = part.AddComponent<SpriteRenderer>();
    box.SetSprite(sprite ? sprite : std::make_shared<Sprite>(Texture2D::GetWhite()));
    box.SetSize({area.width, area.height});
    box.color = color;
    box.sortingOrder = order;
    return box;
}

TextMesh& AlertView::AddLabel(const std::string& name, const std::string& text, float em, bool isTitle, Color color) {
    auto& label = AddPart(name, {}).AddComponent<TextMesh>();
    label.SetText(text);
    label.SetFont(isTitle ? look.titleFont : look.bodyFont);
    // At this font size an em is `characterSize` units.
    label.fontSize = 10;
    label.characterSize = em;
    label.richText = false;
    label.color = color;
    label.sortingOrder = textOrder;
    return label;
}

TextMesh& AlertView::AddLabelAt(const std::string& name, const std::string& text, float em, TextAnchor anchor,
                                Vector2 at) {
    TextMesh& label = AddLabel(name, text, em, false, look.message);
    label.anchor = anchor;
    label.GetTransform().SetLocalPosition({at.x, at.y, 0});
    return label;
}
