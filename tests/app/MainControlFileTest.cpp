#include "CommandsFixture.h"

#include "objects/KuVectorObjectRectangle.h"

#include "common/UnwritablePath.h"

#include <QDateTime>
#include <QImageReader>
#include <QToolBar>

namespace {

using TCallKind = ScriptedModalInteraction::TCallKind;

const QDateTime Moment(QDate(2026, 1, 7), QTime(9, 5, 3, 45));

class ControlFile : public CommandsFixture {
protected:
    QString WriteControlFile(const QString &body, const QString &name = "control.ini")
    {
        const QString path = PathOf(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(body.toUtf8());
        return path;
    }

    bool SaveBarShown() const { return form->ToolBarSave->isVisibleTo(form.get()); }

    QStringList FilesIn(const QString &path) const
    {
        return QDir(path).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
};

} // namespace

// ---- result names
// ---------------------------------------------------------------------------------

TEST(OutputFileName, PatternsExpandDateNameAndExtension)
{
    struct TCase {
        const char *Pattern;
        const char *Source;
        const char *Expected;
    };
    const TCase cases[] = {
        {"shot[yyyymmdd]_{N}.{E}", "part.tif", "shot20260107_part.tif"},
        {"[yyyymmdd]-[yyyymmdd]", "a.jpg", "20260107-20260107"},
        {"[yyyy]_[hh]", "a.jpg", "2026_[hh]"},
        {"a]b[yyyy]", "a.jpg", "a]b[yyyy]"},
        {"veltis_yyyymmdd_hhMMss_nnn.jpg", "a.jpg", "veltis_yyyymmdd_hhMMss_nnn.jpg"},
        {"[hh-mm-ss.zzz]", "a.jpg", "09-05-03.045"},
        {"[yy-m-d h:n:s z]", "a.jpg", "26-1-7 9:5:3 45"},
        {"[YYYY-MM-DD HH:MM]", "a.jpg", "2026-01-07 09:05"},
        {"[dd.mm.yyyy]x", "a.jpg", "07.01.2026x"},
        {"{N}|{E}", "archive.tar.gz", "archive.tar|gz"},
        {"{N}|{E}", "README", "README|"},
        {"{N}|{E}", "/data/in/part.tif", "part|tif"},
        {"{N}{N}", "p.png", "pp"},
        {"no placeholders", "p.png", "no placeholders"},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(TFormMain::ExpandOutputFileName(c.Pattern, c.Source, Moment), c.Expected)
            << c.Pattern << " with " << c.Source;
}

TEST(OutputFileName, EmptyBracketsGiveTheDefaultDateAndTime)
{
    const QString name = TFormMain::ExpandOutputFileName("x[]y", "a.jpg", Moment);
    EXPECT_TRUE(name.startsWith('x') && name.endsWith('y'));
    EXPECT_FALSE(name.contains("[]"));
    EXPECT_GT(name.size(), 10);
}

TEST(OutputFileName, LongExtensionIsCutAt250Characters)
{
    const QString source = "a." + QString(300, 'e');
    EXPECT_EQ(TFormMain::ExpandOutputFileName("{E}", source, Moment).size(), 250);
}

TEST(OutputFileName, SafeNamesStayInTheirFolder)
{
    struct TCase {
        const char *Name;
        const char *Expected;
    };
    const TCase cases[] = {
        {"../../etc/passwd", ".._.._etc_passwd"},
        {"/abs/name.png", "_abs_name.png"},
        {"win\\dir\\x.csv", "win_dir_x.csv"},
        {"tab\there", "tab_here"},
        {"..", "__"},
        {".", "_"},
        {"", "_"},
        {"plain 2026-01-07 09:05.jpg", "plain 2026-01-07 09:05.jpg"},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(TFormMain::SafeOutputFileName(c.Name), c.Expected) << c.Name;
}

// ---- reading the control file
// ---------------------------------------------------------------------

TEST_F(ControlFile, NoArgumentDoesNothing)
{
    form->ReadControlFile(QString());
    form->ReadControlFile(" \t");
    EXPECT_TRUE(modal.Calls().empty());
    EXPECT_FALSE(form->TimerFitImage->isActive());
    EXPECT_FALSE(SaveBarShown());
}

TEST_F(ControlFile, MissingControlFileIsReportedAndTheFitStillRuns)
{
    const QString missing = PathOf("nothing.ini");
    form->ReadControlFile(missing);
    ASSERT_EQ(ErrorCodes(), QStringList{"#369"});
    EXPECT_TRUE(MessageTexts().first().contains("External control file name not found."));
    EXPECT_TRUE(MessageTexts().first().contains(missing));
    EXPECT_TRUE(form->TimerFitImage->isActive());
    EXPECT_FALSE(SaveBarShown());
}

TEST_F(ControlFile, AllKeysAreTakenAndThePictureLoaded)
{
    const QString picture = WritePicture("part.png", 50, 30);
    form->ReadControlFile(WriteControlFile("[Control]\n"
                                           "ImageFile=" +
                                           picture +
                                           "\n"
                                           "SavePath=" +
                                           PathOf("out") +
                                           "\n"
                                           "OutputImageFilenameFormat=r_{N}.png\n"
                                           "OutputDataFilenameFormat=r_{N}.csv\n"
                                           "ShowSaveButton=1\n"
                                           "Maximized=1\n"));
    EXPECT_TRUE(modal.Calls().empty());
    EXPECT_EQ(form->ImageFile, picture);
    EXPECT_EQ(form->SavePath, PathOf("out"));
    EXPECT_EQ(form->OutputImageFilenameFormat, "r_{N}.png");
    EXPECT_EQ(form->OutputDataFilenameFormat, "r_{N}.csv");
    EXPECT_TRUE(form->ShowSaveButton);
    EXPECT_TRUE(SaveBarShown());
    EXPECT_TRUE(form->windowState().testFlag(Qt::WindowMaximized));
    EXPECT_EQ(frame->BackgroundBitmap().size(), QSize(50, 30));
    EXPECT_EQ(form->BackgroundImageFileName, "part.png");
    EXPECT_TRUE(form->SpeedButtonLine->isEnabled());
    EXPECT_EQ(form->EditResultImageFileName->text(), "r_{N}.png");
    EXPECT_EQ(form->EditResultDataFileName->text(), "r_{N}.csv");
    EXPECT_TRUE(form->TimerFitImage->isActive());
}

TEST_F(ControlFile, MissingKeysTakeTheirDefaults)
{
    const QString picture = WritePicture("part.png");
    form->ReadControlFile(WriteControlFile("[control]\nimagefile=" + picture + "\n"));
    EXPECT_EQ(form->SavePath, "");
    EXPECT_EQ(form->OutputImageFilenameFormat, "veltis_yyyymmdd_hhMMss_nnn.jpg");
    EXPECT_EQ(form->OutputDataFilenameFormat, "veltis_yyyymmdd_hhMMss_nnn.csv");
    EXPECT_FALSE(form->ShowSaveButton);
    EXPECT_FALSE(SaveBarShown());
    EXPECT_FALSE(form->windowState().testFlag(Qt::WindowMaximized));
    EXPECT_EQ(form->EditResultImageFileName->text(), "veltis_yyyymmdd_hhMMss_nnn.jpg");
}

TEST_F(ControlFile, SaveButtonValueMustBeAnInteger)
{
    struct TCase {
        const char *Value;
        bool Shown;
    };
    for (const TCase &c : {TCase{"yes", false}, TCase{"true", false}, TCase{"1", true},
                           TCase{"-3", true}, TCase{"0", false}}) {
        form->ReadControlFile(
            WriteControlFile(QString("[Control]\nShowSaveButton=%1\n").arg(c.Value)));
        EXPECT_EQ(SaveBarShown(), c.Shown) << c.Value;
    }
}

TEST_F(ControlFile, MissingPictureIsSkippedSilently)
{
    form->ReadControlFile(
        WriteControlFile("[Control]\nImageFile=" + PathOf("gone.jpg") + "\nShowSaveButton=1\n"));
    EXPECT_TRUE(modal.Calls().empty());
    EXPECT_TRUE(frame->BackgroundBitmap().isNull());
    EXPECT_TRUE(form->EditResultImageFileName->text().isEmpty());
    EXPECT_TRUE(form->EditResultDataFileName->text().isEmpty());
    EXPECT_TRUE(SaveBarShown());
}

// ---- saving the results
// ---------------------------------------------------------------------------

TEST_F(ControlFile, SaveButtonWritesImageAndDataIntoTheSaveFolder)
{
    const QString picture = WritePicture("part.tif", 40, 20, "png");
    const QString out = PathOf("results/deeper");
    form->ReadControlFile(WriteControlFile("[Control]\nImageFile=" + picture + "\nSavePath=" + out +
                                           "\nOutputImageFilenameFormat=img_{N}_{E}.png"
                                           "\nOutputDataFilenameFormat=data_{N}.XML\n"));
    Insert(new TKuVectorObjectRectangle(draw, {5, 5}, {30, 5}, {30, 15}, {5, 15}, {17, 0}, false));

    form->ButtonSaveImageAndResultClick();

    EXPECT_TRUE(modal.Calls().empty()) << MessageTexts().join("\n").toStdString();
    EXPECT_EQ(FilesIn(out), (QStringList{"data_part.XML", "img_part_tif.png"}));
    EXPECT_EQ(QImageReader(out + "/img_part_tif.png").size(), QSize(40, 20));
    EXPECT_TRUE(FileBytes(out + "/data_part.XML").contains("<Workbook"));
    EXPECT_EQ(form->EditResultImageFileName->text(), "img_part_tif.png");
    EXPECT_EQ(form->EditResultDataFileName->text(), "data_part.XML");
}

TEST_F(ControlFile, DefaultPatternsOverwriteTheSameTwoFiles)
{
    const QString picture = WritePicture("part.png");
    const QString out = PathOf("out");
    form->ReadControlFile(
        WriteControlFile("[Control]\nImageFile=" + picture + "\nSavePath=" + out + "/\n"));
    form->ButtonSaveImageAndResultClick();
    form->ButtonSaveImageAndResultClick();
    EXPECT_EQ(FilesIn(out),
              (QStringList{"veltis_yyyymmdd_hhMMss_nnn.csv", "veltis_yyyymmdd_hhMMss_nnn.jpg"}));
    EXPECT_EQ(QImageReader(out + "/veltis_yyyymmdd_hhMMss_nnn.jpg").format(), "jpeg");
    EXPECT_TRUE(FileBytes(out + "/veltis_yyyymmdd_hhMMss_nnn.csv").startsWith("\""));
}

TEST_F(ControlFile, PatternsCannotLeaveTheSaveFolder)
{
    const QString picture = WritePicture("part.png");
    const QString out = PathOf("inside");
    form->ReadControlFile(WriteControlFile("[Control]\nImageFile=" + picture + "\nSavePath=" + out +
                                           "\nOutputImageFilenameFormat=../{N}.png"
                                           "\nOutputDataFilenameFormat=/tmp/{N}.csv\n"));
    form->ButtonSaveImageAndResultClick();
    EXPECT_EQ(FilesIn(out), (QStringList{".._part.png", "_tmp_part.csv"}));
    EXPECT_EQ(FilesIn(folder.path()), (QStringList{"control.ini", "part.png"}));
}

TEST_F(ControlFile, FailedSaveReportsAndKeepsTheResultNames)
{
    const QString picture = WritePicture("part.png");
    const QString out = PathOf("locked");
    ASSERT_TRUE(QDir().mkpath(out));
    form->ReadControlFile(
        WriteControlFile("[Control]\nImageFile=" + picture + "\nSavePath=" + out + "\n"));
    UnwritableFolder guard(out);
    if (!guard.Locked())
        GTEST_SKIP() << "no way to lock a folder here";
    form->ButtonSaveImageAndResultClick();
    EXPECT_EQ(modal.CallsOf(TCallKind::Message).size(), 1u);
    EXPECT_EQ(form->EditResultImageFileName->text(), "veltis_yyyymmdd_hhMMss_nnn.jpg");
    EXPECT_TRUE(FilesIn(out).isEmpty());
}

TEST_F(ControlFile, UnsupportedImageExtensionIsReported)
{
    const QString picture = WritePicture("part.png");
    const QString out = PathOf("out");
    form->ReadControlFile(WriteControlFile("[Control]\nImageFile=" + picture + "\nSavePath=" + out +
                                           "\nOutputImageFilenameFormat=x.gif\n"));
    form->ButtonSaveImageAndResultClick();
    EXPECT_EQ(modal.CallsOf(TCallKind::Message).size(), 1u);
    EXPECT_TRUE(FilesIn(out).isEmpty());
}

TEST_F(ControlFile, NamesComeFromTheControlFilesPictureEvenAfterAnother)
{
    const QString picture = WritePicture("first.png");
    const QString out = PathOf("out");
    form->ReadControlFile(WriteControlFile("[Control]\nImageFile=" + picture + "\nSavePath=" + out +
                                           "\nOutputDataFilenameFormat={N}.csv\n"));
    ASSERT_TRUE(form->LoadImage(WritePicture("second.png")));
    form->ButtonSaveImageAndResultClick();
    EXPECT_TRUE(QFileInfo::exists(out + "/first.csv"));
}
