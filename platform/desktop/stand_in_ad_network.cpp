/*
 * Imitates an advertisement network inside the game. Create hands an advert to its caller and
 * keeps a weak reference, and Update drops the dead ones and lets the rest act on their alarms.
 * Load sets an alarm; when it rings, the advert becomes loaded or fails, depending on the shared
 * behaviour. Show puts up a card or a banner from a template, and a card's close leads to the
 * reward and closed events. Listeners are called through one SdkThread that the adverts share, so
 * the game waits while they run.
 */
#include "platform/desktop/stand_in_ad_network.h"

#include <array>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/base/statics.h"
#include "engine/base/time.h"
#include "platform/desktop/ad_card.h"
#include "platform/desktop/sdk_thread.h"

namespace platform {
namespace {

using engine::Vec2;

constexpr float kSkipSeconds = 1;
constexpr double kLateRewardSeconds = 0.25;

/// In canvas units, by BannerSize; and as parts of the screen, by BannerPosition.
const std::array<Vec2, 5> kBannerSizes = {
    Vec2{640, 100}, {600, 500}, {720, 92}, {720, 90}, {720, 100}};
const std::array<Vec2, 7> kBannerPlaces = {Vec2{0.5f, 1}, {0.5f, 0}, {0, 1},      {1, 1},
                                           {0, 0},        {1, 0},    {0.5f, 0.5f}};

/// A moment that may be set, in the time that stands still while the application is paused.
class Alarm {
public:
    void Set(double seconds) { m_Time = engine::Time::Stopwatch() + seconds; }
    void Cancel() { m_Time.reset(); }

    /// True once, when its time has come.
    bool Rings() {
        // The alarm is cleared as it rings, so a moment that has passed is reported to one caller
        // and not again on the next frame.
        if (!m_Time || engine::Time::Stopwatch() < *m_Time) return false;
        Cancel();
        return true;
    }

private:
    std::optional<double> m_Time;
};

engine::Node& ShowTemplate(const std::string& path) {
    const auto stored = engine::Resources::Load<engine::Template>(path);
    if (!stored) throw engine::DataError("The built-in resource '" + path + "' is missing.");
    engine::Node& node = stored->Instantiate();
    node.KeepAcrossScenes();
    return node;
}

}  // namespace

class StandInAdvert final : public Advert, public std::enable_shared_from_this<StandInAdvert> {
public:
    StandInAdvert(AdFormat format, AdListener listener, std::shared_ptr<SdkThread> thread)
        : m_Format(format), m_Listener(std::move(listener)), m_Thread(std::move(thread)) {}

    void Load(const std::string&, const AdRequest&) override {
        // A second Load before the answer moves the alarm, so the two loads get one answer.
        m_Answer.Set(StandInAdNetwork::kLoadSeconds);
    }
    bool IsLoaded() const override { return m_IsLoaded; }
    std::string AdapterName() const override { return "StandInAdapter"; }

    void Show() override {
        if (!m_IsLoaded) return;
        m_Format.kind == AdKind::Banner ? ShowBanner() : ShowCard();
    }

    void Hide() override {
        if (m_Banner) m_Banner->SetActive(false);
    }

    void Destroy() override {
        if (m_Banner) m_Banner->Destroy();
        m_IsLoaded = false;
        m_Answer.Cancel();
        m_Listener = {};
    }

    void Update() {
        if (!StandInAdNetwork::IsServing()) m_IsLoaded = false;
        if (m_LateReward.Rings()) RaiseReward();
        // Silent is tested first, so the alarm is not used up: a load made meanwhile stays pending
        // and is answered once the behaviour changes.
        if (StandInAdNetwork::behaviour == AdBehaviour::Silent || !m_Answer.Rings()) return;

        m_IsLoaded = StandInAdNetwork::IsServing();
        if (!m_IsLoaded) return m_Thread->Run([this] { m_Listener.failedToLoad({"No fill."}); });
        // m_IsLoaded is set before this call, so a listener that asks IsLoaded gets true.
        m_Thread->Run(m_Listener.loaded);
        if (m_Format.kind == AdKind::Banner) ShowBanner();
    }

private:
    bool IsVideo() const { return m_Format.kind == AdKind::RewardedVideo; }

    void ShowCard() {
        auto& card = ShowTemplate(IsVideo() ? "ads/video" : "ads/interstitial").Require<AdCard>();
        // The callback holds the advert itself, so it outlives its owner's pointer for as long as
        // the card keeps the callback.
        card.onClosed = [self = shared_from_this()](bool watched) { self->OnCardClosed(watched); };
        if (StandInAdNetwork::behaviour == AdBehaviour::Skip) card.closeAfter = kSkipSeconds;
        // One load pays for one card: another Show does nothing until a new load succeeds.
        m_IsLoaded = false;
        m_Thread->Run(m_Listener.opening);
        if (IsVideo()) m_Thread->Run(m_Listener.started);
    }

    void OnCardClosed(bool watched) {
        if (IsVideo() && watched) {
            if (StandInAdNetwork::behaviour == AdBehaviour::LateReward)
                m_LateReward.Set(kLateRewardSeconds);
            else
                RaiseReward();
        }
        // With LateReward this comes before the reward, which waits 0.25 seconds for a later
        // Update; otherwise the reward has already been raised.
        m_Thread->Run(m_Listener.closed);
    }

    void RaiseReward() {
        m_Thread->Run([this] { m_Listener.rewarded({"Reward", 1}); });
    }

    void ShowBanner() {
        if (m_Banner) return m_Banner->SetActive(true);
        m_Banner = ShowTemplate("ads/banner");
        auto& strip = engine::LayoutRect::Of(m_Banner->Child(0));
        const Vec2 place = kBannerPlaces.at(static_cast<size_t>(m_Format.position));
        // Anchor and pivot are the same point, which keeps the strip inside the screen: with {1,
        // 1} its own corner lies on that corner of the screen.
        strip.SetAnchor({place, place});
        strip.SetPivot(place);
        strip.SetSize(kBannerSizes.at(static_cast<size_t>(m_Format.size)));
    }

    AdFormat m_Format;
    AdListener m_Listener;
    std::shared_ptr<SdkThread> m_Thread;
    Alarm m_Answer;
    Alarm m_LateReward;
    bool m_IsLoaded = false;
    engine::Ref<engine::Node> m_Banner;
};

AdBehaviour& StandInAdNetwork::behaviour = engine::EngineStatic<AdBehaviour>(AdBehaviour::Reward);

StandInAdNetwork::StandInAdNetwork() : m_Thread(std::make_shared<SdkThread>()) {}

std::shared_ptr<Advert> StandInAdNetwork::Create(AdFormat format, AdListener listener) {
    auto advert = std::make_shared<StandInAdvert>(format, std::move(listener), m_Thread);
    m_Adverts.push_back(advert);
    return advert;
}

void StandInAdNetwork::Update() {
    std::erase_if(m_Adverts, [](const auto& advert) { return advert.expired(); });
    for (const auto& held : m_Adverts)
        if (const auto advert = held.lock()) advert->Update();
}

}  // namespace platform
