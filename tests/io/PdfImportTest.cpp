#include "io/PdfFixture.h"

#include "foundation/Brevix.h"
#include "io/PdfImport.h"
#include "platform/IniFile.h"
#include "platform/ScriptedModalInteraction.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using TCallKind = ScriptedModalInteraction::TCallKind;

class PdfImportTest : public ::testing::Test {
protected:
    QString Pdf(const std::vector<TPdfFixturePage> &pages, const QString &name = "doc.pdf")
    {
        const QString fileName = folder.filePath(name);
        WritePdf(fileName, pages);
        return fileName;
    }
    QString TwoPages()
    {
        return Pdf(
            {{QSizeF(612, 792), QRectF(0, 0, 306, 396)}, {QSizeF(400, 300), QRectF(), Qt::blue}});
    }
    QString FileOf(const QByteArray &bytes)
    {
        const QString fileName = folder.filePath("damaged.pdf");
        QFile file(fileName);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return fileName;
    }
    void TypeDpi(const QString &text)
    {
        form.ComboEditDpi()->setEditText(text);
        emit form.ComboEditDpi()->lineEdit()->editingFinished();
    }
    void TypePage(const QString &text)
    {
        form.EditPageNumber()->setText(text);
        emit form.EditPageNumber()->editingFinished();
    }
    QString Pixels() const { return form.LabelPixel()->text(); }

    QTemporaryDir folder;
    ScriptedModalInteraction modal;
    TFormPdfImport form;
};

TEST_F(PdfImportTest, StartsAt72DpiWithoutDocument)
{
    EXPECT_EQ(form.windowTitle(), "PDF Import");
    EXPECT_EQ(form.Dpi(), 72);
    EXPECT_EQ(form.PageCount(), 0);
    EXPECT_TRUE(form.FileName().isEmpty());
    EXPECT_EQ(form.EditPageNumber()->text(), "0");
    EXPECT_EQ(form.ComboEditDpi()->currentText(), "72");
    EXPECT_EQ(form.LabelPages()->text(), "0 / 0");
    EXPECT_EQ(form.LabelPixel()->text(), "0 x 0");
}

TEST_F(PdfImportTest, LetterPageRendersItsPointsTimesTheResolution)
{
    const QString fileName = TwoPages();
    form.LoadPdf(fileName);
    ASSERT_EQ(form.FileName(), fileName);
    EXPECT_EQ(form.LabelFileName()->text(), fileName);
    EXPECT_EQ(form.PageNumber(), 1);
    EXPECT_EQ(form.LabelPages()->text(), "1 / 2");
    EXPECT_EQ(form.EditPageNumber()->text(), "1");

    const struct {
        QString Typed;
        QSize Expected;
    } cases[] = {{"72", {612, 792}}, {"300", {2550, 3300}}, {"96", {816, 1056}}};
    for (const auto &c : cases) {
        TypeDpi(c.Typed);
        EXPECT_EQ(form.PageBitmap().size(), c.Expected) << c.Typed.toStdString();
        EXPECT_EQ(Pixels(), QString("%1 x %2").arg(c.Expected.width()).arg(c.Expected.height()));
        // The rectangle shows the page inside its 4-pixel outline.
        EXPECT_EQ(form.RectanglePdf()->size(), c.Expected + QSize(8, 8));
    }
    EXPECT_TRUE(modal.Calls().empty());
}

TEST_F(PdfImportTest, TallPageLowersTheResolutionToFit8192Pixels)
{
    form.LoadPdf(Pdf({{QSizeF(768, 1024), QRectF()}}));
    TypeDpi("600");
    EXPECT_EQ(form.Dpi(), 576);
    EXPECT_EQ(form.ComboEditDpi()->currentText(), "576");
    EXPECT_EQ(form.PageBitmap().size(), QSize(6144, 8192));
}

TEST_F(PdfImportTest, WidePageLowersTheResolutionByItsWidth)
{
    form.LoadPdf(Pdf({{QSizeF(2000, 500), QRectF()}}));
    TypeDpi("600");
    EXPECT_EQ(form.Dpi(), 294); // 589824 / 2000
    EXPECT_EQ(Pixels(), "8167 x 2042");
}

