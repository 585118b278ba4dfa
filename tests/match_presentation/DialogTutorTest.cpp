// The tutor's dialog of several lines: the lines fade in one after the other, an empty one takes no time,
// and the buttons wait for the last line unless the dialog was shown before.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match_presentation/DialogTutor.h"
#include "match_presentation/TutorialText.h"
#include "ui/MenuFixture.h"

namespace courtrover {
namespace {

// Builds a DialogTutor by hand under the fixture's root, pushes it through the menu manager and
// steps frames to read the lines' alpha and the buttons' active state. MakeDialog wires the
// hierarchy and records the lines in `lines`, in the order in which the first test indexes them.
// Texts and flags are set between MakeDialog and PushMenu, so the opening already finds them.
class DialogTutorTest : public uitest::MenuFixture {
protected:
    DialogTutor& MakeDialog(size_t lineCount) {
        DialogTutor& dialog = uitest::MakeScreenObject<DialogTutor>(root.GetTransform(), "DialogTutor");
        engine::SceneObject& content = engine::SceneObject::CreateWithRect("Content");
        content.GetTransform().SetParent(&dialog.GetTransform(), false);
        // The dialog is handed this rect and no list of lines, so the lines built below reach it
        // only as children of Content.
        dialog.contentRect = content.GetRectTransform();
        for (size_t i = 0; i < lineCount; ++i) {
            engine::SceneObject& object = engine::SceneObject::CreateWithRect("Line" + std::to_string(i));
            object.GetTransform().SetParent(&content.GetTransform(), false);
            TutorialText& line = object.AddComponent<TutorialText>();
            line.label = &object.AddComponent<engine::Text>();
            // The background gets an object of its own below the line, so it can be hidden while
            // the line itself stays active.
            engine::SceneObject& background = engine::SceneObject::CreateWithRect("Background");
            background.GetTransform().SetParent(&object.GetTransform(), false);
            line.background = &background.AddComponent<engine::Image>();
            lines.push_back(&line);
        }
        // The loop runs over the addresses of the two fields, so `*panel` assigns into the dialog;
        // copies would leave both fields unset for the label lines below.
        for (auto* panel : {&dialog.panelButtonLeft, &dialog.panelButtonRight}) {
            engine::SceneObject& object = engine::SceneObject::CreateWithRect("Button");
            object.GetTransform().SetParent(&dialog.GetTransform(), false);
            *panel = &object;
        }
        dialog.labelButtonLeft = &dialog.panelButtonLeft->AddComponent<engine::Text>();
        dialog.labelButtonRight = &dialog.panelButtonRight->AddComponent<engine::Text>();
        dialog.leftButtonText = "MENU";
        dialog.rightButtonText = "OK";
        return dialog;
    }
    // An unset reference counts as not shown. Only the object's own flag is read, so an inactive
    // parent goes unnoticed.
    static bool Shown(const engine::Ref<engine::SceneObject>& object) {
        return object && object->ActiveSelf();
    }
    std::vector<TutorialText*> lines;
};

TEST_F(DialogTutorTest, LinesFadeInHalfASecondApartAndTheButtonsWaitForTheLast) {
    // Four lines for three texts: lines[3] gets no text at all, while lines[1] gets an empty one.
    DialogTutor& dialog = MakeDialog(4);
    dialog.texts = {"WELL DONE!", "", "THIS IS YOUR NEW TEAM!"};
    manager->PushMenu(&dialog);
    harness.Step();
    ASSERT_TRUE(dialog.IsOpened || dialog.IsOpen());
    EXPECT_FALSE(lines[3]->Owner().ActiveSelf()) << "a line without a text stays hidden";
    EXPECT_EQ(lines[0]->label->GetText(), "WELL DONE!");
    EXPECT_FALSE(lines[1]->background->Owner().ActiveSelf()) << "an empty line shows no background";
    EXPECT_FLOAT_EQ(lines[2]->fadeInDelay + 1.0f / 60, 0.5f) << "the empty line adds no delay";
    EXPECT_FALSE(Shown(dialog.panelButtonLeft));
    EXPECT_FALSE(Shown(dialog.panelButtonRight));

    harness.StepFrames(15);
    EXPECT_GT(lines[0]->Alpha(), 0.1f);
    EXPECT_FLOAT_EQ(lines[2]->Alpha(), 0) << "still waiting for its turn";
    EXPECT_FALSE(Shown(dialog.panelButtonRight));
    // 36 frames make 0.6 s, just past the start of the last line at 0.5 s.
    harness.StepFrames(20);
    EXPECT_GT(lines[2]->Alpha(), 0);
    EXPECT_TRUE(Shown(dialog.panelButtonRight));
    EXPECT_FALSE(Shown(dialog.panelButtonLeft)) << "the menu button only when the dialog may lead back";
    EXPECT_EQ(dialog.labelButtonRight->GetText(), "OK");
    const float before = lines[0]->Alpha();
    harness.StepFrames(60);
    EXPECT_GT(lines[0]->Alpha(), before);
    EXPECT_LE(lines[0]->Alpha(), 1);
}

TEST_F(DialogTutorTest, ShownBeforeItsButtonsShowAtOnce) {
    DialogTutor& dialog = MakeDialog(2);
    dialog.texts = {"A", "B"};
    dialog.alreadyShown = true;
    // The left button needs this flag as well; without it only the right one would show, as in the
    // test above.
    dialog.enableBackToMenuButton = true;
    manager->PushMenu(&dialog);
    harness.Step();
    EXPECT_TRUE(Shown(dialog.panelButtonLeft));
    EXPECT_TRUE(Shown(dialog.panelButtonRight));
    EXPECT_EQ(dialog.labelButtonLeft->GetText(), "MENU");
}

}  // namespace
}  // namespace courtrover
