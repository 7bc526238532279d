// The picture dialogs of the File menu as a user meets them: every spelling of a picture's
// suffix is listed, ".jpeg" with ".jpg", whatever the letter case.
#include "CommandsFixture.h"

#include "common/FileDialogListing.h"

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

} // namespace
