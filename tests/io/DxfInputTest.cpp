#include "DxfFixture.h"

#include "io/DxfInput.h"
#include "platform/ScriptedModalInteraction.h"
#include "platform/Translation.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

using namespace DxfFixture;
using TCallKind = ScriptedModalInteraction::TCallKind;

namespace {

const QString goodPath = "M 0.000000 0.000000\nL 50.000000 0.000000\n";

class DxfInputDialog : public ::testing::Test {
protected:
    DxfInputDialog()
    {
        m_goodFile =
            WriteFile(m_folder, "good.dxf", Document(Units(4), "", Line("0", "0", "10", "0")));
        m_dialog.SetRulerScale("cm", 50);
    }

    void ChooseFile(const QString &fileName)
    {
        m_modal.QueueFileName(fileName);
        m_dialog.ButtonFileName()->click();
    }

    // The user types the name into "DXF Filename" of the shown dialog and presses Ok.
    void TypeAndConfirm(const QString &fileName)
    {
        m_dialog.open();
        m_dialog.EditFileName()->clear();
        QTest::keyClicks(m_dialog.EditFileName(), fileName);
        m_dialog.ButtonOk()->click();
    }

    std::vector<ScriptedModalInteraction::TCall> Messages() const
    {
        return m_modal.CallsOf(TCallKind::Message);
    }

    QTemporaryDir m_folder;
    QString m_goodFile;
    ScriptedModalInteraction m_modal;
    TFormDxfInput m_dialog;
};

TEST_F(DxfInputDialog, IsTheDxfInputFormWithItsTextsAsTheyStand)
{
    TFormDxfInput dialog;
    EXPECT_STREQ(dialog.metaObject()->className(), "TFormDxfInput");
    EXPECT_EQ(dialog.windowTitle(), "Dxf Input");
    EXPECT_EQ(dialog.size(), QSize(475, 135));
    EXPECT_EQ(dialog.ButtonFileName()->text(), "...");
    EXPECT_EQ(dialog.ButtonOk()->text(), "Ok");
    EXPECT_EQ(dialog.ButtonCancel()->text(), "Cancel");
    const auto *label = dialog.findChild<QLabel *>("LabelFileName");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "DXF Filename");
    EXPECT_TRUE(dialog.UnitName().isEmpty());
    EXPECT_EQ(dialog.PixelsPerUnit(), 0);
    EXPECT_TRUE(dialog.PathData().isEmpty());
}

TEST_F(DxfInputDialog, ChosenFileIsImportedAtOnceAtTheRulerScale)
{
    ChooseFile(m_goodFile);

    EXPECT_EQ(m_dialog.PathData(), goodPath);
    EXPECT_EQ(m_dialog.EditFileName()->text(), m_goodFile);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    const auto fileDialogs = m_modal.CallsOf(TCallKind::OpenFileName);
    ASSERT_EQ(fileDialogs.size(), 1u);
    EXPECT_EQ(fileDialogs[0].FileRequest.Filters, QStringList{"*.dxf (*.dxf)"});
    EXPECT_EQ(fileDialogs[0].FileRequest.DefaultSuffix, "dxf");
}

TEST_F(DxfInputDialog, CancelledFileDialogChangesNothing)
{
    ChooseFile(m_goodFile);
    m_modal.QueueCancel();
    m_dialog.ButtonFileName()->click();

    EXPECT_EQ(m_dialog.PathData(), goodPath);
    EXPECT_EQ(m_dialog.EditFileName()->text(), m_goodFile);
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(m_modal.Problems().isEmpty());
}

TEST_F(DxfInputDialog, GoodFileThenUnreadableFileKeepsTheGoodDrawingAndReportsTheError)
{
    ChooseFile(m_goodFile);
    const QString missing = m_folder.filePath("missing.dxf");
    ChooseFile(missing);
    m_dialog.open();
    m_dialog.ButtonOk()->click();

    EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
    EXPECT_EQ(m_dialog.PathData(), goodPath);
    EXPECT_EQ(m_dialog.EditFileName()->text(), missing);
    const auto messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Title, "Error");
    EXPECT_TRUE(messages[0].Text.startsWith(
        "Error #8747: Error #90: Cannot read DXF file: " + missing + "\n\n"))
        << messages[0].Text.toStdString();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(DxfInputDialog, RulerWithoutRealUnitReportsTheScaleError)
{
    m_dialog.SetRulerScale("px", 50);
    ChooseFile(m_goodFile);

    EXPECT_TRUE(m_dialog.PathData().isEmpty());
    const auto messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].Text.startsWith(
        "Error #8747: Error #85: Scale cannot be calculated.\n\nScale Pixel: 50\n Scale Value: "
        "1\n Scale Unit: px\n DXF Index of Units (0 means Unitless): 4\n\n"))
        << messages[0].Text.toStdString();
}

