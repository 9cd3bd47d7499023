// The armoury's layout: a button per weapon on sale with their locks and equipped tags on the left, the
// selected weapon's side view and five rating rows on the right, and the price group (a caption and
// a buy button for each currency) under them.
#include "frontend/WeaponSelection.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/menu/MenuPanels.h"

namespace s30::menu {

namespace {

constexpr const char* kRowCaptions[] = {"DAMAGE", "RANGE", "FIRE RATE", "ACCURACY", "MOBILITY"};
void WeaponButton(GameObject& panel, WeaponSelection& controller, const Art& art,
                  const WeaponDefinition& weapon, glm::vec2 position) {
    Button& button = ButtonNode(panel, std::string(weapon.name()), art, kPanelBackground, "", kTopLeft,
                                position, {196.0f, 118.0f}, &controller);
    GameObject& object = button.gameObject();
    AddImage(Filled(object, "Frame"), art, kPanelFrame);
    ImageNode(object, "Picture", art, std::string(weapon.art), kCentre, {0.0f, -12.0f}, {176.0f, 66.0f});
    TextNode(object, "Name", std::string(weapon.displayName), kBottom, {0.0f, -18.0f}, {180.0f, 26.0f}, 18.0f,
             TextAnchor::MiddleCenter, kKhaki);
    // A lock cover, laid out shown; the armoury takes it off once the weapon is owned.
    GameObject& lock =
        Node(object, "Lock" + std::to_string(weapon.id), kCentre, {0.0f, 0.0f}, {196.0f, 118.0f});
    AddImage(lock, art, kWhiteSprite, {0.0f, 0.0f, 0.0f, 0.5f});
    ImageNode(lock, "Padlock", art, "Graphics/UI/Level/Lock", kCentre, {0.0f, -6.0f}, {64.0f, 64.0f});
    controller.weaponLocks.push_back(&lock);
    GameObject& tag =
        Node(object, "Equipped" + std::to_string(weapon.id), kTopRight, {-52.0f, 14.0f}, {100.0f, 26.0f});
    AddImage(tag, art, kWhiteSprite, {0.75f, 0.45f, 0.08f, 0.95f});
    AddText(tag, "EQUIPPED", 15.0f);
    tag.SetActive(false);
    controller.equippedTags.push_back(&tag);
}

void Model(GameObject& panel, WeaponSelection& controller, const Art& art, const WeaponDefinition& weapon) {
    GameObject& model = ImageNode(panel, "Model" + std::to_string(weapon.id), art, std::string(weapon.art),
                                  kTopRight, {-300.0f, 176.0f}, {480.0f, 180.0f});
    TextNode(model, "Caption", std::string(weapon.displayName), kBottom, {0.0f, 4.0f}, {480.0f, 34.0f}, 28.0f,
             TextAnchor::MiddleCenter, kGold);
    model.SetActive(false);
    controller.weapons.push_back(&model);
}

// A rating row: five bar slots as its first children, each holding its lit bar, then the caption.
void DetailRow(GameObject& panel, WeaponSelection& controller, const Art& art, int row, float y) {
    GameObject& detail = ImageNode(panel, "Detail" + std::to_string(row), art, kWhiteSprite, kTopRight,
                                   {-300.0f, y}, {520.0f, 34.0f}, {0.0f, 0.0f, 0.0f, 0.45f});
    for (int b = 1; b <= WeaponSelection::kBarsPerRow; ++b) {
        GameObject& slot =
            ImageNode(detail, "Bar" + std::to_string(b), art, kWhiteSprite, {0.0f, 0.5f},
                      {220.0f + 58.0f * float(b - 1), 0.0f}, {52.0f, 20.0f}, {0.25f, 0.27f, 0.26f, 1.0f});
        GameObject& lit = Filled(slot, "Lit");
        AddImage(lit, art, kWhiteSprite, {0.95f, 0.66f, 0.16f, 1.0f});
        lit.SetActive(false);
    }
    TextNode(detail, "Caption", kRowCaptions[row - 1], {0.0f, 0.5f}, {90.0f, 0.0f}, {170.0f, 30.0f}, 20.0f,
             TextAnchor::MiddleLeft, kKhaki);
    controller.weaponDetails.push_back(detail.GetComponent<Image>());
}

// One half of the price group: a caption, then the buy button holding the price text.
Text& PriceButton(GameObject& panel, WeaponSelection& controller, const Art& art, const char* currency,
                  const char* caption, const char* icon, float x) {
    TextNode(panel, std::string(currency) + "Caption", caption, kTopRight, {x, 512.0f}, {250.0f, 28.0f},
             20.0f, TextAnchor::MiddleCenter, kKhaki);
    Button& button = ButtonNode(panel, std::string(currency) + "Price", art, kLargeButton, "", kTopRight,
                                {x, 566.0f}, {250.0f, 76.0f}, &controller);
    ImageNode(button.gameObject(), "Icon", art, icon, {0.0f, 0.5f}, {40.0f, 0.0f}, {44.0f, 44.0f});
    return TextNode(button.gameObject(), std::string("weapon") + currency + "Price", "", {0.0f, 0.5f},
                    {145.0f, 0.0f}, {150.0f, 60.0f}, 32.0f);
}

} // namespace

void BuildWeaponSelectionPanel(MenuPanels& panels, const Art& art) {
    GameObject& panel = *panels.weaponSelection;
    WeaponSelection& controller = *panels.weaponSelectionController;

    MakeBalanceBar(panel, art, controller, &controller, {});
    Heading(panel, "Heading", "ARMOURY", kTopLeft, {330.0f, 118.0f}, 36.0f);

    for (const WeaponDefinition& weapon : WeaponSelection::Weapons()) {
        const int column = (weapon.id - 1) % 3;
        const int row = (weapon.id - 1) / 3;
        WeaponButton(panel, controller, art, weapon,
                     {120.0f + 210.0f * float(column), 230.0f + 136.0f * float(row)});
    }
    // A plate behind the side view and ratings, so the background scene does not show through them.
    Card(panel, "View", art, kTopRight, {-300.0f, 290.0f}, {580.0f, 410.0f});
    for (const WeaponDefinition& weapon : WeaponSelection::Weapons()) {
        Model(panel, controller, art, weapon);
    }
    for (int row = 1; row <= 5; ++row) {
        DetailRow(panel, controller, art, row, 300.0f + 40.0f * float(row - 1));
    }
    controller.weaponGoldPrice =
        &PriceButton(panel, controller, art, "Gold", "BUY WITH GOLD", kGoldIcon, -435.0f);
    controller.weaponCashPrice =
        &PriceButton(panel, controller, art, "Cash", "BUY WITH CASH", kCashIcon, -165.0f);
    TextNode(panel, "Hint", "TAP A WEAPON YOU OWN TO EQUIP IT", kTopLeft, {330.0f, 520.0f}, {620.0f, 30.0f},
             20.0f, TextAnchor::MiddleCenter, kKhaki);

    controller.mainMenu = panels.mainMenu;
    controller.shop = panels.storeMenu;
    if (panels.mainMenuIconSpot) {
        controller.icons.push_back(panels.mainMenuIconSpot);
    }
    if (panels.exitIconSpot) {
        controller.icons.push_back(panels.exitIconSpot);
    }
}

} // namespace s30::menu
