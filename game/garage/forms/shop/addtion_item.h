#pragma once

#include "engine/canvas/graphics/text.h"
#include "game/data/player/records.h"

enum class AddtionItemState { None, CanBuy, Have, Locked };

/// The shop's row for one step of an addition. The step that can be bought moves to the top of the
/// list, and those that are owned to its end.
class AddtionItem final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AddtionItem>& type);

    void SetID(int id) { m_ID = id; }
    void SetType(AddtionType type);
    void SetName(const std::string& name) { m_TexName->text = name; }
    /// Its {0} becomes the step's percentage, so the id and the type come first.
    void SetInfo(const std::string& info);
    void SetSaleText(const std::string& num) { m_TexSale->text = num; }
    void SetPrice(const std::string& price) { m_TextPrice->text = price; }

    void RefreshState(AddtionItemState state);
    /// From the last step that the player has bought of each addition.
    void RefreshState(int pLevel, int sLevel);

private:
    void OnStart() override;
    void BuyOnClickHandler(engine::Node& button);
    std::string Percentage() const;

    engine::Ref<engine::Text> m_TexName, m_TexInfo, m_TexSale, m_TextPrice, m_TextLock, m_TextHave;
    engine::Ref<engine::Node> m_BtnBuy, m_ImgIconProduction, m_ImgIconSale, m_ImgButtonBg,
        m_ImgButtonBgDisable, m_ImgPriceIcon;
    int m_ID = 0;  ///< Its row of Addtion_addtion.
    AddtionType m_Type = AddtionType::ProductionUp;
    AddtionItemState m_State = AddtionItemState::None;
};