TEST_F(DxfInputDialog, EmptyDrawingReplacesTheEarlierOne)
{
    ChooseFile(m_goodFile);
    ChooseFile(WriteFile(m_folder, "empty.dxf", Document(Units(4), "", "")));

    EXPECT_TRUE(m_dialog.PathData().isEmpty());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(DxfInputDialog, LastSuccessfulImportWins)
{
    ChooseFile(m_goodFile);
    ChooseFile(WriteFile(m_folder, "second.dxf", Document(Units(4), "", Line("0", "0", "0", "1"))));

    EXPECT_EQ(m_dialog.PathData(), "M 0.000000 0.000000\nL 0.000000 5.000000\n");
}

TEST_F(DxfInputDialog, OkAndCancelOnlySetTheResult)
{
    ChooseFile(m_goodFile);
    m_dialog.open();
    m_dialog.ButtonCancel()->click();
    EXPECT_EQ(m_dialog.result(), QDialog::Rejected);
    EXPECT_EQ(m_dialog.PathData(), goodPath);

    m_dialog.open();
    m_dialog.ButtonOk()->click();
    EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
    EXPECT_EQ(m_dialog.PathData(), goodPath);
    EXPECT_EQ(m_dialog.UnitName(), "cm");
    EXPECT_EQ(m_dialog.PixelsPerUnit(), 50);
}

TEST_F(DxfInputDialog, TypedFileNameIsImportedByOk)
{
    TypeAndConfirm(m_goodFile);

    EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(m_dialog.isVisible());
    EXPECT_EQ(m_dialog.PathData(), goodPath);
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(m_modal.CallsOf(TCallKind::OpenFileName).empty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(DxfInputDialog, TypedNameOfAnotherFileReplacesTheChosenDrawing)
{
    ChooseFile(m_goodFile);
    TypeAndConfirm(
        WriteFile(m_folder, "typed.dxf", Document(Units(4), "", Line("0", "0", "0", "1"))));

    EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
    EXPECT_EQ(m_dialog.PathData(), "M 0.000000 0.000000\nL 0.000000 5.000000\n");
}

// Ok takes the drawing already imported from the named file: the file is not read again.
TEST_F(DxfInputDialog, OkKeepsTheDrawingOfTheFileTheEditStillNames)
{
    ChooseFile(m_goodFile);
    WriteFile(m_folder, "good.dxf", Document(Units(4), "", Line("0", "0", "0", "1")));
    m_dialog.open();
    m_dialog.ButtonOk()->click();

    EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
    EXPECT_EQ(m_dialog.PathData(), goodPath);
    EXPECT_TRUE(Messages().empty());
}

struct TFailingFileCase {
    const char *Name;
    const char *FileName;
    std::string Text; // empty: the file does not exist
    QString Reason;   // the start of the import's error text
};

void PrintTo(const TFailingFileCase &value, std::ostream *out)
{
    *out << value.Name;
}

class DxfInputTypedFailure : public DxfInputDialog,
                             public ::testing::WithParamInterface<TFailingFileCase> {};

TEST_P(DxfInputTypedFailure, ShowsTheImportErrorAndKeepsTheDialogOpen)
{
    ChooseFile(m_goodFile);
    const TFailingFileCase &failing = GetParam();
    const QString fileName = failing.Text.empty()
                                 ? m_folder.filePath(failing.FileName)
                                 : WriteFile(m_folder, failing.FileName, failing.Text);
    TypeAndConfirm(fileName);

    EXPECT_TRUE(m_dialog.isVisible());
    EXPECT_NE(m_dialog.result(), QDialog::Accepted);
    EXPECT_EQ(m_dialog.PathData(), goodPath);
    const auto messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].Text.startsWith("Error #8747: " + failing.Reason))
        << messages[0].Text.toStdString();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    m_dialog.ButtonCancel()->click();
}

INSTANTIATE_TEST_SUITE_P(Cases, DxfInputTypedFailure,
                         ::testing::Values(TFailingFileCase{"MissingFile", "missing.dxf", "",
                                                            "Error #90: Cannot read DXF file: "},
                                           TFailingFileCase{
                                               "UnitlessDrawing", "unitless.dxf",
                                               Document(Units(0), "", Line("0", "0", "1", "0")),
                                               "Error #85: Scale cannot be calculated."}),
                         [](const auto &info) { return std::string(info.param.Name); });

TEST_F(DxfInputDialog, ReaderNameAfterAnEmptyCodeIsReportedByTheImportAndKeepsTheDrawing)
{
    ChooseFile(m_goodFile);
    ChooseFile(WriteFile(m_folder, "name.dxf", readerNameAfterEmptyCode));

    EXPECT_EQ(m_dialog.PathData(), goodPath);
    const auto messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].Text.startsWith("Error #8747: Error #85: Scale cannot be calculated."))
        << messages[0].Text.toStdString();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

