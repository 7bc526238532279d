#include "io/PrintFixture.h"

#include "common/FileSizeLimit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfDocument>
#include <QPrinterInfo>
#include <QPushButton>

namespace {

using TCallKind = ScriptedModalInteraction::TCallKind;
using PrintPreviewTest = PrintPreviewFixture;

constexpr QRgb Red = 0xFFFF0000, Green = 0xFF00FF00, Blue = 0xFF0000FF;

QString SavePicture(const QString &fileName, QSize size, QColor colour)
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(colour);
    picture.save(fileName);
    return fileName;
}

TEST_F(PrintPreviewTest, RectangleCoversItsPercentOfThePaper)
{
    ASSERT_TRUE(Preview("[Object001]\nType=Rectangle\nX=10\nY=20\nWidth=30\nHeight=40\n"
                        "FillColor=0xFFFF0000\n"));
    EXPECT_TRUE(NearlyEqual(PixelsOf(Paper(), Red), PaperRect(10, 20, 30, 40)));
    EXPECT_TRUE(NearlyEqual(InkedPixels(Paper()), PaperRect(10, 20, 30, 40)));
}

TEST_F(PrintPreviewTest, PaperIsThePrinterPageInPixels)
{
    EXPECT_EQ(Paper().size(), QSize(preview.Printer().width(), preview.Printer().height()));
    EXPECT_NEAR(Paper().width(), 210 / 25.4 * 96, 1);
    EXPECT_NEAR(Paper().height(), 297 / 25.4 * 96, 1);
}

TEST_F(PrintPreviewTest, MissingPlacementKeysTakeTheirDefaults)
{
    ASSERT_TRUE(Preview("[Object001]\nType=RECTANGLE\n"));
    EXPECT_TRUE(NearlyEqual(PixelsOf(Paper(), 0xFF000000), PaperRect(0, 0, 10, 10)));
}

TEST_F(PrintPreviewTest, ColoursTakeDecimalOrEitherHexadecimalSpelling)
{
    const struct {
        QByteArray Value;
        QRgb Expected;
    } cases[] = {{"0xFF00FF00", Green},
                 {"$FF00FF00", Green},
                 {"4278255360", 0xFF000000}, // beyond 32 bits signed: no number, the default
                 {"-16711936", Green},
                 {"green", 0xFF000000}};
    for (const auto &c : cases) {
        preview.SetupPaper();
        ASSERT_TRUE(Preview(
            "[Object001]\nType=Rectangle\nWidth=50\nHeight=50\nFillColor=" + c.Value + "\n"));
        EXPECT_EQ(Paper().pixel(10, 10), c.Expected) << c.Value.toStdString();
    }
}

TEST_F(PrintPreviewTest, ListRunsFrom001ToTheFirstGapAndSkipsUnknownTypes)
{
    ASSERT_TRUE(Preview("[Object000]\nType=Rectangle\nX=80\nFillColor=0xFF00FF00\n"
                        "[Object001]\nType=Rectangle\nX=0\nFillColor=0xFFFF0000\n"
                        "[Object002]\nType=Circle\nX=20\nFillColor=0xFF00FF00\n"
                        "[Object003]\nType=Rectangle\nX=40\nFillColor=0xFF0000FF\n"
                        "[Object005]\nType=Rectangle\nX=60\nFillColor=0xFF00FF00\n"));
    EXPECT_FALSE(PixelsOf(Paper(), Red).isEmpty());
    EXPECT_TRUE(NearlyEqual(PixelsOf(Paper(), Blue), PaperRect(40, 0, 10, 10)));
    EXPECT_TRUE(PixelsOf(Paper(), Green).isEmpty());
}

TEST_F(PrintPreviewTest, TextWithoutValuePrintsNullAndEmptyValuePrintsNothing)
{
    ASSERT_TRUE(Preview("[Object001]\nType=Text\nValue=\nX=10\nY=10\nWidth=80\nHeight=20\n"));
    EXPECT_TRUE(InkedPixels(Paper()).isEmpty());

    ASSERT_TRUE(Preview("[Object001]\nType=Text\nX=10\nY=10\nWidth=80\nHeight=20\n"
                        "FontSize100=400\n"));
    const QRect ink = InkedPixels(Paper());
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(PaperRect(10, 10, 80, 20).contains(ink));
    // Black letters by default, left-aligned, centred vertically in the box.
    EXPECT_FALSE(PixelsOf(Paper(), 0xFF000000).isEmpty());
    EXPECT_NEAR(ink.left(), PaperRect(10, 10, 80, 20).left(), 10);
    EXPECT_NEAR(ink.center().y(), PaperRect(10, 10, 80, 20).center().y(), 15);
}

