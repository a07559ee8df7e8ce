/*
 * Keeps pages in a map by name, plus a list of back nodes that decides where closing leads. A show
 * goes through Prepare, which registers the page and stores its data; the page then presents
 * itself and calls PopNode, which puts it at the end of the list if it qualifies. Closing the
 * newest node shows the one before it again.
 */
#include "game/race/pages/toolkit/page_mgr.h"

#include "engine/assets/resources.h"
#include "engine/base/statics.h"
#include "framework/core/log.h"

using Bastrel::Log;
using engine::GameStatic;

PageMgr::Pages& PageMgr::m_allPages = GameStatic<Pages>();
std::vector<UIPage*>& PageMgr::m_currentPageNodes = GameStatic<std::vector<UIPage*>>();
PageMgr::SyncLoader& PageMgr::delegateSyncLoadUI = GameStatic<SyncLoader>();
PageMgr::AsyncLoader& PageMgr::delegateAsyncLoadUI = GameStatic<AsyncLoader>();
bool& UIBind::isBind = GameStatic<bool>(false);

UIPage* PageMgr::Find(std::string_view pageName) {
    const auto found = m_allPages.find(pageName);
    return found == m_allPages.end() ? nullptr : found->second.get();
}

UIPage* PageMgr::Prepare(std::string_view pageName, std::unique_ptr<UIPage> pageInstance,
                         std::any pageData) {
    UIPage* page = Find(pageName);
    if (pageName.empty() || (!page && !pageInstance)) {
        Log::Error("[UI] show page error with :{0} maybe null instance.", pageName);
        return nullptr;
    }
    if (!page) {
        page = pageInstance.get();
        page->name = pageName;
        m_allPages.emplace(pageName, std::move(pageInstance));
    }

    if (!page->isActive()) {
        // Stored even when empty, so a show without data starts with none.
        page->m_data = std::move(pageData);
        return page;
    }
    if (pageData.has_value()) {
        page->m_data = std::move(pageData);
        page->Refresh();
    }
    return nullptr;
}

void PageMgr::PopNode(UIPage* page) {
    if (!page) return Log::Error("[UI] page popup is null.");
    if (!CheckIfNeedBack(page)) return;
    // Showing A again in the list A, B, C gives B, C, A, so a page is listed once at most.
    std::erase(m_currentPageNodes, page);
    m_currentPageNodes.push_back(page);
}

void PageMgr::ClosePage(UIPage* target) {
    if (!target) return;
    if (target->isActive() && !m_currentPageNodes.empty() && m_currentPageNodes.back() == target)
        return CloseNewestNode();
    std::erase(m_currentPageNodes, target);
    if (target->isActive()) target->Hide();
}

void PageMgr::ClosePage() {
    if (m_currentPageNodes.size() >= 2) CloseNewestNode();
}

void PageMgr::CloseNewestNode() {
    UIPage* closing = m_currentPageNodes.back();
    // Popped before the previous page is shown, because that show moves its page to the end of the
    // list.
    m_currentPageNodes.pop_back();

    UIPage* previous = m_currentPageNodes.empty() ? nullptr : m_currentPageNodes.back();
    if (previous && !previous->isActive()) {
        // Here the hide waits for the callback, so the closing page stays up until the other is
        // shown.
        if (previous->isAsyncUI)
            return ShowPage(previous->name, nullptr, [closing] { closing->Hide(); });
        ShowPage(previous->name, nullptr);
    }
    closing->Hide();
}

void UIBind::Bind() {
    if (!std::exchange(isBind, true))
        PageMgr::delegateSyncLoadUI = engine::Resources::Load<engine::Template>;
}