class DxfInputHostileFile : public DxfInputDialog,
                            public ::testing::WithParamInterface<THostileDrawing> {};

TEST_P(DxfInputHostileFile, IsImportedAsItsLine)
{
    ChooseFile(WriteFile(m_folder, "hostile.dxf", GetParam().Text));

    EXPECT_EQ(m_dialog.PathData(), goodPath);
    EXPECT_TRUE(Messages().empty()) << Messages()[0].Text.toStdString();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, DxfInputHostileFile, ::testing::ValuesIn(HostileDrawings()),
                         [](const auto &info) { return std::string(info.param.Name); });

struct TNoDrawingCase {
    const char *Name;
    bool ImportsEmptyDrawing; // a readable file without lines, arcs, circles or polylines
};

void PrintTo(const TNoDrawingCase &value, std::ostream *out)
{
    *out << value.Name;
}

class DxfInputWithoutDrawing : public DxfInputDialog,
                               public ::testing::WithParamInterface<TNoDrawingCase> {};

TEST_P(DxfInputWithoutDrawing, OkIsRefusedWithAMessage)
{
    if (GetParam().ImportsEmptyDrawing)
        ChooseFile(WriteFile(m_folder, "empty.dxf", Document(Units(4), "", "")));
    m_dialog.open();
    m_dialog.ButtonOk()->click();

    EXPECT_TRUE(m_dialog.isVisible());
    EXPECT_NE(m_dialog.result(), QDialog::Accepted);
    const auto messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Title, "Error");
    EXPECT_TRUE(messages[0].Text.startsWith("Error #8748: ")) << messages[0].Text.toStdString();
    // The message names its own code and no other number.
    QRegularExpressionMatchIterator numbers =
        QRegularExpression("#[0-9]+").globalMatch(messages[0].Text);
    while (numbers.hasNext())
        EXPECT_EQ(numbers.next().captured(), "#8748") << messages[0].Text.toStdString();
    EXPECT_TRUE(messages[0].Text.contains("#8748: There is no drawing to place."))
        << messages[0].Text.toStdString();
    m_dialog.ButtonCancel()->click();
    EXPECT_EQ(m_dialog.result(), QDialog::Rejected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DxfInputWithoutDrawing,
                         ::testing::Values(TNoDrawingCase{"NothingChosen", false},
                                           TNoDrawingCase{"DrawingWithoutEntities", true}),
                         [](const auto &info) { return std::string(info.param.Name); });

TEST_F(DxfInputDialog, InGermanOnlyTheCaptionOfTheErrorBoxIsTranslated)
{
    struct TGermanMessages {
        TGermanMessages()
        {
            // gettext ignores LANGUAGE under the plain "C" locale.
            std::setlocale(LC_MESSAGES, "C.UTF-8");
            setenv("LANGUAGE", "de", 1);
            Translation::SetUpTextDomain();
        }
        // Binding the domain again drops the translations gettext has cached meanwhile.
        ~TGermanMessages()
        {
            unsetenv("LANGUAGE");
            Translation::SetUpTextDomain();
        }
    } german;
    ASSERT_EQ(_("Error"), "Fehler");

    ChooseFile(m_folder.filePath("missing.dxf"));
    TFormDxfInput dialog;

    const auto messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Title, "Fehler");
    EXPECT_TRUE(messages[0].Text.startsWith("Fehler #8747: Error #90: Cannot read DXF file: "));
    EXPECT_EQ(dialog.windowTitle(), "Dxf Input");
}

} // namespace