TEST_F(PrintPreviewTest, TextIsAlignedAsAsked)
{
    const QRect box = PaperRect(10, 10, 80, 10);
    const struct {
        QByteArray Align;
        int Expected; // where the text's ink sits: 0 left, 1 centre, 2 right
    } cases[] = {{"Left", 0}, {"right", 2}, {"RIGHT", 2}, {"Center", 1}, {"middle", 0}};
    for (const auto &c : cases) {
        preview.SetupPaper();
        ASSERT_TRUE(Preview("[Object001]\nType=Text\nValue=Veltis\nX=10\nY=10\nWidth=80\n"
                            "Height=10\nFontSize100=300\nAlign=" +
                            c.Align + "\n"));
        const QRect ink = InkedPixels(Paper());
        ASSERT_FALSE(ink.isEmpty()) << c.Align.toStdString();
        const int expectedCentre = c.Expected == 0   ? box.left() + ink.width() / 2
                                   : c.Expected == 1 ? box.center().x()
                                                     : box.right() - ink.width() / 2;
        EXPECT_NEAR(ink.center().x(), expectedCentre, 8) << c.Align.toStdString();
    }
}

TEST_F(PrintPreviewTest, LongTextWrapsAtWordsWithinTheBox)
{
    ASSERT_TRUE(Preview("[Object001]\nType=Text\nValue=one two three four five six seven\n"
                        "X=10\nY=10\nWidth=20\nHeight=40\nFontSize100=300\n"));
    const QRect ink = InkedPixels(Paper());
    EXPECT_LE(ink.right(), PaperRect(10, 10, 20, 40).right() + 1);
    EXPECT_GT(ink.height(), 3 * 30 * Paper().height() / 96 / 100); // several lines
}

TEST_F(PrintPreviewTest, TextOutlineAndFillTakeTheirOwnColours)
{
    ASSERT_TRUE(Preview("[Object001]\nType=Text\nValue=W\nWidth=90\nHeight=30\n"
                        "FontSize100=2000\nFontColor=0xFFFF0000\nFontStrokeColor=0xFF0000FF\n"));
    EXPECT_FALSE(PixelsOf(Paper(), Red).isEmpty());
    EXPECT_FALSE(PixelsOf(Paper(), Blue).isEmpty());
}

TEST_F(PrintPreviewTest, TextSizeFollowsThePaperHeightOnly)
{
    const QByteArray text = "[Object001]\nType=Text\nValue=H\nWidth=100\nHeight=50\n"
                            "FontSize100=1000\n";
    ASSERT_TRUE(Preview("[Paper]\nOrientation=0\n" + text));
    const int portraitHeight = InkedPixels(Paper()).height();
    ASSERT_TRUE(Preview("[Paper]\nOrientation=1\n" + text));
    ASSERT_GT(Paper().width(), Paper().height());
    const int landscapeHeight = InkedPixels(Paper()).height();
    EXPECT_NEAR(double(landscapeHeight) / portraitHeight, 210.0 / 297.0, 0.05);
}

TEST_F(PrintPreviewTest, PictureFillsOneSideAndIsCentredAlongTheOther)
{
    // A rectangle of about 397 by 393 pixels on A4 at 96 dpi.
    const QRect box = PaperRect(20, 20, 50, 35);
    const struct {
        QSize Picture;
        bool FillsWidth;
    } cases[] = {{{100, 50}, true}, {{50, 100}, false}, {{40, 1000}, false}, {{1000, 40}, true}};
    for (const auto &c : cases) {
        preview.SetupPaper();
        const QString picture = SavePicture(folder.filePath("picture.png"), c.Picture, Qt::red);
        ASSERT_TRUE(preview.DrawImageObject(20, 20, 50, 35, picture, Green));
        const QRect red = PixelsOf(Paper(), Red);
        const std::string name =
            std::to_string(c.Picture.width()) + "x" + std::to_string(c.Picture.height());
        ASSERT_FALSE(red.isEmpty()) << name;
        if (c.FillsWidth) {
            EXPECT_NEAR(red.left(), box.left(), 1) << name;
            EXPECT_NEAR(red.right(), box.right(), 1) << name;
            EXPECT_NEAR(red.center().y(), box.center().y(), 1) << name;
        } else {
            EXPECT_NEAR(red.top(), box.top(), 1) << name;
            EXPECT_NEAR(red.bottom(), box.bottom(), 1) << name;
            EXPECT_NEAR(red.center().x(), box.center().x(), 1) << name;
        }
        // The rest of the rectangle shows the fill colour.
        EXPECT_TRUE(NearlyEqual(InkedPixels(Paper()), box)) << name;
        EXPECT_EQ(Paper().pixel(box.topLeft() + QPoint(1, 1)), Green) << name;
    }
}

