/*
 * Finds or adds the listener of a node, so that everyone who asks for the same node connects to
 * the same signals.
 */
#include "game/garage/forms/event_trigger_listener.h"

#include "engine/base/describe.h"
#include "framework/core/utility/vandor_extension.h"

ENGINE_TYPE(EventTriggerListener, engine::Component);

EventTriggerListener& EventTriggerListener::Get(engine::Node& node) {
    return Bastrel::VandorExtension::GetOrAddComponent<EventTriggerListener>(node);
}

EventTriggerListener& EventTriggerListener::Get(const engine::Object&) {
    throw std::logic_error("The method or operation is not implemented.");
}
