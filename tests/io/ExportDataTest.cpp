#include "io/ExportData.h"

#include "common/DrawingSurface.h"
#include "common/FileSizeLimit.h"
#include "common/UnwritablePath.h"
#include "foundation/Brevix.h"
#include "foundation/GlobalSettingsGuard.h"
#include "io/XmlSpreadsheet.h"
#include "objects/KuVectorObjectLine.h"
#include "objects/KuVectorObjectPolygon.h"
#include "objects/KuVectorObjectRectangle.h"
#include "platform/ScriptedModalInteraction.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

class TLocaleGuard {
public:
    explicit TLocaleGuard(QLocale::Language language) { QLocale::setDefault(QLocale(language)); }
    ~TLocaleGuard() { QLocale::setDefault(m_previous); }
    TLocaleGuard(const TLocaleGuard &) = delete;
    TLocaleGuard &operator=(const TLocaleGuard &) = delete;

private:
    QLocale m_previous;
};

QByteArray ReadAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Two points per unit of "mm"; a horizontal line 60 px long, a 40 x 20 polygon, and a
// 40 x 30 rectangle.
// An earlier export that a failed one must leave as it was.
QString WriteOldFile(const QTemporaryDir &folder)
{
    const QString fileName = folder.filePath("old.csv");
    QFile old(fileName);
    if (old.open(QIODevice::WriteOnly))
        old.write("old");
    return fileName;
}

class ExportDataTest : public ::testing::Test {
protected:
    ExportDataTest() { form.InitColumns(); }
    ~ExportDataTest() override { DraggedMarker = nullptr; }

    TKuVectorObjectLine *AddLine(const QString &tag = QString())
    {
        auto *line = new TKuVectorObjectLine(&draw, TPointD(10, 20), TPointD(70, 20), false);
        line->SetTag(tag);
        return line;
    }
    TKuVectorObjectPolygon *AddPolygon()
    {
        auto *polygon = new TKuVectorObjectPolygon(&draw, false);
        for (const TPointD point : {TPointD(0, 0), TPointD(40, 0), TPointD(40, 20), TPointD(0, 20)})
            polygon->AddPoint(point, false);
        polygon->Update(nullptr);
        return polygon;
    }
    TKuVectorObjectRectangle *AddRectangle()
    {
        return new TKuVectorObjectRectangle(&draw, TPointD(10, 10), TPointD(50, 10),
                                            TPointD(50, 40), TPointD(10, 40), TPointD(50, 10),
                                            false);
    }
    void Fill() { form.FillGrid(&draw, 2.0, QStringLiteral("mm")); }
    QString Cell(const char *key, int row) const
    {
        const QTableWidgetItem *item =
            form.StringGridData->item(row, form.FindColumn(QLatin1String(key)));
        return item ? item->text() : QString();
    }
    void HideColumn(const char *key)
    {
        form.ListBoxProperties->item(form.FindColumn(QLatin1String(key)))
            ->setCheckState(Qt::Unchecked);
    }
    // Only the named columns stay visible.
    void ShowOnly(std::initializer_list<const char *> keys)
    {
        for (int i = 0; i < form.ColumnCount(); ++i) {
            bool wanted = false;
            for (const char *key : keys)
                wanted = wanted || form.ColumnKey(i) == QLatin1String(key);
            form.ListBoxProperties->item(i)->setCheckState(wanted ? Qt::Checked : Qt::Unchecked);
        }
    }
    QStringList Keys() const
    {
        QStringList keys;
        for (int i = 0; i < form.ColumnCount(); ++i)
            keys.append(form.ColumnKey(i));
        return keys;
    }
    // Column i of the keys, the list and the grid describe the same column.
    void ExpectColumnsAgree() const
    {
        ASSERT_EQ(form.ListBoxProperties->count(), form.ColumnCount());
        ASSERT_EQ(form.StringGridData->columnCount(), form.ColumnCount());
        for (int i = 0; i < form.ColumnCount(); ++i) {
            const QString header = form.StringGridData->horizontalHeaderItem(i)->text();
            EXPECT_EQ(form.ListBoxProperties->item(i)->text(), header) << i;
            EXPECT_EQ(form.ListBoxProperties->item(i)->checkState() == Qt::Checked,
                      !form.StringGridData->isColumnHidden(i))
                << i;
            EXPECT_EQ(form.StringGridData->horizontalHeader()->visualIndex(i), i);
        }
    }

