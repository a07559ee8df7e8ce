#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class JavaHandle;

/// An argument or a result. The first alternative is Java's null, and the result of a void method.
using JavaValue =
    std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, JavaHandle>;

/// A class or an object of the phone's Java runtime; empty by default. A call on an empty handle
/// does nothing, and a result that is not a T reads as zero, false or empty.
class JavaHandle {
public:
    JavaHandle() = default;
    /// A class; or with an id that the runtime gave out, one of its objects.
    explicit JavaHandle(std::string_view name, int id = 0) : className(name), objectId(id) {}

    /// A new object, from the constructor without arguments.
    static JavaHandle New(std::string_view className);

    enum class Access { Construct, StaticMethod, Method, StaticField };

    template <class T = void, class... Args>
    T CallStatic(std::string_view method, Args... arguments) const {
        return Invoke<T>(Access::StaticMethod, method, std::move(arguments)...);
    }
    template <class T = void, class... Args>
    T Call(std::string_view method, Args... arguments) const {
        return Invoke<T>(Access::Method, method, std::move(arguments)...);
    }
    template <class T>
    T GetStatic(std::string_view field) const {
        return Invoke<T>(Access::StaticField, field);
    }

    /// For a list of arguments that is only known at run time.
    JavaValue InvokeWith(Access access, std::string_view member,
                         std::vector<JavaValue> arguments) const;

    explicit operator bool() const { return !className.empty(); }
    bool operator==(const JavaHandle&) const = default;

    std::string className;
    int objectId = 0;

private:
    template <class T, class... Args>
    T Invoke(Access access, std::string_view member, Args... arguments) const;
};

template <class T, class... Args>
T JavaHandle::Invoke(Access access, std::string_view member, Args... arguments) const {
    [[maybe_unused]] const JavaValue result =
        InvokeWith(access, member, {JavaValue(std::move(arguments))...});
    if constexpr (!std::is_void_v<T>)
        return std::holds_alternative<T>(result) ? std::get<T>(result) : T();
}

struct JavaCall {
    JavaHandle::Access access;
    JavaHandle target;
    std::string member;  ///< Empty for a constructor.
    std::vector<JavaValue> arguments;
};

/// The way into Java; this one answers null to everything. The way back is engine::Scene::Send, to
/// a node whose name Java knows. Main thread only.
class JavaRuntime {
public:
    virtual ~JavaRuntime() = default;
    virtual JavaValue Invoke(const JavaCall& /*call*/) { return {}; }
};

/// The Java classes that more than one side of the bridge names.
namespace JavaClasses {
inline constexpr std::string_view kPlayer = "com.vandor.player.VandorPlayer";
inline constexpr std::string_view kReports = "com.tolmer.internalpush.TLMReportUtils";
inline constexpr std::string_view kNativeUtil = "com.tolmer.internalpush.TLMNativeUtil";
inline constexpr std::string_view kCloud = "com.tolmer.internalpush.CloudHeplerProxy";
inline constexpr std::string_view kAdUtils = "com.tolmer.ad.TLMAdUtils";
}  // namespace JavaClasses

/// The activity that the game runs in; empty if the runtime has none. Read once it is there.
const JavaHandle& CurrentActivity();

}  // namespace platform
