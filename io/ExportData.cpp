#include "io/ExportData.h"

#include "document/KuVectorDraw.h"
#include "foundation/Brevix.h"
#include "foundation/Propertytools.h"
#include "io/XmlSpreadsheet.h"
#include "objects/KuVectorObject.h"
#include "platform/ModalInteraction.h"
#include "platform/TextFileSaving.h"
#include "platform/Translation.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <charconv>
#include <cmath>
#include <optional>

namespace {

struct TColumnSource {
    const char *Key;
    const char *Header;
};

constexpr TColumnSource ObjectColumns[] = {
    {"Id", N_("Id")},
    {"ObjectType", N_("Object Type")},
    {"Tag", N_("Tag")},
    {"Text", N_("Text")},
    {"Area", N_("Area")},
    {"Length", N_("Length")},
    {"Width", N_("Width")},
    {"Height", N_("Height")},
    {"Perimeter", N_("Perimeter")},
    {"Radius", N_("Radius")},
    {"Angle", N_("Angle")},
    {"CornerCount", N_("Corners")},
    {"CenterX", N_("Center X")},
    {"CenterY", N_("Center Y")},
};

constexpr TColumnSource PointColumns[] = {
    {"Point", N_("Point")},
    {"X", N_("X")},
    {"Y", N_("Y")},
};

bool IsPointColumnKey(const QString &key)
{
    for (const TColumnSource &column : PointColumns) {
        if (key == QLatin1String(column.Key))
            return true;
    }
    return false;
}

// One value of an object's row: a published property and how it is formatted.
struct TValueSource {
    QString Key;
    TKuPropertyType PropertyType;
    TKuPropertyUnitType UnitType;
};

std::vector<TValueSource> ValueSourcesOf(const TKuVectorObject &object)
{
    std::vector<TValueSource> sources;
    const TKuPropertyList &values = object.GetValueList();
    for (int i = 0; i < values.Count(); ++i) {
        const TKuPropertyDetails &details = values.Details(i);
        sources.push_back({values.Name(i), details.KuPropertyType(), details.KuPropertyUnitType()});
    }
    sources.push_back({QStringLiteral("Tag"), ptText, putNone});
    sources.push_back({QStringLiteral("Text"), ptText, putNone});
    return sources;
}

// The columns whose cells hold text that comes from the objects and their files rather than a
// number the program formatted.
bool IsTextColumnKey(const QString &key)
{
    return key == QLatin1String("ObjectType") || key == QLatin1String("Tag") ||
           key == QLatin1String("Text");
}

// A spreadsheet opening the file or taking the pasted table would run a text beginning with one
// of these as a formula; behind an apostrophe it stays the text it is.
QString PlainSpreadsheetText(const QString &text)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && formulaStarts.contains(text.front()))
        return QLatin1Char('\'') + text;
    return text;
}

QString CsvField(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A cell that holds a tab or a line break is quoted the way spreadsheets copy such cells;
// unquoted it would split into further cells or rows when pasted.
QString ClipboardField(const QString &text)
{
    const bool breaksTable = text.contains(QLatin1Char('\t')) || text.contains(QLatin1Char('\n')) ||
                             text.contains(QLatin1Char('\r'));
    return breaksTable ? CsvField(text) : text;
}

// The number a shown cell text stands for, read with the user's locale as the table shows it
// (no thousands separators); none for any other text.
std::optional<double> ShownNumber(const QString &text)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    bool isNumber = false;
    const double value = locale.toDouble(text, &isNumber);
    if (!isNumber || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Three decimals with "." whatever the locale.
QString SpreadsheetNumber(double value)
{
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

TXmlData SpreadsheetData(const QString &cellText, bool unitsShown)
{
    if (!unitsShown) {
        if (const std::optional<double> number = ShownNumber(cellText))
            return TXmlData(SpreadsheetNumber(*number), xdtNumber);
    }
    return TXmlData(cellText, xdtString);
}

TFileDialogRequest SaveRequest(const QString &extension)
{
    TFileDialogRequest request;
    request.Filters = QStringList{QStringLiteral("*.") + extension};
    request.DefaultSuffix = extension;
    return request;
}

QFrame *CreateBandRectangle(QWidget *parent, int width)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("BandRectangle"));
    frame->setFixedSize(width, 59);
    frame->setStyleSheet(
        QStringLiteral("QFrame#BandRectangle { background: white; border: 1px solid #1E73AC; }"));
    return frame;
}

QPushButton *CreateBandButton(QFrame *rectangle, const QString &name, const QString &text)
{
    auto *layout = new QVBoxLayout(rectangle);
    layout->setContentsMargins(14, 14, 14, 14);
    auto *button = new QPushButton(text, rectangle);
    button->setObjectName(name);
    layout->addWidget(button);
    return button;
}

} // namespace