TEST_F(PrintPreviewTest, ImageWithoutFileIsSkippedSilently)
{
    ASSERT_TRUE(
        Preview("[Object001]\nType=Image\nFileName=" + folder.filePath("none.png").toUtf8() +
                "\n[Object002]\nType=Image\n"
                "[Object003]\nType=Rectangle\nX=50\nFillColor=0xFFFF0000\n"));
    EXPECT_TRUE(NearlyEqual(InkedPixels(Paper()), PaperRect(50, 0, 10, 10)));
    EXPECT_TRUE(modal.Calls().empty());
}

TEST_F(PrintPreviewTest, PictureThatCannotBeDecodedIsAFailureOfTheLoad)
{
    const QString picture = WriteTextFile(folder.filePath("broken.png"), "\x89PNG broken");
    const QString failure = preview.LoadReport(
        Template("[Object001]\nType=Image\nFileName=" + picture.toUtf8() + "\n"), true);
    EXPECT_TRUE(failure.contains("broken.png")) << failure.toStdString();
}

TEST_F(PrintPreviewTest, OutsideInputNeverBreaksTheDrawing)
{
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage.append(char((i * 7919) % 256));
    const QByteArray cases[] = {
        garbage,
        "[Object001]\nType=Rectangle\nX=2147483647\nY=-2147483648\nWidth=2147483647\n"
        "Height=2147483647\n",
        "[Object001]\nType=Text\nValue=x\nFontSize100=2147483647\nWidth=-50\nHeight=-50\n",
        "[Object001]\nType=Text\nValue=x\nFontSize100=-2147483648\n",
        "[Object001]\nType=Image\nFileName=" + folder.path().toUtf8() + "\n",
        "[Printer]\nResolution=-1\n[Paper]\nOrientation=\n",
        "[Printer]\nResolution=2147483647\n[Object001]\nType=Text\nValue=x\n",
        "[Object001\nType=Text\n=\n[]\n",
    };
    for (const QByteArray &text : cases) {
        preview.Printer().setResolution(96);
        preview.SetupPaper();
        preview.LoadReport(Template(text), true);
        EXPECT_LE(double(Paper().width()) * Paper().height(), 8192.0 * 8192.0);
    }
}

TEST_F(PrintPreviewTest, TemplateResolutionAppliesFrom72DotsPerInch)
{
    const struct {
        QByteArray Value;
        int Resolution; // the field afterwards
        int Printer;    // the printer's resolution afterwards
    } cases[] = {{"Default", 0, 96}, {"71", 71, 96},    {"abc", -1, 96},
                 {"72", 72, 72},     {"300", 300, 300}, {"dEfAuLt", 300, 300}};
    for (const auto &c : cases) {
        ASSERT_TRUE(Preview("[Printer]\nResolution=" + c.Value + "\n"));
        EXPECT_EQ(preview.Resolution(), c.Resolution) << c.Value.toStdString();
        EXPECT_EQ(preview.Printer().resolution(), c.Printer) << c.Value.toStdString();
        EXPECT_NEAR(Paper().width(), 210 / 25.4 * c.Printer, 2) << c.Value.toStdString();
    }
}

