#include "io/PrintPreview.h"

#include "foundation/Brevix.h"
#include "io/PrintTemplate.h"
#include "platform/IniFile.h"
#include "platform/ModalInteraction.h"
#include "platform/TextFileSaving.h"
#include "platform/Translation.h"

#include <QBuffer>
#include <QComboBox>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTextLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

TFormPrintPreview *FormPrintPreview = nullptr;

namespace {

constexpr int PaperMargin = 10;
// Font sizes beyond this many paper pixels are drawn at this size: larger than any page.
constexpr double LargestFontPixels = 32767;
// 8192 by 8192 pixels: A3 paper at 600 dpi and anything smaller keep their full size.
constexpr double MaxPaperPixels = 8192.0 * 8192.0;

QColor ArgbColor(quint32 argb)
{
    return QColor::fromRgba(argb);
}

Qt::Alignment HorizontalAlignment(const QString &align)
{
    const QString lowered = align.toLower();
    if (lowered == "right")
        return Qt::AlignRight;
    if (lowered == "center")
        return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

// The outline of the text laid out in a box at the origin: word-wrapped to the box's width,
// aligned horizontally and centred vertically.
QPainterPath TextOutline(const QString &text, const QFont &font, QSizeF box,
                         Qt::Alignment alignment)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max<qreal>(0, box.width()));
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();

    const QFontMetricsF metrics(font);
    const qreal top = (box.height() - height) / 2;
    QPainterPath path;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        QString lineText = text.mid(line.textStart(), line.textLength());
        while (!lineText.isEmpty() && lineText.back().isSpace())
            lineText.chop(1);
        const qreal free = box.width() - metrics.horizontalAdvance(lineText);
        const qreal left = alignment == Qt::AlignRight     ? free
                           : alignment == Qt::AlignHCenter ? free / 2
                                                           : 0;
        path.addText(left, top + line.y() + line.ascent(), font, lineText);
    }
    return path;
}

// The picture's place in the rectangle: as large as fits, centred along the other side.
QRectF FittedPictureRect(const QRectF &rect, QSize picture)
{
    const float rw = float(rect.width()), rh = float(rect.height());
    const float sy = rh / float(picture.height()), sx = rw / float(picture.width());
    const float s = std::min(sy, sx);
    if (s == sy) {
        const float left = float(rect.left()) + (rw - float(picture.width()) * s) * 0.5f;
        return QRectF(QPointF(left, rect.top()),
                      QPointF(left + float(picture.width()) * s, rect.bottom()));
    }
    const float top = float(rect.top()) + (rh - float(picture.height()) * s) * 0.5f;
    return QRectF(QPointF(rect.left(), top),
                  QPointF(rect.right(), top + float(picture.height()) * s));
}

// The paper image is the printer page in pixels, except that a resolution from the template
// may not make it larger than MaxPaperPixels: such a page is shrunk, keeping its shape. Every
// placement is relative to the paper, and printing maps the paper onto the whole page, so only
// the preview's own sharpness suffers.
QSize PaperSize(QSize page)
{
    if (page.width() <= 0 || page.height() <= 0)
        return QSize(0, 0);
    const double pixels = double(page.width()) * page.height();
    if (pixels <= MaxPaperPixels)
        return page;
    const double shrink = std::sqrt(MaxPaperPixels / pixels);
    return QSize(std::max(1, int(page.width() * shrink)), std::max(1, int(page.height() * shrink)));
}

bool SameFile(const QString &left, const QString &right)
{
    return !left.isEmpty() && !right.isEmpty() &&
           QFileInfo(left).absoluteFilePath() == QFileInfo(right).absoluteFilePath();
}

} // namespace

TFormPrintPreview::TFormPrintPreview(QWidget *parent, QPrinter *printer)
    : QDialog(parent), m_printer(printer)
{
    setObjectName("TFormPrintPreview");
    setWindowTitle(_("Print Preview"));
    if (!m_printer) {
        m_ownPrinter = std::make_unique<QPrinter>();
        m_ownPrinter->setDocName(_("Korvan Veltis"));
        m_printer = m_ownPrinter.get();
    }
    m_printerCatalog = SystemPrinterCatalog(*m_printer);
    RunPrinterSetup = [this](QPrinter &printer) {
        QPageSetupDialog dialog(&printer, this);
        return dialog.exec() == QDialog::Accepted;
    };
    CreateComponents();
    resize(671, 608);
    connect(this, &QDialog::finished, this, [this] { FormClose(); });
}