    TGlobalSettingsGuard settings;
    TLocaleGuard locale{QLocale::English};
    ScriptedModalInteraction modal;
    DrawingSurface surface;
    TKuVectorDraw &draw = *surface.draw;
    TFormExportData form;
};

TEST_F(ExportDataTest, InitColumnsBuildsTheFourteenColumnsVisibleInOrder)
{
    EXPECT_TRUE(form.GetColumnsInitialized());
    EXPECT_EQ(Keys(),
              QStringList({"Id", "ObjectType", "Tag", "Text", "Area", "Length", "Width", "Height",
                           "Perimeter", "Radius", "Angle", "CornerCount", "CenterX", "CenterY"}));
    ExpectColumnsAgree();
    EXPECT_EQ(form.StringGridData->horizontalHeaderItem(11)->text(), "Corners");
    EXPECT_EQ(form.StringGridData->horizontalHeaderItem(12)->text(), "Center X");
    EXPECT_TRUE(form.CheckBoxShowUnits->isChecked());
    EXPECT_FALSE(form.CheckBoxShowCoord->isChecked());
}

TEST_F(ExportDataTest, FindColumnComparesKeysExactly)
{
    EXPECT_EQ(form.FindColumn("Id"), 0);
    EXPECT_EQ(form.FindColumn("CenterY"), 13);
    EXPECT_EQ(form.FindColumn("id"), -1);
    EXPECT_EQ(form.FindColumn("Point"), -1);
    EXPECT_EQ(form.FindColumn(""), -1);
}

TEST_F(ExportDataTest, CsvQuotesEveryFieldAndEndsEveryLineWithCrLf)
{
    AddLine(QStringLiteral("say \"hi\", ok"));
    AddPolygon();
    AddRectangle()->SetUserText(QStringLiteral("two\nlines"));
    Fill();
    EXPECT_EQ(form.CsvText().toStdString(),
              "\"Id\",\"Object Type\",\"Tag\",\"Text\",\"Area\",\"Length\",\"Width\","
              "\"Height\",\"Perimeter\",\"Radius\",\"Angle\",\"Corners\",\"Center X\","
              "\"Center Y\"\r\n"
              "\"1\",\"Line\",\"say \"\"hi\"\", ok\",\"\",\"\",\"30.00 mm\",\"\",\"\",\"\","
              "\"\",\"0.00 \xC2\xB0\",\"\",\"\",\"\"\r\n"
              "\"2\",\"Polygon\",\"\",\"\",\"200.00 mm\xC2\xB2\",\"\",\"\",\"\",\"60.00 mm\","
              "\"\",\"0.00 \xC2\xB0\",\"4\",\"\",\"\"\r\n"
              "\"3\",\"Rectangle\",\"\",\"two\nlines\",\"300.00 mm\xC2\xB2\",\"\",\"20.00 mm\","
              "\"15.00 mm\",\"70.00 mm\",\"\",\"53.13 \xC2\xB0\",\"\",\"\",\"\"\r\n");
}

TEST_F(ExportDataTest, WithoutUnitsTheCellsHoldBareNumbersInTheUsersLocale)
{
    const TLocaleGuard german(QLocale::German);
    AddLine();
    AddPolygon();
    Fill();
    form.CheckBoxShowUnits->setChecked(false);
    EXPECT_EQ(Cell("Length", 0), "30,00");
    EXPECT_EQ(Cell("Angle", 0), "0,00");
    EXPECT_EQ(Cell("Area", 1), "200,00");
    EXPECT_EQ(Cell("CornerCount", 1), "4");
    form.CheckBoxShowUnits->setChecked(true);
    EXPECT_EQ(Cell("Length", 0), "30,00 mm");
}

