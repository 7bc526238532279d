#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

#include <utility>
#include <vector>

class QCheckBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStatusBar;
class QTableWidget;
class TKuVectorDraw;
class TXmlSpreadsheetFile;

// The data export dialog: the measured values of every object of a document as a table (one
// row per object, or per defining point with "Show Coordinates"), with columns the user shows,
// hides and reorders, written as CSV, as an XML spreadsheet or as tab-separated clipboard text.
//
// The dialog is made once and kept: its columns, their order and visibility and both options
// last between openings. Entry i of the column keys, item i of the property list and column i
// of the grid always describe the same column.
class TFormExportData : public QDialog {
    Q_OBJECT
public:
    explicit TFormExportData(QWidget *parent = nullptr);
    ~TFormExportData() override;

    // The export command: builds the columns on first use, fills the table from the document
    // and shows the dialog modally.
    int Execute(TKuVectorDraw *document, double pixelsPerUnit, const QString &unitText);
    // The output of a control file: builds the columns on first use, fills the table and
    // writes it without showing the dialog, as an XML spreadsheet when the name ends with
    // ".xml" (in any case), else as CSV. False, with the reason in errorText, when the file
    // cannot be written.
    bool ExportToFile(TKuVectorDraw *document, double pixelsPerUnit, const QString &unitText,
                      const QString &fileName, QString *errorText = nullptr);

    bool GetColumnsInitialized() const { return ColumnsInitialized; }
    void InitColumns();
    // Index of the column with exactly this key, or -1.
    int FindColumn(const QString &key) const;
    int ColumnCount() const { return static_cast<int>(ColumnKeys.size()); }
    const QString &ColumnKey(int index) const { return ColumnKeys.at(index).first; }

    // Remembers the three values and rebuilds the whole table from the document.
    void FillGrid(TKuVectorDraw *document, double pixelsPerUnit, const QString &unitText);
    void ClearGrid();
    void CopyRowFromPrevious(int row);

    // The visible columns in their order. Every field is quoted, quotes doubled; every line
    // ends with CR LF.
    QString CsvText() const;
    // Headers and rows joined by tabs and line feeds; empty when the table has no rows.
    QString ClipboardText() const;
    // The workbook of the visible columns; numbers become Number cells when units are hidden.
    void FillSpreadsheet(TXmlSpreadsheetFile &file) const;

    // Both keep an existing file when the new one cannot be written (false, reason in
    // errorText).
    bool ExportCSV(const QString &fileName, QString *errorText = nullptr);
    bool ExportXML(const QString &fileName, QString *errorText = nullptr);

    // Handlers of the components.
    void CheckBoxShowUnitsChange();
    void CheckBoxShowCoordChange();
    // The grid has moved column fromIndex to toIndex; the keys and the list follow.
    void StringGridDataColumnMoved(int fromIndex, int toIndex);
    void ListBoxPropertiesChangeCheck(QListWidgetItem *item);
    void ButtonExportCSVClick();
    void ButtonExportXLSClick();
    void ButtonClipboardClick();

    QCheckBox *CheckBoxShowUnits = nullptr;
    QCheckBox *CheckBoxShowCoord = nullptr;
    QPushButton *ButtonExportXLS = nullptr;
    QPushButton *ButtonExportCSV = nullptr;
    QPushButton *ButtonClipboard = nullptr;
    QListWidget *ListBoxProperties = nullptr;
    QTableWidget *StringGridData = nullptr;
    QStatusBar *StatusBarExport = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void CreateComponents();
    // The columns built on first use, then the table filled from the document.
    void PrepareTable(TKuVectorDraw *document, double pixelsPerUnit, const QString &unitText);
    QWidget *CreateControlBand();
    void AppendColumn(const QString &key, const QString &header);
    void RemoveColumn(int index);
    // A move of the header by the user becomes a move of the grid's own column.
    void HeaderSectionMoved(int logicalIndex, int oldVisualIndex, int newVisualIndex);
    void MoveGridColumn(int fromIndex, int toIndex);
    void SetCell(int column, int row, const QString &text);
    QString CellText(int column, int row) const;
    // The cell as the CSV text and the clipboard give it: text that a spreadsheet would run as
    // a formula is made plain.
    QString OutputCellText(int column, int row) const;
    QString HeaderText(int column) const;
    std::vector<int> VisibleColumns() const;
    int RowCountFor(const TKuVectorDraw &document) const;
    void FillObjectCells(int objectIndex, int row);
    void FillPointRows(int objectIndex, int firstRow);
    using TExporter = bool (TFormExportData::*)(const QString &, QString *);
    void SaveAsChosenFile(const QString &extension, const char *failureCode, TExporter exporter);

    bool ColumnsInitialized = false;
    std::vector<std::pair<QString, QString>> ColumnKeys; // key, translated header
    double PixelsPerUnit = 1.0;
    QString UnitText;
    QPointer<TKuVectorDraw> VectorDraw;
};