TFormPrintPreview::~TFormPrintPreview()
{
    DeleteTempFiles();
    if (FormPrintPreview == this)
        FormPrintPreview = nullptr;
}

QString TFormPrintPreview::PdfFileEntry()
{
    return _("PDF file");
}

// The installed printers and, after them, Qt's PDF output, so a machine without printers can
// print too.
TFormPrintPreview::TPrinterCatalog TFormPrintPreview::SystemPrinterCatalog(QPrinter &printer)
{
    TPrinterCatalog catalog;
    catalog.DeviceNames = [] { return QPrinterInfo::availablePrinterNames() << PdfFileEntry(); };
    catalog.ActiveDeviceName = [&printer] {
        return printer.outputFormat() == QPrinter::PdfFormat ? PdfFileEntry()
                                                             : printer.printerName();
    };
    catalog.Activate = [&printer](const QString &name) {
        if (name == PdfFileEntry()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            return;
        }
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(name);
    };
    return catalog;
}

void TFormPrintPreview::SetPrinterCatalog(TPrinterCatalog catalog)
{
    m_printerCatalog = std::move(catalog);
}

void TFormPrintPreview::CreateComponents()
{
    auto *layoutPrint = new QVBoxLayout(this);
    layoutPrint->setObjectName("LayoutPrint");
    layoutPrint->setContentsMargins(0, 0, 0, 0);
    layoutPrint->setSpacing(0);
    layoutPrint->addWidget(CreateTopStrip());

    m_scrollBoxPreview = new QScrollArea(this);
    m_scrollBoxPreview->setObjectName("ScrollBoxPreview");
    m_rectanglePageBackground = new QWidget;
    m_rectanglePageBackground->setObjectName("RectanglePageBackground");
    m_rectanglePageBackground->setAutoFillBackground(true);
    QPalette palette = m_rectanglePageBackground->palette();
    palette.setColor(QPalette::Window, QColor(0xD3, 0xD3, 0xD3));
    m_rectanglePageBackground->setPalette(palette);
    m_imagePaper = new QLabel(m_rectanglePageBackground);
    m_imagePaper->setObjectName("ImagePaper");
    m_scrollBoxPreview->setWidget(m_rectanglePageBackground);
    m_scrollBoxPreview->setWidgetResizable(false);
    layoutPrint->addWidget(m_scrollBoxPreview, 1);

    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName("StatusBar1");
    layoutPrint->addWidget(m_statusBar);
}

QWidget *TFormPrintPreview::CreateTopStrip()
{
    auto *rectangleTop = new QWidget(this);
    rectangleTop->setObjectName("RectangleTop");
    auto *row = new QHBoxLayout(rectangleTop);
    m_comboBoxPrinter = new QComboBox(rectangleTop);
    m_comboBoxPrinter->setObjectName("ComboBoxPrinter");
    m_comboBoxPrinter->setMinimumWidth(250);
    m_buttonSetup = new QPushButton(_("Setup"), rectangleTop);
    m_buttonSetup->setObjectName("ButtonSetup");
    m_buttonPrint = new QPushButton(_("Print"), rectangleTop);
    m_buttonPrint->setObjectName("ButtonPrint");
    row->addWidget(m_comboBoxPrinter);
    row->addWidget(m_buttonSetup);
    row->addWidget(m_buttonPrint);
    row->addStretch(1);
    connect(m_comboBoxPrinter, &QComboBox::currentIndexChanged, this,
            [this] { ComboBoxPrinterChange(); });
    connect(m_buttonSetup, &QPushButton::clicked, this, [this] { ButtonSetupClick(); });
    connect(m_buttonPrint, &QPushButton::clicked, this, [this] { ButtonPrintClick(); });
    return rectangleTop;
}