TEST_F(ExportDataTest, ShowCoordinatesGivesOneRowPerPointRepeatingTheObjectsCells)
{
    AddLine(QStringLiteral("L"));
    AddPolygon();
    Fill();
    form.CheckBoxShowCoord->setChecked(true);
    EXPECT_EQ(Keys().mid(14), QStringList({"Point", "X", "Y"}));
    ExpectColumnsAgree();
    ASSERT_EQ(form.StringGridData->rowCount(), 6);
    const struct {
        int row;
        const char *id, *tag, *point, *x, *y, *area;
    } rows[] = {
        {0, "1", "L", "1", "5.00 mm", "10.00 mm", ""},
        {1, "1", "L", "2", "35.00 mm", "10.00 mm", ""},
        {2, "2", "", "1", "0.00 mm", "0.00 mm", "200.00 mm\xC2\xB2"},
        {3, "2", "", "2", "20.00 mm", "0.00 mm", "200.00 mm\xC2\xB2"},
        {4, "2", "", "3", "20.00 mm", "10.00 mm", "200.00 mm\xC2\xB2"},
        {5, "2", "", "4", "0.00 mm", "10.00 mm", "200.00 mm\xC2\xB2"},
    };
    for (const auto &r : rows) {
        EXPECT_EQ(Cell("Id", r.row), r.id) << r.row;
        EXPECT_EQ(Cell("Tag", r.row), r.tag) << r.row;
        EXPECT_EQ(Cell("Point", r.row), r.point) << r.row;
        EXPECT_EQ(Cell("X", r.row), QString::fromUtf8(r.x)) << r.row;
        EXPECT_EQ(Cell("Y", r.row), QString::fromUtf8(r.y)) << r.row;
        EXPECT_EQ(Cell("Area", r.row), QString::fromUtf8(r.area)) << r.row;
    }
    form.CheckBoxShowUnits->setChecked(false);
    EXPECT_EQ(Cell("X", 1), "35.00");
}

TEST_F(ExportDataTest, TurningCoordinatesOffRemovesThePointColumnsWhereverTheyWereMoved)
{
    AddLine();
    Fill();
    form.CheckBoxShowCoord->setChecked(true);
    QHeaderView *header = form.StringGridData->horizontalHeader();
    header->moveSection(form.FindColumn("X"), 1);
    header->moveSection(form.FindColumn("Point"), 5);
    header->moveSection(form.FindColumn("Angle"), 0);
    ExpectColumnsAgree();
    form.CheckBoxShowCoord->setChecked(false);
    EXPECT_EQ(Keys(),
              QStringList({"Angle", "Id", "ObjectType", "Tag", "Text", "Area", "Length", "Width",
                           "Height", "Perimeter", "Radius", "CornerCount", "CenterX", "CenterY"}));
    ExpectColumnsAgree();
    form.CheckBoxShowCoord->setChecked(true);
    EXPECT_EQ(Keys().mid(14), QStringList({"Point", "X", "Y"}));
    EXPECT_EQ(Cell("Angle", 0), QString::fromUtf8("0.00 \xC2\xB0"));
    EXPECT_EQ(Cell("Point", 1), "2");
}

TEST_F(ExportDataTest, MovedAndHiddenColumnsShapeEveryOutput)
{
    AddLine(QStringLiteral("T"));
    Fill();
    ShowOnly({"Id", "Tag", "Length"});
    form.StringGridData->horizontalHeader()->moveSection(form.FindColumn("Length"), 0);
    ExpectColumnsAgree();
    EXPECT_EQ(Keys().first(), "Length");
    EXPECT_EQ(form.CsvText(), "\"Length\",\"Id\",\"Tag\"\r\n\"30.00 mm\",\"1\",\"T\"\r\n");
    EXPECT_EQ(form.ClipboardText(), "Length\tId\tTag\n30.00 mm\t1\tT");

    form.CheckBoxShowUnits->setChecked(false);
    TXmlSpreadsheetFile file(QStringLiteral("unused.xml"));
    form.FillSpreadsheet(file);
    const TXmlTable &table = file.GetWorkbook().GetWorksheet(0).GetTable(0);
    ASSERT_EQ(table.Rows.size(), 2u);
    const std::vector<TXmlCell> &cells = table.Rows[1].Cells;
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0].Data.Text, "30.000");
    EXPECT_EQ(cells[1].Data.Text, "1.000");
    EXPECT_EQ(cells[2].Data.Text, "T");
    EXPECT_EQ(table.Rows[0].Cells[0].Data.Text, "Length");
}

TEST_F(ExportDataTest, HidingAColumnHidesItInTheGridAndShowingBringsItBack)
{
    HideColumn("Area");
    EXPECT_TRUE(form.StringGridData->isColumnHidden(4));
    form.ListBoxProperties->item(4)->setCheckState(Qt::Checked);
    EXPECT_FALSE(form.StringGridData->isColumnHidden(4));
    ExpectColumnsAgree();
}

TEST_F(ExportDataTest, ClipboardTextOfTheTable)
{
    AddLine(QStringLiteral("a\tb"));
    AddLine(QStringLiteral("c"));
    Fill();
    ShowOnly({"Id", "Tag"});
    EXPECT_EQ(form.ClipboardText(), "Id\tTag\n1\t\"a\tb\"\n2\tc");
    ShowOnly({});
    EXPECT_EQ(form.ClipboardText(), "\n\n");
    form.ButtonClipboard->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "\n\n");
}

