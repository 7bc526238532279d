#include "io/PdfImport.h"

#include "foundation/Brevix.h"
#include "platform/Translation.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPdfDocument>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QShowEvent>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>

TFormPdfImport *FormPdfImport = nullptr;

namespace {

constexpr int OutlineThickness = 4;
// 8192 pixels at 72 dots per inch: the resolution that keeps a side of this many points at
// most MaxPageSide pixels is the integer part of this number divided by the side.
constexpr double MaxPageSideTimes72 = 589824.0;

QString LoadErrorText(QPdfDocument::Error error)
{
    switch (error) {
    case QPdfDocument::Error::FileNotFound:
        return QStringLiteral("The file cannot be opened.");
    case QPdfDocument::Error::InvalidFileFormat:
        return QStringLiteral("The file is not a valid PDF document.");
    case QPdfDocument::Error::IncorrectPassword:
        return QStringLiteral("The document is protected by a password.");
    case QPdfDocument::Error::UnsupportedSecurityScheme:
        return QStringLiteral("The document uses an unsupported security scheme.");
    default:
        return QStringLiteral("The document cannot be read.");
    }
}

// Page size in pixels at the resolution, rounded half up. Wide enough for a renderable side at
// any resolution a user can type, so that a huge one is lowered instead of overflowing.
long long PixelsOfPoints(qreal points, int dpi)
{
    return static_cast<long long>(static_cast<long double>(points) * (1.0L / 72.0L) * dpi + 0.5L);
}

// A side that fits MaxPageSide pixels at 1 dpi or more; anything else cannot be rendered.
bool IsRenderableSide(qreal points)
{
    return std::isfinite(points) && points > 0 && points <= MaxPageSideTimes72;
}

// Unpainted (fully transparent) pixels become opaque white; painted ones keep their alpha.
void WhitenTransparentPixels(QImage &picture)
{
    for (int y = 0; y < picture.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(row[x]) == 0)
                row[x] = 0xFFFFFFFF;
        }
    }
}

// A frame with a blue outline holding a caption label and, after it, the controls that the
// caller adds to the returned row.
QHBoxLayout *OutlinedGroup(QWidget *parent, const QString &frameName, const QString &labelName,
                           const QString &caption)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(frameName);
    frame->setStyleSheet(QString("QFrame#%1 { border: 1px solid blue; }").arg(frameName));
    auto *row = new QHBoxLayout(frame);
    row->setContentsMargins(4, 2, 4, 2);
    auto *label = new QLabel(caption, frame);
    label->setObjectName(labelName);
    row->addWidget(label);
    return row;
}

int IntegerOrDefault(const QString &text, int defaultValue)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : defaultValue;
}

} // namespace

TFormPdfImport::TFormPdfImport(QWidget *parent) : QDialog(parent)
{
    setObjectName("TFormPdfImport");
    setWindowTitle(_("PDF Import"));
    CreateComponents();
    resize(696, 504);
    connect(this, &QDialog::finished, this, [this] { FormClose(); });
}

TFormPdfImport::~TFormPdfImport()
{
    if (FormPdfImport == this)
        FormPdfImport = nullptr;
}

void TFormPdfImport::CreateComponents()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(CreateControlStrip());

    m_scrollBoxMain = new QScrollArea(this);
    m_scrollBoxMain->setObjectName("ScrollBoxMain");
    m_rectanglePdf = new QLabel;
    m_rectanglePdf->setObjectName("RectanglePdf");
    m_rectanglePdf->setStyleSheet(QString("QLabel#RectanglePdf { background: white; border: %1px "
                                          "solid silver; }")
                                      .arg(OutlineThickness));
    m_rectanglePdf->setFixedSize(2 * OutlineThickness, 2 * OutlineThickness);
    m_scrollBoxMain->setWidget(m_rectanglePdf);
    m_scrollBoxMain->setWidgetResizable(false);
    layout->addWidget(m_scrollBoxMain, 1);

    layout->addWidget(CreateBottomStrip());
    layout->addWidget(CreateStatusBar());
}

