#pragma once

#include <any>
#include <functional>
#include <string>

#include "engine/animation/tween.h"
#include "engine/assets/template.h"
#include "engine/canvas/controls/control.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/text.h"

class UICurrency;

/// The canvas of UIRoot that a page goes on. `None` leaves it where its template put it.
enum class UIType { Normal, Fixed, PopUp, Mask, None };
/// `DoScale` pops the page's content up and away.
enum class UIMode { DoNothing, DoScale };
/// `AddTop` gives the page a currency bar.
enum class UITopMode { None, AddTop };
/// `DoAlpha` fades the page's background in and out.
enum class UIAlphaBackground { None, DoAlpha };
/// Only ever printed.
enum class UICollider { None, Normal, WithBg };

/// A screen of the race's interface. PageMgr makes the one page of each type, which instantiates
/// its template on the first show and is only switched on and off from then on. The template's
/// child "bg" is the background that fades, and "Content" is what pops.
class UIPage : public engine::Object {
public:
    using Callback = std::function<void()>;

    /// Runs once, when the template's instance is on its canvas. An override calls this one first,
    /// then finds its children and binds its buttons.
    virtual void OnLoad(engine::Node& go);
    /// Fills the page from its data: after Active, and whenever a shown page gets new data.
    virtual void Refresh() {}
    virtual void Active();
    /// A `DoScale` page counts as active until it has shrunk away, but takes no more clicks.
    virtual void Hide();

    /// The same as PageMgr::ClosePage.
    void Close();

    // For PageMgr.
    void Show();
    /// Loads through PageMgr::delegateAsyncLoadUI, and calls back once the page is shown.
    void Show(Callback callback);

    /// Whether closing a later page leads back to this one.
    bool CheckIfNeedBack() const { return type == UIType::Normal && mode != UIMode::DoNothing; }
    bool isActive() const { return isActived || (pageObject && pageObject->IsActiveSelf()); }
    /// Null unless the page is `AddTop`.
    UICurrency* GetCurrency() const;
    std::string ToString() const;
    /// Of the template's instance; null until the first show.
    engine::Transform* transform() const { return pageObject ? &pageObject->transform : nullptr; }

    /// The click of every button of a page.
    static void PlayClickSound();

    std::string name;  ///< Its key in PageMgr, which sets it.
    int id = -1;
    UIType type = UIType::Normal;
    UITopMode topmode = UITopMode::None;
    UIMode mode = UIMode::DoNothing;
    UICollider collider = UICollider::None;
    UIAlphaBackground alphaBackground = UIAlphaBackground::None;
    std::string uiPath;  ///< Of its template, among the built-in resources.
    engine::Ref<engine::Node> pageObject;
    bool isAsyncUI = false;
    bool isActived = false;
    std::any m_data;  ///< Handed to the last show, and cleared when the page goes.

protected:
    using ClickHandler = engine::Delegate<std::string_view>;

    UIPage() = default;
    UIPage(UIType pageType, UIMode pageMode, UICollider pageCollider = UICollider::None);

    /// The node at a path below the page. When there is none: null, and the path as a warning.
    engine::Node* FindChild(std::string_view path) const;

    template <class T>
    T* RegistCompent(std::string_view path) const {
        engine::Node* child = FindChild(path);
        return child ? child->Get<T>() : nullptr;
    }

    /// A click on that button calls `onClick` with the button's name, and makes the click sound.
    engine::Button* RegistBtnAndClick(std::string_view path, ClickHandler onClick) const;

    /// The same for a method of this page that needs no name.
    template <class Page>
    engine::Button* RegistBtnAndClick(std::string_view path, void (Page::*onClick)()) {
        auto* page = static_cast<Page*>(this);
        return RegistBtnAndClick(path, [page, onClick](std::string_view) { (page->*onClick)(); });
    }

    template <class T>
    T* AddCompentInChildren(std::string_view path) const {
        engine::Node* child = pageObject ? pageObject->Find(path) : nullptr;
        return child ? &child->Add<T>() : nullptr;
    }

    /// Gives the text at a path the translation of `key`, and returns it.
    engine::Text* Translate(std::string_view path, std::string_view key) const;

    engine::Ref<UICurrency> uiCurrency;
    // These two are not yet set while OnLoad runs.
    engine::Ref<engine::Image> bgImg;
    engine::Ref<engine::Node> m_ContentTrans;

private:
    bool Load(const engine::Template* source);
    void AnchorPageObject(engine::Node& ui);
    void Present();
    engine::Routine AsyncShow(Callback callback);
    void FadeBackground(float from, float to, float seconds);
    engine::Tween ScaleContent(engine::Vec3 from, engine::Vec3 to, float seconds);
    void Deactivate();

    engine::Tween m_Fade;
    engine::Tween m_Pop;
    bool m_Loading = false;
    bool m_Leaving = false;
};