TFormExportData::TFormExportData(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormExportData"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(_("Export Data"));
    resize(640, 480);
    CreateComponents();
}

TFormExportData::~TFormExportData() = default;

void TFormExportData::CreateComponents()
{
    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);
    mainLayout->addWidget(CreateControlBand());

    auto *dataLayout = new QHBoxLayout;
    ListBoxProperties = new QListWidget(this);
    ListBoxProperties->setObjectName(QStringLiteral("ListBoxProperties"));
    ListBoxProperties->setFixedWidth(129);
    ListBoxProperties->setFocusPolicy(Qt::NoFocus);
    connect(ListBoxProperties, &QListWidget::itemChanged, this,
            &TFormExportData::ListBoxPropertiesChangeCheck);
    dataLayout->addWidget(ListBoxProperties);

    StringGridData = new QTableWidget(0, 0, this);
    StringGridData->setObjectName(QStringLiteral("StringGridData"));
    StringGridData->setAlternatingRowColors(true);
    StringGridData->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGridData->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGridData->setShowGrid(true);
    StringGridData->verticalHeader()->hide();
    QHeaderView *header = StringGridData->horizontalHeader();
    header->setSectionsMovable(true);
    header->setSectionsClickable(true);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setStyleSheet(QStringLiteral(
        "QHeaderView::section { background-color: #AACCEE; color: black; font-weight: bold; }"));
    connect(header, &QHeaderView::sectionMoved, this, &TFormExportData::HeaderSectionMoved);
    dataLayout->addWidget(StringGridData, 1);
    mainLayout->addLayout(dataLayout, 1);

    StatusBarExport = new QStatusBar(this);
    StatusBarExport->setObjectName(QStringLiteral("StatusBarExport"));
    StatusBarExport->setFixedHeight(22);
    StatusBarExport->setSizeGripEnabled(true);
    mainLayout->addWidget(StatusBarExport);
}

