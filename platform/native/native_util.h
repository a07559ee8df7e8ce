/*
 * Passes questions about the device to static methods of one Java class, each as a single call by
 * name. Init creates the handle that they share, so it has to come first for real answers. Ask
 * carries the method name, the arguments and the wanted result type to the handle. Nothing is
 * cached, so a repeated question goes to Java again.
 */
#pragma once

#include "framework/core/singleton.h"
#include "platform/services/java.h"

/// Facts about the device, from the publisher's Java side. Before Init they are all zero or empty.
class TLMNativeUtil final : public Singleton<TLMNativeUtil> {
public:
    void Init() { m_AndroidObject = platform::JavaHandle::New(platform::JavaClasses::kNativeUtil); }

    // The same Java method as getAndroidId, so the two give the same identifier.
    std::string GetDeviceId() const { return Ask<std::string>("getAndroidId"); }
    std::string getAndroidId() const { return Ask<std::string>("getAndroidId"); }
    std::string getIMEI() const { return Ask<std::string>("getIMEI"); }
    // Asks for the model, just as getModel does, and not for the name of an operating system.
    std::string GetDevicePlatform() const { return Ask<std::string>("getModel"); }
    std::string getModel() const { return Ask<std::string>("getModel"); }
    std::string GetOSVersion() const { return Ask<std::string>("getOSVersion"); }
    std::string getBoard() const { return Ask<std::string>("getBoard"); }
    std::string getBranch() const { return Ask<std::string>("getBranch"); }
    std::string getDevice() const { return Ask<std::string>("getDevice"); }
    std::string getDisplay() const { return Ask<std::string>("getDisplay"); }
    std::string getProduct() const { return Ask<std::string>("getProduct"); }
    std::string getCodeName() const { return Ask<std::string>("getCodeName"); }
    std::string getBuildID() const { return Ask<std::string>("getBuildID"); }

    // The spelling belongs to the Java method's name. Correcting it in the string would make the
    // call miss its method.
    int GetCurrentNetStatue() const { return Ask<int>("getCurrentNetStatue"); }
    std::string GetMcc() const { return Ask<std::string>("getMcc"); }
    std::string GetLanguage() const { return Ask<std::string>("getLanguage"); }
    std::string GetCountry() const { return Ask<std::string>("getCountry"); }
    std::string GetSimCountry() const { return Ask<std::string>("getSimCountry"); }

    // Space is in bytes, frequencies are in kilohertz.
    int64_t GetTotalDiskSpace() const { return Ask<int64_t>("getTotalDiskSpace"); }
    int64_t GetFreeDiskSpace() const { return Ask<int64_t>("getFreeDiskSpace"); }
    // This is the free memory; the total comes from getPhysicalMemory.
    int64_t GetAvailableMemory() const { return Ask<int64_t>("getFreeRamSpace"); }
    int64_t getPhysicalMemory() const { return Ask<int64_t>("getTotalRamSpace"); }
    // A constant that does not ask Java, so it says nothing about real use.
    int64_t GetMemoryUsage() const { return 0; }
    int64_t getMaxCpuFreq() const { return Ask<int64_t>("getMaxCpuFreq"); }
    int64_t getMinCpuFreq() const { return Ask<int64_t>("getMinCpuFreq"); }
    int64_t getCurCpuFreq() const { return Ask<int64_t>("getCurCpuFreq"); }
    int64_t getNumberOfCPUCores() const { return Ask<int64_t>("getNumberOfCPUCores"); }

    std::string getVersionCode() const { return Ask<std::string>("getVersionCode"); }
    std::string getVersionName() const { return Ask<std::string>("getVersionName"); }
    // The Java name has a single "n" in the middle, unlike the method here, and must stay so.
    std::string getChannel() const { return Ask<std::string>("getChanel"); }
    int getABTestType() const { return Ask<int>("getABTestType"); }
    // A void result: the caller does not learn what came of the request.
    void doRateUsAtGP() const { Ask<void>("doRateUsAtGP"); }
    void doRateUsAtAmazon() const { Ask<void>("doRateUsAtAmazon"); }

    bool OpenApp(const std::string& packageNameOrUrl) const {
        return Ask<bool>("openApp", packageNameOrUrl);
    }
    bool isAppExist(const std::string& packageName) const {
        return Ask<bool>("isAppExist", packageName);
    }
    bool isHasGooglePlayServices(bool displayDialog) const {
        // The current activity goes first, ahead of the caller's own argument. The order has to
        // match the Java method's parameters.
        return Ask<bool>("isHasGooglePlayServices", platform::CurrentActivity(), displayDialog);
    }

private:
    // T cannot be deduced from the arguments, so each caller names it. It selects the result type
    // of CallStatic, while the argument types follow from what is passed.
    template <class T, class... Args>
    T Ask(std::string_view method, const Args&... arguments) const {
        return m_AndroidObject.CallStatic<T>(method, arguments...);
    }

    platform::JavaHandle m_AndroidObject;
};