// A text cell as the user or another person's measurement file gave it, and how the CSV field
// and the clipboard cell give it.
struct TFormulaCase {
    const char *Name;
    QString Text;
    QString CsvField;
    QString ClipboardCell;
};

void PrintTo(const TFormulaCase &c, std::ostream *out)
{
    *out << c.Name;
}

class FormulaText : public ExportDataTest, public ::testing::WithParamInterface<TFormulaCase> {};

TEST_P(FormulaText, TagAndTextLeaveTheExportAsPlainText)
{
    const TFormulaCase &c = GetParam();
    AddLine(c.Text);
    AddRectangle()->SetUserText(c.Text);
    Fill();
    ShowOnly({"Tag", "Text"});
    const QString csv = "\"" + c.CsvField + "\"";
    EXPECT_EQ(form.CsvText(), "\"Tag\",\"Text\"\r\n" + csv + ",\"\"\r\n\"\"," + csv + "\r\n");
    EXPECT_EQ(form.ClipboardText(), "Tag\tText\n" + c.ClipboardCell + "\t\n\t" + c.ClipboardCell);
    EXPECT_EQ(Cell("Tag", 0), c.Text); // the table itself shows the text as it is
}

INSTANTIATE_TEST_SUITE_P(
    Cells, FormulaText,
    ::testing::Values(TFormulaCase{"Equals", "=1+2", "'=1+2", "'=1+2"},
                      TFormulaCase{"Plus", "+1+2", "'+1+2", "'+1+2"},
                      TFormulaCase{"Minus", "-1+2", "'-1+2", "'-1+2"},
                      TFormulaCase{"At", "@SUM(A1:A9)", "'@SUM(A1:A9)", "'@SUM(A1:A9)"},
                      TFormulaCase{"Tab", "\t=1+2", "'\t=1+2", "\"'\t=1+2\""},
                      TFormulaCase{"CarriageReturn", "\r=1+2", "'\r=1+2", "\"'\r=1+2\""},
                      TFormulaCase{"QuotedFormula", "=\"a\"", "'=\"\"a\"\"", "'=\"a\""},
                      TFormulaCase{"SignInside", "a=1+2", "a=1+2", "a=1+2"},
                      TFormulaCase{"BlankFirst", " =1", " =1", " =1"},
                      TFormulaCase{"ApostropheFirst", "'x", "'x", "'x"}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST_F(ExportDataTest, NegativeNumbersAndTheTypeStayAsTheyAre)
{
    new TKuVectorObjectLine(&draw, TPointD(-10, -20), TPointD(-70, -20), false);
    Fill();
    form.CheckBoxShowCoord->setChecked(true);
    ShowOnly({"ObjectType", "X", "Y"});
    EXPECT_EQ(form.CsvText(), "\"Object Type\",\"X\",\"Y\"\r\n"
                              "\"Line\",\"-5.00 mm\",\"-10.00 mm\"\r\n"
                              "\"Line\",\"-35.00 mm\",\"-10.00 mm\"\r\n");
    form.CheckBoxShowUnits->setChecked(false);
    ShowOnly({"X", "Y"});
    EXPECT_EQ(form.ClipboardText(), "X\tY\n-5.00\t-10.00\n-35.00\t-10.00");
}

TEST_F(ExportDataTest, EmptyDocumentGivesHeadersOnlyAndAnEmptyClipboard)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    Fill();
    ShowOnly({"Id", "Length"});
    EXPECT_EQ(form.StringGridData->rowCount(), 0);
    EXPECT_EQ(form.CsvText(), "\"Id\",\"Length\"\r\n");
    form.ButtonClipboard->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "");
    TXmlSpreadsheetFile file(QStringLiteral("unused.xml"));
    form.FillSpreadsheet(file);
    EXPECT_EQ(file.GetWorkbook().GetWorksheet(0).GetTable(0).Rows.size(), 1u);
}

TEST_F(ExportDataTest, NoVisibleColumnGivesEmptyLines)
{
    AddLine();
    AddLine();
    Fill();
    ShowOnly({});
    EXPECT_EQ(form.CsvText(), "\r\n\r\n\r\n");
    TXmlSpreadsheetFile file(QStringLiteral("unused.xml"));
    form.FillSpreadsheet(file);
    for (const TXmlRow &row : file.GetWorkbook().GetWorksheet(0).GetTable(0).Rows)
        EXPECT_EQ(row.GetCellCount(), 0);
}

