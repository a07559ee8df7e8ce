/*
 * Runs a page from loading to hiding. Both Show methods load the template if there is no instance
 * yet, through Load, and end in Present, which calls Active, Refresh and PageMgr::PopNode. Hide
 * ends in Deactivate, at once or after the content has shrunk. The flag m_Leaving blocks clicks
 * during that time, and m_Loading lets an asynchronous load and its deadline settle which of them
 * came first.
 */
#include "game/race/pages/toolkit/ui_page.h"

#include "engine/assets/resources.h"
#include "engine/base/time.h"
#include "framework/core/log.h"
#include "game/data/utility/extend_tool.h"
#include "game/race/pages/toolkit/page_mgr.h"
#include "game/race/pages/toolkit/ui_root.h"
#include "game/race/pages/ui_currency.h"
#include "game/race/sound_mgr.h"

using namespace engine;
using Bastrel::Log;

namespace {

constexpr double kLoadTimeOut = 10;
constexpr Vec3 kOvershoot{1.15f, 1.15f, 1};
constexpr std::string_view kSilentButton = "btnOneKeyBuy";

Node* CanvasFor(UIType type) {
    const UIRoot& root = UIRoot::Instance();
    switch (type) {
        case UIType::Normal: return root.normalRoot;
        case UIType::Fixed: return root.fixedRoot;
        case UIType::PopUp: return root.popupRoot;
        case UIType::Mask: return root.maskRoot;
        case UIType::None: break;
    }
    return nullptr;
}

}  // namespace

UIPage::UIPage(UIType pageType, UIMode pageMode, UICollider pageCollider)
    : type(pageType), mode(pageMode), collider(pageCollider) {
    UIBind::Bind();
}

UICurrency* UIPage::GetCurrency() const { return uiCurrency; }

std::string UIPage::ToString() const {
    // The tables are indexed by the enums' values, so their order has to match the declarations in
    // ui_page.h.
    constexpr const char* kTypes[] = {"Normal", "Fixed", "PopUp", "Mask", "None"};
    constexpr const char* kModes[] = {"DoNothing", "DoScale"};
    constexpr const char* kColliders[] = {"None", "Normal", "WithBg"};
    return Format(">Name:{0},ID:{1},Type:{2},ShowMode:{3},Collider:{4}", name, id,
                  kTypes[static_cast<int>(type)], kModes[static_cast<int>(mode)],
                  kColliders[static_cast<int>(collider)]);
}

// Loading

void UIPage::Show() {
    if (!pageObject && !uiPath.empty()) {
        const auto& loader = PageMgr::delegateSyncLoadUI;
        const auto source = loader ? loader(uiPath) : Resources::Load<Template>(uiPath);
        if (!Load(source.get())) return;
        isAsyncUI = false;
    }
    Present();
}

void UIPage::Show(Callback callback) {
    UIRoot::Instance().StartRoutine(AsyncShow(std::move(callback)));
}

Routine UIPage::AsyncShow(Callback callback) {
    const Delegate<> finish(this, [this, callback] {
        Present();
        if (callback) callback();
    });
    if (pageObject || uiPath.empty()) {
        finish();
        co_return;
    }

    // Set before the loader is called, since a loader that answers at once clears it and the wait
    // below is then skipped.
    m_Loading = true;
    const double deadline = Time::Real() + kLoadTimeOut;
    const Delegate<PageMgr::LoadedUI> onLoaded(this, [this, finish](PageMgr::LoadedUI source) {
        // Whichever comes first, the template or the deadline, clears the flag; the later one then
        // does nothing.
        if (!std::exchange(m_Loading, false) || !Load(source.get())) return;
        isAsyncUI = true;
        finish();
    });
    // With no loader the flag stays set, so the wait runs its full 10 s and logs the timeout
    // without calling back.
    if (PageMgr::delegateAsyncLoadUI) PageMgr::delegateAsyncLoadUI(uiPath, onLoaded);

    while (m_Loading && Time::Real() < deadline) co_await NextFrame();
    if (std::exchange(m_Loading, false)) Log::Error("[UI] Loading '{0}' timed out.", uiPath);
}

bool UIPage::Load(const Template* source) {
    if (!source) {
        Log::Error("[UI] The page template '{0}' cannot be loaded.", uiPath);
        return false;
    }
    Node& instance = source->Instantiate();
    // Has to precede OnLoad, whose overrides look up children through pageObject.
    AnchorPageObject(instance);
    OnLoad(instance);
    if (const Node* background = instance.Find("bg")) bgImg = background->Get<Image>();
    m_ContentTrans = instance.Find("Content");
    return true;
}