QWidget *TFormExportData::CreateControlBand()
{
    auto *band = new QWidget(this);
    band->setObjectName(QStringLiteral("LayoutControl"));
    band->setFixedHeight(73);
    band->setAttribute(Qt::WA_StyledBackground);
    band->setStyleSheet(QStringLiteral("QWidget#LayoutControl { background: white; }"));
    auto *layout = new QHBoxLayout(band);
    layout->setContentsMargins(7, 7, 7, 7);
    layout->setSpacing(7);

    QFrame *options = CreateBandRectangle(band, 160);
    auto *optionsLayout = new QVBoxLayout(options);
    CheckBoxShowUnits = new QCheckBox(_("Show Units"), options);
    CheckBoxShowUnits->setChecked(true);
    CheckBoxShowCoord = new QCheckBox(_("Show Coordinates"), options);
    CheckBoxShowUnits->setObjectName(QStringLiteral("CheckBoxShowUnits"));
    CheckBoxShowCoord->setObjectName(QStringLiteral("CheckBoxShowCoord"));
    optionsLayout->addWidget(CheckBoxShowUnits);
    optionsLayout->addWidget(CheckBoxShowCoord);
    connect(CheckBoxShowUnits, &QCheckBox::toggled, this,
            &TFormExportData::CheckBoxShowUnitsChange);
    connect(CheckBoxShowCoord, &QCheckBox::toggled, this,
            &TFormExportData::CheckBoxShowCoordChange);
    layout->addWidget(options);

    QFrame *xml = CreateBandRectangle(band, 120);
    ButtonExportXLS = CreateBandButton(xml, QStringLiteral("ButtonExportXLS"), _("Export XML"));
    ButtonExportXLS->setToolTip(_("Use Export XML for Excel or other spreadsheet software"));
    connect(ButtonExportXLS, &QPushButton::clicked, this, &TFormExportData::ButtonExportXLSClick);
    layout->addWidget(xml);

    QFrame *csv = CreateBandRectangle(band, 120);
    ButtonExportCSV = CreateBandButton(csv, QStringLiteral("ButtonExportCSV"), _("Export CSV"));
    connect(ButtonExportCSV, &QPushButton::clicked, this, &TFormExportData::ButtonExportCSVClick);
    layout->addWidget(csv);

    QFrame *clipboard = CreateBandRectangle(band, 120);
    ButtonClipboard =
        CreateBandButton(clipboard, QStringLiteral("ButtonClipboard"), _("Clipboard"));
    connect(ButtonClipboard, &QPushButton::clicked, this, &TFormExportData::ButtonClipboardClick);
    layout->addWidget(clipboard);
    layout->addStretch(1);
    return band;
}

// ---- calling orders ----

int TFormExportData::Execute(TKuVectorDraw *document, double pixelsPerUnit, const QString &unitText)
{
    PrepareTable(document, pixelsPerUnit, unitText);
    return exec();
}

bool TFormExportData::ExportToFile(TKuVectorDraw *document, double pixelsPerUnit,
                                   const QString &unitText, const QString &fileName,
                                   QString *errorText)
{
    PrepareTable(document, pixelsPerUnit, unitText);
    if (QFileInfo(fileName).suffix().compare(QLatin1String("xml"), Qt::CaseInsensitive) == 0)
        return ExportXML(fileName, errorText);
    return ExportCSV(fileName, errorText);
}

void TFormExportData::PrepareTable(TKuVectorDraw *document, double pixelsPerUnit,
                                   const QString &unitText)
{
    if (!ColumnsInitialized)
        InitColumns();
    FillGrid(document, pixelsPerUnit, unitText);
}

// ---- columns ----

void TFormExportData::InitColumns()
{
    for (const TColumnSource &column : ObjectColumns)
        AppendColumn(QLatin1String(column.Key), _(column.Header));
    ColumnsInitialized = true;
}

int TFormExportData::FindColumn(const QString &key) const
{
    for (int i = 0; i < ColumnCount(); ++i) {
        if (ColumnKeys[static_cast<size_t>(i)].first == key)
            return i;
    }
    return -1;
}

void TFormExportData::AppendColumn(const QString &key, const QString &header)
{
    ColumnKeys.emplace_back(key, header);
    const int column = StringGridData->columnCount();
    StringGridData->insertColumn(column);
    StringGridData->setHorizontalHeaderItem(column, new QTableWidgetItem(header));
    const QSignalBlocker blocker(ListBoxProperties);
    auto *item = new QListWidgetItem(header, ListBoxProperties);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
}

void TFormExportData::RemoveColumn(int index)
{
    ColumnKeys.erase(ColumnKeys.begin() + index);
    const QSignalBlocker blocker(ListBoxProperties);
    delete ListBoxProperties->takeItem(index);
    StringGridData->removeColumn(index);
}

void TFormExportData::HeaderSectionMoved(int, int oldVisualIndex, int newVisualIndex)
{
    QHeaderView *header = StringGridData->horizontalHeader();
    {
        const QSignalBlocker blocker(header);
        header->moveSection(newVisualIndex, oldVisualIndex);
    }
    MoveGridColumn(oldVisualIndex, newVisualIndex);
    StringGridDataColumnMoved(oldVisualIndex, newVisualIndex);
}

