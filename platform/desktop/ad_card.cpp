#include "platform/desktop/ad_card.h"

#include "engine/base/describe.h"
#include "engine/base/time.h"
#include "engine/host/application.h"

namespace platform {

using engine::Application;

ENGINE_TYPE(AdCard, engine::Component, m_Count, m_Ring, m_Input);
ENGINE_TYPE(AdWords, engine::Component, simplified, traditional, french, russian);

void AdCard::OnUpdate() {
    // The pause begins only after this frame, so the game hears of the opening before it, and takes
    // the resume for the end of an advertisement.
    if (!Application::IsPaused()) return Application::PauseBehind(GetNode());

    m_Watched += engine::Time::UnscaledDelta();
    const float left = kSeconds - m_Watched;
    // Rounded up and held at 1, so 2.4 seconds left shows 3 and the count never reads 0.
    m_Count->text = std::to_string(std::max(static_cast<int>(std::ceil(left)), 1));
    m_Ring->fill = engine::Clamp01(left / kSeconds);
    m_Input->Process();
    if (m_Watched >= closeAfter) Close();
}

bool AdCard::OnMessage(std::string_view method, std::string_view) {
    if (method != "Close") return false;
    // A "Close" that comes before the pause has begun is taken but ignored.
    if (Application::IsPaused()) Close();
    return true;
}

void AdCard::Close() {
    // Input processed in OnUpdate may already have closed the card before the time check does, and
    // onClosed must be told once only.
    if (IsDestroyed()) return;
    GetNode().Destroy();
    if (onClosed) onClosed(m_Watched >= kSeconds);
}

void AdWords::OnCreate() {
    using engine::Language;
    std::string& text = GetNode().Require<engine::Text>().text;
    switch (Application::SystemLanguage()) {
        case Language::Chinese:
        case Language::ChineseSimplified: text = simplified; break;
        case Language::ChineseTraditional: text = traditional; break;
        case Language::French: text = french; break;
        case Language::Russian: text = russian; break;
        default: break;
    }
}

}  // namespace platform
