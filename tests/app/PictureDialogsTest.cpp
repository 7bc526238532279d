// The picture dialogs of the File menu as a user meets them: every spelling of a picture's
// suffix is listed, ".jpeg" with ".jpg", whatever the letter case.
#include "CommandsFixture.h"

#include "common/FileDialogListing.h"
#include "document/ExifJpegBuilder.h"

#include <QImage>
#include <QImageReader>

namespace {

using TCallKind = ScriptedModalInteraction::TCallKind;

class PictureDialogs : public CommandsFixture {
protected:
    PictureDialogs()
    {
        CreateEmptyFiles(folder.path(), {"a.jpg", "B.JPG", "c.Jpeg", "D.JPEG", "e.PNG", "f.Bmp",
                                         "g.TIF", "h.tiff", "i.PDF", "notes.txt", "m.zlt"});
    }

    TFileDialogRequest OpenRequest()
    {
        modal.QueueCancel();
        form->ActionLoadImageExecute();
        const auto calls = modal.CallsOf(TCallKind::OpenFileName);
        return calls.empty() ? TFileDialogRequest() : calls.back().FileRequest;
    }

    TFileDialogRequest SaveRequest()
    {
        SetPicture();
        modal.QueueCancel();
        form->ActionSaveImageExecute();
        const auto calls = modal.CallsOf(TCallKind::SaveFileName);
        return calls.empty() ? TFileDialogRequest() : calls.back().FileRequest;
    }

    static TFileDialogRequest WithFilter(TFileDialogRequest request, int index)
    {
        request.FilterIndex = index;
        return request;
    }

    const QStringList jpegs{"B.JPG", "D.JPEG", "a.jpg", "c.Jpeg"};
};

TEST_F(PictureDialogs, OpenDialogListsEveryPictureWhateverItsCase)
{
    const TFileDialogRequest request = OpenRequest();
    ASSERT_FALSE(request.Filters.isEmpty());
    EXPECT_EQ(ListedNames(request, folder.path()),
              (QStringList{"B.JPG", "D.JPEG", "a.jpg", "c.Jpeg", "e.PNG", "f.Bmp", "g.TIF",
                           "h.tiff", "i.PDF"}));
    EXPECT_EQ(ListedNames(WithFilter(request, 1), folder.path()), jpegs);
}

TEST_F(PictureDialogs, SaveDialogListsJpegPicturesUnderJpg)
{
    const TFileDialogRequest request = SaveRequest();
    ASSERT_FALSE(request.Filters.isEmpty());
    EXPECT_EQ(ListedNames(request, folder.path(), QFileDialog::AcceptSave), jpegs);
}

// The desktop's own dialogs match patterns case by case; the filters they are given still take
// every picture.
TEST_F(PictureDialogs, FiltersTakeUpperCaseNamesAlsoInCaseSensitiveDialogs)
{
    const TFileDialogRequest open = OpenRequest();
    ASSERT_FALSE(open.Filters.isEmpty());
    const QString all = FileDialogSetup::CaseBlindNameFilter(open.Filters.at(0));
    for (const char *name : {"B.JPG", "D.JPEG", "c.Jpeg", "e.PNG", "f.Bmp", "g.TIF", "i.PDF"})
        EXPECT_TRUE(CaseSensitiveMatch(all, name)) << name;
    EXPECT_FALSE(CaseSensitiveMatch(all, "notes.txt"));
}

// A picture chosen with the long suffix or in capitals loads and saves like any other.
TEST_F(PictureDialogs, JpegInCapitalsLoadsAndSavesAsJpeg)
{
    const QString picture = WritePicture("photo.JPEG", 64, 48, "JPG");
    modal.QueueFileName(picture);
    form->ActionLoadImageExecute();
    EXPECT_EQ(frame->BackgroundBitmap().size(), QSize(64, 48));
    EXPECT_EQ(form->BackgroundImageFileName, "photo.JPEG");

    const QString saved = PathOf("annotated.Jpeg");
    modal.QueueFileName(saved, 1); // the BMP filter chosen, the name says JPEG
    form->ActionSaveImageExecute();
    EXPECT_TRUE(modal.CallsOf(TCallKind::Message).empty());
    QImageReader reader(saved);
    EXPECT_EQ(reader.format(), "jpeg");
}

// The suffixes of the open dialog's JPEG filter ("JPG (*.jpg *.jpeg)"), without the dot.
QStringList JpegSuffixesOf(const TFileDialogRequest &request)
{
    QStringList suffixes;
    for (const QString &filter : request.Filters) {
        if (!filter.startsWith(QLatin1String("JPG (")))
            continue;
        const QString patterns = filter.mid(filter.indexOf('(') + 1).chopped(1);
        for (const QString &pattern : patterns.split(' ', Qt::SkipEmptyParts))
            suffixes << pattern.mid(pattern.indexOf('.') + 1);
    }
    return suffixes;
}

// A photo taken sideways (EXIF orientation 6) loads upright under every name the dialog offers
// for a JPEG picture, in any letter case.
TEST_F(PictureDialogs, JpegUnderEveryOfferedNameIsTurnedUpright)
{
    const QStringList suffixes = JpegSuffixesOf(OpenRequest());
    ASSERT_GE(suffixes.size(), 2) << suffixes.join(' ').toStdString();
    ExifJpegBuilder builder;
    builder.AddOrientation(6);
    const QByteArray sideways = builder.Jpeg(40, 20);
    for (const QString &suffix : suffixes) {
        const QString capitalised = suffix.left(1).toUpper() + suffix.mid(1);
        for (const QString &spelled : {suffix.toLower(), suffix.toUpper(), capitalised}) {
            const QString picture = PathOf("sideways." + spelled);
            ASSERT_TRUE(ExifJpegBuilder::Write(picture, sideways));
            modal.QueueFileName(picture);
            form->ActionLoadImageExecute();
            EXPECT_EQ(form->BackgroundImageFileName, "sideways." + spelled);
            EXPECT_EQ(frame->BackgroundBitmap().size(), QSize(20, 40)) << spelled.toStdString();
        }
    }
}

} // namespace
