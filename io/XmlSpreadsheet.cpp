#include "io/XmlSpreadsheet.h"

#include "platform/TextFileSaving.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>

namespace {

// Characters XML 1.0 allows: tab, line feed, carriage return and everything from the blank up,
// except the two non-characters U+FFFE and U+FFFF (surrogates travel in valid pairs).
bool IsXmlCharacter(QChar c)
{
    const char16_t code = c.unicode();
    if (code < 0x20)
        return code == 0x09 || code == 0x0A || code == 0x0D;
    return code != 0xFFFE && code != 0xFFFF;
}

QString Escape(const QString &text, bool attribute)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('&'))
            result += QLatin1String("&amp;");
        else if (c == QLatin1Char('<'))
            result += QLatin1String("&lt;");
        else if (c == QLatin1Char('>'))
            result += QLatin1String("&gt;");
        else if (attribute && c == QLatin1Char('"'))
            result += QLatin1String("&quot;");
        else if (IsXmlCharacter(c))
            result += c;
    }
    return result;
}

QString TrueFalse(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString Element(const char *indent, const char *name, const QString &value)
{
    return QLatin1String(indent) + '<' + QLatin1String(name) + '>' + value + "</" +
           QLatin1String(name) + ">\n";
}

} // namespace

QString XmlText::EscapeContent(const QString &text)
{
    return Escape(text, false);
}

QString XmlText::EscapeAttribute(const QString &text)
{
    return Escape(text, true);
}

QString TXmlData::ToString() const
{
    const char *typeText = Type == xdtNumber ? "Number\">" : "String\">";
    return QLatin1String("<Data ss:Type=\"") + QLatin1String(typeText) +
           XmlText::EscapeContent(Text) + QLatin1String("</Data>");
}

QString TXmlCell::ToString() const
{
    return QLatin1String("    <Cell>") + Data.ToString() + QLatin1String("</Cell>\n");
}

QString TXmlRow::ToString() const
{
    QString text = QStringLiteral("   <Row ss:AutoFitHeight=\"0\">\n");
    for (const TXmlCell &cell : Cells)
        text += cell.ToString();
    return text + QLatin1String("   </Row>\n");
}

QString TXmlTable::ToString() const
{
    int columnCount = 0;
    for (const TXmlRow &row : Rows)
        columnCount = std::max(columnCount, row.GetCellCount());
    QString text = QStringLiteral("  <Table ss:ExpandedColumnCount=\"") +
                   QString::number(columnCount) + QStringLiteral("\" ss:ExpandedRowCount=\"") +
                   QString::number(static_cast<unsigned int>(Rows.size())) +
                   QStringLiteral("\" x:FullColumns=\"1\"\n") +
                   QStringLiteral("   x:FullRows=\"1\" ss:DefaultColumnWidth=\"65\" "
                                  "ss:DefaultRowHeight=\"15\">\n");
    for (const TXmlRow &row : Rows)
        text += row.ToString();
    return text + QLatin1String("  </Table>\n");
}

QString TXmlWorksheetOptions::ToString() const
{
    QString text = QStringLiteral("  <WorksheetOptions "
                                  "xmlns=\"urn:schemas-microsoft-com:office:excel\">\n"
                                  "   <Unsynced/>\n");
    text += Element("   ", "PageLayoutZoom", QString::number(PageLayoutZoom));
    if (Selected)
        text += QLatin1String("   <Selected/>\n");
    text += Element("   ", "ProtectObjects", TrueFalse(ProtectObjects));
    text += Element("   ", "ProtectScenarios", TrueFalse(ProtectScenarios));
    return text + QLatin1String("  </WorksheetOptions>\n");
}

QString TXmlWorksheet::ToString() const
{
    QString text = QStringLiteral(" <Worksheet ss:Name=\"") + XmlText::EscapeAttribute(Name) +
                   QStringLiteral("\">\n");
    for (const TXmlTable &table : Tables)
        text += table.ToString();
    return text + Options.ToString() + QLatin1String(" </Worksheet>\n");
}