TEST_F(PrintPreviewTest, HugeTemplateResolutionKeepsThePaperImageBounded)
{
    ASSERT_TRUE(Preview("[Printer]\nResolution=20000\n"
                        "[Object001]\nType=Rectangle\nX=50\nWidth=50\nFillColor=0xFFFF0000\n"));
    EXPECT_EQ(preview.Printer().resolution(), 20000);
    const QSize paper = Paper().size();
    EXPECT_LE(double(paper.width()) * paper.height(), 8192.0 * 8192.0);
    EXPECT_NEAR(double(paper.width()) / paper.height(), 210.0 / 297.0, 0.001);
    EXPECT_EQ(Paper().pixel(paper.width() * 3 / 4, paper.height() / 20), Red);
    EXPECT_EQ(Paper().pixel(paper.width() / 4, paper.height() / 20), 0xFFFFFFFFu);
}

TEST_F(PrintPreviewTest, TemplateOrientationAppliesWhileNoPrinterIsChosen)
{
    const struct {
        QByteArray Value;
        QPageLayout::Orientation Expected;
    } cases[] = {{"1", QPageLayout::Landscape},
                 {"0", QPageLayout::Portrait},
                 {"landscape", QPageLayout::Landscape},
                 {"Default", QPageLayout::Landscape}};
    for (const auto &c : cases) {
        ASSERT_TRUE(Preview("[Paper]\nOrientation=" + c.Value + "\n"));
        EXPECT_EQ(preview.Printer().pageLayout().orientation(), c.Expected)
            << c.Value.toStdString();
    }
    EXPECT_FALSE(preview.PrinterChosen());
}

TEST_F(PrintPreviewTest, PrinterListSelectsTheLastExactMatchOfTheActivePrinter)
{
    const struct {
        QStringList Names;
        QString Active;
        int Selected;
    } cases[] = {{{"Office", "Lab", "Office"}, "Office", 2},
                 {{"Office", "Lab"}, "office", -1},
                 {{}, "Office", -1}};
    for (const auto &c : cases) {
        TFormPrintPreview fresh;
        fresh.Printer().setOutputFormat(QPrinter::PdfFormat);
        QStringList activatedHere;
        QString active = c.Active;
        fresh.SetPrinterCatalog({[&] { return c.Names; }, [&] { return active; },
                                 [&](const QString &name) { activatedHere << name; }});
        fresh.FillPrinterList();
        EXPECT_EQ(fresh.ComboBoxPrinter()->count(), c.Names.size());
        EXPECT_EQ(fresh.ComboBoxPrinter()->currentIndex(), c.Selected);
        EXPECT_EQ(fresh.PrinterChosen(), c.Selected >= 0);
        EXPECT_EQ(activatedHere, c.Selected >= 0 ? QStringList{c.Active} : QStringList());
        const bool any = !c.Names.isEmpty();
        EXPECT_EQ(fresh.ComboBoxPrinter()->isEnabled(), any);
        EXPECT_EQ(fresh.ButtonPrint()->isEnabled(), any);
        EXPECT_EQ(fresh.ButtonSetup()->isEnabled(), any);
    }
}

TEST_F(PrintPreviewTest, TemplatePrinterCountsOnlyUntilAPrinterIsChosen)
{
    UsePrinters({"Office", "Lab", "lab"}, "Missing");
    preview.FillPrinterList();
    ASSERT_FALSE(preview.PrinterChosen());

    const QByteArray text = "[Printer]\nName=LAB\n[Paper]\nOrientation=1\n"
                            "[Object001]\nType=Rectangle\nFillColor=0xFFFF0000\n";
    ASSERT_TRUE(Preview(text));
    EXPECT_EQ(preview.ComboBoxPrinter()->currentIndex(), 1);
    EXPECT_EQ(activated, QStringList{"Lab"});
    EXPECT_TRUE(preview.PrinterChosen());
    EXPECT_TRUE(NearlyEqual(PixelsOf(Paper(), Red), PaperRect(0, 0, 10, 10)));

    // Once chosen, later templates change neither printer nor orientation.
    const auto orientation = preview.Printer().pageLayout().orientation();
    preview.FillPrinterList();
    ASSERT_TRUE(Preview("[Printer]\nName=Office\n[Paper]\nOrientation=0\n"));
    EXPECT_EQ(activePrinter, "Lab");
    EXPECT_EQ(preview.Printer().pageLayout().orientation(), orientation);
}

