#pragma once

#include "engine/base/delegate.h"
#include "engine/scene/component.h"

/// Turns a press and a release anywhere on the screen into callbacks, whatever is drawn there.
class TouchTool final : public engine::Component {
public:
    using Callback = engine::Delegate<>;

    /// The first call puts it on the race manager's node.
    static TouchTool& GetInstance();

    void SetDelegete(Callback Click, Callback Press, Callback Release);

    static bool isTouch();

    void ExcuteOnPress() const { Excute(onPress); }
    void ExcuteOnRelease() const { Excute(onRelease); }
    void ExcuteOnClick() const { Excute(onClick); }

    /// Adds this frame to the length of the press.
    void RecordClick();
    /// Ends the press, as a click if it was short.
    void ClearRecordClick();

    /// Before the car, so that it turns in the frame of the press.
    int ExecutionOrder() const override { return -100; }

    Callback onPress, onRelease, onClick;

private:
    /// Takes a copy, since a callback may replace itself.
    static void Excute(Callback callback) { callback(); }

    void OnUpdate() override;

    static engine::Ref<TouchTool>& m_Instance;

    bool isPress = false;
    float m_fCurTime = 0;
    float m_fClickTime = 0.3f;  ///< A press shorter than this is also a click.
};
