#include "engine/canvas/controls/slider.h"

#include "engine/base/time.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/events/input_source.h"

namespace engine {

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Add("value", &Slider::m_Value)
        .Add("min", &Slider::min)
        .Add("max", &Slider::max)
        .Add("bar", &Slider::bar)
        .Add("handle", &Slider::handle);
}

ENGINE_TYPE(Slider, Control);

void Slider::SetValue(float value) {
    value = std::max(min, std::min(value, max));
    if (std::exchange(m_Value, value) == value) return;
    ShowValue();
    onValueChanged.Emit(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> point = ScreenToLocal(GetRect(), event.position);
    const Rect track = GetRect().Bounds();
    if (interactable && point && track.Size().x > 0)
        SetValue(Lerp(min, max, (point->x - track.min.x) / track.Size().x));
}

void Slider::OnUpdateSelected(InputSource& input) {
    if (interactable)
        SetValue(m_Value + input.Axis("Horizontal") * (max - min) * Time::UnscaledDelta());
}

void Slider::ShowValue() {
    const float part = max > min ? Clamp01((m_Value - min) / (max - min)) : 0;
    if (bar) bar->fill = part;
    if (handle) handle->SetAnchor({{part, 0.5f}, {part, 0.5f}});
}

}  // namespace engine