void TFormPrintPreview::FillPrinterList()
{
    m_reportFileName.clear();
    const QStringList names = m_printerCatalog.DeviceNames();
    const bool any = !names.isEmpty();
    for (QWidget *control :
         {static_cast<QWidget *>(m_comboBoxPrinter), static_cast<QWidget *>(m_buttonPrint),
          static_cast<QWidget *>(m_buttonSetup)})
        control->setEnabled(any);
    const int active = static_cast<int>(names.lastIndexOf(m_printerCatalog.ActiveDeviceName()));
    {
        // Filling alone selects nothing; only the selection below counts as a choice.
        const QSignalBlocker blocker(m_comboBoxPrinter);
        m_comboBoxPrinter->clear();
        m_comboBoxPrinter->addItems(names);
        m_comboBoxPrinter->setCurrentIndex(-1);
    }
    m_comboBoxPrinter->setCurrentIndex(active);
    SetupPaper();
}

void TFormPrintPreview::ApplyResolution()
{
    if (m_resolution > 71)
        m_printer->setResolution(m_resolution);
}

void TFormPrintPreview::SetupPaper()
{
    ApplyResolution();
    const QSize paper = PaperSize(QSize(m_printer->width(), m_printer->height()));
    m_rectanglePageBackground->setFixedSize(paper.width() + 2 * PaperMargin,
                                            paper.height() + 2 * PaperMargin);
    m_imagePaper->setGeometry(PaperMargin, PaperMargin, paper.width(), paper.height());
    m_paperBitmap = QImage(paper, QImage::Format_ARGB32);
    m_paperBitmap.fill(0xFFFFFFFF);
    ShowPaper();
}

void TFormPrintPreview::ShowPaper()
{
    m_imagePaper->setPixmap(m_paperBitmap.isNull() ? QPixmap() : QPixmap::fromImage(m_paperBitmap));
}

QString TFormPrintPreview::LoadReport(const QString &fileName, bool preview)
{
    m_previewMode = preview;
    if (!QFileInfo(fileName).isFile()) {
        ReportError("#36", _("Error"), _("Report file not found."), fileName);
        m_reportFileName.clear();
        return QString();
    }
    m_reportFileName = fileName;
    if (!m_tempFiles.contains(fileName))
        m_tempFiles << fileName;
    const IniFile ini(fileName);
    if (!ini.IsReadable())
        return ini.ErrorText();

    if (!m_printerChosen && ChoosePrinterOfTemplate(ini.ReadString("Printer", "Name", "Default")) &&
        preview)
        return QString(); // choosing the printer has drawn the report already

    const QString resolution = ini.ReadString("Printer", "Resolution", "Default");
    if (resolution.toLower() != "default") {
        m_resolution = PrintTemplate::ParseInteger(resolution).value_or(-1);
        if (m_resolution >= 72)
            m_printer->setResolution(m_resolution);
    }
    if (!m_printerChosen) {
        const QString orientation = ini.ReadString("Paper", "Orientation", "Default");
        if (orientation.toLower() != "default") {
            const int value = PrintTemplate::ParseInteger(orientation).value_or(-1);
            m_printer->setPageOrientation(value == 0 ? QPageLayout::Portrait
                                                     : QPageLayout::Landscape);
        }
        SetupPaper();
    }
    m_previewMode = preview;

    if (preview) {
        const QString failure = DrawObjects(ini);
        ShowPaper();
        return failure;
    }
    if (m_printer->outputFormat() == QPrinter::PdfFormat && !m_printer->outputFileName().isEmpty())
        return PrintIntoPdfFile(ini);
    QPainter printPainter;
    if (!printPainter.begin(m_printer))
        return _("The printer did not accept the print job.");
    const QString failure = PrintPage(printPainter, *m_printer, ini);
    if (!failure.isEmpty())
        m_printer->abort();
    printPainter.end();
    return failure;
}

QString TFormPrintPreview::PrintPage(QPainter &painter, const QPaintDevice &page,
                                     const IniFile &ini)
{
    // Objects are placed on the paper image; a template's resolution may have changed the
    // printer's page since the paper was made, so the paper is mapped onto the whole page.
    if (!m_paperBitmap.isNull())
        painter.scale(double(page.width()) / m_paperBitmap.width(),
                      double(page.height()) / m_paperBitmap.height());
    m_printPainter = &painter;
    const QString failure = DrawObjects(ini);
    m_printPainter = nullptr;
    return failure;
}

