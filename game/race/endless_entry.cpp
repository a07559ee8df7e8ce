#include "engine/base/describe.h"
#include "game/garage/forms/ui_extension.h"
#include "game/race/race_mgr.h"

/// The control of the development scene "Endless". It stands in for the garage's form until the run
/// begins, which then ends in the garage like any race.
class EndlessEntry final : public engine::Component {
public:
    bool OnMessage(std::string_view method, std::string_view) override {
        if (method != "StartEndless") return false;
        RaceMgr& race = *RaceMgr::Inst;
        race.HideGarageCamera();
        race.LeaveGarage();
        race.StartEndless();
        UIExtension::GetUIForm(UIFormId::MenuForm)->GetNode().SetActive(true);
        GetNode().Destroy();
        return true;
    }
};

ENGINE_TYPE(EndlessEntry, engine::Component);