TEST_F(ExportDataTest, ARefillShowsOnlyTheCurrentObjects)
{
    AddPolygon();
    TKuVectorObjectLine *line = AddLine(QStringLiteral("gone"));
    AddRectangle();
    Fill();
    delete line;
    new TKuVectorObjectLine(&draw, TPointD(0, 0), TPointD(0, 10), false);
    Fill();
    ASSERT_EQ(form.StringGridData->rowCount(), 3);
    EXPECT_EQ(Cell("ObjectType", 1), "Rectangle");
    EXPECT_EQ(Cell("Length", 1), "");
    EXPECT_EQ(Cell("Tag", 1), "");
    EXPECT_EQ(Cell("Width", 2), "");
    EXPECT_EQ(Cell("Length", 2), "5.00 mm");
}

TEST_F(ExportDataTest, SpreadsheetCellsAreNumbersOnlyWhenUnitsAreHidden)
{
    const TLocaleGuard german(QLocale::German);
    AddLine(QStringLiteral("1.234"))->SetUserText(QStringLiteral("<b> & \"c\""));
    Fill();
    ShowOnly({"Id", "Tag", "Text", "Length", "Area"});
    const auto cellsOfFirstRow = [this] {
        TXmlSpreadsheetFile file(QStringLiteral("unused.xml"));
        form.FillSpreadsheet(file);
        return file.GetWorkbook().GetWorksheet(0).GetTable(0).Rows.at(1).Cells;
    };
    for (const TXmlCell &cell : cellsOfFirstRow())
        EXPECT_EQ(cell.Data.Type, xdtString) << cell.Data.Text.toStdString();

    form.CheckBoxShowUnits->setChecked(false);
    const std::vector<TXmlCell> cells = cellsOfFirstRow();
    ASSERT_EQ(cells.size(), 5u);
    const struct {
        const char *text;
        TXmlDataType type;
    } expected[] = {
        {"1.000", xdtNumber},
        {"1.234", xdtString}, // a thousands separator is no number in the table's texts
        {"<b> & \"c\"", xdtString},
        {"", xdtString}, // the line has no area
        {"30.000", xdtNumber},
    };
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i].Data.Text, expected[i].text) << i;
        EXPECT_EQ(cells[i].Data.Type, expected[i].type) << i;
    }
}

TEST_F(ExportDataTest, ExportXmlWritesAWellFormedSpreadsheetWithEscapedUserText)
{
    AddLine(QStringLiteral("a<b & c>d"));
    Fill();
    ShowOnly({"Tag"});
    QTemporaryDir folder;
    const QString fileName = folder.filePath("data.xml");
    QString errorText;
    ASSERT_TRUE(form.ExportXML(fileName, &errorText)) << errorText.toStdString();
    const QByteArray bytes = ReadAll(fileName);
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n"));
    EXPECT_TRUE(bytes.contains("<Worksheet ss:Name=\"Korvan Veltis\">"));
    EXPECT_TRUE(bytes.contains("    <Cell><Data ss:Type=\"String\">Tag</Data></Cell>\r\n"));
    EXPECT_TRUE(
        bytes.contains("    <Cell><Data ss:Type=\"String\">a&lt;b &amp; c&gt;d</Data></Cell>\r\n"));
    QXmlStreamReader reader(bytes);
    QStringList data;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"Data")
            data.append(reader.readElementText());
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_EQ(data, QStringList({"Tag", "a<b & c>d"}));
}

TEST_F(ExportDataTest, ExportCsvWritesUtf8OnlyWhenTheTextNeedsIt)
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath("data.csv");
    AddLine(QStringLiteral("plain"));
    Fill();
    ShowOnly({"Id", "Tag"});
    ASSERT_TRUE(form.ExportCSV(fileName));
    EXPECT_EQ(ReadAll(fileName), "\"Id\",\"Tag\"\r\n\"1\",\"plain\"\r\n");

    ShowOnly({"Angle"});
    ASSERT_TRUE(form.ExportCSV(fileName));
    EXPECT_EQ(ReadAll(fileName), "\xEF\xBB\xBF\"Angle\"\r\n\"0.00 \xC2\xB0\"\r\n");
}