QWidget *TFormPdfImport::CreateControlStrip()
{
    auto *layoutControl = new QWidget(this);
    layoutControl->setObjectName("LayoutControl");
    layoutControl->setFixedHeight(44);
    auto *strip = new QHBoxLayout(layoutControl);

    QHBoxLayout *pageRow = OutlinedGroup(layoutControl, "RectanglePage", "LabelPage", _("Page"));
    QWidget *rectanglePage = pageRow->parentWidget();
    m_speedButtonLeft = new QToolButton(rectanglePage);
    m_speedButtonLeft->setObjectName("SpeedButtonLeft");
    m_speedButtonLeft->setArrowType(Qt::LeftArrow);
    m_editPageNumber = new QLineEdit("0", rectanglePage);
    m_editPageNumber->setObjectName("EditPageNumber");
    m_editPageNumber->setAlignment(Qt::AlignCenter);
    m_editPageNumber->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9]*"), m_editPageNumber));
    m_editPageNumber->setFixedWidth(60);
    m_speedButtonRight = new QToolButton(rectanglePage);
    m_speedButtonRight->setObjectName("SpeedButtonRight");
    m_speedButtonRight->setArrowType(Qt::RightArrow);
    pageRow->addWidget(m_speedButtonLeft);
    pageRow->addWidget(m_editPageNumber);
    pageRow->addWidget(m_speedButtonRight);

    QHBoxLayout *dpiRow = OutlinedGroup(layoutControl, "RectangleDpi", "LabelDpi", _("DPI"));
    QWidget *rectangleDpi = dpiRow->parentWidget();
    m_comboEditDpi = new QComboBox(rectangleDpi);
    m_comboEditDpi->setObjectName("ComboEditDpi");
    m_comboEditDpi->setEditable(true);
    m_comboEditDpi->setInsertPolicy(QComboBox::NoInsert);
    m_comboEditDpi->addItems({"72", "96", "120", "240", "300", "600"});
    m_comboEditDpi->lineEdit()->setAlignment(Qt::AlignRight);
    m_comboEditDpi->setEditText("72");
    dpiRow->addWidget(m_comboEditDpi);

    strip->addWidget(rectanglePage);
    strip->addWidget(rectangleDpi);
    strip->addStretch(1);

    // Typed values count when the user confirms them (Enter or leaving the field), so that
    // "600" does not render at 6 and 60 dpi on the way.
    connect(m_editPageNumber, &QLineEdit::editingFinished, this,
            [this] { EditPageNumberChange(); });
    connect(m_speedButtonLeft, &QToolButton::clicked, this, [this] { SpeedButtonLeftClick(); });
    connect(m_speedButtonRight, &QToolButton::clicked, this, [this] { SpeedButtonRightClick(); });
    connect(m_comboEditDpi, &QComboBox::activated, this, [this] { ComboEditDpiChange(); });
    connect(m_comboEditDpi->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { ComboEditDpiChange(); });
    return layoutControl;
}