TEST_F(PrintPreviewTest, TemplatePrinterMissingFromTheListStillDrawsTheReport)
{
    UsePrinters({"Office"}, "Missing"); // installed since the list was last filled
    ASSERT_TRUE(Preview("[Printer]\nName=office\n"
                        "[Object001]\nType=Rectangle\nFillColor=0xFFFF0000\n"));
    EXPECT_FALSE(preview.PrinterChosen());
    EXPECT_TRUE(NearlyEqual(PixelsOf(Paper(), Red), PaperRect(0, 0, 10, 10)));
}

TEST_F(PrintPreviewTest, ChoosingAPrinterReloadsTheReport)
{
    UsePrinters({"Office", "Lab"}, "Office");
    preview.FillPrinterList();
    ASSERT_TRUE(Preview("[Object001]\nType=Rectangle\nFillColor=0xFFFF0000\n"));
    preview.ComboBoxPrinter()->setCurrentIndex(1);
    EXPECT_EQ(activePrinter, "Lab");
    EXPECT_FALSE(PixelsOf(Paper(), Red).isEmpty());
}

TEST_F(PrintPreviewTest, PrintsOnTheProgramsPrinterWhenGivenOne)
{
    QPrinter program;
    program.setOutputFormat(QPrinter::PdfFormat);
    program.setDocName("Title of the program");
    TFormPrintPreview shared(nullptr, &program);
    EXPECT_EQ(&shared.Printer(), &program);
    EXPECT_EQ(program.docName(), "Title of the program");
    EXPECT_EQ(preview.Printer().docName(), "Korvan Veltis");
}

TEST_F(PrintPreviewTest, MissingReportIsReportedAs36)
{
    const QString missing = folder.filePath("gone.def");
    EXPECT_TRUE(preview.LoadReport(missing, true).isEmpty());
    EXPECT_TRUE(preview.ReportFileName().isEmpty());
    const auto shown = modal.CallsOf(TCallKind::Message);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].Text.startsWith("Error #36: Report file not found.\n\n" + missing))
        << shown[0].Text.toStdString();
}

TEST_F(PrintPreviewTest, AcceptedSetupChoosesThePrinterAndReloads)
{
    ASSERT_TRUE(Preview("[Object001]\nType=Rectangle\nFillColor=0xFFFF0000\n"));
    preview.RunPrinterSetup = [](QPrinter &printer) {
        printer.setPageOrientation(QPageLayout::Landscape);
        return true;
    };
    preview.ButtonSetupClick();
    EXPECT_TRUE(preview.PrinterChosen());
    EXPECT_GT(Paper().width(), Paper().height());
    EXPECT_TRUE(NearlyEqual(PixelsOf(Paper(), Red), PaperRect(0, 0, 10, 10)));
}

TEST_F(PrintPreviewTest, RefusedSetupChangesNothing)
{
    preview.RunPrinterSetup = [](QPrinter &) { return false; };
    preview.ButtonSetupClick();
    EXPECT_FALSE(preview.PrinterChosen());
    EXPECT_TRUE(modal.Calls().empty());
}

TEST_F(PrintPreviewTest, SetupWithoutReportReports36WithoutDetail)
{
    preview.RunPrinterSetup = [](QPrinter &) { return true; };
    preview.ButtonSetupClick();
    const auto shown = modal.CallsOf(TCallKind::Message);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].Text.startsWith("Error #36: Report file not found.\n\n"));
    // No detail: the next paragraph is the program's name and version.
    EXPECT_FALSE(shown[0].Text.section("\n\n", 1, 1).contains('/')) << shown[0].Text.toStdString();
}

TEST_F(PrintPreviewTest, ClosingDeletesTheCopyAndTheScreenshotButNotTheTemplatesPictures)
{
    const QString screenshot = SavePicture(folder.filePath("Veltis_1.jpg"), {40, 30}, Qt::red);
    const QString logo = SavePicture(folder.filePath("logo.png"), {40, 30}, Qt::blue);
    const QString copy =
        Template("[Object001]\nType=Image\nFileName=" + screenshot.toUtf8() +
                 "\n[Object002]\nType=Image\nX=50\nFileName=" + logo.toUtf8() + "\n");
    preview.SetScreenshotFileName(screenshot);
    preview.LoadReport(copy, true);
    preview.LoadReport(copy, true);
    EXPECT_EQ(preview.TempFiles(), (QStringList{copy, screenshot}));

    preview.open();
    preview.reject();
    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_FALSE(QFileInfo::exists(screenshot));
    EXPECT_TRUE(QFileInfo::exists(logo));
    EXPECT_TRUE(preview.TempFiles().isEmpty());
    EXPECT_TRUE(preview.ReportFileName().isEmpty());
}