void TFormExportData::MoveGridColumn(int fromIndex, int toIndex)
{
    QTableWidget &grid = *StringGridData;
    const bool hidden = grid.isColumnHidden(fromIndex);
    const int width = grid.columnWidth(fromIndex);
    QTableWidgetItem *header = grid.takeHorizontalHeaderItem(fromIndex);
    std::vector<QTableWidgetItem *> cells;
    for (int row = 0; row < grid.rowCount(); ++row)
        cells.push_back(grid.takeItem(row, fromIndex));
    grid.removeColumn(fromIndex);
    grid.insertColumn(toIndex);
    grid.setHorizontalHeaderItem(toIndex, header);
    for (int row = 0; row < grid.rowCount(); ++row)
        grid.setItem(row, toIndex, cells[static_cast<size_t>(row)]);
    grid.setColumnWidth(toIndex, width);
    grid.setColumnHidden(toIndex, hidden);
}

void TFormExportData::StringGridDataColumnMoved(int fromIndex, int toIndex)
{
    const auto entry = ColumnKeys[static_cast<size_t>(fromIndex)];
    ColumnKeys.erase(ColumnKeys.begin() + fromIndex);
    ColumnKeys.insert(ColumnKeys.begin() + toIndex, entry);

    const QSignalBlocker blocker(ListBoxProperties);
    QListWidgetItem *item = ListBoxProperties->takeItem(fromIndex);
    const Qt::CheckState checked = item->checkState();
    ListBoxProperties->insertItem(toIndex, item);
    item->setCheckState(checked);
}

void TFormExportData::ListBoxPropertiesChangeCheck(QListWidgetItem *item)
{
    const int column = ListBoxProperties->row(item);
    if (column < 0 || column >= StringGridData->columnCount())
        return;
    StringGridData->setColumnHidden(column, item->checkState() != Qt::Checked);
}

// ---- filling ----

void TFormExportData::FillGrid(TKuVectorDraw *document, double pixelsPerUnit,
                               const QString &unitText)
{
    VectorDraw = document;
    PixelsPerUnit = pixelsPerUnit;
    UnitText = unitText;
    ClearGrid();
    if (!document)
        return;
    const TWaitCursorGuard busy;
    StringGridData->setUpdatesEnabled(false);
    StringGridData->setRowCount(RowCountFor(*document));
    const bool pointRows = CheckBoxShowCoord->isChecked();
    int row = 0;
    for (int i = 0; i < document->GetObjectCount(); ++i) {
        const int rows = pointRows ? document->GetObject(i)->MarkerCount() : 1;
        if (rows == 0)
            continue; // an object without points has no point row of its own
        FillObjectCells(i, row);
        if (pointRows)
            FillPointRows(i, row);
        row += rows;
    }
    StringGridData->setUpdatesEnabled(true);
}

int TFormExportData::RowCountFor(const TKuVectorDraw &document) const
{
    if (!CheckBoxShowCoord->isChecked())
        return document.GetObjectCount();
    int rows = 0;
    for (int i = 0; i < document.GetObjectCount(); ++i)
        rows += document.GetObject(i)->MarkerCount();
    return rows;
}

void TFormExportData::FillObjectCells(int objectIndex, int row)
{
    const TKuVectorObject &object = *VectorDraw->GetObject(objectIndex);
    if (const int column = FindColumn(QStringLiteral("Id")); column >= 0)
        SetCell(column, row, QString::number(static_cast<unsigned int>(objectIndex + 1)));
    if (const int column = FindColumn(QStringLiteral("ObjectType")); column >= 0)
        SetCell(column, row, object.GetTypeName());

    const bool unitsShown = CheckBoxShowUnits->isChecked();
    for (const TValueSource &source : ValueSourcesOf(object)) {
        const int column = FindColumn(source.Key);
        if (column < 0 || IsPointColumnKey(source.Key))
            continue;
        const QVariant value = GetObjectPropValue(&object, source.Key);
        SetCell(column, row,
                unitsShown ? FormatPropValue(value, source.PropertyType, source.UnitType,
                                             PixelsPerUnit, UnitText)
                           : FormatPropValueNoUnit(value, source.PropertyType, source.UnitType,
                                                   PixelsPerUnit, UnitText));
    }
}

