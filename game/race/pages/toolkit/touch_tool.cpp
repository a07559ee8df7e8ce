/*
 * Polls the pointer each frame and reports the change from up to down as a press, and from down to
 * up as a release, followed by a click if the press was short.
 */
#include "game/race/pages/toolkit/touch_tool.h"

#include "engine/base/describe.h"
#include "engine/base/statics.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "game/data/utility/extend_tool.h"
#include "game/race/race_mgr.h"

using namespace engine;

ENGINE_TYPE(TouchTool, Component);

Ref<TouchTool>& TouchTool::m_Instance = GameStatic<Ref<TouchTool>>();

TouchTool& TouchTool::GetInstance() {
    if (!m_Instance)
        m_Instance = ExtendTool::AddMissingComponent<TouchTool>(RaceMgr::Inst->GetNode());
    return *m_Instance;
}

void TouchTool::SetDelegete(Callback Click, Callback Press, Callback Release) {
    onClick = std::move(Click);
    onPress = std::move(Press);
    onRelease = std::move(Release);
}

bool TouchTool::isTouch() { return Input::PointerHeld(); }

void TouchTool::RecordClick() { m_fCurTime += Time::Delta(); }

void TouchTool::ClearRecordClick() {
    // Held for 0.2 s, a press is also a click; from 0.3 s on, it is a release alone.
    if (m_fCurTime < m_fClickTime) ExcuteOnClick();
    // Each press is timed from zero.
    m_fCurTime = 0;
}

void TouchTool::OnUpdate() {
    if (isTouch()) {
        if (!std::exchange(isPress, true)) ExcuteOnPress();
        RecordClick();
    } else if (std::exchange(isPress, false)) {
        ExcuteOnRelease();
        ClearRecordClick();
    }
}