TEST_F(PdfImportTest, HugeTypedResolutionIsLoweredLikeAnyOtherTooLargeOne)
{
    form.LoadPdf(TwoPages());
    TypeDpi("2000000000");
    // Width first: 589824 / 612 = 963 still leaves 10593 pixels of height; 589824 / 792 = 744.
    EXPECT_EQ(form.Dpi(), 744);
    EXPECT_EQ(Pixels(), "6324 x 8184");
    EXPECT_TRUE(modal.CallsOf(TCallKind::Message).empty());
}

TEST_F(PdfImportTest, ZeroOrNegativeResolutionRendersAt36Dpi)
{
    form.LoadPdf(TwoPages());
    for (const QString typed : {"0", "-5"}) {
        TypeDpi("120");
        TypeDpi(typed);
        EXPECT_EQ(form.Dpi(), 36) << typed.toStdString();
        EXPECT_EQ(form.ComboEditDpi()->currentText(), "36");
        EXPECT_EQ(Pixels(), "306 x 396");
    }
}

TEST_F(PdfImportTest, TextThatIsNoResolutionCountsAs72)
{
    form.LoadPdf(TwoPages());
    TypeDpi("300");
    TypeDpi("abc");
    EXPECT_EQ(form.Dpi(), 72);
    EXPECT_EQ(Pixels(), "612 x 792");
}

TEST_F(PdfImportTest, PageChoiceStaysWithinTheDocument)
{
    form.LoadPdf(TwoPages());
    const struct {
        const char *Step;
        std::function<void()> Act;
        int Page;
        QString PixelText;
    } steps[] = {
        {"left on page 1", [&] { form.SpeedButtonLeft()->click(); }, 1, "612 x 792"},
        {"right", [&] { form.SpeedButtonRight()->click(); }, 2, "400 x 300"},
        {"right on the last page", [&] { form.SpeedButtonRight()->click(); }, 2, "400 x 300"},
        {"typed beyond the last", [&] { TypePage("99"); }, 2, "400 x 300"},
        {"empty field", [&] { TypePage(""); }, 1, "612 x 792"},
        {"typed 0",
         [&] {
             TypePage("2");
             TypePage("0");
         },
         1, "612 x 792"},
    };
    for (const auto &step : steps) {
        step.Act();
        EXPECT_EQ(form.PageNumber(), step.Page) << step.Step;
        EXPECT_EQ(form.EditPageNumber()->text(), QString::number(step.Page)) << step.Step;
        EXPECT_EQ(form.LabelPages()->text(), QString("%1 / 2").arg(step.Page)) << step.Step;
        EXPECT_EQ(Pixels(), step.PixelText) << step.Step;
    }
}

TEST_F(PdfImportTest, StepsFromTheLargestTypedNumbersStayWithinTheDocument)
{
    form.LoadPdf(TwoPages());
    // Typed but not yet confirmed: the arrow buttons read the field as it stands.
    form.EditPageNumber()->setText("2147483647");
    form.SpeedButtonRight()->click();
    EXPECT_EQ(form.PageNumber(), 2);
    form.EditPageNumber()->setText("-2147483648");
    form.SpeedButtonLeft()->click();
    EXPECT_EQ(form.PageNumber(), 1);
}

TEST_F(PdfImportTest, PageNumberFieldAcceptsOnlyDigits)
{
    QString text = "-3a";
    int position = 0;
    EXPECT_EQ(form.EditPageNumber()->validator()->validate(text, position), QValidator::Invalid);
}

TEST_F(PdfImportTest, UnpaintedAreasComeOutWhiteAndPaintedPixelsKeepTheirAlpha)
{
    form.LoadPdf(Pdf({{QSizeF(200, 100), QRectF(0, 0, 50, 50), QColor(0, 0, 255, 128)},
                      {QSizeF(200, 100), QRectF(0, 0, 50, 50), QColor(255, 0, 0)}}));
    const QImage translucent = form.PageBitmap();
    ASSERT_EQ(translucent.size(), QSize(200, 100));
    EXPECT_EQ(translucent.pixel(150, 80), 0xFFFFFFFFu);
    const int alpha = qAlpha(translucent.pixel(20, 20));
    EXPECT_GT(alpha, 100);
    EXPECT_LT(alpha, 160);

    form.SetPage(2);
    const QImage opaque = form.PageBitmap();
    EXPECT_EQ(opaque.pixel(20, 20), 0xFFFF0000u);
    EXPECT_EQ(opaque.pixel(150, 80), 0xFFFFFFFFu);
}

