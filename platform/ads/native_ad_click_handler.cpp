#include "engine/base/describe.h"
#include "engine/canvas/events/handlers.h"
#include "engine/scene/component.h"

/// Takes the presses on a native advertisement, so that they reach nothing around it.
class NativeAdClickHandler final : public engine::Component, public engine::PressHandler {};

ENGINE_TYPE(NativeAdClickHandler, engine::Component);
