#include "CommandsFixture.h"

#include "objects/KuVectorObjectRectangle.h"
#include "objects/KuVectorObjectScale.h"

#include "common/FileSizeLimit.h"

#include <functional>

namespace {

using TCallKind = ScriptedModalInteraction::TCallKind;

class FullDiskSave;

// One of the window's commands that writes a file: the file it writes (made ready for the
// command before the disk fills up), and the command.
struct TSaveRoad {
    const char *Name;
    std::function<QString(FullDiskSave &)> Target;
    std::function<void(FullDiskSave &, const QString &target)> Run;
};

void PrintTo(const TSaveRoad &road, std::ostream *out)
{
    *out << road.Name;
}

class FullDiskSave : public CommandsFixture, public ::testing::WithParamInterface<TSaveRoad> {
public:
    using CommandsFixture::PathOf;
    using MainWindowFixture::form;
    using MainWindowFixture::modal;

    void PrepareDrawing()
    {
        ASSERT_TRUE(form->LoadImage(WritePicture("photo.png", 120, 90)));
        Insert(new TKuVectorObjectScale(draw, {20, 30}, {100, 30}, false));
        FormScale->SetUnit("mm");
        FormScale->SetImageDistance(80);
        FormScale->SetRealDistance(10);
        draw->OnScaleChanged(nullptr);
        Insert(
            new TKuVectorObjectRectangle(draw, {5, 5}, {60, 5}, {60, 45}, {5, 45}, {30, 0}, false));
    }

    void ControlFileSavingInto(const QString &folderPath)
    {
        const QString control = PathOf("control.ini");
        QFile file(control);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(("[Control]\nImageFile=" + PathOf("photo.png") + "\nSavePath=" + folderPath +
                    "\nOutputImageFilenameFormat=shot.png\nOutputDataFilenameFormat=data.csv\n")
                       .toUtf8());
        file.close();
        form->ReadControlFile(control);
    }

    static void WriteOld(const QString &path)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
};

TEST_P(FullDiskSave, TellsTheSystemsReasonAndKeepsTheOldFile)
{
    const TSaveRoad &road = GetParam();
    PrepareDrawing();
    const QString target = road.Target(*this);
    WriteOld(target);
    const qsizetype before = MessageTexts().size();
    {
        const FileSizeLimit diskFull(16);
        road.Run(*this, target);
    }
    const QString told = MessageTexts().mid(before).join('\n');
    EXPECT_TRUE(told.contains(FileSizeLimit::Reason())) << told.toStdString();
    EXPECT_TRUE(told.contains(target)) << told.toStdString();
    EXPECT_EQ(FileBytes(target), "old");
}

INSTANTIATE_TEST_SUITE_P(
    Roads, FullDiskSave,
    ::testing::Values(TSaveRoad{"Measurement", [](FullDiskSave &t) { return t.PathOf("m.zlt"); },
                                [](FullDiskSave &t, const QString &target) {
                                    t.modal.QueueFileName(target);
                                    EXPECT_FALSE(t.form->SaveMeasurement(false));
                                }},
                      TSaveRoad{"DrawingImage",
                                [](FullDiskSave &t) { return t.PathOf("shot.png"); },
                                [](FullDiskSave &t, const QString &target) {
                                    t.modal.QueueFileName(target);
                                    t.form->ActionSaveImageExecute();
                                }},
                      TSaveRoad{"DefaultRuler",
                                [](FullDiskSave &) { return TFormMain::GetRulerFileName(); },
                                [](FullDiskSave &t, const QString &) {
                                    t.form->MenuItemSaveRulerAsDefaultClick();
                                }},
                      TSaveRoad{"ControlFileResult",
                                [](FullDiskSave &t) {
                                    t.ControlFileSavingInto(t.PathOf("out"));
                                    return t.PathOf("out/shot.png");
                                },
                                [](FullDiskSave &t, const QString &) {
                                    t.form->ButtonSaveImageAndResultClick();
                                }}),
    [](const auto &info) { return std::string(info.param.Name); });

} // namespace