TEST_F(PrintPreviewTest, PrintPutsTheSameObjectsOnOnePdfPage)
{
    const QString pdf = folder.filePath("printed.pdf");
    modal.QueueFileName(pdf);
    const QString picture = SavePicture(folder.filePath("picture.png"), {200, 100}, Qt::blue);
    const QString copy = Template("[Object001]\nType=Rectangle\nX=10\nY=10\nWidth=30\nHeight=20\n"
                                  "FillColor=0xFFFF0000\n"
                                  "[Object002]\nType=Text\nValue=Veltis\nX=10\nY=40\nWidth=80\n"
                                  "Height=10\nFontSize100=400\n"
                                  "[Object003]\nType=Image\nX=50\nY=60\nWidth=40\nHeight=20\n"
                                  "FileName=" +
                                  picture.toUtf8() + "\n");
    ASSERT_TRUE(preview.LoadReport(copy, true).isEmpty());
    const QImage shown = Paper();
    preview.ButtonPrintClick();
    const auto asked = modal.CallsOf(TCallKind::SaveFileName);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].FileRequest.DefaultSuffix, "pdf");
    EXPECT_EQ(asked[0].FileRequest.FileName, "Korvan Veltis.pdf");
    EXPECT_TRUE(modal.CallsOf(TCallKind::Message).empty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    QPdfDocument printed;
    ASSERT_EQ(printed.load(pdf), QPdfDocument::Error::None);
    ASSERT_EQ(printed.pageCount(), 1);
    const QImage page = printed.render(0, shown.size());
    // Left in the build folder for anyone to look at.
    page.save(QDir(QCoreApplication::applicationDirPath()).filePath("../printed-page.png"));
    EXPECT_TRUE(NearlyEqual(PixelsWhere(page,
                                        [](QRgb p) {
                                            return qRed(p) > 200 && qGreen(p) < 50 &&
                                                   qBlue(p) < 50 && qAlpha(p) == 255;
                                        }),
                            PaperRect(10, 10, 30, 20)));
    const QRect blue = PixelsWhere(page, [](QRgb p) {
        return qBlue(p) > 200 && qRed(p) < 50 && qGreen(p) < 50 && qAlpha(p) == 255;
    });
    EXPECT_TRUE(PaperRect(50, 60, 40, 20).adjusted(-1, -1, 1, 1).contains(blue));
    EXPECT_FALSE(PixelsWhere(page, [](QRgb p) {
                     return qAlpha(p) == 255 && qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60;
                 }).isEmpty());
}

TEST_F(PrintPreviewTest, PrintedPageMatchesThePreviewWhenTheTemplateChangedTheResolution)
{
    // With a printer chosen the paper keeps its size while the template sets 300 dpi.
    UsePrinters({"Office"}, "Office");
    preview.FillPrinterList();
    const QString pdf = folder.filePath("printed.pdf");
    modal.QueueFileName(pdf);
    ASSERT_TRUE(Preview("[Printer]\nResolution=300\n[Object001]\nType=Rectangle\nX=50\nY=50\n"
                        "Width=50\nHeight=50\nFillColor=0xFFFF0000\n"));
    ASSERT_EQ(preview.Printer().resolution(), 300);
    const QSize paperSize = Paper().size();
    preview.ButtonPrintClick();

    QPdfDocument printed;
    ASSERT_EQ(printed.load(pdf), QPdfDocument::Error::None);
    const QImage page = printed.render(0, paperSize);
    EXPECT_TRUE(
        NearlyEqual(PixelsWhere(page, [](QRgb p) { return qRed(p) > 200 && qGreen(p) < 50; }),
                    PaperRect(50, 50, 50, 50)));
}

