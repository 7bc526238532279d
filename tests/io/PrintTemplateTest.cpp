#include "io/PrintFixture.h"

#include "common/FileSizeLimit.h"

#include "document/FrameKuVectorBox.h"
#include "io/PrintTemplate.h"
#include "platform/DrawingScene.h"
#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QGraphicsRectItem>
#include <QImageReader>
#include <QLocale>

namespace {

using TCallKind = ScriptedModalInteraction::TCallKind;

QByteArray FileBytes(const QString &fileName)
{
    QFile file(fileName);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

TEST(PrintTemplateNumbers, IntegersAreDecimalOrHexadecimalAfter0xOrDollar)
{
    const struct {
        const char *Text;
        std::optional<int> Expected;
    } cases[] = {{"12", 12},
                 {" -7 ", -7},
                 {"0x1F", 31},
                 {"$1f", 31},
                 {"$FF000000", static_cast<int>(0xFF000000u)},
                 {"0xFFFFFFFF", -1},
                 {"$", std::nullopt},
                 {"$-1", std::nullopt},
                 {"$1FFFFFFFF", std::nullopt},
                 {"0x", std::nullopt},
                 {"12px", std::nullopt},
                 {"", std::nullopt}};
    for (const auto &c : cases)
        EXPECT_EQ(PrintTemplate::ParseInteger(c.Text), c.Expected) << c.Text;
}

TEST(PrintTemplateNumbers, ObjectSectionsCarryThreeDigits)
{
    EXPECT_EQ(PrintTemplate::ObjectSection(0), "Object000");
    EXPECT_EQ(PrintTemplate::ObjectSection(7), "Object007");
    EXPECT_EQ(PrintTemplate::ObjectSection(100), "Object100");
}

TEST(PrintTemplateFile, DefaultTemplateIsFoundBesideTheProgram)
{
    const QString fileName = PrintTemplate::DefaultTemplateFileName();
    ASSERT_TRUE(QFileInfo(fileName).isFile()) << fileName.toStdString();
    EXPECT_EQ(QFileInfo(fileName).absolutePath(), QCoreApplication::applicationDirPath());

    // It shows the drawing and the date of printing.
    const IniFile ini(fileName);
    QStringList marks;
    for (int number = 1;
         !ini.ReadString(PrintTemplate::ObjectSection(number), "Type", "").isEmpty(); ++number) {
        const QString section = PrintTemplate::ObjectSection(number);
        marks << ini.ReadString(section, "Type", "").toLower() + ":" +
                     ini.ReadString(section, "Name", "").toLower();
    }
    EXPECT_TRUE(marks.contains("image:imageveltis")) << marks.join(' ').toStdString();
    EXPECT_TRUE(marks.contains("text:date")) << marks.join(' ').toStdString();
}

TEST(PrintTemplateFile, DateTextIsShortDateAndTime)
{
    const QDateTime moment(QDate(2026, 3, 4), QTime(5, 6, 7));
    const QString text = PrintTemplate::DateTimeText(moment);
    EXPECT_TRUE(text.startsWith(QLocale().toString(moment.date(), QLocale::ShortFormat) + " "))
        << text.toStdString();
    EXPECT_TRUE(text.contains("07")) << text.toStdString();
}

TEST(PrintTemplateFile, CopyIsFilledInMarkedSectionsFrom000To099)
{
    QTemporaryDir folder;
    const QString copy = WriteTextFile(folder.filePath("copy.def"),
                                       "[Object000]\nName=imageveltis\nType=Image\n"
                                       "[Object001]\nNAME=ImageVeltis\nType=Image\n"
                                       "[Object002]\nName=Date\nType=Image\nFileName=keep.png\n"
                                       "[Object003]\nType=Text\nValue=Größe in µm\n"
                                       "[Object050]\nName=date\nType=Text\nValue=old\n"
                                       "[Object100]\nName=imageveltis\nFileName=own.png\n");
    ASSERT_TRUE(PrintTemplate::FillCopy(copy, "/tmp/shot.jpg", "4.3.26 05:06:07", nullptr));

    const IniFile ini(copy);
    EXPECT_EQ(ini.ReadString("Object000", "FileName", ""), "/tmp/shot.jpg");
    EXPECT_EQ(ini.ReadString("Object001", "FileName", ""), "/tmp/shot.jpg");
    EXPECT_EQ(ini.ReadString("Object002", "Value", ""), "4.3.26 05:06:07");
    EXPECT_EQ(ini.ReadString("Object002", "FileName", ""), "keep.png");
    EXPECT_EQ(ini.ReadString("Object003", "Value", ""), QString("Größe in µm"));
    EXPECT_EQ(ini.ReadString("Object050", "Value", ""), "4.3.26 05:06:07");
    EXPECT_EQ(ini.ReadString("Object100", "FileName", ""), "own.png");
}

class PrintCommandTest : public PrintPreviewFixture {
protected:
    PrintCommandTest()
    {
        QImage picture(200, 100, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        frame.SetBackgroundBitmap(picture);
        frame.SetZoom(1);
        auto *object = new QGraphicsRectItem(50, 25, 100, 50);
        object->setBrush(Qt::blue);
        object->setPen(Qt::NoPen);
        frame.ScrollBoxDraw()->addItem(object);
    }

    // Runs the print command; the stand-in for the modal preview notes what it saw, then
    // closes the dialog as the user would.
    void Print(const QString &templateFileName)
    {
        PrintTemplate::ExecutePrintCommand(frame, preview, templateFileName,
                                           [this](TFormPrintPreview &shown) {
                                               ++shownCount;
                                               copies << shown.ReportFileName();
                                               copyTexts << FileBytes(shown.ReportFileName());
                                               paper = shown.PaperBitmap();
                                               shown.done(QDialog::Rejected);
                                           });
    }

    TFrameKuVectorBox frame;
    int shownCount = 0;
    QStringList copies;
    QList<QByteArray> copyTexts;
    QImage paper;
};

TEST_F(PrintCommandTest, MissingTemplateIsReportedAs787)
{
    const QString missing = folder.filePath("VeltisPrintTemplate.def");
    Print(missing);
    EXPECT_EQ(shownCount, 0);
    const auto shown = modal.CallsOf(TCallKind::Message);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].Text.startsWith(
        "Internal error #787: Report template file not found.\n\n" + missing))
        << shown[0].Text.toStdString();
}

TEST_F(PrintCommandTest, PreviewShowsTheDrawingAndTheDateAndClosingRemovesTheRunsFiles)
{
    const QByteArray text = "[Object001]\nType=Image\nName=ImageVELTIS\nX=0\nY=0\nWidth=100\n"
                            "Height=50\n"
                            "[Object002]\nType=Text\nName=date\nValue=\nX=0\nY=60\nWidth=100\n"
                            "Height=10\nFontSize100=300\n";
    const QString templateFile = WriteTextFile(folder.filePath("template.def"), text);
    Print(templateFile);
    ASSERT_EQ(shownCount, 1) << (modal.Calls().empty() ? "" : modal.Calls()[0].Text.toStdString());
    EXPECT_EQ(FileBytes(templateFile), text);

    const QString copy = copies[0];
    EXPECT_TRUE(QFileInfo(copy).fileName().startsWith("VeltisPrn_"));
    EXPECT_TRUE(copy.endsWith(".def"));
    const QString copyText = QString::fromUtf8(copyTexts[0]);
    const QRegularExpression screenshotLine("FileName=(\\S+Veltis_\\d+\\.jpg)");
    const auto match = screenshotLine.match(copyText);
    ASSERT_TRUE(match.hasMatch()) << copyText.toStdString();
    EXPECT_TRUE(copyText.contains(
        "Value=" + PrintTemplate::DateTimeText(QDateTime::currentDateTime()).left(6)));

    // The picture fills the width of the paper with the object over it; the date is printed.
    const QColor left = paper.pixelColor(5, PaperRect(0, 0, 100, 50).center().y());
    EXPECT_GT(left.red(), 200);
    EXPECT_LT(left.blue(), 60);
    const QRect blue = PixelsWhere(paper, [](QRgb p) { return qBlue(p) > 200 && qRed(p) < 60; });
    EXPECT_NEAR(blue.center().x(), paper.width() / 2, 3);
    EXPECT_FALSE(InkedPixels(paper.copy(PaperRect(0, 60, 100, 10))).isEmpty());

    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_FALSE(QFileInfo::exists(match.captured(1)));
    EXPECT_TRUE(modal.Calls().empty());
}

TEST_F(PrintCommandTest, EachRunMakesItsOwnCopy)
{
    const QString templateFile = WriteTextFile(folder.filePath("template.def"),
                                               "[Object001]\nType=Image\nName=imageveltis\n");
    Print(templateFile);
    Print(templateFile);
    ASSERT_EQ(copies.size(), 2);
    EXPECT_NE(copies[0], copies[1]);
    EXPECT_NE(copyTexts[0], copyTexts[1]); // two screenshots of different names
}

TEST_F(PrintCommandTest, DamagedTemplateShowsAWhitePage)
{
    QByteArray garbage;
    for (int i = 0; i < 2000; ++i)
        garbage.append(char((i * 31) % 256));
    Print(WriteTextFile(folder.filePath("template.def"), garbage));
    EXPECT_EQ(shownCount, 1);
    EXPECT_TRUE(InkedPixels(paper).isEmpty());
}

TEST_F(PrintCommandTest, DrawingWithoutPictureIsAPrintError)
{
    TFrameKuVectorBox empty;
    PrintTemplate::ExecutePrintCommand(empty, preview,
                                       WriteTextFile(folder.filePath("template.def"), ""),
                                       [this](TFormPrintPreview &) { ++shownCount; });
    EXPECT_EQ(shownCount, 0);
    const auto shown = modal.CallsOf(TCallKind::Message);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].Text.startsWith("Internal error #807: Print error\n\n"))
        << shown[0].Text.toStdString();
}

