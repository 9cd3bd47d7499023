// The kept draw list: every change to what is drawn shows in the next list, and a frame in which
// nothing changed keeps the list without making it again.
#include <sstream>

#include "UiTestScene.h"
#include "platform/engine/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace s30::test {

namespace {

// One line per command with every field, so that two lists compare as text.
std::vector<std::string> Described(const UiDrawList& list) {
    std::vector<std::string> out;
    for (const UiCommand& command : list.commands) {
        std::ostringstream line;
        // Both helpers append to the line of the current command, so the order of the calls below
        // is the order of the text.
        const auto rect = [&](const UiRect& r) {
            line << r.x << ',' << r.y << ',' << r.width << ',' << r.height;
        };
        const auto colour = [&](const glm::vec4& c) {
            line << " rgba " << c.r << ',' << c.g << ',' << c.b << ',' << c.a;
        };
        // A command that is not a quad must be a text: std::get throws for anything else, so a new
        // kind of command fails the tests until it is described here.
        if (const auto* quad = std::get_if<UiQuad>(&command)) {
            line << "quad ";
            rect(quad->rect);
            line << " uv ";
            rect(quad->uv);
            colour(quad->colour);
            line << " image " << quad->image << " turn " << quad->rotationDegrees << " pivot "
                 << quad->pivot.x << ',' << quad->pivot.y;
        } else {
            const auto& text = std::get<UiText>(command);
            line << "text '" << text.text << "' " << text.pixelSize << ' ';
            rect(text.rect);
            colour(text.colour);
            line << " align " << int(text.horizontal) << int(text.vertical);
        }
        out.push_back(line.str());
    }
    return out;
}

} // namespace

// A panel with a CanvasGroup holds one of each kind of graphic and a button with an icon of its
// own, so changes to a group, a parent or a button's state all have something drawn beneath them
// to act on.
class UiDrawCacheTest : public UiTestScene {
protected:
    // Two separate images, left empty, so that a case can swap one for the other. The widgets hold
    // their addresses.
    ImageData sprite, otherSprite;
    GameObject* panel = nullptr;
    GameObject* inner = nullptr;
    Image* image = nullptr;
    Text* label = nullptr;
    RawImage* raw = nullptr;
    Button* button = nullptr;
    CanvasGroup* group = nullptr;

    void SetUp() override {
        Load([&](GameObject& c) {
            panel = &Widget(c, "Panel", {100, 100, 400, 300});
            group = &panel->AddComponent<CanvasGroup>();
            image = &Widget(*panel, "Icon", {10, 10, 50, 50}).AddComponent<Image>();
            image->sprite = &sprite;
            label = &Widget(*panel, "Ammo", {70, 10, 200, 40}).AddComponent<Text>();
            label->text = "30 / 90";
            // The map's object is kept apart from its RawImage because the cases move it, switch
            // it off and add a second graphic to it.
            inner = &Widget(*panel, "Map", {10, 80, 120, 120});
            raw = &inner->AddComponent<RawImage>();
            raw->texture = &sprite;
            button = &AddButton(*panel, "Fire", {200, 200, 80, 80});
            button->gameObject().AddComponent<Image>(); // tinted by the button's state
            Widget(button->gameObject(), "FireIcon", {0, 0, 80, 80}).AddComponent<Image>();
        });
    }

    // The kept list against one made afresh.
    void ExpectCurrent(const std::string& what) {
        // Building into a local list takes the widgets as they are now, so a change that the kept
        // list failed to notice shows as a difference.
        UiDrawList fresh;
        ui.BuildDrawList(fresh);
        EXPECT_EQ(Described(ui.DrawList()), Described(fresh)) << what;
    }
};

