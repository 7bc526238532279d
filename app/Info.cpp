#include "app/Info.h"

#include "app/DialogRunner.h"
#include "foundation/Brevix.h"
#include "platform/Translation.h"

#include <QDesktopServices>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

const char *const TFormInfo::SoftwareUrl = "https://www.korvan.example/veltis";
const char *const TFormInfo::MakerUrl = "https://www.korvan.example";
const char *const TFormInfo::CompanyLine = "Korvan";

namespace {
constexpr QRgb TitleBlue = 0xFF1060B0u;

QLabel *InfoLabel(const QString &text, QWidget *parent, int pointSize, QRgb color = 0)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPointSize(pointSize);
    label->setFont(font);
    if (color != 0) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor::fromRgba(color));
        label->setPalette(palette);
    }
    return label;
}

QLabel *AddressLabel(const QString &address, QWidget *parent)
{
    QLabel *label = InfoLabel(address, parent, 14, TitleBlue);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}
} // namespace

TFormInfo::TFormInfo(QWidget *owner) : QDialog(owner), OpenUrl(&QDesktopServices::openUrl)
{
    setObjectName(QStringLiteral("FormInfo"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(479, 354);

    Image1 = new QLabel(this);
    Image1->setFixedSize(128, 126);
    Image1->setPixmap(windowIcon().pixmap(128, 126));
    LabelTitle = InfoLabel(QStringLiteral("Korvan Veltis"), this, 24, TitleBlue);
    LabelVersion = InfoLabel(QStringLiteral("0.0.0.0"), this, 14);
    LabelVersionDesc = InfoLabel(_("Version"), this, 14);
    LabelSWWebsite = InfoLabel(_("Software website"), this, 14);
    LabelSWURL = AddressLabel(QString::fromUtf8(SoftwareUrl), this);
    Label2 = InfoLabel(_("Software development"), this, 14);
    LabelCompany = InfoLabel(QString::fromUtf8(CompanyLine), this, 14);
    LabelKorvanURL = AddressLabel(QString::fromUtf8(MakerUrl), this);
    LabelSWURL->installEventFilter(this);
    LabelKorvanURL->installEventFilter(this);

    Line1 = new QFrame(this);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setStyleSheet(QStringLiteral("color: lightgray"));

    LayoutBottom = new QWidget(this);
    LayoutBottom->setFixedHeight(65);
    ButtonOk = new QPushButton(_("Ok"), LayoutBottom);
    connect(ButtonOk, &QPushButton::clicked, this, &TFormInfo::ButtonOkClick);
    auto *bottom = new QHBoxLayout(LayoutBottom);
    bottom->addStretch();
    bottom->addWidget(ButtonOk);
    bottom->addStretch();

    auto *grid = new QGridLayout;
    grid->addWidget(Image1, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(LabelTitle, 0, 1, 1, 2);
    grid->addWidget(LabelVersionDesc, 1, 1);
    grid->addWidget(LabelVersion, 1, 2);
    grid->addWidget(LabelSWWebsite, 2, 0, 1, 3);
    grid->addWidget(LabelSWURL, 3, 0, 1, 3);
    grid->addWidget(Label2, 4, 0, 1, 3);
    grid->addWidget(LabelCompany, 5, 0, 1, 3);
    grid->addWidget(LabelKorvanURL, 6, 0, 1, 3);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addWidget(Line1);
    layout->addWidget(LayoutBottom);

    setWindowTitle(_("Info"));
}

void TFormInfo::Execute()
{
    RunDialogModal(*this);
}

void TFormInfo::FormShow()
{
    LabelVersion->setText(GetVersionInfo(QString(), 2));
}

void TFormInfo::LabelSWURLClick()
{
    if (OpenUrl)
        OpenUrl(QUrl(LabelSWURL->text()));
}

void TFormInfo::LabelKorvanURLClick()
{
    if (OpenUrl)
        OpenUrl(QUrl(LabelKorvanURL->text()));
}

void TFormInfo::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

bool TFormInfo::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (watched == LabelSWURL)
            LabelSWURLClick();
        else if (watched == LabelKorvanURL)
            LabelKorvanURLClick();
    }
    return QDialog::eventFilter(watched, event);
}