TEST_F(PdfImportTest, MissingFileFailsWithoutMessage)
{
    form.LoadPdf(folder.filePath("none.pdf"));
    EXPECT_TRUE(form.FileName().isEmpty());
    EXPECT_TRUE(modal.Calls().empty());
}

TEST_F(PdfImportTest, DamagedFilesAreReportedAs150)
{
    QByteArray truncated;
    {
        QFile file(TwoPages());
        file.open(QIODevice::ReadOnly);
        truncated = file.readAll().left(40);
    }
    const QByteArray cases[] = {QByteArray("not a PDF at all"), QByteArray(), truncated,
                                QByteArray(5000, '\xff')};
    for (const QByteArray &bytes : cases) {
        ScriptedModalInteraction messages;
        form.LoadPdf(FileOf(bytes));
        EXPECT_TRUE(form.FileName().isEmpty());
        const auto shown = messages.CallsOf(TCallKind::Message);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].Title, "Internal Error");
        EXPECT_TRUE(shown[0].Text.startsWith("Internal Error #150: Open PDF file failed."))
            << shown[0].Text.toStdString();
    }
}

TEST_F(PdfImportTest, PasswordProtectedDocumentIsReportedAs150)
{
    // Standard security with check values that no empty password matches.
    const QByteArray user(32, '\x5a'), owner(32, '\x33');
    form.LoadPdf(
        FileOf("%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n"
               "2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n"
               "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 100 100]>>endobj\n"
               "4 0 obj<</Filter/Standard/V 1/R 2/O<" +
               owner.toHex() + ">/U<" + user.toHex() +
               ">/P -4>>endobj\ntrailer<</Root 1 0 R/Encrypt 4 0 R"
               "/ID[<00112233445566778899AABBCCDDEEFF><00112233445566778899AABBCCDDEEFF>]>>"
               "\n%%EOF\n"));
    EXPECT_TRUE(form.FileName().isEmpty());
    const auto shown = modal.CallsOf(TCallKind::Message);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].Text.startsWith("Internal Error #150: Open PDF file failed.\n\n"
                                         "The document is protected by a password."))
        << shown[0].Text.toStdString();
}

TEST_F(PdfImportTest, DocumentWithoutPagesFails)
{
    form.LoadPdf(FileOf("%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n"
                        "2 0 obj<</Type/Pages/Kids[]/Count 0>>endobj\n"
                        "trailer<</Root 1 0 R>>\n%%EOF\n"));
    EXPECT_TRUE(form.FileName().isEmpty());
    EXPECT_EQ(form.PageCount(), 0);
}

struct TFailingPdfCase {
    const char *Name;
    QByteArray Bytes; // empty: the file does not exist
};

void PrintTo(const TFailingPdfCase &value, std::ostream *out)
{
    *out << value.Name;
}

class PdfImportAfterFailure : public PdfImportTest,
                              public ::testing::WithParamInterface<TFailingPdfCase> {};

