#include "CommandsFixture.h"

#include "io/PdfFixture.h"
#include "objects/KuVectorObjectLine.h"
#include "objects/KuVectorObjectRectangle.h"
#include "objects/KuVectorObjectScale.h"

#include <initializer_list>

#include <QClipboard>
#include <QRegularExpression>

namespace {

using TCallKind = ScriptedModalInteraction::TCallKind;

// What the user would lose: objects, picture with its data, calibration and the unsaved mark.
struct TDrawingState {
    int Objects = 0;
    int TreeItems = 0;
    QSize Picture;
    QString PictureData;
    QString PictureName;
    QString Unit;
    double PixelsPerUnit = 0;
    bool Modified = false;

    bool operator==(const TDrawingState &) const = default;
};

void PrintTo(const TDrawingState &state, std::ostream *out)
{
    *out << state.Objects << " objects, " << state.TreeItems << " items, picture "
         << state.Picture.width() << "x" << state.Picture.height() << " \""
         << state.PictureName.toStdString() << "\" (" << state.PictureData.size() << " data), "
         << state.PixelsPerUnit << " px/" << state.Unit.toStdString()
         << (state.Modified ? ", modified" : ", saved");
}

class ReplaceDrawing;

QByteArray Points(std::initializer_list<QPointF> points)
{
    QByteArray text;
    for (const QPointF &p : points)
        text += (text.isEmpty() ? "" : ",") + QByteArray(R"({"x":")") + QByteArray::number(p.x()) +
                R"(","y":")" + QByteArray::number(p.y()) + R"("})";
    return text;
}

// One element of a measurement's object list as the program writes it; extra pairs go first.
// Every element carries a font name, unless it is left out.
QByteArray Element(const char *type, const QByteArray &points, const QByteArray &extra = {},
                   bool withFontName = true)
{
    return R"({"Type":")" + QByteArray(type) + R"(",)" + extra + R"("Points":[)" + points +
           R"(],"LineThickness":"1.0","StrokeColor":"4278190080","FillColor":"0",)"
           R"("UserText":"","ShowAutoText":"-1","FontSize":"12.0")" +
           (withFontName ? R"(,"FontName":"Arial"})" : "}");
}

const QByteArray ValidLine = Element("Line", Points({{1, 2}, {40, 2}}));
const QByteArray LineWithoutFontName = Element("Line", Points({{1, 2}, {40, 2}}), {}, false);
const QByteArray SoundCalibration = R"("Unit":"cm","ImageDistance":"50.0","RealDistance":"2.0")";

// A road that replaces the drawing, taken with Yes to the question and ending in a failure.
struct TFailedReplaceCase {
    const char *Name;
    void (*Take)(ReplaceDrawing &test);
};

void PrintTo(const TFailedReplaceCase &c, std::ostream *out)
{
    *out << c.Name;
}

// A drawing to replace, and measurement files to replace it with.
class ReplaceDrawingFixture : public CommandsFixture {
public:
    using CommandsFixture::PathOf;
    using CommandsFixture::WritePicture;
    using MainWindowFixture::DialogAnswers;
    using MainWindowFixture::form;
    using MainWindowFixture::modal;

    // A picture of 120 x 80 pixels with a ruler of 250 pixels for 10 mm, a rectangle and a line,
    // not saved yet.
    void MakeDrawing()
    {
        ASSERT_TRUE(form->LoadImage(WritePicture("site.png", 120, 80)));
        Insert(new TKuVectorObjectScale(draw, {20, 30}, {270, 30}, false));
        FormScale->SetUnit("mm");
        FormScale->SetImageDistance(250);
        FormScale->SetRealDistance(10);
        draw->OnScaleChanged(nullptr);
        Insert(
            new TKuVectorObjectRectangle(draw, {5, 5}, {30, 5}, {30, 25}, {5, 25}, {17, 0}, false));
        Insert(new TKuVectorObjectLine(draw, {10, 60}, {50, 60}, false));
        ASSERT_TRUE(form->Modified);
    }

    TDrawingState State() const
    {
        return {draw->GetObjectCount(),           Tree().topLevelItemCount(),
                frame->BackgroundBitmap().size(), form->BackgroundImageData,
                form->BackgroundImageFileName,    frame->UnitText(),
                frame->PixelsPerUnit(),           form->Modified};
    }

