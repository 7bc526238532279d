// The windows a new user sees first: the start window, the about box and the settings window,
// with the program icon. Each is grabbed into the test output folder for a look.
#include "MainWindowFixture.h"

#include "app/Info.h"
#include "app/ProgramIcon.h"
#include "app/PropertyEditor.h"
#include "common/TestOutput.h"
#include "foundation/VeltisSettings.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QTreeWidget>

namespace {

// Pixels that differ from the given colour, in a picture.
int PixelsOtherThan(const QImage &picture, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += picture.pixel(x, y) != colour;
    return count;
}

// Grabs a shown window and keeps the picture in the test output folder.
QImage GrabAndKeep(QWidget &window, const QString &name)
{
    QApplication::processEvents();
    const QPixmap shot = window.grab();
    EXPECT_FALSE(shot.isNull()) << name.toStdString();
    EXPECT_TRUE(shot.save(TestOutputFile(name))) << TestOutputFile(name).toStdString();
    return shot.toImage();
}

class ProgramWindows : public MainWindowFixture {
protected:
    ProgramWindows() : m_applicationIcon(QApplication::windowIcon()) { SetProgramIcon(); }
    ~ProgramWindows() override { QApplication::setWindowIcon(m_applicationIcon); }

private:
    QIcon m_applicationIcon;
};

TEST_F(ProgramWindows, ProgramIconHasEverySizeAndIsTheIconOfEveryWindow)
{
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (int size : {16, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
        const QImage drawn = icon.pixmap(QSize(size, size)).toImage();
        EXPECT_EQ(drawn.size(), QSize(size, size)) << size;
        // Drawn, not blank: most of the square is painted, the rounded corners are clear.
        EXPECT_GT(PixelsOtherThan(drawn, 0), size * size / 2) << size;
        EXPECT_EQ(qAlpha(drawn.pixel(0, 0)), 0) << size;
    }
    // The drawing the renderings are made from travels with the program.
    EXPECT_TRUE(QFile::exists(":/icons/veltis.svg"));
    EXPECT_FALSE(form->windowIcon().isNull());
    EXPECT_EQ(form->windowIcon().cacheKey(), icon.cacheKey());
}

TEST_F(ProgramWindows, StartWindowShowsItsToolsAndAnEmptyDrawing)
{
    GlobalSettings().SetCheckUpdates(false);
    form->show();
    form->TimerStartTimer(); // the start-up work, as the one-shot timer does it
    const QImage shot = GrabAndKeep(*form, "StartWindow");
    EXPECT_EQ(shot.size(), form->size() * form->devicePixelRatio());
    EXPECT_TRUE(form->SpeedButtonImage->isEnabled());
    EXPECT_FALSE(form->SpeedButtonLine->isEnabled());
    EXPECT_EQ(form->EditObjectCount->text(), "0");
}

TEST_F(ProgramWindows, AboutBoxShowsTheProgramIconAsItsLogo)
{
    TFormInfo info(form.get());
    const QPixmap logo = info.Image1->pixmap();
    ASSERT_FALSE(logo.isNull());
    EXPECT_LE(logo.width(), 128);
    EXPECT_LE(logo.height(), 126);
    EXPECT_GE(logo.height(), 120);
    info.show();
    const QImage shot = GrabAndKeep(info, "AboutBox");
    // The logo's place in the window is painted, not left in the window's own colour.
    const QRect place(info.Image1->mapTo(&info, QPoint(0, 0)) * info.devicePixelRatio(),
                      info.Image1->size() * info.devicePixelRatio());
    const QImage logoArea = shot.copy(place);
    const QRgb background = info.palette().color(QPalette::Window).rgb();
    EXPECT_GT(PixelsOtherThan(logoArea, background), logoArea.width() * logoArea.height() / 2);
    info.hide();
}

TEST_F(ProgramWindows, SettingsWindowShowsEveryCaptionWhole)
{
    FormPropertyEditor = new TFormPropertyEditor(form.get());
    form->show();
    form->TimerStart->stop();
    form->ActionProgramSettingsExecute();
    ASSERT_TRUE(FormPropertyEditor->isVisible());
    GrabAndKeep(*FormPropertyEditor, "SettingsWindow");
    for (int i = 0; i < FormPropertyEditor->RowCount(); ++i) {
        const QLabel *caption = FormPropertyEditor->Row(i)->TextLabel;
        EXPECT_GE(caption->width(), caption->sizeHint().width()) << caption->text().toStdString();
    }
    delete FormPropertyEditor;
    FormPropertyEditor = nullptr;
}

} // namespace
