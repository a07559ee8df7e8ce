/*
 * Answers the game's Java calls on a desktop by comparing class and member names. Invoke tries its
 * cases in order: new objects, the activity, device facts, cloud defaults and the neutral id each
 * return at once, while a report or a receiver registration is acted on and then answered with
 * null, like a call that matches nothing. The receiver's name is kept for AnnounceNetwork, which
 * does nothing until one has registered.
 */
#include "platform/desktop/stand_in_java.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/host/application.h"
#include "engine/scene/scene.h"

namespace platform {
namespace {

using engine::Application;

/// The same for every machine, so that it identifies nobody.
constexpr const char* kNeutralId = "0000000000000000";

// A missing argument and one of another type both give empty text, so callers need not check the
// count.
std::string TextArgument(const JavaCall& call, size_t index) {
    const auto* text =
        index < call.arguments.size() ? std::get_if<std::string>(&call.arguments[index]) : nullptr;
    return text ? *text : std::string();
}

utsname System() {
    utsname names{};
    uname(&names);
    return names;
}

// The product is taken in 64 bits: 1,048,576 pages of 4,096 bytes are 4,294,967,296 bytes, one
// more than 32 bits can hold.
int64_t MemoryBytes(int pagesOf) { return int64_t{sysconf(pagesOf)} * sysconf(_SC_PAGESIZE); }

int64_t DiskBytes(uintmax_t std::filesystem::space_info::*part) {
    // The overload with an error code does not throw; a failure is reported as 0 bytes.
    std::error_code failure;
    const auto space = std::filesystem::space(Application::DataPath(), failure);
    return failure ? 0 : static_cast<int64_t>(space.*part);
}

int64_t Kilohertz(const std::string& reading) {
    int64_t value = 0;
    // A reading that cannot be opened leaves the value at 0.
    std::ifstream("/sys/devices/system/cpu/cpu0/cpufreq/" + reading) >> value;
    return value;
}

JavaValue DeviceFact(std::string_view method) {
    if (method == "getAndroidId") return kNeutralId;
    if (method == "getModel" || method == "getDevice") return System().machine;
    if (method == "getProduct") return System().sysname;
    if (method == "getOSVersion") return System().release;
    if (method == "getBuildID") return System().version;
    if (method == "getLanguage") return std::string(LanguageName(Application::SystemLanguage()));
    if (method == "getVersionName") return std::string(Application::Version());
    if (method == "getCurrentNetStatue")
        return static_cast<int>(Application::InternetReachability());
    if (method == "getTotalDiskSpace") return DiskBytes(&std::filesystem::space_info::capacity);
    if (method == "getFreeDiskSpace") return DiskBytes(&std::filesystem::space_info::available);
    if (method == "getTotalRamSpace") return MemoryBytes(_SC_PHYS_PAGES);
    if (method == "getFreeRamSpace") return MemoryBytes(_SC_AVPHYS_PAGES);
    if (method == "getNumberOfCPUCores") return int64_t{sysconf(_SC_NPROCESSORS_ONLN)};
    if (method == "getMaxCpuFreq") return Kilohertz("cpuinfo_max_freq");
    if (method == "getMinCpuFreq") return Kilohertz("cpuinfo_min_freq");
    if (method == "getCurCpuFreq") return Kilohertz("scaling_cur_freq");
    return {};
}

}  // namespace

JavaValue StandInJava::Invoke(const JavaCall& call) {
    const std::string& owner = call.target.className;
    if (call.access == JavaHandle::Access::Construct) return JavaHandle(owner, ++m_ObjectCount);
    if (owner == JavaClasses::kPlayer && call.member == "currentActivity")
        return JavaHandle("android.app.Activity", ++m_ObjectCount);
    if (owner == JavaClasses::kNativeUtil) return DeviceFact(call.member);
    // The default is the last argument of these calls: getIntValue(1, "a", "b", 5) answers 5. A
    // method such as getData does not end in "Value" and gets null.
    if (owner == JavaClasses::kCloud && call.member.ends_with("Value") && !call.arguments.empty())
        return call.arguments.back();
    if (call.member == "getUniquePsuedoID") return kNeutralId;

    if (owner == JavaClasses::kReports && call.member == "reportData")
        m_Log.Append(TextArgument(call, 0), TextArgument(call, 1));
    // A later registration replaces the earlier name.
    if (owner == JavaClasses::kAdUtils && call.member == "registeredNetWorkChangeReceiver")
        m_NetworkReceiver = TextArgument(call, 1);
    return {};
}

void StandInJava::AnnounceNetwork() const {
    if (!m_NetworkReceiver.empty())
        engine::Scene::Send(m_NetworkReceiver, "onNetWorkAviable", "stand-in");
}

}  // namespace platform
