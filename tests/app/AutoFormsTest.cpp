#include "MainWindowFixture.h"

#include "app/AutoUpdate.h"
#include "app/CorrectDistortion.h"
#include "app/CreateImage.h"
#include "app/Credits.h"
#include "app/Info.h"
#include "app/PropertyEditor.h"
#include "io/DxfInput.h"
#include "io/ExportData.h"
#include "io/PdfImport.h"
#include "io/PrintPreview.h"

namespace {

class AutoForms : public MainWindowFixture {
protected:
    AutoForms()
    {
        // The fixture's own dialogs make way for the program's.
        delete FormScale;
        delete FormTextInput;
        FormTextInput = nullptr;
        CreateAutoForms(form.get());
    }
    ~AutoForms() override { FreeAutoForms(); }
};

TEST_F(AutoForms, ProgramsFormsBelongToTheMainWindow)
{
    const std::vector<QWidget *> forms = {
        FormScale,     FormTextInput,  FormPrintPreview,      FormPropertyEditor,
        FormPdfImport, FormExportData, FormCredits,           FormAutoUpdate,
        FormInfo,      FormDxfInput,   FormCorrectDistortion, FormCreateImage};
    for (QWidget *made : forms) {
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->parent(), form.get()) << made->metaObject()->className();
    }
    EXPECT_EQ(&FormPrintPreview->Printer(), form->Printer());
}

TEST_F(AutoForms, FreeingClearsEveryPointer)
{
    FreeAutoForms();
    EXPECT_EQ(FormScale, nullptr);
    EXPECT_EQ(FormTextInput, nullptr);
    EXPECT_EQ(FormPrintPreview, nullptr);
    EXPECT_EQ(FormPropertyEditor, nullptr);
    EXPECT_EQ(FormPdfImport, nullptr);
    EXPECT_EQ(FormDxfInput, nullptr);
    EXPECT_EQ(FormCreateImage, nullptr);
}

TEST_F(AutoForms, PrintOpensThePreviewOnTheDrawing)
{
    SetPicture(120, 80);
    form->ActionPrintExecute();
    EXPECT_TRUE(modal.CallsOf(ScriptedModalInteraction::TCallKind::Message).empty());
    EXPECT_EQ(DialogRuns, std::vector<QDialog *>{FormPrintPreview});
}

TEST_F(AutoForms, PrintWithoutAPictureIsReported)
{
    form->ActionPrintExecute();
    const auto messages = modal.CallsOf(ScriptedModalInteraction::TCallKind::Message);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(DialogRuns.empty());
}

TEST_F(AutoForms, HelpMenuShowsInformationAndCreditsModally)
{
    form->MenuItemInfoClick();
    form->MenuItemCreditsClick();
    form->MenuItemCheckForUpdatesClick();
    EXPECT_EQ(DialogRuns, (std::vector<QDialog *>{FormInfo, FormCredits, FormAutoUpdate}));
}

} // namespace
