#include "engine/canvas/events/input_source.h"

#include "engine/base/describe.h"

namespace engine {

ENGINE_TYPE(InputSource, Component);

Touch InputSource::TouchAt(int index) const {
    const auto touches = Input::Touches();
    return static_cast<size_t>(index) < touches.size() ? touches[index] : Touch{};
}

float InputSource::Axis(std::string_view name) const {
    const auto between = [](Key less, Key more) {
        return static_cast<float>(Input::KeyHeld(more) - Input::KeyHeld(less));
    };
    if (name == "Horizontal") return between(Key::Left, Key::Right);
    return name == "Vertical" ? between(Key::Down, Key::Up) : 0;
}

bool InputSource::ActionWentDown(std::string_view name) const {
    if (name == "Submit") return Input::KeyWentDown(Key::Enter);
    return name == "Cancel" && Input::KeyWentDown(Key::Escape);
}

}  // namespace engine
