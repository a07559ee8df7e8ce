/*
 * Edits a line of UTF-8 text at a caret kept as a byte offset, and mirrors it in a label. A press
 * starts the editing, OnUpdateSelected then applies the input of each frame, and EndEditing
 * reports the result once. Before and After keep the caret on the first byte of a character or at
 * the end of the text.
 */
#include "engine/canvas/controls/input_field.h"

#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/canvas/events/input_source.h"

namespace engine {
namespace {

// Bytes of the form 10xxxxxx continue a UTF-8 character.
bool StartsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

size_t Before(std::string_view text, size_t offset) {
    // Goes back at least one byte, then on to the start of the character; at 0 it stays.
    while (offset > 0 && !StartsCharacter(text[--offset])) {
    }
    return offset;
}

size_t After(std::string_view text, size_t offset) {
    if (offset < text.size()) DecodeUtf8(text, offset);
    return offset;
}

}  // namespace

void InputField::Describe(TypeBuilder<InputField>& type) {
    type.Add("text", &InputField::m_Text)
        .Add("label", &InputField::label)
        .Add("limit", &InputField::limit);
}

ENGINE_TYPE(InputField, Control);

void InputField::OnCreate() {
    Control::OnCreate();
    if (!label) label = GetNode().GetInChildren<Text>();
    Show();
}

void InputField::OnDisable() {
    Control::OnDisable();
    // Editing stops here without onEndEdit.
    m_Editing = false;
    Show();
}

void InputField::SetText(std::string text) {
    m_Text = std::move(text);
    m_Caret = m_Text.size();
    Show();
}

void InputField::OnPointerDown(const PointerEvent&) {
    // A second press while editing is ignored, or it would replace the text that Cancel restores.
    if (!interactable || m_Editing) return;
    m_Editing = true;
    m_TextBefore = m_Text;
    m_Caret = m_Text.size();
    m_CaretMovedAt = Time::UnscaledNow();
}

void InputField::OnUpdateSelected(InputSource& input) {
    if (!m_Editing) return;
    const size_t caret = m_Caret;
    Edit(Input::TypedText());
    if (m_Caret != caret) m_CaretMovedAt = Time::UnscaledNow();
    Show(input.Composition());

    const bool cancelled = input.ActionWentDown("Cancel");
    // The old text is put back before EndEditing, so onEndEdit is emitted for a cancelled edit
    // too, with that text.
    if (cancelled) SetText(m_TextBefore);
    if (cancelled || input.ActionWentDown("Submit")) EndEditing();
}

void InputField::Edit(std::string_view typed) {
    for (size_t from = 0; from < typed.size(); from = After(typed, from)) {
        // Counts characters, not bytes, and only for typing; SetText can exceed the limit.
        if (std::ranges::count_if(m_Text, StartsCharacter) >= limit) break;
        const std::string_view character = typed.substr(from, After(typed, from) - from);
        m_Text.insert(m_Caret, character);
        m_Caret += character.size();
    }

    const size_t before = Before(m_Text, m_Caret), after = After(m_Text, m_Caret);
    if (Input::KeyTyped(Key::Backspace))
        m_Text.erase(before, std::exchange(m_Caret, before) - before);
    if (Input::KeyTyped(Key::Delete)) m_Text.erase(m_Caret, after - m_Caret);
    if (Input::KeyTyped(Key::Left)) m_Caret = before;
    if (Input::KeyTyped(Key::Right)) m_Caret = after;
    if (Input::KeyTyped(Key::Home)) m_Caret = 0;
    if (Input::KeyTyped(Key::End)) m_Caret = m_Text.size();
}

void InputField::EndEditing() {
    // Leaving by Submit and then losing the selection must not report twice.
    if (!std::exchange(m_Editing, false)) return;
    Show();
    onEndEdit.Emit(std::string(m_Text));  // A copy, since a handler may set the text.
}

void InputField::Show(std::string_view composition) {
    if (!label) return;
    label->markup = label->wrap = false;
    label->text = m_Text;
    // Unfinished input goes into the label alone; m_Text is untouched until the characters are
    // typed.
    label->text.insert(m_Caret, composition);
    // Visible for the first 0.6 of each second since the caret last moved, so it stays in sight
    // while typing.
    const bool blinksOn = std::fmod(Time::UnscaledNow() - m_CaretMovedAt, 1.0) < 0.6;
    label->caret.reset();
    if (m_Editing && blinksOn) label->caret = m_Caret + composition.size();
}

}  // namespace engine