TEST_F(PrintPreviewTest, PrintOntoAFullDiskTellsTheSystemsReasonAndKeepsTheOldFile)
{
    const QString pdf = WriteTextFile(folder.filePath("printed.pdf"), "old");
    modal.QueueFileName(pdf);
    ASSERT_TRUE(Preview("[Object001]\nType=Rectangle\nX=10\nY=10\nWidth=30\nHeight=20\n"
                        "FillColor=0xFFFF0000\n"));
    {
        const FileSizeLimit diskFull(16);
        preview.ButtonPrintClick();
    }
    const auto shown = modal.CallsOf(TCallKind::Message);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].Text.contains(FileSizeLimit::Reason())) << shown[0].Text.toStdString();
    QFile kept(pdf);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "old");
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(PrintPreviewTest, PrinterThatRefusesTheJobIsReported)
{
    modal.QueueFileName(folder.filePath("no/such/folder/out.pdf"));
    ASSERT_TRUE(Preview("[Object001]\nType=Rectangle\n"));
    preview.ButtonPrintClick();
    const auto shown = modal.CallsOf(TCallKind::Message);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Title, "Error");
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The program's own printer list: the installed printers, then the PDF file entry, so the list
// is never empty and Setup and Print are always there, also on a machine without printers.
TEST_F(PrintPreviewTest, SystemPrinterListEndsWithThePdfFileEntry)
{
    TFormPrintPreview fresh;
    fresh.FillPrinterList();
    QComboBox &list = *fresh.ComboBoxPrinter();
    ASSERT_GE(list.count(), 1);
    EXPECT_EQ(list.itemText(list.count() - 1), "PDF file");
    EXPECT_EQ(list.count(), QPrinterInfo::availablePrinterNames().size() + 1);
    EXPECT_TRUE(list.isEnabled());
    EXPECT_TRUE(fresh.ButtonPrint()->isEnabled());
    EXPECT_TRUE(fresh.ButtonSetup()->isEnabled());
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        // The PDF output is the active printer where no other exists, and counts as chosen.
        EXPECT_EQ(list.currentIndex(), list.count() - 1);
        EXPECT_TRUE(fresh.PrinterChosen());
    }
}

class PdfFilePrinting : public PrintPreviewTest {
protected:
    PdfFilePrinting()
    {
        preview.SetPrinterCatalog(TFormPrintPreview::SystemPrinterCatalog(preview.Printer()));
        preview.Printer().setOutputFormat(QPrinter::NativeFormat);
        preview.FillPrinterList();
        QComboBox &list = *preview.ComboBoxPrinter();
        list.setCurrentIndex(list.findText("PDF file"));
    }
};

TEST_F(PdfFilePrinting, ChoosingTheEntrySwitchesThePrinterToPdfOutput)
{
    EXPECT_EQ(preview.Printer().outputFormat(), QPrinter::PdfFormat);
    EXPECT_TRUE(preview.PrinterChosen());
    // Filled again, the list finds the PDF output as the active printer.
    preview.FillPrinterList();
    EXPECT_EQ(preview.ComboBoxPrinter()->currentText(), "PDF file");
}

TEST_F(PdfFilePrinting, PrintWritesThePageIntoTheFileTheUserNames)
{
    ASSERT_TRUE(Preview("[Object001]\nType=Rectangle\nX=0\nY=0\nWidth=50\nHeight=50\n"
                        "FillColor=0xFF0000FF\n"));
    const QString pdf = folder.filePath("report.pdf");
    modal.QueueFileName(pdf);
    preview.ButtonPrintClick();
    ASSERT_EQ(modal.CallsOf(TCallKind::SaveFileName).size(), 1u);
    EXPECT_TRUE(modal.CallsOf(TCallKind::Message).empty());
    QPdfDocument printed;
    ASSERT_EQ(printed.load(pdf), QPdfDocument::Error::None);
    EXPECT_EQ(printed.pageCount(), 1);

    // The next print suggests the file written last.
    modal.QueueCancel();
    preview.ButtonPrintClick();
    const auto asked = modal.CallsOf(TCallKind::SaveFileName);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].FileRequest.FileName, pdf);
}

TEST_F(PdfFilePrinting, CancelledFileNamePrintsNothing)
{
    ASSERT_TRUE(Preview("[Object001]\nType=Rectangle\n"));
    modal.QueueCancel();
    preview.ButtonPrintClick();
    EXPECT_EQ(modal.CallsOf(TCallKind::SaveFileName).size(), 1u);
    EXPECT_TRUE(modal.CallsOf(TCallKind::Message).empty());
    EXPECT_TRUE(QDir(folder.path()).entryList({"*.pdf"}, QDir::Files).isEmpty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
