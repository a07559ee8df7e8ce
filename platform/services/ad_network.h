#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/services/java.h"

namespace platform {

struct AdRequest {
    std::map<std::string, std::string> extras;
    std::vector<std::string> testDevices;
};

struct AdFailure {
    std::string message;
};

struct AdReward {
    std::string type;
    double amount = 0;
};

/// Called on a thread of the network. Each shown video or interstitial is closed exactly once; its
/// reward may come before the close, after it, or never.
struct AdListener {
    std::function<void()> loaded = [] {};
    std::function<void(AdFailure)> failedToLoad = [](const AdFailure&) {};
    std::function<void()> opening = [] {};
    std::function<void()> started = [] {};
    std::function<void(AdReward)> rewarded = [](const AdReward&) {};
    std::function<void()> closed = [] {};
    std::function<void()> leftApplication = [] {};
};

enum class AdKind { RewardedVideo, Interstitial, Banner };
enum class BannerSize { Normal, MediumRectangle, IABBanner, Leaderboard, SmartBanner };
enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

struct AdFormat {
    AdKind kind = AdKind::RewardedVideo;
    BannerSize size = BannerSize::Normal;
    BannerPosition position = BannerPosition::Bottom;
};

/// One advertisement. This one never loads.
class Advert {
public:
    virtual ~Advert() = default;

    virtual void Load(const std::string& /*unitId*/, const AdRequest& /*request*/) {}
    /// A video or an interstitial is used up by Show.
    virtual bool IsLoaded() const { return false; }
    virtual void Show() {}
    /// For a banner, which shows by itself once it has loaded.
    virtual void Hide() {}
    /// Ends it; its listener hears no more.
    virtual void Destroy() {}
    /// The class of the mediation adapter that filled it.
    virtual std::string AdapterName() const { return {}; }
};

/// The link to one of the networks that are mediated.
struct MediationAdapter {
    /// Takes the player's consent in this adapter's own form. Empty if it has no such method.
    std::function<void(const std::vector<JavaValue>&)> setConsent;
};

/// The advertisement SDK. Called on the main thread only. This one has nothing to show.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void Start(const std::string& /*appId*/) {}
    virtual std::shared_ptr<Advert> Create(AdFormat /*format*/, AdListener /*listener*/) {
        return std::make_shared<Advert>();
    }
    /// Null when the build has no adapter for that network.
    virtual const MediationAdapter* FindAdapter(std::string_view /*network*/) { return nullptr; }
    virtual void ShowTestSuite(const std::string& /*appId*/) {}

    std::function<void()> testSuiteDismissed = [] {};
};

}  // namespace platform