TEST_F(PrintCommandTest, FullDiskIsAPrintErrorWithTheSystemsReason)
{
    const QString templateFileName =
        WriteTextFile(folder.filePath("template.def"), "[Object001]\nType=Image\n");
    {
        const FileSizeLimit diskFull(16);
        Print(templateFileName);
    }
    EXPECT_EQ(shownCount, 0);
    const auto shown = modal.CallsOf(TCallKind::Message);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].Text.startsWith("Internal error #807: Print error\n\n"))
        << shown[0].Text.toStdString();
    EXPECT_TRUE(shown[0].Text.contains(FileSizeLimit::Reason())) << shown[0].Text.toStdString();
}

TEST_F(PrintCommandTest, ScreenshotHasTheDisplayedSizeAndShowsTheObjects)
{
    frame.SetZoom(0.5);
    const QString fileName = folder.filePath("shot.jpg");
    ASSERT_TRUE(PrintTemplate::SaveDrawingScreenshot(frame, fileName, nullptr));
    const QImage shot(fileName);
    ASSERT_EQ(shot.size(), QSize(100, 50));
    const QColor middle = shot.pixelColor(50, 25), corner = shot.pixelColor(5, 5);
    EXPECT_GT(middle.blue(), 200);
    EXPECT_LT(middle.red(), 60);
    EXPECT_GT(corner.red(), 200);
    EXPECT_LT(corner.blue(), 60);
}

} // namespace
