#include "MainWindowFixture.h"

#include "app/PropertyEditor.h"
#include "foundation/KuObjectSettingsGlobal.h"
#include "objects/KuVectorObjectRectangle.h"

#include <QCheckBox>

namespace {

class MainPropertyWindow : public MainWindowFixture {
protected:
    MainPropertyWindow()
    {
        FormPropertyEditor = new TFormPropertyEditor(form.get());
        SetPicture();
    }
    ~MainPropertyWindow() override
    {
        delete FormPropertyEditor;
        FormPropertyEditor = nullptr;
    }

    TKuVectorObjectRectangle *AddRectangle(double x)
    {
        return Insert(new TKuVectorObjectRectangle(draw, {x, 10}, {x + 40, 10}, {x + 40, 30},
                                                   {x, 30}, {x + 20, 0}, false));
    }
    QCheckBox &PixelBox() const { return *FormPropertyEditor->CheckBoxUsePixelUnit; }
};

TEST_F(MainPropertyWindow, PropertiesShowTheLastSelectedObjectInTheList)
{
    TKuVectorObjectRectangle *first = AddRectangle(10);
    TKuVectorObjectRectangle *second = AddRectangle(100);
    AddRectangle(200);
    second->SetSelected(true);
    first->SetSelected(true);
    form->ActionShowObjectPropertiesExecute();
    EXPECT_TRUE(FormPropertyEditor->isVisible());
    EXPECT_EQ(FormPropertyEditor->CurrentObject, second);
}

TEST_F(MainPropertyWindow, PropertiesWithoutSelectionDoNothing)
{
    AddRectangle(10);
    form->ActionShowObjectPropertiesExecute();
    EXPECT_FALSE(FormPropertyEditor->isVisible());
}

TEST_F(MainPropertyWindow, PixelBoxIsHiddenAndCheckedForAnUncalibratedDrawing)
{
    AddRectangle(10)->SetSelected(true);
    form->ActionShowObjectPropertiesExecute();
    EXPECT_TRUE(PixelBox().isHidden());
    EXPECT_TRUE(PixelBox().isChecked());
}

TEST_F(MainPropertyWindow, PixelBoxOfACalibratedDrawingSwitchesTheFramesValues)
{
    frame->SetUnitText("mm");
    AddRectangle(10)->SetSelected(true);
    form->ActionShowObjectPropertiesExecute();
    EXPECT_FALSE(PixelBox().isHidden());
    EXPECT_FALSE(PixelBox().isChecked());
    PixelBox().setChecked(true);
    EXPECT_TRUE(frame->ValuesInPixels());
    PixelBox().setChecked(false);
    EXPECT_FALSE(frame->ValuesInPixels());
}

TEST_F(MainPropertyWindow, SettingsShowWithoutThePixelBoxAndKeepTheFramesValues)
{
    frame->SetUnitText("mm");
    frame->SetValuesInPixels(true);
    form->ActionProgramSettingsExecute();
    EXPECT_EQ(FormPropertyEditor->CurrentObject, form->SettingsGlobal);
    EXPECT_TRUE(PixelBox().isHidden());
    EXPECT_FALSE(PixelBox().isChecked());
    EXPECT_TRUE(frame->ValuesInPixels());
}

TEST_F(MainPropertyWindow, ShownWindowFollowsTheInsertedObject)
{
    AddRectangle(10)->SetSelected(true);
    form->ActionShowObjectPropertiesExecute();
    TKuVectorObjectRectangle *inserted = AddRectangle(100);
    EXPECT_EQ(FormPropertyEditor->CurrentObject, inserted);
}

TEST_F(MainPropertyWindow, HiddenWindowIsLeftAlone)
{
    TKuVectorObjectRectangle *first = AddRectangle(10);
    form->RefreshPropertyEditor(first);
    EXPECT_FALSE(FormPropertyEditor->isVisible());
    EXPECT_EQ(FormPropertyEditor->CurrentObject, nullptr);
}

TEST_F(MainPropertyWindow, DeselectingAnObjectClosesTheWindow)
{
    TKuVectorObjectRectangle *rectangle = AddRectangle(10);
    rectangle->SetSelected(true);
    form->ActionShowObjectPropertiesExecute();
    rectangle->SetSelected(false);
    EXPECT_FALSE(FormPropertyEditor->isVisible());
}

TEST_F(MainPropertyWindow, ClosePromptClosesTheWindowFirst)
{
    AddRectangle(10)->SetSelected(true);
    form->ActionShowObjectPropertiesExecute();
    modal.QueueAnswer(TModalAnswer::Cancel);
    EXPECT_FALSE(form->close());
    EXPECT_FALSE(FormPropertyEditor->isVisible());
}

} // namespace