QString TFormPrintPreview::PrintIntoPdfFile(const IniFile &ini)
{
    // The document is made whole in memory and then saved, so that a file that cannot be
    // written is told with the system's reason and an older file of the name stays as it was.
    QByteArray document;
    QBuffer buffer(&document);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(m_printer->pageLayout());
    writer.setResolution(m_printer->resolution());
    writer.setTitle(m_printer->docName());
    writer.setCreator(m_printer->creator());
    QPainter painter;
    if (!painter.begin(&writer))
        return _("The printer did not accept the print job.");
    const QString failure = PrintPage(painter, writer, ini);
    painter.end();
    if (!failure.isEmpty())
        return failure;
    QString reason;
    if (!TextFileSaving::SaveBytes(m_printer->outputFileName(), document, &reason))
        return reason;
    return QString();
}

bool TFormPrintPreview::ChoosePrinterOfTemplate(const QString &printerName)
{
    if (printerName.toLower() == "default")
        return false;
    const QStringList names = m_printerCatalog.DeviceNames();
    const auto found = std::find_if(names.begin(), names.end(), [&](const QString &name) {
        return name.compare(printerName, Qt::CaseInsensitive) == 0;
    });
    const int index = static_cast<int>(found - names.begin());
    if (found == names.end() || m_comboBoxPrinter->currentIndex() == index)
        return false;
    // The list may not hold that entry (not filled since the printers changed).
    m_comboBoxPrinter->setCurrentIndex(index);
    return m_comboBoxPrinter->currentIndex() == index;
}

QString TFormPrintPreview::DrawObjects(const IniFile &ini)
{
    using PrintTemplate::ReadInteger;
    for (int number = 1; number <= 999; ++number) {
        const QString section = PrintTemplate::ObjectSection(number);
        const QString type = ini.ReadString(section, "Type", QString()).toLower();
        if (type.isEmpty())
            break;
        const int x = ReadInteger(ini, section, "X", 0);
        const int y = ReadInteger(ini, section, "Y", 0);
        const int width = ReadInteger(ini, section, "Width", 10);
        const int height = ReadInteger(ini, section, "Height", 10);
        if (type == "text") {
            const QString value = ini.ReadString(section, "Value", "NULL");
            const quint32 fontColor =
                PrintTemplate::ReadColor(ini, section, "FontColor", 0xFF000000);
            const quint32 strokeColor =
                PrintTemplate::ReadColor(ini, section, "FontStrokeColor", fontColor);
            if (!value.isEmpty())
                DrawTextObject(x, y, width, height, value,
                               ReadInteger(ini, section, "FontSize100", 100), fontColor,
                               strokeColor, ini.ReadString(section, "Align", "Left"));
        } else if (type == "rectangle") {
            DrawRectangleObject(x, y, width, height,
                                PrintTemplate::ReadColor(ini, section, "FillColor", 0xFF000000));
        } else if (type == "image") {
            const quint32 fill = PrintTemplate::ReadColor(ini, section, "FillColor", 0xFFFFFFFF);
            const QString pictureFile = ini.ReadString(section, "FileName", QString());
            if (pictureFile.isEmpty() || !QFileInfo(pictureFile).isFile())
                continue;
            if (SameFile(pictureFile, m_screenshotFileName) && !m_tempFiles.contains(pictureFile))
                m_tempFiles << pictureFile;
            QString failure;
            if (!DrawImageObject(x, y, width, height, pictureFile, fill, &failure))
                return failure;
        }
    }
    return QString();
}

std::unique_ptr<QPainter> TFormPrintPreview::PaperPainter()
{
    auto painter = std::make_unique<QPainter>();
    if (m_paperBitmap.isNull() || !painter->begin(&m_paperBitmap))
        return nullptr;
    return painter;
}

void TFormPrintPreview::WithCanvas(const std::function<void(QPainter &painter)> &draw)
{
    if (!m_previewMode && m_printPainter) {
        m_printPainter->save();
        draw(*m_printPainter);
        m_printPainter->restore();
        return;
    }
    if (auto painter = PaperPainter()) {
        painter->setRenderHint(QPainter::Antialiasing);
        draw(*painter);
    }
}

QRectF TFormPrintPreview::ObjectRect(int x, int y, int width, int height) const
{
    const float w = float(m_paperBitmap.width()), h = float(m_paperBitmap.height());
    const float left = 0.01f * float(x) * w, top = 0.01f * float(y) * h;
    return QRectF(QPointF(left, top),
                  QPointF(left + 0.01f * float(width) * w, top + 0.01f * float(height) * h));
}

