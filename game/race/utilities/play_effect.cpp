/*
 * Places an effect, restarts it and counts its time in OnUpdate, which then destroys the node and
 * calls back.
 */
#include "game/race/utilities/play_effect.h"

#include "engine/base/describe.h"
#include "engine/base/time.h"
#include "game/data/utility/extend_tool.h"
#include "game/race/resource_mgr.h"

namespace Game {

using namespace engine;

ENGINE_TYPE(PlayEffect, Component);

PlayEffect* PlayEffect::PlayGameEffect(std::string_view eType, Vec3 vPos, Vec3 vDir,
                                       Node* FollowObj, float TotalTime,
                                       std::function<void()> action) {
    Node* node = ResourceMgr::LoadEffect(eType, FollowObj);
    if (!node) return nullptr;
    node->transform.SetLocalScale(Vec3(1));
    node->transform.SetLocalPosition(vPos);
    // A zero vector gives no direction to look along, so the effect keeps its parent's rotation.
    if (vDir == Vec3(0))
        node->transform.SetLocalRotation(kNoRotation);
    else
        node->transform.SetRotation(LookAlong(vDir));

    PlayEffect& effect = ExtendTool::AddMissingComponent<PlayEffect>(*node);
    effect.m_CallBack = std::move(action);
    effect.Init(TotalTime);
    return &effect;
}

void PlayEffect::Init(float TotalTime) {
    m_fTotalTime = TotalTime;
    m_fCurTime = 0;
    // Switching off and on starts again whatever plays on being enabled.
    GetNode().SetActive(false);
    GetNode().SetActive(true);
}

void PlayEffect::OnUpdate() {
    if (m_fTotalTime <= 0) return;
    // Tested before adding: with a time of 1 and steps of 0.5, the third update ends it.
    if (m_fCurTime < m_fTotalTime) {
        m_fCurTime += Time::Delta();
        return;
    }
    m_fCurTime = 0;
    Release();
    // Emptied before the call, so it cannot run twice.
    if (m_CallBack) std::exchange(m_CallBack, {})();
}

void PlayEffect::Release() {
    if (GetNode().IsActiveSelf()) GetNode().Destroy();
}

void PlayEffect::OnReleaseObj() {
    // If Release passes over a node that is switched off, its next update ends it.
    m_fCurTime = m_fTotalTime;
    Release();
}

}  // namespace Game