    // A measurement file of a sound header and calibration with the given object list.
    QString WriteMeasurement(const QString &name, const QByteArray &objects,
                             const QByteArray &picturePairs = R"("ContainsImageData":"0")") const
    {
        return WriteText(name, R"({"Type":"KuVectorDraw","Version":"100",)" + picturePairs + "," +
                                   SoundCalibration + R"(,"RulerVisible":"-1","VectorObjects":[)" +
                                   objects + "]}");
    }

    QString WriteText(const QString &name, const QByteArray &text) const
    {
        const QString path = PathOf(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }
};

class ReplaceDrawing : public ReplaceDrawingFixture,
                       public ::testing::WithParamInterface<TFailedReplaceCase> {};

TEST_P(ReplaceDrawing, FailureAfterYesLeavesTheDrawingAsItWas)
{
    MakeDrawing();
    const TDrawingState before = State();
    GetParam().Take(*this);

    EXPECT_EQ(State(), before);
    const auto questions = modal.CallsOf(TCallKind::YesNoCancel);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].Text, "Do you want to delete the existing objects?");
    EXPECT_TRUE(modal.AllAnswersUsed());

    // The changes are still asked about when the program closes.
    modal.QueueAnswer(TModalAnswer::Cancel);
    EXPECT_FALSE(form->close());
    EXPECT_EQ(modal.CallsOf(TCallKind::YesNoCancel).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, ReplaceDrawing,
    ::testing::Values(
        TFailedReplaceCase{"MeasurementDialogCancelled",
                           [](ReplaceDrawing &t) {
                               t.modal.QueueAnswer(TModalAnswer::Yes);
                               t.modal.QueueCancel();
                               t.form->ActionLoadMeasurementExecute();
                           }},
        TFailedReplaceCase{"MeasurementFileMissing",
                           [](ReplaceDrawing &t) {
                               t.modal.QueueAnswer(TModalAnswer::Yes);
                               t.modal.QueueFileName(t.PathOf("missing.zlt"));
                               t.form->ActionLoadMeasurementExecute();
                           }},
        TFailedReplaceCase{"MeasurementFileNoJson",
                           [](ReplaceDrawing &t) {
                               t.modal.QueueAnswer(TModalAnswer::Yes);
                               t.modal.QueueFileName(t.WriteText("notes.zlt", "shopping list"));
                               t.form->ActionLoadMeasurementExecute();
                           }},
        TFailedReplaceCase{"MeasurementFileOfAnotherType",
                           [](ReplaceDrawing &t) {
                               t.modal.QueueAnswer(TModalAnswer::Yes);
                               t.modal.QueueFileName(t.WriteText(
                                   "other.zlt", R"({"Type":"Spreadsheet","Version":"100"})"));
                               t.form->ActionLoadMeasurementExecute();
                           }},
        TFailedReplaceCase{"MeasurementCalibrationUnreadable",
                           [](ReplaceDrawing &t) {
                               t.modal.QueueAnswer(TModalAnswer::Yes);
                               t.modal.QueueFileName(t.WriteText(
                                   "nocal.zlt", R"({"Type":"KuVectorDraw","Version":"100",)"
                                                R"("ContainsImageData":"0","RulerVisible":"-1",)"
                                                R"("VectorObjects":[]})"));
                               t.form->ActionLoadMeasurementExecute();
                           }},
        TFailedReplaceCase{"MeasurementObjectListEndsInDamage",
                           [](ReplaceDrawing &t) {
                               t.modal.QueueAnswer(TModalAnswer::Yes);
                               t.modal.QueueFileName(t.WriteMeasurement(
                                   "cut.zlt", ValidLine + "," + LineWithoutFontName));
                               t.form->ActionLoadMeasurementExecute();
                           }},
        TFailedReplaceCase{"MeasurementPictureUnreadable",
                           [](ReplaceDrawing &t) {
                               t.modal.QueueAnswer(TModalAnswer::Yes);
                               t.modal.QueueFileName(t.WriteMeasurement(
                                   "nopic.zlt", ValidLine,
                                   R"("ContainsImageData":"-1","ImageData":"cGxhaW4gdGV4dA==",)"
                                   R"("ImageFileName":"photo.jpg")"));
                               t.form->ActionLoadMeasurementExecute();
                           }},
        TFailedReplaceCase{"DroppedMeasurementObjectDamaged",
                           [](ReplaceDrawing &t) {
                               t.modal.QueueAnswer(TModalAnswer::Yes);
                               t.form->ScrollBoxDrawDragDrop(
                                   {t.WriteMeasurement("drop.zlt", LineWithoutFontName)});
                           }},
        TFailedReplaceCase{"PictureFileUnreadable",
                           [](ReplaceDrawing &t) {
                               t.modal.QueueFileName(t.WriteText("photo.jpg", "plain text"));
                               t.modal.QueueAnswer(TModalAnswer::Yes);
                               t.form->ActionLoadImageExecute();
                           }},
        TFailedReplaceCase{"PdfPageCancelled",
                           [](ReplaceDrawing &t) {
                               const QString pdf = t.PathOf("plan.pdf");
                               WritePdf(pdf, {{QSizeF(144, 72), QRectF(0, 0, 72, 72)}});
                               t.modal.QueueFileName(pdf);
                               t.modal.QueueAnswer(TModalAnswer::Yes);
                               t.DialogAnswers.push_back(
                                   [](QDialog *) { return int(QDialog::Rejected); });
                               t.form->ActionLoadImageExecute();
                           }},
        TFailedReplaceCase{"ClipboardWithoutPicture",
                           [](ReplaceDrawing &t) {
                               QGuiApplication::clipboard()->setText("no picture");
                               t.modal.QueueAnswer(TModalAnswer::Yes);
                               t.form->ActionLoadImageFromClipboardExecute();
                           }},
        TFailedReplaceCase{"NewImageDialogCancelled",
                           [](ReplaceDrawing &t) {
                               t.modal.QueueAnswer(TModalAnswer::Yes);
                               t.DialogAnswers.push_back(
                                   [](QDialog *) { return int(QDialog::Rejected); });
                               t.form->ActionCreateImageExecute();
                           }},
        TFailedReplaceCase{"DroppedPictureUnreadable",
                           [](ReplaceDrawing &t) {
                               t.modal.QueueAnswer(TModalAnswer::Yes);
                               t.form->ScrollBoxDrawDragDrop({t.WriteText("scan.jpg", "text")});
                           }},
        TFailedReplaceCase{"DroppedMeasurementUnreadable",
                           [](ReplaceDrawing &t) {
                               t.modal.QueueAnswer(TModalAnswer::Yes);
                               t.form->ScrollBoxDrawDragDrop({t.WriteText("old.ZLT", "{broken")});
                           }}),
    [](const auto &info) { return std::string(info.param.Name); });