void UIPage::AnchorPageObject(Node& ui) {
    pageObject = ui;
    if (Node* canvas = CanvasFor(type)) ui.SetParent(canvas, Node::Keep::Local);
}

void UIPage::OnLoad(Node& go) {
    if (topmode != UITopMode::AddTop) return;
    if (const auto bar = Resources::Load<Template>("UIPrefab/UICurrency"))
        uiCurrency = bar->Instantiate(&go).Get<UICurrency>();
}

// Showing and hiding

void UIPage::Present() {
    Active();
    Refresh();
    PageMgr::PopNode(this);
}

void UIPage::Active() {
    isActived = true;
    // Deactivate leaves the flag set, so without this the buttons of a DoScale page would stay
    // dead after its first close.
    m_Leaving = false;
    if (!pageObject) return;
    pageObject->MoveToFront();
    pageObject->SetActive(true);

    FadeBackground(0, 1, 0.28f);
    if (mode == UIMode::DoScale) {
        // Growing to 1.15 takes 0.12 s and settling to 1 takes 0.16 s, together the 0.28 s of the
        // background's fade.
        ScaleContent(Vec3(0), kOvershoot, 0.12f).OnComplete([this] {
            ScaleContent(kOvershoot, Vec3(1), 0.16f);
        });
    }
    if (uiCurrency) uiCurrency->registerEvent();
}

void UIPage::Hide() {
    FadeBackground(1, 0, 0.25f);
    // ScaleContent needs pageObject, so a page without one is switched off directly.
    if (mode != UIMode::DoScale || !pageObject) return Deactivate();

    m_Leaving = true;
    // The two steps, 0.08 s and 0.17 s, add up to the fade's 0.25 s.
    ScaleContent(Vec3(1), kOvershoot, 0.08f).WithEase(Ease::InSine).OnComplete([this] {
        ScaleContent(kOvershoot, {0, 0, 1}, 0.17f).OnComplete([this] { Deactivate(); });
    });
}

void UIPage::Deactivate() {
    if (uiCurrency) uiCurrency->unRegisterEvent();
    // isActive checks both the node's switch and isActived, so both go off here; otherwise PageMgr
    // would treat the page as still shown.
    if (pageObject) pageObject->SetActive(false);
    isActived = false;
    m_data.reset();
}

void UIPage::Close() { PageMgr::ClosePage(this); }

void UIPage::FadeBackground(float from, float to, float seconds) {
    if (alphaBackground != UIAlphaBackground::DoAlpha || !bgImg) return;
    // Stops a fade that is still running, so that two never write the alpha at once.
    m_Fade.Kill();
    bgImg->color.a = from;
    m_Fade = Tween::Between(*bgImg, from, to, seconds, [this](float alpha) {
                 bgImg->color.a = alpha;
             }).WithEase(Ease::Linear);
}

Tween UIPage::ScaleContent(Vec3 from, Vec3 to, float seconds) {
    Node& content = m_ContentTrans ? *m_ContentTrans : *pageObject;
    m_Pop.Kill();
    // The tween is given only its end value, so the start is set by hand.
    content.transform.SetLocalScale(from);
    return m_Pop = Tween::Scale(content, to, seconds).WithEase(Ease::InOutSine);
}

// For the pages

Node* UIPage::FindChild(std::string_view path) const {
    if (!pageObject) return nullptr;
    Node* child = pageObject->Find(path);
    if (!child) Log::Warning(path);
    return child;
}

Button* UIPage::RegistBtnAndClick(std::string_view path, ClickHandler onClick) const {
    auto* button = RegistCompent<Button>(path);
    if (!button) return nullptr;
    button->onClick.Connect(this, [this, onClick, buttonName = button->GetNode().name] {
        if (m_Leaving) return;
        onClick(buttonName);
        // The button named btnOneKeyBuy runs its handler without the common click sound.
        if (buttonName != kSilentButton) PlayClickSound();
    });
    return button;
}

Text* UIPage::Translate(std::string_view path, std::string_view key) const {
    auto* text = RegistCompent<Text>(path);
    if (text) ExtendTool::SetText(*text, key);
    return text;
}

void UIPage::PlayClickSound() { SoundMgr::GetInstance().Play2DSound(AudioType::umenucl01); }
