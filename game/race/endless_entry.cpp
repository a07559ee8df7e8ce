#include "engine/base/describe.h"
#include "engine/canvas/graphics/text.h"
#include "game/data/utility/extend_tool.h"
#include "game/garage/forms/ui_extension.h"
#include "game/race/race_mgr.h"

/// The control of the development scene "Endless". It stands in for the garage's form until the run
/// begins, which then ends in the garage like any race.
class EndlessEntry final : public engine::Component {
public:
    void OnStart() override {
        const std::pair<std::string_view, std::string_view> texts[] = {
            {"Dialog/Card/Ribbon/Title", "EndlessTitle"},
            {"Dialog/Card/Hint", "EndlessHint"},
            {"Dialog/Card/BtnStart/Text", "EndlessStart"}};
        for (const auto& [path, key] : texts)
            if (engine::Node* node = GetNode().Find(path))
                if (auto* text = node->Get<engine::Text>()) ExtendTool::SetText(*text, key);
    }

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
