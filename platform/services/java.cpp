/*
 * Turns each construction, call and field read on a JavaHandle into one JavaCall for the runtime
 * in `services`, and remembers the current activity.
 */
#include "platform/services/java.h"

#include "engine/base/statics.h"
#include "platform/services/services.h"

namespace platform {
namespace {

auto& activity = engine::GameStatic<JavaHandle>();

}  // namespace

JavaHandle JavaHandle::New(std::string_view className) {
    return JavaHandle(className).Invoke<JavaHandle>(Access::Construct, {});
}

JavaValue JavaHandle::InvokeWith(Access access, std::string_view member,
                                 std::vector<JavaValue> arguments) const {
    if (!*this) return {};
    return services.java->Invoke({access, *this, std::string(member), std::move(arguments)});
}

const JavaHandle& CurrentActivity() {
    // An empty answer is not kept for good: the next call asks the runtime again.
    if (!activity)
        activity = JavaHandle(JavaClasses::kPlayer).GetStatic<JavaHandle>("currentActivity");
    return activity;
}

}  // namespace platform
