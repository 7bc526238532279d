#include "io/XmlSpreadsheet.h"

#include "common/FileSizeLimit.h"
#include "common/UnwritablePath.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

QByteArray ReadAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TXmlCell CellOf(const QString &text, TXmlDataType type)
{
    TXmlCell cell;
    cell.SetData(TXmlData(text, type));
    return cell;
}

// The usual order of filling: a worksheet and a table appended and got back, rows appended
// empty and filled afterwards.
TXmlTable &AddSheetWithTable(TXmlSpreadsheetFile &file, const QString &name)
{
    TXmlWorkbook &workbook = file.GetWorkbook();
    workbook.AddWorksheet(TXmlWorksheet(name));
    TXmlWorksheet &worksheet = workbook.GetWorksheet(0);
    worksheet.AddTable(TXmlTable());
    return worksheet.GetTable(0);
}

void AddRowOf(TXmlTable &table, const std::vector<TXmlCell> &cells)
{
    table.AddRow(TXmlRow());
    TXmlRow &row = table.GetRow(static_cast<int>(table.Rows.size()) - 1);
    for (const TXmlCell &cell : cells)
        row.AddCell(cell);
}

bool IsWellFormed(const QString &text)
{
    QXmlStreamReader reader(text);
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

TEST(XmlSpreadsheet, SmallWorkbookRendersTheWholeDocument)
{
    TXmlSpreadsheetFile file(QStringLiteral("unused.xml"));
    file.GetWorkbook().DocumentProperties.Created = QStringLiteral("2026-12-27T16:30:05Z");
    TXmlTable &table = AddSheetWithTable(file, QStringLiteral("Korvan Veltis"));
    AddRowOf(table, {CellOf("Id", xdtString), CellOf("Length", xdtString)});
    AddRowOf(table, {CellOf("1.000", xdtNumber), CellOf("-2.500", xdtNumber)});

    const char *expected = R"(<?xml version="1.0"?>
<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet"
 xmlns:o="urn:schemas-microsoft-com:office:office"
 xmlns:x="urn:schemas-microsoft-com:office:excel"
 xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet"
 xmlns:html="http://www.w3.org/TR/REC-html40">
 <DocumentProperties xmlns="urn:schemas-microsoft-com:office:office">
  <Author></Author>
  <LastAuthor></LastAuthor>
  <Created>2026-12-27T16:30:05Z</Created>
  <Company></Company>
  <Version>14.0</Version>
 </DocumentProperties>
 <OfficeDocumentSettings xmlns="urn:schemas-microsoft-com:office:office">
  <AllowPNG/>
 </OfficeDocumentSettings>
 <ExcelWorkbook xmlns="urn:schemas-microsoft-com:office:excel">
  <WindowHeight>13700</WindowHeight>
  <WindowWidth>25600</WindowWidth>
  <WindowTopX>5740</WindowTopX>
  <WindowTopY>0</WindowTopY>
  <ProtectStructure>False</ProtectStructure>
  <ProtectWindows>False</ProtectWindows>
 </ExcelWorkbook>
 <Styles>
  <Style ss:ID="Default" ss:Name="Normal">
   <Alignment ss:Vertical="Bottom"/>
   <Font ss:FontName="Calibri" x:Family="Swiss" ss:Size="12" ss:Color="#000000"/>
   <Interior/>
   <NumberFormat/>
   <Protection/>
  </Style>
 </Styles>
 <Worksheet ss:Name="Korvan Veltis">
  <Table ss:ExpandedColumnCount="2" ss:ExpandedRowCount="2" x:FullColumns="1"
   x:FullRows="1" ss:DefaultColumnWidth="65" ss:DefaultRowHeight="15">
   <Row ss:AutoFitHeight="0">
    <Cell><Data ss:Type="String">Id</Data></Cell>
    <Cell><Data ss:Type="String">Length</Data></Cell>
   </Row>
   <Row ss:AutoFitHeight="0">
    <Cell><Data ss:Type="Number">1.000</Data></Cell>
    <Cell><Data ss:Type="Number">-2.500</Data></Cell>
   </Row>
  </Table>
  <WorksheetOptions xmlns="urn:schemas-microsoft-com:office:excel">
   <Unsynced/>
   <PageLayoutZoom>0</PageLayoutZoom>
   <Selected/>
   <ProtectObjects>False</ProtectObjects>
   <ProtectScenarios>False</ProtectScenarios>
  </WorksheetOptions>
 </Worksheet>
</Workbook>
)";
    EXPECT_EQ(file.ToString().toStdString(), expected);
}

TEST(XmlSpreadsheet, OptionalElementsAndFlagsFollowTheirFields)
{
    TXmlWorkbook workbook;
    workbook.OfficeDocumentSettings.AllowPNG = false;
    workbook.ExcelWorkbook.ProtectStructure = true;
    workbook.Styles[0].Borders = true;
    workbook.Styles[0].Interior = false;
    TXmlWorksheet worksheet(QStringLiteral("S"));
    worksheet.Options.Selected = false;
    worksheet.Options.ProtectScenarios = true;
    worksheet.Options.PageLayoutZoom = -5;
    workbook.AddWorksheet(worksheet);
    const QString text = workbook.ToString();
    EXPECT_FALSE(text.contains("<AllowPNG/>"));
    EXPECT_TRUE(text.contains("  <ProtectStructure>True</ProtectStructure>\n"));
    EXPECT_TRUE(text.contains("   <Borders/>\n"));
    EXPECT_FALSE(text.contains("<Interior/>"));
    EXPECT_FALSE(text.contains("<Selected/>"));
    EXPECT_TRUE(text.contains("   <ProtectScenarios>True</ProtectScenarios>\n"));
    EXPECT_TRUE(text.contains("   <PageLayoutZoom>-5</PageLayoutZoom>\n"));
}