class ReplaceDrawingOnYes : public ReplaceDrawing {};

TEST_F(ReplaceDrawingOnYes, LoadedMeasurementReplacesTheObjectsAndBringsItsCalibration)
{
    MakeDrawing();
    const QString measurement = PathOf("site.zlt");
    modal.QueueFileName(measurement);
    ASSERT_TRUE(form->SaveMeasurement(false));
    Insert(new TKuVectorObjectLine(draw, {10, 70}, {90, 70}, false));
    ASSERT_EQ(draw->GetObjectCount(), 4);

    modal.QueueAnswer(TModalAnswer::Yes);
    modal.QueueFileName(measurement);
    form->ActionLoadMeasurementExecute();

    EXPECT_EQ(draw->GetObjectCount(), 3);
    EXPECT_EQ(Tree().topLevelItemCount(), 2);
    EXPECT_EQ(frame->UnitText(), "mm");
    EXPECT_DOUBLE_EQ(frame->PixelsPerUnit(), 25.0);
    EXPECT_FALSE(form->Modified);
    EXPECT_TRUE(ErrorCodes().isEmpty()) << MessageTexts().join("\n").toStdString();
}

TEST_F(ReplaceDrawingOnYes, MeasurementWithItsPictureReplacesObjectsAndPicture)
{
    MakeDrawing();
    const QString measurement = PathOf("site.zlt");
    modal.QueueFileName(measurement);
    ASSERT_TRUE(form->SaveMeasurement(true));
    const QString savedData = form->BackgroundImageData;
    ASSERT_TRUE(form->LoadImage(WritePicture("other.png", 60, 40)));
    Insert(new TKuVectorObjectLine(draw, {10, 70}, {90, 70}, false));

    modal.QueueAnswer(TModalAnswer::Yes);
    modal.QueueFileName(measurement);
    form->ActionLoadMeasurementExecute();

    EXPECT_EQ(draw->GetObjectCount(), 3);
    EXPECT_EQ(frame->BackgroundBitmap().size(), QSize(120, 80));
    EXPECT_EQ(form->BackgroundImageFileName, "site.png");
    EXPECT_EQ(form->BackgroundImageData, savedData);
    EXPECT_EQ(frame->UnitText(), "mm");
    EXPECT_FALSE(form->Modified);
    EXPECT_TRUE(ErrorCodes().isEmpty()) << MessageTexts().join("\n").toStdString();
}

