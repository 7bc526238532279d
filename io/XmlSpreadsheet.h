#pragma once

#include <QString>

#include <vector>

// A small model of an XML Spreadsheet 2003 document (SpreadsheetML) and its writer. The classes
// are plain values: appending stores a copy, and the getters return the stored element so the
// caller can go on filling it (valid until the next append to the same list). Nothing here
// checks indexes or number texts.

enum TXmlDataType {
    xdtString = 0,
    xdtNumber = 1,
};

namespace XmlText {
// Element content: &, < and > escaped; characters that XML 1.0 cannot hold are left out.
QString EscapeContent(const QString &text);
// Attribute values: as content, and " escaped as well.
QString EscapeAttribute(const QString &text);
} // namespace XmlText

class TXmlData {
public:
    TXmlData(const QString &text = QString(), TXmlDataType type = xdtString)
        : Text(text), Type(type)
    {
    }
    QString ToString() const;

    QString Text;
    TXmlDataType Type;
};

class TXmlCell {
public:
    void SetData(const TXmlData &data) { Data = data; }
    QString ToString() const;

    TXmlData Data;
};

class TXmlRow {
public:
    void AddCell(const TXmlCell &cell) { Cells.push_back(cell); }
    TXmlCell &GetCell(int index) { return Cells[static_cast<size_t>(index)]; }
    int GetCellCount() const { return static_cast<int>(Cells.size()); }
    QString ToString() const;

    std::vector<TXmlCell> Cells;
};

class TXmlTable {
public:
    void AddRow(const TXmlRow &row) { Rows.push_back(row); }
    TXmlRow &GetRow(int index) { return Rows[static_cast<size_t>(index)]; }
    QString ToString() const;

    std::vector<TXmlRow> Rows;
};

class TXmlWorksheetOptions {
public:
    QString ToString() const;

    int PageLayoutZoom = 0;
    bool Selected = true;
    bool ProtectObjects = false;
    bool ProtectScenarios = false;
};

class TXmlWorksheet {
public:
    explicit TXmlWorksheet(const QString &name) : Name(name) {}
    void AddTable(const TXmlTable &table) { Tables.push_back(table); }
    TXmlTable &GetTable(int index) { return Tables[static_cast<size_t>(index)]; }
    QString ToString() const;

    QString Name;
    std::vector<TXmlTable> Tables;
    TXmlWorksheetOptions Options;
};

class TXmlStyle {
public:
    QString ToString() const;

    bool Borders = false;
    QString FontName = QStringLiteral("Calibri");
    QString FontFamily = QStringLiteral("Swiss");
    unsigned int FontSize = 12;
    bool Interior = true;
    bool NumberFormat = true;
    bool Protection = true;
};

class TXmlDocumentProperties {
public:
    // Created is the moment of construction in UTC, "yyyy-MM-ddTHH:mm:ssZ".
    TXmlDocumentProperties();
    // The first author is the last author too; later ones push the previous author to LastAuthor.
    void SetAuthor(const QString &author);
    void SetCompany(const QString &company) { Company = company; }
    QString ToString() const;

    QString Author;
    QString LastAuthor;
    QString Company;
    QString Version = QStringLiteral("14.0");
    QString Created;
};

class TXmlOfficeDocumentSettings {
public:
    QString ToString() const;

    bool AllowPNG = true;
};

class TXmlExcelWorkbook {
public:
    QString ToString() const;

    unsigned int WindowHeight = 13700;
    unsigned int WindowWidth = 25600;
    int WindowTopX = 5740;
    int WindowTopY = 0;
    bool ProtectStructure = false;
    bool ProtectWindows = false;
};

class TXmlWorkbook {
public:
    void AddWorksheet(const TXmlWorksheet &worksheet) { Worksheets.push_back(worksheet); }
    TXmlWorksheet &GetWorksheet(int index) { return Worksheets[static_cast<size_t>(index)]; }
    void SetAuthor(const QString &author) { DocumentProperties.SetAuthor(author); }
    void SetCompany(const QString &company) { DocumentProperties.SetCompany(company); }
    QString ToString() const;

    std::vector<TXmlWorksheet> Worksheets;
    std::vector<TXmlStyle> Styles{TXmlStyle()};
    TXmlDocumentProperties DocumentProperties;
    TXmlOfficeDocumentSettings OfficeDocumentSettings;
    TXmlExcelWorkbook ExcelWorkbook;
};

class TXmlSpreadsheetFile {
public:
    explicit TXmlSpreadsheetFile(const QString &fileName) : FileName(fileName) {}
    TXmlWorkbook &GetWorkbook() { return Workbook; }
    // The whole document; every line ends with "\n".
    QString ToString() const;
    // The lines of ToString, each ending with CR LF, as UTF-8 behind a byte-order mark.
    QByteArray FileBytes() const;
    // Writes FileBytes to FileName through a temporary file, so a failed save keeps the old
    // file. False, with the system's reason in errorText, when the file cannot be written.
    bool SaveToFile(QString *errorText = nullptr) const;

    QString FileName;
    TXmlWorkbook Workbook;
};
