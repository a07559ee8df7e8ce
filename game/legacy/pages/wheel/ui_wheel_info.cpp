/*
 * Fills the odds page and single wheel slots from PrizeDesc rows. OnLoad copies the item1 node
 * once per prize, under the same parent, and gives the copy a SpinInfoItem, whose Init finds the
 * row's two texts and fills them. SpinItem works apart from the page: it looks up its text and
 * icon once, and Refresh can then show one prize after another in them.
 */
#include "game/legacy/pages/wheel/ui_wheel_info.h"

#include "game/data/text_tables/table_mgr.h"
#include "game/data/utility/extend_tool.h"
#include "game/legacy/pages/utility/plugin_extension.h"
#include "game/race/resource_mgr.h"

using namespace engine;
using PluginExtension::ComponentAt;

UIWheelInfo::UIWheelInfo() : UIPage(UIType::Fixed, UIMode::DoScale) {
    alphaBackground = UIAlphaBackground::DoAlpha;
    uiPath = "UIPrefab/UIWheelInfo";
}

void UIWheelInfo::OnLoad(Node& go) {
    UIPage::OnLoad(go);
    RegistBtnAndClick("Content/CloseBtn", &UIWheelInfo::Close);
    itemPrefab = FindChild("Content/items/item1");
    Translate("Content/TitleLabel", "Lotteryprobability");
    for (const PrizeDesc& prize : Game::TableMgr::GetInstance().GetPrizeDescList())
        itemPrefab->Instantiate(itemPrefab->Parent()).Add<SpinInfoItem>().Init(prize);
}

ENGINE_TYPE(SpinInfoItem, Component);

void SpinInfoItem::Init(const PrizeDesc& prize) {
    txt1 = ComponentAt<Text>(GetNode(), "txt1");
    txt2 = ComponentAt<Text>(GetNode(), "txt2");
    ExtendTool::SetText(*txt1, prize.text);
    // The weight is printed as it is, so it reads as a true percentage only while all weights add
    // up to 100.
    txt2->text = Format("{0}%", prize.weight);
    // Lets the template be inactive and the filled rows still show.
    GetNode().SetActive(true);
}

SpinItem::SpinItem(const Node& root)
    : m_NameText(root.Get<Text>()), m_Icon(ComponentAt<Image>(root, "Image")) {}

void SpinItem::Refresh(const PrizeDesc& prize) {
    ExtendTool::SetText(*m_NameText, prize.text);
    m_Icon->sprite = ResourceMgr::LoadSprite("UIAtlas/Common/" + prize.icon);
}