TEST_F(ReplaceDrawingOnYes, DroppedPictureReplacesTheObjectsOnceItIsRead)
{
    MakeDrawing();
    modal.QueueAnswer(TModalAnswer::Yes);
    form->ScrollBoxDrawDragDrop({WritePicture("next.png", 60, 40)});

    EXPECT_EQ(draw->GetObjectCount(), 0);
    EXPECT_EQ(Tree().topLevelItemCount(), 0);
    EXPECT_EQ(frame->BackgroundBitmap().size(), QSize(60, 40));
    EXPECT_EQ(form->BackgroundImageFileName, "next.png");
    EXPECT_EQ(frame->UnitText(), "px");
}

// ---- a damaged file loaded both ways ----------------------------------------------------------

// What a load leaves that the user sees: each object by its kind and first point, the tree, the
// calibration, the unsaved mark, and the messages shown on the way.
struct TLoadOutcome {
    QStringList Objects;
    int TreeItems = 0;
    QString Unit;
    double PixelsPerUnit = 0;
    bool Modified = false;
    QStringList Messages;
};

// A damaged measurement file and what loading it into an empty drawing leaves.
struct TDamagedFileCase {
    const char *Name;
    QByteArray Objects;
    QStringList Left; // the objects, as ObjectsOf lists them
    QStringList Codes;
    bool EndsTheReading = false; // the damage ends the object list: a replacing load refuses
    QByteArray Calibration = SoundCalibration;
};

void PrintTo(const TDamagedFileCase &c, std::ostream *out)
{
    *out << c.Name;
}

class DamagedFileBothWays : public ReplaceDrawingFixture,
                            public ::testing::WithParamInterface<TDamagedFileCase> {
protected:
    QStringList ObjectsOf() const
    {
        QStringList objects;
        for (int i = 0; i < draw->GetObjectCount(); ++i) {
            const TKuVectorObject *object = draw->GetObject(i);
            const TPointD first = object->GetMarkerPoint(0);
            objects << QStringLiteral("%1 %2,%3")
                           .arg(object->GetTypeName())
                           .arg(first.x())
                           .arg(first.y());
        }
        return objects;
    }

    // The case's file through Load Measurement, with Yes to the question when one comes.
    TLoadOutcome Load()
    {
        const TDamagedFileCase &c = GetParam();
        const QString file = WriteText(
            "damaged.zlt", R"({"Type":"KuVectorDraw","Version":"100","ContainsImageData":"0",)" +
                               c.Calibration + R"(,"RulerVisible":"-1","VectorObjects":[)" +
                               c.Objects + "]}");
        const size_t shownBefore = modal.CallsOf(TCallKind::Message).size();
        if (draw->GetObjectCount() > 0)
            modal.QueueAnswer(TModalAnswer::Yes);
        modal.QueueFileName(file);
        form->ActionLoadMeasurementExecute();
        EXPECT_TRUE(modal.AllAnswersUsed());
        TLoadOutcome outcome{ObjectsOf(),       Tree().topLevelItemCount(),
                             frame->UnitText(), frame->PixelsPerUnit(),
                             form->Modified,    {}};
        const auto shown = modal.CallsOf(TCallKind::Message);
        for (size_t i = shownBefore; i < shown.size(); ++i)
            outcome.Messages << shown[i].Text;
        return outcome;
    }

    QStringList CodesOf(const QStringList &messages) const
    {
        QStringList codes;
        for (const QString &text : messages)
            codes << text.section(':', 0, 0).section(' ', -1);
        return codes;
    }
};