QString TXmlStyle::ToString() const
{
    QString text = QStringLiteral("  <Style ss:ID=\"Default\" ss:Name=\"Normal\">\n"
                                  "   <Alignment ss:Vertical=\"Bottom\"/>\n");
    if (Borders)
        text += QLatin1String("   <Borders/>\n");
    text += QStringLiteral("   <Font ss:FontName=\"") + XmlText::EscapeAttribute(FontName) +
            QStringLiteral("\" x:Family=\"") + XmlText::EscapeAttribute(FontFamily) +
            QStringLiteral("\" ss:Size=\"") + QString::number(FontSize) +
            QStringLiteral("\" ss:Color=\"#000000\"/>\n");
    if (Interior)
        text += QLatin1String("   <Interior/>\n");
    if (NumberFormat)
        text += QLatin1String("   <NumberFormat/>\n");
    if (Protection)
        text += QLatin1String("   <Protection/>\n");
    return text + QLatin1String("  </Style>\n");
}

TXmlDocumentProperties::TXmlDocumentProperties()
    : Created(QLocale::c().toString(QDateTime::currentDateTimeUtc(),
                                    QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'")))
{
}

void TXmlDocumentProperties::SetAuthor(const QString &author)
{
    LastAuthor = Author.isEmpty() ? author : Author;
    Author = author;
}

QString TXmlDocumentProperties::ToString() const
{
    return QStringLiteral(
               " <DocumentProperties xmlns=\"urn:schemas-microsoft-com:office:office\">\n") +
           Element("  ", "Author", XmlText::EscapeContent(Author)) +
           Element("  ", "LastAuthor", XmlText::EscapeContent(LastAuthor)) +
           Element("  ", "Created", XmlText::EscapeContent(Created)) +
           Element("  ", "Company", XmlText::EscapeContent(Company)) +
           Element("  ", "Version", XmlText::EscapeContent(Version)) +
           QStringLiteral(" </DocumentProperties>\n");
}

QString TXmlOfficeDocumentSettings::ToString() const
{
    return QStringLiteral(
               " <OfficeDocumentSettings xmlns=\"urn:schemas-microsoft-com:office:office\">\n") +
           (AllowPNG ? QStringLiteral("  <AllowPNG/>\n") : QString()) +
           QStringLiteral(" </OfficeDocumentSettings>\n");
}

QString TXmlExcelWorkbook::ToString() const
{
    return QStringLiteral(" <ExcelWorkbook xmlns=\"urn:schemas-microsoft-com:office:excel\">\n") +
           Element("  ", "WindowHeight", QString::number(WindowHeight)) +
           Element("  ", "WindowWidth", QString::number(WindowWidth)) +
           Element("  ", "WindowTopX", QString::number(WindowTopX)) +
           Element("  ", "WindowTopY", QString::number(WindowTopY)) +
           Element("  ", "ProtectStructure", TrueFalse(ProtectStructure)) +
           Element("  ", "ProtectWindows", TrueFalse(ProtectWindows)) +
           QStringLiteral(" </ExcelWorkbook>\n");
}

QString TXmlWorkbook::ToString() const
{
    QString text =
        QStringLiteral("<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\"\n"
                       " xmlns:o=\"urn:schemas-microsoft-com:office:office\"\n"
                       " xmlns:x=\"urn:schemas-microsoft-com:office:excel\"\n"
                       " xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\"\n"
                       " xmlns:html=\"http://www.w3.org/TR/REC-html40\">\n");
    text += DocumentProperties.ToString() + OfficeDocumentSettings.ToString() +
            ExcelWorkbook.ToString();
    text += QLatin1String(" <Styles>\n");
    for (const TXmlStyle &style : Styles)
        text += style.ToString();
    text += QLatin1String(" </Styles>\n");
    for (const TXmlWorksheet &worksheet : Worksheets)
        text += worksheet.ToString();
    return text + QLatin1String("</Workbook>\n");
}

QString TXmlSpreadsheetFile::ToString() const
{
    return QStringLiteral("<?xml version=\"1.0\"?>\n") + Workbook.ToString();
}

QByteArray TXmlSpreadsheetFile::FileBytes() const
{
    QString text = ToString();
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    text.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

bool TXmlSpreadsheetFile::SaveToFile(QString *errorText) const
{
    return TextFileSaving::SaveBytes(FileName, FileBytes(), errorText);
}