void TFormPrintPreview::DrawTextObject(int x, int y, int width, int height, const QString &text,
                                       int fontSize100, quint32 fontColor, quint32 fontStrokeColor,
                                       const QString &align)
{
    const QRectF rect = ObjectRect(x, y, width, height);
    const double s = fontSize100 * (1.0 / 96.0) * m_paperBitmap.height();
    QFont font;
    font.setPixelSize(static_cast<int>(std::clamp(s * 0.01, 1.0, LargestFontPixels)));
    const QPainterPath path =
        TextOutline(text, font, rect.size(), HorizontalAlignment(align)).translated(rect.topLeft());
    WithCanvas([&](QPainter &painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.strokePath(path, QPen(ArgbColor(fontStrokeColor), std::max(0.0, s * 0.001)));
        painter.fillPath(path, ArgbColor(fontColor));
    });
}

void TFormPrintPreview::DrawRectangleObject(int x, int y, int width, int height, quint32 fillColor)
{
    const QRectF rect = ObjectRect(x, y, width, height);
    WithCanvas([&](QPainter &painter) { painter.fillRect(rect, ArgbColor(fillColor)); });
}

bool TFormPrintPreview::DrawImageObject(int x, int y, int width, int height,
                                        const QString &fileName, quint32 fillColor,
                                        QString *errorText)
{
    const QRectF rect = ObjectRect(x, y, width, height);
    WithCanvas([&](QPainter &painter) { painter.fillRect(rect, ArgbColor(fillColor)); });
    QImageReader reader(fileName);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        if (errorText)
            *errorText = QString("%1: %2").arg(fileName, reader.errorString());
        return false;
    }
    if (picture.height() <= 0 || picture.width() <= 0)
        return true;
    const QRectF destination = FittedPictureRect(rect, picture.size());
    WithCanvas([&](QPainter &painter) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(destination, picture);
    });
    return true;
}

void TFormPrintPreview::ReportHandlerFailure(const QString &failure)
{
    if (!failure.isEmpty())
        Modal().ShowMessage(_("Error"), failure, TModalIcon::Error);
}

void TFormPrintPreview::ComboBoxPrinterChange()
{
    const int index = m_comboBoxPrinter->currentIndex();
    if (index < 0)
        return;
    m_printerCatalog.Activate(m_comboBoxPrinter->itemText(index));
    SetupPaper();
    m_printerChosen = true;
    if (!m_reportFileName.isEmpty())
        ReportHandlerFailure(LoadReport(m_reportFileName, true));
}

void TFormPrintPreview::ButtonSetupClick()
{
    if (!RunPrinterSetup || !RunPrinterSetup(*m_printer))
        return;
    SetupPaper();
    m_printerChosen = true;
    ReportHandlerFailure(LoadReport(m_reportFileName, true));
}

void TFormPrintPreview::ButtonPrintClick()
{
    if (m_printer->outputFormat() == QPrinter::PdfFormat && !AskPdfFileName())
        return;
    QString failure;
    {
        TWaitCursorGuard busy;
        failure = LoadReport(m_reportFileName, false);
    }
    ReportHandlerFailure(failure);
}

void TFormPrintPreview::FormClose()
{
    DeleteTempFiles();
    m_reportFileName.clear();
    m_screenshotFileName.clear();
}

void TFormPrintPreview::DeleteTempFiles()
{
    for (const QString &fileName : std::as_const(m_tempFiles))
        QFile::remove(fileName);
    m_tempFiles.clear();
}

bool TFormPrintPreview::AskPdfFileName()
{
    TFileDialogRequest request;
    request.Title = _("Print");
    request.FileName = m_printer->outputFileName().isEmpty()
                           ? m_printer->docName() + QStringLiteral(".pdf")
                           : m_printer->outputFileName();
    request.Filters = {QStringLiteral("PDF (*.pdf)")};
    request.DefaultSuffix = QStringLiteral("pdf");
    const std::optional<TFileDialogResult> chosen = Modal().AskSaveFileName(request);
    if (!chosen || chosen->FileName.isEmpty())
        return false;
    m_printer->setOutputFileName(chosen->FileName);
    return true;
}