TEST_P(DamagedFileBothWays, ReplacingLeavesWhatKeepingLeavesInAnEmptyDrawing)
{
    const TDamagedFileCase &c = GetParam();
    ASSERT_EQ(draw->GetObjectCount(), 0);
    const TLoadOutcome kept = Load();
    EXPECT_EQ(kept.Objects, c.Left);
    // The tree lists every object but the ruler.
    EXPECT_EQ(kept.TreeItems, c.Left.size() - c.Left.filter(QRegularExpression("^Scale ")).size());
    EXPECT_EQ(CodesOf(kept.Messages), c.Codes);

    draw->Clear();
    MakeDrawing();
    const TDrawingState before = State();
    const QStringList objectsBefore = ObjectsOf();
    const TLoadOutcome replaced = Load();

    EXPECT_EQ(replaced.Messages, kept.Messages);
    if (c.EndsTheReading) {
        EXPECT_EQ(State(), before);
        EXPECT_EQ(replaced.Objects, objectsBefore);
    } else {
        EXPECT_EQ(replaced.Objects, kept.Objects);
        EXPECT_EQ(replaced.TreeItems, kept.TreeItems);
        EXPECT_EQ(replaced.Unit, kept.Unit);
        EXPECT_EQ(replaced.PixelsPerUnit, kept.PixelsPerUnit);
        EXPECT_EQ(replaced.Modified, kept.Modified);
        EXPECT_FALSE(replaced.Modified);
    }
}

const QByteArray RectangleOfThreeCornersWithoutFontName =
    Element("Rectangle", Points({{5, 5}, {30, 5}, {30, 25}}),
            R"("RotationMarker":[{"x":"17","y":"0"}],)", false);
const QByteArray Triangle = Points({{20, 20}, {80, 30}, {40, 70}});
const QByteArray Turn = R"("RotationAngle":"0.0","RotationMarker":[{"x":"50","y":"0"}],)";
const QByteArray Ruler = Element("Scale", Points({{0, 100}, {250, 100}}));

INSTANTIATE_TEST_SUITE_P(
    Table, DamagedFileBothWays,
    ::testing::Values(
        TDamagedFileCase{"RectangleOfThreeCornersWithoutFontName",
                         RectangleOfThreeCornersWithoutFontName + "," + ValidLine,
                         {"Line 1,2"},
                         {"#194"}},
        TDamagedFileCase{"LineOfOnePoint",
                         Element("Line", Points({{3, 3}})) + "," + ValidLine,
                         {"Line 1,2"},
                         {"#122"}},
        TDamagedFileCase{"PolygonOfTwoPointsWithoutTurn",
                         Element("Polygon", Points({{1, 1}, {9, 1}}),
                                 R"("RotationMarker":[{"x":"5","y":"0"}],)") +
                             "," + ValidLine,
                         {"Line 1,2"},
                         {"#437"}},
        TDamagedFileCase{
            "PolygonPointWithoutYNorFontName",
            Element("Polygon", R"({"x":"1","y":"1"},{"x":"9"},{"x":"5","y":"7"})", Turn, false) +
                "," + ValidLine,
            {"Line 1,2"},
            {}},
        TDamagedFileCase{
            "ElementOfUnknownType", R"({"Type":"Spline"},)" + ValidLine, {"Line 1,2"}, {}},
        TDamagedFileCase{"SecondRulerWithoutFontName",
                         Ruler + "," + Element("Scale", Points({{0, 50}, {90, 50}}), {}, false) +
                             "," + ValidLine,
                         {"Scale 0,100", "Line 1,2"},
                         {}},
        TDamagedFileCase{"NegativeRealDistance",
                         Element("Polyline", Triangle, Turn),
                         {"Polyline 20,20"},
                         {"#1062"},
                         false,
                         R"("Unit":"cm","ImageDistance":"50.0","RealDistance":"-2.0")"},
        TDamagedFileCase{"CommonPairMissingAfterACountCheck",
                         ValidLine + "," + RectangleOfThreeCornersWithoutFontName + "," +
                             LineWithoutFontName + "," + Element("Polygon", Triangle, Turn),
                         {"Line 1,2"},
                         {"#194", "#1062"},
                         true},
        TDamagedFileCase{
            "ElementWithoutType", ValidLine + R"(,{"Points":[]})", {"Line 1,2"}, {"#1062"}, true},
        TDamagedFileCase{
            "UnreadableTurn",
            ValidLine + "," +
                Element("Polygon", Triangle,
                        R"("RotationAngle":"abc","RotationMarker":[{"x":"50","y":"0"}],)"),
            {"Line 1,2"},
            {"#1062"},
            true},
        TDamagedFileCase{"UnreadableCalibration",
                         ValidLine,
                         {},
                         {"#1062"},
                         true,
                         R"("Unit":"cm","ImageDistance":"50.0")"}),
    [](const auto &info) { return std::string(info.param.Name); });

} // namespace