TEST_F(ExportDataTest, ExportToFileChoosesTheFormatByExtension)
{
    QTemporaryDir folder;
    AddLine();
    ShowOnly({"Id"});
    ASSERT_TRUE(form.ExportToFile(&draw, 2.0, "mm", folder.filePath("a.XML")));
    EXPECT_TRUE(ReadAll(folder.filePath("a.XML")).startsWith("\xEF\xBB\xBF<?xml"));
    ASSERT_TRUE(form.ExportToFile(&draw, 2.0, "mm", folder.filePath("a.txt")));
    EXPECT_EQ(ReadAll(folder.filePath("a.txt")), "\"Id\"\r\n\"1\"\r\n");
}

TEST_F(ExportDataTest, ExportButtonsSaveUnderTheChosenNameAndCancelWritesNothing)
{
    QTemporaryDir folder;
    AddLine();
    Fill();
    modal.QueueFileName(folder.filePath("chosen.csv"));
    form.ButtonExportCSV->click();
    modal.QueueFileName(folder.filePath("chosen.xml"));
    form.ButtonExportXLS->click();
    modal.QueueCancel();
    form.ButtonExportCSV->click();
    EXPECT_TRUE(modal.Problems().isEmpty()) << modal.Problems().join("; ").toStdString();
    EXPECT_TRUE(ReadAll(folder.filePath("chosen.csv")).contains("\"Id\",\"Object Type\""));
    EXPECT_TRUE(ReadAll(folder.filePath("chosen.xml")).contains("<Workbook"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2);
    const auto requests = modal.CallsOf(ScriptedModalInteraction::TCallKind::SaveFileName);
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].FileRequest.DefaultSuffix, "csv");
    EXPECT_EQ(requests[1].FileRequest.DefaultSuffix, "xml");
    EXPECT_TRUE(modal.CallsOf(ScriptedModalInteraction::TCallKind::Message).empty());
}

TEST_F(ExportDataTest, AFailedExportIsReportedAndKeepsTheOldFile)
{
    QTemporaryDir folder;
    const QString fileName = WriteOldFile(folder);
    ASSERT_EQ(ReadAll(fileName), "old");
    AddLine();
    Fill();
    const UnwritableFolder locked(folder.path());
    if (!locked.Locked())
        GTEST_SKIP() << "this file system cannot lock a folder";
    modal.QueueFileName(fileName);
    form.ButtonExportCSV->click();
    modal.QueueFileName(fileName);
    form.ButtonExportXLS->click();
    const auto messages = modal.CallsOf(ScriptedModalInteraction::TCallKind::Message);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_TRUE(messages[0].Text.startsWith("Error #1570: ")) << messages[0].Text.toStdString();
    EXPECT_TRUE(messages[1].Text.startsWith("Error #1571: ")) << messages[1].Text.toStdString();
    EXPECT_TRUE(messages[0].Text.contains(QDir::toNativeSeparators(fileName)));
    EXPECT_EQ(ReadAll(fileName), "old");
}

TEST_F(ExportDataTest, ExportsOntoAFullDiskTellTheSystemsReasonAndKeepTheOldFile)
{
    QTemporaryDir folder;
    const QString fileName = WriteOldFile(folder);
    ASSERT_EQ(ReadAll(fileName), "old");
    AddLine();
    Fill();
    {
        const FileSizeLimit diskFull(16);
        modal.QueueFileName(fileName);
        form.ButtonExportCSV->click();
        modal.QueueFileName(fileName);
        form.ButtonExportXLS->click();
    }
    const auto messages = modal.CallsOf(ScriptedModalInteraction::TCallKind::Message);
    ASSERT_EQ(messages.size(), 2u);
    for (const auto &message : messages)
        EXPECT_TRUE(message.Text.contains(FileSizeLimit::Reason())) << message.Text.toStdString();
    EXPECT_EQ(ReadAll(fileName), "old");
}

TEST_F(ExportDataTest, ShowingRestoresAndHidingSavesThePlacementUnderTheClassName)
{
    QFile::remove(GetIniFileName());
    form.show();
    form.setGeometry(40, 50, 700, 500);
    form.hide();
    const QByteArray ini = ReadAll(GetIniFileName());
    EXPECT_TRUE(ini.contains("[TFormExportData]")) << ini.toStdString();
    form.setGeometry(0, 0, 300, 300);
    form.show();
    EXPECT_EQ(form.geometry(), QRect(40, 50, 700, 500));
    form.hide();
}

} // namespace