TEST(XmlSpreadsheet, ColumnCountIsTheLongestRowAndZeroWithoutRows)
{
    const struct {
        std::vector<int> cellsPerRow;
        const char *counts;
    } cases[] = {
        {{}, "ss:ExpandedColumnCount=\"0\" ss:ExpandedRowCount=\"0\""},
        {{0}, "ss:ExpandedColumnCount=\"0\" ss:ExpandedRowCount=\"1\""},
        {{1, 3, 2}, "ss:ExpandedColumnCount=\"3\" ss:ExpandedRowCount=\"3\""},
    };
    for (const auto &c : cases) {
        TXmlTable table;
        for (const int count : c.cellsPerRow)
            AddRowOf(table,
                     std::vector<TXmlCell>(static_cast<size_t>(count), CellOf("x", xdtString)));
        EXPECT_TRUE(table.ToString().contains(c.counts)) << table.ToString().toStdString();
    }
}

TEST(XmlSpreadsheet, UserTextIsEscapedAndTheDocumentStaysWellFormed)
{
    TXmlSpreadsheetFile file(QStringLiteral("unused.xml"));
    file.GetWorkbook().Styles[0].FontName = QStringLiteral("A \"B\" & <C>");
    TXmlTable &table = AddSheetWithTable(file, QStringLiteral("Sheet \"1\" <&>"));
    AddRowOf(table, {CellOf("a < b & c > d \"q\"", xdtString),
                     CellOf(QStringLiteral("bell\x07") + QChar(0xFFFE) + "end", xdtString)});
    const QString text = file.ToString();
    EXPECT_TRUE(text.contains("<Worksheet ss:Name=\"Sheet &quot;1&quot; &lt;&amp;&gt;\">"));
    EXPECT_TRUE(text.contains("ss:FontName=\"A &quot;B&quot; &amp; &lt;C&gt;\""));
    EXPECT_TRUE(text.contains(
        "<Cell><Data ss:Type=\"String\">a &lt; b &amp; c &gt; d \"q\"</Data></Cell>"));
    EXPECT_TRUE(text.contains("<Data ss:Type=\"String\">bellend</Data>"));
    EXPECT_TRUE(IsWellFormed(text));
}

TEST(XmlSpreadsheet, FileStartsWithByteOrderMarkAndEveryLineEndsWithCrLf)
{
    TXmlSpreadsheetFile file(QStringLiteral("unused.xml"));
    TXmlTable &table = AddSheetWithTable(file, QStringLiteral("S"));
    AddRowOf(table, {CellOf(QStringLiteral("two\nlines\r\nthree\rfour µm²"), xdtString)});
    const QByteArray bytes = file.FileBytes();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n"));
    EXPECT_TRUE(bytes.endsWith("</Workbook>\r\n"));
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n"));
    EXPECT_TRUE(bytes.contains(
        "<Data ss:Type=\"String\">two\r\nlines\r\nthree\r\nfour \xC2\xB5m\xC2\xB2</Data>"));
}

TEST(XmlSpreadsheet, SetAuthorKeepsThePreviousAuthorAsLastAuthor)
{
    TXmlDocumentProperties properties;
    properties.SetAuthor("Ann");
    EXPECT_EQ(properties.Author, "Ann");
    EXPECT_EQ(properties.LastAuthor, "Ann");
    properties.SetAuthor("Bob");
    EXPECT_EQ(properties.Author, "Bob");
    EXPECT_EQ(properties.LastAuthor, "Ann");
}

TEST(XmlSpreadsheet, CreatedIsTheConstructionMomentInUtc)
{
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    const TXmlDocumentProperties properties;
    const QDateTime after = QDateTime::currentDateTimeUtc().addSecs(1);
    ASSERT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$")
                    .match(properties.Created)
                    .hasMatch())
        << properties.Created.toStdString();
    QDateTime created = QDateTime::fromString(properties.Created, Qt::ISODate);
    EXPECT_EQ(created.timeSpec(), Qt::UTC);
    EXPECT_GE(created, before.addMSecs(-before.time().msec()));
    EXPECT_LE(created, after);
}

TEST(XmlSpreadsheet, SaveWritesTheFileAndAFailedSaveKeepsTheOldOne)
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath("data.xml");
    TXmlSpreadsheetFile file(fileName);
    AddSheetWithTable(file, QStringLiteral("S"));
    ASSERT_TRUE(file.SaveToFile());
    EXPECT_EQ(ReadAll(fileName), file.FileBytes());

    QFile::remove(fileName);
    QFile old(fileName);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    const UnwritableFolder locked(folder.path());
    if (!locked.Locked())
        GTEST_SKIP() << "this file system cannot lock a folder";
    QString errorText;
    EXPECT_FALSE(file.SaveToFile(&errorText));
    EXPECT_FALSE(errorText.isEmpty());
    EXPECT_EQ(ReadAll(fileName), "old");
}

TEST(XmlSpreadsheetFileSave, AFullDiskIsToldWithTheSystemsReason)
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath("data.xml");
    TXmlSpreadsheetFile file(fileName);
    AddSheetWithTable(file, QStringLiteral("S"));
    QString errorText;
    bool saved = true;
    {
        const FileSizeLimit diskFull(16);
        saved = file.SaveToFile(&errorText);
    }
    EXPECT_FALSE(saved);
    EXPECT_TRUE(errorText.contains(FileSizeLimit::Reason())) << errorText.toStdString();
    EXPECT_FALSE(QFile::exists(fileName));
}

} // namespace
