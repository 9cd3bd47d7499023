/*
 * Lays out the record notice and hands its controller the panel, the two texts and the hosts it
 * needs.
 */
#include "scenes/RecordNoticePanel.h"

#include "frontend/RecordNotice.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace s30 {

using namespace widgets;

void BuildRecordNotice(GameObject& canvas, const Art& art, std::vector<GameObject*> hosts) {
    // The controller sits on the canvas, not on the panel, so the object carrying it is not the
    // one switched off.
    auto& controller = canvas.AddComponent<RecordNoticeController>();
    GameObject& panel = PanelNode(canvas, "RecordNotice", false);
    ScreenShade(panel, {0.02f, 0.03f, 0.04f, 0.78f});
    GameObject& card = Card(panel, "Card", art, kCentre, {0.0f, 0.0f}, {800.0f, 400.0f});
    // Both texts start empty; the controller keeps pointers to them, so they must live as long as
    // it uses them.
    controller.title = &TextNode(card, "Title", "", kCentre, {0.0f, -130.0f}, {720.0f, 56.0f}, 38.0f,
                                 TextAnchor::MiddleCenter, kGold);
    controller.message = &TextNode(card, "Text", "", kCentre, {0.0f, -10.0f}, {720.0f, 150.0f}, 24.0f,
                                   TextAnchor::MiddleCenter, kKhaki);
    ButtonNode(card, "OK", art, kLargeButton, "OK", kCentre, {0.0f, 125.0f}, {240.0f, 80.0f}, &controller,
               34.0f);
    controller.panel = &panel;
    controller.hosts = std::move(hosts);
}

} // namespace s30
