/*
 * Lays out developer controls on top of Dear ImGui, while the texts go through GuiTexts. Each
 * control asks NextWidth for its place, lets the library lay out and test an item, and then places
 * its text over that item's rectangle. Rows, boxes and scroll views change the shared cells, inset
 * and serial around their content and set them back afterwards, so calls have to nest.
 */
#include "engine/gui/gui.h"

#include <imgui.h>

#include <utility>

#include "engine/base/console.h"
#include "engine/base/screen.h"
#include "engine/gui/gui_texts.h"

namespace engine {
namespace {

constexpr float kScreenWidth = 720;
constexpr float kFontSize = 15;
constexpr float kBoxPadding = 6;
constexpr float kSmallestWindow = 60;
constexpr ImGuiWindowFlags kBareWindow =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollWithMouse;

const TextStyle kLeftText{.size = kFontSize, .align = {0, 0.5f}};
const TextStyle kCentredText{.size = kFontSize, .wrap = false};

/// The rectangle of the control that was laid out last, less `margin` at both sides.
GuiRect LastControl(float margin = 0) {
    const ImVec2 corner = ImGui::GetItemRectMin(), size = ImGui::GetItemRectSize();
    return {corner.x + margin, corner.y, size.x - 2 * margin, size.y};
}

/// Like std::clamp, but it also mends a stored value that is no number.
float Within(float value, float lowest, float highest) {
    // Comparisons with a NaN are false, so it falls to `lowest`. So does a range turned inside
    // out: a window 60 high on a screen of 50 gets y = 0.
    return value > lowest ? std::min(value, std::max(lowest, highest)) : lowest;
}

}  // namespace

// The height follows the shape of the screen: 1080 by 1920 pixels become 720 by 1280 units.
Vec2 Gui::ScreenSize() { return Screen::Size() * (kScreenWidth / Screen::Size().x); }

// Ids come from the order of the calls. A control that appears or vanishes shifts the ids after
// it, and a press held on one of those can be lost.
std::string Gui::NextId() { return "##" + std::to_string(m_Serial++); }

float Gui::NextWidth() {
    // Also the case once a row has run out of cells: further controls go below it, one to a line.
    if (m_Cells.empty()) return std::max(ImGui::GetContentRegionAvail().x - m_RightInset, 1.0f);
    // Call NextWidth once for each control, as it both uses up a cell and moves the cursor. The
    // first cell of a row starts a new line; the others stay on it.
    if (std::exchange(m_RowBegun, true)) ImGui::SameLine();
    const float width = m_Cells.back();
    m_Cells.pop_back();
    return width;
}

GuiRect Gui::Window(GuiRect rect, std::string_view title, const Content& content) {
    const Vec2 screen = ScreenSize();
    // The size comes first, because the range for the position depends on it.
    rect.width = Within(rect.width, kSmallestWindow, screen.x);
    rect.height = Within(rect.height, kSmallestWindow, screen.y);
    rect.x = Within(rect.x, 0, screen.x - rect.width);
    rect.y = Within(rect.y, 0, screen.y - rect.height);
    ImGui::SetNextWindowPos({rect.x, rect.y});
    ImGui::SetNextWindowSize({rect.width, rect.height});
    ImGui::Begin(NextId().c_str(), nullptr, kBareWindow);

    ImGui::SetCursorPos({0, 0});
    ImGui::InvisibleButton("caption", {rect.width, kCaptionHeight});
    m_Texts.Place(title, LastControl(), kCentredText);
    // Skips the frame of the press, when the mouse delta can still hold the pointer's jump to that
    // spot, as with touch.
    if (ImGui::IsItemActive() && !ImGui::IsItemActivated()) {
        // The window is already laid out at the old place; the drag shows once the caller passes
        // the returned rectangle back in.
        rect.x = Within(rect.x + ImGui::GetIO().MouseDelta.x, 0, screen.x - rect.width);
        rect.y = Within(rect.y + ImGui::GetIO().MouseDelta.y, 0, screen.y - rect.height);
    }
    ImGui::SetCursorPosY(kCaptionHeight);
    // What was begun must be ended, whatever the content does.
    Guarded(content);
    ImGui::End();
    return rect;
}

void Gui::Row(std::vector<float> widths, const Content& content) {
    float rest =
        NextWidth() - ImGui::GetStyle().ItemSpacing.x * static_cast<float>(widths.size() - 1);
    for (const float width : widths) rest -= width;
    const auto sharers = static_cast<float>(std::ranges::count(widths, kRest));
    // With 300 units, gaps of 4 and widths of 100, kRest and kRest, 300 - 8 - 100 leaves 192, so
    // each sharer gets 96. A row that is already too full still gives them 1.
    std::ranges::replace(widths, kRest, std::max(rest / std::max(sharers, 1.0f), 1.0f));
    m_Cells.assign(widths.rbegin(), widths.rend());
    m_RowBegun = false;
    Guarded(content);
    // Content may use fewer cells than there are; one left over would pull the next control into
    // this row.
    m_Cells.clear();
}

void Gui::Box(const Content& content) {
    const ImVec2 corner = ImGui::GetCursorScreenPos();
    const float width = NextWidth();
    // Even an empty item moves the cursor on by the item spacing, which serves as the inner
    // margin.
    Space();
    ImGui::Indent(kBoxPadding);
    // Indent moves only the left edge; NextWidth takes this off the right.
    m_RightInset += kBoxPadding;
    Guarded(content);
    m_RightInset -= kBoxPadding;
    ImGui::Unindent(kBoxPadding);
    // Drawn last, because the height is known only once the content has been laid out.
    ImGui::GetWindowDrawList()->AddRect(corner, {corner.x + width, ImGui::GetCursorScreenPos().y},
                                        ImGui::GetColorU32(ImGuiCol_Border), kBoxPadding);
    Space();
}

void Gui::ScrollView(Vec2& position, float height, const Content& content) {
    // The scroll state belongs to the address of `position`, so the caller must pass the same
    // object every frame.
    ImGui::PushID(&position);
    ImGui::BeginChild("scroll", {NextWidth(), height});
    const float outerInset = std::exchange(m_RightInset, 0);
    // Counting afresh keeps the ids inside steady when controls above the view come and go. They
    // cannot clash with outer ones, as the child window seeds its own ids.
    const int outerSerial = std::exchange(m_Serial, 0);
    // The library scrolls by itself; it is told only of a position that the caller has changed.
    float& reported = *ImGui::GetStateStorage()->GetFloatRef(ImGui::GetID("reported"));
    // The library applies a new scroll at the next frame, so `position` shows the old value for
    // one frame more.
    if (position.y != reported) ImGui::SetScrollY(std::min(position.y, ImGui::GetScrollMaxY()));
    // Last use of the reference: the content may add entries to the storage and so move it.
    reported = position.y = ImGui::GetScrollY();
    Guarded(content);
    m_Serial = outerSerial;
    m_RightInset = outerInset;
    ImGui::EndChild();
    ImGui::PopID();
}

void Gui::Space(float height) { ImGui::Dummy({NextWidth(), height}); }

void Gui::Label(std::string_view text) {
    constexpr float kLeading = 6;
    const float width = NextWidth();
    // Measured before it is laid out, since the height depends on how the text wraps in this
    // width.
    ImGui::Dummy({width, m_Texts.Measure(text, kLeftText, width).y + kLeading});
    m_Texts.Place(text, LastControl(), kLeftText);
}

void Gui::LabelAt(GuiRect rect, std::string_view text, float fontSize) {
    ImGui::SetNextWindowPos({rect.x, rect.y});
    ImGui::SetNextWindowSize({rect.width, rect.height});
    // A window of its own lets it lie anywhere; without inputs, the pointer reaches what is
    // beneath.
    ImGui::Begin(NextId().c_str(), nullptr,
                 kBareWindow | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoInputs);
    rect.x += kBoxPadding;
    rect.width -= 2 * kBoxPadding;
    m_Texts.Place(text, rect, {.size = fontSize, .align = {0, 1}});
    ImGui::End();
}

bool Gui::Button(std::string_view text, float height, Color textColor) {
    const bool clicked = ImGui::Button(NextId().c_str(), {NextWidth(), height});
    m_Texts.Place(text, LastControl(2), kCentredText, textColor);
    return clicked;
}

bool Gui::RepeatButton(std::string_view text) {
    Button(text);
    // Relies on the button still being the library's last item after its text was placed.
    return ImGui::IsItemActive();
}

bool Gui::Toggle(bool value, std::string_view text) {
    constexpr float kMark = 14, kIndent = kMark + 4;
    constexpr float kNarrowestWrapping = 180;
    const float width = NextWidth();
    TextStyle style = kLeftText;
    style.wrap = width > kNarrowestWrapping;
    const float textHeight = m_Texts.Measure(text, style, width - kIndent).y;
    // Flipped before the mark is drawn, so a click shows in the same frame. A wrapped text makes
    // the whole control taller, and all of it can be clicked.
    if (ImGui::InvisibleButton(NextId().c_str(), {width, std::max(kControlHeight, textHeight)}))
        value = !value;

    const GuiRect area = LastControl();
    const float top = area.y + (area.height - kMark) / 2;
    const ImGuiCol color = value                    ? ImGuiCol_CheckMark
                           : ImGui::IsItemHovered() ? ImGuiCol_ButtonHovered
                                                    : ImGuiCol_Button;
    ImGui::GetWindowDrawList()->AddRectFilled({area.x, top}, {area.x + kMark, top + kMark},
                                              ImGui::GetColorU32(color), 4);
    m_Texts.Place(text, {area.x + kIndent, area.y, area.width - kIndent, area.height}, style);
    return value;
}

float Gui::Slider(float value, float lowest, float highest) {
    ImGui::SetNextItemWidth(NextWidth());
    // The empty format hides the number, and the flag keeps that format from having a say in the
    // value.
    ImGui::SliderFloat(NextId().c_str(), &value, lowest, highest, "",
                       ImGuiSliderFlags_NoInput | ImGuiSliderFlags_NoRoundToFormat);
    return value;
}

int Gui::Toolbar(int selected, std::span<const std::string> texts, float height) {
    int chosen = selected;
    if (texts.empty()) return chosen;
    Row(std::vector(texts.size(), kRest), [&] {
        for (int i = 0; i < std::ssize(texts); ++i) {
            // Compares with `selected`, not `chosen`, so the highlight follows once the caller
            // passes the new value back.
            const ImGuiCol color = i == selected ? ImGuiCol_ButtonActive : ImGuiCol_Button;
            ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyleColorVec4(color));
            if (Button(texts[i], height)) chosen = i;
            ImGui::PopStyleColor();
        }
    });
    return chosen;
}

int Gui::SelectionGrid(int selected, std::span<const std::string> texts, int columns) {
    int chosen = selected;
    // `columns` must be positive, as the loop advances by it. Seven texts in 3 columns make three
    // rows, the last with one text and two unused cells.
    for (int first = 0; first < std::ssize(texts); first += columns) {
        Row(std::vector(columns, kRest), [&] {
            // A toggle that is on returns true without a click, so the selected one is left out;
            // clicking it changes nothing.
            for (int i = first; i < first + columns && i < std::ssize(texts); ++i)
                if (Toggle(i == selected, texts[i]) && i != selected) chosen = i;
        });
    }
    return chosen;
}

}  // namespace engine