TEST_F(UiDrawCacheTest, EveryChangeToWhatIsDrawnShowsInTheNextList) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The cases run in this order on one scene and their changes add up. Several need an earlier
    // one: released follows pressed, switched on follows switched off, and the sort order needs
    // the second canvas. Add a new case with that in mind.
    const Case cases[] = {
        {"text", [&] { label->text = "29 / 90"; }},
        {"text colour",
         [&] {
             label->colour = {1, 0, 0, 1};
         }},
        {"font size", [&] { label->fontSize = 30.0f; }},
        {"alignment", [&] { label->alignment = TextAnchor::UpperLeft; }},
        {"rich text off", [&] { label->text = "<color=#ff0000>7</color>", label->richText = false; }},
        {"sprite", [&] { image->sprite = &otherSprite; }},
        {"turn", [&] { image->rotationDegrees = 45.0f; }},
        {"image colour", [&] { image->colour.a = 0.5f; }},
        {"fade at once", [&] { image->CrossFadeAlpha(0.25f, 0.0f, true); }},
        {"texture", [&] { raw->texture = &otherSprite; }},
        {"uv rect",
         [&] {
             raw->uvRect = {0.25f, 0.25f, 0.5f, 0.5f};
         }},
        {"position", [&] { inner->GetComponent<RectTransform>()->anchoredPosition.x += 3.0f; }},
        {"size", [&] { inner->GetComponent<RectTransform>()->sizeDelta.y = 60.0f; }},
        {"anchors",
         [&] {
             // Widget sets both anchors to the same point, so raising only the maximum parts them.
             inner->GetComponent<RectTransform>()->anchorMax = {1.0f, 1.0f};
         }},
        {"pivot",
         [&] {
             // Widget puts the pivot at the top left corner, so the centre is a real change.
             image->gameObject().GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
         }},
        {"full screen", [&] { inner->GetComponent<RectTransform>()->fullScreen = true; }},
        {"a parent's scale",
         [&] {
             panel->transform.localScale = {1.5f, 1.5f, 1.0f};
         }},
        {"a parent moves", [&] { panel->GetComponent<RectTransform>()->anchoredPosition.y = 40.0f; }},
        {"group opacity", [&] { group->alpha = 0.5f; }},
        {"button pressed",
         [&] {
             // Calling the button directly leaves hit testing out of it: only the change of state
             // matters here. The release below uses the same pointer id, 1.
             button->OnPointerDown({1, {240, 240}});
         }},
        {"button released",
         [&] {
             button->OnPointerUp({1, {240, 240}}, false);
         }},
        {"button not interactable", [&] { button->interactable = false; }},
        {"button interactable", [&] { button->interactable = true; }},
        {"group input off", [&] { group->interactable = false; }},
        {"switched off", [&] { image->gameObject().SetActive(false); }},
        {"switched on", [&] { image->gameObject().SetActive(true); }},
        {"a parent switched off", [&] { inner->SetActive(false); }},
        {"a parent switched on", [&] { inner->SetActive(true); }},
        {"new widget",
         [&] {
             Widget(*panel, "New", {5, 5, 5, 5}).AddComponent<Image>();
         }},
        {"new graphic on a widget", [&] { inner->AddComponent<Text>().text.push_back('N'); }},
        {"moved to another parent", [&] { image->gameObject().SetParent(&button->gameObject()); }},
        {"banner strip", [&] { canvas->GetComponent<Canvas>()->bannerHeight = 90.0f; }},
        {"screen",
         [&] {
             ui.SetScreen({2400, 1080}, {60, 0, 60, 0});
         }},
        {"canvas over",
         [&] {
             // The sort order case takes the last root and relies on this second canvas being
             // there to change places with the first.
             GameObject& over = engine.scene().CreateRoot("Over");
             over.AddComponent<Canvas>().sortOrder = -1;
             Widget(over, "Back", {0, 0, 10, 10}).AddComponent<Image>();
             // Off and on again within one case ends with the canvas active, so what remains to be
             // seen is one more image.
             over.SetActive(false);
             over.SetActive(true);
         }},
        {"sort order", [&] { engine.scene().Roots().back()->GetComponent<Canvas>()->sortOrder = 5; }},
    };
    // Checked before any change, so that a later mismatch belongs to the case it names.
    ExpectCurrent("at first");
    for (const Case& c : cases) {
        // Asking for the list here also brings it up to date, so each case starts from a kept list
        // and tests its own change alone.
        const std::vector<std::string> before = Described(ui.DrawList());
        c.change();
        // Guards the table itself: a change that draws the same would let the comparison below
        // pass without proving anything.
        EXPECT_NE(Described(ui.DrawList()), before) << c.what << ": the case must change what is drawn";
        ExpectCurrent(c.what);
    }
}

TEST_F(UiDrawCacheTest, AFrameWithoutChangesKeepsTheList) {
    // The first list is made before the count is read, so that building it is not counted.
    ui.DrawList();
    const auto builds = ui.drawListBuilds();
    for (int i = 0; i < 5; ++i) {
        Frame();
        // Fitting the canvases again and writing an equal text both touch the widgets without
        // altering what is drawn, so neither may cause a rebuild.
        ui.FitCanvases();
        label->text = "30 / 90"; // written again, the same
        ui.DrawList();
    }
    EXPECT_EQ(ui.drawListBuilds(), builds);
    label->text = "29 / 90";
    ui.DrawList();
    // Exactly one more: the count must rise for a real change, or the check above would also pass
    // with a counter that never moves.
    EXPECT_EQ(ui.drawListBuilds(), builds + 1);
}

TEST_F(UiDrawCacheTest, AFadeInProgressShowsEachFrame) {
    image->CrossFadeAlpha(0.0f, 0.5f, false);
    // Four rounds of two frames take 8/60, about 0.13 s of the 0.5 s fade, so it is still running
    // at the last comparison. Each round lowers the alpha by about 0.067, enough to show in the
    // text.
    for (int i = 0; i < 4; ++i) {
        const std::vector<std::string> before = Described(ui.DrawList());
        Frame();
        Frame();
        EXPECT_NE(Described(ui.DrawList()), before) << "frame " << i;
        ExpectCurrent("fading");
    }
}

TEST_F(UiDrawCacheTest, ADestroyedWidgetLeavesTheList) {
    ui.DrawList();
    engine.Destroy(inner->GetComponent<RawImage>()->gameObject());
    // The list is checked after a whole frame, so the test does not depend on whether Destroy acts
    // at once or later in the frame.
    Frame();
    ExpectCurrent("destroyed");
    // Five graphics were drawn at first. Without the map's raw image four remain, and images that
    // were given no sprite count too.
    EXPECT_EQ(Described(ui.DrawList()).size(), 4u) << "icon, label, button and its icon";
}

} // namespace s30::test