QWidget *TFormPdfImport::CreateBottomStrip()
{
    auto *layoutBottom = new QWidget(this);
    layoutBottom->setObjectName("LayoutBottom");
    layoutBottom->setFixedHeight(50);
    auto *row = new QHBoxLayout(layoutBottom);
    m_buttonImport = new QPushButton(_("Ok"), layoutBottom);
    m_buttonImport->setObjectName("ButtonImport");
    m_buttonImport->setDefault(true);
    m_buttonImport->setEnabled(false);
    m_buttonCancel = new QPushButton(_("Cancel"), layoutBottom);
    m_buttonCancel->setObjectName("ButtonCancel");
    row->addStretch(1);
    row->addWidget(m_buttonImport);
    row->addWidget(m_buttonCancel);
    row->addStretch(1);
    connect(m_buttonImport, &QPushButton::clicked, this, [this] { ButtonImportClick(); });
    connect(m_buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
    return layoutBottom;
}

QStatusBar *TFormPdfImport::CreateStatusBar()
{
    auto *statusBar = new QStatusBar(this);
    statusBar->setObjectName("StatusBar1");
    statusBar->setSizeGripEnabled(false);
    m_labelPages = new QLabel("0 / 0", statusBar);
    m_labelPages->setObjectName("LabelPages");
    m_labelPixel = new QLabel("0 x 0", statusBar);
    m_labelPixel->setObjectName("LabelPixel");
    m_labelFileName = new QLabel(".", statusBar);
    m_labelFileName->setObjectName("LabelFileName");
    statusBar->addWidget(m_labelPages);
    statusBar->addWidget(m_labelPixel);
    statusBar->addWidget(m_labelFileName, 1);
    return statusBar;
}

void TFormPdfImport::LoadPdf(const QString &fileName)
{
    ClearPage();
    if (!QFileInfo(fileName).isFile() || !OpenPdf(fileName)) {
        m_fileName.clear();
        return;
    }
    m_fileName = fileName;
    m_labelFileName->setText(fileName);
    m_pageNumber = 0;
    SetPage(1);
    // A first page that cannot be rendered leaves nothing to import.
    if (m_pageBitmap.isNull())
        m_fileName.clear();
}

bool TFormPdfImport::OpenPdf(const QString &fileName)
{
    ClearPage();
    auto document = std::make_unique<QPdfDocument>();
    const QPdfDocument::Error error = document->load(fileName);
    if (error != QPdfDocument::Error::None) {
        ReportError("#150", _("Internal Error"), _("Open PDF file failed."), LoadErrorText(error));
        return false;
    }
    m_pageCount = std::max(0, document->pageCount());
    m_document = std::move(document);
    return m_pageCount > 0;
}

void TFormPdfImport::ClearPage()
{
    m_document.reset();
    m_pageCount = 0;
    m_pageNumber = 0;
    ShowPage(QImage());
    m_editPageNumber->setText(QStringLiteral("0"));
    m_labelPages->setText(QStringLiteral("0 / 0"));
    m_labelFileName->setText(QStringLiteral("."));
}

void TFormPdfImport::SetPage(int pageNumber)
{
    if (m_pageCount == 0 || pageNumber == m_pageNumber)
        return;
    m_pageNumber = std::max(1, std::min(pageNumber, m_pageCount));
    m_editPageNumber->setText(QString::number(m_pageNumber));
    RenderPage();
    m_labelPages->setText(QString::number(m_pageNumber) + " / " + QString::number(m_pageCount));
}

void TFormPdfImport::SetDpi(int dpi)
{
    if (dpi == m_dpi)
        return;
    m_dpi = dpi;
    m_comboEditDpi->setEditText(QString::number(m_dpi));
    if (m_pageCount > 0)
        RenderPage();
}

bool TFormPdfImport::RenderPage()
{
    if (m_dpi < 1) {
        SetDpi(36);
        return !m_pageBitmap.isNull();
    }
    if (!m_document || m_pageNumber < 1 || m_pageNumber > m_pageCount)
        return false;
    const QSizeF points = m_document->pagePointSize(m_pageNumber - 1);
    if (!IsRenderableSide(points.width()) || !IsRenderableSide(points.height())) {
        ReportError("#151", _("Internal Error"), _("The PDF page cannot be rendered."),
                    QString("%1 x %2 pt").arg(points.width()).arg(points.height()));
        ShowPage(QImage());
        return false;
    }
    const long long width = PixelsOfPoints(points.width(), m_dpi);
    const long long height = PixelsOfPoints(points.height(), m_dpi);
    // SetDpi renders again at the lowered resolution, which always fits.
    if (width > MaxPageSide) {
        SetDpi(static_cast<int>(MaxPageSideTimes72 / points.width()));
        return !m_pageBitmap.isNull();
    }
    if (height > MaxPageSide) {
        SetDpi(static_cast<int>(MaxPageSideTimes72 / points.height()));
        return !m_pageBitmap.isNull();
    }
    QImage picture = width > 0 && height > 0
                         ? m_document->render(m_pageNumber - 1, QSize(static_cast<int>(width),
                                                                      static_cast<int>(height)))
                         : QImage();
    if (!picture.isNull() && picture.format() != QImage::Format_ARGB32)
        picture.convertTo(QImage::Format_ARGB32);
    if (picture.isNull()) {
        ReportError("#151", _("Internal Error"), _("The PDF page cannot be rendered."),
                    QString("%1 x %2 px").arg(width).arg(height));
        ShowPage(QImage());
        return false;
    }
    WhitenTransparentPixels(picture);
    ShowPage(std::move(picture));
    return true;
}

void TFormPdfImport::ShowPage(QImage picture)
{
    m_pageBitmap = std::move(picture);
    m_rectanglePdf->setPixmap(m_pageBitmap.isNull() ? QPixmap() : QPixmap::fromImage(m_pageBitmap));
    m_rectanglePdf->setFixedSize(m_pageBitmap.width() + 2 * OutlineThickness,
                                 m_pageBitmap.height() + 2 * OutlineThickness);
    m_rectanglePdf->move(0, 0);
    m_labelPixel->setText(QString::number(m_pageBitmap.width()) + " x " +
                          QString::number(m_pageBitmap.height()));
    // A page that could not be rendered leaves no picture to take.
    m_buttonImport->setEnabled(!m_pageBitmap.isNull());
}

int TFormPdfImport::PageNumberInEdit() const
{
    return IntegerOrDefault(m_editPageNumber->text(), 1);
}

void TFormPdfImport::EditPageNumberChange()
{
    SetPage(PageNumberInEdit());
}

void TFormPdfImport::SpeedButtonLeftClick()
{
    StepPage(-1);
}

void TFormPdfImport::SpeedButtonRightClick()
{
    StepPage(1);
}

void TFormPdfImport::StepPage(int step)
{
    // The field may hold any number the user typed; SetPage brings it into the document.
    const long long page = static_cast<long long>(PageNumberInEdit()) + step;
    SetPage(static_cast<int>(std::clamp<long long>(page, INT_MIN, INT_MAX)));
}

void TFormPdfImport::ComboEditDpiChange()
{
    SetDpi(IntegerOrDefault(m_comboEditDpi->currentText(), 72));
}

void TFormPdfImport::ButtonImportClick()
{
    if (!m_pageBitmap.isNull())
        accept();
}

void TFormPdfImport::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFormPdfImport::FormShow()
{
    LoadFormPlacement(this);
}

void TFormPdfImport::FormClose()
{
    m_document.reset();
    SaveFormPlacement(this);
}