void TFormExportData::FillPointRows(int objectIndex, int firstRow)
{
    const TKuVectorObject &object = *VectorDraw->GetObject(objectIndex);
    const bool unitsShown = CheckBoxShowUnits->isChecked();
    const auto coordinateText = [&](double pixels) {
        return unitsShown
                   ? FormatPropValue(pixels, ptFloat, putUnit, PixelsPerUnit, UnitText)
                   : FormatPropValueNoUnit(pixels, ptFloat, putUnit, PixelsPerUnit, UnitText);
    };
    const int pointColumn = FindColumn(QStringLiteral("Point"));
    const int xColumn = FindColumn(QStringLiteral("X"));
    const int yColumn = FindColumn(QStringLiteral("Y"));
    for (int k = 0; k < object.MarkerCount(); ++k) {
        const int row = firstRow + k;
        if (k > 0)
            CopyRowFromPrevious(row);
        const TPointD point = object.GetMarkerPoint(k);
        if (pointColumn >= 0)
            SetCell(pointColumn, row, QString::number(k + 1));
        if (xColumn >= 0)
            SetCell(xColumn, row, coordinateText(point.x()));
        if (yColumn >= 0)
            SetCell(yColumn, row, coordinateText(point.y()));
    }
}

void TFormExportData::ClearGrid()
{
    StringGridData->clearContents();
    StringGridData->setRowCount(0);
}

void TFormExportData::CopyRowFromPrevious(int row)
{
    if (row <= 0)
        return;
    for (int column = 0; column < StringGridData->columnCount(); ++column)
        SetCell(column, row, CellText(column, row - 1));
}

void TFormExportData::SetCell(int column, int row, const QString &text)
{
    if (QTableWidgetItem *item = StringGridData->item(row, column))
        item->setText(text);
    else
        StringGridData->setItem(row, column, new QTableWidgetItem(text));
}

QString TFormExportData::CellText(int column, int row) const
{
    const QTableWidgetItem *item = StringGridData->item(row, column);
    return item ? item->text() : QString();
}

QString TFormExportData::OutputCellText(int column, int row) const
{
    const QString text = CellText(column, row);
    return IsTextColumnKey(ColumnKey(column)) ? PlainSpreadsheetText(text) : text;
}

QString TFormExportData::HeaderText(int column) const
{
    const QTableWidgetItem *item = StringGridData->horizontalHeaderItem(column);
    return item ? item->text() : QString();
}

std::vector<int> TFormExportData::VisibleColumns() const
{
    std::vector<int> columns;
    for (int column = 0; column < StringGridData->columnCount(); ++column) {
        if (!StringGridData->isColumnHidden(column))
            columns.push_back(column);
    }
    return columns;
}

// ---- options ----

void TFormExportData::CheckBoxShowUnitsChange()
{
    ClearGrid();
    FillGrid(VectorDraw, PixelsPerUnit, UnitText);
}

void TFormExportData::CheckBoxShowCoordChange()
{
    if (CheckBoxShowCoord->isChecked()) {
        for (const TColumnSource &column : PointColumns)
            AppendColumn(QLatin1String(column.Key), _(column.Header));
    } else {
        for (int i = ColumnCount() - 1; i >= 0; --i) {
            if (IsPointColumnKey(ColumnKey(i)))
                RemoveColumn(i);
        }
    }
    ClearGrid();
    FillGrid(VectorDraw, PixelsPerUnit, UnitText);
}

// ---- output ----

QString TFormExportData::CsvText() const
{
    const std::vector<int> columns = VisibleColumns();
    const auto line = [&](const auto &fieldText) {
        QStringList fields;
        for (const int column : columns)
            fields.append(CsvField(fieldText(column)));
        return fields.join(QLatin1Char(',')) + QLatin1String("\r\n");
    };
    QString text = line([&](int column) { return HeaderText(column); });
    for (int row = 0; row < StringGridData->rowCount(); ++row)
        text += line([&](int column) { return OutputCellText(column, row); });
    return text;
}