// A file that fails after a good one leaves nothing of the good one's page to import.
TEST_P(PdfImportAfterFailure, DialogShowsNoPage)
{
    form.LoadPdf(TwoPages());
    ASSERT_EQ(Pixels(), "612 x 792");
    ASSERT_TRUE(form.ButtonImport()->isEnabled());

    const QString failing =
        GetParam().Bytes.isEmpty() ? folder.filePath("missing.pdf") : FileOf(GetParam().Bytes);
    form.LoadPdf(failing);

    EXPECT_TRUE(form.FileName().isEmpty());
    EXPECT_TRUE(form.PageBitmap().isNull());
    EXPECT_EQ(form.PageCount(), 0);
    EXPECT_EQ(form.PageNumber(), 0);
    EXPECT_EQ(Pixels(), "0 x 0");
    EXPECT_EQ(form.LabelPages()->text(), "0 / 0");
    EXPECT_EQ(form.EditPageNumber()->text(), "0");
    EXPECT_EQ(form.LabelFileName()->text(), ".");
    EXPECT_TRUE(form.RectanglePdf()->pixmap().isNull());
    EXPECT_EQ(form.RectanglePdf()->size(), QSize(8, 8));
    EXPECT_FALSE(form.ButtonImport()->isEnabled());
    form.open();
    form.ButtonImportClick();
    EXPECT_TRUE(form.isVisible());
    form.ButtonCancel()->click();
    EXPECT_EQ(form.Dpi(), 72);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PdfImportAfterFailure,
    ::testing::Values(TFailingPdfCase{"MissingFile", QByteArray()},
                      TFailingPdfCase{"NoPages",
                                      "%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n"
                                      "2 0 obj<</Type/Pages/Kids[]/Count 0>>endobj\n"
                                      "trailer<</Root 1 0 R>>\n%%EOF\n"},
                      TFailingPdfCase{"NotAPdf", "not a PDF at all"}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST_F(PdfImportTest, PageTooLargeForAnyResolutionIsRefused)
{
    // 700000 points would need less than 1 dpi to fit 8192 pixels.
    form.LoadPdf(FileOf("%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n"
                        "2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n"
                        "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 700000 10]>>endobj\n"
                        "trailer<</Root 1 0 R>>\n%%EOF\n"));
    EXPECT_TRUE(form.FileName().isEmpty());
    EXPECT_TRUE(form.PageBitmap().isNull());
    EXPECT_GE(form.Dpi(), 1);
    const auto shown = modal.CallsOf(TCallKind::Message);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].Text.startsWith("Internal Error #151:")) << shown[0].Text.toStdString();
}

TEST_F(PdfImportTest, OkIsRefusedWhileThePageCannotBeRendered)
{
    form.LoadPdf(FileOf("%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n"
                        "2 0 obj<</Type/Pages/Kids[3 0 R 4 0 R]/Count 2>>endobj\n"
                        "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 100 50]>>endobj\n"
                        "4 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 700000 10]>>endobj\n"
                        "trailer<</Root 1 0 R>>\n%%EOF\n"));
    ASSERT_FALSE(form.FileName().isEmpty());
    form.open();
    form.SpeedButtonRight()->click();
    ASSERT_EQ(form.PageNumber(), 2);
    EXPECT_TRUE(form.PageBitmap().isNull());
    EXPECT_FALSE(form.ButtonImport()->isEnabled());
    form.ButtonImportClick();
    EXPECT_TRUE(form.isVisible());

    form.SpeedButtonLeft()->click();
    form.ButtonImport()->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.PageBitmap().size(), QSize(100, 50));
}

TEST_F(PdfImportTest, ResolutionIsKeptAndPageRestartsWithTheNextDocument)
{
    form.LoadPdf(TwoPages());
    form.SetPage(2);
    TypeDpi("120");
    form.open();
    form.ButtonCancel()->click();
    EXPECT_EQ(form.result(), QDialog::Rejected);

    form.LoadPdf(Pdf({{QSizeF(144, 72), QRectF()}, {QSizeF(72, 72), QRectF()}}, "next.pdf"));
    EXPECT_EQ(form.PageNumber(), 1);
    EXPECT_EQ(form.Dpi(), 120);
    EXPECT_EQ(Pixels(), "240 x 120");
}

TEST_F(PdfImportTest, OkClosesWithThePageBitmapAndSavesThePlacement)
{
    form.LoadPdf(TwoPages());
    form.open();
    form.ButtonImport()->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.PageBitmap().size(), QSize(612, 792));
    EXPECT_EQ(form.PageBitmap().pixel(10, 10), 0xFFFF0000u);

    const IniFile ini(GetIniFileName());
    EXPECT_TRUE(ini.SectionExists("TFormPdfImport"));
    EXPECT_TRUE(ini.KeyExists("TFormPdfImport", "Bottom"));
}

TEST_F(PdfImportTest, ShowingAppliesTheSavedPlacement)
{
    IniFile ini(GetIniFileName());
    ASSERT_TRUE(ini.WriteInteger("TFormPdfImport", "Left", 40));
    ASSERT_TRUE(ini.WriteInteger("TFormPdfImport", "Top", 30));
    ASSERT_TRUE(ini.WriteInteger("TFormPdfImport", "Right", 540));
    ASSERT_TRUE(ini.WriteInteger("TFormPdfImport", "Bottom", 430));
    form.open();
    EXPECT_EQ(form.normalGeometry().size(), QSize(500, 400));
    form.reject();
}

} // namespace
