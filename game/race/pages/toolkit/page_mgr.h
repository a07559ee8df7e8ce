#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/race/pages/toolkit/ui_page.h"

/// Shows and closes pages, and owns them until the game restarts:
///
///     PageMgr::ShowPage<UIEndFight>(/*won=*/true);
///     PageMgr::ClosePage<UIEndFight>();
///
/// Showing a page that is shown already refreshes it when data is given, and else does nothing.
class PageMgr {
public:
    using Pages = std::map<std::string, std::unique_ptr<UIPage>, std::less<>>;
    using LoadedUI = std::shared_ptr<engine::Template>;
    using SyncLoader = std::function<LoadedUI(std::string_view path)>;
    using AsyncLoader = std::function<void(std::string_view path, std::function<void(LoadedUI)>)>;

    template <class T>
    static void ShowPage(std::any pageData = {}) {
        ShowPage(NameOf<T>(), MakeUnlessKnown<T>(), std::move(pageData));
    }

    /// Asynchronous: `callback` runs once the page is shown.
    template <class T, std::invocable Function>
    static void ShowPage(Function callback, std::any pageData = {}) {
        ShowPage(NameOf<T>(), MakeUnlessKnown<T>(), std::move(callback), std::move(pageData));
    }

    /// Under a name that is known, the page that has it is shown and `pageInstance` is dropped.
    static void ShowPage(std::string_view pageName, std::unique_ptr<UIPage> pageInstance,
                         std::any pageData = {}) {
        if (UIPage* page = Prepare(pageName, std::move(pageInstance), std::move(pageData)))
            page->Show();
    }

    template <std::invocable Function>
    static void ShowPage(std::string_view pageName, std::unique_ptr<UIPage> pageInstance,
                         Function callback, std::any pageData = {}) {
        if (UIPage* page = Prepare(pageName, std::move(pageInstance), std::move(pageData)))
            page->Show(std::move(callback));
    }

    // These do nothing to a page that is hidden, or was never shown.
    template <class T>
    static void ClosePage() {
        ClosePage(NameOf<T>());
    }
    static void ClosePage(std::string_view pageName) { ClosePage(Find(pageName)); }
    static void ClosePage(UIPage* target);

    /// Closes the newest back node and returns to the one before it, if there is one.
    static void ClosePage();

    /// Makes a page that needs it the newest back node.
    static void PopNode(UIPage* page);
    static bool CheckIfNeedBack(const UIPage* page) { return page && page->CheckIfNeedBack(); }
    static void ClearNodes() { m_currentPageNodes.clear(); }

    /// Null until its first show.
    template <class T>
    static T* Find() {
        return static_cast<T*>(Find(NameOf<T>()));
    }
    static UIPage* Find(std::string_view pageName);

    static const Pages& allPages() { return m_allPages; }
    /// The back nodes, oldest first.
    static const std::vector<UIPage*>& currentPageNodes() { return m_currentPageNodes; }

    static SyncLoader& delegateSyncLoadUI;
    /// The game sets none; without one, an asynchronous show cannot load its template.
    static AsyncLoader& delegateAsyncLoadUI;

private:
    template <class T>
    static const std::string& NameOf() {
        static const std::string name = engine::FullTypeName(typeid(T));
        return name;
    }

    template <class T>
    static std::unique_ptr<UIPage> MakeUnlessKnown() {
        return Find<T>() ? nullptr : std::make_unique<T>();
    }

    /// Registers the page and hands it its data. Returns it when it has yet to be shown.
    static UIPage* Prepare(std::string_view pageName, std::unique_ptr<UIPage> pageInstance,
                           std::any pageData);
    static void CloseNewestNode();

    static Pages& m_allPages;
    static std::vector<UIPage*>& m_currentPageNodes;
};

/// Has PageMgr load templates from the built-in resources.
class UIBind {
public:
    /// Only the first call acts, so a loader that is installed afterwards stays.
    static void Bind();

private:
    static bool& isBind;
};