QString TFormExportData::ClipboardText() const
{
    if (StringGridData->rowCount() == 0)
        return QString();
    const std::vector<int> columns = VisibleColumns();
    const auto line = [&](const auto &fieldText) {
        QStringList fields;
        for (const int column : columns)
            fields.append(ClipboardField(fieldText(column)));
        return fields.join(QLatin1Char('\t'));
    };
    QStringList rows;
    for (int row = 0; row < StringGridData->rowCount(); ++row)
        rows.append(line([&](int column) { return OutputCellText(column, row); }));
    return line([&](int column) { return HeaderText(column); }) + QLatin1Char('\n') +
           rows.join(QLatin1Char('\n'));
}

void TFormExportData::FillSpreadsheet(TXmlSpreadsheetFile &file) const
{
    TXmlWorkbook &workbook = file.GetWorkbook();
    workbook.SetAuthor(QString());
    workbook.SetCompany(QString());
    workbook.AddWorksheet(TXmlWorksheet(QStringLiteral("Korvan Veltis")));
    TXmlWorksheet &worksheet = workbook.GetWorksheet(0);
    worksheet.AddTable(TXmlTable());
    TXmlTable &table = worksheet.GetTable(0);

    const std::vector<int> columns = VisibleColumns();
    const auto addRow = [&](const auto &cellData) {
        table.AddRow(TXmlRow());
        TXmlRow &row = table.GetRow(static_cast<int>(table.Rows.size()) - 1);
        for (const int column : columns) {
            TXmlCell cell;
            cell.SetData(cellData(column));
            row.AddCell(cell);
        }
    };
    addRow([&](int column) { return TXmlData(HeaderText(column), xdtString); });
    const bool unitsShown = CheckBoxShowUnits->isChecked();
    for (int row = 0; row < StringGridData->rowCount(); ++row)
        addRow([&](int column) { return SpreadsheetData(CellText(column, row), unitsShown); });
}

bool TFormExportData::ExportCSV(const QString &fileName, QString *errorText)
{
    const TWaitCursorGuard busy;
    return TextFileSaving::SaveText(fileName, CsvText(), errorText);
}

bool TFormExportData::ExportXML(const QString &fileName, QString *errorText)
{
    const TWaitCursorGuard busy;
    TXmlSpreadsheetFile file(fileName);
    FillSpreadsheet(file);
    return file.SaveToFile(errorText);
}

// ---- buttons ----

void TFormExportData::ButtonExportCSVClick()
{
    SaveAsChosenFile(QStringLiteral("csv"), "#1570", &TFormExportData::ExportCSV);
}

void TFormExportData::ButtonExportXLSClick()
{
    SaveAsChosenFile(QStringLiteral("xml"), "#1571", &TFormExportData::ExportXML);
}

// Asks for the file name and writes it; the dialog stays open and only a failure is told.
void TFormExportData::SaveAsChosenFile(const QString &extension, const char *failureCode,
                                       TExporter exporter)
{
    const std::optional<TFileDialogResult> chosen = Modal().AskSaveFileName(SaveRequest(extension));
    if (!chosen)
        return;
    QString errorText;
    if (!(this->*exporter)(chosen->FileName, &errorText))
        ReportError(QLatin1String(failureCode), _("Error"), _("The data file could not be saved."),
                    QDir::toNativeSeparators(chosen->FileName) + QLatin1Char('\n') + errorText);
}

void TFormExportData::ButtonClipboardClick()
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(ClipboardText());
}

// ---- placement ----

void TFormExportData::showEvent(QShowEvent *event)
{
    if (!event->spontaneous())
        LoadFormPlacement(this);
    QDialog::showEvent(event);
}

void TFormExportData::hideEvent(QHideEvent *event)
{
    if (!event->spontaneous())
        SaveFormPlacement(this);
    QDialog::hideEvent(event);
}
